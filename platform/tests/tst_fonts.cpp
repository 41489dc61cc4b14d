// The program's faces: bold text must look bold beside the regular text.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "Fonts.h"

using namespace halvorn::platform;

namespace {

// How much ink `text` puts down: the sum of its darkness, black on white.
double Ink(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  // The 8-pixel margin leaves 4 pixels on each side, and drawing at 4 plus the ascent puts the
  // text's top 4 pixels down.
  QImage image(fm.horizontalAdvance(text) + 8, fm.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, 4 + fm.ascent(), text);
  p.end();
  double ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

}  // namespace

class TestFonts : public QObject {
  Q_OBJECT
 private slots:
  void boldLooksBold_data() {
    QTest::addColumn<QFont>("regular");
    QTest::addColumn<QFont>("bold");
    QTest::addColumn<QString>("text");
    QTest::newRow("Tahoma 8.25 pt") << TahomaFont(8.25) << TahomaFont(8.25, true) << "Script Filename:";
    QTest::newRow("Tahoma 48 pt") << TahomaFont(48) << TahomaFont(48, true) << "HLVN";
    QTest::newRow("MS Sans Serif 8.25 pt") << SansSerifFont(8.25) << SansSerifFont(8.25, true) << "Loading...";
    QTest::newRow("a regular font made bold") << TahomaFont(8.25) << BoldFont(TahomaFont(8.25)) << "Options Menu";
  }
  void boldLooksBold() {
    QFETCH(QFont, regular);
    QFETCH(QFont, bold);
    QFETCH(QString, text);
    QVERIFY(bold.bold());
    // Equal pixel sizes mean any difference in ink comes from the weight, not the size.
    QCOMPARE(bold.pixelSize(), regular.pixelSize());
    const double ratio = Ink(bold, text) / Ink(regular, text);
    // The bold text must put down more than 1.3 times the ink of the regular text.
    QVERIFY2(ratio > 1.3, qPrintable(QString("bold puts down %1 times the ink of regular").arg(ratio)));
  }

  void boldingTwiceChangesNothing() {
    const QFont once = BoldFont(TahomaFont(8.25));
    // Bolding twice gives the same font, and it matches asking for bold directly.
    QCOMPARE(BoldFont(once), once);
    QCOMPARE(TahomaFont(8.25, true), once);
  }

  void sizesArePixelsAtNinetySixDotsPerInch() {
    // Points become pixels at 96 per inch: 8.25 × 96 / 72 = 11, and 48 × 96 / 72 = 64.
    QCOMPARE(TahomaFont(8.25).pixelSize(), 11);
    QCOMPARE(TahomaFont(48, true).pixelSize(), 64);
    QCOMPARE(SansSerifFont(8.25, true).pixelSize(), 11);
  }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
