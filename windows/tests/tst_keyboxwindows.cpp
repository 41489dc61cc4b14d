// The key box in the program's own windows, with the game's config.cfg
// taking part: a key whose press went to a question or a message names and
// asks nothing when it comes up in the box; every question and message
// belongs to the window it blocks; a key let go as its editor closes or is
// covered asks nothing.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "App.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ScriptEditor.h"
#include "TestCases.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

const QString kGameBindQuestion = DisplayText(halvorn::test::kGameBindQuestion);
const QString kUnbindableWarning = DisplayText(halvorn::test::kUnbindableWarning);

// How long a person holds a key, in milliseconds.
constexpr int kHoldMs = 100;

void SendKey(QWidget* to, QEvent::Type type, int key, const QString& text = {}) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &event);
}

// Waits out a held key's release and what follows from it: the box has taken
// (or dropped) every release it had waiting. Returns what the box shows.
QString Settled(KeyCaptureBox* box) {
  QTest::qWait(kHoldMs + 3 * KeyCaptureBox::kRepeatWaitMs);
  QTest::qWaitFor([box] { return !box->ReleasePending(); }, 1000);
  return box->ReleasePending() ? QStringLiteral("<a release still waiting>") : box->text();
}

// Presses and releases `key` in the box; what the box shows once all that
// follows has run.
QString Tapped(KeyCaptureBox* box, int key, const QString& text = {}) {
  SendKey(box, QEvent::KeyPress, key, text);
  SendKey(box, QEvent::KeyRelease, key, text);
  return Settled(box);
}

// Notes every question and message the program shows, in order, with the
// window that owns it, and answers each as lined up. One that nothing was
// lined up for is answered with "No" or "Continue", so that a test sees it
// instead of waiting on it.
class Questions : public QObject {
 public:
  using Answer = std::function<void(QWidget*)>;

  Questions() { qApp->installEventFilter(this); }
  ~Questions() override { qApp->removeEventFilter(this); }

  void Then(Answer answer) { answers_.push_back(std::move(answer)); }

  QStringList texts;
  QList<QWindow*> owners;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || !window || !window->isWindow()) return false;
    const bool prompt = window->objectName() == QLatin1String("FRM_PromptBox");
    if (!prompt && window->objectName() != QLatin1String("FRM_MsgBox")) return false;
    texts << window->findChild<QLabel*>(QStringLiteral("LBL_Msg"))->text();
    owners << (window->windowHandle() ? window->windowHandle()->transientParent() : nullptr);
    Answer answer = answers_.isEmpty() ? Answer([prompt](QWidget* w) {
      Click(w, prompt ? QStringLiteral("CMD_No") : QStringLiteral("CMD_Continue"));
    })
                                       : answers_.takeFirst();
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, this, [target, answer] {
      if (target) answer(target);
    });
    return false;
  }

 private:
  QList<Answer> answers_;
};

// Escape held as a person holds it: it goes down in the question, which
// closes on it, and comes up in the key box, which has the focus again.
Questions::Answer EscapeHeld(KeyCaptureBox* box) {
  return [box](QWidget* question) {
    SendKey(question, QEvent::KeyPress, Qt::Key_Escape, QStringLiteral("\x1b"));
    QTimer::singleShot(kHoldMs, box, [box] { SendKey(box, QEvent::KeyRelease, Qt::Key_Escape, QStringLiteral("\x1b")); });
  };
}

Questions::Answer ClickOn(const QString& button) {
  return [button](QWidget* window) { Click(window, button); };
}

}  // namespace

class TestKeyBoxWindows : public EditorTestCase {
  Q_OBJECT

  MainWindow* main_ = nullptr;

  // The program with its real windows, the game's config.cfg binding
  // `binds` and taking part in the clash check.
  void Start(const QByteArray& binds) {
    main_ = ShowRealMainWindow();
    QVERIFY(main_);
    QFile config(dir_->path() + "/config.cfg");
    QVERIFY(config.open(QIODevice::WriteOnly));
    for (const QByteArray& key : binds.split(' ')) config.write("bind \"" + key + "\" \"+jump\"\r\n");
    config.close();
    model_->ReadConfigBinds();
    main_->CHK_Config->setChecked(true);
  }

  // Opens the editor behind main window button `add` and runs `use` in it,
  // with its key box focused; the editor is closed afterwards if `use` left
  // it open.
  void InEditor(const QString& add, const std::function<void(ScriptEditor&, KeyCaptureBox*)>& use) {
    bool opened = false;
    OnNextModal([&](QWidget* dialog) {
      auto* editor = qobject_cast<ScriptEditor*>(dialog);
      if (!editor) return;
      opened = true;
      editor->TXT_BindKey->setFocus();
      use(*editor, editor->TXT_BindKey);
      if (editor->isVisible()) Click(editor, QStringLiteral("CMD_Cancel"));
    });
    QVERIFY(Click(main_, add));
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY(opened);
  }

 private slots:
  // W clashes with the game's binding; the question is answered with Escape
  // held down. Its release lands in the key box and names nothing, whether
  // or not the game binds Escape too.
  void heldEscapeAnswersOnlyTheQuestion_data() {
    QTest::addColumn<QByteArray>("binds");
    QTest::newRow("escape free") << QByteArray("w");
    QTest::newRow("escape bound") << QByteArray("w ESCAPE");
  }

