#include <QSet>
#include <QTest>
#include <cmath>

#include "Artwork.h"
#include "Fonts.h"
#include "MainWindow.h"

namespace art = halvorn::windows;

namespace {

QImage Picture(const QString& name) {
  if (name == "splash") return art::SplashPicture();
  if (name == "info") return art::InfoSign();
  if (name == "sidebar") return art::MainSidebar();
  if (name == "header") return art::HeaderBar(art::MainWindow::ColumnBorders());
  if (name == "help") return art::HelpSidebar();
  if (name.startsWith("icon")) return art::ProgramIconImage(name.mid(4).toInt());
  return {};
}

double Luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The weakest contrast between `text` and any pixel of `area`.
double WeakestContrast(const QImage& image, const QRect& area, QRgb text) {
  double weakest = 1e9;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      weakest = std::min(weakest, Contrast(image.pixel(x, y), text));
  return weakest;
}

// Where the big splash title's letters fall inside their label.
QRect SplashTitleGlyphs() {
  const QFontMetrics fm(halvorn::platform::TahomaFont(48, true));
  const QRect box = art::kSplashTitleRect;
  const QRect tight = fm.tightBoundingRect("HLVN");
  const int left = box.left() + (box.width() - fm.horizontalAdvance("HLVN")) / 2;
  return tight.translated(left, box.top() + fm.ascent()).adjusted(-1, -1, 1, 1);
}

bool IsTransparentOrPanel(QRgb c) {
  return qAlpha(c) == 0 || (qRgb(qRed(c), qGreen(c), qBlue(c)) == art::kDialogPanelColour);
}

// Picture coordinates of a control placed in twips inside its window's frame
// when the picture itself stands at (left, top) twips.
QRect Within(int left, int top, int width, int height, int pictureLeft, int pictureTop) {
  return QRect((left - pictureLeft) / 15, (top - pictureTop) / 15, width / 15, height / 15);
}

}  // namespace

