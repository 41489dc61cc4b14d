#pragma once
// Test-only: a program folder and game folders of a test's own, and a
// recorder of what start-up does in which order.
//
// StartupFolders lays out a temporary tree:
//   <root>/program/settings/settings.kt, auto.kt   the program folder
//   <root>/program/help/*.txt                      help texts when asked for
//   <root>/<name>/config.cfg                       game folders
// and gives a Model whose ProgramFolder is the program folder. Given a name,
// <root> is a folder of that name inside the temporary folder, as a user's
// home folder named in any letters.
//
// StartupRecorder stands between the model and the program object: it notes
// every call the model makes to the windows, every window that shows or
// hides, and the moment the main window is created, each with the state that
// tells the start-up steps apart (whether the game's bindings were read yet,
// whether "Include Binds From" is ticked).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "App.h"
#include "MainWindow.h"
#include "Model.h"
#include "QtText.h"

namespace halvorn::windows::test {

class StartupFolders {
 public:
  // The folders go into a fresh temporary folder inside `base` (a folder
  // ending with "/"), or inside the system's temporary folder.
  explicit StartupFolders(const QString& rootName = {}, const QString& base = {})
      : temp_((base.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : base) + QStringLiteral("halvorn-XXXXXX")),
        rootPath_(rootName.isEmpty() ? temp_.path() : temp_.path() + QLatin1Char('/') + rootName) {
    QDir(rootPath_).mkpath(QStringLiteral("program/settings"));
    model.ProgramFolder = platform::PathFromQString(Program());
  }

  // The program folder, ending with "/".
  QString Program() const { return rootPath_ + QStringLiteral("/program/"); }
  QString Root() const { return rootPath_; }

  // A folder below the root (created), without a trailing "/".
  QString Folder(const QString& name) const {
    QDir(rootPath_).mkpath(name);
    return rootPath_ + QLatin1Char('/') + name;
  }

  // A folder as settings.kt's line 1 holds it.
  static QByteArray FolderLine(const QString& folder) {
    return QByteArray::fromStdString(platform::PathFromQString(folder));
  }
  // A game folder holding a config.cfg with `binds` bound keys.
  QString GameFolder(const QString& name, const QStringList& binds = {QStringLiteral("w"), QStringLiteral("mouse1")}) const {
    const QString folder = Folder(name);
    QByteArray config = "// written by the game\r\nname \"player\"\r\n";
    for (const QString& key : binds) config += "bind \"" + key.toUtf8() + "\" \"+attack\"\r\n";
    Write(folder + QStringLiteral("/config.cfg"), config);
    return folder;
  }

  void Settings(const QByteArray& folderLine, const QByteArray& include) const {
    Write(Program() + QStringLiteral("settings/settings.kt"), folderLine + "\r\n" + include + "\r\n");
  }
  void Auto(const QByteArray& flag) const { Write(Program() + QStringLiteral("settings/auto.kt"), flag + "\r\n"); }
  void Help(const QString& file, const QByteArray& bytes) const {
    QDir(rootPath_).mkpath(QStringLiteral("program/help"));
    Write(Program() + QStringLiteral("help/") + file, bytes);
  }

  QByteArray SettingsFile() const { return Read(Program() + QStringLiteral("settings/settings.kt")); }
  QByteArray AutoFile() const { return Read(Program() + QStringLiteral("settings/auto.kt")); }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  Model model;

 private:
  QTemporaryDir temp_;
  QString rootPath_;
};

class StartupRecorder : public QObject, public UserInterface {
 public:
  explicit StartupRecorder(App& app) : app_(app) {
    app_.model().ui = this;
    qApp->installEventFilter(this);
  }
  ~StartupRecorder() override {
    qApp->removeEventFilter(this);
    if (app_.model().ui == this) app_.model().ui = &app_;
  }

  QStringList events;

  // --- UserInterface: noted, then handed to the program ---
  void FillMainList(const std::vector<ListRow>& rows) override { app_.FillMainList(rows); }
  void ShowMessageBox(const std::string& text) override {
    events << QStringLiteral("message: ") + platform::ToQString(text);
    app_.ShowMessageBox(text);
  }
  std::string ShowPromptBox(const std::string& text) override {
    events << QStringLiteral("prompt: ") + platform::ToQString(text);
    return app_.ShowPromptBox(text);
  }
  void ShowGameFolderDialog() override {
    events << QStringLiteral("game folder dialog, binds %1").arg(app_.model().ConfigBindCount());
    app_.ShowGameFolderDialog();
  }
  void ShowHelpViewer() override {
    events << QStringLiteral("help viewer");
    app_.ShowHelpViewer();
  }
  int IncludeBindsValue() override { return app_.IncludeBindsValue(); }
  void CloseLoadDialog() override { app_.CloseLoadDialog(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->objectName().startsWith(QLatin1String("FRM_")))
      return false;
    const QString name = widget->objectName();
    switch (event->type()) {
      case QEvent::WindowTitleChange:
        // The first thing a window's dressing does after naming it.
        if (name == QLatin1String("FRM_Main") && !mainSeen_) {
          mainSeen_ = true;
          events << QStringLiteral("main window created, binds %1").arg(app_.model().ConfigBindCount());
        }
        break;
      case QEvent::Show:
        events << QStringLiteral("show ") + name;
        break;
      case QEvent::Hide:
        events << QStringLiteral("hide ") + name;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  App& app_;
  bool mainSeen_ = false;
};

}  // namespace halvorn::windows::test
