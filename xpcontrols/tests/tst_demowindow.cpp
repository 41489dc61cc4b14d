// The demo window: the frame and the buttons together, where a window of the
// program puts them.
#include <QTest>

#include "DemoWindow.h"
#include "FramePictures.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"
#include "XpTopButtons.h"

using namespace halvorn::xp;
using namespace halvorn::xp::test;

class TestDemoWindow : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheyBelong() {
    DemoWindow demo;
    demo.move(200, 150);
    demo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&demo));

    QVERIFY(demo.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(demo.size(), QSize(410, 332));
    XpCanvas* frame = demo.Frame();
    QCOMPARE(frame->objectName(), QStringLiteral("xp_canvas1"));
    QCOMPARE(frame->geometry(), demo.rect());
    QCOMPARE(frame->Caption(), QStringLiteral("Halvorn"));
    QCOMPARE(demo.windowTitle(), QStringLiteral("Halvorn"));
    QCOMPARE(frame->Icon(), DefaultFrameIcon());
    QVERIFY(!frame->Fixed_Single());

    // Push buttons in twips: 1800 and 3135 across, 3960 down, 1215 x 375.
    QCOMPARE(demo.OkButton()->geometry(), QRect(120, 264, 81, 25));
    QCOMPARE(demo.CancelButton()->geometry(), QRect(209, 264, 81, 25));
    QVERIFY(demo.OkButton()->Enabled());
    QVERIFY(!demo.CancelButton()->Enabled());
    QCOMPARE(demo.OkButton()->Caption(), QStringLiteral("Continue"));

    // Glyphs at the title bar's right end: 500, 850 and 1220 twips from the
    // right, 60 down, each 21 px square and in front of the title bar.
    const struct {
      XpTopButtons* glyph;
      int value;
      QPoint at;
    } glyphs[] = {{demo.QuitGlyph(), XpTopButtons::kClose, QPoint(377, 4)},
                  {demo.MaximiseGlyph(), XpTopButtons::kMaximise, QPoint(353, 4)},
                  {demo.MinimiseGlyph(), XpTopButtons::kMinimise, QPoint(329, 4)}};
    for (const auto& g : glyphs) {
      QCOMPARE(g.glyph->Value(), g.value);
      QCOMPARE(g.glyph->geometry(), QRect(g.at, QSize(21, 21)));
      QCOMPARE(frame->childAt(g.at + QPoint(10, 10)), g.glyph);
    }

    // Rounded top corners, and the glyphs follow the right edge.
    QVERIFY(frame->KeepsShape());
    QVERIFY(!demo.mask().contains(QPoint(0, 0)));
    QVERIFY(!demo.mask().contains(QPoint(409, 0)));
    demo.resize(510, 332);
    QCOMPARE(demo.QuitGlyph()->pos(), QPoint(477, 4));
    QCOMPARE(demo.MinimiseGlyph()->pos(), QPoint(429, 4));
    QVERIFY(!demo.mask().contains(QPoint(509, 0)));
    QVERIFY(demo.mask().contains(QPoint(409, 0)));
    demo.resize(410, 332);
  }
};

QTEST_MAIN(TestDemoWindow)
#include "tst_demowindow.moc"
