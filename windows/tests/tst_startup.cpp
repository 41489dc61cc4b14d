// The whole start-up as the splash drives it: which dialogs open, when the
// main window is created, and what the settings and "Include Binds From" end
// up as.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "App.h"
#include "FolderList.h"
#include "GameFolderDialog.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ReportListView.h"
#include "SplashWindow.h"
#include "StartupFixture.h"
#include "TestCases.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

// The line the recorder logs for the first-run question: "prompt: " before its text, whose lines
// are split by CR LF.
const QString kFirstRunQuestion = QStringLiteral(
    "prompt: Thank you for downloading 'Halvorn V2.3'.\r\n\r\nWould you like to view the help files?");

// Starts the program and steps the splash through its five ticks; the
// dialogs of the fifth tick are answered by the actions lined up before.
void RunStartUp(App& app) {
  app.Start();
  // A QPointer, since the fifth tick may delete the splash; QVERIFY here only ends this helper,
  // and the calling test goes on with a failure recorded.
  QPointer<SplashWindow> splash = qobject_cast<SplashWindow*>(FindTopLevel(QStringLiteral("FRM_Splash")));
  QVERIFY(splash);
  // At most five ticks, stopping once the splash is gone; modal dialogs opened by a tick run
  // inside that call, so the actions queued with OnNextModal answer them.
  for (int i = 0; i < 5 && splash; ++i) splash->TIME_Timer();
}

}  // namespace

class TestStartup : public DialogTestCase {
  Q_OBJECT

 private slots:
  void storedFolderWithConfigOpensNoDialog_data();
  void storedFolderWithConfigOpensNoDialog();
  void storedFolderWithoutConfigAsksForTheFolder_data();
  void storedFolderWithoutConfigAsksForTheFolder();
  void acceptingAFolderWithoutConfigAtStartUp();
  void firstRunQuestion_data();
  void firstRunQuestion();
  void missingAutoFileAsksNothing();
};

void TestStartup::storedFolderWithConfigOpensNoDialog_data() {
  QTest::addColumn<QByteArray>("include");
  QTest::addColumn<QStringList>("binds");
  QTest::addColumn<bool>("ticked");

  // Rows: the include flag stored in the settings, the bindings of the game folder's config, and
  // whether the box ends ticked; it is ticked only for include 1 with at least one binding.
  QTest::newRow("include 0, bindings") << QByteArray("0") << QStringList{"w", "mouse1"} << false;
  QTest::newRow("include 1, bindings") << QByteArray("1") << QStringList{"w", "mouse1"} << true;
  QTest::newRow("include 1, no bindings") << QByteArray("1") << QStringList{} << false;
}

void TestStartup::storedFolderWithConfigOpensNoDialog() {
  QFETCH(QByteArray, include);
  QFETCH(QStringList, binds);
  QFETCH(bool, ticked);

  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"), binds);
  // Stores the existing game folder and the include flag; an auto file of "0" keeps the first-run
  // question from being asked.
  f.Settings(game.toUtf8(), include);
  f.Auto("0");
  App app(f.model);
  StartupRecorder rec(app);

  RunStartUp(app);

  // With a folder that holds a config no dialog opens: the main window is created between showing
  // and hiding the splash, and the event names the number of bindings read.
  const QStringList expected{QStringLiteral("show FRM_Splash"),
                             QStringLiteral("main window created, binds %1").arg(binds.size()),
                             QStringLiteral("hide FRM_Splash"), QStringLiteral("show FRM_Main")};
  QCOMPARE(rec.events, expected);
  MainWindow* main = app.Main();
  QVERIFY(main->isVisible());
  QCOMPARE(main->LBL_FileName->text(), QStringLiteral("Untitled.cfg"));
  QCOMPARE(f.model.ScriptFileName, std::string("Untitled.cfg"));
  QCOMPARE(main->LST_All->Count(), 0);
  QCOMPARE(main->CHK_Config->isChecked(), ticked);
  QCOMPARE(f.model.IncludeConfigBinds, int16_t(ticked ? 1 : 0));
  // The stored folder is kept with a "/" appended.
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(game) + "/");
  QCOMPARE(f.model.ConfigBindCount(), static_cast<int>(binds.size()));
}

void TestStartup::storedFolderWithoutConfigAsksForTheFolder_data() {
  QTest::addColumn<QString>("stored");  // below the test's root; "" for an empty line
  QTest::addColumn<QByteArray>("include");

  QTest::newRow("folder without config.cfg, include 1") << QStringLiteral("empty") << QByteArray("1");
  QTest::newRow("folder without config.cfg, include 0") << QStringLiteral("empty") << QByteArray("0");
  QTest::newRow("empty line (first start)") << QString() << QByteArray("0");
  QTest::newRow("folder that is gone") << QStringLiteral("gone") << QByteArray("1");
}

