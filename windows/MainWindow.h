#pragma once
// The main window: the list of the open document's scripts, the file name,
// the "Include Binds From" choice, the options, add and edit menus, and the
// title-bar glyphs. It stays loaded from start-up to the end of the program;
// it keeps no data of its own and works on the model directly.
#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Model.h"
#include "WindowKit.h"

class QCheckBox;
class QLabel;

namespace halvorn::platform {
class ReportListView;
}

namespace halvorn::xp {
class XpCanvas;
class XpCmdButton;
class XpTopButtons;
}  // namespace halvorn::xp

namespace halvorn::windows {

class App;

// What a line of the main list stands for: a script's kind and its row in
// that kind's table. The list keeps one with each line.
struct ListedScript {
  ScriptKind kind = ScriptKind::Buy;
  int row = 0;
};

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // Design (and minimum) client size in twips.
  static constexpr int kDesignWidth = 9735;
  static constexpr int kDesignHeight = 8895;

  // The widths of the list's columns at the design width, in twips. The key
  // column shows the longest key name ("KP_DOWNARROW") whole; the details
  // column takes what the window gains in width.
  static constexpr int kKeyColumnWidth = 1500;
  static constexpr int kKindColumnWidth = 1400;
  static constexpr int kDetailsColumnWidth = 3700;
  // The borders between the list's columns, in pixels from the list's left
  // edge: where the header bar draws its separators.
  static QList<int> ColumnBorders();

  // Builds the window, centred on the screen; it is not shown.
  explicit MainWindow(App& app, QWidget* parent = nullptr);

  // The load step: "Include Binds From" from the stored choice and the
  // game's bindings. App runs it once, right after building the window.
  void Form_Load();

  App& app() const { return app_; }

  // Fills the list with the document's rows (RefreshList) and selects a line
  // the player chose: the script stored last (SelectOnRefill), else the line
  // that took the place of the one trashed, else the first line (a document
  // begun or loaded afresh). A line is never selected only because it slid
  // to where the selection was.
  void FillList(const std::vector<ListRow>& rows);
  // The list's next fill selects `script`, the one an editor has just stored.
  void SelectOnRefill(ListedScript script);

  // The controls, by their names.
  xp::XpCanvas* xp_canvas1 = nullptr;
  QWidget* Picture1 = nullptr;
  PictureBox* Image2 = nullptr;
  FilledShape* Shape2 = nullptr;
  FilledShape* Shape1 = nullptr;
  std::array<QLabel*, 5> Label1{};
  std::array<xp::XpCmdButton*, 10> CMD_Menu{};
  xp::XpCmdButton* CMD_Edit = nullptr;
  xp::XpCmdButton* CMD_Trash = nullptr;
  QLabel* LBL_FileName = nullptr;
  QCheckBox* CHK_Config = nullptr;
  xp::XpCmdButton* CMD_Find = nullptr;
  PictureBox* Image1 = nullptr;
  platform::ReportListView* LST_All = nullptr;
  xp::XpTopButtons* CMD_Minimize = nullptr;
  xp::XpTopButtons* CMD_Maximize = nullptr;
  xp::XpTopButtons* CMD_Quit = nullptr;

  // The handlers, callable as the events call them.
  void CMD_Menu_Click(int Index);
  void CMD_Edit_Click();
  void CMD_Trash_Click();
  void CHK_Config_Click();
  void CMD_Find_Click();
  void CMD_Maximize_Click();
  void CMD_Minimize_Click();
  void CMD_Quit_Click();
  void Form_Resize();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Activate();
  // The kind and table row of the selected list line; false when the list
  // is empty, nothing is selected or the line names no script of the
  // document.
  bool SelectedScript(ScriptKind& kind, int& row) const;
  // Opens the editor of `kind` on its edit position.
  void ShowEditor(ScriptKind kind);
  // Runs `write` (Save, Execute), which leaves every script in its place but
  // may fill the list again: a document written in plain letters shows its
  // new texts. The selected script stays selected.
  void KeepSelectionWhile(const std::function<void()>& write);

  App& app_;
  Model& model_;
  // What the next fill of the list selects; forgotten once it has been used.
  std::optional<ListedScript> storedScript_;
  int trashedLine_ = 0;
};

}  // namespace halvorn::windows

Q_DECLARE_METATYPE(halvorn::windows::ListedScript)
