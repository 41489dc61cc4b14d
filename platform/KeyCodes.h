#pragma once
// The key codes the key-capture box works with: the numbers the Windows
// keyboard layer gives its keys (8 Backspace, 13 Enter, 33 Page Up, 112 F1,
// ...). Only the keys the program names or may meet have a code; every other
// key gives 0.
//
// A key of the numeric keypad keeps one code whatever the state of Num Lock:
// the code Windows gives it with Num Lock on (96 to 105 for its digits, 106
// *, 107 +, 109 -, 110 its decimal point, 111 /), and 13 for its Enter. The
// keypad mark tells its Enter from the main one, and every keypad key from
// the main block's keys.
#include <Qt>

class QKeyEvent;

namespace halvorn::platform {

// The code of a Qt key, given the event's modifiers (only the keypad flag
// matters). 0 = no code.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The code of the key a key event is about. 0 = no code.
int VirtualKeyCode(const QKeyEvent& event);

// Whether a key event is about a key of the numeric keypad.
bool IsKeypadKey(const QKeyEvent& event);

}  // namespace halvorn::platform
