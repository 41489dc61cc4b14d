// The wizard around the copy page: the logo, the welcome, terms and
// destination pages, the abort question, closing by the window system, and
// what "Finish" starts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include "DriveList.h"
#include "FolderList.h"
#include "SetupFixture.h"

using namespace halvorn::install;
using namespace halvorn::install::test;

namespace {

// Lines are broken with "\r", and the fake records the text as given, so comparisons use "\r" as
// well.
const QString kAbortText =
    "Warning, the components necessary to run 'Halvorn'\rhave not been installed.\r\rAre you sure you would "
    "like to abort the installation?";

// All six windows in a fixed order, logo first; Visible lists the shown names in this order.
QList<QWidget*> Windows(const Setup& s) {
  return {s.FRM_Logo(), s.FRM_Intro(), s.FRM_Terms(), s.FRM_SaveTo(), s.FRM_Install(), s.FRM_Final()};
}

// Tests compare the result with a one-name list to check that exactly that page is shown, and with
// an empty list once the setup has ended.
QStringList Visible(const Setup& s) {
  QStringList names;
  for (QWidget* w : Windows(s))
    if (w->isVisible()) names << w->objectName();
  return names;
}

// The page the test asks about, by name, with the Cancel button it has.
Page* PageNamed(const Setup& s, const QString& name) {
  for (QWidget* w : Windows(s))
    if (w->objectName() == name) return qobject_cast<Page*>(w);
  // No match, or a window that qobject_cast cannot turn into a Page, gives nullptr.
  return nullptr;
}

}  // namespace

// Each slot is one test; each _data slot supplies the rows for its namesake, and several build a
// SetupRun and walk the pages the way a user would.
class TestPages : public SetupTestCase {
  Q_OBJECT

 private slots:
  void logoLoadSetsTheGlobalValues();
  void logoTicks();
  void pagesShareOneLook();
  void minimisedPageComesBack();
  void enterGoesForward_data();
  void enterGoesForward();
  void welcomeText();
  void termsAgreeEnablesNext();
  void termsKeepTheirStateAndTextOnce();
  void abortQuestion_data();
  void abortQuestion();
  void enterAfterNoGoesForward_data();
  void enterAfterNoGoesForward();
  void closeRequests_data();
  void closeRequests();
  void destinationTexts();
  void chosenFolder_data();
  void chosenFolder();
  void nextTakesTheRootAsItIs();
  void destinationOffersTheDataFolder_data();
  void destinationOffersTheDataFolder();
  void destinationFallsBackToTheSetupFolder();
  void driveThatCannotBeOpenedGoesBack();
  void finish_data();
  void finish();
  void finishReportsWhatCouldNotStart();
};

void TestPages::logoLoadSetsTheGlobalValues() {
  Media media;
  SetupRun run(media, Places());
  const Setup& s = run.setup;
  QCOMPARE(s.AppName, QStringLiteral("Halvorn"));
  QCOMPARE(s.AppVersion, QStringLiteral("v2.3"));
  // Before any choice, the install path is the test's destination with a trailing slash.
  QCOMPARE(s.InstallPath, Places() + "/dest/");
  QCOMPARE(s.SourcePath, media.Folder() + "/");  // the "/" added once
  QCOMPARE(s.FRM_Logo()->LBL_Version->text(), QStringLiteral("v2.3"));
  QCOMPARE(s.FRM_Logo()->LBL_Captions->text(), QStringLiteral("Loading Installation..."));
  // The logo has its own size, unlike the 352 by 329 of the other pages.
  QCOMPARE(s.FRM_Logo()->size(), QSize(174, 219));
  // The logo ticks every 100 ms and the copy every 400 ms.
  QCOMPARE(s.FRM_Logo()->TME_Timer->interval(), 100);
  QCOMPARE(s.FRM_Install()->Timer1->interval(), 400);
  QCOMPARE(Visible(s), QStringList{"FRM_Logo"});
  // Every page exists from the start, even though only the logo shows.
  for (QWidget* w : Windows(s)) QVERIFY2(w, "every page is loaded with the logo");
}

