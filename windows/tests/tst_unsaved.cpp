// Unsaved scripts through the real windows: a script added in an editor or
// removed with Trash leaves the document changed; New and Load of a changed
// document ask first, and No leaves everything, the dialog included, as it
// was; Save, Execute, New and Load leave it unchanged, and then nothing is
// asked; the quit question names the unsaved scripts.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <optional>

#include "App.h"
#include "ChatEditor.h"
#include "CommaFreeBoxes.h"
#include "FileList.h"
#include "KeyCaptureBox.h"
#include "LoadDialog.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ReportListView.h"
#include "RunningProgram.h"
#include "ScriptFixtures.h"
#include "TestCases.h"
#include "TextBox.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

const QString kChangedNote = QStringLiteral("The scripts of 'Untitled.cfg' have changed since they were last saved.\n\n");
// A document begun at start-up and never saved is in no file at all.
const QString kNeverSavedNote = QStringLiteral("The scripts of 'Untitled.cfg' have never been saved.\n\n");
const QString kDiscardQuestion = kNeverSavedNote + QStringLiteral("Discard them?");
const QString kQuitQuestion = QStringLiteral("Are you sure you would like to quit?");
const QStringList kChatRow = {QStringLiteral("G"), QStringLiteral("Chat Script"),
                              QStringLiteral("Say To All: 'gg all'")};

// The program after start-up with its main window showing, and a second
// script file, "other.cfg" (the example document), in the game folder.
struct Program : RunningProgram {
  Program() {
    Model other;
    halvorn::test::StartUp(other);
    halvorn::test::FillExampleDocument(other);
    Write(QStringLiteral("other.cfg"), QByteArray::fromStdString(other.ScriptFileText()));
    main = app->Main();
    main->show();
  }
  MainWindow* main = nullptr;
};

// Adds the chat script "gg all" on G through the chat editor.
void AddChatScript(MainWindow* main) {
  OnNextModal([](QWidget* dialog) {
    auto* editor = qobject_cast<ChatEditor*>(dialog);
    QVERIFY(editor);
    QTest::keyClicks(editor->TXT_Message, QStringLiteral("gg all"));
    editor->TXT_BindKey->setFocus();
    QVERIFY(Tap(editor->TXT_BindKey, Qt::Key_G, QStringLiteral("g")));
    QVERIFY(Click(editor, QStringLiteral("CMD_Add")));
  });
  QVERIFY(Click(main, QStringLiteral("CMD_Menu_2")));
  QCOMPARE(PendingModalActions(), 0);
}

// What the New / Load dialog looked like once its "Yes" had done its work.
struct AfterYes {
  bool open = false;
  LoadDialog::Mode mode = LoadDialog::Mode::Compact;
  QString name;  // the name box
};

// Opens New / Load from the main window, picks New with the name "fresh"
// (or Load of "other.cfg") and presses "Yes", then presses "Cancel" when
// the dialog is still open. `answer`, when given, answers the question that
// "Yes" asks, and `question` receives it.
AfterYes NewOrLoad(MainWindow* main, bool isNew, std::optional<bool> answer = {}, QString* question = nullptr) {
  AfterYes after;
  OnNextModal([&after, isNew](QWidget* dialog) {
    auto* load = qobject_cast<LoadDialog*>(dialog);
    QVERIFY(load);
    if (isNew) {
      QVERIFY(Click(load, QStringLiteral("CMD_New")));
      QTest::keyClicks(load->TXT_FileName, QStringLiteral("fresh"));
    } else {
      QVERIFY(Click(load, QStringLiteral("CMD_Load")));
      QListWidget* view = load->FILE_Box->View();
      const auto items = view->findItems(QStringLiteral("other.cfg"), Qt::MatchExactly);
      QCOMPARE(items.size(), 1);
      QVERIFY(load->FILE_Box->SelectItem(view->row(items.front())));
    }
    QVERIFY(Click(load, QStringLiteral("CMD_Yes")));
    after.open = load->isVisible();
    after.mode = load->CurrentMode();
    after.name = load->TXT_FileName->text();
    if (after.open) Click(load, QStringLiteral("CMD_Cancel"));
  });
  // The prompt opens over the dialog, while its action still runs.
  if (answer) AnswerNextPrompt(*question, *answer);
  Click(main, QStringLiteral("CMD_Menu_5"));
  return after;
}

// Presses the quit glyph and answers the question No; returns the question.
QString QuitAnsweredNo(MainWindow* main) {
  QString question;
  AnswerNextPrompt(question, false);
  Click(main, QStringLiteral("CMD_Quit"));
  return question;
}

}  // namespace

class TestUnsaved : public DialogTestCase {
  Q_OBJECT

