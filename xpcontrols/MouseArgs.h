#pragma once
// The arguments the controls pass on with their mouse and key events. Button
// is a mask (1 left, 2 right, 4 middle), Shift a mask (1 Shift, 2 Ctrl,
// 4 Alt), X and Y are client pixels.
#include <Qt>

class QKeyEvent;
class QMouseEvent;

namespace halvorn::xp {

enum MouseButtonBit { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftBit { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct MouseArgs {
  int Button = 0;
  int Shift = 0;
  float X = 0;
  float Y = 0;
};

// Left, right and middle buttons as a mask; other buttons count as none.
int ButtonMask(Qt::MouseButtons buttons);
int ShiftMask(Qt::KeyboardModifiers modifiers);

// A press or release names the one button that changed.
MouseArgs ButtonArgs(const QMouseEvent& event);
// A move names every button held during it.
MouseArgs MoveArgs(const QMouseEvent& event);

// The single-byte character code a key press types, or 0 when it types
// nothing (or more than one character).
int KeyAscii(const QKeyEvent& event);

// The click of every skinned control: a left press on it, then the left
// release over it. Other buttons never click.
class ClickTracker {
 public:
  void Press(const QMouseEvent& event);
  // The second press of a double click, where that is no new press.
  void Forget() { leftDown_ = false; }
  // True when this release ends a click; `over` tells whether it comes over
  // the control.
  bool Release(const QMouseEvent& event, bool over);

 private:
  bool leftDown_ = false;
};

}  // namespace halvorn::xp
