#pragma once
// The hover poll: a 10 ms timer by which a control notices that the cursor
// has left it. Enter/leave events are not enough: while a button is held the
// control keeps the mouse, and the poll still has to see the cursor go.
//
// A control owns one poll and switches it on from its mouse-move handler
// (Arm). Each tick reads the cursor (platform Desktop, so tests can place
// it), maps it into the control's client pixels and, once the cursor is
// outside, ends the poll in the order the control asks for: switch the timer
// off, tell the control the mouse is out (its MouseOut event), and redraw the
// resting look. The controls differ only in when the timer first runs, in
// that order, and in whether a disabled control is redrawn at all.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <functional>

class QTimer;
class QWidget;

namespace halvorn::xp {

// The inside test shared by the poll and the controls' move handlers:
// 0 <= x <= width and 0 <= y <= height. All four edge lines count as inside,
// the right and bottom ones (x = width, y = height) too.
bool InsideWithEdges(QPointF point, QSizeF size);

class HoverPoll : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 10;

  enum class Start {
    OnFirstMove,  // off until the control's first mouse move
    AtCreation,   // running from creation: the first tick tests the cursor
  };
  enum class ExitOrder {
    StopOutRedraw,  // timer off, MouseOut, resting look
    RedrawStopOut,  // resting look, timer off, MouseOut
  };
  enum class Redraw {
    Always,           // the resting-look step runs whatever the enabled flag
    OnlyWhenEnabled,  // a disabled control keeps its picture
  };
  struct Behaviour {
    Start start = Start::OnFirstMove;
    ExitOrder order = ExitOrder::StopOutRedraw;
    Redraw redraw = Redraw::Always;
  };

  // `mouseOut` raises the control's MouseOut; `redrawResting` shows its
  // resting look. Both run on the exit tick only.
  HoverPoll(QWidget* owner, Behaviour behaviour, std::function<void()> mouseOut,
            std::function<void()> redrawResting);

  // Runs first at every tick, before the cursor is tested.
  void SetBeforeTest(std::function<void()> step) { beforeTest_ = std::move(step); }

  // The mouse-move step: (re)start the timer.
  void Arm();
  void Stop();
  bool IsRunning() const;
  QTimer* Timer() const { return timer_; }
  const Behaviour& GetBehaviour() const { return behaviour_; }

  // Whether the cursor, as the desktop reports it, is over the owner now.
  bool CursorInside() const;

 public slots:
  // One poll step; the timer calls it every 10 ms and tests may call it
  // directly.
  void Tick();

 private:
  void RedrawResting();

  QPointer<QWidget> owner_;
  Behaviour behaviour_;
  std::function<void()> mouseOut_;
  std::function<void()> redrawResting_;
  std::function<void()> beforeTest_;
  QTimer* timer_ = nullptr;
};

}  // namespace halvorn::xp
