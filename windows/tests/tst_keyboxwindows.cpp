// The key box in the program's own windows, with the game's config.cfg
// taking part: a key whose press went to a question or a message names and
// asks nothing when it comes up in the box; every question and message
// belongs to the window it blocks; a key let go as its editor closes or is
// covered asks nothing. A question the box should not have asked is answered
// all the same and fails its test, with its text.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "App.h"
#include "ChatEditor.h"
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

// How long a question waits for the window system to give it the focus
// before it is answered all the same, and how long it may stay open after
// its answer before it counts as left open.
constexpr int kFocusWaitMs = 1000;
constexpr int kAnswerTakenMs = 2000;

// The name of the program window whose window-system window is `window`, as
// an owner is noted ("" for none). Names, not pointers: the windows are gone
// by the time a test compares them.
QString WindowName(const QWindow* window) {
  if (!window) return {};
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w->objectName();
  return QStringLiteral("<a window of no widget>");
}

// A text on one line, quoted, for a failure's report.
QString Quoted(const QString& text) { return '"' + text.simplified() + '"'; }

// Texts one to a line.
QString Listed(const QStringList& texts) {
  if (texts.isEmpty()) return QStringLiteral("  (none)\n");
  QString listed;
  for (const QString& text : texts) listed += "  " + Quoted(text) + '\n';
  return listed;
}

// Notes every question and message the program shows, in order, with the
// name of the window that owns it, and answers each as a person does: once
// it has the focus, as lined up. One that nothing was lined up for is
// answered with "No" or "Continue". However the program goes wrong, no
// question is left for the test to wait on: one still open kAnswerTakenMs
// after its answer (a question that took an answer meant for a message, say)
// is closed the way the window system closes it, and noted in `faults`.
class Questions : public QObject {
 public:
  using Answer = std::function<void(QWidget*)>;

  Questions() { qApp->installEventFilter(this); }
  ~Questions() override { qApp->removeEventFilter(this); }

  void Then(Answer answer) { answers_.push_back(std::move(answer)); }
  int UnusedAnswers() const { return static_cast<int>(answers_.size()); }

  QStringList texts;
  QStringList owners;
  QStringList faults;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    const bool prompt = window->objectName() == QLatin1String("FRM_PromptBox");
    if (!prompt && window->objectName() != QLatin1String("FRM_MsgBox")) return false;
    if (event->type() == QEvent::Hide) {
      // The kept prompt shows again as a new question, with a watch of its own.
      for (const auto& watch : watches_)
        if (watch->window == window) watch->done = true;
      return false;
    }
    if (event->type() != QEvent::Show) return false;
    const auto* label = window->findChild<QLabel*>(QStringLiteral("LBL_Msg"));
    const QString text = label ? label->text() : QStringLiteral("<a window without LBL_Msg>");
    texts << text;
    owners << WindowName(window->windowHandle() ? window->windowHandle()->transientParent() : nullptr);
    Answer answer = answers_.isEmpty() ? Answer([prompt](QWidget* w) {
      Click(w, prompt ? QStringLiteral("CMD_No") : QStringLiteral("CMD_Continue"));
    })
                                       : answers_.takeFirst();
    Watch(window, text, std::move(answer));
    return false;
  }

 private:
  struct Showing {
    QPointer<QWidget> window;
    QString text;
    Answer answer;
    QElapsedTimer shown;
    qint64 answeredAt = -1;
    bool done = false;
  };

  void Watch(QWidget* window, const QString& text, Answer answer) {
    auto watch = std::make_shared<Showing>();
    watch->window = window;
    watch->text = text;
    watch->answer = std::move(answer);
    watch->shown.start();
    watches_.push_back(watch);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, watch] {
      if (watch->done || !watch->window || !watch->window->isVisible()) {
        poll->deleteLater();
        return;
      }
      const qint64 now = watch->shown.elapsed();
      if (watch->answeredAt < 0) {
        if (QApplication::activeWindow() != watch->window && now < kFocusWaitMs) return;
        // Noted first: the answer may wait in an event loop of its own.
        watch->answeredAt = now;
        watch->answer(watch->window);
        return;
      }
      if (now - watch->answeredAt < kAnswerTakenMs) return;
      faults << QStringLiteral("%1 was still open %2 ms after its answer: closed").arg(Quoted(watch->text)).arg(kAnswerTakenMs);
      watch->done = true;
      CloseByWindowSystem(watch->window);
    });
    poll->start(10);
  }

  QList<Answer> answers_;
  QList<std::shared_ptr<Showing>> watches_;
};

