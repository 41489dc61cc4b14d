// One whole use of the program through its own windows, every control found
// by its name: start-up from a program folder and a game folder of the
// test's own, a buy script added with its key, Save As, Execute, New, Load,
// Edit and Cancel, Trash, the bind listing, the help, and quitting; once in
// plain folders and once each below a folder named in Cyrillic and in CJK
// letters, as many players' home folders are.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "App.h"
#include "FileList.h"
#include "KeyCaptureBox.h"
#include "ModalDriver.h"
#include "QtText.h"
#include "ReportListView.h"
#include "StartupFixture.h"
#include "TestCases.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

// The game's own files, as the player has them.
const QByteArray kConfig =
    "// This file is overwritten whenever you change your options in the game.\r\n"
    "unbindall\r\n"
    "bind \"w\" \"+forward\"\r\n"
    "bind \"MOUSE1\" \"+attack\"\r\n"
    "bind \",\" \"buyammo1\"\r\n"
    "name \"player\"\r\n"
    "sensitivity \"3.5\"\r\n";
const QByteArray kAutoexec = "echo \"hello\"\r\nexec userconfig.cfg\r\n";
const QByteArray kUserConfig = "cl_righthand 1\r\n";

template <typename T = QWidget>
T* Named(QWidget* root, const QString& name) {
  return qobject_cast<T*>(Find(root, name));
}

QString LabelText(QWidget* root, const QString& name) {
  const auto* label = Named<QLabel>(root, name);
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// Presses and releases a key in the key box, as the keyboard does; returns
// once the box has taken the release.
bool TapKey(QWidget* box, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
  auto* capture = qobject_cast<KeyCaptureBox*>(box);
  return capture && QTest::qWaitFor([capture] { return !capture->ReleasePending(); }, 1000);
}

// Picks an entry of a drop-down list by its text.
bool Pick(QWidget* root, const QString& list, const QString& text) {
  auto* box = Named<QComboBox>(root, list);
  if (!box || box->findText(text) < 0) return false;
  box->setCurrentIndex(box->findText(text));
  return true;
}

// Types `text` over what a text box shows.
void Retype(QWidget* root, const QString& name, const QString& text) {
  auto* box = Named<QLineEdit>(root, name);
  QVERIFY2(box, qPrintable(name));
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// Clicks the named file in a file list.
bool ClickFile(QWidget* root, const QString& name) {
  auto* list = Named<platform::FileList>(root, QStringLiteral("FILE_Box"));
  if (!list) return false;
  QListWidget* view = list->View();
  for (int i = 0; i < view->count(); ++i) {
    if (view->item(i)->text() != name) continue;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(i)).center());
    return list->FileName() == name;
  }
  return false;
}

// Runs `action` in the next modal dialog, which must be `name`. A step that
// fails leaves no dialog open behind it, so the test goes on to report.
void InDialog(const QString& name, const std::function<void(QWidget*)>& action) {
  OnNextModal([name, action](QWidget* dialog) {
    [&] {
      QCOMPARE(dialog->objectName(), name);
      action(dialog);
    }();
    if (QTest::currentTestFailed() && dialog->isVisible()) dialog->close();
  });
}

QStringList Rows(platform::ReportListView* list) {
  QStringList rows;
  for (int i = 1; i <= list->Count(); ++i)
    rows << list->ItemText(i, 1) + " | " + list->ItemText(i, 2) + " | " + list->ItemText(i, 3);
  return rows;
}

}  // namespace

class TestMainRoad : public DialogTestCase {
  Q_OBJECT