void TestPages::logoTicks() {
  Media media;
  SetupRun run(media, Places());
  LogoWindow* logo = run.setup.FRM_Logo();
  // The timer is started by hand so the test can see the last tick stop it; the ticks themselves
  // are called directly.
  logo->TME_Timer->start();
  for (int i = 0; i < 19; ++i) logo->TME_Timer_Timer();
  // Nineteen ticks at 5 each.
  QCOMPARE(logo->BAR_Load->value(), 95);
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Logo"});
  QVERIFY(logo->TME_Timer->isActive());

  // The twentieth tick fills the bar, stops the timer and replaces the logo with the welcome page.
  logo->TME_Timer_Timer();
  QCOMPARE(logo->BAR_Load->value(), 100);
  QVERIFY(!logo->TME_Timer->isActive());
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Intro"});
}

void TestPages::pagesShareOneLook() {
  Media media;
  SetupRun run(media, Places());
  for (QWidget* w : Windows(run.setup)) {
    // The logo has its own size and look, so it is skipped.
    if (w == run.setup.FRM_Logo()) continue;
    QCOMPARE(w->windowTitle(), QStringLiteral("Halvorn - Setup"));
    QCOMPARE(w->size(), QSize(352, 329));
    // Only a close button; no minimise or maximise button.
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
  }
  QCOMPARE(run.setup.FRM_Terms()->CMD_Next->geometry(), QRect(176, 280, 73, 23));
  QCOMPARE(run.setup.FRM_Final()->CMD_Finish->text(), QStringLiteral("Finish"));
  QCOMPARE(run.setup.FRM_SaveTo()->FRA_Info->title(), QStringLiteral("Installaltion path"));
}

void TestPages::minimisedPageComesBack() {
  Media media;
  SetupRun run(media, Places());
  for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
  IntroPage* page = run.setup.FRM_Intro();
  page->showMinimized();  // as a window manager's own button would
  // QTRY_VERIFY polls for a while, since the page comes back through window events rather than at
  // once.
  QTRY_VERIFY(!page->isMinimized());
  QVERIFY(page->isVisible());
  QVERIFY(!run.setup.HasEnded());
}

// Enter on a page that has just shown, in the widget that has the focus.
void TestPages::enterGoesForward_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<bool>("agree");
  QTest::addColumn<QStringList>("then");
  // "then" lists the pages visible after Enter; an empty list means the setup ended.
  QTest::addRow("welcome") << "FRM_Intro" << false << QStringList{"FRM_Terms"};
  QTest::addRow("terms, Next disabled") << "FRM_Terms" << false << QStringList{"FRM_Terms"};
  QTest::addRow("terms, agreed") << "FRM_Terms" << true << QStringList{"FRM_SaveTo"};
  QTest::addRow("destination") << "FRM_SaveTo" << false << QStringList{"FRM_Install"};
  QTest::addRow("finish") << "FRM_Final" << false << QStringList();
}

void TestPages::enterGoesForward() {
  QFETCH(QString, page);
  QFETCH(bool, agree);
  QFETCH(QStringList, then);
  Media media;
  SetupRun run(media, Places());
  // The pages are reached as the user reaches them: each shown by the one before.
  for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
  // The welcome page's Next leads to the terms page, and agreeing there leads to the destination
  // page.
  if (page == "FRM_Terms" || page == "FRM_SaveTo") run.setup.FRM_Intro()->CMD_Next->click();
  if (page == "FRM_SaveTo") {
    run.setup.FRM_Terms()->OPT_Agree_0->click();
    run.setup.FRM_Terms()->CMD_Next->click();
  }
  if (page == "FRM_Final") {
    // The final page is shown directly, with no copy behind it.
    run.setup.FRM_Intro()->hide();
    run.setup.FRM_Final()->show();
  }
  Page* shown = PageNamed(run.setup, page);
  QCOMPARE(Visible(run.setup), QStringList{page});
  // Waits until the page is the active window, so it has a focus widget to receive Enter.
  QVERIFY(QTest::qWaitForWindowActive(shown));
  // On the agreed row, a mouse click enables Next while the terms page is active.
  if (agree) QTest::mouseClick(run.setup.FRM_Terms()->OPT_Agree_0, Qt::LeftButton);

  QWidget* focus = QApplication::focusWidget();
  // The focus must be inside the page just shown, not left on another window.
  QVERIFY(focus && focus->window() == shown);
  QTest::keyClick(focus, Qt::Key_Return);
  QCOMPARE(Visible(run.setup), then);
  QVERIFY(run.ui.boxes.empty());
  // Enter on the final page, with both boxes unchecked, opens no document and starts no program.
  QVERIFY(run.launcher.documents.isEmpty() && run.launcher.programs.isEmpty());
  run.setup.End();  // no copy from the copy page
}

