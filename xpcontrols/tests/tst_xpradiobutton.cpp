/*
 * Tests the radio button, which pairs a 13 x 13 circle picture with a caption label and a hover
 * poll. The picture is chosen from eight looks: indices 0 to 3 are off and 4 to 7 are on, so
 * turning the value on adds 4 to the index. A click turns the button on and switches off the other
 * radio buttons in the same top-level window, however deep in group frames they sit, while
 * SetValue touches only its own button. Further tests cover event order against the look shown,
 * positions in twips or pixels, disabled greying, and the order of property bag reads and writes.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "BoxEventLog.h"
#include "CheckPictures.h"
#include "ColourValue.h"
#include "Fonts.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpGroupBox.h"
#include "XpRadioButton.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::CaptionedBox;
using halvorn::xp::RadioPicture;
using halvorn::xp::RgbValue;
using halvorn::xp::XpGroupBox;
using halvorn::xp::XpRadioButton;
namespace t = halvorn::xp::test;

namespace {

// Creates, names and places a radio button, then gives it first-placement defaults, including a
// caption taken from its name.
XpRadioButton* Radio(QWidget* parent, const QString& name, QRect at) {
  auto* r = new XpRadioButton(parent);
  r->setObjectName(name);
  r->setGeometry(at);
  r->InitProperties();
  return r;
}

// The point (4, 4) lies inside the 16 x 16 box and the caption label alike, so the helper works on
// either.
void ClickOn(QWidget* w) {
  t::Press(w, {4, 4});
  t::Release(w, {4, 4});
}

QList<bool> Values(const QList<XpRadioButton*>& radios) {
  QList<bool> values;
  for (const auto* r : radios) values << r->Value();
  return values;
}

// A window with three radio buttons down its left side, 120 x 17 px each.
struct Fixture {
  Fixture() {
    cursor.Away();
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 150, 300, 200);
    // The three buttons sit at y 20, 45 and 70.
    for (int i = 0; i < 3; ++i) radios << Radio(window.get(), QString("OPT_%1").arg(i), {20, 20 + 25 * i, 120, 17});
    window->show();
  }
  void Record(XpRadioButton* r) {
    // Each logged event carries the value and the picture index at the moment it was raised.
    t::LogBoxEvents(r, log, [r] { return QString(" v%1 @%2").arg(r->Value()).arg(r->CurrentIndex()); });
  }
  t::FakeCursor cursor;
  std::unique_ptr<QWidget> window;
  QList<XpRadioButton*> radios;
  QStringList log;
};

}  // namespace

class TestXpRadioButton : public QObject {
  Q_OBJECT
 private slots:
  void firstPlacementDefaults() {
    Fixture f;
    XpRadioButton* r = f.radios[0];
    QVERIFY(!r->Value());
    QCOMPARE(r->CurrentIndex(), 0);
    QCOMPARE(r->BoxPicture(), RadioPicture(0));
    QCOMPARE(r->Caption(), QString("OPT_0"));
    // The unsigned literal is cast so it compares with the int that BackColor returns.
    QCOMPARE(r->BackColor(), static_cast<int>(0x8000000Fu));
    QCOMPARE(r->ForeColor(), 0);
    QCOMPARE(r->Box()->size(), QSize(16, 16));
    // The caption label starts at x 32, to the right of the 16 x 16 box.
    QCOMPARE(r->CaptionLabel()->x(), 32);
    QVERIFY(r->Poll()->IsRunning());
    QCOMPARE(r->Poll()->Timer()->interval(), 10);
  }

  void picturesAreCirclesWithSeeThroughCorners_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("ring");
    QTest::addColumn<QColor>("dot");  // invalid: no dot
    const QColor blue(28, 81, 128), grey(202, 200, 187);
    QTest::newRow("off") << 0 << blue << QColor();
    QTest::newRow("off hover") << 1 << blue << QColor();
    QTest::newRow("off pressed") << 2 << blue << QColor();
    QTest::newRow("off disabled") << 3 << grey << QColor();
    QTest::newRow("on") << 4 << blue << QColor(32, 160, 32);
    QTest::newRow("on hover") << 5 << blue << QColor(32, 160, 32);
    // Index 6, on and pressed, has no row here. Its darker dot is checked in
    // pressedDotIsDarkAndHoverGlows.
    QTest::newRow("on disabled") << 7 << grey << QColor(192, 191, 181);
  }
  void picturesAreCirclesWithSeeThroughCorners() {
    QFETCH(int, index);
    QFETCH(QColor, ring);
    QFETCH(QColor, dot);
    const QImage p = RadioPicture(index);
    QCOMPARE(p.size(), QSize(13, 13));
    // The four corners and (1, 1) lie outside the circle.
    for (const QPoint c : {QPoint(0, 0), QPoint(12, 0), QPoint(0, 12), QPoint(12, 12), QPoint(1, 1)})
      QCOMPARE(p.pixelColor(c).alpha(), 0);
    for (const QPoint c : {QPoint(6, 0), QPoint(0, 6), QPoint(12, 6), QPoint(6, 12)}) QCOMPARE(p.pixelColor(c), ring);
    if (dot.isValid()) QCOMPARE(p.pixelColor(6, 6), dot);
    else QVERIFY(p.pixelColor(6, 6).lightness() > 150);
    QCOMPARE(p.pixelColor(6, 3).alpha(), 255);  // the face is opaque
  }

  // The ring is smooth: where it curves, its outer pixels are partly
  // see-through, alike in all four quarters.
  void ringIsSmooth() {
    for (int index = 0; index < 8; ++index) {
      const QImage p = RadioPicture(index);
      int partial = 0;
      for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
          const int alpha = p.pixelColor(x, y).alpha();
          if (alpha > 0 && alpha < 255) ++partial;
          // Every alpha must match its left-right and top-bottom mirrors.
          QCOMPARE(p.pixelColor(12 - x, y).alpha(), alpha);
          QCOMPARE(p.pixelColor(x, 12 - y).alpha(), alpha);
        }
      }
      // At least 16 partly see-through pixels are needed, which is four per quarter.
      QVERIFY2(partial >= 16, qPrintable(QString("picture %1: %2 soft pixels").arg(index).arg(partial)));
    }
  }

  void pressedDotIsDarkAndHoverGlows() {
    QVERIFY(RadioPicture(6).pixelColor(6, 6).lightness() < RadioPicture(4).pixelColor(6, 6).lightness());
    QVERIFY(RadioPicture(2).pixelColor(6, 3).lightness() < RadioPicture(0).pixelColor(6, 3).lightness());
    const QColor glow = RadioPicture(1).pixelColor(6, 1);
    QVERIFY(glow.red() > 200 && glow.blue() < 150);
    // Index 8 is past the eighth look, so it yields a null image.
    QVERIFY(RadioPicture(8).isNull());
  }

  void clickSwitchesOffTheOthersOfItsWindow() {
    Fixture f;
    f.radios[1]->SetValue(true);
    bool seen = true;
    QObject::connect(f.radios[2], &XpRadioButton::Click, f.radios[2], [&] { seen = f.radios[2]->Value(); });
    QSignalSpy otherClicks(f.radios[1], &XpRadioButton::Click);
    QSignalSpy changed(f.radios[1], &XpRadioButton::PropertyChanged);
    ClickOn(f.radios[2]);
    QVERIFY(!seen);  // the handler reads the value from before the click
    QCOMPARE(Values(f.radios), QList<bool>({false, false, true}));
    QCOMPARE(otherClicks.count(), 0);  // switched off without an event of its own
    // The button switched off raises one PropertyChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.radios[1]->CurrentIndex(), 0);
    QCOMPARE(f.radios[2]->CurrentIndex(), 4);  // resting look right after the click
  }

  void clickingTheOneThatIsOnKeepsItOn() {
    Fixture f;
    ClickOn(f.radios[0]);
    QSignalSpy clicks(f.radios[0], &XpRadioButton::Click);
    ClickOn(f.radios[0]);
    // Clicking a button that is already on still raises Click.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(Values(f.radios), QList<bool>({true, false, false}));
  }

  void valueFromCodeLeavesTheOthersAlone() {
    Fixture f;
    QSignalSpy clicks(f.radios[0], &XpRadioButton::Click);
    f.radios[0]->SetValue(true);
    f.radios[2]->SetValue(true);
    // Set from code, two buttons of one window can be on at once.
    QCOMPARE(Values(f.radios), QList<bool>({true, false, true}));
    QCOMPARE(f.radios[0]->CurrentIndex(), 4);
    QCOMPARE(clicks.count(), 0);
  }

  void groupSpansFramesAtAnyDepth() {
    Fixture f;
    auto* frameA = new XpGroupBox(f.window.get());
    frameA->setGeometry(150, 10, 140, 80);
    auto* frameB = new XpGroupBox(f.window.get());
    frameB->setGeometry(150, 100, 140, 90);
    auto* inner = new XpGroupBox(frameB);
    inner->setGeometry(5, 20, 130, 60);
    auto* inA = Radio(frameA, "OPT_A", {10, 20, 100, 17});
    auto* deep = Radio(inner, "OPT_Deep", {10, 20, 100, 17});
    inA->SetValue(true);
    f.radios[0]->SetValue(true);
    // The button two frames deep clears the ones inside frameA and the ones placed directly on the
    // window.
    ClickOn(deep);
    QCOMPARE(Values({inA, deep, f.radios[0], f.radios[1], f.radios[2]}),
             QList<bool>({false, true, false, false, false}));
    // A click on the caption label counts as a click on the button.
    ClickOn(inA->CaptionLabel());
    QCOMPARE(Values({inA, deep}), QList<bool>({true, false}));
  }

  void otherWindowsAreNotTouched() {
    Fixture f;
    Fixture other;
    other.radios[1]->SetValue(true);
    // So does a click on the box.
    ClickOn(f.radios[0]->Box());
    QCOMPARE(Values(f.radios), QList<bool>({true, false, false}));
    QCOMPARE(Values(other.radios), QList<bool>({false, true, false}));
  }

  void aDialogOfAWindowIsItsOwnGroup() {
    Fixture f;
    // A dialog owned by the window: a child object, but a window of its own.
    auto* dialog = new QWidget(f.window.get(), Qt::Dialog);
    dialog->setGeometry(300, 300, 200, 100);
    auto* frame = new XpGroupBox(dialog);
    frame->setGeometry(5, 5, 190, 90);
    auto* d1 = Radio(frame, "OPT_D1", {10, 20, 100, 17});
    auto* d2 = Radio(dialog, "OPT_D2", {10, 70, 100, 17});
    dialog->show();
    d1->SetValue(true);
    ClickOn(f.radios[1]);
    // The dialog's buttons are not touched by the window's group.
    QCOMPARE(Values(f.radios), QList<bool>({false, true, false}));
    QVERIFY(d1->Value());
    ClickOn(d2);
    QCOMPARE(Values({d1, d2}), QList<bool>({false, true}));
    QVERIFY(f.radios[1]->Value());
  }

  void aLoneRadioButtonIsAGroupOfOne() {
    // A fake cursor is set up even without a fixture, because the poll starts as soon as the
    // button is created.
    t::FakeCursor cursor;
    // Without a parent, the button is its own top-level window.
    XpRadioButton lone;
    lone.resize(100, 17);
    QSignalSpy clicks(&lone, &XpRadioButton::Click);
    ClickOn(&lone);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(lone.Value());
  }

  void clickHandlerMayDestroyTheButton() {
    Fixture f;
    f.radios[0]->SetValue(true);
    // Click is raised before the value is set and the others are cleared, so deleting the button
    // inside the handler leaves the group as it was.
    QObject::connect(f.radios[2], &XpRadioButton::Click, f.radios[2], [&] { delete f.radios[2]; });
    ClickOn(f.radios[2]);
    QVERIFY(f.radios[0]->Value());  // the click ended with the button
  }

  void eventOrderOfAClick() {
    Fixture f;
    XpRadioButton* r = f.radios[0];
    f.Record(r);
    f.cursor.Over(r, {5, 8});
    t::Move(r, {5, 8});
    t::Press(r, {5, 8});
    t::Release(r, {5, 8});
    // Unlike the help button, Click is raised while the pressed look (@2) and the old value are
    // still in place. Only afterwards does the button turn on.
    QCOMPARE(f.log, QStringList({"MouseMove b0 v0 @0", "MouseDown b1 v0 @2", "MouseUp b1 v0 @2", "Click v0 @2"}));
    QCOMPARE(r->CurrentIndex(), 4);
    t::Move(r, {6, 8});
    // Hovering over an on button gives 4 + 1.
    QCOMPARE(r->CurrentIndex(), 5);
    t::Move(r, {6, 8}, Qt::LeftButton);
    // A move with the left button held gives the pressed look of an on button, 4 + 2.
    QCOMPARE(r->CurrentIndex(), 6);
  }

  void dragOutStopsThenRaisesMouseOutThenRedraws() {
    Fixture f;
    XpRadioButton* r = f.radios[0];
    f.Record(r);
    f.cursor.Over(r, {5, 8});
    t::Press(r, {5, 8});
    f.cursor.Over(r, {5, 80});
    t::Move(r, {5, 80}, Qt::LeftButton);  // outside: raises and shows nothing
    r->Poll()->Tick();
    // With the cursor away, the tick brings back the resting off look.
    QCOMPARE(r->CurrentIndex(), 0);
    t::Release(r, {5, 80});
    // The push button's order: timer off, MouseOut (still pressed), resting look.
    QCOMPARE(f.log, QStringList({"MouseDown b1 v0 @2", "MouseOut v0 @2 stopped", "MouseUp b1 v0 @0"}));
    // The release outside gives no Click, so the value stays off.
    QVERIFY(!r->Value());
  }

  void createdAwayFromTheCursorRaisesOneMouseOut() {
    Fixture f;
    QSignalSpy outs(f.radios[1], &XpRadioButton::MouseOut);
    QTRY_COMPARE(outs.count(), 1);
    // 50 ms covers five 10 ms ticks, yet no second MouseOut arrives.
    QTest::qWait(50);
    QCOMPARE(outs.count(), 1);
    QVERIFY(!f.radios[1]->Poll()->IsRunning());
  }

  // y is the box's top: half the spare height, at 15 twips per pixel. At 30 px high, (30 - 16) / 2
  // = 7 px, or 105 twips. At 315 twips high, (315 - 240) / 2 leaves 37 twips, which is 37/15 px. A
  // button only 10 px high is lower than the box, so the move counts as outside.
  void moveOverTheCircleCountsAsItsTopLeftCorner_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<int>("moves");
    QTest::addColumn<float>("y");
    QTest::newRow("twips scale") << 30 << false << 1 << 105.0f;
    QTest::newRow("pixel scale") << 30 << true << 1 << 7.0f;
    QTest::newRow("315 twips, pixel scale") << 21 << true << 1 << 37.0f / 15;
    QTest::newRow("lower than the box: outside") << 10 << true << 0 << 0.0f;
  }
  void moveOverTheCircleCountsAsItsTopLeftCorner() {
    QFETCH(int, height);
    QFETCH(bool, pixels);
    QFETCH(int, moves);
    QFETCH(float, y);
    Fixture f;
    XpRadioButton* r = f.radios[0];
    r->resize(120, height);
    // A poll tick switches the reported scale from twips to pixels.
    if (pixels) r->Poll()->Tick();
    QCOMPARE(r->CurrentScale(), pixels ? CaptionedBox::Scale::Pixels : CaptionedBox::Scale::Twips);
    QSignalSpy spy(r, &XpRadioButton::MouseMove);
    // Holding Shift shows up as argument 1 being 1. The position (9, 9) is reported as x 0 and the
    // box's top.
    t::Move(r->Box(), {9, 9}, Qt::NoButton, Qt::ShiftModifier);
    QCOMPARE(spy.count(), moves);
    QCOMPARE(r->CurrentIndex(), moves ? 1 : 0);
    if (!moves) return;
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(spy.at(0).at(2).toFloat(), 0.0f);
    QCOMPARE(spy.at(0).at(3).toFloat(), y);
  }

  void captionMovesAndPressesKeepTheirOwnPositions() {
    Fixture f;
    XpRadioButton* r = f.radios[0];
    r->Poll()->Tick();  // pixel scale
    QSignalSpy moves(r, &XpRadioButton::MouseMove);
    QSignalSpy downs(r, &XpRadioButton::MouseDown);
    t::Move(r->CaptionLabel(), {3, 2});
    t::Press(r->Box(), {9, 9});
    // Moves over the caption report the position within the label.
    QCOMPARE(moves.at(0).at(2).toFloat(), 3.0f);
    QCOMPARE(moves.at(0).at(3).toFloat(), 2.0f);
    // A press on the box keeps its own position, unlike a move over the box.
    QCOMPARE(downs.at(0).at(2).toFloat(), 9.0f);
    QCOMPARE(downs.at(0).at(3).toFloat(), 9.0f);
  }

  void disabledLookAndCaptionColour_data() {
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("disabledIndex");
    QTest::addColumn<int>("restingIndex");
    QTest::newRow("off") << false << 3 << 0;
    QTest::newRow("on") << true << 7 << 4;
  }
  void disabledLookAndCaptionColour() {
    QFETCH(bool, value);
    QFETCH(int, disabledIndex);
    QFETCH(int, restingIndex);
    Fixture f;
    XpRadioButton* r = f.radios[0];
    r->SetValue(value);
    r->SetForeColor(RgbValue(0, 128, 0));
    // A ForeColor set while enabled shows in the caption.
    QCOMPARE(r->CaptionColour(), QColor(0, 128, 0));
    r->SetEnabled(false);
    QCOMPARE(r->CurrentIndex(), disabledIndex);
    QCOMPARE(r->BoxPicture(), RadioPicture(disabledIndex));
    QCOMPARE(r->CaptionColour(), QColor(161, 161, 146));
    r->SetForeColor(RgbValue(128, 0, 0));
    // A ForeColor set while disabled is kept, but the grey caption colour stays until the button
    // is enabled.
    QCOMPARE(r->CaptionColour(), QColor(161, 161, 146));
    r->Poll()->Tick();
    // A tick does not replace the disabled look.
    QCOMPARE(r->CurrentIndex(), disabledIndex);
    r->SetEnabled(true);
    // Enabling brings back the resting look for the value and the last ForeColor.
    QCOMPARE(r->CurrentIndex(), restingIndex);
    QCOMPARE(r->CaptionColour(), QColor(128, 0, 0));
  }

  void disabledFrameGreysTheButtonsInIt() {
    Fixture f;
    auto* frame = new XpGroupBox(f.window.get());
    frame->setGeometry(150, 10, 140, 80);
    auto* inside = Radio(frame, "OPT_In", {10, 20, 100, 17});
    inside->SetValue(true);
    // Disabling the frame greys the buttons inside it as well, and enabling it restores their
    // resting look.
    frame->SetEnabled(false);
    QCOMPARE(inside->CurrentIndex(), 7);
    QCOMPARE(inside->CaptionColour(), QColor(161, 161, 146));
    frame->SetEnabled(true);
    QCOMPARE(inside->CurrentIndex(), 4);
  }

  void bagIsReadAndWrittenInOrder() {
    Fixture f;
    XpRadioButton* r = f.radios[0];
    // Keys are in mixed case. ForeColor 0x8000 is the value that shows as the caption colour (0,
    // 128, 0) checked below.
    PropertyBag in{{"VALUE", true}, {"caption", "Team only"}, {"forecolor", 0x8000}};
    r->ReadProperties(in);
    // The read order is fixed by the button, not by the bag.
    QCOMPARE(in.AccessLog(),
             QStringList({"r:Value", "r:Caption", "r:Enabled", "r:Font", "r:BackColor", "r:ForeColor"}));
    QVERIFY(r->Value());
    QCOMPARE(r->CurrentIndex(), 4);
    QCOMPARE(r->Caption(), QString("Team only"));
    QCOMPARE(r->CaptionColour(), QColor(0, 128, 0));
    PropertyBag out;
    r->WriteProperties(out);
    // Writing begins with Font, unlike reading.
    QCOMPARE(out.AccessLog(),
             QStringList({"w:Font", "w:Value", "w:Caption", "w:Enabled", "w:BackColor", "w:ForeColor"}));
    // Only the three properties that differ from their defaults are stored.
    QCOMPARE(out.Keys(), QStringList({"Value", "Caption", "ForeColor"}));
    QCOMPARE(out.ReadProperty("Value"), QVariant(true));

    PropertyBag empty;
    f.radios[1]->ReadProperties(empty);
    f.radios[1]->WriteProperties(empty);
    // An empty bag gives defaults on read and stores nothing on write.
    QCOMPARE(empty.Count(), 0);
    QVERIFY(!f.radios[1]->Value());
    QCOMPARE(f.radios[1]->Caption(), QString("OPT_1"));
  }

  void keysNeverChangeTheValue() {
    Fixture f;
    QSignalSpy down(f.radios[0], &XpRadioButton::KeyDown);
    QTest::keyClick(f.radios[0], Qt::Key_Space);
    QTest::keyClick(f.radios[0], Qt::Key_Return);
    // Space and Return each raise KeyDown but never turn the button on.
    QCOMPARE(down.count(), 2);
    QVERIFY(!f.radios[0]->Value());
  }
};

QTEST_MAIN(TestXpRadioButton)
#include "tst_xpradiobutton.moc"
