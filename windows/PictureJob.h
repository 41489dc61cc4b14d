#pragma once
// A picture painted on a worker thread while the caller goes on building its
// window. The worker is one of Qt's global thread pool: Qt's raster engine
// hands the rows of a large fill to that pool's threads unless it already
// runs on one of them, so a picture painted there is painted in one piece,
// where on the GUI thread each such fill would wake the pool (and the first
// would start its threads) and wait for it.
//
// The painting runs off the GUI thread, so it may only paint on a QImage and
// must draw no text: fonts belong to the GUI thread. Letter the picture after
// Take().
#include <QImage>
#include <functional>
#include <memory>

namespace halvorn::windows {

class PictureJob {
 public:
  // Starts painting `paint()` on a worker.
  explicit PictureJob(std::function<QImage()> paint);
  // Waits for a painting under way; one no worker has begun is dropped.
  ~PictureJob();
  PictureJob(const PictureJob&) = delete;
  PictureJob& operator=(const PictureJob&) = delete;

  // The picture, once: waits while a worker paints it, or paints it here when
  // no worker has begun it yet (all of them busy).
  QImage Take();

 private:
  struct State;
  std::shared_ptr<State> state_;
  bool taken_ = false;
};

}  // namespace halvorn::windows
