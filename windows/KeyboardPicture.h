#pragma once
// The keyboard and mouse picture of the bind listing, 590 x 229, 24-bit,
// painted in code. A dark keyboard holds blank slate-blue key caps: the
// function-key row with Esc, the main block with an L-shaped Enter key, the
// six-key editing block, the arrow keys and a numeric keypad with tall "+"
// and Enter keys. Above the keypad a pad of six keys in two rows of three
// stands for the mouse buttons and the wheel. The caps' mid-dark face keeps
// light-grey, black and red captions legible. Around the keyboard, and above
// it where the legend's last line reaches down onto the picture, the picture
// is the dialogs' light-blue panel colour.
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QSize>

namespace halvorn::windows {

inline constexpr QSize kKeyboardSize(590, 229);

// The key caps, in the picture's pixels: one polygon each (a rectangle, or
// the L of the main Enter key).
QList<QPolygon> KeyboardCaps();

QImage KeyboardPicture();

}  // namespace halvorn::windows
