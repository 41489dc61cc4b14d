#pragma once
// The custom-script editor: a name, the user's own lines of game console
// commands, and the key they are bound to. "Add" cuts the text into lines and
// stores name, key, line count and lines in row CustomEditIndex of the custom
// table.
//
// Name and lines take no comma, and the name no ";" or double quote either
// (see CommaFreeBoxes.h). A line ends at a CR LF,
// a lone CR or a lone LF; line breaks at the end of the text are dropped, and
// a text made only of line breaks is one empty line. A script holds at most
// 97 lines: "Add" refuses a longer one and stores nothing.
#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "ScriptEditor.h"

class QLabel;

namespace halvorn::windows {

class CommaFreeLineEdit;
class CommaFreeTextEdit;

class CustomEditor : public ScriptEditor {
  Q_OBJECT
 public:
  // Builds and loads the editor for row CustomEditIndex.
  explicit CustomEditor(App& app, QWidget* parent = nullptr);

  static const char* const kNoNameMessage;    // "Please enter a name for this script."
  static const char* const kNoScriptMessage;  // "No script has been written."
  // The refusal of a script of `lines` lines, more than a row holds.
  static std::string TooManyLinesMessage(int lines);
  // The longest name the user can type.
  static constexpr int kNameMaxLength = 22;

  // The lines of a script text, without their line breaks.
  static QStringList ScriptLines(QString text);

  // The controls, by their names (LBL_Captions(2) is LBL_KeyCaption).
  std::array<QLabel*, 4> LBL_Captions{};
  CommaFreeLineEdit* TXT_Name = nullptr;
  CommaFreeTextEdit* TXT_Script = nullptr;

  void CMD_Add_Click() override;

 private:
  void Form_Load();
};

}  // namespace halvorn::windows
