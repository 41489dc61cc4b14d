// The Save As dialog: the name it offers, the typing limit, ".cfg", the
// refusals, the replace question, and a write that fails.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "App.h"
#include "AsNobody.h"
#include "FileList.h"
#include "FileSizeLimit.h"
#include "Geometry.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RunningProgram.h"
#include "SaveAsDialog.h"
#include "ScriptFixtures.h"
#include "ScriptNameCases.h"
#include "TestCases.h"
#include "TextBox.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::AsNobody;
using halvorn::test::FileSizeLimit;
using halvorn::test::NobodyFolder;
using halvorn::test::FillExampleDocument;
using halvorn::test::SetRow;

namespace {

// The question the dialog asks before it writes over an entry already under the chosen name; the
// tests compare its whole text.
const QString kReplace = QStringLiteral("File already exists. Replace?");

// The script file the open document gives.
QByteArray DocumentText(Model& m) { return QByteArray::fromStdString(m.ScriptFileText()); }

// Copies the list box's entries in their shown order, so one comparison checks both which files
// are listed and how they are sorted.
QStringList Items(const platform::FileList* list) {
  QStringList items;
  for (int i = 0; i < list->Count(); ++i) items << list->Item(i);
  return items;
}

// A program with one script of each kind open as "Untitled.cfg".
struct Program : RunningProgram {
  // base, when given, is passed on to RunningProgram; the failed-write test uses it to place the
  // program's folders inside a NobodyFolder. The document is filled before any dialog opens, so
  // each save has content to write.
  explicit Program(const QString& base = {}) : RunningProgram({QStringLiteral("w"), QStringLiteral("mouse1")}, base) {
    FillExampleDocument(model);
  }
};

}  // namespace

// Each slot builds a fresh Program of its own rather than sharing one.
class TestSaveAsDialog : public DialogTestCase {
  Q_OBJECT

