/*
 * Translates Qt key values into the numeric key codes described in the header, checking the keypad
 * flag first, then the navigation keys, then a few named keys, and last the runs of function keys,
 * letters and digits.
 */
#include "KeyCodes.h"

#include <QKeyEvent>

namespace halvorn::platform {
namespace {

// The keys of the main block that have no character.
int NavigationCode(int qtKey) {
  // Returning 0 for any other key lets VirtualKeyCode go on to its later checks.
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

// A keypad key, as its digit or operator with Num Lock on or as its
// navigation key with Num Lock off.
int KeypadCode(int qtKey) {
  switch (qtKey) {
    // Each pair is one physical keypad key: with Num Lock on keypad 7 reports Key_7, with it off
    // Key_Home, and both give 103.
    case Qt::Key_0:
    case Qt::Key_Insert: return 96;
    case Qt::Key_1:
    case Qt::Key_End: return 97;
    case Qt::Key_2:
    case Qt::Key_Down: return 98;
    case Qt::Key_3:
    case Qt::Key_PageDown: return 99;
    case Qt::Key_4:
    case Qt::Key_Left: return 100;
    case Qt::Key_5:
    case Qt::Key_Clear: return 101;
    case Qt::Key_6:
    case Qt::Key_Right: return 102;
    case Qt::Key_7:
    case Qt::Key_Home: return 103;
    case Qt::Key_8:
    case Qt::Key_Up: return 104;
    case Qt::Key_9:
    case Qt::Key_PageUp: return 105;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:  // the decimal point of layouts that write a comma
    case Qt::Key_Delete: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter:
    case Qt::Key_Return: return 13;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  // A keypad key never reaches the main-block mapping, so one absent from KeypadCode gives 0.
  if (modifiers.testFlag(Qt::KeypadModifier)) return KeypadCode(qtKey);
  if (const int code = NavigationCode(qtKey)) return code;

  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab, so both give the Tab code.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: break;
  }
  // Relies on Qt's function keys, letters and digits each having consecutive values: F5 gives 112
  // + 4 = 116, and Key_C gives 65 + 2 = 67.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
  return 0;
}

int VirtualKeyCode(const QKeyEvent& event) { return VirtualKeyCode(event.key(), event.modifiers()); }

bool IsKeypadKey(const QKeyEvent& event) { return event.modifiers().testFlag(Qt::KeypadModifier); }

}  // namespace halvorn::platform
