#pragma once
// The chat-script editor: a message that the player says in the game's chat
// when the bound key is pressed, heard by all players or by the team only.
// "Add" stores the message as the box holds it (blanks included), the key and
// "All" or "Team" in row ChatEditIndex of the chat table.
//
// The message box takes at most 128 characters from the user. A message is
// only ever said, never run: every comma or semicolon that reaches the box
// becomes a period and every double quote an apostrophe, however it came
// (typed, pasted, dropped, or a stored row from a loaded file shown for
// editing), so "Add" stores none.
#include <QString>
#include <array>

#include "ScriptEditor.h"

class QLabel;
class QRadioButton;

namespace halvorn::windows {

class CommaFreeLineEdit;

class ChatEditor : public ScriptEditor {
  Q_OBJECT
 public:
  // Builds and loads the editor for row ChatEditIndex.
  explicit ChatEditor(App& app, QWidget* parent = nullptr);

  static const char* const kNoTextMessage;  // "Please enter message text."
  static constexpr int kMessageMaxLength = 128;

  // The controls, by their names (LBL_Captions(2) is LBL_KeyCaption).
  std::array<QLabel*, 4> LBL_Captions{};
  // 0 "All" (selected at design), 1 "Team Only".
  std::array<QRadioButton*, 2> OPT_SayTo{};
  CommaFreeLineEdit* TXT_Message = nullptr;

  void CMD_Add_Click() override;

 private:
  void Form_Load();
};

}  // namespace halvorn::windows