class TestArtwork : public QObject {
  Q_OBJECT
 private slots:
  void picturesHaveTheirSizesAndContent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("splash picture") << "splash" << QSize(258, 283) << false;
    QTest::newRow("information sign") << "info" << QSize(35, 37) << true;
    QTest::newRow("main sidebar") << "sidebar" << QSize(159, 571) << false;
    QTest::newRow("list header bar") << "header" << QSize(457, 20) << false;
    QTest::newRow("help sidebar") << "help" << QSize(139, 458) << false;
    QTest::newRow("icon 48") << "icon48" << QSize(48, 48) << true;
    QTest::newRow("icon 32") << "icon32" << QSize(32, 32) << true;
    QTest::newRow("icon 16") << "icon16" << QSize(16, 16) << true;
  }
  void picturesHaveTheirSizesAndContent() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QImage image = Picture(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    if (!alpha) QCOMPARE(image.depth(), 24);
    // Something is painted: more than a flat fill or a two-tone frame.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 8, qPrintable(QString("only %1 colours").arg(colours.size())));
    // And painted the same way every time.
    QCOMPARE(Picture(name), image);
  }

  void iconHoldsItsThreeSizes() {
    const QIcon icon = art::ProgramIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int s : {48, 32, 16}) {
      QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString("no %1 px image").arg(s)));
      const QImage image = icon.pixmap(QSize(s, s)).toImage();
      QCOMPARE(image.size(), QSize(s, s));
      // The corners are see-through, the middle is solid.
      QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(image.pixel(s - 1, s - 1)), 0);
      QCOMPARE(qAlpha(image.pixel(s / 2, s / 2)), 255);
    }
  }

  void iconImageAtOtherSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("24 is painted too") << 24 << true;
    QTest::newRow("one pixel") << 1 << true;
    QTest::newRow("zero gives nothing") << 0 << false;
    QTest::newRow("negative gives nothing") << -16 << false;
  }
  void iconImageAtOtherSizes() {
    QFETCH(int, size);
    QFETCH(bool, valid);
    const QImage image = art::ProgramIconImage(size);
    QCOMPARE(!image.isNull(), valid);
    if (valid) QCOMPARE(image.size(), QSize(size, size));
  }

  void sidebarEndsInTheFillerColour() {
    const QImage bar = art::MainSidebar();
    // The filler shape starts at 8640 twips in a frame where the sidebar
    // starts at 360: from that row down both must be the same colour.
    const int fillerRow = (8640 - 360) / 15;
    QVERIFY(art::kMainSidebarPlainFrom <= fillerRow);
    QCOMPARE(art::kSidebarBottomColour, qRgb(112, 112, 208));
    for (int y = art::kMainSidebarPlainFrom; y < bar.height(); ++y)
      for (int x = 0; x < bar.width(); ++x)
        if (bar.pixel(x, y) != art::kSidebarBottomColour)
          QFAIL(qPrintable(QString("pixel (%1, %2) is %3").arg(x).arg(y).arg(bar.pixel(x, y), 0, 16)));
    // A gradient, not a flat fill: the top is lighter.
    QVERIFY(Luminance(bar.pixel(2, 2)) > Luminance(art::kSidebarBottomColour) + 0.05);
  }

  void textOverThePicturesStaysLegible_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<double>("minimum");
    const QRgb black = qRgb(0, 0, 0);
    // Headings of the main window, in twips inside the frame; the sidebar stands at (60, 360).
    QTest::newRow("Options Menu") << "sidebar" << Within(360, 660, 1335, 255, 60, 360) << black << 7.0;
    QTest::newRow("New Script") << "sidebar" << Within(360, 3885, 1335, 255, 60, 360) << black << 7.0;
    QTest::newRow("Edit Menu") << "sidebar" << Within(360, 7080, 1335, 255, 60, 360) << black << 7.0;
    // Column names over the header bar at (2640, 1200), as far right as the
    // last name reaches; the last row is the accent line below the letters.
    QTest::newRow("column names") << "header" << Within(2730, 1250, 3600, 240, 2640, 1200) << black << 7.0;
    // Splash labels, in twips in the window; the picture stands at (45, 390).
    QTest::newRow("Loading...") << "splash" << Within(360, 3000, 1575, 255, 45, 390) << black << 7.0;
    QTest::newRow("progress text") << "splash" << Within(360, 3360, 3135, 1095, 45, 390) << black << 7.0;
    QTest::newRow("credit line") << "splash" << Within(2280, 2640, 1440, 195, 45, 390) << black << 4.5;
    // Where the big title's letters fall inside its label: white as meant,
    // and black, the label's default, still readable as large text.
    QTest::newRow("title in white") << "splash" << SplashTitleGlyphs() << art::kSplashTitleColour << 3.0;
    QTest::newRow("title in black") << "splash" << SplashTitleGlyphs() << black << 3.0;
  }
  void textOverThePicturesStaysLegible() {
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QFETCH(QRgb, text);
    QFETCH(double, minimum);
    const QImage image = Picture(name);
    QVERIFY2(image.rect().contains(area), qPrintable(QString("area %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    const double weakest = WeakestContrast(image, area, text);
    QVERIFY2(weakest >= minimum, qPrintable(QString("contrast %1").arg(weakest)));
  }

  void splashRectsMatchTheWindowLayout() {
    // The picture stands at (45, 390) twips; the labels are placed in twips.
    QCOMPARE(art::kSplashTitleRect, Within(240, 1080, 3495, 1215, 45, 390));
    QCOMPARE(art::kSplashCreditRect, Within(2280, 2640, 1440, 195, 45, 390));
    QCOMPARE(art::kSplashLoadingRect, Within(360, 3000, 1575, 255, 45, 390));
    QCOMPARE(art::kSplashMessageRect, Within(360, 3360, 3135, 1095, 45, 390));
    QVERIFY(art::kSplashPanelRect.contains(art::kSplashLoadingRect));
    QVERIFY(art::kSplashPanelRect.contains(art::kSplashMessageRect));
    QVERIFY(QRect(QPoint(0, 0), art::kSplashSize).contains(art::kSplashPanelRect));
    QVERIFY(!art::kSplashPanelRect.intersects(art::kSplashTitleRect));
  }

  void infoSignIsAWhiteBubbleOnAClearGround() {
    const QImage sign = art::InfoSign();
    // The ground: every corner is see-through.
    for (const QPoint corner : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 36), QPoint(34, 36)})
      QVERIFY2(IsTransparentOrPanel(sign.pixel(corner)), qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
    // The bubble: solid white on both sides of the letter.
    for (const QPoint inside : {QPoint(7, 14), QPoint(27, 14), QPoint(17, 26), QPoint(10, 8)}) {
      const QRgb c = sign.pixel(inside);
      QCOMPARE(qAlpha(c), 255);
      QVERIFY2(qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235,
               qPrintable(QString("%1,%2 is %3").arg(inside.x()).arg(inside.y()).arg(c, 0, 16)));
    }
    // The letter: a blue dot above a blue stem.
    for (const QPoint letter : {QPoint(17, 7), QPoint(17, 17)}) {
      const QRgb c = sign.pixel(letter);
      QVERIFY2(qBlue(c) > qRed(c) + 100 && qBlue(c) > 150,
               qPrintable(QString("%1,%2 is %3").arg(letter.x()).arg(letter.y()).arg(c, 0, 16)));
    }
    // Between dot and stem the bubble shows through.
    QVERIFY(qRed(sign.pixel(17, 11)) > 200);
  }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
