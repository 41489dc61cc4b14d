#pragma once
// The radio-script editor: one of the game's 21 radio messages and the key
// that sends it. "Add" stores the message's catalogue text (with its code)
// in row RadioEditIndex of the radio table.
//
// The list takes no typed text: it shows "-[Select]-" until the user picks a
// message. A stored message that names no entry of the catalogue opens with
// nothing picked, and "Add" then asks for a message as on a new script, so a
// row never keeps a message that the catalogue does not know.
#include <QString>
#include <array>
#include <string>

#include "ScriptEditor.h"

class QLabel;

namespace halvorn::windows {

class CatalogueList;

class RadioEditor : public ScriptEditor {
  Q_OBJECT
 public:
  // Builds and loads the editor for row RadioEditIndex.
  explicit RadioEditor(App& app, QWidget* parent = nullptr);

  static const char* const kNoMessageMessage;  // "Please select a radio message."
  static const char* const kSelectText;        // "-[Select]-", the list's design text

  // The controls, by their names (LBL_Captions(2) is LBL_KeyCaption).
  std::array<QLabel*, 3> LBL_Captions{};
  CatalogueList* CMB_List = nullptr;

  void CMD_Add_Click() override;

 private:
  void Form_Load();
  // The catalogue text of the message the list shows, or "" when it shows
  // none.
  std::string ChosenMessage() const;
};

}  // namespace halvorn::windows
