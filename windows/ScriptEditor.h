#pragma once
// What the five script editors share. An editor is a modal dialog that edits
// row EditIndex(kind) of its kind's table: a new script when the edit
// position is past the count, an existing one otherwise. It is built afresh
// for every use and ends by "Add" (after a successful store) or "Cancel".
//
// A derived editor builds its own controls on Frame() in its constructor,
// placing the shared ones where its layout has them:
//   MakeKeyBox(left, top)          TXT_BindKey and its "Bind script to (key):"
//                                  label LBL_Captions_2, 1440 twips to its left
//   MakeButtons(addLeft, cancelLeft, top)   CMD_Add and CMD_Cancel
// and then runs its load step, which begins with StartLoad() (placed over the
// main window, key box disarmed) and puts the row's key into the box with
// LoadKey() when EditsExistingRow(). Its "Add" (CMD_Add_Click) runs its own
// checks in their order, KeyChosen() among them, then TakeRow() for the row
// to write (refused past the table's last row; RowForChosenKey() makes both
// steps when the key check is the last one), writes the cells and ends with
// Finish() (main list rebuilt, dialog closed). "Cancel", Escape and the
// window system's close only close the dialog.
//
// Text from the controls goes into the document through DocumentText() and
// comes back through ShownText(): the document holds Windows-1252 bytes, and
// a character outside that code page is stored as "?".
#include <QString>
#include <string>

#include "Model.h"
#include "WindowKit.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace halvorn::windows {

class KeyCaptureBox;

class ScriptEditor : public FramedDialog {
  Q_OBJECT
 public:
  // "Please specify the key to which the script will be bound."
  static const char* const kNoKeyMessage;
  // The message for a kind whose table is full, shown by the main window's
  // add buttons and by an editor's "Add" past the last row.
  static std::string TableFullMessage(ScriptKind kind);

  ScriptKind Kind() const { return kind_; }

  // The shared controls, by their names.
  FilledShape* Shape1 = nullptr;  // the light-blue panel under the title
  QLabel* LBL_KeyCaption = nullptr;  // "Bind script to (key):" (LBL_Captions_2)
  KeyCaptureBox* TXT_BindKey = nullptr;
  xp::XpCmdButton* CMD_Add = nullptr;
  xp::XpCmdButton* CMD_Cancel = nullptr;

  // "Add": the editor's checks and store.
  virtual void CMD_Add_Click() = 0;
  // "Cancel": closes the dialog; nothing is stored.
  void CMD_Cancel_Click();

 public slots:
  // Escape and the window system's close act as "Cancel".
  void reject() override;

 protected:
  // Dresses the dialog and lays the light-blue panel over the whole width
  // from `panelTop` (twips) to the bottom.
  ScriptEditor(App& app, ScriptKind kind, const WindowSpec& spec, int panelTop, QWidget* parent = nullptr);

  Model& model() const;

  // --- building ---
  void MakeKeyBox(int left, int top);
  void MakeButtons(int addLeft, int cancelLeft, int top);
  // A standard check box or option button in Tahoma 8.25 pt on the panel's
  // light blue.
  QCheckBox* MakeCheck(const QString& name, const QString& caption, int left, int top, int width, int height);
  QRadioButton* MakeOption(const QString& name, const QString& caption, int left, int top, int width,
                           int height);
  // A label on white with a thin single border (the buy editor's cost, the
  // specialty editor's description).
  QLabel* MakeBoxedLabel(const QString& name, const QString& text, int left, int top, int width, int height,
                         Qt::Alignment alignment);

  // --- load ---
  // The load step's first part: placed over the main window, key box disarmed.
  void StartLoad();
  // The row this editor edits, and whether it is one of the document's rows.
  int EditRow() const;
  bool EditsExistingRow() const;
  // Shows the key of the edited row in the key box.
  void LoadKey();

  // --- add ---
  // False, after the key message, while the key box is empty.
  bool KeyChosen();
  // The row to write (Model::TakeEditRow: the edit position, the count raised
  // to it when it is past the count, the document changed). 0, after the
  // table-full message and with nothing changed, when it lies past the
  // table's last row.
  int TakeRow();
  // KeyChosen(), then TakeRow(): the row to write, or 0 after the message of
  // the first that fails.
  int RowForChosenKey();
  // The key box's text for the document.
  std::string ChosenKey() const;
  // Rebuilds the main list and closes the dialog.
  void Finish();

  static std::string DocumentText(const QString& text);
  static QString ShownText(const std::string& text);

 private:
  ScriptKind kind_;
};

}  // namespace halvorn::windows
