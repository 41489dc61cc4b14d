// Resizing a window by the frame's borders and grips.
#include <QTest>

#include "EdgeResize.h"
#include "FramedWindow.h"
#include "MouseDriver.h"
#include "XpCanvas.h"

using namespace halvorn::xp;
using namespace halvorn::xp::test;

// Registers TwipRect with Qt's meta-type system so a data column can hold it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(TwipRect)

class TestXpCanvasResize : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test function and restores the Desktop providers, so whatever one test
  // installed there does not reach the next.
  void cleanup() { halvorn::platform::Desktop::ResetProviders(); }

  // The rectangle for every edge code, at 15 twips to the pixel.
  void computesTheNewRectangle_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("resizes");
    QTest::addColumn<TwipRect>("expected");
    // The window is 410 x 332 px; at 15 twips per pixel a 10 px move is 150 twips, so moving the
    // left edge 10 px right gives Left 1500 + 150 = 1650 and Width 6150 - 150 = 6000.
    const TwipRect old{1500, 1500, 6150, 4980};
    QTest::newRow("left, 10 px right") << 0 << QPoint(10, 7) << true << TwipRect{1650, 1500, 6000, 4980};
    QTest::newRow("right, 10 px right") << 1 << QPoint(10, 7) << true << TwipRect{1500, 1500, 6300, 4980};
    // Top and bottom edges use only the vertical part of the move, as left and right use only the
    // horizontal part: the 3 px sideways here changes nothing.
    QTest::newRow("top, 10 px up") << 2 << QPoint(3, -10) << true << TwipRect{1500, 1350, 6150, 5130};
    QTest::newRow("bottom, 20 px lower") << 3 << QPoint(5, 20) << true << TwipRect{1500, 1500, 6150, 5280};
    QTest::newRow("bottom-right") << 4 << QPoint(10, 20) << true << TwipRect{1500, 1500, 6300, 5280};
    QTest::newRow("bottom-left") << 5 << QPoint(-10, 20) << true << TwipRect{1350, 1500, 6300, 5280};
    QTest::newRow("top-right") << 6 << QPoint(10, -20) << true << TwipRect{1500, 1200, 6300, 5280};
    QTest::newRow("top-left, 10 px up and left") << 7 << QPoint(-10, -10) << true
                                                 << TwipRect{1350, 1350, 6300, 5130};
    // A zero move still counts as a resize and gives back the old rectangle.
    QTest::newRow("no movement") << 4 << QPoint(0, 0) << true << old;
    // Codes 8 and -1 are not edges and give no rectangle.
    QTest::newRow("unknown edge") << 8 << QPoint(10, 10) << false << old;
    QTest::newRow("negative edge") << -1 << QPoint(10, 10) << false << old;
    // A width or height that would reach 0 or go below it gives no rectangle: 410 px here is 6150
    // twips, exactly the old width.
    QTest::newRow("width to 0") << 0 << QPoint(410, 0) << false << old;
    QTest::newRow("width below 0") << 1 << QPoint(-500, 0) << false << old;
    QTest::newRow("height to 0") << 2 << QPoint(0, 332) << false << old;
    QTest::newRow("height below 0") << 5 << QPoint(0, -400) << false << old;
    // The smallest result is one pixel each way: 409 px is 6135 twips, so Left is 1500 + 6135 =
    // 7635 and Width 6150 - 6135 = 15, and likewise Top is 6465 and Height 15.
    QTest::newRow("one pixel left") << 7 << QPoint(409, 331) << true << TwipRect{7635, 6465, 15, 15};
  }
  void computesTheNewRectangle() {
    QFETCH(int, edge);
    QFETCH(QPoint, move);
    QFETCH(bool, resizes);
    QFETCH(TwipRect, expected);
    const TwipRect old{1500, 1500, 6150, 4980};
    const QPoint start(700, 300);
    // The start point is the same for every row, so each row's move is the pointer's travel from
    // press to release.
    const std::optional<TwipRect> r = ResizedRect(edge, start, start + move, old);
    QCOMPARE(r.has_value(), resizes);
    // Fields are compared one at a time so that a failure names the field that differs.
    if (r) {
      QCOMPARE(r->Left, expected.Left);
      QCOMPARE(r->Top, expected.Top);
      QCOMPARE(r->Width, expected.Width);
      QCOMPARE(r->Height, expected.Height);
    }
  }

  // Pressing a border or grip and releasing it elsewhere, on a real window.
  void resizesTheWindowOnRelease_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QRect>("expected");  // window geometry after the release
    QTest::newRow("left border") << "picleft" << Qt::LeftButton << QPoint(10, 0) << QRect(110, 100, 400, 332);
    QTest::newRow("right border") << "picright" << Qt::LeftButton << QPoint(15, 4) << QRect(100, 100, 425, 332);
    QTest::newRow("right border, right button") << "picright" << Qt::RightButton << QPoint(15, 4)
                                                << QRect(100, 100, 425, 332);
    QTest::newRow("bottom border, middle button") << "picbottom" << Qt::MiddleButton << QPoint(3, 20)
                                                  << QRect(100, 100, 410, 352);
    QTest::newRow("grip 2, top edge") << "imgresize(2)" << Qt::LeftButton << QPoint(0, -10)
                                      << QRect(100, 90, 410, 342);
    QTest::newRow("grip 4, bottom-right") << "imgresize(4)" << Qt::LeftButton << QPoint(30, 20)
                                          << QRect(100, 100, 440, 352);
    QTest::newRow("grip 5, bottom-left") << "imgresize(5)" << Qt::LeftButton << QPoint(-20, 10)
                                         << QRect(80, 100, 430, 342);
    QTest::newRow("grip 6, top-right") << "imgresize(6)" << Qt::LeftButton << QPoint(20, 10)
                                       << QRect(100, 110, 430, 322);
    QTest::newRow("grip 7, top-left") << "imgresize(7)" << Qt::LeftButton << QPoint(-10, -10)
                                      << QRect(90, 90, 420, 342);
    QTest::newRow("no movement") << "imgresize(4)" << Qt::LeftButton << QPoint(0, 0) << QRect(100, 100, 410, 332);
    QTest::newRow("width would be 0") << "picleft" << Qt::LeftButton << QPoint(410, 0)
                                      << QRect(100, 100, 410, 332);
    QTest::newRow("height would be below 0") << "imgresize(2)" << Qt::LeftButton << QPoint(0, 500)
                                             << QRect(100, 100, 410, 332);
  }
  void resizesTheWindowOnRelease() {
    QFETCH(QString, part);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, move);
    QFETCH(QRect, expected);
    // Every row starts from a window at (100, 100), 410 x 332 px, as the check after the move
    // confirms.
    FramedWindow f;
    f.Shown();
    FakeCursor cursor;
    QWidget* w = f.Part(part);
    QVERIFY(w);
    const QPoint start(240, 180);
    // The fake cursor supplies the global position, and the frame records that position on press
    // as the drag start, not the local press point.
    cursor.SetGlobal(start);
    Press(w, QPointF(2, 2), button);
    QCOMPARE(f.frame->DragStart(), start);
    // Nothing moves between the press and the release.
    cursor.SetGlobal(start + move);
    Move(w, QPointF(2, 2) + move, button);
    QCOMPARE(f.window->geometry(), QRect(100, 100, 410, 332));
    Release(w, QPointF(2, 2) + move, button);
    QCOMPARE(f.frame->DragEnd(), start + move);
    // Only the release applies the resize: for the left border a 10 px move gives x 110 and width
    // 400, so the right edge stays at 510.
    QCOMPARE(f.window->geometry(), expected);
    // The frame follows the window and lays itself out for the new size.
    QCOMPARE(f.frame->size(), expected.size());
    // The bottom border sits 5 px above the frame's new bottom, which shows that the frame was
    // laid out again.
    QCOMPARE(f.Part("picbottom")->y(), expected.height() - 5);
  }

  // A maximised or minimised window, or a frame set fixed, ignores presses on every border and
  // grip.
  void nothingResizesInTheseStates_data() {
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << false << int(Qt::WindowMaximized);
    QTest::newRow("minimised") << false << int(Qt::WindowMinimized);
    QTest::newRow("fixed frame") << true << int(Qt::WindowNoState);
  }
  void nothingResizesInTheseStates() {
    QFETCH(bool, fixed);
    QFETCH(int, state);
    FramedWindow f;
    f.Shown();
    f.frame->SetFixed_Single(fixed);
    f.window->setWindowState(Qt::WindowStates(state));
    const QRect before = f.window->geometry();
    FakeCursor cursor;
    // The same press and release is made on each border and grip, and the geometry must be
    // unchanged after each one.
    for (const char* part : {"picright", "picleft", "picbottom", "imgresize(2)", "imgresize(4)", "imgresize(7)"}) {
      QWidget* w = f.Part(part);
      cursor.SetGlobal(QPoint(400, 300));
      Press(w, QPointF(1, 1));
      cursor.SetGlobal(QPoint(300, 200));
      Release(w, QPointF(1, 1));
      QCOMPARE(f.window->geometry(), before);
    }
  }

  // With a fixed frame the press and release record no drag points, so both stay the null QPoint.
  void aFixedFrameKeepsTheLastDragPoints() {
    FramedWindow f;
    f.Shown();
    f.frame->SetFixed_Single(true);
    FakeCursor cursor;
    cursor.SetGlobal(QPoint(400, 300));
    Press(f.Part("picright"), QPointF(1, 1));
    Release(f.Part("picright"), QPointF(1, 1));
    QCOMPARE(f.frame->DragStart(), QPoint());
    QCOMPARE(f.frame->DragEnd(), QPoint());
  }

  // The minimum is set before the window is shown. Dragging the bottom-right grip 200 px up and
  // left would give 210 x 132, but the window stops at 400 x 300.
  void theWindowsMinimumSizeHolds() {
    FramedWindow f;
    f.window->setMinimumSize(400, 300);
    f.Shown();
    FakeCursor cursor;
    QWidget* grip = f.frame->Grip(4);
    cursor.SetGlobal(QPoint(500, 400));
    Press(grip, QPointF(4, 6));
    cursor.SetGlobal(QPoint(300, 200));
    Release(grip, QPointF(4, 6));
    QCOMPARE(f.window->size(), QSize(400, 300));
  }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(TestXpCanvasResize)
#include "tst_xpcanvas_resize.moc"
