// The New / Load dialog: its compact start and two modes, New's names and
// refusals, the files it lists, and what a good and a failed load leave.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "App.h"
#include "FileList.h"
#include "Geometry.h"
#include "LoadDialog.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ReportListView.h"
#include "RunningProgram.h"
#include "ScriptFixtures.h"
#include "ScriptNameCases.h"
#include "TestCases.h"
#include "TextBox.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::FillExampleDocument;
using platform::TwipsToPixels;

namespace {

// The whole text the dialog shows for a load that fails, compared in full; the tests for a missing
// game folder and for bad or unselected files expect this one message, so a change to the dialog's
// wording must be made here too.
const QString kLoadFailed = QStringLiteral(
    "Cannot load specified file. Either no file is currently selected, else it was not created using the "
    "current version of this program.");

// A document of one script of each kind, shown in the main list.
void FillDocument(RunningProgram& p) {
  // RefreshList is needed so the main window's list shows the model's scripts. Later checks count
  // on it: five rows in LST_All and a BuyCount of 1 stand for "the document was left alone".
  FillExampleDocument(p.model);
  p.model.RefreshList();
}

// Gathers every name in the file list in its shown order, from index 0 up to Count() - 1, so a
// whole listing can be compared at once or a row found by name.
QStringList Items(const platform::FileList* list) {
  QStringList items;
  for (int i = 0; i < list->Count(); ++i) items << list->Item(i);
  return items;
}

// Selects the first item whose text matches `name` exactly, with case counting, and returns what
// SelectItem returns. If no item matches it returns false, so a QVERIFY around it fails when the
// file is not listed at all.
bool Select(platform::FileList* list, const QString& name) {
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i) == name) return list->SelectItem(i);
  return false;
}

