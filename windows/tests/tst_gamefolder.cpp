// The game-folder dialog: where it opens, what "Continue" stores and uses,
// the question for a folder without config.cfg, and the drive list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "App.h"
#include "DriveList.h"
#include "FolderList.h"
#include "GameFolderDialog.h"
#include "MainWindow.h"
#include "MessageWindows.h"
#include "ModalDriver.h"
#include "QtText.h"
#include "StartupFixture.h"
#include "TestCases.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

// A program whose settings name `stored` (bindings read as start-up would).
struct Running {
  // Writes a settings file that names `stored` with the include flag `include`, then prepares the
  // model as start-up would: the game path gets one trailing slash, the include flag is 1 only for
  // the exact text "1", and the bindings are read from that folder.
  explicit Running(StartupFolders& f, const QString& stored, const QByteArray& include = "0") : folders(f) {
    f.Settings(StartupFolders::FolderLine(stored), include);
    f.model.AppPath = f.model.ProgramFolder;
    f.model.CstrikePath = platform::PathFromQString(stored) + "/";
    // Any value other than "1", the default "0" included, leaves the bindings from config.cfg
    // switched off.
    f.model.IncludeConfigBinds = include == "1" ? 1 : 0;
    f.model.ReadConfigBinds();
  }
  StartupFolders& folders;
  // Initialized before the constructor body runs, so the App is built from the model before the
  // settings and bindings above are set; being declared after `folders` is what lets it use that
  // reference here.
  App app{folders.model};
};

}  // namespace

// Each private slot below runs as one test; a slot ending in _data feeds the slot of the same
// name, one call per QTest::newRow, and QFETCH reads its columns by name.
class TestGameFolder : public DialogTestCase {
  Q_OBJECT

 private slots:
  void layoutAndNames();
  void opensAtTheStoredFolderOverTheMainWindow();
  void startFolder_data();
  void startFolder();
  void folderWithConfigIsAccepted_data();
  void folderWithConfigIsAccepted();
  void rootIsStoredWithItsSlash();
  void noKeepsTheDialogAndTheOldSettings();
  void yesUnticksIncludeBinds();
  void yesWithTheBoxUntickedStoresTheChoice();
  void unsavableSettingsStillUseTheFolder();
  void foldersNamedInAnyLetters_data();
  void foldersNamedInAnyLetters();
  void driveThatFailsGoesBack();
  void driveChangeReturnsToTheFolderLeftThere();
  void onlyContinueCloses();
  void fromConfigEscapeAndCloseLeaveIt_data();
  void fromConfigEscapeAndCloseLeaveIt();
};

// Checks the dialog's fixed names, size, caption, colours and twip geometry, then walks the focus
// chain for the tab order.
void TestGameFolder::layoutAndNames() {
  StartupFolders f;
  Running run(f, f.GameFolder(QStringLiteral("cstrike")));
  GameFolderDialog dialog(run.app);

  QCOMPARE(dialog.objectName(), QStringLiteral("FRM_CstrikePath"));
  QCOMPARE(dialog.size(), QSize(257, 297));
  QCOMPARE(dialog.Frame()->objectName(), QStringLiteral("xp_canvas1"));
  QCOMPARE(dialog.Frame()->Caption(), QStringLiteral("Counter-Strike.exe"));
  QVERIFY(dialog.Frame()->Fixed_Single());
  QCOMPARE(GeometryTwips(dialog.Shape1), QRect(0, 360, 3855, 4095));
  QCOMPARE(dialog.Shape1->Colour(), QColor(215, 222, 248));
  QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(),
           QStringLiteral("Unable to automatically locate your CS configuration files. Please locate your CSTRIKE "
                          "folder."));
  QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1_1"))->text(),
           QStringLiteral("If you do not have Counter-Strike installed on your computer, choose instead the "
                          "temporary directory where your scripts will be kept."));
  // Plain text format keeps the label from reading its text as rich text.
  QCOMPARE(dialog.Label1_0->textFormat(), Qt::PlainText);
  QCOMPARE(GeometryTwips(dialog.findChild<QWidget*>(QStringLiteral("DIR_Folder"))), QRect(240, 2040, 3375, 1215));
  QCOMPARE(GeometryTwips(dialog.findChild<QWidget*>(QStringLiteral("DIR_Drive"))), QRect(240, 3360, 3375, 360));
  auto* cont = dialog.findChild<xp::XpCmdButton*>(QStringLiteral("CMD_Continue"));
  QVERIFY(cont);
  QCOMPARE(cont->Caption(), QStringLiteral("Continue"));
  QCOMPARE(GeometryTwips(cont), QRect(1320, 3840, 1335, 375));
  // Tab order: the drive list, the folder list, Continue.
  int folderAt = -1;
  int continueAt = -1;
  QWidget* w = dialog.DIR_Drive;
  for (int i = 0; i < 40 && (folderAt < 0 || continueAt < 0); ++i) {
    w = w->nextInFocusChain();
    if (folderAt < 0 && (w == dialog.DIR_Folder || dialog.DIR_Folder->isAncestorOf(w))) folderAt = i;
    if (continueAt < 0 && w == cont) continueAt = i;
  }
  QVERIFY(folderAt >= 0);
  // Continue must be reached after the folder list, and the folder list must be reached at all.
  QVERIFY(continueAt > folderAt);
}

