#pragma once
// Test-only input for the skinned controls: mouse events with exact buttons
// and positions sent straight to a control, and a cursor the hover polls read.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QWidget>

#include "Desktop.h"

namespace halvorn::xp::test {

inline void SendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, pos, QPointF(w->mapToGlobal(pos)), button, buttons, modifiers);
  QCoreApplication::sendEvent(w, &event);
}

inline void Press(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendMouse(w, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

inline void DoubleClickPress(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonDblClick, pos, button, button);
}

inline void Move(QWidget* w, QPointF pos, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held, modifiers);
}

inline void Release(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons stillHeld = Qt::NoButton) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, button, stillHeld);
}

// Puts the desktop cursor where a test says, for as long as it lives.
class FakeCursor {
 public:
  FakeCursor() {
    platform::Desktop::SetCursorProvider([this] { return pos_; });
  }
  ~FakeCursor() { platform::Desktop::ResetProviders(); }
  FakeCursor(const FakeCursor&) = delete;
  FakeCursor& operator=(const FakeCursor&) = delete;

  void SetGlobal(QPoint pos) { pos_ = pos; }
  // Places the cursor at `local` client pixels of `w`.
  void Over(const QWidget* w, QPoint local) { pos_ = w->mapToGlobal(local); }
  // Somewhere far from every window of a test.
  void Away() { pos_ = QPoint(-5000, -5000); }

 private:
  QPoint pos_{-5000, -5000};
};

}  // namespace halvorn::xp::test
