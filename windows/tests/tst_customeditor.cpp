// The custom-script editor: its layout, the checks of "Add", the cutting of
// the script into lines, what it stores and writes, the restore of a stored
// row, commas, the limits, and the way from the main window into the editor
// and back.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "App.h"
#include "CommaFreeBoxes.h"
#include "CustomEditor.h"
#include "DropText.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "QtText.h"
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

const std::string kNoName = "Please enter a name for this script.";
const std::string kNoKey = "Please specify the key to which the script will be bound.";
const std::string kNoScript = "No script has been written.";

// Pastes `text` into `box` from the clipboard, as the user does.
void Paste(QWidget* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// `count` lines "echo 1" to "echo <count>", each ended by CR LF.
QString NumberedLines(int count) {
  QString text;
  for (int i = 1; i <= count; ++i) text += QStringLiteral("echo %1\r\n").arg(i);
  return text;
}

QStringList Numbered(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("echo %1").arg(i);
  return lines;
}

}  // namespace

class TestCustomEditor : public EditorTestCase {
  Q_OBJECT

  // Fills custom row `row` with text that no editor would store.
  void FillJunk(int row) {
    for (int c = 1; c <= 100; ++c) model_->CustomScripts(row, c) = "junk" + std::to_string(c);
    model_->CustomScripts(row, 3) = "3";
  }

  // The lines stored in custom row `row`, as many as its count says.
  QStringList StoredLines(int row) const {
    QStringList lines;
    for (int k = 1; k <= model_->CustomLineCount(row); ++k)
      lines << platform::ToQString(model_->CustomScripts(row, 3 + k));
    return lines;
  }