// Building the dialog loads the main window, and the dialog opens over it at the stored game
// folder on the drive that holds it.
void TestGameFolder::opensAtTheStoredFolderOverTheMainWindow() {
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("Half-Life/cstrike"));
  Running run(f, game);
  QVERIFY(!run.app.MainLoaded());

  GameFolderDialog dialog(run.app);

  // Placing the dialog loaded the main window, and centred it over that.
  QVERIFY(run.app.MainLoaded());
  const QRect m = run.app.Main()->geometry();
  // Integer centring: a main window at (100, 100) sized 600 by 400 and the 257 by 297 dialog give
  // (100 + 300 - 128, 100 + 200 - 148) = (272, 152).
  QCOMPARE(dialog.pos(), QPoint(m.x() + m.width() / 2 - dialog.width() / 2, m.y() + m.height() / 2 - dialog.height() / 2));
  QCOMPARE(dialog.DIR_Folder->Path(), game);
  // The drive shown is a prefix of the game path.
  QVERIFY(game.startsWith(dialog.DIR_Drive->Drive()));
}

// Every path is written below the temporary root; an empty `stored` passes an empty std::string,
// meaning that no folder is stored.
void TestGameFolder::startFolder_data() {
  QTest::addColumn<QString>("stored");         // below the root; "" for none
  QTest::addColumn<QStringList>("steam");      // Steam folders made below the fake home
  QTest::addColumn<QString>("expected");       // below the root

  const QString cs = QStringLiteral("/steamapps/common/Half-Life/cstrike");
  // "games/cs" is made by the test, so the stored folder wins over the one in the `steam` column,
  // and its trailing slash is gone from the result.
  QTest::newRow("stored folder readable") << QStringLiteral("games/cs/") << QStringList{"home/.steam/steam" + cs}
                                          << QStringLiteral("games/cs");
  QTest::newRow("nothing stored, no Steam") << QString() << QStringList{} << QStringLiteral("home");
  // "gone" is never made, so the search falls through to the folder under .local.
  QTest::newRow("stored folder gone, Steam under .local")
      << QStringLiteral("gone/") << QStringList{"home/.local/share/Steam" + cs} << "home/.local/share/Steam" + cs;
  // The .steam folder is listed second yet chosen, so the candidates' order decides, not the order
  // they were made in.
  QTest::newRow("both Steam folders: .steam first")
      << QString() << QStringList{"home/.local/share/Steam" + cs, "home/.steam/steam" + cs}
      << "home/.steam/steam" + cs;
  QTest::newRow("Debian's Steam installation")
      << QString() << QStringList{"home/.steam/debian-installation" + cs} << "home/.steam/debian-installation" + cs;
}

