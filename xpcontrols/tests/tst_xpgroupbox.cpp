/*
 * Tests the group frame control, including the 22 x 20 frame picture checked pixel by pixel and
 * how that picture is stretched onto a surface image with its top line at half the caption label's
 * height. They also cover the caption label laid over that line, the background before and after
 * first placement, and the order of property-change signals. Mouse events and clicks, and reading
 * and writing the property bag, are tested too. Most tests build a Fixture, whose InitProperties
 * call gives the yellow first-placement look that the colour checks compare against. Surface()
 * holds the painted frame alone, while grab() shows it with the caption label on top.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "CheckPictures.h"
#include "ColourValue.h"
#include "Fonts.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpGroupBox.h"

using halvorn::platform::PropertyBag;
using halvorn::xp::GroupFramePicture;
using halvorn::xp::RgbValue;
using halvorn::xp::XpGroupBox;
namespace t = halvorn::xp::test;

namespace {

// kLine and kLight are the two opaque colours of the frame picture, and kYellow is the background
// after first placement.
const QColor kLine(208, 208, 191);
const QColor kLight(211, 211, 197);
const QColor kYellow(255, 255, 0);
// Fully see-through, so checks against it compare alpha only.
const QColor kClear(0, 0, 0, 0);

// A window with one group frame, 200 x 120 px at (10, 10), placed for the
// first time.
struct Fixture {
  Fixture() {
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 150, 300, 200);
    frame = new XpGroupBox(window.get());
    frame->setObjectName("FRA_Test");
    frame->setGeometry(10, 10, 200, 120);
    // This call sets the first-placement properties: the caption from the object name and the
    // yellow background. Without it the design defaults stay, as designBackgroundUntilPlaced
    // shows.
    frame->InitProperties();
    window->show();
  }
  std::unique_ptr<QWidget> window;
  XpGroupBox* frame = nullptr;
};

}  // namespace

class TestXpGroupBox : public QObject {
  Q_OBJECT
 private slots:
  // Each row names one pixel of the shared frame picture and the colour it must have. A kClear row
  // passes for any colour whose alpha is zero.
  void framePictureHasItsPixels_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Row 0: the top line from column 2 to 19.
    QTest::newRow("row 0, col 0") << QPoint(0, 0) << kClear;
    QTest::newRow("row 0, col 1") << QPoint(1, 0) << kClear;
    QTest::newRow("row 0, col 2") << QPoint(2, 0) << kLine;
    QTest::newRow("row 0, col 19") << QPoint(19, 0) << kLine;
    QTest::newRow("row 0, col 20") << QPoint(20, 0) << kClear;
    // Row 1: 1, 2 and 20 in the line colour, 19 lighter.
    QTest::newRow("row 1, col 0") << QPoint(0, 1) << kClear;
    QTest::newRow("row 1, col 1") << QPoint(1, 1) << kLine;
    QTest::newRow("row 1, col 2") << QPoint(2, 1) << kLine;
    QTest::newRow("row 1, col 3") << QPoint(3, 1) << kClear;
    QTest::newRow("row 1, col 19") << QPoint(19, 1) << kLight;
    QTest::newRow("row 1, col 20") << QPoint(20, 1) << kLine;
    QTest::newRow("row 1, col 21") << QPoint(21, 1) << kClear;
    // Row 2: 0 and 1 in the line colour, 20 and 21 lighter.
    QTest::newRow("row 2, col 0") << QPoint(0, 2) << kLine;
    QTest::newRow("row 2, col 1") << QPoint(1, 2) << kLine;
    QTest::newRow("row 2, col 2") << QPoint(2, 2) << kClear;
    QTest::newRow("row 2, col 19") << QPoint(19, 2) << kClear;
    QTest::newRow("row 2, col 20") << QPoint(20, 2) << kLight;
    QTest::newRow("row 2, col 21") << QPoint(21, 2) << kLight;
    // Rows 3 to 16: the side lines.
    QTest::newRow("row 3, col 0") << QPoint(0, 3) << kLine;
    QTest::newRow("row 3, col 21") << QPoint(21, 3) << kLine;
    QTest::newRow("row 16, col 0") << QPoint(0, 16) << kLine;
    QTest::newRow("row 16, col 21") << QPoint(21, 16) << kLine;
    QTest::newRow("row 10, col 1") << QPoint(1, 10) << kClear;
    QTest::newRow("inside") << QPoint(10, 10) << kClear;
    // Rows 17 to 19 mirror rows 2 to 0.
    QTest::newRow("row 17, col 0") << QPoint(0, 17) << kLine;
    QTest::newRow("row 17, col 21") << QPoint(21, 17) << kLight;
    QTest::newRow("row 17, col 2") << QPoint(2, 17) << kClear;
    QTest::newRow("row 18, col 1") << QPoint(1, 18) << kLine;
    QTest::newRow("row 18, col 19") << QPoint(19, 18) << kLight;
    QTest::newRow("row 18, col 20") << QPoint(20, 18) << kLine;
    QTest::newRow("row 19, col 1") << QPoint(1, 19) << kClear;
    QTest::newRow("row 19, col 2") << QPoint(2, 19) << kLine;
    QTest::newRow("row 19, col 19") << QPoint(19, 19) << kLine;
    QTest::newRow("row 19, col 21") << QPoint(21, 19) << kClear;
  }
  void framePictureHasItsPixels() {
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // All rows read the same picture, and its size is checked first so pixelColor never reads
    // outside it.
    const QImage& picture = GroupFramePicture();
    QCOMPARE(picture.size(), QSize(22, 20));
    const QColor got = picture.pixelColor(at);
    // Only the alpha of a see-through pixel is checked, so any transparent colour value passes.
    if (colour.alpha() == 0) QCOMPARE(got.alpha(), 0);
    else QCOMPARE(got, colour);
  }

  void framePictureHasFourColours() {
    const QImage& picture = GroupFramePicture();
    // Each pixel lands in at most one of the three counts, and the sum check below shows that no
    // pixel is left uncounted.
    int line = 0, light = 0, clear = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.alpha() == 0) ++clear;
        else if (c == kLine) ++line;
        else if (c == kLight) ++light;
      }
    // 18 + 3 + 2 at the top, as many at the bottom, 14 rows of two sides.
    QCOMPARE(line, 2 * 23 + 28);
    // The lighter pixels are column 19 on row 1 and columns 20 and 21 on row 2 at the top,
    // mirrored at the bottom, which gives 3 + 3 = 6.
    QCOMPARE(light, 6);
    // 22 x 20 = 440 pixels. If any pixel had some other colour, the sum would fall short.
    QCOMPARE(clear + line + light, 22 * 20);
  }

  // The third row is 6 px wide, just the three left and three right corner columns, so the loops
  // over the stretched middle run zero times.
  void surfaceCarriesTheFrameAtHalfTheCaptionHeight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("200 x 120, small caption") << QSize(200, 120) << 11;
    QTest::newRow("97 x 61, large caption") << QSize(97, 61) << 24;
    QTest::newRow("as small as the corners allow") << QSize(6, 30) << 11;
  }
  void surfaceCarriesTheFrameAtHalfTheCaptionHeight() {
    QFETCH(QSize, size);
    QFETCH(int, fontPixels);
    Fixture f;
    // A fixed pixel size makes the label height, and so the top line's row, follow fontPixels
    // alone.
    QFont font = halvorn::platform::TahomaFont(8.25);
    font.setPixelSize(fontPixels);
    f.frame->SetFont(font);
    f.frame->resize(size);
    const int W = size.width(), H = size.height();
    // Integer division rounds down. For example, a 15 px high label puts the top line on row 7.
    const int h = f.frame->CaptionLabel()->height() / 2;
    QCOMPARE(f.frame->FrameTop(), h);
    const QImage& s = f.frame->Surface();
    QCOMPARE(s.size(), size);
    auto at = [&](int x, int y) { return s.pixelColor(x, y); };
    // Top corners: the picture's rows 0 to 2 from the top line down.
    QCOMPARE(at(0, h), kYellow);
    QCOMPARE(at(1, h), kYellow);
    QCOMPARE(at(2, h), kLine);
    QCOMPARE(at(1, h + 1), kLine);
    QCOMPARE(at(0, h + 2), kLine);
    QCOMPARE(at(2, h + 2), kYellow);
    // The picture's right three columns land on W - 3 to W - 1 and its left three on 0 to 2.
    // Everything between them is stretched.
    QCOMPARE(at(W - 3, h), kLine);
    QCOMPARE(at(W - 2, h), kYellow);
    QCOMPARE(at(W - 3, h + 1), kLight);
    QCOMPARE(at(W - 2, h + 1), kLine);
    QCOMPARE(at(W - 1, h + 2), kLight);
    // Above the top line: background.
    if (h > 0) QCOMPARE(at(W / 2, h - 1), kYellow);
    // Side lines from h + 3 down to H - 4.
    for (int y = h + 3; y <= H - 4; ++y) {
      QCOMPARE(at(0, y), kLine);
      QCOMPARE(at(W - 1, y), kLine);
    }
    // Bottom corners and the bottom line at H - 1.
    QCOMPARE(at(0, H - 3), kLine);
    QCOMPARE(at(2, H - 3), kYellow);
    QCOMPARE(at(W - 1, H - 3), kLight);
    QCOMPARE(at(W - 3, H - 2), kLight);
    QCOMPARE(at(0, H - 1), kYellow);
    QCOMPARE(at(2, H - 1), kLine);
    QCOMPARE(at(W - 3, H - 1), kLine);
    QCOMPARE(at(W - 1, H - 1), kYellow);
    // The edges are one pixel wide and stretched all along.
    for (int x = 3; x <= W - 4; ++x) {
      QCOMPARE(at(x, h), kLine);
      QCOMPARE(at(x, H - 1), kLine);
      QCOMPARE(at(x, h + 1), kYellow);
    }
    // At mid-height, the column next to the left edge shows background, as the picture's column 1
    // does on its side rows.
    if (W > 6) QCOMPARE(at(1, (h + H) / 2), kYellow);
  }

  void largerCaptionMovesTheTopLineDown() {
    Fixture f;
    const int before = f.frame->FrameTop();
    QFont big = halvorn::platform::TahomaFont(8.25);
    big.setPixelSize(30);
    f.frame->SetFont(big);
    // A taller label raises FrameTop and repaints the surface with the line at the new row. The
    // row of the old line then shows background, as the last check proves.
    QVERIFY(f.frame->FrameTop() > before);
    QCOMPARE(f.frame->FrameTop(), f.frame->CaptionLabel()->height() / 2);
    QCOMPARE(f.frame->Surface().pixelColor(10, f.frame->FrameTop()), kLine);
    QCOMPARE(f.frame->Surface().pixelColor(0, f.frame->FrameTop() + 3), kLine);
    QCOMPARE(f.frame->Surface().pixelColor(10, before), kYellow);
  }

  void captionLiesOverTheTopLine() {
    Fixture f;
    f.frame->SetCaption("Binds");
    const QLabel* label = f.frame->CaptionLabel();
    // The label sits at x 15 on the top edge, sized to its text, so it straddles the line at
    // FrameTop.
    QCOMPARE(label->pos(), QPoint(15, 0));
    QCOMPARE(label->size(), label->sizeHint());
    const int h = f.frame->FrameTop();
    const QImage shot = f.frame->grab().toImage();
    // Where the caption lies, its opaque background hides the line...
    for (int x = label->x(); x <= label->geometry().right(); ++x) {
      QCOMPARE(f.frame->Surface().pixelColor(x, h), kLine);
      // rgb() drops alpha. The label's opaque fill must differ from the line colour in the grabbed
      // image, even though the surface under it still holds the line.
      QVERIFY(shot.pixelColor(x, h).rgb() != kLine.rgb());
    }
    // The label's own top-left pixel shows its yellow fill.
    QCOMPARE(shot.pixelColor(label->x(), 0).rgb(), kYellow.rgb());
    // ...and beyond it the line shows.
    QCOMPARE(shot.pixelColor(label->geometry().right() + 5, h).rgb(), kLine.rgb());
    // At x 5, left of the label, the line is visible too.
    QCOMPARE(shot.pixelColor(5, h).rgb(), kLine.rgb());
  }

  void designBackgroundUntilPlaced() {
    auto window = std::make_unique<QWidget>();
    auto* frame = new XpGroupBox(window.get());
    frame->resize(100, 50);
    window->show();
    // Without InitProperties, BackColor stays 0, and the surface and label are filled with the
    // button face colour instead.
    QCOMPARE(frame->BackColor(), 0);
    const QColor face(236, 233, 216);  // the button face of the fixed system colours
    QCOMPARE(frame->Surface().pixelColor(50, 30), face);
    QCOMPARE(frame->CaptionLabel()->palette().color(QPalette::Window), face);
  }

  void firstPlacementIsYellow() {
    Fixture f;
    // 65535 is the stored value that goes with the yellow surface and label checked below.
    QCOMPARE(f.frame->BackColor(), 65535);
    QCOMPARE(f.frame->Caption(), QString("FRA_Test"));
    QCOMPARE(f.frame->Surface().pixelColor(100, 60), kYellow);
    QCOMPARE(f.frame->CaptionLabel()->palette().color(QPalette::Window), kYellow);
    // The label fills its own background, and that fill is what hides the top line where the
    // caption lies.
    QVERIFY(f.frame->CaptionLabel()->autoFillBackground());
    QCOMPARE(f.frame->CaptionColour(), QColor(0, 70, 213));
    // With no font of its own, the frame reports its window's font.
    QCOMPARE(f.frame->Font(), f.window->font());
  }

  void initialisesThroughTheLetsInOrder() {
    auto window = std::make_unique<QWidget>();
    auto* frame = new XpGroupBox(window.get());
    QSignalSpy changed(frame, &XpGroupBox::PropertyChanged);
    frame->InitProperties();
    QStringList names;
    for (const auto& args : changed) names << args.at(0).toString();
    // InitProperties raises one PropertyChanged per property, in exactly this order.
    QCOMPARE(names, QStringList({"Caption", "Enabled", "Font", "BackColor"}));
  }

  void backColourRepaintsFrameAndCaption() {
    Fixture f;
    const QColor panel(215, 222, 248);
    QSignalSpy changed(f.frame, &XpGroupBox::PropertyChanged);
    f.frame->SetBackColor(RgbValue(215, 222, 248));
    // One signal for one property, even though both the surface and the label are repainted.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.frame->BackColor(), RgbValue(215, 222, 248));
    QCOMPARE(f.frame->Surface().pixelColor(100, 60), panel);
    QCOMPARE(f.frame->Surface().pixelColor(0, 60), kLine);  // the frame is painted again
    QCOMPARE(f.frame->CaptionLabel()->palette().color(QPalette::Window), panel);
    const QImage shot = f.frame->grab().toImage();
    // In the grabbed image, both the caption's top-left pixel and an empty area of the frame show
    // the new colour.
    QCOMPARE(shot.pixelColor(f.frame->CaptionLabel()->pos()).rgb(), panel.rgb());
    QCOMPARE(shot.pixelColor(150, 100).rgb(), panel.rgb());
  }

  void disablingGreysTheCaptionOnly() {
    Fixture f;
    const QImage before = f.frame->Surface();
    QSignalSpy changed(f.frame, &XpGroupBox::PropertyChanged);
    f.frame->SetEnabled(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString("Enabled"));
    QVERIFY(!f.frame->Enabled());
    QCOMPARE(f.frame->CaptionColour(), QColor(161, 161, 146));
    // Disabling changes only the caption colour, so the frame surface stays identical.
    QCOMPARE(f.frame->Surface(), before);
    // No mouse events while disabled.
    QSignalSpy downs(f.frame, &XpGroupBox::MouseDown);
    t::Press(f.frame, {50, 50});
    t::Press(f.frame->CaptionLabel(), {2, 2});
    // Presses on either the frame area or the caption label raise nothing while the frame is
    // disabled.
    QCOMPARE(downs.count(), 0);
    f.frame->SetEnabled(true);
    // Enabling again restores the first-placement caption colour.
    QCOMPARE(f.frame->CaptionColour(), QColor(0, 70, 213));
  }

  void onlyTheCaptionClicks() {
    Fixture f;
    QStringList log;
    auto mouse = [&log](const char* name) {
      // Each entry records the name, the button and the x,y position. The second argument is not
      // logged.
      return [&log, name](int b, int, float x, float y) { log << QString("%1 b%2 %3,%4").arg(name).arg(b).arg(x).arg(y); };
    };
    QObject::connect(f.frame, &XpGroupBox::MouseDown, f.frame, mouse("MouseDown"));
    QObject::connect(f.frame, &XpGroupBox::MouseMove, f.frame, mouse("MouseMove"));
    QObject::connect(f.frame, &XpGroupBox::MouseUp, f.frame, mouse("MouseUp"));
    QObject::connect(f.frame, &XpGroupBox::Click, f.frame, [&log] { log << "Click"; });
    QObject::connect(f.frame, &XpGroupBox::DblClick, f.frame, [&log] { log << "DblClick"; });
    // The frame area: mouse events, no click.
    t::Move(f.frame, {50, 40});
    t::Press(f.frame, {50, 40});
    t::Release(f.frame, {50, 40});
    // A move with no button held reports button 0, and a press in the frame area gives MouseDown
    // and MouseUp without a Click.
    QCOMPARE(log, QStringList({"MouseMove b0 50,40", "MouseDown b1 50,40", "MouseUp b1 50,40"}));
    log.clear();
    // The caption: its own positions, and a click.
    QWidget* caption = f.frame->CaptionLabel();
    t::Press(caption, {4, 3});
    t::Release(caption, {4, 3});
    // Positions are relative to the label, not the frame, and Click follows MouseUp.
    QCOMPARE(log, QStringList({"MouseDown b1 4,3", "MouseUp b1 4,3", "Click"}));
    log.clear();
    // A double click: one more press, DblClick, and no second click.
    t::DoubleClickPress(caption, {4, 3});
    t::Release(caption, {4, 3});
    // The double-click press raises MouseDown and DblClick. Its release raises MouseUp but no
    // Click.
    QCOMPARE(log, QStringList({"MouseDown b1 4,3", "DblClick", "MouseUp b1 4,3"}));
    log.clear();
    // Right button, or a release off the caption: no click.
    t::Press(caption, {4, 3}, Qt::RightButton);
    t::Release(caption, {4, 3}, Qt::RightButton);
    t::Press(caption, {4, 3});
    t::Release(caption, {4, 60});
    // contains() matches whole entries, so this finds a logged Click and is not fooled by the
    // MouseDown or MouseUp lines.
    QVERIFY(!log.contains("Click"));
  }

  void captionAndFontRerunTheResizeStep() {
    Fixture f;
    QSignalSpy changed(f.frame, &XpGroupBox::PropertyChanged);
    f.frame->SetCaption("Game configuration");
    // After a new caption, the label is resized to fit its text.
    QCOMPARE(f.frame->CaptionLabel()->size(), f.frame->CaptionLabel()->sizeHint());
    QFont font = halvorn::platform::TahomaFont(12, true);
    f.frame->SetFont(font);
    QCOMPARE(f.frame->CaptionLabel()->font(), font);
    QCOMPARE(f.frame->CaptionLabel()->size(), f.frame->CaptionLabel()->sizeHint());
    QCOMPARE(f.frame->FrameTop(), f.frame->CaptionLabel()->height() / 2);
    // Exactly two signals, one for the caption and one for the font. Resizing the label and moving
    // the top line raise none of their own.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QString("Caption"));
    QCOMPARE(changed.at(1).at(0).toString(), QString("Font"));
  }

  // Every size here is too small for the six corner columns or the caption. The test only asks
  // that the surface takes the size and that painting completes.
  void tinyFramesPaintWhatFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower than 6 px") << QSize(4, 40);
    QTest::newRow("lower than the caption") << QSize(80, 8);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("nothing") << QSize(0, 0);
  }
  void tinyFramesPaintWhatFits() {
    QFETCH(QSize, size);
    Fixture f;
    f.frame->resize(size);
    // Even a 0 x 0 frame reports a surface of the requested size.
    QCOMPARE(f.frame->Surface().size(), size);
    f.frame->grab();
  }

  void bagIsReadAndWrittenInOrder() {
    Fixture f;
    const QFont font = halvorn::platform::TahomaFont(9);
    // The keys are in mixed case. ReadProperties finds them regardless of case and reads in its
    // own order, not the bag's.
    PropertyBag in{{"caption", "Chat"}, {"BACKCOLOR", 0xF8DED7}, {"enabled", false}, {"font", font}};
    f.frame->ReadProperties(in);
    QCOMPARE(in.AccessLog(), QStringList({"r:Enabled", "r:Font", "r:BackColor", "r:Caption"}));
    QCOMPARE(f.frame->Caption(), QString("Chat"));
    QCOMPARE(f.frame->BackColor(), 0xF8DED7);
    QVERIFY(!f.frame->Enabled());
    QCOMPARE(f.frame->Font(), font);
    PropertyBag out;
    f.frame->WriteProperties(out);
    QCOMPARE(out.AccessLog(), QStringList({"w:Caption", "w:Enabled", "w:Font", "w:BackColor"}));
    // All four properties are stored because none still equals its default.
    QCOMPARE(out.Keys(), QStringList({"Caption", "Enabled", "Font", "BackColor"}));

    auto* other = new XpGroupBox(f.window.get());
    other->setObjectName("FRA_Other");
    PropertyBag empty;
    // An empty bag leaves the first-placement values: the caption from the object name and
    // BackColor 65535.
    other->ReadProperties(empty);
    QCOMPARE(other->Caption(), QString("FRA_Other"));
    QCOMPARE(other->BackColor(), 65535);
    other->WriteProperties(empty);
    // Values equal to their defaults are not stored, so writing them leaves the bag empty.
    QCOMPARE(empty.Count(), 0);
  }
};

QTEST_MAIN(TestXpGroupBox)
#include "tst_xpgroupbox.moc"