void TestPages::welcomeText() {
  Media media;
  SetupRun run(media, Places());
  // The text is compared exactly as shown, the space before the closing quote included.
  QCOMPARE(run.setup.FRM_Intro()->LBL_Labels_0->text(),
           QStringLiteral("Welcome to the 'Halvorn' installation program. This program will install 'Halvorn "
                          "v2.3 ' onto your computer."));
}

void TestPages::termsAgreeEnablesNext() {
  Media media;
  SetupRun run(media, Places());
  for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
  run.setup.FRM_Intro()->CMD_Next->click();
  TermsPage* terms = run.setup.FRM_Terms();
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Terms"});
  // The choice not to agree is selected at first, so Next starts disabled.
  QVERIFY(terms->OPT_Agree_1->isChecked());
  QVERIFY(!terms->CMD_Next->isEnabled());

  // Each choice sets Next's state at once.
  terms->OPT_Agree_0->click();
  QVERIFY(terms->CMD_Next->isEnabled());
  terms->OPT_Agree_1->click();
  QVERIFY(!terms->CMD_Next->isEnabled());
  terms->CMD_Next->click();  // disabled: nothing happens
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Terms"});

  terms->OPT_Agree_0->click();
  terms->CMD_Next->click();
  QCOMPARE(Visible(run.setup), QStringList{"FRM_SaveTo"});
}

void TestPages::termsKeepTheirStateAndTextOnce() {
  Media media;
  SetupRun run(media, Places());
  TermsPage* terms = run.setup.FRM_Terms();
  QVERIFY(terms->TXT_Terms->toPlainText().isEmpty());  // filled when first active
  QVERIFY(terms->TXT_Terms->isReadOnly());
  // Passing through the terms page activates it, which fills the text.
  run.ToDestination();

  const QString heading = QStringLiteral("YOU ACCEPT THE FOLLOWING TERMS");
  const QString text = terms->TXT_Terms->toPlainText();
  // The heading appears once, because the text is filled only on the first activation.
  QCOMPARE(text.count(heading), 1);
  QVERIFY(text.startsWith(QStringLiteral("BY USING, COPYING OR DISTRIBUTING HALVORN")));
  QCOMPARE(text.count(QStringLiteral("\n- ")), 5);  // the five conditions
  QVERIFY(text.contains(QStringLiteral("\n\nFor commercial licensing, please write to licensing@example.org.")));

  // Back twice, then forward again, to activate the terms page a second time.
  run.setup.FRM_SaveTo()->CMD_Back->click();
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Terms"});
  terms->CMD_Back->click();
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Intro"});
  run.setup.FRM_Intro()->CMD_Next->click();
  // The agreed choice and its enabled Next survive the round trip, and the text is not added
  // again.
  QVERIFY(terms->OPT_Agree_0->isChecked());
  QVERIFY(terms->CMD_Next->isEnabled());
  QCOMPARE(terms->TXT_Terms->toPlainText(), text);
  terms->CMD_Next->click();
  QCOMPARE(Visible(run.setup), QStringList{"FRM_SaveTo"});
}

void TestPages::abortQuestion_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<bool>("yes");
  // Two rows per page, named for example "FRM_Terms, Yes".
  for (const char* page : {"FRM_Intro", "FRM_Terms", "FRM_SaveTo"}) {
    QTest::addRow("%s, No", page) << page << false;
    QTest::addRow("%s, Yes", page) << page << true;
  }
}

