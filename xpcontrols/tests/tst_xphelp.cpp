/*
 * Tests the help button, a control fixed at 21 x 21 that shows one cell of a three-cell picture
 * strip: normal 0, hover 1 and pressed 2. Mouse moves, presses and releases choose the cell, and
 * so does a hover poll whose 10 ms timer runs from creation. Tests drive the poll either by its
 * own timer or by calling Tick directly, and a FakeCursor decides whether the cursor counts as
 * over the button. They also check when each event is raised relative to the cell change, how the
 * single Enabled property goes through the bag, and that painting shows the current cell.
 */
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "CheckPictures.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpHelp.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::HelpStrip;
using halvorn::xp::XpHelp;
namespace t = halvorn::xp::test;

// Registers PropertyBag with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(PropertyBag)

namespace {

// A window with one help button at (40, 30). The cursor is placed before the
// button exists, so the poll that runs from creation reads the test's cursor.
struct Fixture {
  Fixture() {
    cursor.Away();
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 150, 200, 100);
    help = new XpHelp(window.get());
    help->move(40, 30);
    // Reading an empty bag leaves every property at its default, so each test starts with the
    // button enabled.
    help->ReadProperties(PropertyBag());
    window->show();
  }
  // Logs every event with the cell shown at the moment it is raised.
  void Record() {
    auto mouse = [this](const char* name) {
      return [this, name](int button, int, float, float) {
        // CurrentCell is read inside the handler, which shows whether the picture changed before
        // or after the event was raised.
        log << QString("%1 b%2 @%3").arg(name).arg(button).arg(help->CurrentCell());
      };
    };
    QObject::connect(help, &XpHelp::MouseDown, help, mouse("MouseDown"));
    QObject::connect(help, &XpHelp::MouseMove, help, mouse("MouseMove"));
    QObject::connect(help, &XpHelp::MouseUp, help, mouse("MouseUp"));
    QObject::connect(help, &XpHelp::Click, help, [this] { log << QString("Click @%1").arg(help->CurrentCell()); });
    QObject::connect(help, &XpHelp::MouseOut, help, [this] { log << QString("MouseOut @%1").arg(help->CurrentCell()); });
  }
  t::FakeCursor cursor;
  std::unique_ptr<QWidget> window;
  XpHelp* help = nullptr;
  QStringList log;
};

}  // namespace

class TestXpHelp : public QObject {
  Q_OBJECT
 private slots:
  void newButtonShowsTheNormalCellAndPollsAtOnce() {
    Fixture f;
    QCOMPARE(f.help->CurrentCell(), 0);
    QCOMPARE(f.help->size(), QSize(21, 21));
    QVERIFY(f.help->Enabled());
    QVERIFY(f.help->Poll()->IsRunning());
    QCOMPARE(f.help->Poll()->Timer()->interval(), 10);
    // The strip is three 21 px cells side by side: 3 x 21 = 63.
    QCOMPARE(HelpStrip().Picture().size(), QSize(63, 21));
    QCOMPARE(HelpStrip().CellCount(), 3);
    QCOMPARE(f.help->Picture(), HelpStrip().CellPicture(0));
  }

  void staysTwentyOnePixelsSquare_data() {
    QTest::addColumn<QSize>("asked");
    QTest::newRow("larger") << QSize(120, 80);
    QTest::newRow("smaller") << QSize(5, 5);
    QTest::newRow("wide") << QSize(300, 21);
  }
  // Whatever size is asked for, the button snaps back to 21 x 21 while the requested position is
  // kept.
  void staysTwentyOnePixelsSquare() {
    QFETCH(QSize, asked);
    Fixture f;
    f.help->resize(asked);
    QCOMPARE(f.help->size(), QSize(21, 21));
    f.help->setGeometry(QRect(QPoint(3, 4), asked));
    QCOMPARE(f.help->geometry(), QRect(3, 4, 21, 21));
  }

  void pressedUntilTheClickShowsTheNormalCell() {
    Fixture f;
    f.Record();
    f.cursor.Over(f.help, {10, 10});
    t::Move(f.help, {10, 10});
    QCOMPARE(f.help->CurrentCell(), 1);
    t::Press(f.help, {10, 10});
    t::Release(f.help, {10, 10});
    // The move is raised before the hover cell appears (@0), the press shows cell 2 before
    // MouseDown, and the normal cell is restored before Click is raised.
    QCOMPARE(f.log, QStringList({"MouseMove b0 @0", "MouseDown b1 @2", "MouseUp b1 @2", "Click @0"}));
    QCOMPARE(f.help->CurrentCell(), 0);
    f.help->Poll()->Tick();  // still over it: nothing changes
    QCOMPARE(f.help->CurrentCell(), 0);
    QVERIFY(f.help->Poll()->IsRunning());
  }