// Fails unless the questions and messages shown were `expected`, in order,
// each took its answer and every answer lined up was used; the report lists
// what was shown.
void CheckShown(const Questions& questions, const QStringList& expected) {
  const QString shown = QStringLiteral("shown:\n") + Listed(questions.texts) + "expected:\n" + Listed(expected);
  QVERIFY2(questions.faults.isEmpty(), qPrintable(questions.faults.join('\n') + '\n' + shown));
  QVERIFY2(questions.texts == expected, qPrintable(shown));
  QVERIFY2(questions.UnusedAnswers() == 0,
           qPrintable(QString::number(questions.UnusedAnswers()) + " answers lined up found no question\n" + shown));
}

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

  // Opens the editor behind main window button `add` and runs `use` in it
  // once it has the focus, with its key box focused; the editor is closed
  // afterwards if `use` left it open.
  void InEditor(const QString& add, const std::function<void(ScriptEditor&, KeyCaptureBox*)>& use) {
    bool opened = false;
    OnNextModal([&](QWidget* dialog) {
      auto* editor = qobject_cast<ScriptEditor*>(dialog);
      if (!editor) return;
      opened = true;
      // As a person waits for it: the window system may give it the focus
      // some time after it shows.
      (void)WaitForFocus(editor, kFocusWaitMs);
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
    CheckShown(questions, {kGameBindQuestion});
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
    CheckShown(questions, {kUnbindableWarning});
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
    CheckShown(questions, {kGameBindQuestion});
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
    CheckShown(questions, {kGameBindQuestion});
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
      if (!closing) {
        questions.Then([](QWidget* message) {
          QTest::qWait(4 * KeyCaptureBox::kRepeatWaitMs);
          Click(message, QStringLiteral("CMD_Continue"));
        });
      }
      SendKey(box, QEvent::KeyPress, Qt::Key_W, QStringLiteral("w"));
      SendKey(box, QEvent::KeyRelease, Qt::Key_W, QStringLiteral("w"));
      QVERIFY(box->ReleasePending());
      if (closing)
        editor.CMD_Cancel_Click();
      else
        editor.CMD_Add_Click();  // no name: a message
    });
    QTest::qWait(4 * KeyCaptureBox::kRepeatWaitMs);
    CheckShown(questions, closing ? QStringList() : QStringList{"Please enter a name for this script."});
  }

  // Every question and message is owned by the window it blocks, and so
  // kept above it by the window system; the editor is owned by the main
  // window.
  void questionsBelongToTheWindowTheyBlock() {
    Start("w");
    Questions questions;
    QString editorOwner;
    InEditor(QStringLiteral("CMD_Menu_2"), [&](ScriptEditor& editor, KeyCaptureBox* box) {
      editorOwner = WindowName(editor.windowHandle() ? editor.windowHandle()->transientParent() : nullptr);
      questions.Then(ClickOn(QStringLiteral("CMD_Yes")));
      Tapped(box, Qt::Key_W, QStringLiteral("w"));
      questions.Then(ClickOn(QStringLiteral("CMD_Continue")));
      Click(&editor, QStringLiteral("CMD_Add"));  // no message text: a message
    });
    CheckShown(questions, {kGameBindQuestion, ChatEditor::kNoTextMessage});
    QCOMPARE(editorOwner, QString("FRM_Main"));
    QCOMPARE(questions.owners, QStringList({"FRM_Chat", "FRM_Chat"}));
  }
};

QTEST_MAIN(TestKeyBoxWindows)
#include "tst_keyboxwindows.moc"
