#pragma once
// The Save As dialog, the only way to save the document: it offers the
// current name for editing, lists the script files of the game folder (a
// click copies a name into the box), refuses the game's own configuration
// files, asks before replacing a file and writes the whole document. The
// document takes the new name only once the file is written. After anything
// that keeps it open (a refusal, No to the question, a failed write) the
// name box has the focus again, its text selected.
#include "WindowKit.h"

namespace halvorn::platform {
class FileList;
class TextBox;
}  // namespace halvorn::platform

namespace halvorn::windows {

class SaveAsDialog : public FramedDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 2775;
  static constexpr int kDesignHeight = 3135;
  // The most characters the user can type into the name box.
  static constexpr int kTypedNameLength = 16;

  // The message for a file that could not be written, naming it.
  static std::string WriteFailedMessage(const std::string& name);

  // Builds and loads the dialog: placed over the main window, offering the
  // current name and listing the game folder.
  explicit SaveAsDialog(App& app, QWidget* parent = nullptr);

  FilledShape* Shape1 = nullptr;
  platform::TextBox* TXT_FileName = nullptr;
  platform::FileList* FILE_Box = nullptr;
  xp::XpCmdButton* CMD_Save = nullptr;
  xp::XpCmdButton* CMD_Cancel = nullptr;

  void FILE_Box_Click();
  void CMD_Save_Click();
  void CMD_Cancel_Click();

 private:
  void Form_Load();
  // The steps of Save; false when the dialog stays open.
  bool Save();
};

}  // namespace halvorn::windows
