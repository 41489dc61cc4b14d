// The copy page: folders, the copy table tick by tick, the shortcuts, broken
// media, a second installation over the first, the system folder and a
// page that becomes active more than once.
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "ShellLink.h"

#include "SetupFixture.h"

using namespace halvorn::install;
using namespace halvorn::install::test;

namespace {

// The files of the program folder, where they lie below it.
const QStringList kProgramFiles{"hlvn",          "help/about.txt", "help/types.txt", "help/config.txt",
                                "help/credits.txt", "settings/auto.kt", "settings/settings.kt", "ReadMe.txt"};
// Media file names, index for index with kProgramFiles: entry 0, "file01.wuz" on the media, is
// installed as "hlvn". The loops in fullInstall and reinstall rely on both lists having the same
// order and length.
const QStringList kMediaNames{"file01.wuz", "about.txt", "types.txt", "config.txt",
                              "credits.txt", "auto.kt", "settings.kt", "ReadMe.txt"};
// The shared files as named in the system folder; the copy page's label shows them in lower case,
// as the labels checked in sharedFilesGoToTheSystemFolderOnlyWhenMissing expect.
const QStringList kSharedFiles{"MSCOMCTL.OCX", "Msvbvm60.dll", "stkit432.dll", "PICCLP32.OCX"};

// Returns the whole first line that starts with "Exec=", key included, so it can be compared with
// a full expected line; a file without one gives an empty string, which then fails the comparison.
QString ExecLine(const QString& desktopFile) {
  for (const QByteArray& line : ReadAll(desktopFile).split('\n'))
    if (line.startsWith("Exec=")) return QString::fromUtf8(line);
  return {};
}

}  // namespace

// Each slot is one test that QTest runs; a slot ending in _data supplies the rows for the slot of
// the same name without it.
class TestCopy : public SetupTestCase {
  Q_OBJECT

 private slots:
  void fullInstall();
  void mediaWithoutAHelpFile();
  void reinstall();
  void sharedFilesGoToTheSystemFolderOnlyWhenMissing();
  void activatedTwice();
  void folderThatCannotBeMade_data();
  void folderThatCannotBeMade();
  void copyThatCannotBeWrittenWhole();
  void shortcutsThatCannotBeMade_data();
  void shortcutsThatCannotBeMade();
  void exitStatus_data();
  void exitStatus();
  void systemFolderQuery();
};