void TestPages::abortQuestion() {
  QFETCH(QString, page);
  QFETCH(bool, yes);
  Media media;
  SetupRun run(media, Places());
  QSignalSpy ended(&run.setup, &Setup::Ended);
  // Walks to the destination page, then swaps it for the page under test, so only that page is
  // shown.
  run.ToDestination();
  Page* shown = PageNamed(run.setup, page);
  run.setup.FRM_SaveTo()->hide();
  shown->show();

  // The fake gives the row's answer to the next question.
  run.ui.answers = {yes};
  // PageNamed returns the base Page, so Cancel is found by object name.
  shown->findChild<QPushButton*>(QStringLiteral("CMD_Cancel"))->click();
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  QCOMPARE(run.ui.boxes[0].title, QStringLiteral("Warning!"));
  QCOMPARE(run.ui.boxes[0].text, kAbortText);
  // The box is recorded as a question, not a plain message.
  QVERIFY(run.ui.boxes[0].question);

  if (yes) {
    QVERIFY(run.setup.HasEnded());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(Visible(run.setup), QStringList());
    // Aborting before the copy page leaves the destination empty and makes no shortcut folders.
    QCOMPARE(Entries(run.Dest()), QStringList());  // nothing was made
    QVERIFY(!QFileInfo::exists(run.Desktop()) && !QFileInfo::exists(run.Menu()));
  } else {
    QVERIFY(!run.setup.HasEnded());
    QCOMPARE(ended.count(), 0);
    // After No, the same page stays shown.
    QCOMPARE(Visible(run.setup), QStringList{page});
  }
}

// Cancel clicked, No in the setup's own question box, then Enter twice: the
// focus has left Cancel for the way forward, so Enter walks on (or, with
// "Next >" disabled, does nothing) and never asks again; and were it asked,
// Enter would answer No.
void TestPages::enterAfterNoGoesForward_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<bool>("agree");
  QTest::addColumn<QStringList>("afterFirst");
  QTest::addColumn<QStringList>("afterSecond");
  QTest::addRow("welcome") << "FRM_Intro" << false << QStringList{"FRM_Terms"} << QStringList{"FRM_Terms"};
  QTest::addRow("terms, Next disabled") << "FRM_Terms" << false << QStringList{"FRM_Terms"}
                                        << QStringList{"FRM_Terms"};
  QTest::addRow("terms, agreed") << "FRM_Terms" << true << QStringList{"FRM_SaveTo"} << QStringList{"FRM_Install"};
}

void TestPages::enterAfterNoGoesForward() {
  QFETCH(QString, page);
  QFETCH(bool, agree);
  QFETCH(QStringList, afterFirst);
  QFETCH(QStringList, afterSecond);
  Media media;
  MessageBoxUi boxes;
  // A real MessageBoxUi shows actual message boxes, so the test answers them with the mouse and
  // keyboard.
  SetupRun run(media, Places(), SetupRun::Offer::TestFolder, &boxes);
  // The guard ends the setup on every way out, failed checks included, so the copy page's queued
  // activation copies nothing.
  auto stop = qScopeGuard([&run] { run.setup.End(); });  // no copy from the copy page
  for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
  if (page == "FRM_Terms") run.setup.FRM_Intro()->CMD_Next->click();
  Page* shown = PageNamed(run.setup, page);
  QVERIFY(QTest::qWaitForWindowActive(shown));
  if (agree) QTest::mouseClick(run.setup.FRM_Terms()->OPT_Agree_0, Qt::LeftButton);

  // The first question is answered by a click on No, any later one by Enter.
  int asked = 0;
  // Polls every 10 ms for a visible modal message box, since each box runs its own loop until
  // answered.
  QTimer answer;
  answer.setInterval(10);
  // Remembers the box already handled so it is answered once; QPointer turns null if that box is
  // deleted.
  QPointer<QMessageBox> answered;
  connect(&answer, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered) return;
    answered = box;
    if (++asked == 1) {
      // The first box is answered No by a click, which takes the focus off Cancel.
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
      return;
    }
    QWidget* focus = QApplication::focusWidget();
    // Enter goes to the focused widget inside the box, or to the box itself.
    QTest::keyClick(focus && focus->window() == box ? focus : box, Qt::Key_Return);
  });
  answer.start();

  auto* cancel = shown->findChild<QPushButton*>(QStringLiteral("CMD_Cancel"));
  // The click returns only after the modal box is answered, so asked is already 1.
  QTest::mouseClick(cancel, Qt::LeftButton);
  QCOMPARE(asked, 1);

  const QStringList after[] = {afterFirst, afterSecond};
  for (const QStringList& pages : after) {
    // The window manager gives the focus back to the page a box closed over.
    QWidget* active = PageNamed(run.setup, Visible(run.setup).value(0));
    QVERIFY(active);
    active->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(active));
    // Enter goes to the focus widget, or to the page if nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : active, Qt::Key_Return);
    QVERIFY(!run.setup.HasEnded());
    QCOMPARE(Visible(run.setup), pages);
  }
  // Neither Enter raised a second abort question.
  QCOMPARE(asked, 1);
}

