// The frame's pictures, the key-colour shape of a window and always-on-top.
#include <QPainter>
#include <QSet>
#include <QTest>

#include "FramePictures.h"
#include "FramedWindow.h"
#include "TransColour.h"
#include "XpCanvas.h"

using namespace halvorn::xp;
using namespace halvorn::xp::test;

namespace {

using Pixel = std::pair<int, int>;

// The corner pixels of a window W wide with rounded top corners, as listed
// row by row from the left: row 0 five, row 1 three, row 2 two, rows 3 and 4
// one, and the same from the right.
QSet<Pixel> RoundedCorners(int W) {
  const int depth[] = {5, 3, 2, 1, 1};
  QSet<Pixel> corners;
  for (int y = 0; y < 5; ++y)
    for (int c = 0; c < depth[y]; ++c) {
      corners.insert({c, y});
      corners.insert({W - 1 - c, y});
    }
  return corners;
}

// Pixels of the top six rows outside the window's shape.
QSet<Pixel> CutPixels(const QWidget* w) {
  QSet<Pixel> cut;
  const QRegion shape = w->mask();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < w->width(); ++x)
      if (!shape.contains(QPoint(x, y))) cut.insert({x, y});
  return cut;
}

QSet<Pixel> KeyPixels(const QImage& img) {
  QSet<Pixel> found;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) found.insert({x, y});
  return found;
}

// A solid patch in the key colour, placed by a window.
class KeyPatch : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 0, 255));
  }
};

}  // namespace

class TestXpCanvasShape : public QObject {
  Q_OBJECT

 private slots:
  // ------------------------------------------------------------ pictures

