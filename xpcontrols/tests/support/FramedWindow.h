#pragma once
// Test-only: a frameless top-level window carrying the skinned frame, the way
// every window of the program is built.
#include <QTest>
#include <QWidget>
#include <memory>

#include "XpCanvas.h"

namespace halvorn::xp::test {

struct FramedWindow {
  explicit FramedWindow(QSize size = QSize(410, 332), QPoint at = QPoint(100, 100))
      : window(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint)) {
    window->setGeometry(QRect(at, size));
    frame = new XpCanvas(window.get());
  }

  // Shown and laid out, so resizes reach the frame at once.
  FramedWindow& Shown() {
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return *this;
  }

  template <typename T = QWidget>
  T* Part(const QString& name) const {
    return frame->findChild<T*>(name);
  }

  std::unique_ptr<QWidget> window;
  XpCanvas* frame = nullptr;
};

}  // namespace halvorn::xp::test
