/*
 * Qt Test suite that drives XpCmdButton with synthetic mouse moves, presses, releases, key events
 * and hover-poll ticks. Each test checks the cell the button shows, the signals it raises and
 * their order, where its caption label sits, how it paints its picture strip, and how it reads and
 * writes a property bag. Fixture builds a window holding one button, and Record logs each mouse
 * signal together with the cell shown at that moment. A synthetic cell whose pieces encode their
 * own positions lets RenderNineSlice output be compared pixel by pixel against ExpectedPixel.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QtMath>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ButtonPictures.h"
#include "Fonts.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpCmdButton.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::PictureStrip;
using halvorn::xp::RenderNineSlice;
using halvorn::xp::XpCmdButton;
namespace t = halvorn::xp::test;

namespace {

// A window with one 75 x 25 button at (20, 30), its name as on a window.
struct Fixture {
  // The object name is set before InitProperties, and newButtonRestsOnTheNormalCell expects that
  // name as the default caption.
  Fixture() {
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 150, 200, 100);
    // The window is the button's parent and deletes it, so the fixture keeps only a raw pointer.
    button = new XpCmdButton(window.get());
    button->setObjectName("CMD_Add");
    button->setGeometry(20, 30, 75, 25);
    button->InitProperties();
    window->show();
  }
  // Logs every event with the cell shown at the moment it is raised.
  void Record() {
    auto b = button;
    // Factory: given a signal name, it returns a slot taking the signal's four arguments. The two
    // float positions are dropped, so an entry reads like "MouseDown b1 s0 @3": button mask, shift
    // mask, cell.
    auto mouse = [this, b](const char* name) {
      return [this, b, name](int btn, int shift, float, float) {
        // CurrentCell is read during emission, so the log shows whether the look changed before or
        // after the signal. For example, "MouseDown b1 s0 @3" means the pressed cell is drawn only
        // after MouseDown is raised.
        log << QString("%1 b%2 s%3 @%4").arg(name).arg(btn).arg(shift).arg(b->CurrentCell());
      };
    };
    // Passing the button as the context object ties each connection to the button's lifetime.
    QObject::connect(b, &XpCmdButton::MouseDown, b, mouse("MouseDown"));
    QObject::connect(b, &XpCmdButton::MouseMove, b, mouse("MouseMove"));
    QObject::connect(b, &XpCmdButton::MouseUp, b, mouse("MouseUp"));
    QObject::connect(b, &XpCmdButton::Click, b, [this, b] { log << QString("Click @%1").arg(b->CurrentCell()); });
    QObject::connect(b, &XpCmdButton::MouseOut, b,
                     [this, b] { log << QString("MouseOut @%1").arg(b->CurrentCell()); });
  }
  std::unique_ptr<QWidget> window;
  XpCmdButton* button = nullptr;
  QStringList log;
};

// An 18 x 21 cell whose nine pieces are told apart by red (the piece number
// times 25). Corner pixels carry their own position in green and blue; the top
// and bottom edges vary only down the rows and the side edges only across the
// columns, so each stays the same whatever it is stretched to.
QColor SyntheticPixel(int x, int y) {
  // The cell is 18 x 21. Columns 0-2 and 15-17 are corners, and columns 3-14 form the 12-wide
  // middle. Rows 0-2 and 18-20 are corners, and rows 3-17 form the 15-tall middle.
  const int col = x < 3 ? 0 : (x < 15 ? 1 : 2);
  const int row = y < 3 ? 0 : (y < 18 ? 1 : 2);
  // Offset inside a corner piece, 0 to 2. For example, x = 16 gives column 2, lx = 1 and green 90.
  const int lx = col == 2 ? x - 15 : x;
  const int ly = row == 2 ? y - 18 : y;
  const int piece = row * 3 + col;
  // Only side columns get green and only top or bottom rows get blue. Every middle piece therefore
  // has the same colour at any sampled position along its stretched direction.
  const int g = (col != 1) ? lx * 80 + 10 : 0;
  const int b = (row != 1) ? ly * 80 + 10 : 0;
  // Red tells the pieces apart: piece 0 is 5 and the centre, piece 4, is 105.
  return QColor(piece * 25 + 5, g, b);
}
QImage SyntheticCell() {
  QImage cell(18, 21, QImage::Format_ARGB32);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 18; ++x) cell.setPixelColor(x, y, SyntheticPixel(x, y));
  return cell;
}
// What the nine-slice must give at (x, y) of a w x h area.
QColor ExpectedPixel(int x, int y, int w, int h) {
  // Corners map one to one; middle coordinates scale by integer division. For w = 75, x = 40 gives
  // 3 + 37 * 12 / 69 = 9, and x = 73 gives 15 + (73 - 72) = 16. For w = 12, the six middle columns
  // take every second source column. For w = 6 no x reaches the division.
  const int sx = x < 3 ? x : (x >= w - 3 ? 15 + (x - (w - 3)) : 3 + (x - 3) * 12 / (w - 6));
  const int sy = y < 3 ? y : (y >= h - 3 ? 18 + (y - (h - 3)) : 3 + (y - 3) * 15 / (h - 6));
  return SyntheticPixel(sx, sy);
}
// rgb() leaves alpha out of the comparison.
bool SamePieceLook(const QColor& a, const QColor& b) {
  // Stretched middles are uniform in the stretched direction, so every
  // channel must match exactly.
  return a.rgb() == b.rgb();
}

}  // namespace

class TestXpCmdButton : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs cleanup after each test function, and resetting the desktop providers here keeps
  // one test's setup out of the next.
  void cleanup() { halvorn::platform::Desktop::ResetProviders(); }

  // A new button rests on cell 0 with state 0, takes its name as caption and its parent's font,
  // and has a stopped 10 ms poll. Its default strip is five 18 x 21 cells.
  void newButtonRestsOnTheNormalCell() {
    Fixture f;
    QCOMPARE(f.button->CurrentCell(), 0);
    QCOMPARE(f.button->RestCell(), 0);
    QCOMPARE(f.button->State(), 0);
    QCOMPARE(f.button->Caption(), QString("CMD_Add"));
    QCOMPARE(f.button->Font(), f.window->font());
    QVERIFY(!f.button->Poll()->IsRunning());
    QCOMPARE(f.button->Poll()->Timer()->interval(), 10);
    const PictureStrip& strip = f.button->Strip();
    QCOMPARE(strip.Picture().size(), QSize(90, 21));
    QCOMPARE(strip.CellCount(), 5);
    QCOMPARE(strip.CellPicture(4).size(), QSize(18, 21));

    // Without a parent the button falls back to SansSerifFont at 8.25.
    XpCmdButton lone;
    QCOMPARE(lone.Font(), halvorn::platform::SansSerifFont(8.25));
  }

  // The log shows each signal raised before the look changes: MouseMove at 0, MouseDown at hover
  // 3, MouseUp at pressed 1. Click is raised only once the resting cell is back.
  void pressAndReleaseInsideClicksAfterMouseUp() {
    Fixture f;
    f.Record();
    t::FakeCursor cursor;
    // The fake cursor is placed where the move lands, so a poll tick sees it inside.
    cursor.Over(f.button, {10, 10});
    t::Move(f.button, {10, 10});
    QCOMPARE(f.button->CurrentCell(), 3);
    QVERIFY(f.button->Poll()->IsRunning());
    t::Press(f.button, {10, 10});
    QCOMPARE(f.button->CurrentCell(), 1);
    t::Release(f.button, {10, 10});
    QCOMPARE(f.log, QStringList({"MouseMove b0 s0 @0", "MouseDown b1 s0 @3", "MouseUp b1 s0 @1", "Click @0"}));
    // Resting look although the cursor is still over the button...
    QCOMPARE(f.button->CurrentCell(), 0);
    // After a release the poll does not bring the hover look back, even with the cursor inside.
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), 0);
    // ...until the next move.
    t::Move(f.button, {11, 10});
    QCOMPARE(f.button->CurrentCell(), 3);
  }

  void dragOutEndsOnThePollThenReleaseWithoutClick_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("restCell");
    QTest::newRow("normal") << 0 << 0;
    // State 1 rests on cell 4, so the drag must return there rather than to 0.
    QTest::newRow("emphasised") << 1 << 4;
  }
  // While the left button is held, moves inside keep the pressed cell. A move outside raises no
  // MouseMove and changes nothing. The poll tick then raises MouseOut with the pressed cell still
  // shown, drops to the resting cell and stops. The release outside raises MouseUp without Click.
  void dragOutEndsOnThePollThenReleaseWithoutClick() {
    QFETCH(int, state);
    QFETCH(int, restCell);
    Fixture f;
    f.button->SetState(state);
    f.Record();
    t::FakeCursor cursor;
    cursor.Over(f.button, {10, 10});
    // No move comes before the press, so MouseDown is logged at the resting cell, not at hover 3.
    t::Press(f.button, {10, 10});
    t::Move(f.button, {30, 12}, Qt::LeftButton);
    QCOMPARE(f.button->CurrentCell(), 1);
    // Dragged off: the move outside raises nothing and draws nothing...
    cursor.Over(f.button, {120, 12});
    t::Move(f.button, {120, 12}, Qt::LeftButton);
    QCOMPARE(f.button->CurrentCell(), 1);
    QVERIFY(f.button->Poll()->IsRunning());
    // ...the poll finds the cursor gone.
    f.button->Poll()->Tick();
    QVERIFY(!f.button->Poll()->IsRunning());
    QCOMPARE(f.button->CurrentCell(), restCell);
    t::Release(f.button, {120, 12});
    QCOMPARE(f.button->CurrentCell(), restCell);
    QCOMPARE(f.log, QStringList({QString("MouseDown b1 s0 @%1").arg(restCell), "MouseMove b1 s0 @1", "MouseOut @1",
                                 QString("MouseUp b1 s0 @%1").arg(restCell)}));
  }

  // MouseOut is raised while hover cell 3 is still shown. Afterwards the cell returns to 0 and the
  // poll stops.
  void hoverOutRestoresTheRestingLook() {
    Fixture f;
    f.Record();
    t::FakeCursor cursor;
    cursor.Over(f.button, {5, 5});
    t::Move(f.button, {5, 5});
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), 3);
    cursor.Over(f.button, {-3, 5});
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), 0);
    QVERIFY(!f.button->Poll()->IsRunning());
    QCOMPARE(f.log, QStringList({"MouseMove b0 s0 @0", "MouseOut @3"}));
  }

  // The button is 75 x 25, and both its far edge lines count as inside, so the hit area is closed
  // on all four sides.
  void movesOnTheEdgeLinesCountAsInside_data() {
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("x = width") << QPointF(75, 10) << true;
    QTest::newRow("y = height") << QPointF(10, 25) << true;
    QTest::newRow("bottom-right corner") << QPointF(75, 25) << true;
    QTest::newRow("origin") << QPointF(0, 0) << true;
    // QPointF::toPoint rounds 75.5 to 76, so the fake cursor is outside as well.
    QTest::newRow("past the right") << QPointF(75.5, 10) << false;
    QTest::newRow("past the bottom") << QPointF(10, 26) << false;
    QTest::newRow("left of it") << QPointF(-1, 10) << false;
  }
  // Outside moves raise no MouseMove and keep cell 0, yet still start the poll. The poll uses the
  // same edge rule, raising MouseOut only for the outside rows.
  void movesOnTheEdgeLinesCountAsInside() {
    QFETCH(QPointF, pos);
    QFETCH(bool, inside);
    Fixture f;
    QSignalSpy moves(f.button, &XpCmdButton::MouseMove);
    t::FakeCursor cursor;
    cursor.Over(f.button, pos.toPoint());
    t::Move(f.button, pos);
    QCOMPARE(moves.count(), inside ? 1 : 0);
    QCOMPARE(f.button->CurrentCell(), inside ? 3 : 0);
    QVERIFY(f.button->Poll()->IsRunning());  // every move arms the poll
    QSignalSpy outs(f.button, &XpCmdButton::MouseOut);
    f.button->Poll()->Tick();
    QCOMPARE(outs.count(), inside ? 0 : 1);
  }

  // Masks follow Left 1, Right 2, Middle 4 and Shift 1, Ctrl 2, Alt 4, so left plus right gives 3.
  // Only the left button held alone, with any modifiers, gives pressed cell 1. Every other
  // combination, including left with right, gives hover 3.
  void heldButtonsChooseThePressedOrHoverLook_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("cell");
    QTest::newRow("none") << int(Qt::NoButton) << int(Qt::NoModifier) << 0 << 0 << 3;
    QTest::newRow("left alone") << int(Qt::LeftButton) << int(Qt::NoModifier) << 1 << 0 << 1;
    QTest::newRow("left with shift and ctrl") << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                              << 1 << 3 << 1;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::AltModifier) << 2 << 4 << 3;
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier) << 4 << 0 << 3;
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << int(Qt::NoModifier) << 3 << 0 << 3;
  }
  // The float position reaches MouseMove unrounded, so 12.5 stays 12.5.
  void heldButtonsChooseThePressedOrHoverLook() {
    QFETCH(int, held);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(int, cell);
    Fixture f;
    QSignalSpy moves(f.button, &XpCmdButton::MouseMove);
    t::Move(f.button, {12.5, 7}, Qt::MouseButtons(held), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.button->CurrentCell(), cell);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).toInt(), button);
    QCOMPARE(moves.at(0).at(1).toInt(), shift);
    QCOMPARE(moves.at(0).at(2).toFloat(), 12.5f);
    QCOMPARE(moves.at(0).at(3).toFloat(), 7.0f);
  }

  void onlyTheLeftButtonClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << int(Qt::LeftButton) << 1 << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 2 << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 4 << 0;
  }
  // Every mouse button shows the pressed cell and reports its mask in MouseDown, but only the left
  // button raises Click on release.
  void onlyTheLeftButtonClicks() {
    QFETCH(int, button);
    QFETCH(int, mask);
    QFETCH(int, clicks);
    Fixture f;
    QSignalSpy downs(f.button, &XpCmdButton::MouseDown);
    QSignalSpy clicked(f.button, &XpCmdButton::Click);
    t::Press(f.button, {3, 3}, Qt::MouseButton(button));
    QCOMPARE(f.button->CurrentCell(), 1);  // pressed look whatever the button
    t::Release(f.button, {3, 3}, Qt::MouseButton(button));
    QCOMPARE(downs.at(0).at(0).toInt(), mask);
    QCOMPARE(clicked.count(), clicks);
  }

  // Disabling raises a single PropertyChanged named "Enabled", shows cell 2 and greys the caption
  // to (161, 161, 146).
  void disabledLookAndCaptionColour() {
    Fixture f;
    f.button->SetState(1);
    QSignalSpy changed(f.button, &XpCmdButton::PropertyChanged);
    f.button->SetEnabled(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString("Enabled"));
    QVERIFY(!f.button->Enabled());
    QCOMPARE(f.button->CurrentCell(), 2);
    QCOMPARE(f.button->CaptionLabel()->palette().color(QPalette::WindowText), QColor(161, 161, 146));
    // A disabled button takes no mouse input.
    QSignalSpy downs(f.button, &XpCmdButton::MouseDown);
    t::Press(f.button, {5, 5});
    QCOMPARE(downs.count(), 0);
    QCOMPARE(f.button->CurrentCell(), 2);

    // Re-enabling returns to the resting cell of state 1, which is 4 rather than 0, and turns the
    // caption black.
    f.button->SetEnabled(true);
    QCOMPARE(f.button->CurrentCell(), 4);
    QCOMPARE(f.button->CaptionLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  // The hover poll keeps running after disabling. Its tick with the cursor away still raises
  // MouseOut, but the disabled cell 2 stays instead of the resting cell.
  void disabledWhileHoveredStaysDisabledWhenTheCursorLeaves() {
    Fixture f;
    t::FakeCursor cursor;
    t::Move(f.button, {5, 5});
    f.button->SetEnabled(false);
    QCOMPARE(f.button->CurrentCell(), 2);
    cursor.Away();
    QSignalSpy outs(f.button, &XpCmdButton::MouseOut);
    f.button->Poll()->Tick();
    QCOMPARE(outs.count(), 1);
    QCOMPARE(f.button->CurrentCell(), 2);
  }

  // Disabling the parent greys the button through the widget's effective enabled state, while the
  // button's Enabled property stays true.
  void disablingTheContainerGreysTheButton() {
    Fixture f;
    f.window->setEnabled(false);
    QCOMPARE(f.button->CurrentCell(), 2);
    QVERIFY(f.button->Enabled());  // its own flag is untouched
    f.window->setEnabled(true);
    QCOMPARE(f.button->CurrentCell(), 0);
  }

  // State 1 sets the resting cell to 4 and state 0 sets it to 0. Any other value keeps whatever
  // resting cell came before, which for a new control is 0.
  void stateChoosesTheRestingCell_data() {
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("restCell");
    QTest::newRow("new control, state 2") << QList<int>{2} << 0;
    QTest::newRow("emphasised") << QList<int>{1} << 4;
    QTest::newRow("emphasised then 2 keeps 4") << QList<int>{1, 2} << 4;
    QTest::newRow("emphasised then -1 keeps 4") << QList<int>{1, -1} << 4;
    QTest::newRow("emphasised, normal, 2 keeps 0") << QList<int>{1, 0, 2} << 0;
  }
  void stateChoosesTheRestingCell() {
    QFETCH(QList<int>, states);
    QFETCH(int, restCell);
    Fixture f;
    QSignalSpy changed(f.button, &XpCmdButton::PropertyChanged);
    for (int s : states) f.button->SetState(s);
    QCOMPARE(f.button->State(), states.last());
    QCOMPARE(f.button->RestCell(), restCell);
    QCOMPARE(f.button->CurrentCell(), restCell);
    // Each SetState raises one PropertyChanged, including calls that leave the cell unchanged.
    QCOMPARE(changed.count(), states.size());
    // The resting cell is what the button returns to after a hover.
    t::FakeCursor cursor;
    t::Move(f.button, {5, 5});
    // The tick ends the hover and the button returns to the resting cell chosen by the states.
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), restCell);
  }

  // Space and Return pass through as KeyDown, KeyPress and KeyUp, with no Click and no change from
  // hover cell 3.
  void keysArePassedOnWithoutLookOrClick() {
    Fixture f;
    t::Move(f.button, {5, 5});
    QSignalSpy down(f.button, &XpCmdButton::KeyDown);
    QSignalSpy press(f.button, &XpCmdButton::KeyPress);
    QSignalSpy up(f.button, &XpCmdButton::KeyUp);
    QSignalSpy clicked(f.button, &XpCmdButton::Click);
    QTest::keyPress(f.button, Qt::Key_Space);
    QTest::keyRelease(f.button, Qt::Key_Space);
    QTest::keyPress(f.button, Qt::Key_Return);
    QTest::keyRelease(f.button, Qt::Key_Return);
    // The window system reports a modifier key's own press with the state
    // from before it; the event gives the state after it.
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(f.button, &shiftDown);
    // KeyDown carries the key code and shift mask: 32, 13, 16 and 65.
    QKeyEvent capitalA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QCoreApplication::sendEvent(f.button, &capitalA);
    // For the Shift key's own press the event has no modifier, yet KeyDown reports shift 1.
    QCOMPARE(f.button->CurrentCell(), 3);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(down.count(), 4);
    QCOMPARE(down.at(0), QVariantList({32, 0}));
    QCOMPARE(down.at(1), QVariantList({13, 0}));
    QCOMPARE(down.at(2), QVariantList({16, 1}));  // the Shift key itself
    QCOMPARE(down.at(3), QVariantList({65, 1}));
    QCOMPARE(up.count(), 2);
    QCOMPARE(up.at(0), QVariantList({32, 0}));
    // KeyPress carries a character code. The Shift key alone raises none, so there are three,
    // ending with 'A' (65).
    QCOMPARE(press.count(), 3);
    QCOMPARE(press.at(0).at(0).toInt(), 32);
    QCOMPARE(press.at(1).at(0).toInt(), 13);
    QCOMPARE(press.at(2).at(0).toInt(), int('A'));
  }

  // The access key raises one Click and leaves the resting cell shown.
  void accessKeyClicks() {
    Fixture f;
    QSignalSpy clicked(f.button, &XpCmdButton::Click);
    f.button->AccessKeyPress();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.button->CurrentCell(), 0);
  }

  void captionIsCentredAfterEveryChange() {
    Fixture f;
    QLabel* label = f.button->CaptionLabel();
    // The label keeps its size hint and is placed at half the spare space, floored. For example,
    // an 80-wide label in a 75-wide button gives floor(-2.5) = -3.
    auto centred = [&] {
      const QRect r = label->geometry();
      QCOMPARE(r.size(), label->sizeHint());
      // Halves are rounded down, also when the caption is wider than the button.
      QCOMPARE(r.left(), qFloor((f.button->width() - r.width()) / 2.0));
      QCOMPARE(r.top(), qFloor((f.button->height() - r.height()) / 2.0));
    };
    QSignalSpy changed(f.button, &XpCmdButton::PropertyChanged);
    f.button->SetCaption("Add Specialty Script");
    centred();
    const int narrowWidth = label->width();
    f.button->SetFont(halvorn::platform::TahomaFont(12, true));
    centred();
    QVERIFY(label->width() > narrowWidth);
    // Resizing re-centres the caption but raises no PropertyChanged, so the count stays at two.
    f.button->resize(150, 31);
    centred();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QString("Caption"));
    QCOMPARE(changed.at(1).at(0).toString(), QString("Font"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A label transparent for mouse events lets presses over the caption reach the button.
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
  }

  // Sizes cover equal to the cell, larger, smaller, and 6 x 6, where only the four corners remain.
  void nineSliceKeepsCornersAndStretchesEdges_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the cell's own size") << QSize(18, 21);
    QTest::newRow("a window button") << QSize(75, 25);
    QTest::newRow("wide menu button") << QSize(113, 25);
    QTest::newRow("tall") << QSize(30, 60);
    QTest::newRow("smaller than the cell") << QSize(12, 12);
    QTest::newRow("corners only") << QSize(6, 6);
  }
  // Every output pixel is checked, and QFAIL names the first one that differs.
  void nineSliceKeepsCornersAndStretchesEdges() {
    QFETCH(QSize, size);
    const QImage cell = SyntheticCell();
    const QImage out = RenderNineSlice(cell, size);
    QCOMPARE(out.size(), size);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QColor got = out.pixelColor(x, y);
        const QColor want = ExpectedPixel(x, y, size.width(), size.height());
        if (!SamePieceLook(got, want))
          QFAIL(qPrintable(QString("pixel (%1,%2) is %3, want %4").arg(x).arg(y).arg(got.name(), want.name())));
      }
  }

  void buttonPaintsItsCurrentCellOverItsWholeArea() {
    // The strip tints cell i by adding i to red, so measured red minus expected red recovers the
    // painted cell index. The top red value, 205 + 4, stays in range.
    Fixture f;
    // Five cells of the synthetic picture, each tinted by its index in alpha
    // -free form: cell i has red + i in every piece.
    QImage strip(90, 21, QImage::Format_ARGB32);
    const QImage cell = SyntheticCell();
    for (int i = 0; i < 5; ++i)
      for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 18; ++x) {
          QColor c = cell.pixelColor(x, y);
          c.setRed(c.red() + i);
          strip.setPixelColor(i * 18 + x, y, c);
        }
    f.button->SetPictureStrip(PictureStrip(strip, 1, 5));
    // With an empty caption the label does not cover the sampled pixels.
    f.button->SetCaption("");
    auto sample = [&](int x, int y) { return f.button->grab().toImage().pixelColor(x, y); };
    auto cellAt = [&](int x, int y) {
      const QColor want = ExpectedPixel(x, y, 75, 25);
      return sample(x, y).red() - want.red();
    };
    // Points checked: both far corners, the top edge, both sides and the centre, all from cell 0.
    for (const QPoint p : {QPoint(0, 0), QPoint(74, 24), QPoint(40, 1), QPoint(1, 12), QPoint(73, 12), QPoint(5, 12)})
      QCOMPARE(cellAt(p.x(), p.y()), 0);
    t::Press(f.button, {5, 5});
    QCOMPARE(cellAt(5, 12), 1);
    QCOMPARE(cellAt(74, 0), 1);
    f.button->SetEnabled(false);
    QCOMPARE(cellAt(5, 12), 2);
    f.button->SetEnabled(true);
    f.button->SetState(1);
    // (70, 20) lies in the centre piece of a 75 x 25 area and shows resting cell 4 for state 1.
    QCOMPARE(cellAt(70, 20), 4);
  }

  // Properties are read in the fixed order State, Enabled, Caption and Font, whatever order the
  // bag holds. Keys match regardless of case, as "caption" and "FONT" show.
  void bagIsReadAndWrittenInOrder() {
    Fixture f;
    PropertyBag in{{"caption", "Save"}, {"FONT", QVariant::fromValue(halvorn::platform::SansSerifFont(8.25))}};
    f.button->ReadProperties(in);
    QCOMPARE(in.AccessLog(), QStringList({"r:State", "r:Enabled", "r:Caption", "r:Font"}));
    QCOMPARE(f.button->Caption(), QString("Save"));
    QCOMPARE(f.button->Font(), halvorn::platform::SansSerifFont(8.25));
    PropertyBag out;
    f.button->WriteProperties(out);
    // Writing visits all four properties in the same order, but State and Enabled still hold their
    // defaults and do not become keys.
    QCOMPARE(out.AccessLog(), QStringList({"w:State", "w:Enabled", "w:Caption", "w:Font"}));
    QCOMPARE(out.Keys(), QStringList({"Caption", "Font"}));
  }

  // With every property at its default, writing stores no keys.
  void defaultsStoreNothing() {
    Fixture f;
    PropertyBag out;
    f.button->WriteProperties(out);
    QCOMPARE(out.Count(), 0);
    // A fresh control read from an empty bag takes the same defaults.
    auto* other = new XpCmdButton(f.window.get());
    other->setObjectName("CMD_Cancel");
    other->ReadProperties(PropertyBag());
    QCOMPARE(other->Caption(), QString("CMD_Cancel"));
    QCOMPARE(other->Font(), f.window->font());
    QVERIFY(other->Enabled());
    QCOMPARE(other->State(), 0);
  }

  // A stored state of 1 sets resting cell 4 at read time, and showing the button keeps it.
  void storedStateOneRestsOnTheEmphasisedCell() {
    Fixture f;
    auto* b = new XpCmdButton(f.window.get());
    b->ReadProperties(PropertyBag{{"state", 1}});
    QCOMPARE(b->State(), 1);
    QCOMPARE(b->RestCell(), 4);
    QCOMPARE(b->CurrentCell(), 4);
    b->show();
    QCOMPARE(b->CurrentCell(), 4);
  }

  // Once all four properties differ from their defaults, all four are stored.
  void storedPropertiesRoundTrip() {
    Fixture f;
    const QFont bold = halvorn::platform::TahomaFont(9, true);
    f.button->SetState(1);
    f.button->SetEnabled(false);
    f.button->SetCaption("Continue");
    f.button->SetFont(bold);
    PropertyBag bag;
    f.button->WriteProperties(bag);
    QCOMPARE(bag.Keys(), QStringList({"State", "Enabled", "Caption", "Font"}));

    auto* copy = new XpCmdButton(f.window.get());
    copy->setObjectName("CMD_Add");
    copy->ReadProperties(bag);
    QCOMPARE(copy->State(), 1);
    QVERIFY(!copy->Enabled());
    // The copy is disabled, so it shows cell 2 even though state 1 rests on 4.
    QCOMPARE(copy->CurrentCell(), 2);
    QCOMPARE(copy->Caption(), QString("Continue"));
    QCOMPARE(copy->Font(), bold);
  }

  // Values of the wrong type fall back to defaults. Convertible strings such as "1" and "False"
  // are accepted.
  void damagedStoredValuesFallBackToDefaults() {
    Fixture f;
    f.button->ReadProperties(PropertyBag{{"State", "loud"}, {"Enabled", "perhaps"}, {"Font", QVariant(3.5)}});
    QCOMPARE(f.button->State(), 0);
    QVERIFY(f.button->Enabled());
    QCOMPARE(f.button->Font(), f.window->font());
    f.button->ReadProperties(PropertyBag{{"State", "1"}, {"Enabled", "False"}});
    QCOMPARE(f.button->State(), 1);
    QVERIFY(!f.button->Enabled());
  }

  // The MouseOut handler deletes the button inside Tick. The test passes only if Tick uses nothing
  // of the button after raising MouseOut, and QPointer confirms the deletion.
  void handlerDeletingTheButtonOnMouseOutIsSafe() {
    Fixture f;
    t::FakeCursor cursor;
    t::Move(f.button, {5, 5});
    XpCmdButton* b = f.button;
    QObject::connect(b, &XpCmdButton::MouseOut, f.window.get(), [b] { delete b; });
    const QPointer<XpCmdButton> watch(b);
    b->Poll()->Tick();
    QVERIFY(watch.isNull());
  }
};

// QTEST_MAIN supplies main. The moc include is needed because this .cpp file declares a Q_OBJECT
// class.
QTEST_MAIN(TestXpCmdButton)
#include "tst_xpcmdbutton.moc"
