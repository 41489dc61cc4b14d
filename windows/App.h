#pragma once
// The program object: it owns the main window and the kept-loaded yes/no
// prompt, starts the program with the splash, shows the modal dialogs, ends
// the program, and is the model's way to the windows (UserInterface).
//
// The main window is created and loaded (its load step run) the first time
// anything asks for it through Main(), without being shown; the splash shows
// it at the end of start-up. Dialogs centre themselves over it, so the first
// dialog of a run loads it, as start-up relies on.
//
// The main window's file-name label is set by whoever sets the model's
// ScriptFileName, through SetMainFileName() (or Main()->LBL_FileName).
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "Model.h"

class QDialog;

namespace halvorn::windows {

class MainWindow;
class PromptWindow;

// The main list's rows as the list shows them: key, kind, details.
QList<QStringList> MainListTexts(const std::vector<ListRow>& rows);

class App : public QObject, public halvorn::UserInterface {
  Q_OBJECT
 public:
  explicit App(Model& model);
  ~App() override;

  Model& model() { return model_; }

  // The main window, created and loaded on first use; never shown here.
  MainWindow* Main();
  bool MainLoaded() const { return main_ != nullptr; }

  // Creates and shows the splash, which drives the start-up.
  void Start();

  // Shows `dialog` modally, owned by Owner(); returns when it has closed.
  void ShowModal(QDialog& dialog);
  // The window a dialog shown now belongs to: the modal window on top (the
  // editor, for the editor's questions and messages), else the main window
  // once it shows, else the active window (the splash during start-up).
  QWidget* Owner(const QWidget& dialog);

  // Ends the program at once: every window closes and the event loop ends.
  // Nothing is asked and nothing is saved.
  void Quit();
  // True once Quit() has run.
  bool Ending() const { return ending_; }

  // Shows `name` (the model's ScriptFileName) in the main window's label.
  void SetMainFileName(const std::string& name);

  // The prompt window while it is loaded (after the first prompt), or nullptr.
  PromptWindow* Prompt() const { return prompt_.get(); }

  // --- UserInterface ---
  void FillMainList(const std::vector<ListRow>& rows) override;
  void ShowMessageBox(const std::string& text) override;
  std::string ShowPromptBox(const std::string& text) override;
  void ShowGameFolderDialog() override;
  void ShowHelpViewer() override;
  int IncludeBindsValue() override;
  void CloseLoadDialog() override;

 signals:
  // Quit() ran: the program is ending.
  void Ended();

 private:
  Model& model_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<PromptWindow> prompt_;
  bool ending_ = false;
};

}  // namespace halvorn::windows
