#pragma once
// The two facts about the desktop that the controls poll: where the cursor is
// (screen pixels) and which of the program's windows is active. Tests replace
// the providers to drive the polls without a real pointer or window manager.
#include <QPoint>
#include <functional>

class QWidget;

namespace halvorn::platform {

class Desktop {
 public:
  static QPoint CursorPos();
  // The program's active top-level window, or nullptr when it has none. In
  // the moment between a modal window closing and the window system
  // activating the next one, the modal window left on top counts as active.
  static QWidget* ActiveWindow();

  static void SetCursorProvider(std::function<QPoint()> provider);
  static void SetActiveWindowProvider(std::function<QWidget*()> provider);
  // Back to QCursor::pos() and QApplication::activeWindow().
  static void ResetProviders();
};

}  // namespace halvorn::platform