void TestGameFolder::startFolder() {
  QFETCH(QString, stored);
  QFETCH(QStringList, steam);
  QFETCH(QString, expected);

  StartupFolders f;
  const QString home = f.Folder(QStringLiteral("home"));
  f.Folder(QStringLiteral("games/cs"));
  for (const QString& folder : steam) f.Folder(folder);
  // Only a non-empty row value becomes an absolute path below the root.
  const std::string storedPath = stored.isEmpty() ? std::string() : platform::PathFromQString(f.Root() + "/" + stored);

  QCOMPARE(GameFolderDialog::StartFolder(storedPath, home), f.Root() + "/" + expected);
}

void TestGameFolder::folderWithConfigIsAccepted_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("plain") << QStringLiteral("cstrike");
  QTest::newRow("blanks and a comma") << QStringLiteral("my games, old/cstrike");
  QTest::newRow("accented letter") << QStringLiteral("Spiele \u00e9t\u00e9/cstrike");
}

// The old folder's config holds one binding and the chosen one three, so the count read afterwards
// shows which folder was used.
void TestGameFolder::folderWithConfigIsAccepted() {
  QFETCH(QString, name);
  StartupFolders f;
  const QString old = f.GameFolder(QStringLiteral("old"), {QStringLiteral("x")});
  const QString game = f.GameFolder(name, {QStringLiteral("w"), QStringLiteral("mouse1"), QStringLiteral("f")});
  Running run(f, old, "1");
  // Calling Main() creates the main window, whose box then shows the include flag "1".
  run.app.Main();  // as from the main window's Config button: the box is ticked
  QVERIFY(run.app.Main()->CHK_Config->isChecked());

  GameFolderDialog dialog(run.app);
  dialog.show();
  // A trailing slash on the chosen path is not kept in the stored line, and the model's path ends
  // in exactly one slash.
  QVERIFY(dialog.DIR_Folder->SetPath(game + QStringLiteral("/")));
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  const std::string line = platform::PathFromQString(game);
  // The settings hold the folder line, CR LF, the include flag, CR LF.
  QCOMPARE(f.SettingsFile(), QByteArray::fromStdString(line) + "\r\n1\r\n");
  QCOMPARE(f.model.CstrikePath, line + "/");
  QCOMPARE(f.model.ConfigBindCount(), 3);
  // The first binding, "w" in the file, is read back as "W".
  QCOMPARE(f.model.ConfigBinds.front(), std::string("W"));
  QVERIFY(run.app.Main()->CHK_Config->isChecked());  // keeps the include choice
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
}

// The root holds no config.cfg, so the question comes up; after Yes the settings store "/" alone,
// with no second slash, and the flag "0" from Running's default.
void TestGameFolder::rootIsStoredWithItsSlash() {
  StartupFolders f;
  Running run(f, f.GameFolder(QStringLiteral("cstrike")));
  GameFolderDialog dialog(run.app);
  dialog.show();
  QVERIFY(dialog.DIR_Folder->SetPath(QStringLiteral("/")));

  // Queued before the click, because the question is modal and the click only returns once it is
  // answered.
  ClickOnNextModal(QStringLiteral("CMD_Yes"));  // the root holds no config.cfg
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  QCOMPARE(f.SettingsFile(), QByteArray("/\r\n0\r\n"));
  QCOMPARE(f.model.CstrikePath, std::string("/"));
  QVERIFY(!dialog.isVisible());
}

// Answering No stores nothing, keeps the old folder, its two bindings and the ticked box, and
// leaves the dialog open for another choice.
void TestGameFolder::noKeepsTheDialogAndTheOldSettings() {
  StartupFolders f;
  const QString old = f.GameFolder(QStringLiteral("old"));
  const QString empty = f.Folder(QStringLiteral("empty"));
  Running run(f, old, "1");
  GameFolderDialog dialog(run.app);
  dialog.show();
  const QByteArray before = f.SettingsFile();
  QVERIFY(dialog.DIR_Folder->SetPath(empty));
  QString question;
  // Reads the question's text and answers No from inside the modal loop.
  OnNextModal([&question](QWidget* prompt) {
    question = prompt->findChild<QLabel*>(QStringLiteral("LBL_Msg"))->text();
    Click(prompt, QStringLiteral("CMD_No"));
  });
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  QCOMPARE(question, QStringLiteral("This directory does not appear to contain your Counter-Strike 'config.cfg' file. "
                                    "Use this directory anyway?"));
  QVERIFY(dialog.isVisible());
  QCOMPARE(f.SettingsFile(), before);
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(old) + "/");
  QCOMPARE(f.model.ConfigBindCount(), 2);
  QVERIFY(run.app.Main()->CHK_Config->isChecked());

  // Another choice is still possible.
  const QString game = f.GameFolder(QStringLiteral("new"));
  // A folder made by GameFolder holds config.cfg, so no question comes up and the dialog closes.
  QVERIFY(dialog.DIR_Folder->SetPath(game));
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(game) + "/");
}