void TestCopy::fullInstall() {
  Media media;
  SetupRun run(media, Places());
  // A space and a "%" in the destination test the quoting of the shortcut's Exec line below, where
  // the "%" appears doubled as "100%%".
  const QString dest = run.Dest() + "/Games 100%";
  QVERIFY(QDir().mkpath(dest));
  run.ToDestination();
  run.StartCopy(dest);

  InstallPage* page = run.setup.FRM_Install();
  // StartCopy appends "Halvorn/" to the chosen folder before any tick.
  QCOMPARE(run.setup.InstallPath, dest + "/Halvorn/");
  // The program folder and both subfolders exist at once, before the first file is copied.
  QCOMPARE(Entries(dest + "/Halvorn"), (QStringList{"help", "settings"}));
  QVERIFY(page->Timer1->isActive());
  QCOMPARE(page->CopyStep, 0);

  // Nineteen ticks: each of the seven program and help files keeps its label for two ticks (14),
  // then "readme.txt" stays for five (ticks 15 to 19), because the four shared-file steps after it
  // copy nothing without a system folder; labels are lower case.
  const QStringList labels = run.Tick(19);
  const QStringList expected{"Copying hlvn...",       "Copying hlvn...",       "Copying about.txt...",
                             "Copying about.txt...",  "Copying types.txt...",  "Copying types.txt...",
                             "Copying config.txt...", "Copying config.txt...", "Copying credits.txt...",
                             "Copying credits.txt...", "Copying auto.kt...",   "Copying auto.kt...",
                             "Copying settings.kt...", "Copying settings.kt...", "Copying readme.txt...",
                             "Copying readme.txt...",  "Copying readme.txt...", "Copying readme.txt...",
                             "Copying readme.txt..."};
  QCOMPARE(labels, expected);  // no system folder here: the shared files are passed by
  // The bar moves 5 per tick, so 19 ticks give 95 and the copy page is still shown.
  QCOMPARE(page->BAR_Install->value(), 95);
  QVERIFY(page->isVisible());

  // The twentieth tick makes the shortcuts, fills the bar to 100, stops the timer and replaces the
  // copy page with the final page.
  run.Tick(1);
  QCOMPARE(page->BAR_Install->value(), 100);
  QVERIFY(!page->Timer1->isActive());
  QVERIFY(!page->isVisible());
  QVERIFY(run.setup.FRM_Final()->isVisible());
  QVERIFY(run.ui.boxes.empty());

  const QString program = dest + "/Halvorn/";
  // Each installed file must hold exactly the bytes of its media file, paired by index.
  for (int i = 0; i < kProgramFiles.size(); ++i)
    QCOMPARE(ReadAll(program + kProgramFiles[i]), Media::Bytes(kMediaNames[i]));
  QCOMPARE(Entries(program), (QStringList{"ReadMe.txt", "help", "hlvn", "settings"}));  // nothing left over
  // Only the program gets the executable bit; the read-me does not.
  QVERIFY(QFileInfo(program + "hlvn").isExecutable());
  QVERIFY(!QFileInfo(program + "ReadMe.txt").isExecutable());

  // Started through sh, as a program path with a % must be (see DesktopEntry).
  const QString exec = R"(Exec="/bin/sh" "-c" "exec \\"\\$0\\" \\"\\$@\\"" ")" + run.Dest() +
                       "/Games 100%%/Halvorn/hlvn\"";
  // The same entry, named from the program name and version, goes into both the desktop folder and
  // the applications menu folder.
  for (const QString& folder : {run.Desktop(), run.Menu()}) {
    const QString file = folder + "/Halvorn v2.3.desktop";
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(ExecLine(file), exec);
    const QByteArray entry = ReadAll(file);
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("\nType=Application\n"));
    QVERIFY(entry.contains("\nName=Halvorn v2.3\n"));
    QVERIFY(entry.contains("\nIcon="));
  }
}

void TestCopy::mediaWithoutAHelpFile() {
  Media media;
  // credits.txt is the fifth copy step, which falls on the ninth tick.
  media.Remove("credits.txt");
  SetupRun run(media, Places());
  QSignalSpy ended(&run.setup, &Setup::Ended);
  run.ToDestination();
  run.StartCopy(run.Dest());
  // Twenty ticks are asked for, but the failure on the ninth stops the timer, so index 8 is the
  // last label that matters.
  const QStringList labels = run.Tick(20);

  QCOMPARE(labels.at(8), QStringLiteral("Copying credits.txt..."));
  // Nine ticks at 5 each give 45; the step count stays there once the copy fails.
  QCOMPARE(run.setup.FRM_Install()->CopyStep, 45);  // no tick after the failure
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  QCOMPARE(run.ui.boxes[0].title, QStringLiteral("Warning!"));
  QCOMPARE(run.ui.boxes[0].text, QStringLiteral("Unable to copy a vital file: credits.txt\n\nPlease report this "
                                                "error to 'support@example.org'.\n\nSetup will now exit."));
  // A missing vital file ends the whole setup and emits Ended exactly once.
  QVERIFY(run.setup.HasEnded());
  QCOMPARE(ended.count(), 1);
  QVERIFY(!run.setup.FRM_Install()->isVisible() && !run.setup.FRM_Final()->isVisible());

  const QString program = run.Dest() + "/Halvorn/";
  // The three help files copied before the failure stay. The settings folder is empty because
  // auto.kt and settings.kt come after credits.txt.
  QCOMPARE(Entries(program + "help"), (QStringList{"about.txt", "config.txt", "types.txt"}));
  QCOMPARE(Entries(program + "settings"), QStringList());
  // The shortcut folders are never made, since the shortcut step is never reached.
  QVERIFY(!QFileInfo::exists(run.Desktop()) && !QFileInfo::exists(run.Menu()));
}

