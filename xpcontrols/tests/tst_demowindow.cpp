// The demo window: the frame and the buttons together, where a window of the
// program puts them. With HALVORN_SHOT naming a file, the test also saves a
// picture of the window on its screen there.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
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

    const QString shot = qEnvironmentVariable("HALVORN_SHOT");
    if (shot.isEmpty()) return;
    SaveShot(demo, shot);
    // And the look of a window that is not the active one.
    demo.Frame()->ShowInactiveFrame();
    demo.Frame()->Redraw();
    QString inactive = shot;
    inactive.insert(inactive.lastIndexOf('.') < 0 ? inactive.size() : inactive.lastIndexOf('.'), "-inactive");
    SaveShot(demo, inactive);
  }

 private:
  // What the screen shows around the window: the window over a plain desktop,
  // its corners cut where its shape leaves them out.
  static void SaveShot(QWidget& demo, const QString& file) {
    QWidget desktop(nullptr, Qt::FramelessWindowHint);
    desktop.setAttribute(Qt::WA_ShowWithoutActivating);
    desktop.setStyleSheet(QStringLiteral("background: rgb(58, 110, 165)"));
    desktop.setGeometry(demo.geometry().adjusted(-24, -24, 24, 24));
    desktop.show();
    demo.raise();
    demo.activateWindow();
    QTest::qWait(500);
    QImage image;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      image = demo.screen()->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height()).toImage();
    } else {
      image = QImage(desktop.size(), QImage::Format_RGB32);
      image.fill(QColor(58, 110, 165));
      QPainter p(&image);
      p.setClipRegion(demo.mask().translated(24, 24));
      p.drawPixmap(24, 24, demo.grab());
    }
    QVERIFY(image.save(file));
  }
};

QTEST_MAIN(TestDemoWindow)
#include "tst_demowindow.moc"
