#pragma once
// Test-only: a program as it stands after start-up, on a program folder and
// a game folder of its own: catalogues filled, the game's bindings read, the
// document "Untitled.cfg" shown in the main window (which is loaded, not
// shown). The game folder's config.cfg binds `binds`.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "App.h"
#include "Model.h"
#include "QtText.h"
#include "ScriptFixtures.h"
#include "StartupFixture.h"

namespace halvorn::windows::test {

class RunningProgram {
 public:
  // `base`: where the folders go (see StartupFolders).
  explicit RunningProgram(const QStringList& binds = {QStringLiteral("w"), QStringLiteral("mouse1")},
                          const QString& base = {})
      : folders({}, base), model(folders.model) {
    game = folders.GameFolder(QStringLiteral("cstrike"), binds);
    model.AppPath = model.ProgramFolder;
    model.CstrikePath = platform::PathFromQString(game) + "/";
    halvorn::test::StartUp(model);
    model.ReadConfigBinds();
    app = std::make_unique<App>(model);
    model.ScriptFileName = "Untitled.cfg";
    app->SetMainFileName(model.ScriptFileName);
  }

  // A file of the game folder.
  QString GameFile(const QString& name) const { return game + QLatin1Char('/') + name; }
  QByteArray Read(const QString& name) const { return StartupFolders::Read(GameFile(name)); }
  void Write(const QString& name, const QByteArray& bytes) const { StartupFolders::Write(GameFile(name), bytes); }
  // Everything in the game folder, hidden entries included, sorted.
  QStringList GameEntries() const {
    return QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
  }

  StartupFolders folders;
  Model& model;
  QString game;  // without a trailing "/"
  std::unique_ptr<App> app;
};

}  // namespace halvorn::windows::test