void TestCopy::reinstall() {
  Media media;
  {
    // The first run lives in its own scope so it is gone before the second starts on the same
    // folder.
    SetupRun first(media, Places());
    first.InstallInto(first.Dest());
    QVERIFY(first.setup.FRM_Final()->isVisible());
  }
  const QString program = Places() + "/dest/Halvorn/";
  // What the user's runs of the program changed.
  WriteAll(program + "settings/settings.kt", "/home/player/cstrike\r\n1\r\n");
  WriteAll(program + "settings/auto.kt", "0\r\n");
  WriteAll(program + "help/about.txt", "old help\r\n");
  // The program and a help file are overwritten so the test can see the reinstall replace them;
  // "my notes.txt" is a file the setup does not know.
  WriteAll(program + "hlvn", "old program");
  WriteAll(program + "my notes.txt", "kept");

  {
    SetupRun second(media, Places());
    second.InstallInto(second.Dest());
    // A second install over the first shows no warning.
    QVERIFY(second.ui.boxes.empty());
    QVERIFY(second.setup.FRM_Final()->isVisible());
  }
  // The program, help and read-me are the media's again; the user's
  // settings stay.
  for (int i = 0; i < kProgramFiles.size(); ++i) {
    // The settings files are left out here: existing settings are not overwritten, as the checks
    // after the loop confirm.
    if (kProgramFiles[i].startsWith("settings/")) continue;
    QCOMPARE(ReadAll(program + kProgramFiles[i]), Media::Bytes(kMediaNames[i]));
  }
  QCOMPARE(ReadAll(program + "settings/settings.kt"), QByteArray("/home/player/cstrike\r\n1\r\n"));
  QCOMPARE(ReadAll(program + "settings/auto.kt"), QByteArray("0\r\n"));
  QCOMPARE(ReadAll(program + "my notes.txt"), QByteArray("kept"));

  // Media without the program: the installed one stays whole.
  WriteAll(program + "hlvn", "old program");
  // Without file01.wuz the very first copy step fails.
  media.Remove("file01.wuz");
  SetupRun third(media, Places());
  third.InstallInto(third.Dest());
  QCOMPARE(third.ui.boxes.size(), size_t(1));
  QVERIFY(third.ui.boxes[0].text.startsWith(QStringLiteral("Unable to copy a vital file: hlvn\n\n")));
  QVERIFY(third.setup.HasEnded());
  // The failed copy leaves the old program byte for byte, neither truncated nor replaced.
  QCOMPARE(ReadAll(program + "hlvn"), QByteArray("old program"));
  // No partial or temporary file is left beside the installed ones.
  QCOMPARE(Entries(program), (QStringList{"ReadMe.txt", "help", "hlvn", "my notes.txt", "settings"}));
}

