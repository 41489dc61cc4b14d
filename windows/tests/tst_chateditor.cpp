// The chat-script editor: its layout, the message box (what it takes of
// commas, semicolons and double quotes, length limit), the checks of "Add" and what it stores, the restore of a stored
// row, the script file lines for chat to all and to the team, and the way
// from the main window into the editor and back.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ChatEditor.h"
#include "CommaFreeBoxes.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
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

const std::string kNoText = "Please enter message text.";
const std::string kNoKey = "Please specify the key to which the script will be bound.";

void Paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keySequence(box, QKeySequence::Paste);
}

}  // namespace

class TestChatEditor : public EditorTestCase {
  Q_OBJECT

  void FillJunk(int row) { SetRow(model_->ChatScripts, row, {"junk1", "junk2", "junk3"}); }

 private slots:
  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 240, 3255, 3375);
    QTest::newRow("LBL_Captions_3") << "LBL_Captions_3" << QRect(240, 600, 2415, 255);
    QTest::newRow("OPT_SayTo_0") << "OPT_SayTo_0" << QRect(1560, 600, 1095, 255);
    QTest::newRow("OPT_SayTo_1") << "OPT_SayTo_1" << QRect(1560, 840, 1095, 255);
    QTest::newRow("LBL_Captions_0") << "LBL_Captions_0" << QRect(240, 1200, 1095, 255);
    QTest::newRow("TXT_Message") << "TXT_Message" << QRect(240, 1440, 2775, 975);
    QTest::newRow("LBL_Captions_2") << "LBL_Captions_2" << QRect(240, 2520, 1455, 255);
    QTest::newRow("TXT_BindKey") << "TXT_BindKey" << QRect(1680, 2520, 1335, 285);
    QTest::newRow("CMD_Add") << "CMD_Add" << QRect(600, 3000, 975, 375);
    QTest::newRow("CMD_Cancel") << "CMD_Cancel" << QRect(1680, 3000, 975, 375);
  }

  void controlsStandAtTheirDesignPlaces() { CheckDesignPlace<ChatEditor>(); }

  void windowTextsAndPlace() {
    ChatEditor editor(*app_);
    CheckWindow(editor, "FRM_Chat", "Chat Script", QSize(217, 241));
    QCOMPARE(editor.LBL_Captions[3]->text(), QString("Will be heard by:"));
    QCOMPARE(editor.LBL_Captions[0]->text(), QString("Text Message:"));
    QCOMPARE(editor.LBL_Captions[2]->text(), QString("Bind script to (key):"));
    QCOMPARE(editor.OPT_SayTo[0]->text(), QString("All"));
    QCOMPARE(editor.OPT_SayTo[1]->text(), QString("Team Only"));
    QVERIFY(editor.OPT_SayTo[0]->isChecked());
    QVERIFY(!editor.OPT_SayTo[1]->isChecked());
    QCOMPARE(editor.TXT_Message->text(), QString());
    QCOMPARE(editor.TXT_Message->MaxLength(), 128);
  }

  // Exactly one of the two options is picked.
  void optionsFormOneGroup() {
    ChatEditor editor(*app_);
    editor.OPT_SayTo[1]->click();
    QVERIFY(!editor.OPT_SayTo[0]->isChecked());
    QVERIFY(editor.OPT_SayTo[1]->isChecked());
    editor.OPT_SayTo[0]->click();
    QVERIFY(editor.OPT_SayTo[0]->isChecked());
    QVERIFY(!editor.OPT_SayTo[1]->isChecked());
  }

  // ------------------------------------------------------------ message box

  // What the user types or pastes after "gg " is kept with its commas and
  // semicolons turned into periods and its double quotes into apostrophes,
  // so the message is only ever said; it holds no more than 128 characters:
  // typing stops there, a paste that would pass it is refused whole. "Add"
  // stores the message as the box keeps it.
  void messageAsTheBoxKeepsIt_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QString longText;
    for (int i = 0; i < 130; ++i) longText += QChar('a' + i % 26);
    const QString gg = "gg ";
    for (bool paste : {false, true}) {
      const char* way = paste ? "pasted" : "typed";
      QTest::addRow("commas, %s", way) << paste << "a,b, c" << gg + "a.b. c";
      QTest::addRow("a console command, %s", way) << paste << "; quit \"now\"" << gg + ". quit 'now'";
      QTest::addRow("up to 128, %s", way) << paste << longText.left(125) << gg + longText.left(125);
    }
    QTest::newRow("past 128, typed") << false << longText << (gg + longText).left(128);
    QTest::newRow("a comma at the limit, typed") << false << longText.left(124) + ",," << gg + longText.left(124) + ".";
    QTest::newRow("past 128, pasted") << true << longText.left(126) << gg;
  }

  void messageAsTheBoxKeepsIt() {
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    model_->ChatEditIndex = 1;
    ChatEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Message, "gg ");
    if (paste)
      Paste(editor.TXT_Message, text);
    else
      QTest::keyClicks(editor.TXT_Message, text);
    QCOMPARE(editor.TXT_Message->text(), kept);
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_M, "m"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->ChatScripts(1, 1), kept.toStdString());
  }

  // ------------------------------------------------------------ add

  // The first failing check shows its message; nothing is stored, the list is
  // not rebuilt and the editor stays open.
  void addChecksInOrder_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing") << "" << false << QString::fromStdString(kNoText);
    QTest::newRow("a key, no text") << "" << true << QString::fromStdString(kNoText);
    QTest::newRow("a text, no key") << "gg" << false << QString::fromStdString(kNoKey);
  }

  void addChecksInOrder() {
    QFETCH(QString, message);
    QFETCH(bool, key);
    QFETCH(QString, shown);
    FillJunk(1);
    model_->ChatEditIndex = 1;
    ChatEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Message, message);
    if (key) QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));
    const ScriptDocument before = *model_;

    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, shown.toStdString());

    // Corrected, "Add" goes through.
    editor.TXT_Message->setText("gl hf");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(ui_.messages.size(), std::size_t(1));
    QCOMPARE(int(model_->ChatCount), 1);
    QCOMPARE(model_->ChatScripts(1, 1), std::string("gl hf"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // Each column as the form holds it, and the list row built from it.
  void addStoresEachColumnAndListsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("team");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("details");
    QTest::newRow("to all") << "hello there" << false << "All" << "Say To All: 'hello there'";
    QTest::newRow("to the team") << "need backup" << true << "Team" << "Say To Team: 'need backup'";
    QTest::newRow("blanks only") << "   " << false << "All" << "Say To All: '   '";
    QTest::newRow("apostrophes and periods") << "don't. go" << true << "Team" << "Say To Team: 'don't. go'";
    QTest::newRow("blanks around stay") << " go " << false << "All" << "Say To All: ' go '";
  }

  void addStoresEachColumnAndListsIt() {
    QFETCH(QString, typed);
    QFETCH(bool, team);
    QFETCH(QString, heard);
    QFETCH(QString, details);
    FillJunk(1);
    model_->ChatEditIndex = 1;
    ChatEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Message, typed);
    if (team) editor.OPT_SayTo[1]->click();
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_Comma, ","));
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->ChatCount), 1);
    QCOMPARE(model_->ChatScripts(1, 1), typed.toStdString());
    QCOMPARE(model_->ChatScripts(1, 2), std::string(","));
    QCOMPARE(model_->ChatScripts(1, 3), heard.toStdString());
    QCOMPARE(ui_.listFills, 1);
    QCOMPARE(ui_.list, (std::vector<ListRow>{{",", "Chat Script", details.toStdString(), ScriptKind::Chat, 1}}));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // What the script file says for a chat to all and one to the team.
  void storedRowsAreWrittenToTheFile() {
    const struct {
      const char* text;
      bool team;
      int key;
      const char* keyText;
    } rows[] = {{"hello there", false, Qt::Key_H, "h"},
                {"need backup", true, Qt::Key_Comma, ","},
                {"gg; quit \"now\"", false, Qt::Key_Q, "q"}};
    for (int r = 1; r <= 3; ++r) {
      model_->ChatEditIndex = static_cast<int16_t>(r);
      ChatEditor editor(*app_);
      QTest::keyClicks(editor.TXT_Message, rows[r - 1].text);
      if (rows[r - 1].team) editor.OPT_SayTo[1]->click();
      QVERIFY(Tap(editor.TXT_BindKey, rows[r - 1].key, rows[r - 1].keyText));
      QVERIFY(Click(&editor, "CMD_Add"));
    }
    // The third is said whole: no ";" starts a command, no quote ends the
    // alias early.
    CheckScriptFile("// Chat Scripts -003", {"alias chat001 \"say hello there\"", "bind \"h\" \"chat001\"",
                                             "alias chat002 \"say_team need backup\"", "bind \",\" \"chat002\"",
                                             "alias chat003 \"say gg. quit 'now'\"", "bind \"q\" \"chat003\"",
                                             ""});
  }

  // ------------------------------------------------------------ restore

  void restoreShowsTheRowAsStored_data() {
    QTest::addColumn<QString>("heard");
    QTest::addColumn<bool>("teamShown");
    QTest::newRow("Team") << "Team" << true;
    QTest::newRow("All") << "All" << false;
    QTest::newRow("team in another case") << "team" << false;
    QTest::newRow("empty") << "" << false;
  }

  // Opened and added again without a change, the row is written as it was.
  void restoreShowsTheRowAsStored() {
    QFETCH(QString, heard);
    QFETCH(bool, teamShown);
    SetRow(model_->ChatScripts, 1, {"junk", "Q", "All"});
    SetRow(model_->ChatScripts, 2, {"rush 'b'. no stop", "MOUSE2", heard.toStdString()});
    model_->ChatCount = 2;
    model_->ChatEditIndex = 2;
    ChatEditor editor(*app_);
    QCOMPARE(editor.TXT_Message->text(), QString("rush 'b'. no stop"));
    QCOMPARE(editor.TXT_BindKey->text(), QString("MOUSE2"));
    QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
    QCOMPARE(editor.OPT_SayTo[1]->isChecked(), teamShown);
    QCOMPARE(editor.OPT_SayTo[0]->isChecked(), !teamShown);
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->ChatCount), 2);
    QCOMPARE(model_->ChatScripts(2, 1), std::string("rush 'b'. no stop"));
    QCOMPARE(model_->ChatScripts(2, 2), std::string("MOUSE2"));
    QCOMPARE(model_->ChatScripts(2, 3), std::string(teamShown ? "Team" : "All"));
    QCOMPARE(model_->ChatScripts(1, 1), std::string("junk"));
  }

  // A message longer than the box's limit (from a file written elsewhere)
  // is shown whole and kept whole; the user cannot make it longer.
  void restoreOfALongMessageKeepsItWhole() {
    const std::string longText(200, 'x');
    SetRow(model_->ChatScripts, 1, {longText, "K", "All"});
    model_->ChatCount = 1;
    model_->ChatEditIndex = 1;
    ChatEditor editor(*app_);
    QCOMPARE(editor.TXT_Message->text().size(), 200);
    editor.TXT_Message->end(false);
    QTest::keyClicks(editor.TXT_Message, "yy");
    QCOMPARE(editor.TXT_Message->text().size(), 200);
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->ChatScripts(1, 1), longText);
  }

  // The message box holds no comma, semicolon or double quote, whatever puts
  // it there: a stored one (a loaded file's) shows as the box would take it
  // and "Add" stores it so.
  void restoreShowsWhatTheBoxTakes_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma") << "go, go" << "go. go";
    QTest::newRow("a console command") << "gg; quit \"now\"" << "gg. quit 'now'";
  }

  void restoreShowsWhatTheBoxTakes() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    SetRow(model_->ChatScripts, 1, {stored.toStdString(), "K", "Team"});
    model_->ChatCount = 1;
    model_->ChatEditIndex = 1;
    ChatEditor editor(*app_);
    QCOMPARE(editor.TXT_Message->text(), shown);
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->ChatScripts(1, 1), shown.toStdString());
  }

  // ------------------------------------------------------------ limits and cancel

  void addPastTheLastRowIsRefused() {
    FillTable(ScriptKind::Chat);
    const ScriptDocument before = *model_;
    ChatEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Message, "gg");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F9));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, "This script already holds 100 chat scripts, the most it can hold.");
  }

  void cancelAndEscapeStoreNothing() {
    SetRow(model_->ChatScripts, 1, {"gg", "G", "Team"});
    model_->ChatCount = 1;
    model_->ChatEditIndex = 1;
    CheckCancelAndEscape<ChatEditor>([](ChatEditor& editor) -> QWidget* {
      QTest::keyClicks(editor.TXT_Message, " wp");
      editor.OPT_SayTo[0]->click();
      return editor.TXT_Message;
    });
  }

  // ------------------------------------------------------------ from the main window

  // "Add Chat Script" opens the editor for a new row; Return in the message
  // box does not close it; "Add" lists the row; Edit on the row opens it
  // again as stored.
  void addAndEditFromTheMainWindow() {
    MainWindow* main = ShowRealMainWindow();
    QVERIFY(main);
    SetRow(model_->ChatScripts, 1, {"gg", "G", "All"});
    model_->ChatCount = 1;
    model_->RefreshList();

    bool stillOpen = false;
    UseEditorFromMain<ChatEditor>(main, "CMD_Menu_2", 2, [&](ChatEditor& editor) {
      editor.TXT_Message->setFocus();
      QTest::keyClicks(editor.TXT_Message, "need backup, now");
      QTest::keyClick(editor.TXT_Message, Qt::Key_Return);
      stillOpen = editor.isVisible();
      editor.OPT_SayTo[1]->click();
      Tap(editor.TXT_BindKey, Qt::Key_F8);
      Click(&editor, "CMD_Add");
    });
    QVERIFY(stillOpen);
    QCOMPARE(int(model_->ChatCount), 2);
    QCOMPARE(main->LST_All->Count(), 2);
    QCOMPARE(MainListRow(main, 2), QStringList({"F8", "Chat Script", "Say To Team: 'need backup. now'"}));

    QString message;
    bool team = false;
    QString key;
    QVERIFY(main->LST_All->SelectRow(2));
    UseEditorFromMain<ChatEditor>(main, "CMD_Edit", 2, [&](ChatEditor& editor) {
      message = editor.TXT_Message->text();
      team = editor.OPT_SayTo[1]->isChecked();
      key = editor.TXT_BindKey->text();
      Click(&editor, "CMD_Cancel");
    });
    QCOMPARE(message, QString("need backup. now"));
    QVERIFY(team);
    QCOMPARE(key, QString("F8"));
    QCOMPARE(int(model_->ChatCount), 2);
  }
};

QTEST_MAIN(TestChatEditor)
#include "tst_chateditor.moc"