 private slots:
  void newAndLoadOfAChangedDocumentAskFirst_data() {
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<bool>("yes");
    QTest::newRow("new_no") << true << false;
    QTest::newRow("new_yes") << true << true;
    QTest::newRow("load_no") << false << false;
    QTest::newRow("load_yes") << false << true;
  }
  void newAndLoadOfAChangedDocumentAskFirst() {
    QFETCH(bool, isNew);
    QFETCH(bool, yes);
    Program p;
    AddChatScript(p.main);
    QVERIFY(p.model.DocumentChanged);

    QString question;
    const AfterYes seen = NewOrLoad(p.main, isNew, yes, &question);
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(question, kDiscardQuestion);

    if (!yes) {
      // Nothing changed, and the dialog was still open in its mode.
      QVERIFY(seen.open);
      QCOMPARE(seen.mode, isNew ? LoadDialog::Mode::New : LoadDialog::Mode::Load);
      if (isNew) QCOMPARE(seen.name, QString("fresh.cfg"));
      QCOMPARE(p.main->LST_All->Count(), 1);
      QCOMPARE(MainListRow(p.main, 1), kChatRow);
      QCOMPARE(p.main->LBL_FileName->text(), QString("Untitled.cfg"));
      QCOMPARE(p.model.ScriptFileName, "Untitled.cfg");
      QVERIFY(p.model.DocumentChanged);
      // Saved afterwards, the file holds the script.
      OnNextModal([](QWidget* dialog) { Click(dialog, QStringLiteral("CMD_Save")); });
      QVERIFY(Click(p.main, QStringLiteral("CMD_Menu_6")));
      QCOMPARE(PendingModalActions(), 0);
      QVERIFY(p.Read(QStringLiteral("Untitled.cfg")).contains("alias chat001 \"say gg all\"\r\nbind \"g\" \"chat001\"\r\n"));
      QVERIFY(!p.model.DocumentChanged);
      return;
    }
    QVERIFY(!seen.open);
    QCOMPARE(p.main->LBL_FileName->text(), isNew ? QString("fresh.cfg") : QString("other.cfg"));
    QCOMPARE(p.main->LST_All->Count(), isNew ? 0 : 5);
    QVERIFY(!p.model.DocumentChanged);
  }

  // Once the question is answered Yes, the New / Load dialog closes at once;
  // the main window takes the keyboard back, as after every other dialog.
  void theMainWindowHasTheFocusAfterTheQuestion_data() {
    QTest::addColumn<bool>("isNew");
    QTest::newRow("new") << true;
    QTest::newRow("load") << false;
  }
  void theMainWindowHasTheFocusAfterTheQuestion() {
    QFETCH(bool, isNew);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(p.main));
    AddChatScript(p.main);
    QString question;
    const AfterYes seen = NewOrLoad(p.main, isNew, true, &question);
    QCOMPARE(question, kDiscardQuestion);
    QVERIFY(!seen.open);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main));
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == p.main);
  }

  // A document as it was begun, loaded, saved or executed: New asks nothing.
  void anUnchangedDocumentAsksNothing_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("begun") << "begun";
    QTest::newRow("loaded") << "loaded";
    QTest::newRow("saved") << "saved";
    QTest::newRow("executed") << "executed";
  }
  void anUnchangedDocumentAsksNothing() {
    QFETCH(QString, state);
    Program p;
    if (state == "loaded") {
      NewOrLoad(p.main, false);
      QCOMPARE(p.main->LST_All->Count(), 5);
    } else if (state != "begun") {
      AddChatScript(p.main);
      if (state == "saved") {
        OnNextModal([](QWidget* dialog) { Click(dialog, QStringLiteral("CMD_Save")); });
        QVERIFY(Click(p.main, QStringLiteral("CMD_Menu_6")));
      } else {
        ClickOnNextModal(QStringLiteral("CMD_Continue"));  // the message of Execute
        QVERIFY(Click(p.main, QStringLiteral("CMD_Menu_8")));
      }
      QCOMPARE(PendingModalActions(), 0);
    }
    QVERIFY(!p.model.DocumentChanged);
    const AfterYes after = NewOrLoad(p.main, true);
    QCOMPARE(PendingModalActions(), 0);  // no prompt came
    QVERIFY(!after.open);
    QCOMPARE(p.main->LST_All->Count(), 0);
    QCOMPARE(p.main->LBL_FileName->text(), QString("fresh.cfg"));
    QCOMPARE(QuitAnsweredNo(p.main), kQuitQuestion);
  }

  // The quit question names the unsaved scripts after an Add (of a document
  // never saved) or a Trash (after a save); answered No it leaves them.
  void quitNamesTheUnsavedScripts_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("added") << "added";
    QTest::newRow("trashed") << "trashed";
  }
  void quitNamesTheUnsavedScripts() {
    QFETCH(QString, change);
    Program p;
    AddChatScript(p.main);
    if (change == "trashed") {
      OnNextModal([](QWidget* dialog) { Click(dialog, QStringLiteral("CMD_Save")); });
      QVERIFY(Click(p.main, QStringLiteral("CMD_Menu_6")));
      QVERIFY(!p.model.DocumentChanged);
      QVERIFY(p.main->LST_All->SelectRow(1));
      QVERIFY(Click(p.main, QStringLiteral("CMD_Trash")));
      QCOMPARE(p.main->LST_All->Count(), 0);
    }
    QVERIFY(p.model.DocumentChanged);
    QCOMPARE(QuitAnsweredNo(p.main), (change == "added" ? kNeverSavedNote : kChangedNote) + kQuitQuestion);
    QVERIFY(p.main->isVisible());
    QVERIFY(!p.app->Ending());
    QCOMPARE(p.main->LST_All->Count(), change == "added" ? 1 : 0);
  }
};

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"