  void heldEscapeAnswersOnlyTheQuestion() {
    QFETCH(QByteArray, binds);
    Start(binds);
    Questions questions;
    QString left;
    InEditor(QStringLiteral("CMD_Menu_2"), [&](ScriptEditor&, KeyCaptureBox* box) {
      questions.Then(EscapeHeld(box));
      left = Tapped(box, Qt::Key_W, QStringLiteral("w"));
    });
    QCOMPARE(questions.texts, QStringList{kGameBindQuestion});
    QCOMPARE(left, QString());
  }

  // F1 warns; the warning is dismissed with Escape held down. The box keeps
  // F1 and nothing more is asked, though the game binds Escape.
  void f1WarningDismissedWithEscape() {
    Start("ESCAPE");
    Questions questions;
    QString left;
    InEditor(QStringLiteral("CMD_Menu_4"), [&](ScriptEditor&, KeyCaptureBox* box) {
      questions.Then(EscapeHeld(box));
      left = Tapped(box, Qt::Key_F1);
    });
    QCOMPARE(questions.texts, QStringList{kUnbindableWarning});
    QCOMPARE(left, QString("F1"));
  }

  // The game binds Escape, and Escape is the key chosen: one answer ends the
  // question. No (the Escape key) leaves the box empty, Yes keeps ESCAPE.
  void escapeBoundOneAnswerEndsTheQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("kept");
    QTest::newRow("no, with the Escape key") << false << "";
    QTest::newRow("yes, with a click") << true << "ESCAPE";
  }

  void escapeBoundOneAnswerEndsTheQuestion() {
    QFETCH(bool, yes);
    QFETCH(QString, kept);
    Start("ESCAPE");
    Questions questions;
    QString left;
    InEditor(QStringLiteral("CMD_Menu_1"), [&](ScriptEditor&, KeyCaptureBox* box) {
      questions.Then(yes ? ClickOn(QStringLiteral("CMD_Yes")) : EscapeHeld(box));
      left = Tapped(box, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    QCOMPARE(questions.texts, QStringList{kGameBindQuestion});
    QCOMPARE(left, kept);
  }

  // The specialty box asks as the key goes down; answered Yes with the
  // mouse while the key is still held, the key's release asks no more.
  void keyHeldThroughItsQuestionAsksOnce() {
    Start("w");
    Questions questions;
    QString left;
    InEditor(QStringLiteral("CMD_Menu_3"), [&](ScriptEditor&, KeyCaptureBox* box) {
      questions.Then(ClickOn(QStringLiteral("CMD_Yes")));
      SendKey(box, QEvent::KeyPress, Qt::Key_W, QStringLiteral("w"));
      QTRY_COMPARE(questions.texts.size(), 1);
      box->setFocus();
      SendKey(box, QEvent::KeyRelease, Qt::Key_W, QStringLiteral("w"));
      left = Settled(box);
    });
    QCOMPARE(questions.texts, QStringList{kGameBindQuestion});
    QCOMPARE(left, QString("W"));
  }

  // A release still waiting to be told apart from a repeat asks nothing once
  // another window stands over the editor, or once the editor closes.
  void lateReleaseAsksNothing_data() {
    QTest::addColumn<bool>("closing");
    QTest::newRow("a message over the editor") << false;
    QTest::newRow("the editor closing") << true;
  }

  void lateReleaseAsksNothing() {
    QFETCH(bool, closing);
    Start("w");
    Questions questions;
    InEditor(QStringLiteral("CMD_Menu_4"), [&](ScriptEditor& editor, KeyCaptureBox* box) {
      // The message stays until the wait is long over.
      questions.Then([](QWidget* message) {
        QTest::qWait(4 * KeyCaptureBox::kRepeatWaitMs);
        Click(message, QStringLiteral("CMD_Continue"));
      });
      SendKey(box, QEvent::KeyPress, Qt::Key_W, QStringLiteral("w"));
      SendKey(box, QEvent::KeyRelease, Qt::Key_W, QStringLiteral("w"));
      QVERIFY(box->ReleasePending());
      if (closing)
        editor.CMD_Cancel_Click();
      else
        editor.CMD_Add_Click();  // no name: a message
    });
    QTest::qWait(4 * KeyCaptureBox::kRepeatWaitMs);
    if (closing)
      QCOMPARE(questions.texts, QStringList());
    else
      QCOMPARE(questions.texts, QStringList{"Please enter a name for this script."});
  }

  // Every question and message is owned by the window it blocks, and so
  // kept above it by the window system; the editor is owned by the main
  // window.
  void questionsBelongToTheWindowTheyBlock() {
    Start("w");
    Questions questions;
    QWindow* editorWindow = nullptr;
    QWindow* editorOwner = nullptr;
    InEditor(QStringLiteral("CMD_Menu_2"), [&](ScriptEditor& editor, KeyCaptureBox* box) {
      editorWindow = editor.windowHandle();
      editorOwner = editorWindow ? editorWindow->transientParent() : nullptr;
      Tapped(box, Qt::Key_W, QStringLiteral("w"));
      Click(&editor, QStringLiteral("CMD_Add"));  // no message text: a message
    });
    QCOMPARE(questions.texts.size(), 2);
    QVERIFY(editorWindow);
    QCOMPARE(editorOwner, main_->windowHandle());
    QCOMPARE(questions.owners, (QList<QWindow*>{editorWindow, editorWindow}));
  }
};

QTEST_MAIN(TestKeyBoxWindows)
#include "tst_keyboxwindows.moc"