void TestPages::closeRequests_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<bool>("asks");
  QTest::addColumn<bool>("ends");
  QTest::addRow("welcome") << "FRM_Intro" << true << false;
  QTest::addRow("terms") << "FRM_Terms" << true << false;
  QTest::addRow("destination") << "FRM_SaveTo" << true << false;
  // The copy page ignores a close request without asking; the final page ends the setup on close.
  QTest::addRow("copying") << "FRM_Install" << false << false;
  QTest::addRow("finish") << "FRM_Final" << false << true;
}

void TestPages::closeRequests() {
  QFETCH(QString, page);
  QFETCH(bool, asks);
  QFETCH(bool, ends);
  Media media;
  SetupRun run(media, Places());
  for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
  run.setup.FRM_Intro()->hide();
  Page* shown = PageNamed(run.setup, page);
  shown->show();
  // Two No answers: one for the close and one for Escape below.
  if (asks) run.ui.answers = {false, false};

  shown->close();  // the window system's close command
  // Pages before the copy ask once; the copy and final pages ask nothing.
  QCOMPARE(run.ui.boxes.size(), size_t(asks ? 1 : 0));
  QCOMPARE(run.setup.HasEnded(), ends);
  QCOMPARE(shown->isVisible(), !ends);
  QVERIFY(run.launcher.documents.isEmpty() && run.launcher.programs.isEmpty());

  if (ends) return;
  QTest::keyClick(shown, Qt::Key_Escape);  // Escape follows the same rule
  QCOMPARE(shown->isVisible(), true);
  // Escape asks again on the asking pages and again keeps the page.
  QCOMPARE(run.ui.boxes.size(), size_t(asks ? 2 : 0));
}

void TestPages::destinationTexts() {
  Media media;
  SetupRun run(media, Places());
  SaveToPage* page = run.setup.FRM_SaveTo();
  QCOMPARE(page->LBL_Captions_1->text(),
           QStringLiteral("Setup will now install 'Halvorn'. Please choose an installation path."));
  QCOMPARE(page->LBL_Captions_3->text(),
           QStringLiteral("A folder called 'Halvorn' will be added automatically to the chosen destination."));
  // The folder list starts at the test's destination, and some drive is selected.
  QCOMPARE(page->DIR_Directory->Path(), run.Dest());
  QVERIFY(page->DIR_Drive->Drive() != QString());
}

void TestPages::chosenFolder_data() {
  QTest::addColumn<QString>("listPath");
  QTest::addColumn<QString>("installPath");
  // The root already ends in "/" and is taken as it is; any other folder gets one "/" appended,
  // with spaces kept.
  QTest::addRow("root") << "/" << "/";
  QTest::addRow("folder") << "/home/player" << "/home/player/";
  QTest::addRow("spaces") << "/mnt/My Games" << "/mnt/My Games/";
}

void TestPages::chosenFolder() {
  QFETCH(QString, listPath);
  QFETCH(QString, installPath);
  QCOMPARE(SaveToPage::ChosenFolder(listPath), installPath);
}

void TestPages::nextTakesTheRootAsItIs() {
  Media media;
  SetupRun run(media, Places());
  run.ToDestination();
  // SetPath reports whether the folder could be shown.
  QVERIFY(run.setup.FRM_SaveTo()->DIR_Directory->SetPath(QStringLiteral("/")));
  run.setup.FRM_SaveTo()->CMD_Next->click();
  // The root stays "/" rather than "//", and no "Halvorn/" is added before the copy page
  // activates.
  QCOMPARE(run.setup.InstallPath, QStringLiteral("/"));
  QCOMPARE(Visible(run.setup), QStringList{"FRM_Install"});
  // Stop here: the copy page would make its folder in the real root. Its
  // activation, queued by its showing, finds the setup ended and makes
  // nothing: the path stays the chosen folder and nothing is said.
  run.setup.End();
  // Runs the copy page's queued activation.
  QCoreApplication::processEvents();
  QCOMPARE(run.setup.InstallPath, QStringLiteral("/"));
  QVERIFY(!run.setup.FRM_Install()->Timer1->isActive());
  QVERIFY(run.ui.boxes.empty());
}