// Yes for a folder without config.cfg switches the included bindings off: box unticked, flag 0, no
// bindings read.
void TestGameFolder::yesUnticksIncludeBinds() {
  StartupFolders f;
  const QString old = f.GameFolder(QStringLiteral("old"));
  const QString scripts = f.Folder(QStringLiteral("scripts"));
  Running run(f, old, "1");
  QVERIFY(run.app.Main()->CHK_Config->isChecked());

  GameFolderDialog dialog(run.app);
  dialog.show();
  QVERIFY(dialog.DIR_Folder->SetPath(scripts));
  ClickOnNextModal(QStringLiteral("CMD_Yes"));
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  QVERIFY(!dialog.isVisible());
  QVERIFY(!run.app.Main()->CHK_Config->isChecked());
  QCOMPARE(f.model.IncludeConfigBinds, int16_t(0));
  QCOMPARE(f.model.ConfigBindCount(), 0);
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(scripts) + "/");
  // Stored once, with the "0".
  QCOMPARE(f.SettingsFile(), scripts.toUtf8() + "\r\n0\r\n");
}

// With the flag already 0, Yes stores the folder and "0" all the same.
void TestGameFolder::yesWithTheBoxUntickedStoresTheChoice() {
  StartupFolders f;
  const QString scripts = f.Folder(QStringLiteral("scripts"));
  Running run(f, f.GameFolder(QStringLiteral("old")), "0");

  GameFolderDialog dialog(run.app);
  dialog.show();
  QVERIFY(dialog.DIR_Folder->SetPath(scripts));
  ClickOnNextModal(QStringLiteral("CMD_Yes"));
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  QVERIFY(!dialog.isVisible());
  QCOMPARE(f.SettingsFile(), scripts.toUtf8() + "\r\n0\r\n");
}

// When the settings cannot be written, a message is shown, yet the dialog closes and the chosen
// folder and its bindings are used.
void TestGameFolder::unsavableSettingsStillUseTheFolder() {
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"));
  Running run(f, f.GameFolder(QStringLiteral("old")));
  // A file where the settings folder should be: nothing can be written there.
  QDir(f.Program()).removeRecursively();
  QDir().mkpath(f.Program());
  StartupFolders::Write(f.Program() + QStringLiteral("settings"), "not a folder");

  GameFolderDialog dialog(run.app);
  dialog.show();
  QVERIFY(dialog.DIR_Folder->SetPath(game));
  QString message;
  // Set before the click, since the message box is modal.
  NoteNextMessage(message);
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  // The expected text goes through DisplayText, the same conversion the shown message takes.
  QCOMPARE(message, DisplayText(QString::fromLatin1(GameFolderDialog::kSettingsMessage)));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(f.model.CstrikePath, platform::PathFromQString(game) + "/");
  QCOMPARE(f.model.ConfigBindCount(), 2);
}

void TestGameFolder::foldersNamedInAnyLetters_data() {
  // Both rows use names made of multi-byte UTF-8 characters, for the folder above and for the
  // chosen game folder.
  QTest::addColumn<QString>("home");   // the folder above the program and the game folders
  QTest::addColumn<QString>("chosen");  // the game folder chosen, below it
  QTest::newRow("cyrillic") << QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD")
                            << QString::fromUtf8("\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B/cstrike");
  QTest::newRow("cjk") << QString::fromUtf8("\xE7\x8E\xA9\xE5\xAE\xB6")
                       << QString::fromUtf8("\xE6\xB8\xB8\xE6\x88\x8F/cstrike");
}

