/*
 * Runs the hover poll. The constructor connects the timer to Tick and Arm starts it. Each Tick
 * returns while the cursor is over the owner; otherwise it ends the hover in the chosen order.
 */
#include "HoverPoll.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "Desktop.h"

namespace halvorn::xp {

bool InsideWithEdges(QPointF point, QSizeF size) {
  return point.x() >= 0 && point.y() >= 0 && point.x() <= size.width() && point.y() <= size.height();
}

// The poll is parented to the owner, so the poll and its timer are destroyed with the control.
HoverPoll::HoverPoll(QWidget* owner, Behaviour behaviour, std::function<void()> mouseOut,
                     std::function<void()> redrawResting)
    : QObject(owner),
      owner_(owner),
      behaviour_(behaviour),
      mouseOut_(std::move(mouseOut)),
      redrawResting_(std::move(redrawResting)),
      timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kIntervalMs);
  connect(timer_, &QTimer::timeout, this, &HoverPoll::Tick);
  if (behaviour_.start == Start::AtCreation) timer_->start();
}

void HoverPoll::Arm() {
  // QTimer::start restarts a running timer, so a stream of moves would keep putting off the tick;
  // starting only when the timer is idle keeps the 10 ms rhythm.
  if (!timer_->isActive()) timer_->start();
}

void HoverPoll::Stop() { timer_->stop(); }

bool HoverPoll::IsRunning() const { return timer_->isActive(); }

bool HoverPoll::CursorInside() const {
  if (!owner_) return false;
  const QPoint local = owner_->mapFromGlobal(platform::Desktop::CursorPos());
  return InsideWithEdges(QPointF(local), QSizeF(owner_->size()));
}

void HoverPoll::RedrawResting() {
  if (!owner_) return;
  if (behaviour_.redraw == Redraw::OnlyWhenEnabled && !owner_->isEnabled()) return;
  if (redrawResting_) redrawResting_();
}

void HoverPoll::Tick() {
  // A handler of MouseOut may destroy the control, and this poll with it.
  const QPointer<HoverPoll> self(this);
  if (beforeTest_) beforeTest_();
  // The beforeTest step may destroy the poll as well, so this check comes before the cursor is
  // read.
  if (!self || !owner_) return;
  if (CursorInside()) return;

  if (behaviour_.order == ExitOrder::RedrawStopOut) {
    RedrawResting();
    if (!self) return;
    Stop();
    if (mouseOut_) mouseOut_();
    return;
  }
  Stop();
  if (mouseOut_) mouseOut_();
  if (!self) return;
  RedrawResting();
}

}  // namespace halvorn::xp