// Types `text` key by key, characters outside ASCII included.
void Type(QWidget* box, const QString& text) {
  // Each character goes as a click with Key_unknown as its key and the character as its text, so
  // the box takes it through the event's text and not through a key code.
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace

// Each slot builds its own RunningProgram, so no test shares a document or game folder with
// another. Controls are clicked by object name. Modal boxes are answered by actions queued with
// OnNextModal or NoteNextMessage before the click that opens them.
class TestLoadDialog : public DialogTestCase {
  Q_OBJECT

 private slots:
  // Checks the object name, the captions, the file pattern and where each control sits in twips,
  // against the form the dialog is built from.
  void layoutAndNames() {
    RunningProgram p;
    LoadDialog dialog(*p.app);
    QCOMPARE(dialog.objectName(), QString("FRM_Load"));
    QCOMPARE(dialog.Frame()->Caption(), QString("New / Load"));
    QVERIFY(dialog.Frame()->Fixed_Single());
    QCOMPARE(dialog.LBL_Labels_1->text(), QString("Load an existing script, or begin a new script?"));
    QCOMPARE(dialog.CMD_New->Caption(), QString("New"));
    QCOMPARE(dialog.CMD_Load->Caption(), QString("Load"));
    QCOMPARE(dialog.LBL_New->text(), QString("Enter a name for this script:"));
    QCOMPARE(dialog.LBL_Load->text(), QString("Select the file you wish to load:"));
    QCOMPARE(dialog.CMD_Yes->Caption(), QString("Yes"));
    QCOMPARE(dialog.CMD_Cancel->Caption(), QString("Cancel"));
    QCOMPARE(dialog.FILE_Box->Pattern(), QString("*.cfg"));

    // Rectangles are x, y, width and height in twips. TXT_FileName and FILE_Box both start at
    // 1920, and the two mode labels share 1680, because only one mode's controls show at a time.
    const struct {
      QWidget* control;
      QRect twips;
    } places[] = {
        {dialog.Shape1, {0, 360, 2775, 3255}},        {dialog.LBL_Labels_1, {240, 600, 2295, 495}},
        {dialog.CMD_New, {360, 1080, 975, 375}},      {dialog.CMD_Load, {1440, 1080, 975, 375}},
        {dialog.LBL_New, {0, 1680, 2895, 495}},       {dialog.LBL_Load, {240, 1680, 2295, 495}},
        {dialog.TXT_FileName, {600, 1920, 1575, 285}}, {dialog.FILE_Box, {240, 1920, 2295, 870}},
        {dialog.CMD_Yes, {360, 3000, 975, 375}},      {dialog.CMD_Cancel, {1440, 3000, 975, 375}},
    };
    // Every control must be a direct child of the frame, and its pixel geometry must equal its
    // twips rectangle run through TwipsRect.
    for (const auto& place : places) {
      QCOMPARE(place.control->parentWidget(), static_cast<QWidget*>(dialog.Frame()));
      QCOMPARE(place.control->geometry(),
               TwipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));
    }
  }

  void opensCompactCentredOverTheMainWindow() {
    RunningProgram p;
    MainWindow* main = p.app->Main();
    // A known main window position gives the centring check real numbers to work from.
    main->move(40, 30);
    LoadDialog dialog(*p.app);
    QCOMPARE(dialog.CurrentMode(), LoadDialog::Mode::Compact);
    // The compact dialog keeps the full width but is only 113 pixels high. The frame is checked at
    // 114, one pixel taller than the dialog.
    QCOMPARE(dialog.size(), QSize(TwipsToPixels(2775), 113));
    QCOMPARE(dialog.Frame()->height(), 114);
    const QRect m = main->geometry();
    // Centring uses integer halves. For example, a main window at y 30 and 600 high gives 30 + 300
    // - 56 = 274 for the dialog's y, since 113 / 2 is 56.
    QCOMPARE(dialog.x(), m.x() + m.width() / 2 - TwipsToPixels(2775) / 2);
    QCOMPARE(dialog.y(), m.y() + m.height() / 2 - 113 / 2);
    // Only the question and the two mode buttons are there.
    for (QWidget* hidden : std::initializer_list<QWidget*>{dialog.LBL_New, dialog.LBL_Load, dialog.TXT_FileName,
                                                           dialog.FILE_Box, dialog.CMD_Yes, dialog.CMD_Cancel})
      QVERIFY(hidden->isHidden());
    QVERIFY(!dialog.CMD_New->isHidden());
    QVERIFY(!dialog.CMD_Load->isHidden());
  }

  // In compact mode Yes and Cancel are hidden, so clicks on them must neither close the dialog nor
  // raise a message.
  void compactYesAndCancelTakeNoClicks() {
    RunningProgram p;
    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Queued as a trap: if either click opened a message box, this action would be used up and the
    // pending count below would be 0.
    OnNextModal([](QWidget* box) { Click(box, QStringLiteral("CMD_Continue")); });
    QVERIFY(Click(&dialog, "CMD_Yes"));
    QVERIFY(Click(&dialog, "CMD_Cancel"));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(PendingModalActions(), 1);  // no message either
    // The unused action is dropped so it cannot answer a modal box in a later test.
    ClearModalActions();
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
  }

  void bothModesGrowTheDialogAndSwitch() {
    RunningProgram p;
    MainWindow* main = p.app->Main();
    LoadDialog dialog(*p.app);
    // Switching mode keeps the dialog's x as it is and centres it again only in height. At 241
    // pixels, y becomes the main window's centre minus 120.
    const int left = dialog.x();

    QVERIFY(Click(&dialog, "CMD_Load"));
    QCOMPARE(dialog.CurrentMode(), LoadDialog::Mode::Load);
    QCOMPARE(dialog.height(), 241);
    QCOMPARE(dialog.Frame()->height(), 241);
    QCOMPARE(dialog.x(), left);
    QCOMPARE(dialog.y(), main->y() + main->height() / 2 - 241 / 2);
    QVERIFY(!dialog.LBL_Load->isHidden());
    QVERIFY(!dialog.FILE_Box->isHidden());
    QVERIFY(dialog.LBL_New->isHidden());
    QVERIFY(dialog.TXT_FileName->isHidden());
    QVERIFY(!dialog.CMD_Yes->isHidden());
    QVERIFY(!dialog.CMD_Cancel->isHidden());

    // Load, then New: an empty name box and no file list.
    dialog.TXT_FileName->setText("left over");
    // Leaving Load for New must empty the name box, even though it held text while it was hidden.
    QVERIFY(Click(&dialog, "CMD_New"));
    QCOMPARE(dialog.CurrentMode(), LoadDialog::Mode::New);
    QVERIFY(!dialog.LBL_New->isHidden());
    QVERIFY(!dialog.TXT_FileName->isHidden());
    QCOMPARE(dialog.TXT_FileName->text(), QString());
    QVERIFY(dialog.FILE_Box->isHidden());
    QVERIFY(dialog.LBL_Load->isHidden());
    QCOMPARE(dialog.height(), 241);

    // Switching to New again empties the box again.
    QTest::keyClicks(dialog.TXT_FileName, "abc");
    // Clicking New while already in New also empties the box, so anything typed before is lost.
    QVERIFY(Click(&dialog, "CMD_New"));
    QCOMPARE(dialog.TXT_FileName->text(), QString());
  }

  // ------------------------------------------------------------ New

  void newStartsAnEmptyDocumentUnderTheName_data() {
    // `typed` is what the user keys in and `name` is the file name that results. ".cfg" is added
    // unless the name already ends in ".cfg" in any letter case. A bare "cfg" has no dot, so it
    // becomes "cfg.cfg".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "myscript" << "myscript.cfg";
    QTest::newRow("extension in capitals stays") << "MyScript.CFG" << "MyScript.CFG";
    QTest::newRow("mixed-case extension stays") << "buy.Cfg" << "buy.Cfg";
    QTest::newRow("apostrophe") << "bob's" << "bob's.cfg";
    QTest::newRow("extension without the dot") << "cfg" << "cfg.cfg";
    QTest::newRow("blanks and punctuation") << "Mes scripts (v2)" << "Mes scripts (v2).cfg";
    QTest::newRow("longer than the save box takes") << "a-very-long-script-name" << "a-very-long-script-name.cfg";
  }

  void newStartsAnEmptyDocumentUnderTheName() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    RunningProgram p;
    FillDocument(p);
    // A non-zero edit index lets the test see that New leaves edit positions as they were.
    p.model.BuyEditIndex = 1;
    // A snapshot of the game folder's entries, taken to prove New writes no file.
    const QStringList before = p.GameEntries();
    const ScriptDocument rows = p.model;

    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_New"));
    Type(dialog.TXT_FileName, typed);
    QVERIFY(Click(&dialog, "CMD_Yes"));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QCOMPARE(p.model.ScriptFileName, platform::FromQString(name));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), name);
    // New only zeroes the count of each kind, and the main list is cleared with them.
    for (ScriptKind kind : kAllKinds) QCOMPARE(int(p.model.Count(kind)), 0);
    QCOMPARE(p.app->Main()->LST_All->Count(), 0);
    // Only the counts change: the rows and edit positions stay, and nothing
    // is written.
    QVERIFY(p.model.BuyScripts == rows.BuyScripts);
    QVERIFY(p.model.CustomScripts == rows.CustomScripts);
    QCOMPARE(int(p.model.BuyEditIndex), 1);
    QCOMPARE(p.GameEntries(), before);
  }

  // AddRefusedNameRows gives the typed, shown and message columns fetched below.
  void newRefusesNames_data() { AddRefusedNameRows(); }

  void newRefusesNames() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    RunningProgram p;
    FillDocument(p);
    const QStringList before = p.GameEntries();

    LoadDialog dialog(*p.app);
    // The dialog is shown and made active so that focus can go back to the name box after the
    // refusal. CheckBackInNameBox looks for that.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_New"));
    // setText puts the whole name in at once, so names that could not be typed key by key can
    // still be tested.
    dialog.TXT_FileName->setText(typed);
    QString seen;
    // Stores the text of the next message box in `seen` and closes it.
    NoteNextMessage(seen);
    QTest::mouseClick(dialog.CMD_Yes, Qt::LeftButton);

    QVERIFY2(IsRefusal(seen, message, shown), qPrintable(seen));
    QCOMPARE(finished.count(), 0);
    // After a refusal the box holds `shown`, which may differ from what was typed.
    QCOMPARE(dialog.TXT_FileName->text(), shown);
    CheckBackInNameBox(dialog.TXT_FileName);
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("Untitled.cfg"));
    // A BuyCount of 1 and five rows show the document is still the filled one.
    QCOMPARE(int(p.model.BuyCount), 1);
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
    QCOMPARE(p.GameEntries(), before);
  }

  void enterInTheNameBoxAnswersYes() {
    RunningProgram p;
    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_New"));
    QTest::keyClicks(dialog.TXT_FileName, "keys");
    // Return in the name box acts as Yes: the dialog finishes once and the name gets ".cfg" added.
    QTest::keyClick(dialog.TXT_FileName, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.model.ScriptFileName, std::string("keys.cfg"));
  }

  void cancelChangesNothing() {
    RunningProgram p;
    FillDocument(p);
    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_New"));
    QTest::keyClicks(dialog.TXT_FileName, "other");
    QVERIFY(Click(&dialog, "CMD_Cancel"));
    QCOMPARE(finished.count(), 1);
    // Cancel finishes with Rejected, and the name, label, counts and rows stay as FillDocument
    // left them.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("Untitled.cfg"));
    QCOMPARE(int(p.model.BuyCount), 1);
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
  }

  // ------------------------------------------------------------ Load

  void loadListsTheScriptFilesOfTheGameFolder() {
    RunningProgram p;
    // The names test the filter: wrong extension, "cfg" with no dot, ".cfg" followed by more text,
    // and a dot file.
    for (const char* name : {"b.cfg", "A.CFG", "Mine.Cfg", "notes.txt", "cfg", "old.cfg.bak", ".hidden.cfg"})
      p.Write(name, "x\r\n");
    // A folder whose name ends in ".cfg" must not be listed as a file.
    QVERIFY(QDir(p.game).mkdir("x.cfg"));
    LoadDialog dialog(*p.app);
    QCOMPARE(dialog.FILE_Box->Count(), 0);  // nothing listed until Load
    QVERIFY(Click(&dialog, "CMD_Load"));
    QCOMPARE(dialog.FILE_Box->Path(), p.game);
    // Only files whose names end in ".cfg" in any case, and that do not begin with a dot, are
    // listed, sorted without regard to case. config.cfg is not written here, so it comes from the
    // game folder RunningProgram sets up.
    QCOMPARE(Items(dialog.FILE_Box), QStringList({"A.CFG", "b.cfg", "config.cfg", "Mine.Cfg"}));
    // Nothing is preselected, so Yes straight away would load no file.
    QCOMPARE(dialog.FILE_Box->FileName(), QString());
  }

  void loadOfAGameFolderThatIsGoneListsNothing() {
    RunningProgram p;
    // Points the game path at a subfolder that does not exist; the trailing slash matches the form
    // the path is kept in.
    p.model.CstrikePath = platform::PathFromQString(p.game) + "/gone/";
    LoadDialog dialog(*p.app);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QCOMPARE(dialog.FILE_Box->Count(), 0);
    QString seen;
    NoteNextMessage(seen);
    // Yes with an empty list still gives the load-failed message and leaves the dialog open.
    QVERIFY(Click(&dialog, "CMD_Yes"));
    QCOMPARE(seen, kLoadFailed);
  }

  void aGoodFileLoadsAndClosesTheDialog() {
    RunningProgram p;
    // A saved document of one script of each kind.
    FillExampleDocument(p.model);
    p.model.ScriptFileName = "saved.cfg";
    QVERIFY(p.model.WriteScriptFile());
    // A copy taken after writing, to compare the counts of each kind after loading.
    const ScriptDocument saved = p.model;
    // Another document is open now.
    p.model.ScriptFileName = "Untitled.cfg";
    // BeginDocument empties the open document, so any script seen after the load must come from
    // the file.
    p.model.BeginDocument();
    p.model.RefreshList();

    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QVERIFY(Select(dialog.FILE_Box, "saved.cfg"));
    QVERIFY(Click(&dialog, "CMD_Yes"));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QCOMPARE(p.model.ScriptFileName, std::string("saved.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("saved.cfg"));
    for (ScriptKind kind : kAllKinds) QCOMPARE(p.model.Count(kind), saved.Count(kind));
    // The chat script's key in position 1 is a comma; loading it back tests a key that is
    // punctuation.
    QCOMPARE(p.model.Key(ScriptKind::Chat, 1), std::string(","));
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
    // ItemText takes 1-based row and column, so this is the key column of the first row.
    QCOMPARE(p.app->Main()->LST_All->ItemText(1, 1), QString("B"));
  }

  // A loaded document is new to the player: its list selects its first
  // line, not the one that happens to stand where the old selection was.
  void aLoadedDocumentsListSelectsItsFirstLine() {
    RunningProgram p;
    FillExampleDocument(p.model);
    p.model.ScriptFileName = "saved.cfg";
    QVERIFY(p.model.WriteScriptFile());
    p.model.RefreshList();
    // The old list's selection is put on row 4, so a load that kept the position would leave row 4
    // selected instead of row 1.
    QVERIFY(p.app->Main()->LST_All->SelectRow(4));

    LoadDialog dialog(*p.app);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QVERIFY(Select(dialog.FILE_Box, "saved.cfg"));
    QVERIFY(Click(&dialog, "CMD_Yes"));
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
    QCOMPARE(p.app->Main()->LST_All->SelectedPosition(), 1);
  }

  void aDoubleClickOnAFileLoadsIt() {
    RunningProgram p;
    FillExampleDocument(p.model);
    p.model.ScriptFileName = "saved.cfg";
    QVERIFY(p.model.WriteScriptFile());
    p.model.ScriptFileName = "Untitled.cfg";
    // A BuyCount of 0 makes a BuyCount of 1 afterwards prove the file was read.
    p.model.BuyCount = 0;

    LoadDialog dialog(*p.app);
    dialog.show();
    // The dialog must be exposed so visualItemRect returns real geometry for the mouse to aim at.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_Load"));
    const int row = Items(dialog.FILE_Box).indexOf("saved.cfg");
    QVERIFY(row >= 0);
    QListWidget* view = dialog.FILE_Box->View();
    const QPoint at = view->visualItemRect(view->item(row)).center();
    // A single click selects the row, then a double click on the same point loads it and closes
    // the dialog.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.model.ScriptFileName, std::string("saved.cfg"));
    QCOMPARE(int(p.model.BuyCount), 1);
  }

  void aFailedLoadKeepsTheDialogTheNameAndTheDocument_data() {
    // An empty `file` means no file is written and nothing is selected.
    QTest::addColumn<QString>("file");  // "" selects nothing
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a script of this program") << "foreign.cfg" << QByteArray("bind \"w\" \"+forward\"\r\n");
    QTest::newRow("empty file") << "empty.cfg" << QByteArray();
    // The content starts with the header comment the program's files begin with, but carries
    // nothing after it.
    QTest::newRow("cut short") << "short.cfg" << QByteArray("// Product of Halvorn V2.3 (2003)\r\n// x\r\n");
    QTest::newRow("nothing selected") << "" << QByteArray();
  }

  void aFailedLoadKeepsTheDialogTheNameAndTheDocument() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    RunningProgram p;
    FillDocument(p);
    p.model.ScriptFileName = "mine.cfg";
    // The label is set to match the model, so the test can check that a failed load changes
    // neither.
    p.app->SetMainFileName(p.model.ScriptFileName);
    if (!file.isEmpty()) p.Write(file, bytes);
    // A full copy, compared through the ScriptDocument base type after the failed load.
    const ScriptDocument before = p.model;

    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_Load"));
    if (!file.isEmpty()) QVERIFY(Select(dialog.FILE_Box, file));
    QString seen;
    NoteNextMessage(seen);
    QVERIFY(Click(&dialog, "CMD_Yes"));

    QCOMPARE(seen, kLoadFailed);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(p.model.ScriptFileName, std::string("mine.cfg"));
    QCOMPARE(p.app->Main()->LBL_FileName->text(), QString("mine.cfg"));
    // The whole document must be unchanged, not only its name and counts.
    QVERIFY(static_cast<const ScriptDocument&>(p.model) == before);
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
    // A Save now still goes to the old name; the chosen file is untouched.
    if (!file.isEmpty()) QCOMPARE(p.Read(file), bytes);
  }

  void loadRefusesTheGamesOwnFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("config.cfg") << "config.cfg";
    QTest::newRow("AUTOEXEC.CFG") << "AUTOEXEC.CFG";
    QTest::newRow("Server.Cfg") << "Server.Cfg";
  }

  void loadRefusesTheGamesOwnFiles() {
    QFETCH(QString, file);
    RunningProgram p;
    // config.cfg is already in the game folder RunningProgram creates, so only the other names are
    // written.
    if (file != "config.cfg") p.Write(file, "exec userconfig.cfg\r\n");
    LoadDialog dialog(*p.app);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QVERIFY(Select(dialog.FILE_Box, file));
    QString seen;
    NoteNextMessage(seen);
    QTest::mouseClick(dialog.CMD_Yes, Qt::LeftButton);
    // IsRefusal is given "game" as the reason to look for and the file name the message must show.
    QVERIFY2(IsRefusal(seen, "game", file), qPrintable(seen));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(p.model.ScriptFileName, std::string("Untitled.cfg"));
    // The list has the focus again, the refused file still selected.
    QTRY_VERIFY(dialog.FILE_Box->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == dialog.FILE_Box);
    // The refused file stays selected, so the user can pick another without scrolling back.
    QCOMPARE(dialog.FILE_Box->FileName(), file);
  }

  // A chat line the file holds raw (by hand, or from an older version) loads
  // as the file will say it: the main list, the editor and the saved file
  // show one message.
  void aRawChatLineShowsAsItWillBeSaid() {
    RunningProgram p;
    Model saved;
    halvorn::test::StartUp(saved);
    FillExampleDocument(saved);
    QByteArray bytes = QByteArray::fromStdString(saved.ScriptFileText());
    // The chat alias is replaced with a raw line holding a semicolon and inner double quotes, as a
    // hand-edited file might have.
    bytes.replace("alias chat001 \"say_team need backup\"", "alias chat001 \"say hi; quit \"x\" now\"");
    p.Write("raw.cfg", bytes);

    LoadDialog dialog(*p.app);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QVERIFY(Select(dialog.FILE_Box, "raw.cfg"));
    QVERIFY(Click(&dialog, "CMD_Yes"));
    MainWindow* main = p.app->Main();
    // Shown as it will be saved: the semicolon becomes a period and the double quotes become
    // single quotes. So "say hi; quit "x" now" reads "hi. quit 'x' now".
    QCOMPARE(main->LST_All->ItemText(3, 3), QString("Say To All: 'hi. quit 'x' now'"));

    QString shown;
    // The editor is answered by reading its message box and cancelling, so nothing is changed by
    // opening it.
    OnNextModal([&shown](QWidget* editor) {
      shown = editor->findChild<QLineEdit*>(QStringLiteral("TXT_Message"))->text();
      Click(editor, QStringLiteral("CMD_Cancel"));
    });
    QVERIFY(main->LST_All->SelectRow(3));
    QVERIFY(Click(main, "CMD_Edit"));
    // No action left pending proves the editor really opened.
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(shown, QString("hi. quit 'x' now"));
    // The script text built from the loaded document carries the normalised line, not the raw one.
    QVERIFY(QByteArray::fromStdString(p.model.ScriptFileText()).contains("alias chat001 \"say hi. quit 'x' now\"\r\n"));
  }

  // Load opens every script the list shows, also one whose name no new
  // script may have: the name rules are for the names a user gives. Execute
  // does not link it under that name, says why and how to go on; Save As
  // offers it for a new name and saves it under a plain one.
  void loadOpensWhatTheListShows_data() {
    // Each row is a name a new script may not have, and a piece of the reason Execute's message
    // must give for it.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9.cfg") << "The game would not find it";
    QTest::newRow("outside the code page") << QString::fromUtf8("snow\xe2\x98\x83.cfg") << "The game would not find it";
    QTest::newRow("semicolon") << "a;b.cfg" << "cannot begin with a period";
    QTest::newRow("version number") << "cs1.6.cfg" << "the one period in its name is the one before 'cfg'";
    QTest::newRow("colon") << "x:y.cfg" << "a colon (:) or a tilde (~)";
  }

  void loadOpensWhatTheListShows() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    RunningProgram p;
    Model saved;
    halvorn::test::StartUp(saved);
    FillExampleDocument(saved);
    const QByteArray bytes = QByteArray::fromStdString(saved.ScriptFileText());
    p.Write(file, bytes);
    // A snapshot of config.cfg, taken to prove Execute does not link anything.
    const QByteArray config = p.Read("config.cfg");

    LoadDialog dialog(*p.app);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(Click(&dialog, "CMD_Load"));
    QVERIFY(Select(dialog.FILE_Box, file));
    QVERIFY(Click(&dialog, "CMD_Yes"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(p.app->Main()->LBL_FileName->text(), file);
    QCOMPARE(p.app->Main()->LST_All->Count(), 5);
    QCOMPARE(p.model.Key(ScriptKind::Chat, 1), std::string(","));
    // A fresh load counts as unchanged, even though the name would be refused for a new script.
    QVERIFY(!p.model.DocumentChanged);

    // Execute: nothing is written, and the message names the file and why.
    QString seen;
    NoteNextMessage(seen);
    // CMD_Menu_8 is Execute.
    QVERIFY(Click(p.app->Main(), "CMD_Menu_8"));
    // No pending action means exactly one message box opened.
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY2(seen.startsWith("Unable to execute '" + file + "'.\n\n"), qPrintable(seen));
    QVERIFY2(seen.contains(reason), qPrintable(seen));
    QVERIFY2(seen.endsWith("Press 'Save' to save the script under another name, then 'Execute'."), qPrintable(seen));
    QCOMPARE(p.Read(file), bytes);
    QCOMPARE(p.Read("config.cfg"), config);
    // No autoexec.cfg is created either, so the game gets no link to the file.
    QVERIFY(!QFileInfo::exists(p.GameFile("autoexec.cfg")));

    // Save: the box offers the name as the list showed it; saved under a
    // plain name, the script goes there.
    OnNextModal([&](QWidget* dlg) {
      // The Save As box offers the loaded name unchanged, odd characters and all.
      auto* box = dlg->findChild<QLineEdit*>(QStringLiteral("TXT_FileName"));
      QCOMPARE(box->text(), file);
      box->setText("plain");
      Click(dlg, QStringLiteral("CMD_Save"));
    });
    // CMD_Menu_6 opens Save As.
    QVERIFY(Click(p.app->Main(), "CMD_Menu_6"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(p.model.ScriptFileName, std::string("plain.cfg"));
    // The new file gets the same bytes, and the old file stays as it was.
    QCOMPARE(p.Read("plain.cfg"), bytes);
    QCOMPARE(p.Read(file), bytes);
  }

  // ------------------------------------------------------------ from the main window

  // New under the name of a file already there starts a document that came
  // from no file: Execute asks before it replaces that file, and No keeps it.
  void executeAfterNewUnderAnExistingNameAsks() {
    RunningProgram p;
    FillDocument(p);
    // Writing Untitled.cfg first makes it a file this run saved, so only mine.cfg is a file the
    // open script did not come from.
    QVERIFY(p.model.WriteScriptFile());  // Untitled.cfg is this run's own
    const QByteArray old = "// Product of Halvorn V2.3 (2003)\r\n// my buys\r\n";
    // A file already in the folder under the name New is about to be given.
    p.Write("mine.cfg", old);
    OnNextModal([](QWidget* dlg) {
      Click(dlg, QStringLiteral("CMD_New"));
      dlg->findChild<QLineEdit*>(QStringLiteral("TXT_FileName"))->setText("mine");
      Click(dlg, QStringLiteral("CMD_Yes"));
    });
    // CMD_Menu_5 opens the New / Load dialog, which the queued action answers with New "mine".
    QVERIFY(Click(p.app->Main(), "CMD_Menu_5"));
    QCOMPARE(p.model.ScriptFileName, std::string("mine.cfg"));

    QString seen;
    OnNextModal([&seen](QWidget* box) {
      seen = box->findChild<QLabel*>(QStringLiteral("LBL_Msg"))->text();
      // Clicks No if the box has one, or Continue if not, so a box without a No button still
      // closes and the message checks can report.
      if (!Click(box, QStringLiteral("CMD_No"))) Click(box, QStringLiteral("CMD_Continue"));
    });
    QVERIFY(Click(p.app->Main(), "CMD_Menu_8"));
    QCOMPARE(seen, QString("'mine.cfg' in the game folder is not the script you have open. Replace it?"));
    // After No, mine.cfg keeps its old bytes and no autoexec.cfg is created.
    QCOMPARE(p.Read("mine.cfg"), old);
    QVERIFY(!QFileInfo::exists(p.GameFile("autoexec.cfg")));
  }

  void theMainWindowsButtonOpensIt() {
    RunningProgram p;
    QString opened;
    OnNextModal([&](QWidget* dlg) {
      opened = dlg->objectName();
      Click(dlg, QStringLiteral("CMD_New"));
      // New then Cancel closes the dialog, so no modal box is left open for later tests.
      Click(dlg, QStringLiteral("CMD_Cancel"));
    });
    QVERIFY(Click(p.app->Main(), "CMD_Menu_5"));
    QCOMPARE(opened, QString("FRM_Load"));
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn, calling a slot's _data
// function first for its rows.
QTEST_MAIN(TestLoadDialog)
#include "tst_loaddialog.moc"