// A game folder is any folder of the file system: the dialog opens at a
// stored one and takes a chosen one, and the settings keep it for the next
// start, whatever letters their names are written in.
void TestGameFolder::foldersNamedInAnyLetters() {
  QFETCH(QString, home);
  QFETCH(QString, chosen);
  // Program and game folders are made below `home`, so every path passed around holds these
  // characters.
  StartupFolders f(home);
  const QString old = f.GameFolder(QStringLiteral("Half-Life/cstrike"), {QStringLiteral("x")});
  const QString game = f.GameFolder(chosen, {QStringLiteral("w"), QStringLiteral("mouse1"), QStringLiteral("f")});
  Running run(f, old);
  GameFolderDialog dialog(run.app);
  dialog.show();
  QCOMPARE(dialog.DIR_Folder->Path(), old);

  QVERIFY(dialog.DIR_Folder->SetPath(game));
  QVERIFY(Click(&dialog, QStringLiteral("CMD_Continue")));

  QVERIFY(!dialog.isVisible());
  QCOMPARE(platform::PathToQString(f.model.CstrikePath), game + QStringLiteral("/"));
  QCOMPARE(f.model.ConfigBindCount(), 3);
  // The settings line is built by the same FolderLine that Running uses, followed by the default
  // flag "0".
  QCOMPARE(f.SettingsFile(), StartupFolders::FolderLine(game) + "\r\n0\r\n");
  // A fresh model that knows only the program folder loads the same game path, so the stored line
  // reads back unchanged.
  Model next;
  next.ProgramFolder = f.model.ProgramFolder;
  next.LoadSettings();
  QCOMPARE(next.CstrikePath, f.model.CstrikePath);
}

// A drive that cannot be opened shows a message and puts the drive list and the folder list back
// as they were.
void TestGameFolder::driveThatFailsGoesBack() {
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"));
  Running run(f, game);
  GameFolderDialog dialog(run.app);
  dialog.show();

  // A removable drive that is listed but cannot be opened.
  const QString dead = f.Root() + QStringLiteral("/media/nodisc");
  // The mount text has one entry per line: device, mount point, type, options and two numbers; the
  // second argument is the root passed with it.
  dialog.DIR_Drive->SetMounts(QStringLiteral("/dev/sda1 / ext4 rw 0 0\n/dev/sr0 %1 iso9660 ro 0 0\n").arg(dead),
                              f.Root());
  QVERIFY(dialog.DIR_Drive->SetDrive(game));
  QVERIFY(dialog.DIR_Folder->SetPath(game));
  const QString driveBefore = dialog.DIR_Drive->Drive();
  QCOMPARE(dialog.DIR_Folder->Path(), game);

  QString message;
  NoteNextMessage(message);
  QComboBox* view = dialog.DIR_Drive->View();
  // Changing the combo box's index works as a user's pick, and the listed entry ends in a slash.
  view->setCurrentIndex(view->findText(dead + QStringLiteral("/")));

  QCOMPARE(message, QStringLiteral("Unable to access specified drive."));
  QCOMPARE(dialog.DIR_Drive->Drive(), driveBefore);
  // The combo box shows the old drive again, not only the stored value.
  QCOMPARE(view->currentText(), driveBefore);
  QCOMPARE(dialog.DIR_Folder->Path(), game);
}