void TestStartup::storedFolderWithoutConfigAsksForTheFolder() {
  QFETCH(QString, stored);
  QFETCH(QByteArray, include);

  StartupFolders f;
  QString storedPath;
  // "empty" makes a folder that exists without a config, "gone" names a path under the root that
  // is never made, and "" leaves the stored line empty.
  if (stored == QLatin1String("empty")) storedPath = f.Folder(stored);
  if (stored == QLatin1String("gone")) storedPath = f.Root() + QStringLiteral("/gone");
  f.Settings(storedPath.toUtf8(), include);
  f.Auto("0");
  const QString game = f.GameFolder(QStringLiteral("Half-Life/cstrike"));
  App app(f.model);
  StartupRecorder rec(app);

  // Starts true so the check below fails unless the dialog action ran and saw the box unticked.
  bool tickedInDialog = true;
  QString openedAt;
  OnNextModal([&](QWidget* dlg) {
    auto* dialog = qobject_cast<GameFolderDialog*>(dlg);
    QVERIFY(dialog);
    tickedInDialog = app.Main()->CHK_Config->isChecked();
    openedAt = dialog->DIR_Folder->Path();
    // Moves the dialog to the prepared game folder; Continue then closes it and lets the start-up
    // go on.
    QVERIFY(dialog->DIR_Folder->SetPath(game));
    Click(dialog, QStringLiteral("CMD_Continue"));
  });
  RunStartUp(app);

  // The dialog's placement creates the main window before the bindings are
  // read, so its load step switches the include choice off.
  const QStringList expected{QStringLiteral("show FRM_Splash"),
                             QStringLiteral("game folder dialog, binds 0"),
                             QStringLiteral("main window created, binds 0"),
                             QStringLiteral("show FRM_CstrikePath"),
                             QStringLiteral("hide FRM_CstrikePath"),
                             QStringLiteral("hide FRM_Splash"),
                             QStringLiteral("show FRM_Main")};
  QCOMPARE(rec.events, expected);
  QVERIFY(!tickedInDialog);
  // Only the existing folder can be where the dialog opens; the other rows give no path to
  // compare.
  if (stored == QLatin1String("empty")) QCOMPARE(openedAt, storedPath);

  // The settings are rewritten with the chosen folder and include 0, each followed by CR LF, even
  // in the rows that stored 1.
  QCOMPARE(f.SettingsFile(), game.toUtf8() + "\r\n0\r\n");
  MainWindow* main = app.Main();
  QVERIFY(main->isVisible());
  QVERIFY(!main->CHK_Config->isChecked());
  QCOMPARE(f.model.IncludeConfigBinds, int16_t(0));
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(game) + "/");
  // The two bindings of the chosen folder are read after the dialog, yet the include choice stays
  // off.
  QCOMPARE(f.model.ConfigBindCount(), 2);
  QCOMPARE(main->LBL_FileName->text(), QStringLiteral("Untitled.cfg"));
  QCOMPARE(main->LST_All->Count(), 0);
}

void TestStartup::acceptingAFolderWithoutConfigAtStartUp() {
  StartupFolders f;
  // An empty stored folder with include 1 makes the game folder dialog open.
  f.Settings("", "1");
  f.Auto("0");
  const QString scripts = f.Folder(QStringLiteral("my scripts"));
  App app(f.model);
  StartupRecorder rec(app);

  OnNextModal([&](QWidget* dlg) {
    // The Yes for the no-config question is queued before Continue, because Continue opens that
    // question as a modal inside its own click.
    QVERIFY(qobject_cast<GameFolderDialog*>(dlg)->DIR_Folder->SetPath(scripts));
    ClickOnNextModal(QStringLiteral("CMD_Yes"));
    Click(dlg, QStringLiteral("CMD_Continue"));
  });
  RunStartUp(app);

  // The question's text is logged before its prompt window shows, and the prompt closes before the
  // game folder dialog does.
  const QStringList expected{
      QStringLiteral("show FRM_Splash"),
      QStringLiteral("game folder dialog, binds 0"),
      QStringLiteral("main window created, binds 0"),
      QStringLiteral("show FRM_CstrikePath"),
      QStringLiteral("prompt: ") + QString::fromLatin1(GameFolderDialog::kNoConfigQuestion),
      QStringLiteral("show FRM_PromptBox"),
      QStringLiteral("hide FRM_PromptBox"),
      QStringLiteral("hide FRM_CstrikePath"),
      QStringLiteral("hide FRM_Splash"),
      QStringLiteral("show FRM_Main")};
  QCOMPARE(rec.events, expected);
  // The accepted folder is stored with include 0, and it gives no bindings.
  QCOMPARE(f.SettingsFile(), scripts.toUtf8() + "\r\n0\r\n");
  QVERIFY(!app.Main()->CHK_Config->isChecked());
  QCOMPARE(f.model.ConfigBindCount(), 0);
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(scripts) + "/");
}

