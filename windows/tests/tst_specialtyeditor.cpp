// The specialty-script editor: its layout, list and descriptions, the checks
// of "Add" and what it stores, the restore of a stored row, the clash check
// on key press, the table limit, and the way from the main window into the
// editor and back.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "App.h"
#include "CatalogueList.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ReportListView.h"
#include "ScriptFixtures.h"
#include "SpecialtyEditor.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::SetRow;

namespace {

// The refusals "Add" shows when no entry is picked and when no key is given; the tests compare
// them whole.
const std::string kSelect = "Please select weapon/equipment.";
const std::string kNoKey = "Please specify the key to which the script will be bound.";

}  // namespace

// Each test works on the fixture's model_, whose stored rows and edit index the editor reads when
// it is built, so each test sets them before constructing the editor.
class TestSpecialtyEditor : public EditorTestCase {
  Q_OBJECT

  // Fills specialty row `row` with text that no editor would store.
  void FillJunk(int row) { SetRow(model_->SpecialScripts, row, {"junk name", "junk key"}); }

 private slots:
  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    // Each row names a control and its design rectangle in twips as left, top, width and height;
    // CheckDesignPlace compares them for this editor.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 360, 3735, 3975);
    QTest::newRow("LBL_Captions_0") << "LBL_Captions_0" << QRect(240, 600, 2055, 255);
    QTest::newRow("CMB_List") << "CMB_List" << QRect(240, 840, 3255, 315);
    QTest::newRow("LBL_Captions_3") << "LBL_Captions_3" << QRect(240, 1320, 2055, 255);
    QTest::newRow("LBL_Info") << "LBL_Info" << QRect(240, 1560, 3255, 1575);
    QTest::newRow("LBL_Captions_2") << "LBL_Captions_2" << QRect(720, 3240, 1455, 255);
    QTest::newRow("TXT_BindKey") << "TXT_BindKey" << QRect(2160, 3240, 1335, 285);
    QTest::newRow("CMD_Add") << "CMD_Add" << QRect(840, 3720, 975, 375);
    QTest::newRow("CMD_Cancel") << "CMD_Cancel" << QRect(1920, 3720, 975, 375);
  }

  void controlsStandAtTheirDesignPlaces() { CheckDesignPlace<SpecialtyEditor>(); }

  void windowTextsAndList() {
    SpecialtyEditor editor(*app_);
    // Checks the window's object name, caption and size.
    CheckWindow(editor, "FRM_Special", "Specialty Script", QSize(249, 289));
    QCOMPARE(editor.LBL_Captions[0]->text(), QString("Select Script:"));
    QCOMPARE(editor.LBL_Captions[3]->text(), QString("Description:"));
    QCOMPARE(editor.LBL_Captions[2]->text(), QString("Bind script to (key):"));
    QCOMPARE(editor.LBL_Info->text(), QString());
    QVERIFY(editor.LBL_Info->wordWrap());
    // The key box checks for a clash as a key goes down, which keyBoxChecksOnKeyPress exercises.
    QVERIFY(editor.TXT_BindKey->ChecksOnKeyPress());

    // The list holds 19 entries, list index i showing catalogue entry i + 1: list index 0 is
    // catalogue entry 1.
    QCOMPARE(editor.CMB_List->count(), 19);
    for (int i = 0; i < 19; ++i)
      QCOMPARE(editor.CMB_List->itemText(i), QString::fromStdString(model_->SpecialCatalogue[i + 1]));
    // With nothing picked the index is -1 and the field shows the placeholder.
    QCOMPARE(editor.CMB_List->ListIndex(), -1);
    QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
  }

  // ------------------------------------------------------------ descriptions

  void pickShowsItsDescription_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Descriptions are compared exactly as stored, spelling and quote marks included.
    QTest::newRow("first, as it has always been spelt")
        << "C4 Planter"
        << "This script will draw out the C4 and proceed to plant it while crouching. When the bomb is sucessfully "
           "planted your previous weapon will be drawn.";
    QTest::newRow("quotes in the text") << "Auto Type 'nextmap'" << "Auto-Type 'nextmap'.";
    QTest::newRow("ends with a double quote")
        << "Quick Draw Previous Weapon"
        << "Automatically selects and draws the previous weapon in your inventory.\"";
    QTest::newRow("last") << "Crosshair color changer" << "Changes the color of the crosshairs.";
  }

  void pickShowsItsDescription() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    SpecialtyEditor editor(*app_);
    Pick(editor.CMB_List, name);
    QCOMPARE(editor.LBL_Info->text(), description);
  }

  // Every entry has a description of its own, and a pick of nothing keeps
  // the one shown.
  void everyEntryHasItsOwnDescription() {
    // Picks each list index in turn; each must show a non-empty description not seen before.
    SpecialtyEditor editor(*app_);
    QStringList seen;
    for (int p = 0; p < 19; ++p) {
      editor.CMB_List->SetListIndex(p);
      QVERIFY(!editor.LBL_Info->text().isEmpty());
      QVERIFY2(!seen.contains(editor.LBL_Info->text()), qPrintable(editor.LBL_Info->text()));
      seen << editor.LBL_Info->text();
    }
    // Setting the index to -1 leaves the last description showing.
    editor.CMB_List->SetListIndex(-1);
    QCOMPARE(editor.LBL_Info->text(), seen.last());
  }

  // The list's field takes no typing: its text and the pick stay.
  void typingIntoTheListChangesNothing() {
    SpecialtyEditor editor(*app_);
    // Typing with nothing picked leaves the placeholder in place.
    QTest::keyClicks(editor.CMB_List->lineEdit(), "Stop");
    QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
    Pick(editor.CMB_List, "Stop Reload Script");
    // After a pick, Backspace and typed letters leave both the pick's text and its description
    // unchanged.
    QTest::keyClick(editor.CMB_List->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(editor.CMB_List->lineEdit(), "-x");
    QCOMPARE(editor.CMB_List->Text(), QString("Stop Reload Script"));
    QCOMPARE(editor.LBL_Info->text(), QString("Cancels the reloading process."));
  }

  // ------------------------------------------------------------ add

  // The first failing check shows its message; nothing is stored, the list is
  // not rebuilt and the editor stays open.
  void addChecksInOrder_data() {
    // The pick is checked before the key: with a key and no pick the message still asks for a
    // pick.
    QTest::addColumn<bool>("pick");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << false << false << QString::fromStdString(kSelect);
    QTest::newRow("a key, nothing picked") << false << true << QString::fromStdString(kSelect);
    QTest::newRow("a pick, no key") << true << false << QString::fromStdString(kNoKey);
  }

  void addChecksInOrder() {
    QFETCH(bool, pick);
    QFETCH(bool, key);
    QFETCH(QString, message);
    // Row 1 holds junk and is the row being edited, so a refusal that wrote anything would show in
    // the comparison with before.
    FillJunk(1);
    model_->SpecialEditIndex = 1;
    const ScriptDocument before = *model_;
    SpecialtyEditor editor(*app_);
    if (pick) Pick(editor.CMB_List, "FPS Toggle Script");
    if (key) QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));

    QVERIFY(Click(&editor, "CMD_Add"));
    // CheckRefused compares the model against before and the message shown against the expected
    // one.
    CheckRefused(editor, before, message.toStdString());

    // Corrected, "Add" goes through.
    Pick(editor.CMB_List, "Radar Toggle Script");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(ui_.messages.size(), std::size_t(1));
    QCOMPARE(int(model_->SpecialCount), 1);
    QCOMPARE(model_->SpecialScripts(1, 1), std::string("Radar Toggle Script"));
    QCOMPARE(model_->SpecialScripts(1, 2), std::string("F6"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  void addStoresTheRowAndRebuildsTheList() {
    // Row 1 holds a stored script and the count is 1; row 2 holds junk and is the row edited, so
    // Add fills the row just past the stored one.
    SetRow(model_->SpecialScripts, 1, {"Walk Toggle Script", "W"});
    model_->SpecialCount = 1;
    FillJunk(2);
    model_->SpecialEditIndex = 2;
    SpecialtyEditor editor(*app_);
    Pick(editor.CMB_List, "Quick-Change Weapon Script (Knife)");
    // The key typed as "q" is stored upper-case as Q.
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_Q, "q"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->SpecialCount), 2);
    QCOMPARE(model_->SpecialScripts(2, 1), std::string("Quick-Change Weapon Script (Knife)"));
    QCOMPARE(model_->SpecialScripts(2, 2), std::string("Q"));
    QCOMPARE(model_->SpecialScripts(1, 1), std::string("Walk Toggle Script"));
    // The main list is refilled once, and its second row carries the key, the kind's name, the
    // script's name, the kind and table row 2.
    QCOMPARE(ui_.listFills, 1);
    QCOMPARE(ui_.list.size(), std::size_t(2));
    QCOMPARE(ui_.list[1], (ListRow{"Q", "Specialty Script", "Quick-Change Weapon Script (Knife)", ScriptKind::Specialty, 2}));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // A hold-type script binds its key to the "+" alias of its pair; another
  // to its plain alias.
  void storedRowsAreWrittenToTheFile() {
    // Opens a new editor on the given row, picks the script, types the key and adds, so both rows
    // go through Add.
    const auto add = [this](int row, const QString& name, int key, const QString& text) {
      model_->SpecialEditIndex = static_cast<int16_t>(row);
      SpecialtyEditor editor(*app_);
      Pick(editor.CMB_List, name);
      QVERIFY(Tap(editor.TXT_BindKey, key, text));
      QVERIFY(Click(&editor, "CMD_Add"));
    };
    add(1, "Quick Knife Slash", Qt::Key_K, "k");
    add(2, "Auto Type 'timeleft'", Qt::Key_Comma, ",");
    QCOMPARE(int(model_->SpecialCount), 2);

    // The section header carries the count, 002; Quick Knife Slash, a hold-type script, gets a +
    // and - alias pair with its key bound to the + alias, while Auto Type 'timeleft' gets one
    // alias that says timeleft, bound directly.
    CheckScriptFile("// Specialty Scripts -002", {
                                                     "alias +special012 \"weapon_knife; wait; +attack\"",
                                                     "alias -special012 \"-attack; lastinv\"",
                                                     "bind \"k\" \"+special012\"",
                                                     "alias special003 \"say timeleft\"",
                                                     "bind \",\" \"special003\"",
                                                     "",
                                                 });
  }

  // The specialty key box asks about a clash as the key goes down, and a
  // declined key is gone before the key comes up.
  void keyBoxChecksOnKeyPress() {
    // A radio script already holds J, so J pressed in the specialty key box clashes with it.
    SetRow(model_->RadioScripts, 1, {model_->RadioCatalogue[1], "J"});
    model_->RadioCount = 1;
    model_->SpecialEditIndex = 1;
    SpecialtyEditor editor(*app_);
    // The answer "0" declines the clash.
    ui_.answers = {"0"};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, "j");
    QApplication::sendEvent(editor.TXT_BindKey, &press);
    QCOMPARE(ui_.prompts.size(), std::size_t(1));
    QCOMPARE(ui_.prompts[0], halvorn::test::kScriptKeyQuestion);
    // Declined on the key press itself, the box is already empty before any release.
    QCOMPARE(editor.TXT_BindKey->text(), QString());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_J, Qt::NoModifier, "j");
    QApplication::sendEvent(editor.TXT_BindKey, &release);
    // Waits, up to 1000 ms, until the box no longer marks a release as pending, then checks the
    // release left the box empty.
    QVERIFY(QTest::qWaitFor([&] { return !editor.TXT_BindKey->ReleasePending(); }, 1000));
    QCOMPARE(editor.TXT_BindKey->text(), QString());
  }

  // ------------------------------------------------------------ restore

  void restoreShowsTheRowAsStored() {
    // Row 1 names a catalogue entry, row 2 a text that matches none, row 3 an empty name.
    SetRow(model_->SpecialScripts, 1, {"Crouch Jump Script", "SPACE"});
    SetRow(model_->SpecialScripts, 2, {"Crouch Jump", "MOUSE3"});  // names no entry
    SetRow(model_->SpecialScripts, 3, {"", "X"});                  // read from a number past the catalogue
    model_->SpecialCount = 3;
    model_->SpecialEditIndex = 1;
    {
      SpecialtyEditor editor(*app_);
      // The stored name is found at list index 10, and its description and key are shown, with Tag
      // reading "0".
      QCOMPARE(editor.CMB_List->ListIndex(), 10);
      QCOMPARE(editor.CMB_List->Text(), QString("Crouch Jump Script"));
      QCOMPARE(editor.LBL_Info->text(),
               QString("Automatically crouches while jumping, resulting in a higher jumping capability."));
      QCOMPARE(editor.TXT_BindKey->text(), QString("SPACE"));
      QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
      const ScriptTable<2> before = model_->SpecialScripts;
      // Add with nothing changed writes the same row back, so the table equals its snapshot and
      // the count stays 3.
      QVERIFY(Click(&editor, "CMD_Add"));
      QVERIFY(model_->SpecialScripts == before);
      QCOMPARE(int(model_->SpecialCount), 3);
    }
    // A stored text that names no entry shows the list as new, with no
    // description; "Add" asks for a pick and keeps the row.
    for (int row : {2, 3}) {
      model_->SpecialEditIndex = static_cast<int16_t>(row);
      // Messages are cleared on each pass so each row's refusal is checked on its own.
      ui_.messages.clear();
      SpecialtyEditor editor(*app_);
      QCOMPARE(editor.CMB_List->ListIndex(), -1);
      QCOMPARE(editor.CMB_List->Text(), QString("-[Select]-"));
      QCOMPARE(editor.LBL_Info->text(), QString());
      QCOMPARE(editor.TXT_BindKey->text(), QString::fromStdString(model_->SpecialScripts(row, 2)));
      QVERIFY(Click(&editor, "CMD_Add"));
      QCOMPARE(ui_.messages, std::vector<std::string>{kSelect});
    }
    // The refused Add left row 2's unmatched name as stored.
    QCOMPARE(model_->SpecialScripts(2, 1), std::string("Crouch Jump"));
  }

  // ------------------------------------------------------------ limits and cancel

  void addPastTheLastRowIsRefused() {
    // Every specialty row is filled, so a valid pick and key are still refused with the table-full
    // message and the model unchanged.
    FillTable(ScriptKind::Specialty);
    const ScriptDocument before = *model_;
    SpecialtyEditor editor(*app_);
    Pick(editor.CMB_List, "C4 Planter");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F9));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, ScriptEditor::TableFullMessage(ScriptKind::Specialty));
  }

  void cancelAndEscapeStoreNothing() {
    FillJunk(1);
    model_->Count(ScriptKind::Specialty) = 1;
    model_->EditIndex(ScriptKind::Specialty) = 1;
    // The lambda changes the pick and returns the control it changed, for CheckCancelAndEscape to
    // check that Cancel and Escape store nothing.
    CheckCancelAndEscape<SpecialtyEditor>([](SpecialtyEditor& e) {
      Pick(e.CMB_List, "C4 Planter");
      return e.CMB_List;
    });
  }

  // ------------------------------------------------------------ from the main window

  // "Add Specialty Script" opens the editor for a new row and "Add" lists the
  // row; Edit on it opens it again as stored, description included.
  void addAndEditFromTheMainWindow() {
    // The shown main window drives the editor here, so the stored row is checked in its real list.
    MainWindow* main = ShowRealMainWindow();
    QVERIFY(main);

    // CMD_Menu_3 opens the editor; the handler picks Stop Reload Script, types r and adds.
    UseEditorFromMain<SpecialtyEditor>(main, "CMD_Menu_3", 1, [](SpecialtyEditor& editor) {
      Pick(editor.CMB_List, "Stop Reload Script");
      Tap(editor.TXT_BindKey, Qt::Key_R, "r");
      Click(&editor, "CMD_Add");
    });
    QCOMPARE(int(model_->SpecialCount), 1);
    QCOMPARE(main->LST_All->Count(), 1);
    // Row 1 of the main list shows the key upper-cased, the kind and the script name.
    QCOMPARE(MainListRow(main, 1), QStringList({"R", "Specialty Script", "Stop Reload Script"}));

    QString picked;
    QString description;
    QString key;
    // With row 1 selected, Edit opens the editor on the stored row; the handler reads what it
    // shows and cancels.
    QVERIFY(main->LST_All->SelectRow(1));
    UseEditorFromMain<SpecialtyEditor>(main, "CMD_Edit", 1, [&](SpecialtyEditor& editor) {
      picked = editor.CMB_List->Text();
      description = editor.LBL_Info->text();
      key = editor.TXT_BindKey->text();
      Click(&editor, "CMD_Cancel");
    });
    QCOMPARE(picked, QString("Stop Reload Script"));
    QCOMPARE(description, QString("Cancels the reloading process."));
    QCOMPARE(key, QString("R"));
    // Cancel leaves the count at 1.
    QCOMPARE(int(model_->SpecialCount), 1);
  }
};

QTEST_MAIN(TestSpecialtyEditor)
#include "tst_specialtyeditor.moc"
