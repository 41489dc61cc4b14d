/*
 * Tests XpTopButtons, a fixed 21 by 21 button whose Value picks one of four glyph strips and whose
 * current cell shows its state: the tests treat cell 0 as normal, 1 as hover, 2 as pressed and 3
 * as disabled. Fixture builds a parent window holding one button, and Record logs each signal
 * together with the cell shown at that moment, so the tests check event order and look together.
 * FakeCursor and explicit Poll()->Tick() calls make hover polling predictable. Some tests instead
 * wait on the poll's own timer.
 */
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ButtonPictures.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpTopButtons.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::GlyphStrip;
using halvorn::xp::XpTopButtons;
namespace t = halvorn::xp::test;

namespace {

// The window is 200 px wide, so the button at x 170 fits with its 21 px (ending at 191). Passing
// show as false lets a test inspect the button before its window is ever shown.
struct Fixture {
  explicit Fixture(bool show = true) {
    window = std::make_unique<QWidget>();
    window->setGeometry(300, 200, 200, 60);
    button = new XpTopButtons(window.get());
    button->setObjectName("CMD_Quit");
    button->move(170, 4);
    button->InitProperties();
    if (show) window->show();
  }
  // Each lambda captures this, and uses the button as its connection context, so logging stops
  // once the button is destroyed.
  void Record() {
    auto b = button;
    // Builds one slot per signal name. Each slot logs only the mouse button number and ignores the
    // remaining int and coordinate arguments.
    auto mouse = [this, b](const char* name) {
      return [this, b, name](int btn, int, float, float) {
        log << QString("%1 b%2 @%3").arg(name).arg(btn).arg(b->CurrentCell());
      };
    };
    QObject::connect(b, &XpTopButtons::MouseDown, b, mouse("MouseDown"));
    QObject::connect(b, &XpTopButtons::MouseMove, b, mouse("MouseMove"));
    QObject::connect(b, &XpTopButtons::MouseUp, b, mouse("MouseUp"));
    QObject::connect(b, &XpTopButtons::Click, b, [this, b] { log << QString("Click @%1").arg(b->CurrentCell()); });
    QObject::connect(b, &XpTopButtons::MouseOut, b,
                     [this, b] { log << QString("MouseOut @%1").arg(b->CurrentCell()); });
  }
  std::unique_ptr<QWidget> window;
  XpTopButtons* button = nullptr;
  QStringList log;
};

}  // namespace

class TestXpTopButtons : public QObject {
  Q_OBJECT
 private slots:
  // Runs after every test function, so Desktop providers changed during one test are reset before
  // the next.
  void cleanup() { halvorn::platform::Desktop::ResetProviders(); }

