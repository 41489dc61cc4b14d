#pragma once
// Notes when a window, or any widget inside it, is painted: the benchmarks
// time work up to the paint that shows it.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace halvorn::bench {

// Notes when a widget or any widget inside it is painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* watched) : watched_(watched) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }

  // Runs the event loop until the watched widget has painted since the last
  // call; false when it did not within a second.
  bool WaitForPaint() {
    QElapsedTimer waited;
    waited.start();
    while (!painted_ && waited.elapsed() < 1000) QCoreApplication::processEvents();
    const bool painted = painted_;
    painted_ = false;
    return painted;
  }

  // Runs what is waiting in the event loop (a repaint among it) and forgets
  // any paint.
  void Settle() {
    QCoreApplication::processEvents();
    painted_ = false;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (widget == watched_ || watched_->isAncestorOf(widget)) painted_ = true;
    }
    return false;
  }

 private:
  QWidget* watched_;
  bool painted_ = false;
};

}  // namespace halvorn::bench