void TestCopy::sharedFilesGoToTheSystemFolderOnlyWhenMissing() {
  Media media;
  const QString system = Places() + "/system";
  QVERIFY(QDir().mkpath(system));
  // One shared file is already present, with content of its own.
  WriteAll(system + "/MSCOMCTL.OCX", "the system's own");

  SetupRun run(media, Places());
  // With a system folder set, the four shared-file steps copy instead of passing by.
  run.UseSystemFolder(system);
  run.ToDestination();
  run.StartCopy(run.Dest());
  const QStringList labels = run.Tick(20);
  // Ticks 16 to 19 (indices 15 to 18) each name one shared file in lower case, whether or not it
  // gets copied.
  QCOMPARE(labels.mid(15, 4), (QStringList{"Copying mscomctl.ocx...", "Copying msvbvm60.dll...",
                                           "Copying stkit432.dll...", "Copying picclp32.ocx..."}));
  QVERIFY(run.ui.boxes.empty());
  // The file that was already there is kept, not replaced by the media's copy.
  QCOMPARE(ReadAll(system + "/MSCOMCTL.OCX"), QByteArray("the system's own"));
  // The other three are copied under the names they have on the media.
  for (const QString& name : kSharedFiles.mid(1)) QCOMPARE(ReadAll(system + "/" + name), Media::Bytes(name));

  // A folder path that ends in "/" gets no second one.
  WriteAll(system + "/Msvbvm60.dll", "kept too");
  SetupRun again(media, Places());
  again.UseSystemFolder(system + "/");
  again.InstallInto(again.Dest());
  QVERIFY(again.ui.boxes.empty());
  QCOMPARE(ReadAll(system + "/Msvbvm60.dll"), QByteArray("kept too"));
  // Exactly the four shared files are in the folder: no duplicate under a doubled slash and no
  // temporary file.
  QCOMPARE(Entries(system).size(), kSharedFiles.size());  // nothing left over
}

void TestCopy::activatedTwice() {
  Media media;
  SetupRun run(media, Places());
  run.ToDestination();
  run.StartCopy(run.Dest());
  InstallPage* page = run.setup.FRM_Install();
  // A second activation right after StartCopy must not append "Halvorn/" again or restart the
  // copy.
  page->Form_Activate();
  QCOMPARE(run.setup.InstallPath, run.Dest() + "/Halvorn/");
  run.Tick(2);
  // Two ticks at 5 each.
  QCOMPARE(page->CopyStep, 10);

  // Activating during the copy leaves the step count and the install path alone.
  page->Form_Activate();
  QCoreApplication::processEvents();  // the activation the page's showing queued
  QCOMPARE(run.setup.InstallPath, run.Dest() + "/Halvorn/");
  QCOMPARE(page->CopyStep, 10);
  // Had the path been extended, the copy would have gone into a nested Halvorn folder.
  QVERIFY(!QFileInfo::exists(run.Dest() + "/Halvorn/Halvorn"));
  // 2 + 18 = 20 ticks complete the copy.
  run.Tick(18);
  QVERIFY(run.setup.FRM_Final()->isVisible());
}

void TestCopy::folderThatCannotBeMade_data() {
  QTest::addColumn<QString>("blocked");
  // Paths below the destination where a regular file is put, so the folder cannot be made there.
  QTest::addRow("program folder") << "Halvorn";
  QTest::addRow("settings folder") << "Halvorn/settings";
}

void TestCopy::folderThatCannotBeMade() {
  QFETCH(QString, blocked);
  Media media;
  SetupRun run(media, Places());
  // The parent is made first so the blocking file can be written; for "Halvorn" the parent is the
  // destination itself.
  QDir().mkpath(QFileInfo(run.Dest() + "/" + blocked).path());
  WriteAll(run.Dest() + "/" + blocked, "a file where the folder must go");
  run.ToDestination();
  run.StartCopy(run.Dest());

  InstallPage* page = run.setup.FRM_Install();
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  QCOMPARE(run.ui.boxes[0].title, QStringLiteral("Warning!"));
  // The warning names the full path of the folder that could not be made.
  QCOMPARE(run.ui.boxes[0].text, "Unable to create the folder '" + run.Dest() + "/" + blocked +
                                     "'.\n\nPlease choose another installation path.");
  // The install path goes back to the chosen folder without "Halvorn/", so a new choice does not
  // stack on it.
  QCOMPARE(run.setup.InstallPath, run.Dest() + "/");
  QVERIFY(!page->Timer1->isActive());
  QVERIFY(!page->isVisible());
  // The user is sent back to the destination page and the setup stays open.
  QVERIFY(run.setup.FRM_SaveTo()->isVisible());
  QVERIFY(!run.setup.HasEnded());

  // Another destination: the copy starts from there.
  const QString other = Places() + "/other";
  QVERIFY(QDir().mkpath(other));
  // The same run, restarted on a folder with nothing in the way, copies everything; the box count
  // stays at the first warning.
  run.StartCopy(other);
  QCOMPARE(run.setup.InstallPath, other + "/Halvorn/");
  QVERIFY(page->Timer1->isActive());
  run.Tick(20);
  QVERIFY(run.setup.FRM_Final()->isVisible());
  QCOMPARE(run.ui.boxes.size(), size_t(1));
}

