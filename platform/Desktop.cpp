#include "Desktop.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <utility>

namespace halvorn::platform {
namespace {
std::function<QPoint()>& CursorProvider() {
  static std::function<QPoint()> provider;
  return provider;
}
std::function<QWidget*()>& ActiveProvider() {
  static std::function<QWidget*()> provider;
  return provider;
}
}  // namespace

QPoint Desktop::CursorPos() { return CursorProvider() ? CursorProvider()() : QCursor::pos(); }

QWidget* Desktop::ActiveWindow() {
  if (ActiveProvider()) return ActiveProvider()();
  if (QWidget* active = QApplication::activeWindow()) return active;
  // When the active window hides (a question answered, a message read), Qt
  // reports no active window until the window manager hands activation on,
  // although the program itself never lost it. The window the user is left
  // in is the modal one under it, as on a desktop that activates the owner
  // at once; only a program that really lost activation has none.
  if (QGuiApplication::applicationState() == Qt::ApplicationActive)
    if (QWidget* modal = QApplication::activeModalWidget()) return modal->window();
  return nullptr;
}

void Desktop::SetCursorProvider(std::function<QPoint()> provider) { CursorProvider() = std::move(provider); }

void Desktop::SetActiveWindowProvider(std::function<QWidget*()> provider) {
  ActiveProvider() = std::move(provider);
}

void Desktop::ResetProviders() {
  CursorProvider() = nullptr;
  ActiveProvider() = nullptr;
}

}  // namespace halvorn::platform
