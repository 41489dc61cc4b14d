/*
 * Converts Qt mouse and key events into the controls' button and shift masks, client coordinates
 * and single-byte key codes. It also tracks a left press until its release to decide whether a
 * click happened.
 */
#include "MouseArgs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "Codepage.h"

namespace halvorn::xp {

int ButtonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= kLeftButton;
  if (buttons & Qt::RightButton) mask |= kRightButton;
  if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
  return mask;
}

int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= kShiftKey;
  if (modifiers & Qt::ControlModifier) mask |= kCtrlKey;
  if (modifiers & Qt::AltModifier) mask |= kAltKey;
  return mask;
}

MouseArgs ButtonArgs(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {ButtonMask(event.button()), ShiftMask(event.modifiers()), static_cast<float>(p.x()),
          static_cast<float>(p.y())};
}

MouseArgs MoveArgs(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {ButtonMask(event.buttons()), ShiftMask(event.modifiers()), static_cast<float>(p.x()),
          static_cast<float>(p.y())};
}

void ClickTracker::Press(const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton) leftDown_ = true;
}

bool ClickTracker::Release(const QMouseEvent& event, bool over) {
  // A right or middle release leaves a pending left press untouched.
  if (event.button() != Qt::LeftButton) return false;
  const bool click = leftDown_ && over;
  // The flag is cleared on every left release, so a release off the control also cancels the
  // pending click.
  leftDown_ = false;
  return click;
}

int KeyAscii(const QKeyEvent& event) {
  const QString text = event.text();
  // A character outside the basic plane comes as two UTF-16 units, so it gives 0.
  if (text.size() != 1) return 0;
  const std::string bytes = platform::Utf8ToCp1252(text.toStdString());
  if (bytes.size() != 1) return 0;
  return static_cast<unsigned char>(bytes[0]);
}

}  // namespace halvorn::xp
