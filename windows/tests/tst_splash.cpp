// The splash window: its load, its layout and the progress texts of its
// first ticks. The fifth tick, the start-up itself, is tst_startup's.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "App.h"
#include "Artwork.h"
#include "ModalDriver.h"
#include "SplashWindow.h"
#include "StartupFixture.h"
#include "XpCanvas.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

class TestSplash : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test, so the window mask warnings stay quiet for every test of the
  // run.
  void initTestCase() { QuietWindowMaskWarnings(); }

  void loadSetsVersionAndCaption();
  void layout();
  void centredOnTheScreen();
  void timerRunsFromLoad();
  void progressTexts_data();
  void progressTexts();
  void labelsArePlainText();
};

void TestSplash::loadSetsVersionAndCaption() {
  StartupFolders f;
  // A stale version is stored before the App and the splash are built; the check below shows the
  // load replaces it with "2.3" rather than keeping "0.9".
  f.model.ProgramVersion = "0.9";
  App app(f.model);
  SplashWindow splash(app);

  QCOMPARE(f.model.ProgramVersion, std::string("2.3"));
  QCOMPARE(splash.objectName(), QStringLiteral("FRM_Splash"));
  QCOMPARE(splash.xp_canvas1->objectName(), QStringLiteral("xp_canvas1"));
  QCOMPARE(splash.xp_canvas1->Caption(), QStringLiteral("Halvorn       V2.3"));
  QVERIFY(splash.xp_canvas1->Fixed_Single());
  QVERIFY(!app.MainLoaded());  // nothing but the splash before the fifth tick
}

void TestSplash::layout() {
  StartupFolders f;
  App app(f.model);
  SplashWindow splash(app);

  // The window size is in pixels, while the children below are checked in twips through
  // GeometryTwips, each as (x, y, width, height).
  QCOMPARE(splash.size(), QSize(265, 313));
  QCOMPARE(splash.xp_canvas1->geometry(), QRect(0, 0, 265, 313));
  QCOMPARE(GeometryTwips(splash.Image1), QRect(45, 390, 3870, 4245));
  QCOMPARE(splash.Image1->Picture().size(), kSplashSize);
  // Painted in two steps, the ground on a worker, it is the one picture.
  QCOMPARE(splash.Image1->Picture(), SplashPicture());
  QCOMPARE(GeometryTwips(splash.Label2), QRect(240, 1080, 3495, 1215));
  QCOMPARE(splash.Label2->text(), QStringLiteral("HLVN"));
  QVERIFY(splash.Label2->font().bold());
  QCOMPARE(GeometryTwips(splash.Label3), QRect(2280, 2640, 1440, 195));
  QCOMPARE(GeometryTwips(splash.Label1), QRect(360, 3000, 1575, 255));
  QCOMPARE(splash.Label1->text(), QStringLiteral("Loading..."));
  QVERIFY(splash.Label1->font().bold());
  QCOMPARE(GeometryTwips(splash.LBL_Msg), QRect(360, 3360, 3135, 1095));
  QCOMPARE(splash.LBL_Msg->text(), QStringLiteral("...Forms..."));
  // The labels stand where the picture left room for them.
  const QPoint picture = splash.Image1->pos();
  // kSplashPanelRect is relative to the picture, so it is moved by the picture's position into the
  // splash's coordinates; only each label's top-left corner must fall inside it.
  QVERIFY(kSplashPanelRect.translated(picture).contains(splash.LBL_Msg->geometry().topLeft()));
  QVERIFY(kSplashPanelRect.translated(picture).contains(splash.Label1->geometry().topLeft()));
  // The whole credit line is readable in its place.
  QVERIFY(splash.Label3->fontMetrics().horizontalAdvance(splash.Label3->text()) <= splash.Label3->width());
}

void TestSplash::centredOnTheScreen() {
  StartupFolders f;
  App app(f.model);
  SplashWindow splash(app);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

  // Integer halves of the free room: for an available area of 1920 by 1040 at (0, 0), the 265 by
  // 313 splash stands at (827, 363).
  QCOMPARE(splash.pos(), QPoint(area.x() + (area.width() - splash.width()) / 2,
                                area.y() + (area.height() - splash.height()) / 2));
}

void TestSplash::timerRunsFromLoad() {
  StartupFolders f;
  App app(f.model);
  SplashWindow splash(app);

  QCOMPARE(splash.TIME->objectName(), QStringLiteral("TIME"));
  // Right after construction the 500 ms timer already runs and no tick has happened yet.
  QCOMPARE(splash.TIME->interval(), 500);
  QVERIFY(splash.TIME->isActive());
  QCOMPARE(splash.SplashTicks(), 0);
  // The timer drives the ticks (no steps by hand here).
  QTRY_COMPARE_WITH_TIMEOUT(splash.SplashTicks(), 1, 5000);
  // Once the first tick has come, the prefix check still holds if a later tick has already
  // appended a line, since each tick only adds to the text.
  QVERIFY(splash.LBL_Msg->text().startsWith(QStringLiteral("...Forms...")));
}

void TestSplash::progressTexts_data() {
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("text");

  // Each tick appends one line, joined by "\n", to the text of the tick before; the first adds
  // "...Graphics..." to the starting "...Forms...".
  const QString t1 = QStringLiteral("...Forms...\n...Graphics...");
  const QString t2 = t1 + QStringLiteral("\n...Detecting Counter-Strike Executable...");
  const QString t3 = t2 + QStringLiteral("\n...Initializing Script...");
  const QString t4 = t3 + QStringLiteral("\n...Complete.");
  QTest::newRow("tick 1") << 1 << t1;
  QTest::newRow("tick 2") << 2 << t2;
  QTest::newRow("tick 3") << 3 << t3;
  QTest::newRow("tick 4") << 4 << t4;
}

void TestSplash::progressTexts() {
  QFETCH(int, ticks);
  QFETCH(QString, text);
  StartupFolders f;
  App app(f.model);
  SplashWindow splash(app);
  // The timer is stopped so the tick count comes from the direct calls below alone.
  splash.TIME->stop();

  for (int i = 0; i < ticks; ++i) splash.TIME_Timer();

  QCOMPARE(splash.SplashTicks(), ticks);
  QCOMPARE(splash.LBL_Msg->text(), text);
  QVERIFY(!app.MainLoaded());
  QVERIFY(f.model.AppPath.empty());  // the settings are not loaded before the fifth tick
}

void TestSplash::labelsArePlainText() {
  StartupFolders f;
  App app(f.model);
  SplashWindow splash(app);

  // Qt::PlainText shows text such as "<b>" as it stands, where the automatic format could take it
  // for rich text.
  for (QLabel* label : {splash.Label1, splash.Label2, splash.Label3, splash.LBL_Msg})
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