  // Each strip is 84 by 21, which is four 21 px cells side by side.
  void stripsHoldFourLooksOfEachGlyph() {
    for (int glyph = 0; glyph < 4; ++glyph) {
      const auto& strip = GlyphStrip(glyph);
      QCOMPARE(strip.Picture().size(), QSize(84, 21));
      QCOMPARE(strip.CellCount(), 4);
      QCOMPARE(strip.CellPicture(3).size(), QSize(21, 21));
      // Every look differs from the others, and every glyph from the others.
      for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) QVERIFY(strip.CellPicture(a) != strip.CellPicture(b));
      // Only the normal cell of each glyph is compared with the previous glyph's normal cell.
      if (glyph > 0) QVERIFY(strip.CellPicture(0) != GlyphStrip(glyph - 1).CellPicture(0));
    }
    // The close tile is red-orange, the others blue.
    const QColor close = GlyphStrip(0).CellPicture(0).pixelColor(3, 10);
    const QColor maximise = GlyphStrip(1).CellPicture(0).pixelColor(3, 10);
    QVERIFY(close.red() > close.blue());
    QVERIFY(maximise.blue() > maximise.red());
  }

  // Before any show, the poll is already running at a 10 ms interval.
  void newButtonShowsTheNormalCloseGlyphAndPollsAtOnce() {
    Fixture f(false);
    QCOMPARE(f.button->Value(), 0);
    QCOMPARE(f.button->StripIndex(), 0);
    QCOMPARE(f.button->CurrentCell(), 0);
    QCOMPARE(f.button->size(), QSize(21, 21));
    QVERIFY(f.button->Poll()->IsRunning());
    QCOMPARE(f.button->Poll()->Timer()->interval(), 10);
  }

  // The cursor is not placed over the button, so the first real timer tick emits exactly one
  // MouseOut and stops the poll. QTRY_COMPARE waits for that tick.
  void firstRealTickFindsTheCursorAway() {
    t::FakeCursor cursor;
    Fixture f;
    QSignalSpy outs(f.button, &XpTopButtons::MouseOut);
    QTRY_COMPARE(outs.count(), 1);
    QVERIFY(!f.button->Poll()->IsRunning());
  }

  // Each row is a sequence of SetValue calls and the strip expected afterwards. The values 7, -1
  // and 4 leave the current strip unchanged, although Value still reports them.
  void valuePicksTheStrip_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("strip");
    QTest::newRow("restore") << QList<int>{3} << 3;
    QTest::newRow("restore then maximise") << QList<int>{3, 1} << 1;
    QTest::newRow("minimise") << QList<int>{2} << 2;
    QTest::newRow("7 keeps the glyph") << QList<int>{1, 7} << 1;
    QTest::newRow("negative keeps the glyph") << QList<int>{3, -1} << 3;
    QTest::newRow("4 on a new button keeps close") << QList<int>{4} << 0;
  }
  void valuePicksTheStrip() {
    QFETCH(QList<int>, values);
    QFETCH(int, strip);
    Fixture f;
    // PropertyChanged fires once per SetValue, named "Value", even when the strip does not change.
    QSignalSpy changed(f.button, &XpTopButtons::PropertyChanged);
    for (int v : values) f.button->SetValue(v);
    QCOMPARE(f.button->Value(), values.last());
    QCOMPARE(f.button->StripIndex(), strip);
    QCOMPARE(f.button->CurrentCell(), 0);
    QCOMPARE(f.button->Picture(), GlyphStrip(strip).CellPicture(0));
    QCOMPARE(changed.count(), values.size());
    QCOMPARE(changed.at(0).at(0).toString(), QString("Value"));
  }

  // A press on strip 3 should show its pressed cell 2, drawn from (0, 0) with no offset.
  void paintsTheCellFromItsTopLeftCorner() {
    Fixture f;
    f.button->SetValue(3);
    t::Press(f.button, {4, 4});
    const QImage shown = f.button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage cell = GlyphStrip(3).CellPicture(2).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(21, 21));
    // The tile is opaque away from its rounded corners: compare those pixels.
    for (int y = 2; y < 19; ++y)
      for (int x = 2; x < 19; ++x) QCOMPARE(shown.pixel(x, y), cell.pixel(x, y));
  }

  void alwaysKeepsItsSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::newRow("larger") << QSize(100, 80);
    QTest::newRow("smaller") << QSize(5, 5);
    QTest::newRow("wide") << QSize(60, 21);
  }
  // The resize, setGeometry and layout paths are each checked separately.
  void alwaysKeepsItsSize() {
    QFETCH(QSize, asked);
    Fixture f;
    f.button->resize(asked);
    QCOMPARE(f.button->size(), QSize(21, 21));
    f.button->setGeometry(QRect(QPoint(2, 2), asked));
    QCOMPARE(f.button->size(), QSize(21, 21));
    // A layout that stretches its items cannot grow it either.
    auto* holder = new QWidget(f.window.get());
    auto* layout = new QHBoxLayout(holder);
    // The button has no parent until addWidget places it into holder. Holder is then resized to
    // three times the asked size, for example 300 by 240.
    auto* other = new XpTopButtons;
    layout->addWidget(other);
    holder->resize(asked * 3);
    holder->show();
    QCOMPARE(other->size(), QSize(21, 21));
  }

  // Trace: the move emits MouseMove while the cell is still 0, then switches to hover. The press
  // sets cell 2 before MouseDown. A move with the button held keeps cell 2. The release sets cell
  // 0 before both MouseUp and Click.
  void pressAndReleaseOrder() {
    Fixture f;
    f.Record();
    t::FakeCursor cursor;
    cursor.Over(f.button, {10, 10});
    t::Move(f.button, {10, 10});
    QCOMPARE(f.button->CurrentCell(), 1);
    t::Press(f.button, {10, 10});
    QCOMPARE(f.button->CurrentCell(), 2);
    t::Move(f.button, {11, 10}, Qt::LeftButton);
    QCOMPARE(f.button->CurrentCell(), 2);
    t::Release(f.button, {11, 10});
    QCOMPARE(f.log, QStringList({"MouseMove b0 @0", "MouseDown b1 @2", "MouseMove b1 @2", "MouseUp b1 @0", "Click @0"}));
    // Normal, not hover, until the next move.
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), 0);
    t::Move(f.button, {11, 11});
    QCOMPARE(f.button->CurrentCell(), 1);
  }

  // A move with the button held outside the widget emits no MouseMove. The tick then finds the
  // cursor away and emits MouseOut while the cell is still 2, then shows cell 0. The later release
  // gives MouseUp with no Click, and the strip stays 1.
  void dragOffRaisesMouseOutThenMouseUpWithoutClick() {
    Fixture f;
    f.button->SetValue(1);
    f.Record();
    t::FakeCursor cursor;
    cursor.Over(f.button, {10, 10});
    t::Press(f.button, {10, 10});
    cursor.Over(f.button, {40, 10});
    t::Move(f.button, {40, 10}, Qt::LeftButton);
    QCOMPARE(f.button->CurrentCell(), 2);
    f.button->Poll()->Tick();
    QCOMPARE(f.button->CurrentCell(), 0);
    t::Release(f.button, {40, 10});
    QCOMPARE(f.log, QStringList({"MouseDown b1 @2", "MouseOut @2", "MouseUp b1 @0"}));
    QCOMPARE(f.button->StripIndex(), 1);
  }

  // The widget is 21 px wide (pixels 0 to 20), yet x or y equal to 21 still counts as inside. Only
  // 22 and -1 fall outside.
  void edgeLinesAreInside_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("x = 21") << QPoint(21, 5) << true;
    QTest::newRow("y = 21") << QPoint(5, 21) << true;
    QTest::newRow("x = 22") << QPoint(22, 5) << false;
    QTest::newRow("y = -1") << QPoint(5, -1) << false;
  }
  void edgeLinesAreInside() {
    QFETCH(QPoint, pos);
    QFETCH(bool, inside);
    Fixture f;
    t::FakeCursor cursor;
    cursor.Over(f.button, pos);
    QSignalSpy moves(f.button, &XpTopButtons::MouseMove);
    QSignalSpy outs(f.button, &XpTopButtons::MouseOut);
    t::Move(f.button, pos);
    // An outside move emits no MouseMove and leaves cell 0. The tick afterwards reports MouseOut.
    QCOMPARE(moves.count(), inside ? 1 : 0);
    QCOMPARE(f.button->CurrentCell(), inside ? 1 : 0);
    f.button->Poll()->Tick();
    QCOMPARE(outs.count(), inside ? 0 : 1);
  }

  // The second press arrives as a double-click event. It raises neither MouseDown nor Click, but
  // its release still emits MouseUp, giving 1 click, 1 down and 2 ups.
  void doubleClickRaisesOneClick() {
    Fixture f;
    QSignalSpy clicks(f.button, &XpTopButtons::Click);
    QSignalSpy downs(f.button, &XpTopButtons::MouseDown);
    QSignalSpy ups(f.button, &XpTopButtons::MouseUp);
    t::Press(f.button, {5, 5});
    t::Release(f.button, {5, 5});
    t::DoubleClickPress(f.button, {5, 5});
    t::Release(f.button, {5, 5});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 2);
    QCOMPARE(f.button->CurrentCell(), 0);
    // The next ordinary click counts again.
    t::Press(f.button, {5, 5});
    t::Release(f.button, {5, 5});
    QCOMPARE(clicks.count(), 2);
  }

  // The right button shows the pressed cell and returns to normal on release, but never emits
  // Click.
  void rightButtonPressesButDoesNotClick() {
    Fixture f;
    QSignalSpy clicks(f.button, &XpTopButtons::Click);
    t::Press(f.button, {5, 5}, Qt::RightButton);
    QCOMPARE(f.button->CurrentCell(), 2);
    t::Release(f.button, {5, 5}, Qt::RightButton);
    QCOMPARE(f.button->CurrentCell(), 0);
    QCOMPARE(clicks.count(), 0);
  }

  // Disabling switches from hover to cell 3. A later tick still emits MouseOut but leaves cell 3.
  // Re-enabling shows cell 0.
  void disabledButtonKeepsItsCellWhenTheCursorLeaves() {
    Fixture f;
    f.button->SetValue(2);
    t::FakeCursor cursor;
    cursor.Over(f.button, {5, 5});
    t::Move(f.button, {5, 5});
    QCOMPARE(f.button->CurrentCell(), 1);
    f.button->SetEnabled(false);
    QVERIFY(!f.button->Enabled());
    QCOMPARE(f.button->CurrentCell(), 3);
    cursor.Away();
    QSignalSpy outs(f.button, &XpTopButtons::MouseOut);
    f.button->Poll()->Tick();
    QCOMPARE(outs.count(), 1);
    QCOMPARE(f.button->CurrentCell(), 3);
    // Setting the glyph while disabled shows the new glyph's disabled look.
    f.button->SetValue(3);
    QCOMPARE(f.button->Picture(), GlyphStrip(3).CellPicture(3));
    f.button->SetEnabled(true);
    QCOMPARE(f.button->CurrentCell(), 0);
  }

  // WriteProperties accesses Value then Enabled, yet stores nothing for a new button, so the
  // values it starts with are not written.
  void bagOrderAndDefaults() {
    Fixture f;
    PropertyBag out;
    f.button->WriteProperties(out);
    QCOMPARE(out.AccessLog(), QStringList({"w:Value", "w:Enabled"}));
    QCOMPARE(out.Count(), 0);

    // The keys "value" and "ENABLED" are still read as Value and Enabled, so name lookup ignores
    // case.
    PropertyBag in{{"value", 7}, {"ENABLED", false}};
    auto* b = new XpTopButtons(f.window.get());
    b->ReadProperties(in);
    QCOMPARE(in.AccessLog(), QStringList({"r:Value", "r:Enabled"}));
    QCOMPARE(b->Value(), 7);
    // Reading Enabled as false shows the disabled cell at once.
    QCOMPARE(b->CurrentCell(), 3);
    PropertyBag again;
    b->WriteProperties(again);
    // Both properties are now stored, in the same order, and Value keeps 7 even though 7 picks no
    // strip.
    QCOMPARE(again.Keys(), QStringList({"Value", "Enabled"}));
    QCOMPARE(again.ReadProperty("Value").toInt(), 7);
  }

  // A Value read before the window is shown is stored but does not change the strip. It takes
  // effect when the window is shown.
  void storedValueTakesEffectWhenShown() {
    Fixture f(false);
    auto* maximise = new XpTopButtons(f.window.get());
    maximise->ReadProperties(PropertyBag{{"Value", 1}});
    QCOMPARE(maximise->Value(), 1);
    QCOMPARE(maximise->StripIndex(), 0);
    f.window->show();
    QCOMPARE(maximise->StripIndex(), 1);
    QCOMPARE(maximise->CurrentCell(), 0);
  }
};

// The class declares Q_OBJECT in this .cpp file, so the moc output included below is required for
// the build.
QTEST_MAIN(TestXpTopButtons)
#include "tst_xptopbuttons.moc"
