/*
 * Checks that PictureStrip cuts a grid picture into equal cells numbered row by row, that each
 * CellPicture call returns a separate copy, and that an out-of-grid index or a strip built without
 * a picture yields a null image. Cells are told apart by a red value of ten times their index.
 */
#include <QTest>

#include "PictureStrip.h"

using halvorn::xp::PictureStrip;

namespace {
// A strip whose every cell is filled with its own index as the red channel,
// so a cell can be told apart by any one of its pixels.
QImage NumberedStrip(int rows, int columns, int cw, int ch) {
  // Cell i sits at grid column i % columns and row i / columns; for 2 rows of 3 cells of 18 x 21,
  // cell 4 fills x 18..35, y 21..41 with red 40.
  QImage img(columns * cw, rows * ch, QImage::Format_RGB32);
  for (int i = 0; i < rows * columns; ++i)
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x)
        img.setPixel((i % columns) * cw + x, (i / columns) * ch + y, qRgb(i * 10, 0, 0));
  return img;
}
}  // namespace

class TestPictureStrip : public QObject {
  Q_OBJECT
 private slots:
  void cellsAreNumberedRowMajor_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("index");
    QTest::newRow("one row, first cell is leftmost") << 1 << 5 << 0;
    QTest::newRow("one row, last cell is rightmost") << 1 << 5 << 4;
    QTest::newRow("one column, last cell is the bottom one") << 12 << 1 << 11;
    QTest::newRow("grid, second row") << 2 << 3 << 4;
  }
  void cellsAreNumberedRowMajor() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, index);
    const PictureStrip strip(NumberedStrip(rows, columns, 18, 21), rows, columns);
    const QImage cell = strip.CellPicture(index);
    QCOMPARE(cell.size(), QSize(18, 21));
    // Checking the opposite corners (0, 0) and (17, 20) shows the cell is cut at the right offset,
    // not one pixel off.
    QCOMPARE(qRed(cell.pixel(0, 0)), index * 10);
    QCOMPARE(qRed(cell.pixel(17, 20)), index * 10);
  }

  void copiesAreFreshAndLeaveTheStripAlone() {
    PictureStrip strip(NumberedStrip(1, 4, 21, 21), 1, 4);
    QImage first = strip.CellPicture(2);
    // Painting over the returned copy must leave cell 2 of the strip at red 20.
    first.fill(Qt::white);
    const QImage second = strip.CellPicture(2);
    QCOMPARE(qRed(second.pixel(3, 3)), 20);
    QCOMPARE(strip.CellPicture(2), second);
  }

  void indexOutsideTheGridGivesAnEmptyPicture_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the end") << 5;
    QTest::newRow("far past") << 32767;
  }
  void indexOutsideTheGridGivesAnEmptyPicture() {
    QFETCH(int, index);
    const PictureStrip strip(NumberedStrip(1, 5, 18, 21), 1, 5);
    QVERIFY(strip.CellPicture(index).isNull());
    // A default-constructed strip holds no picture, so even index 0 gives a null image.
    QVERIFY(PictureStrip().CellPicture(0).isNull());
  }
};

QTEST_MAIN(TestPictureStrip)
#include "tst_picturestrip.moc"
