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
  return ActiveProvider() ? ActiveProvider()() : QApplication::activeWindow();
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
