#pragma once
// The script editors' text boxes for free text that goes into the script file
// as it stands: the chat message, the custom script's name and its lines.
// Every file of this program is read back field by field and a comma ends a
// field, so these boxes hold no comma: a comma becomes a period on every way
// into the text (typing, paste, drop, the input method's committed text, and
// code setting the text). The chat message box and the custom script's name
// box (FreeText::Sayable) hold no semicolon or double quote either, on the
// same ways in: the game's console would run what follows a ";" as a command
// of its own (in the name's comment line too), and a double quote would end
// an alias; ";" becomes "." and a double quote "'" (halvorn::SayableChar).
// Every other character passes unchanged.
//
// Both boxes are white with black text in Tahoma 8.25 pt, like the editors'
// other text boxes.
//
//   CommaFreeLineEdit  a one-line box (the chat message, the custom name);
//                      a line break, a tab or another control character
//                      that reaches it becomes a blank, as the script file
//                      would write it. Its length limit
//                      (SetMaxLength) holds what the user brings in, as in
//                      platform::TextBox; text set by code is kept whole.
//   CommaFreeTextEdit  a box of many lines (the custom script), wrapping long
//                      lines at the box's width, without scroll bars; Tab
//                      moves the focus on. PlainText() gives its lines joined
//                      by "\n".
#include <QPlainTextEdit>
#include <QString>

#include "TextBox.h"

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

namespace halvorn::windows {

// What a free-text box takes out of the text that reaches it.
enum class FreeText {
  NoCommas,  // commas become periods
  Sayable,   // the same, and ";" becomes "." and a double quote "'"
};

// `text` with every comma turned into a period.
QString CommasToPeriods(QString text);

class CommaFreeLineEdit : public platform::TextBox {
  Q_OBJECT
 public:
  explicit CommaFreeLineEdit(QWidget* parent = nullptr, FreeText rule = FreeText::NoCommas);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  FreeText rule_;
};

class CommaFreeTextEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit CommaFreeTextEdit(QWidget* parent = nullptr);

  QString PlainText() const { return toPlainText(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Paste, drop and the selection paste of the middle button.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace halvorn::windows
