/*
 * Drives HoverPoll by hand through Arm and Tick, with a FakeCursor deciding where the screen
 * cursor is. It checks the edge-inclusive inside test, the 10 ms timer and its two start modes,
 * the order of the exit steps, the redraw choice for a disabled owner, the step run before each
 * test, and a tick whose MouseOut step destroys the owner. Each case builds a Rig whose two exit
 * callbacks write into one log, noting whether the timer was still running. Comparing that log
 * with an expected list shows both the order of the steps and where the stop falls among them.
 */
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "HoverPoll.h"
#include "MouseDriver.h"

using halvorn::xp::HoverPoll;
using halvorn::xp::InsideWithEdges;
using halvorn::xp::test::FakeCursor;

// Lets the two enum types travel in QVariant, which QTest::addColumn and QFETCH need for the
// data-driven rows below.
Q_DECLARE_METATYPE(HoverPoll::ExitOrder)
Q_DECLARE_METATYPE(HoverPoll::Redraw)

namespace {
// An owner widget with a poll whose exit steps write into a log, each step
// noting whether the timer was still running when it ran.
struct Rig {
  // The step lambdas capture this, so a Rig must stay at the address it was built at; the poll is
  // not deleted here, and the last test shows a poll going away with its owner.
  explicit Rig(HoverPoll::Behaviour behaviour) {
    owner = std::make_unique<QWidget>();
    owner->setGeometry(100, 50, 40, 20);
    owner->show();
    poll = new HoverPoll(
        owner.get(), behaviour, [this] { log << (poll->IsRunning() ? "out(running)" : "out(stopped)"); },
        [this] { log << (poll->IsRunning() ? "redraw(running)" : "redraw(stopped)"); });
  }
  std::unique_ptr<QWidget> owner;
  HoverPoll* poll = nullptr;
  QStringList log;
};
}  // namespace

