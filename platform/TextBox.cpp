/*
 * Each user-input event goes through Limited, which saves the text and cursor, lets QLineEdit
 * handle the event, then puts both back when the result breaks the limit.
 */
#include "TextBox.h"

namespace halvorn::platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

template <typename Input>
void TextBox::Limited(Input&& input) {
  const QString before = text();
  const int cursor = cursorPosition();
  input();
  const qsizetype now = text().size();
  // Limit 5 with 8 characters set by the program: deleting one leaves 7, shorter than before, so
  // the edit stays.
  if (maxLength_ > 0 && now > maxLength_ && now > before.size()) {
    setText(before);
    setCursorPosition(cursor);
  }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  Limited([&] { QLineEdit::keyPressEvent(event); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  Limited([&] { QLineEdit::inputMethodEvent(event); });
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  Limited([&] { QLineEdit::mouseReleaseEvent(event); });
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  Limited([&] { QLineEdit::contextMenuEvent(event); });
}

void TextBox::dropEvent(QDropEvent* event) {
  Limited([&] { QLineEdit::dropEvent(event); });
}

}  // namespace halvorn::platform
