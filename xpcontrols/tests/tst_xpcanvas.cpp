// The window frame: its layout and painting, pointers, looks, caption,
// stored description, title-bar moving and maximising, and its own events.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Desktop.h"
#include "FramePictures.h"
#include "FramedWindow.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpCanvas.h"

using halvorn::platform::Desktop;
using halvorn::platform::PropertyBag;
using namespace halvorn::xp;
using namespace halvorn::xp::test;

namespace {

// Every pixel of column `x` of `picture` over its full height.
bool ColumnMatches(const QImage& shot, int shotX, int shotY, const QImage& piece, int pieceX) {
  // Masks off the alpha byte of both pixels, so only red, green and blue are compared; stops at
  // the first differing row.
  for (int y = 0; y < piece.height(); ++y)
    if ((shot.pixel(shotX, shotY + y) & 0xFFFFFF) != (piece.pixel(pieceX, y) & 0xFFFFFF)) return false;
  return true;
}

// The row counterpart: piece row pieceY across the piece's full width, placed at (shotX, shotY) in
// the shot.
bool RowMatches(const QImage& shot, int shotX, int shotY, const QImage& piece, int pieceY) {
  for (int x = 0; x < piece.width(); ++x)
    if ((shot.pixel(shotX + x, shotY) & 0xFFFFFF) != (piece.pixel(x, pieceY) & 0xFFFFFF)) return false;
  return true;
}

// The watches as focus leaving the frame leaves them: both running.
void Restart(XpCanvas* frame) {
  // Starting both timers by hand gives the watch slots a known state, so a test can then call them
  // directly instead of waiting.
  frame->Timer1()->start();
  frame->Timer2()->start();
}

// Renders the widget off screen and converts it, so every pixel read returns a 32-bit RGB value
// comparable with the pieces.
QImage Shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Decides which window the watches see as active; they start afresh with it.
struct ActiveWindowIs {
  // The provider lambda reads target through this, so the struct must outlive any watch tick run
  // while it is installed; the destructor puts the default providers back.
  explicit ActiveWindowIs(QWidget* w) { Set(w); }
  ~ActiveWindowIs() { Desktop::ResetProviders(); }
  void Set(QWidget* w) {
    target = w;
    Desktop::SetActiveWindowProvider([this] { return target; });
  }
  QWidget* target = nullptr;
};

}  // namespace

