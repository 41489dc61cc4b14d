#pragma once
// The key codes the key-capture box works with: the numbers the Windows
// keyboard layer gives its keys (8 Backspace, 13 Enter, 33 Page Up, 112 F1,
// ...). Only the keys the program names or may meet have a code; every other
// key gives 0.
#include <Qt>

class QKeyEvent;

namespace halvorn::platform {

// The code of a Qt key, given the event's modifiers (only the keypad flag
// matters). 0 = no code.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The code of the key a key event is about. 0 = no code.
int VirtualKeyCode(const QKeyEvent& event);

}  // namespace halvorn::platform