// A reinstall whose files cannot be written whole (no room left): the first
// copy fails, the installed program stays as it was and nothing of the
// copy is left behind.
void TestCopy::copyThatCannotBeWrittenWhole() {
  Media media;
  {
    SetupRun first(media, Places());
    // A full install comes first, so there is an installed program to protect.
    first.InstallInto(first.Dest());
  }
  const QString program = Places() + "/dest/Halvorn/";
  // Distinct content marks the installed program, so any overwrite shows.
  WriteAll(program + "hlvn", "installed program");
  // A snapshot of the folder, compared after the failed copy.
  const QStringList before = Entries(program);

  SetupRun run(media, Places());
  run.ToDestination();
  run.StartCopy(run.Dest());
  {
    // The limit holds only for the first tick, which copies hlvn, and is lifted when the block
    // ends.
    halvorn::test::FileSizeLimit full(0);  // no file may grow
    run.Tick(1);
  }
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  // The expected text comes from the page's own message builder for the failed file name.
  QCOMPARE(run.ui.boxes[0].text, InstallPage::CopyFailedText("hlvn"));
  QVERIFY(run.setup.HasEnded());
  // Exec reports 1 for a setup that ended on a failed copy.
  QCOMPARE(run.setup.Exec(), 1);
  QCOMPARE(ReadAll(program + "hlvn"), QByteArray("installed program"));
  QCOMPARE(Entries(program), before);
}

// Each shortcut is tried whether or not the other could be made, and the
// warning names those that could not.
void TestCopy::shortcutsThatCannotBeMade_data() {
  QTest::addColumn<bool>("desktopBlocked");  // a file where the desktop folder must be
  QTest::addColumn<bool>("menuBlocked");     // a file where the menu folder must be
  QTest::addColumn<bool>("full");            // no file may grow while they are written
  QTest::addColumn<QString>("warning");
  const QString desktop = "Unable to create desktop shortcut.";
  const QString menu = "Unable to create applications menu shortcut.";
  // "no room" blocks neither folder but lets no file grow, so both shortcuts fail.
  QTest::addRow("desktop") << true << false << false << desktop;
  QTest::addRow("menu") << false << true << false << menu;
  QTest::addRow("both") << true << true << false << desktop + "\n" + menu;
  QTest::addRow("no room") << false << false << true << desktop + "\n" + menu;
}