 private slots:
  void layoutAndNames() {
    Program p;
    SaveAsDialog dialog(*p.app);
    QCOMPARE(dialog.objectName(), QString("FRM_SaveAs"));
    QCOMPARE(dialog.Frame()->Caption(), QString("Save As..."));
    QVERIFY(dialog.Frame()->Fixed_Single());
    QCOMPARE(dialog.size(), QSize(185, 209));
    QCOMPARE(dialog.CMD_Save->Caption(), QString("Save"));
    QCOMPARE(dialog.CMD_Cancel->Caption(), QString("Cancel"));
    QCOMPARE(dialog.FILE_Box->Pattern(), QString("*.cfg"));
    QCOMPARE(dialog.TXT_FileName->MaxLength(), 16);
    // Design places in twips, as left, top, width and height; TwipsRect turns each into the pixel
    // rectangle the control must occupy.
    const struct {
      QWidget* control;
      QRect twips;
    } places[] = {
        {dialog.Shape1, {0, 360, 2775, 2775}},       {dialog.TXT_FileName, {240, 600, 2295, 285}},
        {dialog.FILE_Box, {240, 900, 2295, 1455}},   {dialog.CMD_Save, {360, 2520, 975, 375}},
        {dialog.CMD_Cancel, {1440, 2520, 975, 375}},
    };
    for (const auto& place : places) {
      // Each control must sit on the frame itself, so its twip position is measured from the
      // frame.
      QCOMPARE(place.control->parentWidget(), static_cast<QWidget*>(dialog.Frame()));
      QCOMPARE(place.control->geometry(),
               TwipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));
    }
    // Centred over the main window.
    const QRect m = p.app->Main()->geometry();
    // Centres are compared after integer halving, which lets most one-pixel rounding differences
    // pass: 401 and 400 both give 200, though 400 and 399 do not.
    QCOMPARE(dialog.geometry().center().x() / 2, m.center().x() / 2);
    QCOMPARE(dialog.geometry().center().y() / 2, m.center().y() / 2);
  }

  // The game folder gets two .cfg files in different cases, a .txt file and a folder named x.cfg.
  // The list must hold only the .cfg files, matched in any case and sorted without regard to case,
  // alongside the config.cfg already there.
  void offersTheCurrentNameAndListsTheGameFolder() {
    Program p;
    for (const char* name : {"b.cfg", "A.CFG", "notes.txt"}) p.Write(name, "x\r\n");
    QVERIFY(QDir(p.game).mkdir("x.cfg"));
    SaveAsDialog dialog(*p.app);
    // The offered name is the document's own, Untitled.cfg, since nothing has been saved yet.
    QCOMPARE(dialog.TXT_FileName->text(), QString("Untitled.cfg"));
    QCOMPARE(Items(dialog.FILE_Box), QStringList({"A.CFG", "b.cfg", "config.cfg"}));
    // No list entry is selected when the dialog opens.
    QCOMPARE(dialog.FILE_Box->FileName(), QString());
  }

  // The stored name is 25 characters, past the box's 16-character limit, yet it is offered uncut:
  // the limit holds only for keys typed.
  void aLongCurrentNameIsOfferedWhole() {
    Program p;
    p.model.ScriptFileName = "a-name-of-twenty-four.cfg";
    SaveAsDialog dialog(*p.app);
    QCOMPARE(dialog.TXT_FileName->text(), QString("a-name-of-twenty-four.cfg"));
  }

  // The first save finds no file under Untitled.cfg and closes without a question; the second,
  // after a change to the document, finds the file the first made and must ask before replacing
  // it.
  void firstSaveAsksNothingAndTheSecondAsksToReplace() {
    Program p;
    {
      SaveAsDialog dialog(*p.app);
      QSignalSpy finished(&dialog, &QDialog::finished);
      QVERIFY(Click(&dialog, "CMD_Save"));
      QCOMPARE(finished.count(), 1);
      QCOMPARE(p.Read("Untitled.cfg"), DocumentText(p.model));
    }
    // Row 1's key column in the radio table becomes F6, so the replaced file can be told from the
    // first by its bind line.
    p.model.RadioScripts(1, 2) = "F6";
    {
      SaveAsDialog dialog(*p.app);
      QSignalSpy finished(&dialog, &QDialog::finished);
      QString question;
      // Set up before the click: the next question is answered yes and its text kept in question.
      AnswerNextPrompt(question, true);
      QVERIFY(Click(&dialog, "CMD_Save"));
      QCOMPARE(question, kReplace);
      QCOMPARE(finished.count(), 1);
      QVERIFY(p.Read("Untitled.cfg").contains("bind \"F6\""));
    }
  }

  void replaceAnsweredNoWritesNothing() {
    Program p;
    p.Write("mine.cfg", "old\r\n");
    p.model.ScriptFileName = "Untitled.cfg";
    SaveAsDialog dialog(*p.app);
    // The dialog is shown and made active so that focus can return to the name box, which the
    // check after the declined question looks for.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Typed without the extension; ".cfg" is added before the dialog looks for an existing file,
    // which is why mine.cfg is found and the box shows the full name afterwards.
    dialog.TXT_FileName->setText("mine");
    QString question;
    AnswerNextPrompt(question, false);
    QTest::mouseClick(dialog.CMD_Save, Qt::LeftButton);
    QCOMPARE(question, kReplace);
    // Answering no keeps the dialog open: the old bytes stay, and both the model's name and the
    // main window's label stay on Untitled.cfg.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dialog.TXT_FileName->text(), QString("mine.cfg"));
    CheckBackInNameBox(dialog.TXT_FileName);
    QCOMPARE(p.Read("mine.cfg"), QByteArray("old\r\n"));
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("Untitled.cfg"));
  }

  // Each row puts under taken.cfg something other than a plain readable file: a link to a file, a
  // link whose target does not exist, or a file with every permission removed.
  void anythingUnderTheNameCountsAsThere_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file") << "link";
    QTest::newRow("broken link") << "broken";
    QTest::newRow("unreadable file") << "unreadable";
  }

  // In each case the name counts as taken and the replace question comes; the answer is no, so the
  // entry stays as set up.
  void anythingUnderTheNameCountsAsThere() {
    QFETCH(QString, kind);
    Program p;
    if (kind == "link") {
      p.Write("target.txt", "x\r\n");
      QVERIFY(QFile::link(p.GameFile("target.txt"), p.GameFile("taken.cfg")));
    } else if (kind == "broken") {
      // gone.txt is never written, so this link points nowhere.
      QVERIFY(QFile::link(p.GameFile("gone.txt"), p.GameFile("taken.cfg")));
    } else {
      p.Write("taken.cfg", "x\r\n");
      QFile::setPermissions(p.GameFile("taken.cfg"), QFileDevice::Permissions());
    }
    SaveAsDialog dialog(*p.app);
    dialog.TXT_FileName->setText("taken.cfg");
    QString question;
    AnswerNextPrompt(question, false);
    QVERIFY(Click(&dialog, "CMD_Save"));
    QCOMPARE(question, kReplace);
  }

  // Each row gives what is typed and the name the save must use: ".cfg" is added unless the name
  // already ends in it in any case, and typing stops at 16 characters, so 20 typed letters keep
  // the first 16 and save as a 20-character name.
  void theTypedNameGetsItsExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << "myscript" << "myscript.cfg";
    QTest::newRow("capitals") << "BUY.CFG" << "BUY.CFG";
    QTest::newRow("brackets and braces") << "{awp} buy(1)" << "{awp} buy(1).cfg";
    QTest::newRow("sixteen typed, twenty saved") << "abcdefghijklmnop" << "abcdefghijklmnop.cfg";
    QTest::newRow("typing stops at sixteen") << "abcdefghijklmnopqrst" << "abcdefghijklmnop.cfg";
  }

  void theTypedNameGetsItsExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Program p;
    SaveAsDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The offered name is selected and deleted first, so the typed keys make the whole name.
    dialog.TXT_FileName->selectAll();
    QTest::keyClick(dialog.TXT_FileName, Qt::Key_Delete);
    QTest::keyClicks(dialog.TXT_FileName, typed);
    QVERIFY(Click(&dialog, "CMD_Save"));
    QCOMPARE(finished.count(), 1);
    // After the save the box, the model and the main window's label all hold the final name, and
    // the file holds the document's text.
    QCOMPARE(dialog.TXT_FileName->text(), saved);
    QCOMPARE(p.model.ScriptFileName, platform::FromQString(saved));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), saved);
    QCOMPARE(p.Read(saved), DocumentText(p.model));
  }

  // Rows come from the shared list of refused names, each with the text typed, the text the box
  // must show afterwards and the message expected.
  void refusedNamesChangeNothing_data() { AddRefusedNameRows(); }

  void refusedNamesChangeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Program p;
    // Snapshots of the folder listing and of config.cfg, compared at the end to show the refusal
    // wrote, renamed and removed nothing.
    const QStringList before = p.GameEntries();
    const QByteArray config = p.Read("config.cfg");
    SaveAsDialog dialog(*p.app);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.TXT_FileName->setText(typed);
    QString seen;
    NoteNextMessage(seen);
    QTest::mouseClick(dialog.CMD_Save, Qt::LeftButton);
    // IsRefusal decides whether the message seen fits the row's message and shown name; on failure
    // the message seen is printed.
    QVERIFY2(IsRefusal(seen, message, shown), qPrintable(seen));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dialog.TXT_FileName->text(), shown);
    CheckBackInNameBox(dialog.TXT_FileName);
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    QCOMPARE(p.GameEntries(), before);
    QCOMPARE(p.Read("config.cfg"), config);
    // A refused name also leaves no x.cfg at the root of the program's folders, outside the game
    // folder.
    QVERIFY(!QFileInfo::exists(p.folders.Root() + "/x.cfg"));
  }

  void aClickedFileNameGoesIntoTheBoxAndAsksToReplace() {
    Program p;
    p.Write("radio.cfg", "old\r\n");
    SaveAsDialog dialog(*p.app);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    const int row = Items(dialog.FILE_Box).indexOf("radio.cfg");
    QVERIFY(row >= 0);
    QListWidget* view = dialog.FILE_Box->View();
    // The click lands on the centre of the item's rectangle in the list's viewport, as a user's
    // click would.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
    QCOMPARE(dialog.TXT_FileName->text(), QString("radio.cfg"));
    QCOMPARE(p.Read("radio.cfg"), QByteArray("old\r\n"));  // a click saves nothing
    QString question;
    AnswerNextPrompt(question, true);
    // Answered yes, the file is replaced with the document's text and the document takes the
    // clicked name.
    QVERIFY(Click(&dialog, "CMD_Save"));
    QCOMPARE(question, kReplace);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.Read("radio.cfg"), DocumentText(p.model));
    QCOMPARE(p.model.ScriptFileName, std::string("radio.cfg"));
  }

  // Four ways the write can fail: a folder stands under the name, the game folder path leads
  // nowhere, the file is read-only, or no byte may be written.
  void aFailedWriteKeepsTheNameAndTheOldFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder under the name") << "folder";
    QTest::newRow("game folder gone") << "gone";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("disk full") << "full";
  }

  void aFailedWriteKeepsTheNameAndTheOldFile() {
    QFETCH(QString, kind);
    const NobodyFolder reachable;  // the player's folders, which nobody must reach
    // The program's folders are placed inside the NobodyFolder so that they can be handed over
    // below.
    Program p(QFile::decodeName(reachable.Path().c_str()));
    p.model.ScriptFileName = "current.cfg";
    // The main window's label is set to current.cfg so the checks can show the failure left it
    // there.
    p.app->SetMainFileName(p.model.ScriptFileName);
    QString file = "taken.cfg";
    bool asks = true;
    if (kind == "folder") {
      QVERIFY(QDir(p.game).mkdir(file));
      p.Write(file + "/inside.txt", "keep\r\n");
    } else if (kind == "gone") {
      // The path names a folder that was never made; with nothing under the name, no replace
      // question comes, so asks is false.
      p.model.CstrikePath = platform::PathFromQString(p.game) + "/gone/";
      asks = false;
    } else {
      p.Write(file, "old script\r\n");
      if (kind == "read-only")
        QFile::setPermissions(p.GameFile(file), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    // The game folder is the user's own: only the file's mode can refuse.
    AsNobody::HandOver(QFile::encodeName(p.folders.Root()).toStdString());
    AsNobody nobody;
    // The game folder itself stays writable, so in the read-only case only the file's own mode
    // stops the write.
    QVERIFY(QFileInfo(p.game).isWritable());
    if (kind == "read-only") QVERIFY(!QFileInfo(p.GameFile(file)).isWritable());
    const QStringList before = p.GameEntries();

    SaveAsDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.TXT_FileName->setText(file);
    QString question;
    if (asks) AnswerNextPrompt(question, true);
    QString message;
    NoteNextMessage(message);
    {
      // A full disk takes no byte more.
      std::optional<FileSizeLimit> full;
      // FileSizeLimit lives only inside this block, so the limit of zero covers the click and is
      // gone before the checks read files.
      if (kind == "full") full.emplace(0);
      QVERIFY(Click(&dialog, "CMD_Save"));
    }
    if (asks) QCOMPARE(question, kReplace);
    // Worded as Execute words it.
    QCOMPARE(message, "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full)."
                      "\n\nNothing was changed.");
    // On failure the dialog stays open, and the name, the label, the folder listing and any old
    // contents are as before.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(p.model.ScriptFileName, std::string("current.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("current.cfg"));
    QCOMPARE(p.GameEntries(), before);
    if (kind == "folder") QCOMPARE(p.Read(file + "/inside.txt"), QByteArray("keep\r\n"));
    if (kind == "read-only" || kind == "full") QCOMPARE(p.Read(file), QByteArray("old script\r\n"));
  }

  // A typed change followed by Cancel closes the dialog as rejected; the name stays and no
  // Untitled.cfg is written.
  void cancelChangesNothing() {
    Program p;
    SaveAsDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClicks(dialog.TXT_FileName, "other");
    QVERIFY(Click(&dialog, "CMD_Cancel"));
    QCOMPARE(finished.count(), 1);
    // The first argument of finished is the dialog's result code.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    QVERIFY(!QFileInfo::exists(p.GameFile("Untitled.cfg")));
  }

  void enterInTheNameBoxSaves() {
    Program p;
    SaveAsDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Return in the name box saves the offered name as the Save button does.
    QTest::keyClick(dialog.TXT_FileName, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QVERIFY(QFileInfo::exists(p.GameFile("Untitled.cfg")));
  }

  // A document too large for the game to read whole is saved with its
  // messages and names in plain letters; once the dialog has gone a message
  // says which scripts changed, and the main list shows what the file holds.
  void aLargeDocumentIsSavedInPlainLettersAndSaysSo() {
    Program p;
    // 99 chat rows of 150-letter messages make the document large; row 2's message holds one
    // accented letter.
    p.model.ChatCount = 99;
    for (int r = 1; r <= 99; ++r) SetRow(p.model.ChatScripts, r, {std::string(150, 'x'), "K", "All"});
    p.model.ChatScripts(2, 1) = "caf\xE9 au lait";
    p.model.RefreshList();
    SaveAsDialog dialog(*p.app);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString seen;
    bool dialogOpen = true;
    // When the message box comes up, the handler reads its text, notes whether the dialog is still
    // visible and continues, so the checks below know the box came after the dialog had gone.
    OnNextModal([&](QWidget* box) {
      seen = Find(box, QStringLiteral("LBL_Msg"))->property("text").toString();
      dialogOpen = dialog.isVisible();
      Click(box, QStringLiteral("CMD_Continue"));
    });
    QVERIFY(Click(&dialog, "CMD_Save"));
    // No pending actions left means the handler ran.
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY(!dialogOpen);
    QVERIFY2(seen.contains(QStringLiteral("Chat Script on K: 'caf\u00e9 au lait' is now 'cafe au lait'")),
             qPrintable(seen));
    // Row 4 of the main list shows the message in plain letters.
    QCOMPARE(MainListRow(p.app->Main(), 4), QStringList({"K", "Chat Script", "Say To All: 'cafe au lait'"}));
    QCOMPARE(p.Read("Untitled.cfg"), DocumentText(p.model));
    // The save clears the document's changed flag.
    QVERIFY(!p.model.DocumentChanged);
  }

  // The main window's CMD_Menu_6 button opens the Save As dialog; the handler notes its name and
  // clicks Save, so the written file shows the whole path worked.
  void theMainWindowsSaveButtonOpensIt() {
    Program p;
    QString opened;
    OnNextModal([&](QWidget* dlg) {
      opened = dlg->objectName();
      Click(dlg, QStringLiteral("CMD_Save"));
    });
    QVERIFY(Click(p.app->Main(), "CMD_Menu_6"));
    QCOMPARE(opened, QString("FRM_SaveAs"));
    QCOMPARE(p.Read("Untitled.cfg"), DocumentText(p.model));
  }
};

QTEST_MAIN(TestSaveAsDialog)
#include "tst_saveasdialog.moc"
