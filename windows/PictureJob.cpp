#include "PictureJob.h"

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <utility>

namespace halvorn::windows {

// Shared with the worker, which may come to it after the job is gone. Whoever
// claims the painting first (the worker, or Take) paints.
struct PictureJob::State {
  std::function<QImage()> paint;
  std::atomic<bool> claimed{false};
  QImage picture;
  QSemaphore painted;
};

PictureJob::PictureJob(std::function<QImage()> paint) : state_(std::make_shared<State>()) {
  state_->paint = std::move(paint);
  QThreadPool::globalInstance()->start([state = state_] {
    if (state->claimed.exchange(true)) return;
    state->picture = state->paint();
    state->painted.release();
  });
}

PictureJob::~PictureJob() {
  if (!taken_ && state_->claimed.exchange(true)) state_->painted.acquire();
}

QImage PictureJob::Take() {
  Q_ASSERT(!taken_);
  taken_ = true;
  if (!state_->claimed.exchange(true)) return state_->paint();
  state_->painted.acquire();
  return std::move(state_->picture);
}

}  // namespace halvorn::windows
