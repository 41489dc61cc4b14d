// A picture painted on a worker: it comes whole whoever paints it, it is
// painted once, and a job dropped before a worker reached it paints nothing.
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "PictureJob.h"

using halvorn::windows::PictureJob;

namespace {

// A picture of whole-pixel fills only: smoothed shapes, painted on a thread
// outside the pool, would wait for the pool, which some tests keep busy.
QImage Stripes() {
  QImage image(64, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int y = 0; y < 200; y += 8) p.fillRect(0, y, 64, 3, QColor(y, 40, 200 - y));
  return image;
}

// Keeps every thread of Qt's global pool busy until Release().
class BusyPool {
 public:
  BusyPool() : pool_(QThreadPool::globalInstance()), threads_(pool_->maxThreadCount()) {
    for (int i = 0; i < threads_; ++i)
      pool_->start([this] {
        started_.release();
        gate_.acquire();
      });
    started_.acquire(threads_);
  }
  ~BusyPool() { Release(); }
  void Release() {
    if (released_) return;
    released_ = true;
    gate_.release(threads_);
    pool_->waitForDone();
  }

 private:
  QThreadPool* pool_;
  int threads_;
  QSemaphore started_;
  QSemaphore gate_;
  bool released_ = false;
};

}  // namespace

class TestPictureJob : public QObject {
  Q_OBJECT

 private slots:
  void comesWholeWhoeverPaints();
  void paintedHereWhenNoWorkerIsFree();
  void droppedJobPaintsNothing();
};

void TestPictureJob::comesWholeWhoeverPaints() {
  const QImage expected = Stripes();
  for (int i = 0; i < 20; ++i) {
    auto paints = std::make_shared<std::atomic<int>>(0);
    {
      PictureJob job([paints] {
        ++*paints;
        return Stripes();
      });
      if (i % 2) QThread::msleep(2);  // now and then the worker is done first
      QCOMPARE(job.Take(), expected);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(paints->load(), 1);
  }
}

void TestPictureJob::paintedHereWhenNoWorkerIsFree() {
  auto paints = std::make_shared<std::atomic<int>>(0);
  auto painter = std::make_shared<std::atomic<QThread*>>(nullptr);
  BusyPool busy;
  QImage picture;
  {
    PictureJob job([paints, painter] {
      ++*paints;
      *painter = QThread::currentThread();
      return Stripes();
    });
    picture = job.Take();
  }
  QCOMPARE(picture, Stripes());
  QCOMPARE(painter->load(), QThread::currentThread());
  busy.Release();  // the worker comes to the job at last, and leaves it
  QCOMPARE(paints->load(), 1);
}

void TestPictureJob::droppedJobPaintsNothing() {
  auto paints = std::make_shared<std::atomic<int>>(0);
  BusyPool busy;
  { PictureJob job([paints] { ++*paints; return Stripes(); }); }
  busy.Release();
  QCOMPARE(paints->load(), 0);
}

QTEST_MAIN(TestPictureJob)
#include "tst_picturejob.moc"