 private slots:
  void composeSaveExecuteLoadAgainAndQuit_data() {
    QTest::addColumn<QString>("home");  // the folder above the program and the game
    QTest::newRow("plain") << QString();
    QTest::newRow("cyrillic") << QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    QTest::newRow("cjk") << QString::fromUtf8("\xE7\x8E\xA9\xE5\xAE\xB6");
  }
  void composeSaveExecuteLoadAgainAndQuit() {
    QFETCH(QString, home);
    StartupFolders f(home);
    const QString game = f.GameFolder(QStringLiteral("Half-Life/cstrike"));
    StartupFolders::Write(game + "/config.cfg", kConfig);
    StartupFolders::Write(game + "/autoexec.cfg", kAutoexec);
    StartupFolders::Write(game + "/userconfig.cfg", kUserConfig);
    f.Settings(StartupFolders::FolderLine(game), "1");
    f.Auto("0");
    f.Help("about.txt", "About Halvorn\r\n");
    auto gameFile = [&](const QString& name) { return StartupFolders::Read(game + "/" + name); };

    // --- start: the splash runs its timer and opens the main window.
    App app(f.model);
    QSignalSpy ended(&app, &App::Ended);
    app.Start();
    QTRY_VERIFY_WITH_TIMEOUT(FindTopLevel("FRM_Main") && FindTopLevel("FRM_Main")->isVisible(), 10000);
    QWidget* main = FindTopLevel("FRM_Main");
    auto* list = Named<platform::ReportListView>(main, "LST_All");
    QVERIFY(list);
    QCOMPARE(LabelText(main, "LBL_FileName"), QString("Untitled.cfg"));
    QVERIFY(Named<QCheckBox>(main, "CHK_Config")->isChecked());
    QCOMPARE(list->Count(), 0);

    // --- add a buy script bound to K.
    InDialog("FRM_Buy", [&](QWidget* editor) {
      QVERIFY(Pick(editor, "CMB_Gun", "Light Rifle (AK47/Colt)"));
      ClickWidget(Find(editor, "CHK_Extras_0"));
      ClickWidget(Find(editor, "CHK_Extras_1"));
      QVERIFY(Pick(editor, "CMB_Pistol", "Desert Eagle "));
      QVERIFY(Pick(editor, "CMB_Equipment_0", "Kevlar Vest & Helmet"));
      QWidget* key = Find(editor, "TXT_BindKey");
      key->setFocus();
      QVERIFY(TapKey(key, Qt::Key_K, "k"));
      QCOMPARE(Named<QLineEdit>(editor, "TXT_BindKey")->text(), QString("K"));
      Click(editor, "CMD_Add");
    });
    QVERIFY(Click(main, "CMD_Menu_0"));
    QCOMPARE(PendingModalActions(), 0);
    const QStringList row = {"K | Buy Script | Light Rifle (AK47/Colt) (2 Extra Clips) - Desert Eagle  - Kevlar Vest & "
                             "Helmet"};
    QCOMPARE(Rows(list), row);

    // --- Save as "myscript": a new file, so no question.
    InDialog("FRM_SaveAs", [&](QWidget* dialog) {
      QCOMPARE(Named<QLineEdit>(dialog, "TXT_FileName")->text(), QString("Untitled.cfg"));
      Retype(dialog, "TXT_FileName", "myscript");
      Click(dialog, "CMD_Save");
    });
    QVERIFY(Click(main, "CMD_Menu_6"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(LabelText(main, "LBL_FileName"), QString("myscript.cfg"));
    const QByteArray saved = gameFile("myscript.cfg");
    QVERIFY(saved.startsWith("// Product of Halvorn V2.3 (2003)\r\n"));
    QVERIFY(saved.contains("// Buy Scripts -001\r\n"));
    QVERIFY(saved.contains("bind \"k\" \"buy001\"\r\n"));

    // --- Execute: the message, and the two links appended after the game's
    // own lines, which stay as they were.
    QString message;
    NoteNextMessage(message);
    QVERIFY(Click(main, "CMD_Menu_8"));
    QCOMPARE(message, QString("A link to your new script has been added to 'cstrike\\autoexec.cfg'.\n\nHappy Fraging!"));
    QCOMPARE(gameFile("config.cfg"), kConfig + "\r\nexec autoexec.cfg\r\n");
    QCOMPARE(gameFile("autoexec.cfg"), kAutoexec + "\r\nexec myscript.cfg\r\n");
    QCOMPARE(gameFile("userconfig.cfg"), kUserConfig);
    QCOMPARE(gameFile("myscript.cfg"), saved);
    const QStringList files = QDir(game).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(files, QStringList({"autoexec.cfg", "config.cfg", "myscript.cfg", "userconfig.cfg"}));

    // --- New "other": an empty list, nothing written.
    InDialog("FRM_Load", [&](QWidget* dialog) {
      Click(dialog, "CMD_New");
      Retype(dialog, "TXT_FileName", "other");
      Click(dialog, "CMD_Yes");
    });
    QVERIFY(Click(main, "CMD_Menu_5"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(list->Count(), 0);
    QCOMPARE(LabelText(main, "LBL_FileName"), QString("other.cfg"));
    QCOMPARE(QDir(game).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);

    // --- Load "myscript.cfg": the row comes back.
    QStringList listed;
    InDialog("FRM_Load", [&](QWidget* dialog) {
      Click(dialog, "CMD_Load");
      auto* fileBox = Named<platform::FileList>(dialog, "FILE_Box");
      for (int i = 0; i < fileBox->Count(); ++i) listed << fileBox->Item(i);
      QVERIFY(ClickFile(dialog, "myscript.cfg"));
      Click(dialog, "CMD_Yes");
    });
    QVERIFY(Click(main, "CMD_Menu_5"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(listed, files);
    QCOMPARE(LabelText(main, "LBL_FileName"), QString("myscript.cfg"));
    QCOMPARE(Rows(list), row);

    // --- Edit, then Cancel: the editor shows the row as stored.
    QString gun;
    QString key;
    bool firstClip = false;
    InDialog("FRM_Buy", [&](QWidget* editor) {
      gun = Named<QComboBox>(editor, "CMB_Gun")->currentText();
      key = Named<QLineEdit>(editor, "TXT_BindKey")->text();
      firstClip = Named<QCheckBox>(editor, "CHK_Extras_0")->isChecked();
      Click(editor, "CMD_Cancel");
    });
    QVERIFY(list->SelectRow(1));
    QVERIFY(Click(main, "CMD_Edit"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(gun, QString("Light Rifle (AK47/Colt)"));
    QCOMPARE(key, QString("K"));
    QVERIFY(firstClip);
    QCOMPARE(Rows(list), row);

    // --- Trash: the row goes, nothing is asked or written.
    QVERIFY(list->SelectRow(1));
    QVERIFY(Click(main, "CMD_Trash"));
    QCOMPARE(list->Count(), 0);
    QCOMPARE(gameFile("myscript.cfg"), saved);

    // --- Bind Listing: K is free again, the game's W and MOUSE1 are red.
    QColor kColour;
    QColor wColour;
    QColor mouseColour;
    bool redLegend = false;
    InDialog("FRM_Bind", [&](QWidget* listing) {
      auto colour = [&](int index) {
        return Named<QLabel>(listing, QString("LBL_Keys_%1").arg(index))->palette().color(QPalette::WindowText);
      };
      kColour = colour(40);
      wColour = colour(34);
      mouseColour = colour(94);
      redLegend = Find(listing, "LBL_Captions_2")->isVisible();
      Click(listing, "CMD_Continue");
    });
    QVERIFY(Click(main, "CMD_Menu_7"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(kColour, QColor(192, 192, 192));
    QCOMPARE(wColour, QColor(255, 0, 0));
    QCOMPARE(mouseColour, QColor(255, 0, 0));
    QVERIFY(redLegend);

    // --- Help: the program's own help texts.
    QString helpText;
    InDialog("FRM_Help", [&](QWidget* help) {
      helpText = LabelText(help, "LBL_Help");
      Click(help, "CMD_Continue");
    });
    QVERIFY(Click(main, "CMD_Menu_9"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(helpText, QString("About Halvorn\n"));

    // --- Quit, answered Yes: the question names the scripts the Trash left
    // unsaved; the program ends at once and saves nothing.
    QString question;
    AnswerNextPrompt(question, true);
    QVERIFY(Click(main, "CMD_Quit"));
    QCOMPARE(question, QString("The scripts of 'myscript.cfg' have changed since they were last saved.\n\n"
                               "Are you sure you would like to quit?"));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!main->isVisible());
    QCOMPARE(gameFile("myscript.cfg"), saved);
    QCOMPARE(gameFile("config.cfg"), kConfig + "\r\nexec autoexec.cfg\r\n");
    QCOMPARE(gameFile("autoexec.cfg"), kAutoexec + "\r\nexec myscript.cfg\r\n");
    QCOMPARE(QDir(game).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    // Nothing rewrote the settings, and the next start reads them back to the
    // same folder.
    QCOMPARE(f.SettingsFile(), StartupFolders::FolderLine(game) + "\r\n1\r\n");
    Model next;
    next.ProgramFolder = f.model.ProgramFolder;
    next.LoadSettings();
    QCOMPARE(next.CstrikePath, f.model.CstrikePath);
    QCOMPARE(platform::PathToQString(next.CstrikePath), game + "/");
    QCOMPARE(next.IncludeConfigBinds, int16_t{1});
  }
};

QTEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
