// The radio-script editor: its layout and list, the checks of "Add" and what
// it stores, the restore of a stored row (also one whose message the
// catalogue does not know), the script file lines of a stored row, and the
// way from the main window into the editor and back.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "CatalogueList.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "RadioEditor.h"
#include "ReportListView.h"
#include "ScriptFixtures.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::SetRow;

namespace {

// Shown when "Add" is clicked with nothing picked in the list; it is checked before the key, so it
// also wins when a key is set.
const std::string kNoMessage = "Please select a radio message.";
// Shown only once a message is picked but the key box is still empty.
const std::string kNoKey = "Please specify the key to which the script will be bound.";

}  // namespace

// Each slot sets rows of model_'s radio table and RadioEditIndex, builds a RadioEditor over app_,
// drives it with Pick, Tap and Click, and then reads back the table, RadioCount and what ui_
// recorded as messages, list fills and list rows.
class TestRadioEditor : public EditorTestCase {
  Q_OBJECT

  // Radio row `row` with text that no editor would store.
  void FillJunk(int row) { SetRow(model_->RadioScripts, row, {"junk1", "junk2"}); }

 private slots:
  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    // Each row names a control and gives its design rectangle in twips.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Shape1's 3255 twips of width match the window's 217 pixels at 15 twips a pixel.
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 360, 3255, 2175);
    QTest::newRow("LBL_Captions_0") << "LBL_Captions_0" << QRect(240, 600, 2055, 255);
    QTest::newRow("CMB_List") << "CMB_List" << QRect(240, 840, 2775, 315);
    QTest::newRow("LBL_Captions_2") << "LBL_Captions_2" << QRect(240, 1320, 1455, 255);
    QTest::newRow("TXT_BindKey") << "TXT_BindKey" << QRect(1680, 1320, 1335, 285);
    QTest::newRow("CMD_Add") << "CMD_Add" << QRect(720, 1920, 975, 375);
    QTest::newRow("CMD_Cancel") << "CMD_Cancel" << QRect(1800, 1920, 975, 375);
  }

  // Takes no arguments, so it reads the name and twips of the current data row itself.
  void controlsStandAtTheirDesignPlaces() { CheckDesignPlace<RadioEditor>(); }

  void windowTextsAndPlace() {
    RadioEditor editor(*app_);
    // The 217 x 169 pixels are the 3255 x 2535 twips of the design at 15 twips a pixel.
    CheckWindow(editor, "FRM_Radio", "Radio Message Script", QSize(217, 169));
    QCOMPARE(editor.LBL_Captions[0]->text(), QString("Select Radio Message:"));
    QCOMPARE(editor.LBL_Captions[2]->text(), QString("Bind script to (key):"));
  }

  void listHoldsTheMessagesWithNothingPicked() {
    RadioEditor editor(*app_);
    QStringList texts;
    for (int i = 0; i < editor.CMB_List->count(); ++i) texts << editor.CMB_List->itemText(i);
    QCOMPARE(texts, QStringList({"Cover Me", "You Take The Point", "Hold This Position", "Regroup Team", "Follow Me",
                                 "Taking Fire, Need Assistance", "Go Go Go!", "Fall Back", "Stick Together Team",
                                 "Get In Position", "Storm The Front", "Report In", "Affirmative/Roger That",
                                 "Enemy Spotted", "Need Backup", "Sector Clear", "Im In Position", "Reporting In",
                                 "She's Gonna Blow!", "Negative", "Enemy Down"}));
    // Index -1 with the placeholder text is the state that "Add" refuses with kNoMessage.
    QCOMPARE(editor.CMB_List->ListIndex(), -1);
    QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
  }

  // Neither typing nor paste changes the list's text.
  void listTakesNoText() {
    RadioEditor editor(*app_);
    // Typed keys go to the combo box itself, while paste goes to its line edit; the two paths are
    // tested separately.
    QTest::keyClicks(editor.CMB_List, "Cover Me");
    QApplication::clipboard()->setText("Negative");
    QTest::keySequence(editor.CMB_List->lineEdit(), QKeySequence::Paste);
    QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
    Pick(editor.CMB_List, "Fall Back");
    // After a real pick, clearing the text and typing must still leave the picked entry's text.
    editor.CMB_List->lineEdit()->selectAll();
    QTest::keyClick(editor.CMB_List->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(editor.CMB_List->lineEdit(), "xyz");
    QCOMPARE(editor.CMB_List->Text(), QString("Fall Back"));
  }

  // ------------------------------------------------------------ add

  // The first failing check shows its message; nothing is stored, the list is
  // not rebuilt and the editor stays open.
  void addChecksInOrder_data() {
    // The three rows give the order of the checks: with no message, the message check fires
    // whether a key is set or not.
    QTest::addColumn<QString>("message");  // "" picks none
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing") << "" << false << QString::fromStdString(kNoMessage);
    QTest::newRow("a key, no message") << "" << true << QString::fromStdString(kNoMessage);
    QTest::newRow("a message, no key") << "Enemy Down" << false << QString::fromStdString(kNoKey);
  }

  void addChecksInOrder() {
    QFETCH(QString, message);
    QFETCH(bool, key);
    QFETCH(QString, shown);
    // Junk in the edited row makes any partial write by a refused "Add" show up in the document
    // compare.
    FillJunk(1);
    model_->RadioEditIndex = 1;
    RadioEditor editor(*app_);
    if (!message.isEmpty()) Pick(editor.CMB_List, message);
    if (key) QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));
    const ScriptDocument before = *model_;

    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, shown.toStdString());

    // Corrected, "Add" goes through.
    Pick(editor.CMB_List, "Sector Clear");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    QVERIFY(Click(&editor, "CMD_Add"));
    // The one message is the refusal; the corrected "Add" shows none.
    QCOMPARE(ui_.messages.size(), std::size_t(1));
    QCOMPARE(int(model_->RadioCount), 1);
    // A message is stored as its code, a dash and its list text; "Sector Clear" carries code 34.
    QCOMPARE(model_->RadioScripts(1, 1), std::string("34-Sector Clear"));
    // The key is stored in its text form, "F6".
    QCOMPARE(model_->RadioScripts(1, 2), std::string("F6"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  void addStoresTheRowAndListsIt() {
    FillJunk(1);
    model_->RadioEditIndex = 1;
    RadioEditor editor(*app_);
    Pick(editor.CMB_List, "Cover Me");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->RadioCount), 1);
    QCOMPARE(model_->RadioScripts(1, 1), std::string("11-Cover Me"));
    QCOMPARE(model_->RadioScripts(1, 2), std::string("F5"));
    QCOMPARE(ui_.listFills, 1);
    // A list row holds the key, the kind's label, the message without its code, the kind and the
    // row number.
    QCOMPARE(ui_.list, (std::vector<ListRow>{{"F5", "Radio Script", "Cover Me", ScriptKind::Radio, 1}}));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // An edited row keeps its place and the count; the rows around it stay.
  void addOverAnExistingRowKeepsTheCount() {
    // Rows 1 to 3 get catalogue messages and the keys "B", "C" and "D" from 'A' + r.
    for (int r = 1; r <= 3; ++r) SetRow(model_->RadioScripts, r, {model_->RadioCatalogue[r], std::string(1, char('A' + r))});
    model_->RadioCount = 3;
    model_->RadioEditIndex = 2;
    const ScriptTable<2> before = model_->RadioScripts;
    RadioEditor editor(*app_);
    QCOMPARE(editor.CMB_List->Text(), QString("You Take The Point"));
    Pick(editor.CMB_List, "She's Gonna Blow!");
    // No key is tapped, so the "Add" must take the row's stored key "C".
    QVERIFY(Click(&editor, "CMD_Add"));  // the row's key is kept
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->RadioCount), 3);
    QCOMPARE(model_->RadioScripts(2, 1), std::string("37-She's Gonna Blow!"));
    QCOMPARE(model_->RadioScripts(2, 2), std::string("C"));
    for (int r : {1, 3})
      for (int c : {1, 2}) QCOMPARE(model_->RadioScripts(r, c), before(r, c));
  }

  // What the script file says for stored rows: the menu and the item of the
  // message's code, and the key in its file form.
  void storedRowsAreWrittenToTheFile() {
    // Each entry gives a message, the key tapped and the text that the tap carries.
    const std::pair<const char*, std::pair<int, const char*>> rows[] = {{"Go Go Go!", {Qt::Key_Comma, ","}},
                                                                        {"Enemy Down", {Qt::Key_Q, "q"}}};
    for (int r = 1; r <= 2; ++r) {
      // Each pass opens a fresh editor on the next row, so the two rows are stored as rows 1 and
      // 2.
      model_->RadioEditIndex = static_cast<int16_t>(r);
      RadioEditor editor(*app_);
      Pick(editor.CMB_List, rows[r - 1].first);
      QVERIFY(Tap(editor.TXT_BindKey, rows[r - 1].second.first, rows[r - 1].second.second));
      QVERIFY(Click(&editor, "CMD_Add"));
    }
    // The header ends in the number of rows, 002. Each row becomes an alias named by its row
    // number and a bind of its key to that alias. The closing empty string is the file's last,
    // empty line.
    CheckScriptFile("// Radio Scripts -002",
                    {"alias radio001 \"radio2; menuselect 1; mcl\"", "bind \",\" \"radio001\"",
                     "alias radio002 \"radio3; menuselect 9; mcl\"", "bind \"q\" \"radio002\"", ""});
  }

  // ------------------------------------------------------------ restore

  void restoreShowsTheRowAsStored() {
    SetRow(model_->RadioScripts, 1, {"11-Cover Me", "F5"});
    model_->RadioCount = 1;
    model_->RadioEditIndex = 1;
    RadioEditor editor(*app_);
    // "11-Cover Me" restores to the first entry, index 0, by its code and text.
    QCOMPARE(editor.CMB_List->Text(), QString("Cover Me"));
    QCOMPARE(editor.CMB_List->ListIndex(), 0);
    QCOMPARE(editor.TXT_BindKey->text(), QString("F5"));
    QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
    const ScriptTable<2> before = model_->RadioScripts;
    // An unchanged "Add" must write back the very same row and must not grow the count.
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QVERIFY(model_->RadioScripts == before);
    QCOMPARE(int(model_->RadioCount), 1);
  }

  // A message the catalogue does not know opens with nothing picked; "Add"
  // asks for a message and keeps the row as it was until one is picked.
  void restoreOfAMessageThatMatchesNothing_data() {
    QTest::addColumn<QString>("stored");
    // Code 99 matches no entry.
    QTest::newRow("unknown code") << "99-Ray Gun";
    // The right code with the text in other letter case does not match, so matching is
    // case-sensitive.
    QTest::newRow("short form of another case") << "11-cover me";
    QTest::newRow("empty") << "";
    // Text without its code prefix does not match either, even for a known message.
    QTest::newRow("the last entry's text without its code") << "Enemy Down";
  }

  void restoreOfAMessageThatMatchesNothing() {
    QFETCH(QString, stored);
    SetRow(model_->RadioScripts, 1, {stored.toStdString(), "MOUSE3"});
    model_->RadioCount = 1;
    model_->RadioEditIndex = 1;
    const ScriptDocument before = *model_;
    RadioEditor editor(*app_);
    QCOMPARE(editor.CMB_List->ListIndex(), -1);
    QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
    // The stored key is restored even when the message is not; it is then kept once a message is
    // picked.
    QCOMPARE(editor.TXT_BindKey->text(), QString("MOUSE3"));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, kNoMessage);
    Pick(editor.CMB_List, "Negative");
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->RadioScripts(1, 1), std::string("38-Negative"));
    QCOMPARE(model_->RadioScripts(1, 2), std::string("MOUSE3"));
  }

  // ------------------------------------------------------------ limits and cancel

  void addPastTheLastRowIsRefused() {
    // With every row filled, the check on the row limit comes after a valid message and key, and
    // refuses with the count of 100 in its text.
    FillTable(ScriptKind::Radio);
    const ScriptDocument before = *model_;
    RadioEditor editor(*app_);
    Pick(editor.CMB_List, "Report In");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F9));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, "This script already holds 100 radio scripts, the most it can hold.");
  }

  void cancelAndEscapeStoreNothing() {
    SetRow(model_->RadioScripts, 1, {"11-Cover Me", "F5"});
    model_->RadioCount = 1;
    model_->RadioEditIndex = 1;
    // The pick is changed so that any change stored by Cancel or Escape would show, and the list
    // control is handed back to the helper.
    CheckCancelAndEscape<RadioEditor>([](RadioEditor& editor) -> QWidget* {
      Pick(editor.CMB_List, "Negative");
      return editor.CMB_List;
    });
  }

  // ------------------------------------------------------------ from the main window

  // "Add Radio Script" opens the editor for a new row below the buy scripts'
  // rows; "Add" lists it; Edit on the row opens it again as stored.
  void addAndEditFromTheMainWindow() {
    MainWindow* main = ShowRealMainWindow();
    QVERIFY(main);
    // One buy row fills list row 1, so the new radio row must be listed at row 2.
    SetRow(model_->BuyScripts, 1, {"", "B", "0", "12-Glock 18", "0"});
    model_->BuyCount = 1;
    // Rebuilds the main list from the document, so the buy row is listed before the editor opens.
    model_->RefreshList();

    UseEditorFromMain<RadioEditor>(main, "CMD_Menu_1", 1, [](RadioEditor& editor) {
      Pick(editor.CMB_List, "Need Backup");
      Tap(editor.TXT_BindKey, Qt::Key_N, "n");
      Click(&editor, "CMD_Add");
    });
    QCOMPARE(int(model_->RadioCount), 1);
    QCOMPARE(main->LST_All->Count(), 2);
    // The key tapped with the text "n" is listed as "N".
    QCOMPARE(MainListRow(main, 2), QStringList({"N", "Radio Script", "Need Backup"}));

    QString message;
    QString key;
    // Edit works on the selected row, so the radio row is picked before the editor opens.
    QVERIFY(main->LST_All->SelectRow(2));
    UseEditorFromMain<RadioEditor>(main, "CMD_Edit", 1, [&](RadioEditor& editor) {
      message = editor.CMB_List->Text();
      key = editor.TXT_BindKey->text();
      Click(&editor, "CMD_Cancel");
    });
    QCOMPARE(message, QString("Need Backup"));
    QCOMPARE(key, QString("N"));
    // Cancel leaves the count as "Add" left it.
    QCOMPARE(int(model_->RadioCount), 1);
  }
};

QTEST_MAIN(TestRadioEditor)
#include "tst_radioeditor.moc"
