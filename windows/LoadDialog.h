#pragma once
// The New / Load dialog. It opens compact, asking "Load an existing script,
// or begin a new script?" with only "New" and "Load", and grows to show a
// name box (New) or the script files of the game folder (Load) with "Yes"
// and "Cancel". New starts an empty document under the typed name without
// writing anything; Load reads the chosen file. The document and its name
// change only when that succeeds, and unsaved scripts only go when the user
// agrees to it. The game's own configuration files are refused either way.
#include "WindowKit.h"

class QLabel;

namespace halvorn::platform {
class FileList;
class TextBox;
}  // namespace halvorn::platform

namespace halvorn::windows {

class LoadDialog : public FramedDialog {
  Q_OBJECT
 public:
  // Design client size in twips, and the height of the compact dialog.
  static constexpr int kDesignWidth = 2775;
  static constexpr int kDesignHeight = 3615;
  static constexpr int kCompactHeight = 1695;

  enum class Mode { Compact, New, Load };

  // Builds and loads the dialog: placed over the main window, compact.
  explicit LoadDialog(App& app, QWidget* parent = nullptr);

  Mode CurrentMode() const { return mode_; }

  FilledShape* Shape1 = nullptr;
  QLabel* LBL_Labels_1 = nullptr;
  xp::XpCmdButton* CMD_New = nullptr;
  xp::XpCmdButton* CMD_Load = nullptr;
  QLabel* LBL_New = nullptr;
  QLabel* LBL_Load = nullptr;
  platform::TextBox* TXT_FileName = nullptr;
  platform::FileList* FILE_Box = nullptr;
  xp::XpCmdButton* CMD_Yes = nullptr;
  xp::XpCmdButton* CMD_Cancel = nullptr;

  void CMD_New_Click();
  void CMD_Load_Click();
  void CMD_Yes_Click();
  void CMD_Cancel_Click();

 private:
  void Form_Load();
  void RecenterOnMain();
  // Grows the dialog to its full height and switches to `mode`.
  void Grow(Mode mode);
  // Yes in each mode; false when the dialog stays open (the focus then goes
  // back to the name box, its text selected, or to the file list).
  bool NewDocument();
  bool LoadDocument();

  Mode mode_ = Mode::Compact;
};

}  // namespace halvorn::windows