void TestStartup::firstRunQuestion_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QStringList>("then");

  // Yes leads to the help viewer, whose Continue the action queues just before answering.
  QTest::newRow("Yes opens the help viewer")
      << QStringLiteral("CMD_Yes")
      << QStringList{QStringLiteral("help viewer"), QStringLiteral("show FRM_Help"), QStringLiteral("hide FRM_Help")};
  QTest::newRow("No opens nothing") << QStringLiteral("CMD_No") << QStringList{};
}

void TestStartup::firstRunQuestion() {
  QFETCH(QString, answer);
  QFETCH(QStringList, then);

  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"));
  f.Settings(game.toUtf8(), "1");
  // An auto file of "1" asks the first-run question; the check at the end shows it is written back
  // as "0".
  f.Auto("1");
  App app(f.model);
  StartupRecorder rec(app);

  // While the question is open the timer goes on ticking; those ticks change
  // nothing and start nothing.
  QString textInQuestion;
  QString textAfterTicks;
  int ticksInQuestion = 0;
  bool timerRunning = false;
  bool tickedInQuestion = false;
  int eventsBeforeTicks = 0;
  // Starts at -1 so the comparison below fails if the action never ran.
  int eventsAfterTicks = -1;
  bool splashStayed = false;
  OnNextModal([&](QWidget* prompt) {
    auto* splash = qobject_cast<SplashWindow*>(FindTopLevel(QStringLiteral("FRM_Splash")));
    QVERIFY(splash);
    timerRunning = splash->TIME->isActive();
    tickedInQuestion = app.Main()->CHK_Config->isChecked();
    textInQuestion = splash->LBL_Msg->text();
    eventsBeforeTicks = static_cast<int>(rec.events.size());
    // Three direct ticks while the prompt is open; the count reaching 8 means the question opened
    // after the fifth tick, and the text and logged events stay the same.
    for (int i = 0; i < 3; ++i) splash->TIME_Timer();
    ticksInQuestion = splash->SplashTicks();
    textAfterTicks = splash->LBL_Msg->text();
    eventsAfterTicks = static_cast<int>(rec.events.size());
    // Nor can the window system close the splash under the running start-up.
    QPointer<SplashWindow> alive(splash);
    CloseByWindowSystem(splash);
    // Deferred deletes are delivered at once, so a close that scheduled the splash's deletion
    // would leave the QPointer null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    splashStayed = alive && alive->isVisible();
    if (answer == QLatin1String("CMD_Yes")) ClickOnNextModal(QStringLiteral("CMD_Continue"));
    Click(prompt, answer);
  });
  RunStartUp(app);

  // The first-run question is logged before the main window is created with two bindings; the
  // prompt window shows only after that.
  QStringList expected{QStringLiteral("show FRM_Splash"), kFirstRunQuestion,
                       QStringLiteral("main window created, binds 2"), QStringLiteral("show FRM_PromptBox"),
                       QStringLiteral("hide FRM_PromptBox")};
  expected << then << QStringLiteral("hide FRM_Splash") << QStringLiteral("show FRM_Main");
  QCOMPARE(rec.events, expected);

  QVERIFY(timerRunning);
  QCOMPARE(ticksInQuestion, 8);
  QCOMPARE(textAfterTicks, textInQuestion);
  QVERIFY(textInQuestion.endsWith(QStringLiteral("...Complete.")));
  QCOMPARE(eventsAfterTicks, eventsBeforeTicks);
  QVERIFY(splashStayed);
  // The question came after the bindings were read: the main window loaded
  // with them and kept the stored choice.
  QVERIFY(tickedInQuestion);
  QVERIFY(app.Main()->CHK_Config->isChecked());
  // Whatever the answer, the auto file is left as "0" with CR LF, the value that asks nothing at
  // start-up.
  QCOMPARE(f.AutoFile(), QByteArray("0\r\n"));
}

void TestStartup::missingAutoFileAsksNothing() {
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"));
  f.Settings(game.toUtf8(), "0");
  App app(f.model);
  StartupRecorder rec(app);

  RunStartUp(app);

  QCOMPARE(rec.events, (QStringList{QStringLiteral("show FRM_Splash"), QStringLiteral("main window created, binds 2"),
                                    QStringLiteral("hide FRM_Splash"), QStringLiteral("show FRM_Main")}));
  // Without an auto file the start-up asks nothing and the file reads back as "<missing>", so none
  // is written.
  QCOMPARE(f.AutoFile(), QByteArray("<missing>"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
