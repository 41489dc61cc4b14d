// The program object: the main window loaded on first use, the model's calls
// reaching the windows, the start with the splash, and ending the program.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "App.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "QtText.h"
#include "ReportListView.h"
#include "SplashWindow.h"
#include "TestCases.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

// Each test function gets a fresh model in an empty temporary folder and a program object built on
// it. Cleanup drops any modal actions still lined up, without checking them, then destroys the
// program before the model.
class TestApp : public FreshAppTestCase {
  Q_OBJECT

 private slots:
  void isTheModelsWayToTheWindows() {
    QCOMPARE(model_->ui, static_cast<UserInterface*>(app_.get()));
    // Destroying the program object must take it back out of the model, so that the model is not
    // left pointing at a window layer that is gone.
    app_.reset();
    QCOMPARE(model_->ui, static_cast<UserInterface*>(nullptr));
  }

  void mainWindowIsLoadedOnceOnFirstUseAndNotShown() {
    // These are set before the first Main() so that the window's load step has a ticked box and
    // one game binding to reflect.
    model_->IncludeConfigBinds = 1;
    model_->ConfigBinds = {"W"};
    QVERIFY(!app_->MainLoaded());
    QVERIFY(!FindTopLevel("FRM_Main"));
    MainWindow* main = app_->Main();
    QVERIFY(app_->MainLoaded());
    QCOMPARE(app_->Main(), main);
    // Main() builds the window but does not show it. Start-up decides when it appears.
    QVERIFY(!main->isVisible());
    // Its load step ran.
    QVERIFY(main->CHK_Config->isChecked());
    QCOMPARE(app_->IncludeBindsValue(), 1);
    // IncludeBindsValue reads the check box each time it is asked, so unticking it turns 1 into 0
    // at once.
    main->CHK_Config->setChecked(false);
    QCOMPARE(app_->IncludeBindsValue(), 0);
  }

  void refreshingTheListFillsTheMainList() {
    model_->FillCatalogues();
    // The scripts hold single-byte text. The list shows "\xc9" as "É", and the details keep "<b>"
    // as literal characters rather than markup.
    model_->ChatScripts(1, 1) = "caf\xe9 <b>now</b>";
    model_->ChatScripts(1, 2) = "\xc9";
    model_->ChatScripts(1, 3) = "All";
    model_->ChatCount = 1;
    // ChatCount decides how many rows belong to the document. With 1, row 1 of the 1-based list is
    // filled; with 0, the list empties.
    model_->RefreshList();
    platform::ReportListView* list = app_->Main()->LST_All;
    QCOMPARE(list->Count(), 1);
    QCOMPARE(list->ItemText(1, 1), QString::fromUtf8("É"));
    QCOMPARE(list->ItemText(1, 2), QString("Chat Script"));
    QCOMPARE(list->ItemText(1, 3), QString::fromUtf8("Say To All: 'café <b>now</b>'"));
    model_->ChatCount = 0;
    model_->RefreshList();
    QCOMPARE(list->Count(), 0);
  }

  void fileNameLabelShowsTheNameAsItIs() {
    app_->SetMainFileName("<i>Caf\xe9</i>.cfg");
    QLabel* label = app_->Main()->LBL_FileName;
    QCOMPARE(label->text(), QString::fromUtf8("<i>Café</i>.cfg"));
    // Plain text keeps "<i>" visible instead of turning it into italics.
    QCOMPARE(label->textFormat(), Qt::PlainText);
  }

  void closingTheLoadDialogWithNoneOpenDoesNothing() {
    OnNextModal([](QWidget* dlg) { CloseByWindowSystem(dlg); });
    app_->CloseLoadDialog();
    // No dialog opened, so the action lined up for one is still pending. Unlike DialogTestCase,
    // this fixture's cleanup does not require it to be used up.
    QCOMPARE(PendingModalActions(), 1);
    QVERIFY(!app_->MainLoaded());
  }

  void seamOpensTheGameFolderDialogAndTheHelpViewer() {
    QStringList opened;
    for (int i = 0; i < 2; ++i)
      OnNextModal([&](QWidget* dlg) {
        opened << dlg->objectName();
        // Each action answers one dialog. The order of the names shows that the help viewer opened
        // before the game folder dialog.
        Click(dlg, "CMD_Continue");
      });
    QTemporaryDir game;
    // CstrikePath points at a folder that holds an empty config.cfg.
    QFile config(game.path() + "/config.cfg");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    model_->CstrikePath = platform::PathFromQString(game.path() + "/");
    app_->ShowHelpViewer();
    app_->ShowGameFolderDialog();
    QCOMPARE(opened, QStringList({"FRM_Help", "FRM_CstrikePath"}));
    // Placing them loaded the main window.
    QVERIFY(app_->MainLoaded());
  }

  void startShowsTheSplashAlone() {
    app_->Start();
    QWidget* splash = FindTopLevel("FRM_Splash");
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(!app_->MainLoaded());
    // The start-up itself is the splash's; end it here.
    static_cast<SplashWindow*>(splash)->TIME->stop();
    // Once its timer is stopped, deleting the splash removes the only window Start showed.
    delete splash;
  }

  void quitClosesEveryWindowOnce() {
    MainWindow* main = app_->Main();
    main->show();
    // This window belongs to nothing in the program, yet Quit must still hide it.
    QWidget other(nullptr, Qt::Window);
    other.show();
    QSignalSpy ended(app_.get(), &App::Ended);
    app_->Quit();
    QVERIFY(app_->Ending());
    QVERIFY(!main->isVisible());
    QVERIFY(!other.isVisible());
    // A second Quit must not emit Ended again.
    app_->Quit();
    QCOMPARE(ended.count(), 1);
  }

  void quitEndsTheRunningProgram() {
    MainWindow* main = app_->Main();
    main->show();
    // CMD_Quit asks for confirmation, and this answers that dialog with Yes.
    ClickOnNextModal("CMD_Yes");
    // The click is posted so that it runs inside the event loop that exec starts below.
    QTimer::singleShot(0, main, [main] { Click(main, "CMD_Quit"); });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // If quitting hangs, the guard ends the loop with 1 after 10 s, so the test fails instead of
    // blocking.
    connect(&guard, &QTimer::timeout, [&timedOut] {
      timedOut = true;
      QCoreApplication::exit(1);
    });
    guard.start(10000);
    const int rc = QApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(rc, 0);
    QVERIFY(app_->Ending());
    QVERIFY(!main->isVisible());
  }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