void TestCopy::shortcutsThatCannotBeMade() {
  QFETCH(bool, desktopBlocked);
  QFETCH(bool, menuBlocked);
  QFETCH(bool, full);
  QFETCH(QString, warning);
  Media media;
  SetupRun run(media, Places());
  // A regular file at the folder's path stops the folder from being made.
  if (desktopBlocked) WriteAll(run.Desktop(), "a file where the desktop folder must be");
  if (menuBlocked) WriteAll(run.Menu(), "a file where the menu folder must be");
  run.ToDestination();
  run.StartCopy(run.Dest());
  // Nineteen ticks finish the file copies; the twentieth makes the shortcuts.
  run.Tick(19);
  {
    // The limit exists only for the "no room" row and only during the shortcut tick; otherwise the
    // pointer is null and holds nothing.
    std::unique_ptr<halvorn::test::FileSizeLimit> noRoom(full ? new halvorn::test::FileSizeLimit(0) : nullptr);
    run.Tick(1);  // the shortcuts
  }
  // All failures share one box, one line each, desktop first.
  QCOMPARE(run.ui.boxes.size(), size_t(1));
  QCOMPARE(run.ui.boxes[0].title, QStringLiteral("Warning!"));
  QCOMPARE(run.ui.boxes[0].text, warning);
  QVERIFY(run.setup.FRM_Final()->isVisible());  // the setup goes on
  QVERIFY(!run.setup.HasEnded());

  // What could be made is there, whole; nothing is left of the others.
  const QString entry = "/Halvorn v2.3.desktop";
  // The expected entry bytes, built by the same function for the installed program's path.
  const QByteArray whole = halvorn::platform::DesktopEntry("Halvorn v2.3", run.Dest() + "/Halvorn/hlvn", {});
  const bool desktopMade = !desktopBlocked && !full, menuMade = !menuBlocked && !full;
  // "<missing>" is what ReadAll is expected to give for an entry that was not made.
  QCOMPARE(ReadAll(run.Desktop() + entry), desktopMade ? whole : QByteArray("<missing>"));
  QCOMPARE(ReadAll(run.Menu() + entry), menuMade ? whole : QByteArray("<missing>"));
  // A blocked folder is a file, so its listing is checked only when it is a real folder. In the
  // "no room" row the listing must be empty, showing no partial entry was left.
  if (!desktopBlocked) QCOMPARE(Entries(run.Desktop()).size(), desktopMade ? 1 : 0);
  if (!menuBlocked) QCOMPARE(Entries(run.Menu()).size(), menuMade ? 1 : 0);
}

// The program's exit status tells a script whether Halvorn was installed.
void TestCopy::exitStatus_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("status");
  QTest::addRow("installed") << "install, Finish" << 0;
  // An abort the user asked for still reports 0; only the failed copy reports 1.
  QTest::addRow("aborted") << "Cancel, Yes" << 0;
  QTest::addRow("a file missing from the media") << "install without credits.txt" << 1;
}

void TestCopy::exitStatus() {
  QFETCH(QString, how);
  QFETCH(int, status);
  Media media;
  if (how == "install without credits.txt") media.Remove("credits.txt");
  SetupRun run(media, Places());
  // The one question asked, the abort question, is answered Yes.
  run.ui.answers = {true};
  // The user's steps, once the events run; a setup they do not end stops
  // the events with a status of its own.
  QTimer::singleShot(0, [&] {
    if (how == "Cancel, Yes") {
      // Twenty logo ticks (5 each, up to 100) bring up the welcome page with its Cancel button.
      for (int i = 0; i < 20; ++i) run.setup.FRM_Logo()->TME_Timer_Timer();
      run.setup.FRM_Intro()->CMD_Cancel->click();
    } else {
      run.InstallInto(run.Dest());
      // Finish is clicked only if the install reached the final page; after a failed copy the
      // setup has already ended.
      if (run.setup.FRM_Final()->isVisible()) run.setup.FRM_Final()->CMD_Finish->click();
    }
    // A status of 99, which no row expects, makes the comparison fail instead of leaving the loop
    // running.
    if (!run.setup.HasEnded()) QCoreApplication::exit(99);
  });
  QCOMPARE(run.setup.Exec(), status);
  QVERIFY(run.setup.HasEnded());
}

void TestCopy::systemFolderQuery() {
  Media media;
  SetupRun run(media, Places());
  QCOMPARE(run.setup.GetSystemDir(), QString());  // the query fails here

  // A folder set through the run comes back exactly as given.
  run.UseSystemFolder("/shared/lib");
  QCOMPARE(run.setup.GetSystemDir(), QStringLiteral("/shared/lib"));
  // 601 characters, the leading slash included.
  const QString deep = "/" + QString(600, QLatin1Char('d'));  // more than the first buffer holds
  run.UseSystemFolder(deep);
  QCOMPARE(run.setup.GetSystemDir(), deep);
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
