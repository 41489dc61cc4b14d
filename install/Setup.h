#pragma once
// The setup program: its global values, the outside services it calls (the
// system message boxes and the starting of programs and documents), its six
// windows and the moves from one window to the next.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ShellLink.h"

class QWidget;

namespace halvorn::install {

class LogoWindow;
class Page;
class IntroPage;
class TermsPage;
class SaveToPage;
class InstallPage;
class FinalPage;

// The system message boxes. In their texts CR, LF and CR LF each break a line.
class SetupUi {
 public:
  virtual ~SetupUi() = default;
  // A box with Yes and No and no icon over `over`; true for Yes. Enter
  // answers No: the setup's question is whether to end it.
  virtual bool AskYesNo(QWidget* over, const QString& title, const QString& text) = 0;
  // A box with only OK.
  virtual void Tell(QWidget* over, const QString& title, const QString& text) = 0;
};

// What "Finish" starts.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens the document `path` in the desktop's viewer for it; false when
  // nothing could be started.
  virtual bool OpenDocument(const QString& path) = 0;
  // Starts the program `path`, without arguments, in the folder `folder`;
  // false when it could not be started.
  virtual bool StartProgram(const QString& path, const QString& folder) = 0;
};

// The real ones: QMessageBox in the pages' font with plain buttons, the
// desktop's default viewer, a detached process. No command line is ever
// built from a path.
class MessageBoxUi : public SetupUi {
 public:
  bool AskYesNo(QWidget* over, const QString& title, const QString& text) override;
  void Tell(QWidget* over, const QString& title, const QString& text) override;
};

class DesktopLauncher : public Launcher {
 public:
  bool OpenDocument(const QString& path) override;
  bool StartProgram(const QString& path, const QString& folder) override;
};

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup(SetupUi& ui, Launcher& launcher);
  ~Setup() override;

  // The setup's global values. Folders end with "/".
  QString InstallPath;  // the destination; from the copy page on, the program folder
  QString SourcePath;   // the installation media, read by every copy
  QString AppVersion;
  QString AppName;

  // What the setup starts from; change them before Start().
  QString SetupFolder;  // the folder the setup runs from
  // The destination offered first: the user's data folder ($XDG_DATA_HOME,
  // else ~/.local/share), which the destination page makes when missing.
  QString DefaultInstallFolder;
  // The system folder query (see QuerySystemFolder).
  std::function<unsigned(char*, unsigned)> SystemFolderQuery;
  // Where the shortcuts go.
  platform::LinkRoots ShortcutRoots;

  // The program file's name in the program folder.
  static constexpr const char* kProgramFile = "hlvn";
  // The title of the setup's warning boxes.
  static constexpr const char* kWarningTitle = "Warning!";

  SetupUi& Ui() const { return ui_; }
  Launcher& Launch() const { return launcher_; }
  // The setup's own title, on boxes that name none.
  QString Title() const;

  // Loads the logo window, which sets the global values, loads the five
  // pages and starts its timer, and shows it.
  void Start();
  // Runs the events until the setup ends; returns the program's exit
  // status: 0 after a completed install or the user's own abort, 1 after a
  // failure (or when the events stop before the setup has ended).
  int Exec();
  // Loads the pages, in the order of the wizard. Called by the logo window.
  void LoadPages();

  // Asks whether to abort the installation; Yes ends the setup, No gives
  // the page's focus back to where Enter goes on.
  void ConfirmAbort(Page* over);
  // The system folder without a trailing "/", or "" when there is none.
  QString GetSystemDir() const;
  // Hides `from`, then shows `to`.
  void Move(QWidget* from, QWidget* to);
  // Ends the setup: every timer stops and every window goes at once.
  void End();
  // Ends the setup after a failure that leaves Halvorn not installed.
  void Fail();
  bool HasEnded() const { return ended_; }

  LogoWindow* FRM_Logo() const { return logo_.get(); }
  IntroPage* FRM_Intro() const { return intro_.get(); }
  TermsPage* FRM_Terms() const { return terms_.get(); }
  SaveToPage* FRM_SaveTo() const { return saveTo_.get(); }
  InstallPage* FRM_Install() const { return install_.get(); }
  FinalPage* FRM_Final() const { return final_.get(); }

 signals:
  // The setup has ended; the program may quit.
  void Ended();

 private:
  SetupUi& ui_;
  Launcher& launcher_;
  bool ended_ = false;
  bool failed_ = false;
  std::unique_ptr<LogoWindow> logo_;
  std::unique_ptr<IntroPage> intro_;
  std::unique_ptr<TermsPage> terms_;
  std::unique_ptr<SaveToPage> saveTo_;
  std::unique_ptr<InstallPage> install_;
  std::unique_ptr<FinalPage> final_;
};

}  // namespace halvorn::install