// On an account that has no data folder yet, the destination page offers
// the one the user's desktop would make, and makes it.
void TestPages::destinationOffersTheDataFolder_data() {
  QTest::addColumn<QByteArray>("dataHome");  // XDG_DATA_HOME below the test's folder; empty: unset
  QTest::addColumn<QString>("offered");      // below the test's folder
  // With XDG_DATA_HOME unset, the offered folder is .local/share below HOME.
  QTest::addRow("fresh account") << QByteArray() << "home/.local/share";
  // With XDG_DATA_HOME set to a folder that does not exist, that folder is offered and made; its
  // name contains a space.
  QTest::addRow("XDG_DATA_HOME missing") << QByteArray("data/halvorn user") << "data/halvorn user";
}

void TestPages::destinationOffersTheDataFolder() {
  QFETCH(QByteArray, dataHome);
  QFETCH(QString, offered);
  // HOME and XDG_DATA_HOME change for this test only; the guard restores their earlier values on
  // every way out.
  const QByteArray oldHome = qgetenv("HOME"), oldDataHome = qgetenv("XDG_DATA_HOME");
  const auto restore = qScopeGuard([&] {
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldDataHome);
  });
  const QString home = Places() + "/home";
  QVERIFY(QDir().mkpath(home));
  qputenv("HOME", QFile::encodeName(home));
  if (dataHome.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", QFile::encodeName(Places()) + "/" + dataHome);
  const QString folder = Places() + "/" + offered;

  Media media;
  // SetupsOwn lets the setup pick its default folder itself instead of using the test's
  // destination.
  SetupRun run(media, Places(), SetupRun::Offer::SetupsOwn);
  QCOMPARE(run.setup.InstallPath, folder + "/");
  QVERIFY(QFileInfo(folder).isDir());
  // The folder that was made is readable neither by its group nor by others.
  QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  QCOMPARE(run.setup.FRM_SaveTo()->DIR_Directory->Path(), folder);
  QVERIFY(run.ui.boxes.empty());

  // Next as it stands installs there.
  run.ToDestination();
  run.setup.FRM_SaveTo()->CMD_Next->click();
  // Form_Activate is called by hand to start the copy; twenty ticks then finish it.
  run.setup.FRM_Install()->Form_Activate();
  run.Tick(20);
  QVERIFY(run.ui.boxes.empty());
  QCOMPARE(ReadAll(folder + "/Halvorn/hlvn"), Media::Bytes("file01.wuz"));
  QVERIFY(run.setup.FRM_Final()->isVisible());
}

void TestPages::destinationFallsBackToTheSetupFolder() {
  Media media;
  FakeUi ui;
  FakeLauncher launcher;
  // A Setup built by hand, so its folders can be set before Start.
  Setup setup(ui, launcher);
  setup.SetupFolder = media.Folder();
  WriteAll(Places() + "/a file", "where the offered folder would be");
  // The offered default lies below a regular file, so it cannot be made.
  setup.DefaultInstallFolder = Places() + "/a file/";
  setup.ShortcutRoots = {Places() + "/menu", Places() + "/desktop"};
  setup.Start();
  // Stops the logo timer so the pages do not move on during the check.
  setup.FRM_Logo()->TME_Timer->stop();
  // The folder list falls back to the setup's own folder, and no box is shown.
  QCOMPARE(setup.FRM_SaveTo()->DIR_Directory->Path(), media.Folder());
  QVERIFY(ui.boxes.empty());
}