  void dragOffEndsOnThePollWithoutClick() {
    Fixture f;
    f.Record();
    f.cursor.Over(f.help, {5, 5});
    t::Press(f.help, {5, 5});
    t::Move(f.help, {6, 5}, Qt::LeftButton);
    f.cursor.Over(f.help, {40, 5});
    t::Move(f.help, {40, 5}, Qt::LeftButton);  // outside: raises and shows nothing
    // The move outside with the left button still held keeps the pressed cell.
    QCOMPARE(f.help->CurrentCell(), 2);
    f.help->Poll()->Tick();
    // The tick finds the cursor away, so it stops the poll, raises MouseOut while cell 2 is still
    // shown, and then restores cell 0.
    QVERIFY(!f.help->Poll()->IsRunning());
    QCOMPARE(f.help->CurrentCell(), 0);
    t::Release(f.help, {40, 5});
    // The release outside raises MouseUp but no Click.
    QCOMPARE(f.log, QStringList({"MouseDown b1 @2", "MouseMove b1 @2", "MouseOut @2", "MouseUp b1 @0"}));
  }

  void moveLooksFollowTheHeldButtons_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("cell");
    // Only the left button held alone shows the pressed cell. The right button, or left and right
    // together, look like hover.
    QTest::newRow("none") << int(Qt::NoButton) << 1;
    QTest::newRow("left alone") << int(Qt::LeftButton) << 2;
    QTest::newRow("right") << int(Qt::RightButton) << 1;
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << 1;
  }
  void moveLooksFollowTheHeldButtons() {
    QFETCH(int, held);
    QFETCH(int, cell);
    Fixture f;
    QSignalSpy moves(f.help, &XpHelp::MouseMove);
    t::Move(f.help, {21, 21}, Qt::MouseButtons(held));  // the far edge lines count as inside
    QCOMPARE(moves.count(), 1);
    QCOMPARE(f.help->CurrentCell(), cell);
  }

  void onlyTheLeftButtonClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("cellAfter");
    QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << 0 << 2;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 2;
  }
  void onlyTheLeftButtonClicks() {
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(int, cellAfter);
    Fixture f;
    QSignalSpy clicked(f.help, &XpHelp::Click);
    t::Press(f.help, {4, 4}, Qt::MouseButton(button));
    QCOMPARE(f.help->CurrentCell(), 2);  // pressed whatever the button
    t::Release(f.help, {4, 4}, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), clicks);
    // A release with any button other than left leaves the pressed cell showing.
    QCOMPARE(f.help->CurrentCell(), cellAfter);
  }

  void releaseOutsideDoesNotClick() {
    Fixture f;
    QSignalSpy clicked(f.help, &XpHelp::Click);
    QSignalSpy ups(f.help, &XpHelp::MouseUp);
    t::Press(f.help, {4, 4});
    // x 30 lies beyond the 21 px width, so the release is outside.
    t::Release(f.help, {30, 4});
    QCOMPARE(ups.count(), 1);
    QCOMPARE(clicked.count(), 0);
  }

  void doubleClickIsOneClick() {
    Fixture f;
    QSignalSpy clicked(f.help, &XpHelp::Click);
    QSignalSpy downs(f.help, &XpHelp::MouseDown);
    t::Press(f.help, {4, 4});
    t::Release(f.help, {4, 4});
    t::DoubleClickPress(f.help, {4, 4});
    t::Release(f.help, {4, 4});
    QCOMPARE(clicked.count(), 1);
    // The double-click press raises neither MouseDown nor a second Click, so both counts come from
    // the first press alone.
    QCOMPARE(downs.count(), 1);
  }

  void createdAwayFromTheCursorRaisesOneMouseOut() {
    Fixture f;
    QSignalSpy outs(f.help, &XpHelp::MouseOut);
    // The timer's own first tick, without any move.
    QTRY_COMPARE(outs.count(), 1);
    QVERIFY(!f.help->Poll()->IsRunning());
    // 50 ms spans five 10 ms intervals, so a timer still running would have raised more MouseOut
    // signals.
    QTest::qWait(50);
    QCOMPARE(outs.count(), 1);
    QCOMPARE(f.help->CurrentCell(), 0);
  }

  void disablingChangesNoPicture() {
    Fixture f;
    f.cursor.Over(f.help, {5, 5});
    t::Move(f.help, {5, 5});
    QCOMPARE(f.help->CurrentCell(), 1);
    f.help->SetEnabled(false);
    QVERIFY(!f.help->Enabled());
    QCOMPARE(f.help->CurrentCell(), 1);
    // A disabled button keeps its picture when the cursor leaves.
    f.cursor.Away();
    QSignalSpy outs(f.help, &XpHelp::MouseOut);
    f.help->Poll()->Tick();
    // The poll still raises MouseOut while the button is disabled, but the cell stays as it was.
    QCOMPARE(outs.count(), 1);
    QCOMPARE(f.help->CurrentCell(), 1);
    // It takes no mouse input.
    QSignalSpy downs(f.help, &XpHelp::MouseDown);
    t::Press(f.help, {5, 5});
    QCOMPARE(downs.count(), 0);
    f.help->SetEnabled(true);
    // Enabling again changes no picture either.
    QCOMPARE(f.help->CurrentCell(), 1);
  }

  void bagHoldsOnlyEnabled_data() {
    QTest::addColumn<PropertyBag>("in");
    QTest::addColumn<bool>("enabled");
    // Keys are matched regardless of case, the text "False" is read as false, and an unreadable
    // value keeps the default of true.
    QTest::newRow("empty") << PropertyBag() << true;
    QTest::newRow("disabled") << PropertyBag{{"enabled", false}} << false;
    QTest::newRow("as text") << PropertyBag{{"ENABLED", "False"}} << false;
    QTest::newRow("unreadable keeps the default") << PropertyBag{{"Enabled", "maybe"}} << true;
  }
  void bagHoldsOnlyEnabled() {
    QFETCH(PropertyBag, in);
    QFETCH(bool, enabled);
    Fixture f;
    f.help->ReadProperties(in);
    // Enabled is the only property the button reads.
    QCOMPARE(in.AccessLog(), QStringList({"r:Enabled"}));
    QCOMPARE(f.help->Enabled(), enabled);
    PropertyBag out;
    f.help->WriteProperties(out);
    QCOMPARE(out.AccessLog(), QStringList({"w:Enabled"}));
    // The write is always attempted, but the default true is not stored.
    QCOMPARE(out.Keys(), enabled ? QStringList() : QStringList({"Enabled"}));
  }

  void cellsShowTheTileLooks() {
    const QImage normal = HelpStrip().CellPicture(0);
    const QImage hover = HelpStrip().CellPicture(1);
    const QImage pressed = HelpStrip().CellPicture(2);
    // The question mark: its dot and the top of its hook are white.
    for (const QImage& cell : {normal, hover, pressed}) {
      QCOMPARE(cell.pixelColor(10, 14), QColor(Qt::white));
      QCOMPARE(cell.pixelColor(10, 5), QColor(Qt::white));
    }
    // A blue tile, lighter under the cursor and darker when pressed.
    const QPoint face(4, 15);
    const QColor n = normal.pixelColor(face), h = hover.pixelColor(face), p = pressed.pixelColor(face);
    QVERIFY(n.blue() > n.red() && n.blue() > n.green());
    QVERIFY(h.lightness() > n.lightness());
    QVERIFY(p.lightness() < n.lightness());
  }

  void paintsTheCurrentCell() {
    Fixture f;
    // Both images are compared as RGB32. The expected cell is drawn over the window's background
    // colour, so the two agree wherever the cell lets the background through.
    auto shown = [&] { return f.help->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto cell = [&](int i) {
      QImage expected(21, 21, QImage::Format_RGB32);
      expected.fill(f.window->palette().color(QPalette::Window));
      QPainter painter(&expected);
      painter.drawImage(0, 0, HelpStrip().CellPicture(i));
      painter.end();
      return expected;
    };
    QCOMPARE(shown(), cell(0));
    t::Press(f.help, {3, 3});
    // A press repaints at once with the pressed cell.
    QCOMPARE(shown(), cell(2));
  }
};

QTEST_MAIN(TestXpHelp)
#include "tst_xphelp.moc"