class TestHoverPoll : public QObject {
  Q_OBJECT
 private slots:
  // Both edge lines count as inside, so x runs over 0..40 and y over 0..20 inclusive: (40, 20) is
  // inside, while (40.5, 10) and (-0.5, 10) are not.
  void insideTestCountsEveryEdgeLine_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top-left corner") << QPointF(0, 0) << true;
    QTest::newRow("right edge line x = width") << QPointF(40, 10) << true;
    QTest::newRow("bottom edge line y = height") << QPointF(10, 20) << true;
    QTest::newRow("bottom-right corner") << QPointF(40, 20) << true;
    QTest::newRow("middle") << QPointF(20, 10) << true;
    QTest::newRow("just left") << QPointF(-0.5, 10) << false;
    QTest::newRow("just above") << QPointF(10, -1) << false;
    QTest::newRow("just right") << QPointF(40.5, 10) << false;
    QTest::newRow("just below") << QPointF(10, 21) << false;
  }
  void insideTestCountsEveryEdgeLine() {
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    QCOMPARE(InsideWithEdges(point, QSizeF(40, 20)), inside);
  }

  // The same limits through the widget: the cursor is placed in owner coordinates and the poll
  // must map its screen position back, so (40, 7) keeps the timer running while (41, 7) stops it.
  void pollMapsTheScreenCursorIntoTheOwner_data() {
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<bool>("stopsAndReports");
    QTest::newRow("inside") << QPoint(5, 5) << false;
    QTest::newRow("on the right edge line") << QPoint(40, 7) << false;
    QTest::newRow("on the bottom edge line") << QPoint(7, 20) << false;
    QTest::newRow("on the top-left corner") << QPoint(0, 0) << false;
    QTest::newRow("one pixel right") << QPoint(41, 7) << true;
    QTest::newRow("one pixel below") << QPoint(7, 21) << true;
    QTest::newRow("one pixel left") << QPoint(-1, 7) << true;
    QTest::newRow("one pixel above") << QPoint(7, -1) << true;
  }
  void pollMapsTheScreenCursorIntoTheOwner() {
    QFETCH(QPoint, local);
    QFETCH(bool, stopsAndReports);
    FakeCursor cursor;
    Rig rig({});
    cursor.Over(rig.owner.get(), local);
    rig.poll->Arm();
    rig.poll->Tick();
    QCOMPARE(rig.poll->IsRunning(), !stopsAndReports);
    QCOMPARE(rig.log.isEmpty(), !stopsAndReports);
  }

  void timerRunsEveryTenMillisecondsFromTheChosenStart() {
    Rig lazy({HoverPoll::Start::OnFirstMove, {}, {}});
    QCOMPARE(lazy.poll->Timer()->interval(), 10);
    QVERIFY(!lazy.poll->IsRunning());
    lazy.poll->Arm();
    QVERIFY(lazy.poll->IsRunning());

    Rig eager({HoverPoll::Start::AtCreation, {}, {}});
    QCOMPARE(eager.poll->Timer()->interval(), 10);
    QVERIFY(eager.poll->IsRunning());
  }

  void exitStepsRunInTheControlsOrder_data() {
    QTest::addColumn<HoverPoll::ExitOrder>("order");
    QTest::addColumn<QStringList>("expected");
    // Stopping first means both steps see a stopped timer; redrawing first means the redraw still
    // sees it running and only MouseOut sees it stopped.
    QTest::newRow("stop, MouseOut, redraw") << HoverPoll::ExitOrder::StopOutRedraw
                                            << QStringList{"out(stopped)", "redraw(stopped)"};
    QTest::newRow("redraw, stop, MouseOut") << HoverPoll::ExitOrder::RedrawStopOut
                                            << QStringList{"redraw(running)", "out(stopped)"};
  }
  void exitStepsRunInTheControlsOrder() {
    QFETCH(HoverPoll::ExitOrder, order);
    QFETCH(QStringList, expected);
    FakeCursor cursor;
    Rig rig({HoverPoll::Start::OnFirstMove, order, HoverPoll::Redraw::Always});
    rig.poll->Arm();
    // Two ticks with the cursor inside must leave the log empty, so only the tick after Away
    // produces the exit steps.
    cursor.Over(rig.owner.get(), QPoint(10, 10));
    rig.poll->Tick();
    rig.poll->Tick();
    QVERIFY(rig.log.isEmpty());
    QVERIFY(rig.poll->IsRunning());
    cursor.Away();
    rig.poll->Tick();
    QCOMPARE(rig.log, expected);
    QVERIFY(!rig.poll->IsRunning());
  }

  void disabledOwnerIsRedrawnOnlyWhenAsked_data() {
    QTest::addColumn<HoverPoll::Redraw>("redraw");
    QTest::addColumn<QStringList>("expected");
    // The owner is disabled and the cursor never placed over it, so the single tick runs the exit;
    // under OnlyWhenEnabled the redraw step is left out.
    QTest::newRow("always") << HoverPoll::Redraw::Always << QStringList{"out(stopped)", "redraw(stopped)"};
    QTest::newRow("only when enabled") << HoverPoll::Redraw::OnlyWhenEnabled << QStringList{"out(stopped)"};
  }
  void disabledOwnerIsRedrawnOnlyWhenAsked() {
    QFETCH(HoverPoll::Redraw, redraw);
    QFETCH(QStringList, expected);
    FakeCursor cursor;
    Rig rig({HoverPoll::Start::AtCreation, HoverPoll::ExitOrder::StopOutRedraw, redraw});
    rig.owner->setEnabled(false);
    rig.poll->Tick();
    QCOMPARE(rig.log, expected);
  }

  void beforeTestStepRunsFirstAtEveryTick() {
    FakeCursor cursor;
    Rig rig({HoverPoll::Start::AtCreation, {}, {}});
    // The before step runs at the start of every tick, ahead of the inside test: two ticks give
    // two entries, and the second tick's exit steps follow its entry.
    rig.poll->SetBeforeTest([&rig] { rig.log << "before"; });
    cursor.Over(rig.owner.get(), QPoint(1, 1));
    rig.poll->Tick();
    cursor.Away();
    rig.poll->Tick();
    QCOMPARE(rig.log, QStringList({"before", "before", "out(stopped)", "redraw(stopped)"}));
  }

  void realTimerFindsTheCursorGone() {
    FakeCursor cursor;
    Rig rig({HoverPoll::Start::AtCreation, {}, {}});
    // No manual Tick: QTRY_COMPARE spins the event loop until the running 10 ms timer fires on its
    // own.
    QTRY_COMPARE(rig.log, QStringList({"out(stopped)", "redraw(stopped)"}));
  }

  void ownerDestroyedByMouseOutEndsTheTickSafely() {
    FakeCursor cursor;
    auto* owner = new QWidget;
    owner->show();
    int redraws = 0;
    auto* poll = new HoverPoll(
        owner, {}, [owner] { delete owner; }, [&redraws] { ++redraws; });
    const QPointer<HoverPoll> watch(poll);
    poll->Arm();
    poll->Tick();
    QVERIFY(watch.isNull());
    // The redraw step must not run once MouseOut has destroyed the owner, and the poll with it, in
    // the same tick.
    QCOMPARE(redraws, 0);
  }
};

QTEST_MAIN(TestHoverPoll)
#include "tst_hoverpoll.moc"