 private slots:
  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 240, 3255, 5175);
    QTest::newRow("LBL_Captions_3") << "LBL_Captions_3" << QRect(240, 600, 2775, 255);
    QTest::newRow("TXT_Name") << "TXT_Name" << QRect(240, 840, 2775, 285);
    QTest::newRow("LBL_Captions_0") << "LBL_Captions_0" << QRect(240, 1200, 2775, 255);
    QTest::newRow("TXT_Script") << "TXT_Script" << QRect(240, 1440, 2775, 2775);
    QTest::newRow("LBL_Captions_2") << "LBL_Captions_2" << QRect(240, 4320, 1455, 255);
    QTest::newRow("TXT_BindKey") << "TXT_BindKey" << QRect(1680, 4320, 1335, 285);
    QTest::newRow("CMD_Add") << "CMD_Add" << QRect(720, 4800, 975, 375);
    QTest::newRow("CMD_Cancel") << "CMD_Cancel" << QRect(1800, 4800, 975, 375);
  }

  void controlsStandAtTheirDesignPlaces() { CheckDesignPlace<CustomEditor>(); }

  void windowTexts() {
    CustomEditor editor(*app_);
    CheckWindow(editor, "FRM_Custom", "Custom Script", QSize(217, 361));
    QCOMPARE(editor.LBL_Captions[3]->text(), QString("Enter a name for this script."));
    QCOMPARE(editor.LBL_Captions[0]->text(), QString("Write your own custom script here."));
    QCOMPARE(editor.LBL_Captions[2]->text(), QString("Bind script to (key):"));
    QCOMPARE(editor.TXT_Name->text(), QString());
    QCOMPARE(editor.TXT_Script->PlainText(), QString());
    QVERIFY(!editor.TXT_BindKey->ChecksOnKeyPress());
  }

  // ------------------------------------------------------------ add

  // The first failing check shows its message; nothing is stored, the list is
  // not rebuilt and the editor stays open.
  void addChecksInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    QTest::newRow("nothing") << "" << false << "" << text(kNoName);
    QTest::newRow("a key and a script, no name") << "" << true << "jump" << text(kNoName);
    QTest::newRow("a name, no key") << "Jump" << false << "jump" << text(kNoKey);
    QTest::newRow("a name and a key, no script") << "Jump" << true << "" << text(kNoScript);
    QTest::newRow("98 lines") << "Long" << true << NumberedLines(98)
                              << "This script has 98 lines; a custom script can hold no more than 97.";
  }

  void addChecksInOrder() {
    QFETCH(QString, name);
    QFETCH(bool, key);
    QFETCH(QString, script);
    QFETCH(QString, message);
    FillJunk(1);
    model_->CustomEditIndex = 1;
    const ScriptDocument before = *model_;
    CustomEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Name, name);
    if (key) QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));
    Paste(editor.TXT_Script, script);

    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, message.toStdString());

    // Corrected, "Add" goes through.
    editor.TXT_Name->setText("Fixed");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    editor.TXT_Script->setPlainText("+jump\n-jump");
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(ui_.messages.size(), std::size_t(1));
    QCOMPARE(int(model_->CustomCount), 1);
    QCOMPARE(model_->CustomScripts(1, 1), std::string("Fixed"));
    QCOMPARE(StoredLines(1), QStringList({"+jump", "-jump"}));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // How a script text is cut into lines: by the cutting itself, and through
  // the box from a paste to the stored row.
  void scriptLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF, trailing breaks dropped") << "a\r\nbc\r\n\r\n" << QStringList{"a", "bc"};
    QTest::newRow("lone LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("CR CR is an empty line") << "a\r\rb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is an empty line") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("blank line inside") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("mixed trailing breaks") << "a\r\n\n\r\r\n" << QStringList{"a"};
    QTest::newRow("leading breaks stay") << "\r\n\na" << QStringList{"", "", "a"};
    QTest::newRow("only breaks, one empty line") << "\r\n\r\n" << QStringList{""};
    QTest::newRow("no break, one line") << "+jump; wait; -jump" << QStringList{"+jump; wait; -jump"};
    QTest::newRow("blanks are kept") << "  say hi  \r\n\t" << QStringList{"  say hi  ", "\t"};
    QTest::newRow("a line starting with a double quote") << "\"quoted\" rest\r\nnext"
                                                         << QStringList{"\"quoted\" rest", "next"};
    QTest::newRow("97 lines") << NumberedLines(97) << Numbered(97);
  }

  void scriptLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(CustomEditor::ScriptLines(text), lines);

    model_->CustomEditIndex = 1;
    CustomEditor editor(*app_);
    editor.TXT_Name->setText("Cut");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_C, "c"));
    Paste(editor.TXT_Script, text);
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(model_->CustomScripts(1, 3), std::to_string(lines.size()));
    QCOMPARE(StoredLines(1), lines);
  }

  // 98 lines are refused in the editor; the cutting itself counts them.
  void ninetyEightLinesAreCounted() { QCOMPARE(CustomEditor::ScriptLines(NumberedLines(98)), Numbered(98)); }

  void addStoresEveryColumnAndRebuildsTheList() {
    SetRow(model_->CustomScripts, 1, {"First", "F", "1", "echo first"});
    model_->CustomCount = 1;
    FillJunk(2);
    model_->CustomEditIndex = 2;
    CustomEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Name, "Jump Throw");
    QTest::keyClicks(editor.TXT_Script, "+jump");
    QTest::keyClick(editor.TXT_Script, Qt::Key_Return);
    QTest::keyClicks(editor.TXT_Script, "-jump");
    QTest::keyClick(editor.TXT_Script, Qt::Key_Return);
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_J, "j"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->CustomCount), 2);
    QCOMPARE(model_->CustomScripts(2, 1), std::string("Jump Throw"));
    QCOMPARE(model_->CustomScripts(2, 2), std::string("J"));
    QCOMPARE(model_->CustomScripts(2, 3), std::string("2"));
    QCOMPARE(model_->CustomScripts(2, 4), std::string("+jump"));
    QCOMPARE(model_->CustomScripts(2, 5), std::string("-jump"));
    QCOMPARE(model_->CustomScripts(1, 1), std::string("First"));
    QCOMPARE(ui_.listFills, 1);
    QCOMPARE(ui_.list.size(), std::size_t(2));
    QCOMPARE(ui_.list[1], (ListRow{"J", "Custom Script", "Script Name: Jump Throw", ScriptKind::Custom, 2}));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  // Commas become periods in the name and the lines, typed or pasted.
  void commasBecomePeriods() {
    model_->CustomEditIndex = 1;
    CustomEditor editor(*app_);
    QTest::keyClicks(editor.TXT_Name, "a,b");
    Paste(editor.TXT_Name, ",c,");
    QTest::keyClicks(editor.TXT_Script, "say hi, all");
    QTest::keyClick(editor.TXT_Script, Qt::Key_Return);
    Paste(editor.TXT_Script, "echo 1,2\r\necho ,");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_N, "n"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->CustomScripts(1, 1), std::string("a.b.c."));
    QCOMPARE(StoredLines(1), QStringList({"say hi. all", "echo 1.2", "echo ."}));
  }

  // The name goes into a comment line that the game's console splits at a
  // ";" before it sees the "//": a name "a; quit" would run quit every time
  // the game runs the file. On every way into the name box ";" becomes "."
  // and a double quote "'", as in a chat message; "Add" stores the name so,
  // and the file's comment line runs nothing. The lines stay as written.
  void nameNeverRuns_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("typed") << "typed";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("dropped") << "dropped";
    QTest::newRow("a stored row shown") << "stored";
  }

  void nameNeverRuns() {
    QFETCH(QString, way);
    const QString name = "a; quit \"x\"";
    if (way == "stored") {
      SetRow(model_->CustomScripts, 1, {name.toStdString(), "N", "1", "echo a; echo b"});
      model_->CustomCount = 1;
    }
    model_->CustomEditIndex = 1;
    CustomEditor editor(*app_);
    if (way == "typed") QTest::keyClicks(editor.TXT_Name, name);
    if (way == "pasted") Paste(editor.TXT_Name, name);
    if (way == "dropped") DropText(editor.TXT_Name, name);
    QCOMPARE(editor.TXT_Name->text(), QString("a. quit 'x'"));
    if (way != "stored") {
      Paste(editor.TXT_Script, "echo a; echo b");
      QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_N, "n"));
    }
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->CustomScripts(1, 1), std::string("a. quit 'x'"));
    CheckScriptFile("// Custom Scripts -001", {"// a. quit 'x' -001", "echo a; echo b", "bind \"n\" \"custom001\""});
  }

  // The user can bring the name to 22 characters, by typing or by a paste,
  // and no further.
  void nameIsHeldToTwentyTwoCharacters() {
    CustomEditor editor(*app_);
    QCOMPARE(editor.TXT_Name->MaxLength(), 22);
    QTest::keyClicks(editor.TXT_Name, "abcdefghijklmnopqrstuvwxyz");
    QCOMPARE(editor.TXT_Name->text(), QString("abcdefghijklmnopqrstuv"));
    editor.TXT_Name->clear();
    Paste(editor.TXT_Name, "0123456789,12345678901");
    QCOMPARE(editor.TXT_Name->text(), QString("0123456789.12345678901"));
    Paste(editor.TXT_Name, "x");
    QCOMPARE(editor.TXT_Name->text(), QString("0123456789.12345678901"));
  }

  // What the script file says for stored rows, and that the file reads back
  // into the same lines, a line that starts with a double quote included.
  void storedRowIsWrittenToTheFileAndReadBack() {
    model_->CustomEditIndex = 1;
    {
      CustomEditor editor(*app_);
      editor.TXT_Name->setText("Jump Throw");
      Paste(editor.TXT_Script, "+jump\r\n\"-jump\" now\r\n\r\n");
      ClickWidget(editor.TXT_BindKey);  // arms
      ClickWidget(editor.TXT_BindKey);
      QCOMPARE(editor.TXT_BindKey->text(), QString("MOUSE1"));
      QVERIFY(Click(&editor, "CMD_Add"));
    }
    CheckScriptFile("// Custom Scripts -001",
                    {"// Jump Throw -002", "+jump", "\"-jump\" now", "bind \"MOUSE1\" \"custom001\"", ""});
    if (QTest::currentTestFailed()) return;

    model_->ScriptFileName = "jump.cfg";
    QVERIFY(model_->WriteScriptFile());
    model_->CustomCount = 0;
    model_->CustomScripts.ClearRow(1);
    QVERIFY(model_->LoadScriptFile());
    QCOMPARE(int(model_->CustomCount), 1);
    QCOMPARE(model_->CustomScripts(1, 1), std::string("Jump Throw"));
    QCOMPARE(model_->CustomScripts(1, 2), std::string("MOUSE1"));
    QCOMPARE(StoredLines(1), QStringList({"+jump", "\"-jump\" now"}));
  }

  // ------------------------------------------------------------ restore

  // A stored row comes back with every line followed by a line break, and
  // "Add" without changes stores the same name, key and lines again.
  void restoreShowsTheRowAsStored() {
    SetRow(model_->CustomScripts, 1, {"Jump Throw", "MOUSE2", "003", "+jump", "", "-jump"});
    model_->CustomCount = 1;
    model_->CustomEditIndex = 1;
    CustomEditor editor(*app_);
    QCOMPARE(editor.TXT_Name->text(), QString("Jump Throw"));
    QCOMPARE(editor.TXT_BindKey->text(), QString("MOUSE2"));
    QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
    QCOMPARE(editor.TXT_Script->PlainText(), QString("+jump\n\n-jump\n"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(int(model_->CustomCount), 1);
    QCOMPARE(model_->CustomScripts(1, 1), std::string("Jump Throw"));
    QCOMPARE(model_->CustomScripts(1, 2), std::string("MOUSE2"));
    QCOMPARE(model_->CustomLineCount(1), 3);
    QCOMPARE(StoredLines(1), QStringList({"+jump", "", "-jump"}));
  }

  // Stored texts the editor would not make itself: a name longer than the
  // typing limit is shown whole, a count of 0 or no number leaves the box
  // empty, a count past the row's lines shows the 97 it holds.
  void restoreOfUnusualRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("shownLines");
    QTest::newRow("long name") << "A name of thirty letters long" << "1" << 1;
    QTest::newRow("no lines") << "Empty" << "000" << 0;
    QTest::newRow("count no number") << "Broken" << "x" << 0;
    QTest::newRow("count past the row") << "Huge" << "120" << 97;
  }

  void restoreOfUnusualRows() {
    QFETCH(QString, name);
    QFETCH(QString, count);
    QFETCH(int, shownLines);
    FillJunk(1);
    model_->CustomScripts(1, 1) = name.toStdString();
    model_->CustomScripts(1, 3) = count.toStdString();
    model_->CustomCount = 1;
    model_->CustomEditIndex = 1;
    CustomEditor editor(*app_);
    QCOMPARE(editor.TXT_Name->text(), name);
    const QString shown = editor.TXT_Script->PlainText();
    QCOMPARE(int(shown.count('\n')), shownLines);
    if (shownLines > 0) QVERIFY(shown.startsWith("junk4\n"));
  }

  // ------------------------------------------------------------ limits and cancel

  void addPastTheLastRowIsRefused() {
    FillTable(ScriptKind::Custom);
    const ScriptDocument before = *model_;
    CustomEditor editor(*app_);
    editor.TXT_Name->setText("One more");
    editor.TXT_Script->setPlainText("echo more");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F9));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, ScriptEditor::TableFullMessage(ScriptKind::Custom));
  }

  void cancelAndEscapeStoreNothing() {
    FillJunk(1);
    model_->Count(ScriptKind::Custom) = 1;
    model_->EditIndex(ScriptKind::Custom) = 1;
    CheckCancelAndEscape<CustomEditor>([](CustomEditor& e) {
      e.TXT_Name->setText("Changed");
      QTest::keyClicks(e.TXT_Script, "changed");
      return e.TXT_Script;
    });
  }

  // ------------------------------------------------------------ from the main window

  // "Add Custom Script" opens the editor for a new row, Return in the script
  // box breaks the line instead of closing the editor, and "Add" lists the
  // row; Edit on it opens it again as stored.
  void addAndEditFromTheMainWindow() {
    MainWindow* main = ShowRealMainWindow();
    QVERIFY(main);

    bool openAfterReturn = false;
    UseEditorFromMain<CustomEditor>(main, "CMD_Menu_4", 1, [&](CustomEditor& editor) {
      QTest::keyClicks(editor.TXT_Name, "Quick, quiet");
      editor.TXT_Script->setFocus();
      QTest::keyClicks(editor.TXT_Script, "+duck");
      QTest::keyClick(editor.TXT_Script, Qt::Key_Return);
      openAfterReturn = editor.isVisible();
      QTest::keyClicks(editor.TXT_Script, "-duck");
      Tap(editor.TXT_BindKey, Qt::Key_V, "v");
      Click(&editor, "CMD_Add");
    });
    QVERIFY(openAfterReturn);
    QCOMPARE(int(model_->CustomCount), 1);
    QCOMPARE(main->LST_All->Count(), 1);
    QCOMPARE(MainListRow(main, 1), QStringList({"V", "Custom Script", "Script Name: Quick. quiet"}));

    QString name;
    QString script;
    QString key;
    QVERIFY(main->LST_All->SelectRow(1));
    UseEditorFromMain<CustomEditor>(main, "CMD_Edit", 1, [&](CustomEditor& editor) {
      name = editor.TXT_Name->text();
      script = editor.TXT_Script->PlainText();
      key = editor.TXT_BindKey->text();
      Click(&editor, "CMD_Cancel");
    });
    QCOMPARE(name, QString("Quick. quiet"));
    QCOMPARE(script, QString("+duck\n-duck\n"));
    QCOMPARE(key, QString("V"));
  }
};

QTEST_MAIN(TestCustomEditor)
#include "tst_customeditor.moc"