void TestPages::driveThatCannotBeOpenedGoesBack() {
  Media media;
  SetupRun run(media, Places());
  run.ToDestination();
  SaveToPage* page = run.setup.FRM_SaveTo();
  const QString gone = Places() + "/unplugged";
  // One mounts-table line names a mount point that does not exist.
  page->DIR_Drive->SetMounts(QStringLiteral("/dev/sdz1 %1 ext4 rw 0 0\n").arg(gone), Places() + "/elsewhere");
  const QString before = page->DIR_Directory->Path();
  const QString driveBefore = page->DIR_Drive->Drive();
  // Drives are listed with a trailing "/".
  QVERIFY(page->DIR_Drive->Drives().contains(gone + "/"));

  // Selecting the drive tries to open it; when that fails, the page shows one message and restores
  // both the folder and the drive.
  page->DIR_Drive->View()->setCurrentIndex(page->DIR_Drive->Drives().indexOf(gone + "/"));
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  QCOMPARE(run.ui.boxes[0].title, QStringLiteral("Halvorn Setup"));
  QCOMPARE(run.ui.boxes[0].text,
           QStringLiteral("Specified disk drive is either not present or the disk is not properly inserted."));
  QVERIFY(!run.ui.boxes[0].question);
  QCOMPARE(page->DIR_Directory->Path(), before);
  QCOMPARE(page->DIR_Drive->Drive(), driveBefore);
  QCOMPARE(Visible(run.setup), QStringList{"FRM_SaveTo"});

  // A drive that opens shows its top folder.
  const QString other = Places() + "/elsewhere";
  QVERIFY(QDir().mkpath(other));
  // An existing drive opens; the folder list shows its path without the trailing "/", and no new
  // box appears.
  page->DIR_Drive->View()->setCurrentIndex(page->DIR_Drive->Drives().indexOf(other + "/"));
  QCOMPARE(page->DIR_Directory->Path(), other);
  QCOMPARE(run.ui.boxes.size(), size_t(1));
}

void TestPages::finish_data() {
  QTest::addColumn<bool>("readMe");
  QTest::addColumn<bool>("runProgram");
  QTest::addRow("neither") << false << false;
  QTest::addRow("read-me") << true << false;
  QTest::addRow("program") << false << true;
  QTest::addRow("both") << true << true;
}

void TestPages::finish() {
  QFETCH(bool, readMe);
  QFETCH(bool, runProgram);
  Media media;
  SetupRun run(media, Places());
  QSignalSpy ended(&run.setup, &Setup::Ended);
  FinalPage* page = run.setup.FRM_Final();
  // Both options start unchecked.
  QVERIFY(!page->CHK_ReadMe->isChecked() && !page->CHK_RunProg->isChecked());
  QCOMPARE(page->CHK_ReadMe->text(), QStringLiteral("View 'Halvorn' ReadMe."));
  QCOMPARE(page->CHK_RunProg->text(), QStringLiteral("Run 'Halvorn' upon exiting installation."));
  QCOMPARE(page->LBL_Captions_0->text(), QStringLiteral("The installation of 'Halvorn' is now complete. All program "
                                                        "components have been successfully installed."));
  QCOMPARE(page->LBL_Captions_2->text(), QStringLiteral("Thank you for choosing 'Halvorn'."));

  // The install path is set as the copy page would leave it, and the logo is hidden so only the
  // final page shows.
  run.setup.InstallPath = Places() + "/dest/Halvorn/";
  run.setup.FRM_Logo()->hide();
  page->show();
  page->CHK_ReadMe->setChecked(readMe);
  page->CHK_RunProg->setChecked(runProgram);
  page->CMD_Finish->click();

  const QString folder = Places() + "/dest/Halvorn/";
  // The read-me is opened as a document; the program is started with the install folder recorded
  // for it.
  QCOMPARE(run.launcher.documents, readMe ? QStringList{folder + "ReadMe.txt"} : QStringList());
  QCOMPARE(run.launcher.programs, runProgram ? QStringList{folder + "hlvn"} : QStringList());
  QCOMPARE(run.launcher.folders, runProgram ? QStringList{folder} : QStringList());
  // Finish ends the setup in every row and emits Ended once.
  QVERIFY(run.setup.HasEnded());
  QCOMPARE(ended.count(), 1);
  QCOMPARE(Visible(run.setup), QStringList());
  QVERIFY(run.ui.boxes.empty());
}

void TestPages::finishReportsWhatCouldNotStart() {
  Media media;
  SetupRun run(media, Places());
  // The fake launcher fails every request.
  run.launcher.works = false;
  run.setup.InstallPath = "/opt/games/Halvorn/";
  FinalPage* page = run.setup.FRM_Final();
  page->CHK_ReadMe->setChecked(true);
  page->CHK_RunProg->setChecked(true);
  page->CMD_Finish->click();
  // Each failure gets its own box, read-me first, and the setup still ends.
  QCOMPARE(run.ui.boxes.size(), size_t(2));
  QCOMPARE(run.ui.boxes[0].text, QStringLiteral("Unable to open '/opt/games/Halvorn/ReadMe.txt'."));
  QCOMPARE(run.ui.boxes[1].text, QStringLiteral("Unable to start '/opt/games/Halvorn/hlvn'."));
  QVERIFY(run.setup.HasEnded());
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
