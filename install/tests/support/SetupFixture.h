#pragma once
// Test-only: a setup that runs from a media folder of its own, with fake
// message boxes and launcher, and every folder it writes to (destination,
// desktop, menu, system folder) inside one temporary folder. The user's own
// folders are never touched: SetupTestCase points HOME and the XDG folders
// at a temporary folder before any test runs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "FileSizeLimit.h"
#include "FolderList.h"
#include "InstallPage.h"
#include "Pages.h"
#include "Setup.h"

namespace halvorn::install::test {

// Records every box; questions take their answers from `answers` in turn.
class FakeUi : public SetupUi {
 public:
  struct Box {
    QString title;
    QString text;
    bool question = false;
  };
  std::vector<Box> boxes;
  std::deque<bool> answers;

  bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({title, text, true});
    if (answers.empty()) {
      qWarning("a question nobody lined up an answer for: %s", qPrintable(text));
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Tell(QWidget*, const QString& title, const QString& text) override { boxes.push_back({title, text, false}); }
};

// Records what would have been started.
class FakeLauncher : public Launcher {
 public:
  QStringList documents;
  QStringList programs;
  QStringList folders;
  bool works = true;

  bool OpenDocument(const QString& path) override {
    documents << path;
    return works;
  }
  bool StartProgram(const QString& path, const QString& folder) override {
    programs << path;
    folders << folder;
    return works;
  }
};

// An installation media folder holding every file of the copy table, each
// with bytes of its own.
class Media {
 public:
  Media() {
    for (int i = 0; i < InstallPage::kCopyRows; ++i) Put(QString::fromLatin1(InstallPage::kCopyTable[i].source));
  }
  // The folder, without a trailing "/" (as the setup is told where it runs).
  QString Folder() const { return dir_.path(); }
  static QByteArray Bytes(const QString& name) {
    QByteArray bytes = "media copy of " + name.toUtf8() + "\r\n";
    bytes += QByteArray("\x00\x01\xff\r\n", 5);  // copied as bytes, not as text
    return bytes;
  }
  void Put(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void Put(const QString& name) const { Put(name, Bytes(name)); }
  void Remove(const QString& name) const { QVERIFY(QFile::remove(dir_.filePath(name))); }

 private:
  QTemporaryDir dir_;
};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Names in a folder, sorted.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A started setup: the logo is loaded and shown, its timer stopped so that
// the test drives the ticks. The destination offered is `places`/dest/,
// unless the setup is to offer its own.
class SetupRun {
 public:
  enum class Offer { TestFolder, SetupsOwn };
  // `boxes`: the message boxes to show instead of the fake ones.
  explicit SetupRun(const Media& media, const QString& places, Offer offer = Offer::TestFolder,
                    SetupUi* boxes = nullptr)
      : setup(boxes ? *boxes : static_cast<SetupUi&>(ui), launcher), places_(places) {
    QDir().mkpath(places + "/dest");
    setup.SetupFolder = media.Folder();
    if (offer == Offer::TestFolder) setup.DefaultInstallFolder = places + "/dest/";
    setup.ShortcutRoots = {places + "/menu", places + "/desktop"};
    setup.SystemFolderQuery = [](char*, unsigned) -> unsigned { return 0; };
    setup.Start();
    setup.FRM_Logo()->TME_Timer->stop();
  }

  // Gives the setup a system folder.
  void UseSystemFolder(const QString& folder) {
    setup.SystemFolderQuery = [bytes = QFile::encodeName(folder)](char* buffer, unsigned size) -> unsigned {
      const auto n = static_cast<unsigned>(bytes.size());
      if (n + 1 > size) return n + 1;
      std::memcpy(buffer, bytes.constData(), n + 1);
      return n;
    };
  }

  QString Dest() const { return places_ + "/dest"; }
  QString Desktop() const { return places_ + "/desktop"; }
  QString Menu() const { return places_ + "/menu"; }

  // From the logo to the destination page, agreeing to the terms.
  void ToDestination() {
    for (int i = 0; i < 20; ++i) setup.FRM_Logo()->TME_Timer_Timer();
    setup.FRM_Intro()->CMD_Next->click();
    setup.FRM_Terms()->OPT_Agree_0->click();
    setup.FRM_Terms()->CMD_Next->click();
  }

  // From the destination page, Next with `folder` chosen, into the copy page
  // with its folders made.
  void StartCopy(const QString& folder) {
    QVERIFY(setup.FRM_SaveTo()->DIR_Directory->SetPath(folder));
    setup.FRM_SaveTo()->CMD_Next->click();
    setup.FRM_Install()->Form_Activate();
  }

  // Ticks the copy page; returns the label after each tick.
  QStringList Tick(int ticks) {
    QStringList labels;
    for (int i = 0; i < ticks; ++i) {
      setup.FRM_Install()->Timer1_Timer();
      labels << setup.FRM_Install()->LBL_Info->text();
    }
    return labels;
  }

  // The whole way, from the logo to the finish page.
  void InstallInto(const QString& folder) {
    ToDestination();
    StartCopy(folder);
    Tick(20);
  }

  FakeUi ui;
  FakeLauncher launcher;
  Setup setup;

 private:
  QString places_;
};

// Keeps every test away from the user's own folders.
class SetupTestCase : public QObject {
  Q_OBJECT

 protected:
  // A fresh folder for each test's destination, desktop, menu and system folder.
  QString Places() const { return places_->path(); }

 private slots:
  void initTestCase() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR", "XDG_CACHE_HOME"})
      qputenv(name, home_.filePath(QString::fromLatin1(name)).toUtf8());
  }
  void init() { places_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { places_.reset(); }

 private:
  QTemporaryDir home_;
  std::unique_ptr<QTemporaryDir> places_;
};

}  // namespace halvorn::install::test