// Each drive keeps the folder last shown on it: a drive seen for the first time opens at its top.
void TestGameFolder::driveChangeReturnsToTheFolderLeftThere() {
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("home/games/cstrike"));
  const QString usb = f.Folder(QStringLiteral("usb"));
  f.Folder(QStringLiteral("usb/scripts"));
  Running run(f, game);
  GameFolderDialog dialog(run.app);
  dialog.show();
  dialog.DIR_Drive->SetMounts(QStringLiteral("/dev/sdb1 %1 vfat rw 0 0\n").arg(usb), f.Root() + "/home");
  QVERIFY(dialog.DIR_Drive->SetDrive(game));
  QVERIFY(dialog.DIR_Folder->SetPath(game));

  // A new drive opens at its top; going back finds the folder left behind.
  QVERIFY(dialog.DIR_Drive->SetDrive(usb));
  QCOMPARE(dialog.DIR_Folder->Path(), usb);
  QVERIFY(dialog.DIR_Folder->SetPath(usb + "/scripts"));
  QVERIFY(dialog.DIR_Drive->SetDrive(game));
  QCOMPARE(dialog.DIR_Folder->Path(), game);
  QVERIFY(dialog.DIR_Drive->SetDrive(usb));
  QCOMPARE(dialog.DIR_Folder->Path(), usb + "/scripts");
}

// Opened this way, Escape and the window system's close are ignored; only Continue or the
// program's end closes the dialog.
void TestGameFolder::onlyContinueCloses() {
  StartupFolders f;
  Running run(f, f.GameFolder(QStringLiteral("cstrike")));
  GameFolderDialog dialog(run.app);
  dialog.show();

  QTest::keyClick(&dialog, Qt::Key_Escape);
  QVERIFY(dialog.isVisible());
  CloseByWindowSystem(&dialog);
  QVERIFY(dialog.isVisible());

  // Ending the program closes it all the same.
  run.app.Quit();
  QVERIFY(!dialog.isVisible());
}

// Opened from the main window's "Config", the dialog can be left without a
// choice: Escape and the window's close close it, and the settings, the game
// folder, its bindings and "Include Binds From" are as they were, whatever
// folder the lists showed.
void TestGameFolder::fromConfigEscapeAndCloseLeaveIt_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Escape") << true;
  QTest::newRow("the window's close") << false;
}

// The dialog is modal when opened from the main window, so the callback runs inside its loop.
void TestGameFolder::fromConfigEscapeAndCloseLeaveIt() {
  QFETCH(bool, escape);
  StartupFolders f;
  const QString game = f.GameFolder(QStringLiteral("cstrike"));
  const QString other = f.GameFolder(QStringLiteral("other"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
  Running run(f, game, "1");
  MainWindow* main = run.app.Main();
  main->show();
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const QByteArray settings = f.SettingsFile();
  const std::string folder = f.model.CstrikePath;
  const auto binds = f.model.ConfigBinds;
  QVERIFY(main->CHK_Config->isChecked());

  bool left = false;
  OnNextModal([&](QWidget* dialog) {
    auto* folders = qobject_cast<GameFolderDialog*>(dialog);
    QVERIFY(folders);
    // Choosing a folder in the list changes nothing until Continue is clicked.
    QVERIFY(folders->DIR_Folder->SetPath(other));  // looked at, never confirmed
    if (escape) {
      QWidget* focus = QApplication::focusWidget();
      // Key events go to the focus widget, so Escape is sent there when it lies in the dialog,
      // otherwise to the dialog.
      QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, Qt::Key_Escape);
    } else {
      CloseByWindowSystem(dialog);
    }
    left = !dialog->isVisible();
    // Without this the modal loop would never return and the test would hang instead of failing on
    // `left`.
    if (!left) folders->done(QDialog::Rejected);  // the test goes on all the same
  });
  // CMD_Find is the "Config" button that opens the dialog.
  QVERIFY(Click(main, QStringLiteral("CMD_Find")));
  // Zero means the queued callback was used by this dialog.
  QCOMPARE(PendingModalActions(), 0);
  QVERIFY(left);
  // Settings bytes, game path, bindings and include flag all match what they were before the
  // dialog opened.
  QCOMPARE(f.SettingsFile(), settings);
  QCOMPARE(f.model.CstrikePath, folder);
  QCOMPARE(f.model.ConfigBinds, binds);
  QCOMPARE(f.model.IncludeConfigBinds, int16_t(1));
  QVERIFY(main->CHK_Config->isChecked());
}

// QTEST_MAIN makes the application and runs every private slot; the moc include supplies the
// Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TestGameFolder)
#include "tst_gamefolder.moc"
