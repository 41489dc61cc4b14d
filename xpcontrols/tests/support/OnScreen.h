#pragma once
// Test-only: what the display shows of a widget, read back from the screen
// once the pending paints have reached it. A grab of the widget paints it
// afresh and so cannot see pixels that a repaint failed to cover; this can
// (text drawn over old text, for one).
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace halvorn::xp::test {

// `area` (in the widget's own coordinates) as the screen shows it.
inline QImage OnScreen(QWidget* widget, const QRect& area) {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(30);
  }
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, area.topLeft());
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage OnScreen(QWidget* widget) { return OnScreen(widget, widget->rect()); }

}  // namespace halvorn::xp::test