  void piecesHaveTheirSizesAndOnlyTheCornersAreKeyed_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("inactive") << false;
  }
  void piecesHaveTheirSizesAndOnlyTheCornersAreKeyed() {
    QFETCH(bool, active);
    const FramePieces& p = active ? ActiveFramePieces() : InactiveFramePieces();
    QCOMPARE(p.top.size(), QSize(66, 29));
    QCOMPARE(p.topmax.size(), QSize(66, 29));
    QCOMPARE(p.left.size(), QSize(5, 31));
    QCOMPARE(p.right.size(), QSize(5, 31));
    QCOMPARE(p.bottom.size(), QSize(49, 5));
    QCOMPARE(KeyPixels(p.top), RoundedCorners(66));
    for (const QImage* img : {&p.topmax, &p.left, &p.right, &p.bottom}) QVERIFY(KeyPixels(*img).isEmpty());
    // Apart from the corners, both title pieces share their middle.
    QCOMPARE(p.top.copy(5, 0, 56, 29), p.topmax.copy(5, 0, 56, 29));
    QVERIFY(KeyPixels(DefaultFrameIcon()).isEmpty());
  }

  void activeLooksSaturatedBlueInactivePale() {
    const QColor active = QColor(ActiveFramePieces().topmax.pixel(30, 14));
    const QColor inactive = QColor(InactiveFramePieces().topmax.pixel(30, 14));
    QVERIFY(active.blue() > active.red() && active.blue() > active.green());
    QVERIFY(inactive.blue() > inactive.red());
    QVERIFY(active.hsvSaturation() > 200);
    QVERIFY(inactive.hsvSaturation() < 140);
    QVERIFY(inactive.value() > 180);
  }

  void defaultIconIs16Square() {
    const QImage& icon = DefaultFrameIcon();
    QCOMPARE(icon.size(), QSize(16, 16));
    QVERIFY(qAlpha(icon.pixel(8, 8)) == 255);
  }

  // ------------------------------------------------------------ shape

  void normalWindowLosesExactlyTheCornerPixels_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<bool>("active");
    QTest::newRow("410, active") << 410 << true;
    QTest::newRow("410, inactive") << 410 << false;
    QTest::newRow("649, active") << 649 << true;
  }
  void normalWindowLosesExactlyTheCornerPixels() {
    QFETCH(int, W);
    QFETCH(bool, active);
    FramedWindow f(QSize(W, 332));
    f.Shown();
    if (!active) {
      f.frame->ShowInactiveFrame();
      f.frame->Redraw();
    }
    f.frame->make_trans(f.window.get());
    QVERIFY(f.frame->KeepsShape());
    QCOMPARE(CutPixels(f.window.get()), RoundedCorners(W));
    // Below the top six rows the shape is whole.
    const QRegion shape = f.window->mask();
    QCOMPARE(shape.boundingRect(), QRect(0, 0, W, 332));
    QVERIFY(shape.contains(QRect(0, 6, W, 326)));
    // The frame paints the rounded ends itself from now on.
    const QImage shot = f.frame->grab().toImage();
    QCOMPARE(KeyPixels(shot.copy(0, 0, W, 29)), RoundedCorners(W));
  }

  void maximisedWindowKeepsItsFullRectangle() {
    FramedWindow f;
    f.Shown();
    f.window->setWindowState(Qt::WindowMaximized);
    f.frame->make_trans(f.window.get());
    QVERIFY(CutPixels(f.window.get()).isEmpty());
    QCOMPARE(f.window->mask(), QRegion(f.window->rect()));
    QVERIFY(KeyPixels(f.frame->grab().toImage()).isEmpty());
  }

  void keyColourElsewhereInTheTopRowsIsCutToo() {
    FramedWindow f;
    auto* patch = new KeyPatch(f.frame);
    patch->setGeometry(200, 4, 3, 4);  // rows 4 to 7, of which 4 and 5 are searched
    f.Shown();
    f.frame->make_trans(f.window.get());
    QSet<Pixel> expected = RoundedCorners(410);
    for (int y = 4; y < 6; ++y)
      for (int x = 200; x < 203; ++x) expected.insert({x, y});
    QCOMPARE(CutPixels(f.window.get()), expected);
    QVERIFY(f.window->mask().contains(QPoint(201, 6)));
  }

  void shapingTwiceGivesTheSameShape() {
    FramedWindow f;
    f.Shown();
    f.frame->make_trans(f.window.get());
    f.frame->make_trans(f.window.get());
    QCOMPARE(CutPixels(f.window.get()), RoundedCorners(410));
  }

  // The shape keeps up with the window, so a grown window shows all of itself
  // and its corners stay round.
  void shapeFollowsResizeMaximiseAndRestore() {
    FramedWindow f;
    f.Shown();
    f.frame->make_trans(f.window.get());
    f.window->resize(510, 400);
    QCOMPARE(f.window->mask().boundingRect(), QRect(0, 0, 510, 400));
    QCOMPARE(CutPixels(f.window.get()), RoundedCorners(510));
    f.window->setWindowState(Qt::WindowMaximized);
    QTRY_COMPARE(f.frame->size(), f.window->size());
    QCOMPARE(f.window->mask(), QRegion(f.window->rect()));
    f.window->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(f.frame->size(), f.window->size());
    QCOMPARE(CutPixels(f.window.get()), RoundedCorners(f.window->width()));
  }

  void aWindowWithoutFrameIsShapedFromThePaintedEnds() {
    FramedWindow f;
    QWidget bare(nullptr, Qt::FramelessWindowHint);
    bare.resize(300, 200);
    f.frame->make_trans(&bare);
    QCOMPARE(CutPixels(&bare), RoundedCorners(300));
    QVERIFY(!f.frame->KeepsShape());
  }

  void regionSearchesOnlyTheTopSixRowsOfTheSurface() {
    QImage surface(20, 10, QImage::Format_ARGB32);
    surface.fill(Qt::white);
    surface.setPixel(3, 0, qRgba(255, 0, 255, 255));
    surface.setPixel(4, 5, qRgba(255, 0, 255, 0));  // alpha does not count
    surface.setPixel(5, 6, qRgba(255, 0, 255, 255));  // row 6: not searched
    surface.setPixel(6, 1, qRgb(254, 0, 255));
    // A surface smaller than the window: what it does not cover is kept.
    const QRegion r = RegionWithoutColour(surface, QSize(30, 12), kKeyColour);
    QCOMPARE(r.boundingRect(), QRect(0, 0, 30, 12));
    QVERIFY(!r.contains(QPoint(3, 0)));
    QVERIFY(!r.contains(QPoint(4, 5)));
    QVERIFY(r.contains(QPoint(5, 6)));
    QVERIFY(r.contains(QPoint(6, 1)));
    QVERIFY(r.contains(QPoint(25, 0)));
    QCOMPARE(RegionWithoutColour(QImage(), QSize(30, 12), kKeyColour), QRegion(0, 0, 30, 12));
  }

  // ------------------------------------------------------------ always on top

  void alwaysOnTopTogglesTheHintAndReportsSuccess() {
    FramedWindow f;
    f.Shown();
    const QRect where = f.window->geometry();
    bool onTop = true;
    f.frame->AlwaysOnTop(f.window.get(), onTop);
    QVERIFY(onTop);
    QVERIFY(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(f.window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->geometry(), where);
    onTop = false;
    f.frame->AlwaysOnTop(f.window.get(), onTop);
    QVERIFY(onTop);
    QVERIFY(!(f.window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(f.window->isVisible());

    // A hidden window stays hidden; no window is no success.
    QWidget hidden;
    onTop = true;
    f.frame->AlwaysOnTop(&hidden, onTop);
    QVERIFY(onTop);
    QVERIFY(!hidden.isVisible());
    f.frame->AlwaysOnTop(nullptr, onTop);
    QVERIFY(!onTop);
  }
};

QTEST_MAIN(TestXpCanvasShape)
#include "tst_xpcanvas_shape.moc"
