/*
 * Tests a check box control that shows one 16 px cell of a 12-cell picture strip, chosen as 4 ×
 * value + look, where look is 0 normal, 1 hover, 2 pressed and 3 disabled, so a checked box being
 * pressed shows cell 6. A left-button click raises Click and then steps Value, while a 10 ms poll
 * watches the cursor and raises MouseOut once it is outside. Box and caption are laid out in twips
 * at 15 per pixel, and reported mouse positions follow the scale in force. Properties are read
 * from and written to a PropertyBag in fixed orders, and every test builds its own Fixture.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "BoxEventLog.h"
#include "CheckPictures.h"
#include "ColourValue.h"
#include "Fonts.h"
#include "Geometry.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpCheckBox.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::CaptionedBox;
using halvorn::xp::CheckBoxStrip;
using halvorn::xp::RgbValue;
using halvorn::xp::XpCheckBox;
namespace t = halvorn::xp::test;

// Registers PropertyBag with Qt's meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(PropertyBag)

namespace {

// A system colour: the high bit marks a system value and the low byte picks its entry, as the
// colour rows below show. The cast keeps the bit pattern in an int, where it is negative.
constexpr int kButtonFace = static_cast<int>(0x8000000Fu);
// The button face of the fixed system colours.
const QColor kFaceColour(236, 233, 216);

// A window with one check box, 120 x 17 px (1800 x 255 twips) at (20, 30),
// placed for the first time. The cursor stays away unless a test moves it.
struct Fixture {
  // The cursor goes away before anything is built, so the poll's first tick finds it outside. The
  // properties are applied before the window is shown.
  Fixture() {
    cursor.Away();
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 150, 300, 200);
    // The window owns the box as its child and deletes it; the box pointer does not own it.
    box = new XpCheckBox(window.get());
    box->setObjectName("CHK_Test");
    box->setGeometry(20, 30, 120, 17);
    box->InitProperties();
    window->show();
  }
  // Logs every event with the value and the cell at the moment it is raised.
  void Record() {
    // Each event's log entry gets the value and the cell as read when the event is raised, so the
    // log shows whether a look or value changed before or after that event.
    t::LogBoxEvents(box, log, [this] { return QString(" v%1 @%2").arg(box->Value()).arg(box->CurrentCell()); });
  }
  // Declared first, so the fake cursor is built before the window and destroyed after it.
  t::FakeCursor cursor;
  std::unique_ptr<QWidget> window;
  XpCheckBox* box = nullptr;
  QStringList log;
};

// Renders the widget to an image and reads one pixel, so the colour checked is the one actually
// painted.
QColor Painted(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

}  // namespace

class TestXpCheckBox : public QObject {
  Q_OBJECT
 private slots:
  void firstPlacementDefaults() {
    Fixture f;
    QCOMPARE(f.box->Value(), 0);
    QCOMPARE(f.box->CurrentCell(), 0);
    QCOMPARE(f.box->Caption(), QString("CHK_Test"));
    QVERIFY(f.box->Enabled());
    QCOMPARE(f.box->Font(), f.window->font());
    QCOMPARE(f.box->BackColor(), kButtonFace);
    QCOMPARE(f.box->ForeColor(), 0);
    QCOMPARE(f.box->CaptionColour(), QColor(Qt::black));
    QCOMPARE(f.box->BoxPicture(), CheckBoxStrip().CellPicture(0));
    QVERIFY(f.box->Poll()->IsRunning());
    QCOMPARE(f.box->Poll()->Timer()->interval(), 10);
    // The background is the button face.
    QCOMPARE(Painted(f.box, {110, 1}), kFaceColour);
    // The caption is plain text, so any markup in it is shown as written.
    QCOMPARE(f.box->CaptionLabel()->textFormat(), Qt::PlainText);
  }

  void initialisesThroughTheLetsInOrder() {
    auto window = std::make_unique<QWidget>();
    auto* box = new XpCheckBox(window.get());
    box->setObjectName("CHK_New");
    QCOMPARE(box->BackColor(), 0);  // until the properties are applied
    QSignalSpy changed(box, &XpCheckBox::PropertyChanged);
    box->InitProperties();
    QStringList names;
    // Collects the property name, the first argument of each PropertyChanged, in the order the
    // signals were emitted.
    for (const auto& args : changed) names << args.at(0).toString();
    // Enabled marks nothing.
    QCOMPARE(names, QStringList({"Caption", "Value", "Font", "BackColor", "ForeColor"}));
  }

  void stripHasTwelveSixteenPixelCells() {
    const auto& strip = CheckBoxStrip();
    // 16 x 192 px is twelve 16 px cells stacked in one column, so cell 11 starts at y = 11 × 16 =
    // 176.
    QCOMPARE(strip.Picture().size(), QSize(16, 192));
    QCOMPARE(strip.Rows(), 12);
    QCOMPARE(strip.Columns(), 1);
    QCOMPARE(strip.CellPicture(11), strip.Picture().copy(0, 176, 16, 16));
    // No alpha channel: the cells are opaque.
    QVERIFY(!strip.Picture().hasAlphaChannel());
  }

  void cellsShowValueAndLook_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("mark");  // invalid: no mark
    const QColor blue(31, 80, 128), grey(207, 207, 191), green(32, 160, 32);
    // The frame colour is checked at the four corners and two edge midpoints: blue for enabled
    // cells and grey for disabled ones.
    QTest::newRow("unchecked") << 0 << blue << QColor();
    QTest::newRow("unchecked hover") << 1 << blue << QColor();
    QTest::newRow("unchecked pressed") << 2 << blue << QColor();
    QTest::newRow("unchecked disabled") << 3 << grey << QColor();
    QTest::newRow("checked") << 4 << blue << green;
    QTest::newRow("checked hover") << 5 << blue << green;
    QTest::newRow("checked disabled") << 7 << grey << QColor();
    // Cell 9 is value 2 with the hover look, and the grayed state shows a green mark too.
    QTest::newRow("grayed hover") << 9 << blue << green;
  }
  void cellsShowValueAndLook() {
    QFETCH(int, cell);
    QFETCH(QColor, frame);
    QFETCH(QColor, mark);
    const QImage c = CheckBoxStrip().CellPicture(cell);
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(7, 0), QPoint(0, 8)})
      QCOMPARE(c.pixelColor(p), frame);
    // (6, 10) lies on the tick of checked cells.
    if (mark.isValid()) QCOMPARE(c.pixelColor(6, 10), mark);
    // Unchecked cells have no mark in the middle of the box.
    if (cell < 4) QVERIFY(c.pixelColor(6, 10).red() > 150);
  }

  void facesTellTheLooksApart() {
    const auto& s = CheckBoxStrip();
    const QImage normal = s.CellPicture(0), hover = s.CellPicture(1), pressed = s.CellPicture(2),
                 disabled = s.CellPicture(3);
    // Shaded from light grey at the top left to white at the bottom right.
    QVERIFY(normal.pixelColor(3, 3).lightness() < normal.pixelColor(12, 12).lightness());
    QCOMPARE(normal.pixelColor(14, 14), QColor(Qt::white));
    QVERIFY(pressed.pixelColor(7, 7).lightness() < normal.pixelColor(7, 7).lightness());
    QCOMPARE(disabled.pixelColor(3, 3), QColor(Qt::white));
    // The hover glow inside the frame is orange.
    const QColor glow = hover.pixelColor(1, 7);
    QVERIFY(glow.red() > 200 && glow.green() > 120 && glow.blue() < 150);
    // Ticks and squares: the pressed ones are darker.
    QVERIFY(s.CellPicture(6).pixelColor(6, 10).lightness() < s.CellPicture(4).pixelColor(6, 10).lightness());
    QVERIFY(s.CellPicture(10).pixelColor(7, 7).lightness() < s.CellPicture(8).pixelColor(7, 7).lightness());
    QVERIFY(s.CellPicture(8).pixelColor(7, 7).green() > s.CellPicture(8).pixelColor(7, 7).red());
  }

  // Click is raised before the value steps. 0 goes to 1, 1 and 2 go to 0, and any other value is
  // left alone.
  void clickRaisesClickThenStepsTheValue_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("cellAfter");
    QTest::newRow("unchecked -> checked") << 0 << 1 << 4;
    QTest::newRow("checked -> unchecked") << 1 << 0 << 0;
    QTest::newRow("grayed -> unchecked") << 2 << 0 << 0;
    QTest::newRow("5 stays") << 5 << 5 << 4;  // keeps the checked picture it had
    QTest::newRow("-1 stays") << -1 << -1 << 4;
  }
  void clickRaisesClickThenStepsTheValue() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, cellAfter);
    Fixture f;
    // Setting 1 first shows cell 4, which an out-of-range value then keeps, so the rows for 5 and
    // -1 expect cell 4.
    f.box->SetValue(1);
    f.box->SetValue(before);
    QSignalSpy changed(f.box, &XpCheckBox::PropertyChanged);
    int seen = -100;
    // Records the value at the moment Click is raised, before the click steps it.
    QObject::connect(f.box, &XpCheckBox::Click, f.box, [&] { seen = f.box->Value(); });
    t::Press(f.box, {5, 8});
    t::Release(f.box, {5, 8});
    QCOMPARE(seen, before);
    QCOMPARE(f.box->Value(), after);
    QCOMPARE(f.box->CurrentCell(), cellAfter);
    // PropertyChanged fires only when the value really changes.
    QCOMPARE(changed.count(), after == before ? 0 : 1);
  }

  void eventOrderOfAClick() {
    Fixture f;
    f.Record();
    f.cursor.Over(f.box, {5, 8});
    t::Move(f.box, {5, 8});
    t::Press(f.box, {5, 8});
    t::Release(f.box, {5, 8});
    // Each event sees the look already on screen: the move is raised before the hover cell
    // appears, the press after pressed cell 2 is drawn, and Click before the value becomes 1.
    QCOMPARE(f.log, QStringList({"MouseMove b0 v0 @0", "MouseDown b1 v0 @2", "MouseUp b1 v0 @2", "Click v0 @2"}));
    // The resting cell of the new value, although the cursor is still over it...
    QCOMPARE(f.box->CurrentCell(), 4);
    f.box->Poll()->Tick();
    QCOMPARE(f.box->CurrentCell(), 4);
    // ...until the next move.
    t::Move(f.box, {6, 8});
    // 5 is the checked hover cell: 4 × 1 + 1.
    QCOMPARE(f.box->CurrentCell(), 5);
  }

  void boxAndCaptionClickLikeTheControl_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("box") << "box";
    QTest::newRow("caption") << "caption";
  }
  // Presses on the box and on the caption count as presses on the control: each shows the pressed
  // look and clicks on release.
  void boxAndCaptionClickLikeTheControl() {
    QFETCH(QString, part);
    Fixture f;
    f.box->SetCaption("Include binds");
    // The box reports positions in its own pixels and the caption reports them in twips, so a
    // press 3 px into the caption arrives as 45.
    QWidget* w = part == "box" ? f.box->Box() : static_cast<QWidget*>(f.box->CaptionLabel());
    QSignalSpy clicks(f.box, &XpCheckBox::Click);
    QSignalSpy downs(f.box, &XpCheckBox::MouseDown);
    t::Press(w, {3, 3});
    QCOMPARE(f.box->CurrentCell(), 2);
    t::Release(w, {3, 3});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.box->Value(), 1);
    // Their presses carry their own positions.
    QCOMPARE(downs.at(0).at(2).toFloat() / (part == "box" ? 1 : 15), 3.0f);
    // A release away from the control is no click.
    t::Press(w, {3, 3});
    // (3, 200) is far below the 17 px control.
    t::Release(w, {3, 200});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.box->Value(), 1);
  }

  void onlyTheLeftButtonClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
  }
  void onlyTheLeftButtonClicks() {
    QFETCH(int, button);
    QFETCH(int, clicks);
    Fixture f;
    QSignalSpy clicked(f.box, &XpCheckBox::Click);
    t::Press(f.box, {5, 5}, Qt::MouseButton(button));
    QCOMPARE(f.box->CurrentCell(), 2);  // pressed look whatever the button
    t::Release(f.box, {5, 5}, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(f.box->Value(), clicks);
    // Nothing is redrawn on release: the pressed cell stays without a click.
    QCOMPARE(f.box->CurrentCell(), clicks ? 4 : 2);
  }

  void doubleClickIsTwoClicks() {
    Fixture f;
    QSignalSpy clicked(f.box, &XpCheckBox::Click);
    t::Press(f.box, {5, 5});
    t::Release(f.box, {5, 5});
    // The second press arrives as a double-click event and still counts as a press, so two clicks
    // take the value from 0 to 1 and back to 0.
    t::DoubleClickPress(f.box, {5, 5});
    t::Release(f.box, {5, 5});
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(f.box->Value(), 0);
  }

  // Pressing at value 1 shows cell 6 (4 × 1 + 2), and that cell stays while the cursor is outside
  // until a poll tick finds it there.
  void dragOutEndsOnThePollAndAgainOnEveryMoveOutside() {
    Fixture f;
    f.box->SetValue(1);
    f.Record();
    f.cursor.Over(f.box, {5, 8});
    t::Press(f.box, {5, 8});
    t::Move(f.box, {6, 8}, Qt::LeftButton);
    f.cursor.Over(f.box, {5, 60});
    t::Move(f.box, {5, 60}, Qt::LeftButton);  // outside: raises and shows nothing
    QCOMPARE(f.box->CurrentCell(), 6);
    // With the cursor outside, one tick ends the poll.
    f.box->Poll()->Tick();
    QVERIFY(!f.box->Poll()->IsRunning());
    // Every later move outside starts the poll again, and it ends again.
    t::Move(f.box, {5, 61}, Qt::LeftButton);
    QVERIFY(f.box->Poll()->IsRunning());
    f.box->Poll()->Tick();
    // Releasing outside raises MouseUp but no Click, so the value stays 1.
    t::Release(f.box, {5, 61});
    // The resting look is shown and the timer stopped before MouseOut.
    QCOMPARE(f.log, QStringList({"MouseDown b1 v1 @6", "MouseMove b1 v1 @6", "MouseOut v1 @4 stopped",
                                 "MouseOut v1 @4 stopped", "MouseUp b1 v1 @4"}));
    QCOMPARE(f.box->Value(), 1);
  }

  void createdAwayFromTheCursorRaisesOneMouseOut() {
    Fixture f;
    QSignalSpy outs(f.box, &XpCheckBox::MouseOut);
    QTRY_COMPARE(outs.count(), 1);  // the timer's own first tick
    QVERIFY(!f.box->Poll()->IsRunning());
    // Five more 10 ms intervals pass with no second MouseOut, because the poll has stopped.
    QTest::qWait(50);
    QCOMPARE(outs.count(), 1);
  }

  void cursorOverTheControlKeepsThePollRunning() {
    Fixture f;
    // (119, 16) is the last pixel inside the 120 x 17 control.
    f.cursor.Over(f.box, {119, 16});
    QSignalSpy outs(f.box, &XpCheckBox::MouseOut);
    f.box->Poll()->Tick();
    f.cursor.Over(f.box, {120, 17});  // the far edge lines count as inside
    f.box->Poll()->Tick();
    QCOMPARE(outs.count(), 0);
    QVERIFY(f.box->Poll()->IsRunning());
  }

  // Held buttons pick the look on a move: the left button alone gives the pressed look 2, and
  // every other combination gives the hover look 1, which is then added to 4 × value.
  void moveLooksFollowTheHeldButtons_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("cell");
    QTest::newRow("unchecked, none") << 0 << int(Qt::NoButton) << 1;
    QTest::newRow("unchecked, left") << 0 << int(Qt::LeftButton) << 2;
    QTest::newRow("checked, right") << 1 << int(Qt::RightButton) << 5;
    QTest::newRow("checked, left") << 1 << int(Qt::LeftButton) << 6;
    QTest::newRow("grayed, none") << 2 << int(Qt::NoButton) << 9;
    QTest::newRow("grayed, left and right") << 2 << int(Qt::LeftButton | Qt::RightButton) << 9;
    QTest::newRow("grayed, left") << 2 << int(Qt::LeftButton) << 10;
  }
  void moveLooksFollowTheHeldButtons() {
    QFETCH(int, value);
    QFETCH(int, held);
    QFETCH(int, cell);
    Fixture f;
    f.box->SetValue(value);
    t::Move(f.box, {10, 5}, Qt::MouseButtons(held));
    QCOMPARE(f.box->CurrentCell(), cell);
    QCOMPARE(f.box->BoxPicture(), CheckBoxStrip().CellPicture(cell));
  }

  // Setting the value from code redraws the cell but raises no Click, and each SetValue raises one
  // PropertyChanged for Value.
  void valueFromCodeRedrawsWithoutClick() {
    Fixture f;
    QSignalSpy clicks(f.box, &XpCheckBox::Click);
    QSignalSpy changed(f.box, &XpCheckBox::PropertyChanged);
    f.box->SetValue(2);
    QCOMPARE(f.box->CurrentCell(), 8);
    f.box->SetValue(1);
    QCOMPARE(f.box->CurrentCell(), 4);
    // A number without cells keeps the last picture, through every look.
    f.box->SetValue(5);
    QCOMPARE(f.box->Value(), 5);
    QCOMPARE(f.box->CurrentCell(), 4);
    t::Move(f.box, {5, 5});
    t::Press(f.box, {5, 5});
    QCOMPARE(f.box->CurrentCell(), 4);
    f.box->SetEnabled(false);
    QCOMPARE(f.box->CurrentCell(), 4);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(changed.count(), 3);
    for (const auto& args : changed) QCOMPARE(args.at(0).toString(), QString("Value"));
  }

  // Disabled cells are 4 × value + 3; enabling again shows the resting cell, 4 × value.
  void disabledLookAndCaptionColour_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("disabledCell");
    QTest::addColumn<int>("restingCell");
    QTest::newRow("unchecked") << 0 << 3 << 0;
    QTest::newRow("checked") << 1 << 7 << 4;
    QTest::newRow("grayed") << 2 << 11 << 8;
  }
  void disabledLookAndCaptionColour() {
    QFETCH(int, value);
    QFETCH(int, disabledCell);
    QFETCH(int, restingCell);
    Fixture f;
    // The grey is the colour the caption takes while disabled.
    const QColor grey(161, 161, 146), red(200, 30, 30);
    f.box->SetValue(value);
    f.box->SetForeColor(RgbValue(200, 30, 30));
    QCOMPARE(f.box->CaptionColour(), red);
    QSignalSpy changed(f.box, &XpCheckBox::PropertyChanged);
    f.box->SetEnabled(false);
    QCOMPARE(changed.count(), 0);  // Enabled marks nothing
    QVERIFY(!f.box->Enabled());
    QCOMPARE(f.box->CurrentCell(), disabledCell);
    QCOMPARE(f.box->CaptionColour(), grey);
    // A new caption colour waits for the control to be enabled.
    f.box->SetForeColor(RgbValue(0, 0, 160));
    QCOMPARE(f.box->CaptionColour(), grey);
    // The value still changes the picture among the disabled cells.
    f.box->SetValue((value + 1) % 3);
    // (value + 1) % 3 cycles 0, 1, 2, 0, so starting from grayed the new value 0 gives disabled
    // cell 3.
    QCOMPARE(f.box->CurrentCell(), 4 * ((value + 1) % 3) + 3);
    // Restores the row's value so that the later checks expect its own disabled cell.
    f.box->SetValue(value);
    // No mouse input while disabled.
    QSignalSpy downs(f.box, &XpCheckBox::MouseDown);
    QSignalSpy moves(f.box, &XpCheckBox::MouseMove);
    // Presses and moves on the control, on its box and on its caption are all ignored.
    t::Press(f.box, {5, 5});
    t::Press(f.box->Box(), {5, 5});
    t::Move(f.box->CaptionLabel(), {2, 2});
    QCOMPARE(downs.count(), 0);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(f.box->CurrentCell(), disabledCell);
    // The poll keeps the disabled look.
    f.box->Poll()->Tick();
    QCOMPARE(f.box->CurrentCell(), disabledCell);

    f.box->SetEnabled(true);
    QCOMPARE(f.box->CurrentCell(), restingCell);
    // The colour that was set while disabled is applied on enabling.
    QCOMPARE(f.box->CaptionColour(), QColor(0, 0, 160));
  }

  // Disabling the parent greys the control through Qt's enabled state, while the control's own
  // Enabled property stays true. Enabling the parent again brings back the checked resting cell
  // and the black caption.
  void disablingTheContainerGreysTheControl() {
    Fixture f;
    f.box->SetValue(1);
    f.window->setEnabled(false);
    QCOMPARE(f.box->CurrentCell(), 7);
    QCOMPARE(f.box->CaptionColour(), QColor(161, 161, 146));
    QVERIFY(f.box->Enabled());  // its own flag is untouched
    f.window->setEnabled(true);
    QCOMPARE(f.box->CurrentCell(), 4);
    QCOMPARE(f.box->CaptionColour(), QColor(Qt::black));
  }

  // Plain values keep red in the lowest byte and blue in the third, so 0xFF0000 paints blue.
  // System values map through a fixed table, and an index with no entry, or extra bits beside the
  // index, falls back to the button face.
  void coloursAreStoredValues_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << RgbValue(255, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("blue") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("light panel") << RgbValue(215, 222, 248) << QColor(215, 222, 248);
    QTest::newRow("button face") << kButtonFace << kFaceColour;
    QTest::newRow("window") << static_cast<int>(0x80000005u) << QColor(Qt::white);
    QTest::newRow("window text") << static_cast<int>(0x80000008u) << QColor(Qt::black);
    QTest::newRow("highlight") << static_cast<int>(0x8000000Du) << QColor(49, 106, 197);
    QTest::newRow("index without a colour") << static_cast<int>(0x80000019u) << kFaceColour;
    QTest::newRow("bits beyond the index") << static_cast<int>(0x8000010Du) << kFaceColour;
  }
  void coloursAreStoredValues() {
    QFETCH(int, value);
    QFETCH(QColor, colour);
    Fixture f;
    QSignalSpy changed(f.box, &XpCheckBox::PropertyChanged);
    f.box->SetBackColor(value);
    f.box->SetForeColor(value);
    QCOMPARE(f.box->BackColor(), value);
    QCOMPARE(changed.at(0).at(0).toString(), QString("BackColor"));
    QCOMPARE(changed.at(1).at(0).toString(), QString("ForeColor"));
    // The painted background and the caption both take the colour that the value maps to.
    QCOMPARE(Painted(f.box, {115, 2}), colour);
    QCOMPARE(f.box->CaptionColour(), colour);
  }

  // A dark desktop theme changes nothing: system colours come from the fixed
  // table, not from the desktop's palette.
  void systemColoursIgnoreTheDesktop() {
    // The desktop palette is saved and put back afterwards, and the inner block destroys the
    // fixture before that happens.
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark(QColor(230, 230, 230), QColor(40, 40, 40));
    QApplication::setPalette(dark);
    {
      Fixture f;
      f.box->SetForeColor(static_cast<int>(0x80000008u));
      // These are still the fixed button face and black, not the dark palette's colours.
      QCOMPARE(Painted(f.box, {110, 1}), kFaceColour);
      QCOMPARE(f.box->CaptionColour(), QColor(Qt::black));
    }
    QApplication::setPalette(desktop);
  }

  void captionIsPaintedInItsColour() {
    Fixture f;
    f.box->SetCaption("MMMM");
    f.box->SetForeColor(RgbValue(0, 0, 255));
    f.box->SetBackColor(RgbValue(255, 255, 255));
    // Looks for an exact colour match anywhere inside the caption label's rectangle in a fresh
    // grab.
    auto hasPixel = [&](const QColor& c) {
      const QImage shot = f.box->grab().toImage();
      const QRect r = f.box->CaptionLabel()->geometry();
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (shot.pixelColor(x, y).rgb() == c.rgb()) return true;
      return false;
    };
    QVERIFY(hasPixel(QColor(0, 0, 255)));
    f.box->SetEnabled(false);
    QVERIFY(hasPixel(QColor(161, 161, 146)));
    QVERIFY(!hasPixel(QColor(0, 0, 255)));
  }

  void boxPaintsItsCellAtTheLeftEdge() {
    Fixture f;
    f.box->resize(120, 30);  // box top 105 twips: 7 px
    f.box->SetValue(1);
    const QImage shot = f.box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are converted to RGB32 so that pixels are compared, not formats; cell 4 is the
    // checked resting look.
    QCOMPARE(shot.copy(0, 7, 16, 16), CheckBoxStrip().CellPicture(4).convertToFormat(QImage::Format_RGB32));
  }

  // The box top in twips is (height × 15 - 240) / 2, 240 being the 16 px box. 17 px gives (255 -
  // 240) / 2 = 7 twips, which is 0 px, and 11 px gives -75 / 2 = -37 twips, which is -2 px,
  // because integer division truncates toward zero.
  void resizeStepCentresBoxAndCaption_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("boxTopTwips");
    QTest::addColumn<int>("boxTop");
    QTest::newRow("255 twips") << 17 << 7 << 0;
    QTest::newRow("450 twips") << 30 << 105 << 7;
    QTest::newRow("315 twips") << 21 << 37 << 2;
    QTest::newRow("exactly the box") << 16 << 0 << 0;
    QTest::newRow("150 twips: negative top") << 10 << -45 << -3;
    QTest::newRow("165 twips: halves toward zero") << 11 << -37 << -2;
  }
  void resizeStepCentresBoxAndCaption() {
    QFETCH(int, height);
    QFETCH(int, boxTopTwips);
    QFETCH(int, boxTop);
    Fixture f;
    f.box->resize(150, height);
    QCOMPARE(f.box->BoxTopTwips(), boxTopTwips);
    QCOMPARE(f.box->Box()->geometry(), QRect(0, boxTop, 16, 16));
    const QLabel* label = f.box->CaptionLabel();
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(f.box->CaptionTopTwips(), (height * 15 - label->height() * 15) / 2);
    // The caption starts at 32 px, which leaves room beside the 16 px box.
    QCOMPARE(label->x(), 32);
    QCOMPARE(f.box->width(), 150);  // the control's own size is kept
    // The resize step leaves the position scale in twips.
    QCOMPARE(f.box->CurrentScale(), CaptionedBox::Scale::Twips);
  }

  // Caption and font changes each redo the layout, so the label keeps its size hint and is centred
  // in the 40 px height, which is 600 twips.
  void captionAndFontChangesRerunTheResizeStep() {
    Fixture f;
    f.box->resize(150, 40);
    QLabel* label = f.box->CaptionLabel();
    QSignalSpy changed(f.box, &XpCheckBox::PropertyChanged);
    f.box->SetCaption("Include binds from config.cfg");
    QCOMPARE(label->size(), label->sizeHint());
    f.box->SetFont(halvorn::platform::TahomaFont(14, true));
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->font(), halvorn::platform::TahomaFont(14, true));
    QCOMPARE(f.box->CaptionTopTwips(), (600 - label->height() * 15) / 2);
    QCOMPARE(label->y(), halvorn::platform::TwipsToPixels(f.box->CaptionTopTwips()));
    // Only Caption and Font are reported; the layout itself marks nothing.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QString("Caption"));
    QCOMPARE(changed.at(1).at(0).toString(), QString("Font"));
  }

  void positionsAreInTheScaleInForce() {
    Fixture f;
    QSignalSpy moves(f.box, &XpCheckBox::MouseMove);
    // The resize step left the scale in twips.
    t::Move(f.box, {10, 5});
    f.box->Poll()->Tick();  // the cursor is away: the poll ends in pixels
    QCOMPARE(f.box->CurrentScale(), CaptionedBox::Scale::Pixels);
    // Now in pixels, the same move arrives as (10, 5).
    t::Move(f.box, {10, 5});
    // The box gives its own pixels whatever the scale.
    t::Move(f.box->Box(), {4, 6});
    QCOMPARE(moves.count(), 3);
    QCOMPARE(moves.at(0).at(2).toFloat(), 150.0f);
    QCOMPARE(moves.at(0).at(3).toFloat(), 75.0f);
    QCOMPARE(moves.at(1).at(2).toFloat(), 10.0f);
    QCOMPARE(moves.at(1).at(3).toFloat(), 5.0f);
    QCOMPARE(moves.at(2).at(2).toFloat(), 4.0f);
    QCOMPARE(moves.at(2).at(3).toFloat(), 6.0f);
  }

  // Keys are only passed on: Space gives one KeyDown, carrying 32 and 0, one KeyPress and one
  // KeyUp, but no Click and no change of value or cell.
  void keysArePassedOnWithoutValueOrLook() {
    Fixture f;
    QSignalSpy down(f.box, &XpCheckBox::KeyDown);
    QSignalSpy press(f.box, &XpCheckBox::KeyPress);
    QSignalSpy up(f.box, &XpCheckBox::KeyUp);
    QSignalSpy clicks(f.box, &XpCheckBox::Click);
    QTest::keyPress(f.box, Qt::Key_Space);
    QTest::keyRelease(f.box, Qt::Key_Space);
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0), QVariantList({32, 0}));
    QCOMPARE(press.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(f.box->Value(), 0);
    QCOMPARE(f.box->CurrentCell(), 0);
  }

  void bagIsReadAndWrittenInOrder() {
    Fixture f;
    const QFont font = halvorn::platform::TahomaFont(8.25);
    // Keys are matched whatever their case, as with value, CAPTION and backcolor.
    PropertyBag in{{"value", 2},      {"CAPTION", "Grayed"},   {"enabled", false},
                   {"Font", font},    {"backcolor", 0xF8DED7}, {"ForeColor", 0xFF}};
    f.box->ReadProperties(in);
    // Reading follows a fixed order, Value, Caption, Enabled, Font, BackColor, ForeColor, not the
    // bag's own order.
    QCOMPARE(in.AccessLog(),
             QStringList({"r:Value", "r:Caption", "r:Enabled", "r:Font", "r:BackColor", "r:ForeColor"}));
    QCOMPARE(f.box->Value(), 2);
    // Value 2 while disabled shows cell 4 × 2 + 3 = 11.
    QCOMPARE(f.box->CurrentCell(), 11);
    QCOMPARE(f.box->Caption(), QString("Grayed"));
    QVERIFY(!f.box->Enabled());
    QCOMPARE(f.box->Font(), font);
    QCOMPARE(f.box->BackColor(), 0xF8DED7);
    QCOMPARE(f.box->ForeColor(), 0xFF);
    PropertyBag out;
    f.box->WriteProperties(out);
    // Writing puts Font first and then the rest in reading order.
    QCOMPARE(out.AccessLog(),
             QStringList({"w:Font", "w:Value", "w:Caption", "w:Enabled", "w:BackColor", "w:ForeColor"}));
    QCOMPARE(out.Keys(), QStringList({"Font", "Value", "Caption", "Enabled", "BackColor", "ForeColor"}));
    QCOMPARE(out.ReadProperty("Value"), QVariant(2));
    QCOMPARE(out.ReadProperty("BackColor"), QVariant(0xF8DED7));
  }

  void defaultsStoreNothingAndReadBack() {
    Fixture f;
    PropertyBag out;
    f.box->WriteProperties(out);
    // Properties at their defaults are not written, so the bag stays empty.
    QCOMPARE(out.Count(), 0);
    auto* other = new XpCheckBox(f.window.get());
    other->setObjectName("CHK_Other");
    // An empty bag gives the defaults, including the object name as the caption.
    other->ReadProperties(PropertyBag());
    QCOMPARE(other->Caption(), QString("CHK_Other"));
    QCOMPARE(other->Value(), 0);
    QCOMPARE(other->BackColor(), kButtonFace);
    QCOMPARE(other->ForeColor(), 0);
    QCOMPARE(other->Font(), f.window->font());
    QVERIFY(other->Enabled());
  }

  void outOfRangeValueIsStoredUnchanged() {
    Fixture f;
    f.box->SetValue(5);
    PropertyBag bag;
    f.box->WriteProperties(bag);
    // A value outside 0 to 2 is stored just as it is.
    QCOMPARE(bag.ReadProperty("Value"), QVariant(5));
    auto* again = new XpCheckBox(f.window.get());
    again->ReadProperties(bag);
    QCOMPARE(again->Value(), 5);
    QCOMPARE(again->CurrentCell(), 0);  // a new box keeps its first picture
  }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(TestXpCheckBox)
#include "tst_xpcheckbox.moc"