class TestXpCanvas : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs cleanup after every test function, so no test inherits an active-window provider
  // from the one before.
  void cleanup() { Desktop::ResetProviders(); }

  // ------------------------------------------------------------ layout

  void laysOutTheBoxesAndGrips_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::newRow("410 x 332") << 410 << 332;
    QTest::newRow("100 px wider") << 510 << 332;
    QTest::newRow("main window minimum") << 649 << 593;
  }
  void laysOutTheBoxesAndGrips() {
    QFETCH(int, W);
    QFETCH(int, H);
    FramedWindow f(QSize(W, H));
    f.Shown();
    QCOMPARE(f.frame->objectName(), QStringLiteral("xp_canvas1"));
    QCOMPARE(f.frame->geometry(), QRect(0, 0, W, H));
    // Title box 29 high across the full width, bottom box 5 high, side boxes 5 wide filling the H
    // - 34 rows between; for 410 x 332 the left box is (0, 29, 5, 298) and the right one starts at
    // x 405.
    QCOMPARE(f.Part("pictop")->geometry(), QRect(0, 0, W, 29));
    QCOMPARE(f.Part("picbottom")->geometry(), QRect(0, H - 5, W, 5));
    QCOMPARE(f.Part("picleft")->geometry(), QRect(0, 29, 5, H - 34));
    QCOMPARE(f.Part("picright")->geometry(), QRect(W - 5, 29, 5, H - 34));
    // Caption at (26, 6) lies right of the 16 x 16 icon, which covers x 6..21; its shadow is
    // offset by (2, 2).
    QCOMPARE(f.Part("lblcaption")->pos(), QPoint(26, 6));
    QCOMPARE(f.Part("lblshadow")->pos(), QPoint(28, 8));
    QCOMPARE(f.Part("imgicon")->geometry(), QRect(6, 8, 16, 16));

    QWidget* top = f.Part("pictop");
    QWidget* bottom = f.Part("picbottom");
    // Grip rectangles are in their box's own coordinates: 7, 2 and 6 split the title box's top 9
    // rows into left corner, middle strip and right corner, grip 2 spanning x 9..400 when W is
    // 410. In the 5-row bottom box, grip 5 starts at its top and runs 4 rows past it, while grip 4
    // starts at y -4.
    const struct {
      int index;
      QWidget* box;
      QRect where;
    } grips[] = {{7, top, QRect(0, 0, 9, 9)},
                 {2, top, QRect(9, 0, W - 18, 9)},
                 {6, top, QRect(W - 9, 0, 9, 9)},
                 {5, bottom, QRect(0, 0, 9, 9)},
                 {4, bottom, QRect(W - 9, -4, 9, 9)}};
    for (const auto& g : grips) {
      QWidget* grip = f.Part(QStringLiteral("imgresize(%1)").arg(g.index));
      // QVERIFY2 names the failing index when no child carries that name, before the later checks
      // would use a null pointer.
      QVERIFY2(grip, qPrintable(QString::number(g.index)));
      // Finding a grip by name and by Grip(index) must give the same widget.
      QCOMPARE(grip, f.frame->Grip(g.index));
      QCOMPARE(grip->parentWidget(), g.box);
      QCOMPARE(grip->geometry(), g.where);
    }
  }

  void titleStackingPutsCaptionInFrontOfTheGrips() {
    FramedWindow f;
    f.Shown();
    f.frame->SetCaption(QStringLiteral("Message"));
    QWidget* top = f.Part("pictop");
    // Row 7 of the caption lies in the grips' 9 rows; the caption wins there.
    QCOMPARE(top->childAt(30, 7), f.Part("lblcaption"));
    // (10, 10) falls inside the icon's 6..21 by 8..23, below the grips' rows 0..8; (200, 4) lies
    // in grip 2 and (405, 4) past it in grip 6.
    QCOMPARE(top->childAt(10, 10), f.Part("imgicon"));
    QCOMPARE(top->childAt(200, 4), f.frame->Grip(2));
    QCOMPARE(top->childAt(405, 4), f.frame->Grip(6));
    QCOMPARE(top->childAt(3, 3), f.frame->Grip(7));
  }

  void paintsTitleEndsOneToOneAndStretchesTheRest_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::newRow("410 x 332") << 410 << 332;
    QTest::newRow("100 px wider") << 510 << 332;
  }
  void paintsTitleEndsOneToOneAndStretchesTheRest() {
    QFETCH(int, W);
    QFETCH(int, H);
    FramedWindow f(QSize(W, H));
    f.Shown();
    // An empty caption leaves no text in the title area whose columns are compared below.
    f.frame->SetCaption(QString());
    f.frame->SetFocus();  // the active look, whatever the watches saw meanwhile
    const FramePieces& p = ActiveFramePieces();
    const QImage shot = Shot(f.frame);
    QCOMPARE(shot.size(), QSize(W, H));
    // Ends: the square piece's five columns, unscaled.
    for (int c = 0; c < 5; ++c) {
      QVERIFY2(ColumnMatches(shot, c, 0, p.topmax, c), qPrintable(QString("left end %1").arg(c)));
      // The right end maps frame column W - 5 + c to piece column 61 + c, so those five columns
      // land one to one whatever W is.
      QVERIFY2(ColumnMatches(shot, W - 5 + c, 0, p.topmax, 61 + c), qPrintable(QString("right end %1").arg(c)));
    }
    // Middle: the piece's middle columns, stretched over the rest.
    for (int x : {5, W / 2, W - 6}) QVERIFY2(ColumnMatches(shot, x, 0, p.topmax, 30), qPrintable(QString::number(x)));
    // The rounded piece is not painted on an unshaped window.
    QVERIFY((shot.pixel(0, 0) & 0xFFFFFF) != (kKeyColour & 0xFFFFFF));
    // Borders: side pieces stretched down; the bottom piece like the title,
    // its five-column ends (the corners) one to one and its middle stretched.
    for (int y : {29, H / 2, H - 6}) {
      // Rows 29, just under the title, H / 2 and H - 6 of each side border all equal its piece's
      // row 0.
      QVERIFY(RowMatches(shot, 0, y, p.left, 0));
      QVERIFY(RowMatches(shot, W - 5, y, p.right, 0));
    }
    for (int c = 0; c < 5; ++c) {
      QVERIFY2(ColumnMatches(shot, c, H - 5, p.bottom, c), qPrintable(QString("bottom left %1").arg(c)));
      // Bottom corners: frame columns W - 5 + c take bottom-piece columns 44 + c, from row H - 5
      // down.
      QVERIFY2(ColumnMatches(shot, W - 5 + c, H - 5, p.bottom, 44 + c), qPrintable(QString("bottom right %1").arg(c)));
    }
    // The bottom border's middle: columns 5, W / 3 and W - 6 all equal bottom-piece column 24.
    for (int x : {5, W / 3, W - 6}) QVERIFY(ColumnMatches(shot, x, H - 5, p.bottom, 24));
    // The inner area shows the back colour.
    QCOMPARE(QColor(shot.pixel(W / 2, H / 2)), QColor(236, 233, 216));
  }

  // The window's outer edge runs on unbroken down both sides, round the
  // bottom corners and along the bottom, in either look.
  void outerEdgeRunsRoundTheBottomCorners() {
    const int W = 410;
    const int H = 332;
    FramedWindow f(QSize(W, H));
    f.Shown();
    for (const bool active : {true, false}) {
      if (active) f.frame->ShowActiveFrame();
      else f.frame->ShowInactiveFrame();
      f.frame->Redraw();
      const QImage shot = Shot(f.frame);
      // The edge colour is taken from each look's left piece at (0, 0); column 0, column W - 1 and
      // row H - 1 must show it over their whole length, corners included.
      const QRgb edge = (active ? ActiveFramePieces() : InactiveFramePieces()).left.pixel(0, 0) & 0xFFFFFF;
      for (int y = 0; y < H; ++y) {
        QVERIFY2((shot.pixel(0, y) & 0xFFFFFF) == edge, qPrintable(QString("left, row %1").arg(y)));
        QVERIFY2((shot.pixel(W - 1, y) & 0xFFFFFF) == edge, qPrintable(QString("right, row %1").arg(y)));
      }
      for (int x = 0; x < W; ++x)
        QVERIFY2((shot.pixel(x, H - 1) & 0xFFFFFF) == edge, qPrintable(QString("bottom, column %1").arg(x)));
      // Inside the edge, each side border's columns turn into the bottom's
      // rows at the corner, mitred.
      for (int c = 1; c < 5; ++c) {
        // On the diagonal, pixel (c, H - 1 - c) must equal side column c at mid-height and bottom
        // row H - 1 - c at mid-width; for c = 2, (2, 329) matches (2, 166) and (205, 329). The
        // right corner is checked against its side column only.
        QCOMPARE(shot.pixel(c, H - 1 - c), shot.pixel(c, H / 2));
        QCOMPARE(shot.pixel(c, H - 1 - c), shot.pixel(W / 2, H - 1 - c));
        QCOMPARE(shot.pixel(W - 1 - c, H - 1 - c), shot.pixel(W - 1 - c, H / 2));
      }
    }
  }

  // ------------------------------------------------------------ pointers

  void pointersFollowFixedSingleAndWindowState_data() {
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("sizing");
    // Sizing pointers appear only on a resizable frame in the normal state; a fixed frame or a
    // maximised window gets the arrow on every part.
    QTest::newRow("resizable, normal") << false << false << true;
    QTest::newRow("resizable, maximised") << false << true << false;
    QTest::newRow("fixed, normal") << true << false << false;
    QTest::newRow("fixed, maximised") << true << true << false;
  }
  void pointersFollowFixedSingleAndWindowState() {
    QFETCH(bool, fixed);
    QFETCH(bool, maximised);
    QFETCH(bool, sizing);
    FramedWindow f;
    f.Shown();
    f.frame->SetFixed_Single(fixed);
    if (maximised) f.window->setWindowState(Qt::WindowMaximized);
    f.frame->Redraw();
    const struct {
      const char* part;
      Qt::CursorShape shape;
    } expected[] = {{"picleft", Qt::SizeHorCursor},      {"picright", Qt::SizeHorCursor},
                    {"picbottom", Qt::SizeVerCursor},    {"imgresize(6)", Qt::SizeBDiagCursor},
                    {"imgresize(2)", Qt::SizeVerCursor}, {"imgresize(4)", Qt::SizeFDiagCursor},
                    {"imgresize(5)", Qt::SizeBDiagCursor}, {"imgresize(7)", Qt::SizeFDiagCursor}};
    for (const auto& e : expected)
      QCOMPARE(f.Part(e.part)->cursor().shape(), sizing ? e.shape : Qt::ArrowCursor);
  }

  void pointersComeBackAfterRestoringAndStayWhileMinimised() {
    FramedWindow f;
    f.Shown();
    f.window->setWindowState(Qt::WindowMaximized);
    f.frame->Redraw();
    // Only maximising takes the sizing pointers away: restoring brings them back, and minimising
    // leaves them, grips included.
    QCOMPARE(f.Part("picleft")->cursor().shape(), Qt::ArrowCursor);
    f.window->setWindowState(Qt::WindowNoState);
    f.frame->Redraw();
    QCOMPARE(f.Part("picleft")->cursor().shape(), Qt::SizeHorCursor);
    f.window->setWindowState(Qt::WindowMinimized);
    f.frame->Redraw();
    QCOMPARE(f.Part("picleft")->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(f.Part("imgresize(7)")->cursor().shape(), Qt::SizeFDiagCursor);
  }

  void aFrameWithoutWindowHasDefaultPointers() {
    // A frame built with no parent, outside any FramedWindow, gets arrow pointers after Redraw
    // though it is neither fixed nor maximised.
    XpCanvas loose(nullptr, QStringLiteral("loose"));
    loose.resize(200, 100);
    loose.Redraw();
    // With no FramedWindow helper, parts are found by object name directly.
    QCOMPARE(loose.findChild<QWidget*>("picleft")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(loose.Grip(4)->cursor().shape(), Qt::ArrowCursor);
  }

  // ------------------------------------------------------------ looks

  void startsActiveWithBothWatchesRunning() {
    FramedWindow f;
    // Checked before Shown: construction alone gives the active look with both 10 ms watches
    // running.
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(f.frame->Timer1()->isActive());
    QVERIFY(f.frame->Timer2()->isActive());
    QCOMPARE(f.frame->Timer1()->interval(), 10);
    QCOMPARE(f.frame->Timer2()->interval(), 10);
  }

  void watchesSwitchTheLookAndStopThemselves() {
    FramedWindow f;
    f.Shown();
    QWidget other;
    ActiveWindowIs active(f.window.get());
    // Each slot is then called by hand, so the test decides exactly when a watch looks at the
    // active window.
    Restart(f.frame);
    f.frame->Timer1_Timer();  // still its own window: keeps waiting
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(f.frame->Timer1()->isActive());

    active.Set(&other);
    f.frame->Timer2_Timer();  // another window is active: keeps waiting
    QVERIFY(f.frame->Timer2()->isActive());
    // With another window active, Timer1 switches to the inactive look and stops itself.
    f.frame->Timer1_Timer();
    QVERIFY(!f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer1()->isActive());
    const QImage inactive = Shot(f.frame);
    // The grab after the switch must use the inactive pieces in the title, the left border and the
    // bottom border's stretched middle at y 327.
    QVERIFY(ColumnMatches(inactive, 2, 0, InactiveFramePieces().topmax, 2));
    QVERIFY(RowMatches(inactive, 0, 100, InactiveFramePieces().left, 0));
    QVERIFY(ColumnMatches(inactive, 200, 327, InactiveFramePieces().bottom, 24));

    active.Set(f.window.get());
    // Once its own window is active again, Timer2 restores the active look and stops.
    f.frame->Timer2_Timer();
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer2()->isActive());
    QVERIFY(ColumnMatches(Shot(f.frame), 2, 0, ActiveFramePieces().topmax, 2));
  }

  // With no active window in the program (another program is active, or the
  // window manager moves a window) the window has been left: Timer1 turns it
  // inactive and stops; Timer2 waits for the window itself to come back.
  void withNoActiveWindowTheLookTurnsInactiveUntilTheWindowReturns() {
    FramedWindow f;
    f.Shown();
    ActiveWindowIs active(nullptr);
    Restart(f.frame);
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    f.frame->WatchTick();
    f.frame->WatchTick();
    // Two ticks with no active window give one Resize only, so the second tick does not redraw the
    // already inactive look.
    QCOMPARE(resized.count(), 1);
    QVERIFY(!f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer1()->isActive());
    QVERIFY(f.frame->Timer2()->isActive());
    active.Set(f.window.get());
    // Timer2 is still running, so the next tick with the window active brings the look back and
    // stops it.
    f.frame->WatchTick();
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer2()->isActive());
  }

  // A script editor is open over the main window and asks a question; once
  // the question is answered the editor is where the user is, so the main
  // window's frame must not take the active look in the moment before the
  // editor gets activation back.
  void answeringAQuestionLeavesTheMainFrameInactive() {
    FramedWindow main(QSize(410, 332), QPoint(50, 50));
    main.Shown();
    // No provider is set here, so the watches read the program's real active window;
    // qWaitForWindowActive makes each activation take effect before the next step.
    main.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    main.frame->setFocus();
    FramedWindow editor(QSize(200, 200), QPoint(120, 120));
    editor.window->setWindowModality(Qt::ApplicationModal);
    editor.Shown();
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    editor.frame->setFocus();
    // The real watches get up to 5 s to notice the modal editor and turn the main frame inactive.
    QTRY_VERIFY_WITH_TIMEOUT(!main.frame->IsActiveLook(), 5000);
    QVERIFY(main.frame->Timer2()->isActive());  // waits for the main window to come back

    FramedWindow question(QSize(150, 100), QPoint(150, 150));
    question.window->setWindowModality(Qt::ApplicationModal);
    question.Shown();
    question.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(question.window.get()));
    question.window->hide();
    // Calling Timer2_Timer right after the question is hidden checks the moment before the editor
    // is active again; the frame must stay inactive then and through 50 ms of real ticks, with
    // Timer2 still waiting.
    main.frame->Timer2_Timer();
    QVERIFY(!main.frame->IsActiveLook());
    QTest::qWait(50);
    QVERIFY(!main.frame->IsActiveLook());
    QVERIFY(main.frame->Timer2()->isActive());
  }

  void runningWatchesActOnTheirOwn() {
    FramedWindow f;
    f.Shown();
    QWidget other;
    ActiveWindowIs active(&other);
    Restart(f.frame);
    // No manual calls: QTRY_VERIFY_WITH_TIMEOUT spins the event loop, so the 10 ms timers fire by
    // themselves in both directions.
    QTRY_VERIFY_WITH_TIMEOUT(!f.frame->IsActiveLook(), 5000);
    QVERIFY(!f.frame->Timer1()->isActive());
    active.Set(f.window.get());
    QTRY_VERIFY_WITH_TIMEOUT(f.frame->IsActiveLook(), 5000);
    QVERIFY(!f.frame->Timer2()->isActive());
  }

  void setFocusStopsBothWatchesAndShowsActive() {
    FramedWindow f;
    f.Shown();
    f.frame->ShowInactiveFrame();
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    // SetFocus, the frame's own method and not QWidget::setFocus, gives the active look with a
    // single redraw, seen as one Resize, and leaves neither watch running.
    f.frame->SetFocus();
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer1()->isActive());
    QVERIFY(!f.frame->Timer2()->isActive());
    QCOMPARE(resized.count(), 1);
  }

  void focusEnteringShowsActiveAndLeavingRestartsTheWatches() {
    FramedWindow f;
    f.Shown();
    auto* edit = new QLineEdit(f.frame);  // a control the window placed in the frame
    QWidget elsewhere;
    // Both watches are stopped and the look forced inactive, so each emission below shows its own
    // effect.
    f.frame->Timer1()->stop();
    f.frame->Timer2()->stop();
    f.frame->ShowInactiveFrame();

    // Emitting focusChanged directly moves focus only as the frame sees it, without activating any
    // window.
    emit qApp->focusChanged(nullptr, edit);  // focus enters
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer1()->isActive());
    QVERIFY(!f.frame->Timer2()->isActive());

    emit qApp->focusChanged(edit, f.frame);  // moves within: only the frame's own receipt
    QVERIFY(!f.frame->Timer2()->isActive());

    emit qApp->focusChanged(f.frame, &elsewhere);  // leaves the frame
    QVERIFY(f.frame->Timer1()->isActive());
    QVERIFY(f.frame->Timer2()->isActive());

    emit qApp->focusChanged(&elsewhere, nullptr);  // not ours: nothing
    QVERIFY(f.frame->Timer1()->isActive());

    // Inactive again, so the last emission, where the frame itself takes focus, must bring the
    // active look back.
    f.frame->ShowInactiveFrame();
    emit qApp->focusChanged(nullptr, f.frame);  // the frame itself receives it
    QVERIFY(f.frame->IsActiveLook());
    QVERIFY(!f.frame->Timer1()->isActive());
    QVERIFY(!f.frame->Timer2()->isActive());
  }

  // ------------------------------------------------------------ caption and icon

  // The shadow is the system window-text colour of the fixed table: black,
  // whatever the desktop's theme.
  void shadowStaysDarkOnADarkDesktop() {
    const QPalette desktop = QGuiApplication::palette();
    // QPalette(button, window) gives a light button and a dark window colour; the desktop palette
    // saved above is restored afterwards.
    QApplication::setPalette(QPalette(QColor(240, 240, 240), QColor(30, 30, 30)));
    {
      FramedWindow f;
      f.frame->SetCaption(QStringLiteral("Message"));
      QCOMPARE(f.Part<QLabel>("lblshadow")->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QApplication::setPalette(desktop);
  }

  void captionShowsOverItsShadowAndTitlesTheWindow() {
    FramedWindow f;
    f.Shown();
    QSignalSpy changed(f.frame, &XpCanvas::PropertyChanged);
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    f.frame->SetCaption(QStringLiteral("Message"));
    auto* caption = f.Part<QLabel>("lblcaption");
    auto* shadow = f.Part<QLabel>("lblshadow");
    QCOMPARE(f.frame->Caption(), QStringLiteral("Message"));
    QCOMPARE(caption->text(), QStringLiteral("Message"));
    QCOMPARE(shadow->text(), QStringLiteral("Message"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Message"));
    // The shadow sits exactly two pixels right and down, sized like the caption, which takes its
    // own size hint.
    QCOMPARE(shadow->pos() - caption->pos(), QPoint(2, 2));
    QCOMPARE(caption->size(), caption->sizeHint());
    QCOMPARE(shadow->size(), caption->size());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(caption->font().bold());
    // A single SetCaption gives one PropertyChanged named Caption and one redraw.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Caption"));
    QCOMPARE(resized.count(), 1);

    // White text with a darker copy two pixels down and right.
    const QImage shot = Shot(f.frame);
    bool white = false;
    // Scans the caption's area in the grab for at least one pure white pixel, stopping at the
    // first.
    for (int y = 6; y < 29 && !white; ++y)
      for (int x = 26; x < 26 + caption->width() && !white; ++x) white = QColor(shot.pixel(x, y)) == Qt::white;
    QVERIFY(white);
  }

  void captionIsPlainText() {
    FramedWindow f;
    // Markup and an ampersand must show literally in both labels, and the window title gets the
    // same string unchanged.
    f.frame->SetCaption(QStringLiteral("<b>Buy</b> & Co"));
    QCOMPARE(f.Part<QLabel>("lblcaption")->textFormat(), Qt::PlainText);
    QCOMPARE(f.Part<QLabel>("lblshadow")->textFormat(), Qt::PlainText);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("<b>Buy</b> & Co"));
  }

  void iconIsStoredAndMarkedWithoutRedraw() {
    FramedWindow f;
    QSignalSpy changed(f.frame, &XpCanvas::PropertyChanged);
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    f.frame->SetIcon(red);
    QCOMPARE(f.frame->Icon(), red);
    // SetIcon reports the Icon change but raises no Resize, so it does not redraw; the picture
    // shows once the window is shown.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Icon"));
    QCOMPARE(resized.count(), 0);
    f.Shown();
    // Stretched to 16 x 16 at (6, 8).
    const QImage shot = Shot(f.frame);
    QCOMPARE(QColor(shot.pixel(6, 8)), QColor(Qt::red));
    // A 32 x 32 picture shrunk to 16 x 16 at (6, 8) covers 6..21 by 8..23, so (21, 23) is still
    // red and (22, 23) is not.
    QCOMPARE(QColor(shot.pixel(21, 23)), QColor(Qt::red));
    QVERIFY(QColor(shot.pixel(22, 23)) != QColor(Qt::red));
  }

  void fixedSingleRedrawsWithoutMark() {
    FramedWindow f;
    QSignalSpy changed(f.frame, &XpCanvas::PropertyChanged);
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    // The reverse of SetIcon: the frame redraws but reports no property change.
    f.frame->SetFixed_Single(true);
    QVERIFY(f.frame->Fixed_Single());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(resized.count(), 1);
  }

  // ------------------------------------------------------------ stored description

  void newInstanceTakesTheDefaults() {
    FramedWindow f;
    f.frame->SetFixed_Single(true);
    // InitProperties overrides earlier settings: Fixed_Single goes back to false, and the caption
    // becomes xp_canvas1, the frame's object name, which also titles the window.
    f.frame->InitProperties();
    QCOMPARE(f.frame->Caption(), QStringLiteral("xp_canvas1"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("xp_canvas1"));
    QVERIFY(!f.frame->Fixed_Single());
    QCOMPARE(f.frame->Icon(), DefaultFrameIcon());
  }

  void readsInOrderWithDefaults_data() {
    QTest::addColumn<PropertyBag>("bag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fixed");
    // Keys match regardless of case: the bag stores caption and fixed_single, and the frame reads
    // Caption and Fixed_Single. A text True counts as true; a text that is not a flag leaves the
    // default false.
    QTest::newRow("empty bag") << PropertyBag{} << "xp_canvas1" << false;
    QTest::newRow("lower-case keys as stored") << PropertyBag{{"caption", "Message"}, {"fixed_single", true}}
                                               << "Message" << true;
    QTest::newRow("text flag") << PropertyBag{{"Fixed_Single", "True"}} << "xp_canvas1" << true;
    QTest::newRow("damaged flag keeps the default") << PropertyBag{{"fixed_single", "maybe"}} << "xp_canvas1"
                                                    << false;
  }
  void readsInOrderWithDefaults() {
    QFETCH(PropertyBag, bag);
    QFETCH(QString, caption);
    QFETCH(bool, fixed);
    FramedWindow f;
    f.frame->ReadProperties(bag);
    // All three keys are read in this order even when the bag is empty or lacks them.
    QCOMPARE(bag.AccessLog(), (QStringList{"r:Caption", "r:Icon", "r:Fixed_Single"}));
    QCOMPARE(f.frame->Caption(), caption);
    QCOMPARE(f.window->windowTitle(), caption);
    QCOMPARE(f.frame->Fixed_Single(), fixed);
    QCOMPARE(f.frame->Icon(), DefaultFrameIcon());
  }

  void readsAStoredIcon() {
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(Qt::green);
    FramedWindow f;
    f.frame->ReadProperties(PropertyBag{{"icon", QVariant::fromValue(green)}});
    QCOMPARE(f.frame->Icon(), green);
    // A value that is not a picture puts the default icon back rather than keeping the green one
    // from the previous read.
    f.frame->ReadProperties(PropertyBag{{"icon", 42}});  // not a picture
    QCOMPARE(f.frame->Icon(), DefaultFrameIcon());
  }

  void writesOnlyWhatDiffersFromTheDefaults() {
    FramedWindow f;
    f.frame->InitProperties();
    PropertyBag bag;
    f.frame->WriteProperties(bag);
    // Each key is visited, but a value equal to its default is not stored, so the bag stays empty.
    QCOMPARE(bag.AccessLog(), (QStringList{"w:Caption", "w:Icon", "w:Fixed_Single"}));
    QCOMPARE(bag.Count(), 0);

    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(Qt::green);
    f.frame->SetCaption(QStringLiteral("Halvorn"));
    f.frame->SetIcon(green);
    f.frame->SetFixed_Single(true);
    f.frame->WriteProperties(bag);
    // With every value changed, all three keys are stored in the order they are written.
    QCOMPARE(bag.Keys(), (QStringList{"Caption", "Icon", "Fixed_Single"}));

    // What was written reads back the same.
    FramedWindow g;
    g.frame->ReadProperties(bag);
    QCOMPARE(g.frame->Caption(), QStringLiteral("Halvorn"));
    QCOMPARE(g.frame->Icon(), green);
    QVERIFY(g.frame->Fixed_Single());
  }

  // ------------------------------------------------------------ title bar

  void doubleClickOnTheTitleMaximisesAndRestores_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("title bar") << "pictop" << QPoint(200, 20);
    // (5, 5) is in caption coordinates, so both rows hit the title area; the second double-click
    // undoes the first.
    QTest::newRow("caption") << "lblcaption" << QPoint(5, 5);
  }
  void doubleClickOnTheTitleMaximisesAndRestores() {
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    FramedWindow f;
    f.Shown();
    f.frame->SetCaption(QStringLiteral("Halvorn"));
    QSignalSpy dbl(f.frame, &XpCanvas::DblClick);
    QTest::mouseDClick(f.Part(part), Qt::LeftButton, {}, at);
    QVERIFY(f.window->windowState() & Qt::WindowMaximized);
    QTest::mouseDClick(f.Part(part), Qt::LeftButton, {}, at);
    QVERIFY(!(f.window->windowState() & Qt::WindowMaximized));
    QCOMPARE(dbl.count(), 0);  // not the frame's own surface
  }

  void doubleClickRestoresAMinimisedWindow() {
    FramedWindow f;
    f.window->setWindowState(Qt::WindowMinimized);
    // The window is never shown; one double-click press on the title clears the minimised state
    // without maximising.
    DoubleClickPress(f.Part("pictop"), QPointF(200, 20));
    QCOMPARE(f.window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowStates());
  }

  void doubleClickOnAFixedFrameDoesNothing() {
    FramedWindow f;
    f.Shown();
    // With Fixed_Single set, a double-click leaves the window state untouched.
    f.frame->SetFixed_Single(true);
    QTest::mouseDClick(f.Part("pictop"), Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(f.window->windowState(), Qt::WindowNoState);
  }

  void draggingTheTitleMovesTheWindowByTheCursor_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title bar") << "pictop" << true;
    QTest::newRow("caption") << "lblcaption" << true;
    QTest::newRow("icon") << "imgicon" << false;
    // The frame is fixed in every row, so grip 2 does no sizing; only the title bar and the
    // caption drag, the icon never does.
    QTest::newRow("top grip of a fixed frame") << "imgresize(2)" << false;
  }
  void draggingTheTitleMovesTheWindowByTheCursor() {
    QFETCH(QString, part);
    QFETCH(bool, moves);
    FramedWindow f;
    f.Shown();
    f.frame->SetFixed_Single(true);
    f.frame->SetCaption(QStringLiteral("Halvorn"));
    FakeCursor cursor;
    QWidget* w = f.Part(part);
    const QRect before = f.window->geometry();
    // The window must follow the global cursor: press at (300, 110), then (330, 90) and (345, 95),
    // a total of (45, -15); the local event positions change by the same amounts.
    cursor.SetGlobal(QPoint(300, 110));
    Press(w, QPointF(4, 4));
    cursor.SetGlobal(QPoint(330, 90));
    Move(w, QPointF(34, -16), Qt::LeftButton);
    cursor.SetGlobal(QPoint(345, 95));
    Move(w, QPointF(49, -11), Qt::LeftButton);
    Release(w, QPointF(49, -11));
    const QRect expected = moves ? before.translated(45, -15) : before;
    QCOMPARE(f.window->geometry(), expected);
    // After the release, moving no longer drags.
    cursor.SetGlobal(QPoint(400, 400));
    Move(w, QPointF(100, 100));
    QCOMPARE(f.window->geometry(), expected);
  }

  void aMaximisedWindowDoesNotMove() {
    FramedWindow f;
    f.Shown();
    f.window->setWindowState(Qt::WindowMaximized);
    const QRect before = f.window->geometry();
    FakeCursor cursor;
    // A 50 x 50 drag on the title of a maximised window must leave its geometry unchanged.
    cursor.SetGlobal(QPoint(300, 10));
    Press(f.Part("pictop"), QPointF(300, 10));
    cursor.SetGlobal(QPoint(350, 60));
    Move(f.Part("pictop"), QPointF(350, 60), Qt::LeftButton);
    Release(f.Part("pictop"), QPointF(350, 60));
    QCOMPARE(f.window->geometry(), before);
  }

  // ------------------------------------------------------------ own events

  void redrawRaisesResizeExactlyOnce() {
    FramedWindow f;
    f.Shown();
    QSignalSpy resized(f.frame, &XpCanvas::Resize);
    // Redraw, a window resize that the frame follows to 500 x 400, and SetCaption each add exactly
    // one Resize.
    f.frame->Redraw();
    QCOMPARE(resized.count(), 1);
    f.window->resize(500, 400);
    QCOMPARE(f.frame->size(), QSize(500, 400));
    QCOMPARE(resized.count(), 2);
    f.frame->SetCaption(QStringLiteral("x"));
    QCOMPARE(resized.count(), 3);
  }

  void ownSurfaceRaisesMouseEventsAndClick() {
    FramedWindow f;
    f.Shown();
    QStringList order;
    connect(f.frame, &XpCanvas::MouseDown, f.frame, [&](int b, int s, float x, float y) {
      order << QStringLiteral("down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    connect(f.frame, &XpCanvas::MouseUp, f.frame, [&](int b, int, float, float) { order << QStringLiteral("up %1").arg(b); });
    connect(f.frame, &XpCanvas::Click, f.frame, [&] { order << "click"; });
    connect(f.frame, &XpCanvas::DblClick, f.frame, [&] { order << "dblclick"; });
    // The test expects the left button as 1, the right as 2 and Shift as 1; a press and release
    // give down, up and click, a double-click press gives dblclick without down, and the right
    // button gives no click.
    Press(f.frame, QPointF(100, 100), Qt::LeftButton, Qt::ShiftModifier);
    Release(f.frame, QPointF(100, 100));
    DoubleClickPress(f.frame, QPointF(100, 100));
    Release(f.frame, QPointF(100, 100));
    Press(f.frame, QPointF(100, 100), Qt::RightButton);
    Release(f.frame, QPointF(100, 100), Qt::RightButton);
    QCOMPARE(order, (QStringList{"down 1 1 100 100", "up 1", "click", "dblclick", "up 1", "down 2 0 100 100",
                                 "up 2"}));
    // Presses on the parts raise nothing.
    order.clear();
    // Presses on the title and border parts raise none of the frame's mouse signals.
    Press(f.Part("pictop"), QPointF(200, 20));
    Release(f.Part("pictop"), QPointF(200, 20));
    Press(f.Part("picleft"), QPointF(2, 50));
    Release(f.Part("picleft"), QPointF(2, 50));
    QCOMPARE(order, QStringList());
  }

  void keysReachTheFrameOnlyWithFocus() {
    FramedWindow f;
    f.Shown();
    QSignalSpy down(f.frame, &XpCanvas::KeyDown);
    QSignalSpy press(f.frame, &XpCanvas::KeyPress);
    QSignalSpy up(f.frame, &XpCanvas::KeyUp);
    auto* edit = new QLineEdit(f.frame);
    edit->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::keyClick(f.frame, Qt::Key_A);  // the frame has no focus
    QCOMPARE(down.count(), 0);
    f.frame->setFocus();
    QVERIFY(f.frame->hasFocus());
    QTest::keyClick(f.frame, 'A', Qt::ShiftModifier);
    // Shift goes down first, then A; both come up.
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.at(0).at(0).toInt(), 16);
    QCOMPARE(down.at(1).at(0).toInt(), 65);
    // The second KeyDown carries the shift value 1 beside 65; KeyPress fires once, for the
    // character 'A'.
    QCOMPARE(down.at(1).at(1).toInt(), 1);
    QCOMPARE(press.count(), 1);
    QCOMPARE(press.at(0).at(0).toInt(), int('A'));
    QCOMPARE(up.count(), 2);
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with the data
// functions feeding their rows.
QTEST_MAIN(TestXpCanvas)
#include "tst_xpcanvas.moc"
