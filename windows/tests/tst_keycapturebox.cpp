// The key-capture box driven by key, mouse and focus events: what each key
// shows, when the clash check runs and what its answers do, mouse arming, and
// that nothing but its handlers ever writes its text.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

#include "FakeUi.h"
#include "Geometry.h"
#include "KeyCaptureBox.h"
#include "Model.h"
#include "ModalDriver.h"
#include "ScriptFixtures.h"

using namespace halvorn;
using namespace halvorn::windows;
using halvorn::test::FakeUi;
using halvorn::test::kGameBindQuestion;
using halvorn::test::kScriptKeyQuestion;
using halvorn::test::kUnbindableWarning;
using halvorn::test::SetRow;

namespace {


void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text,
             bool autoRepeat = false, quint64 timestamp = 0) {
  QKeyEvent event(type, key, mods, text, autoRepeat);
  event.setTimestamp(timestamp);
  QApplication::sendEvent(w, &event);
}

void Press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
           bool autoRepeat = false, quint64 timestamp = 0) {
  SendKey(w, QEvent::KeyPress, key, mods, text, autoRepeat, timestamp);
}

// Releases a key in the box and waits until the box has taken the release.
void Release(KeyCaptureBox* box, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
             bool autoRepeat = false, quint64 timestamp = 0) {
  SendKey(box, QEvent::KeyRelease, key, mods, text, autoRepeat, timestamp);
  QVERIFY(QTest::qWaitFor([box] { return !box->ReleasePending(); }, 1000));
}

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void ClickWith(QWidget* w, Qt::MouseButton button) {
  SendMouse(w, QEvent::MouseButtonPress, button);
  SendMouse(w, QEvent::MouseButtonRelease, button);
}

// One turn of the wheel over the middle of `w`, `delta` eighths of a degree.
void Wheel(QWidget* w, QPoint delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent event(at, w->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(w, &event);
}

}  // namespace

class TestKeyCaptureBox : public QObject {
  Q_OBJECT

  std::unique_ptr<Model> model_;
  FakeUi ui_;
  std::unique_ptr<QWidget> window_;
  KeyCaptureBox* box_ = nullptr;
  QLineEdit* other_ = nullptr;

  // The box as an editor's load leaves it for a new script, showing `text`.
  void Reset(const QString& text) {
    box_->setText(text);
    box_->SetTag("0");
    ui_ = FakeUi{};
  }

  void ShowWindow() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

 private slots:
  void init() {
    model_ = std::make_unique<Model>();
    model_->FillCatalogues();
    ui_ = FakeUi{};
    model_->ui = &ui_;
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    box_ = new KeyCaptureBox(*model_, window_.get());
    box_->setObjectName("TXT_BindKey");
    other_ = new QLineEdit(window_.get());
    other_->setObjectName("other");
    layout->addWidget(box_);
    layout->addWidget(other_);
    Reset("Q");
  }

  void cleanup() {
    window_.reset();
    model_.reset();
  }

  // ------------------------------------------------------------ keys

  // One key pressed and released; the text after the press and after the
  // release. The box starts with "Q".
  void oneKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterPress");
    QTest::addColumn<QString>("afterRelease");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;

    // Letters, upper case whatever was typed.
    QTest::newRow("a") << int(Qt::Key_A) << none << "a" << "A" << "A";
    QTest::newRow("A with caps lock") << int(Qt::Key_A) << none << "A" << "A" << "A";
    QTest::newRow("shift+z") << int(Qt::Key_Z) << shift << "Z" << "Z" << "Z";
    // Accepted punctuation and digits, as typed.
    const struct {
      const char* name;
      int key;
      int mods;
      const char* text;
    } accepted[] = {
        {"apostrophe", Qt::Key_Apostrophe, none, "'"}, {"asterisk", Qt::Key_Asterisk, shift, "*"},
        {"plus", Qt::Key_Plus, shift, "+"},            {"comma", Qt::Key_Comma, none, ","},
        {"hyphen", Qt::Key_Minus, none, "-"},          {"full stop", Qt::Key_Period, none, "."},
        {"slash", Qt::Key_Slash, none, "/"},           {"digit 0", Qt::Key_0, none, "0"},
        {"digit 9", Qt::Key_9, none, "9"},             {"semicolon", Qt::Key_Semicolon, none, ";"},
        {"equals", Qt::Key_Equal, none, "="},          {"left bracket", Qt::Key_BracketLeft, none, "["},
        {"backslash", Qt::Key_Backslash, none, "\\"},  {"right bracket", Qt::Key_BracketRight, none, "]"},
        {"grave", Qt::Key_QuoteLeft, none, "`"},
    };
    for (const auto& a : accepted)
      QTest::newRow(a.name) << a.key << a.mods << QString::fromLatin1(a.text) << a.text << a.text;
    // Refused characters leave the text; their keys have no name.
    const struct {
      const char* name;
      int key;
      const char* text;
    } refused[] = {
        {"exclamation", Qt::Key_Exclam, "!"}, {"double quote", Qt::Key_QuoteDbl, "\""},
        {"number sign", Qt::Key_NumberSign, "#"}, {"dollar", Qt::Key_Dollar, "$"},
        {"percent", Qt::Key_Percent, "%"},    {"ampersand", Qt::Key_Ampersand, "&"},
        {"left paren", Qt::Key_ParenLeft, "("}, {"right paren", Qt::Key_ParenRight, ")"},
        {"colon", Qt::Key_Colon, ":"},        {"less", Qt::Key_Less, "<"},
        {"greater", Qt::Key_Greater, ">"},    {"question", Qt::Key_Question, "?"},
        {"at", Qt::Key_At, "@"},              {"caret", Qt::Key_AsciiCircum, "^"},
        {"underscore", Qt::Key_Underscore, "_"}, {"left brace", Qt::Key_BraceLeft, "{"},
        {"bar", Qt::Key_Bar, "|"},            {"right brace", Qt::Key_BraceRight, "}"},
        {"tilde", Qt::Key_AsciiTilde, "~"},
    };
    for (const auto& r : refused) QTest::newRow(r.name) << r.key << shift << QString::fromLatin1(r.text) << "Q" << "Q";
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << QString(QChar(0xE9)) << "Q" << "Q";
    QTest::newRow("euro sign") << int(Qt::Key_unknown) << none << QString(QChar(0x20AC)) << "Q" << "Q";
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << "Q" << "Q";
    QTest::newRow("alt+a") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << "Q" << "Q";

    // Keys named on release.
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << "Q" << "SPACE";
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << "Q" << "ENTER";
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << "Q" << "ESCAPE";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << "Q" << "BACKSPACE";
    QTest::newRow("shift") << int(Qt::Key_Shift) << shift << "" << "Q" << "SHIFT";
    QTest::newRow("control") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "" << "Q" << "CTRL";
    QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << none << "" << "Q" << "CAPSLOCK";
    QTest::newRow("pause") << int(Qt::Key_Pause) << none << "" << "Q" << "PAUSE";
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << "" << "Q" << "PGUP";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << "Q" << "PGDN";
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << "Q" << "END";
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << "Q" << "HOME";
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << "Q" << "LEFTARROW";
    QTest::newRow("up") << int(Qt::Key_Up) << none << "" << "Q" << "UPARROW";
    QTest::newRow("right") << int(Qt::Key_Right) << none << "" << "Q" << "RIGHTARROW";
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << "Q" << "DOWNARROW";
    QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << "Q" << "INS";
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << "Q" << "DEL";
    QTest::newRow("F3") << int(Qt::Key_F3) << none << "" << "Q" << "F3";
    QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << "Q" << "F12";
    // Keys without a name leave the text.
    QTest::newRow("alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << "Q" << "Q";
    QTest::newRow("print") << int(Qt::Key_Print) << none << "" << "Q" << "Q";
    QTest::newRow("meta") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "" << "Q" << "Q";
    QTest::newRow("F13") << int(Qt::Key_F13) << none << "" << "Q" << "Q";
    // The keypad: every key by the game's keypad name, named on release,
    // whether Num Lock gives its character (which the box does not take) or
    // its navigation key.
    const struct {
      const char* name;
      int withNumLock;
      const char* text;
      int withoutNumLock;
      const char* gameName;
    } keypadKeys[] = {
        {"7", Qt::Key_7, "7", Qt::Key_Home, "KP_HOME"},       {"8", Qt::Key_8, "8", Qt::Key_Up, "KP_UPARROW"},
        {"9", Qt::Key_9, "9", Qt::Key_PageUp, "KP_PGUP"},     {"4", Qt::Key_4, "4", Qt::Key_Left, "KP_LEFTARROW"},
        {"5", Qt::Key_5, "5", Qt::Key_Clear, "KP_5"},         {"6", Qt::Key_6, "6", Qt::Key_Right, "KP_RIGHTARROW"},
        {"1", Qt::Key_1, "1", Qt::Key_End, "KP_END"},         {"2", Qt::Key_2, "2", Qt::Key_Down, "KP_DOWNARROW"},
        {"3", Qt::Key_3, "3", Qt::Key_PageDown, "KP_PGDN"},   {"0", Qt::Key_0, "0", Qt::Key_Insert, "KP_INS"},
        {".", Qt::Key_Period, ".", Qt::Key_Delete, "KP_DEL"},
    };
    for (const auto& k : keypadKeys) {
      QTest::newRow(qPrintable(QString("keypad %1 with num lock").arg(k.name)))
          << k.withNumLock << keypad << QString::fromLatin1(k.text) << "Q" << k.gameName;
      QTest::newRow(qPrintable(QString("keypad %1 without num lock").arg(k.name)))
          << k.withoutNumLock << keypad << "" << "Q" << k.gameName;
    }
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << keypad << "/" << "Q" << "KP_SLASH";
    QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << keypad << "*" << "Q" << "*";
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-" << "Q" << "KP_MINUS";
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << "Q" << "KP_PLUS";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << "\r" << "Q" << "KP_ENTER";
  }

  void oneKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, afterPress);
    QFETCH(QString, afterRelease);
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    Press(box_, key, text, mods);
    QCOMPARE(box_->text(), afterPress);
    Release(box_, key, text, mods);
    QCOMPARE(box_->text(), afterRelease);
    QVERIFY(ui_.messages.empty());
    QVERIFY(ui_.prompts.empty());  // nothing in the document clashes
  }

  void handlersHandBackZero() {
    int ascii = 'b';
    box_->KeyPress(ascii);
    QCOMPARE(ascii, 0);
    QCOMPARE(box_->text(), QString("B"));
    int code = 38;
    box_->KeyUp(code, 0);
    QCOMPARE(code, 0);
    QCOMPARE(box_->text(), QString("UPARROW"));
  }

  void f1AndF2WarnAndAreTakenAllTheSame_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("F1") << int(Qt::Key_F1) << "F1";
    QTest::newRow("F2") << int(Qt::Key_F2) << "F2";
  }

  void f1AndF2WarnAndAreTakenAllTheSame() {
    QFETCH(int, key);
    QFETCH(QString, name);
    Press(box_, key);
    QVERIFY(ui_.messages.empty());
    Release(box_, key);
    QCOMPARE(ui_.messages, std::vector<std::string>{kUnbindableWarning});
    QCOMPARE(box_->text(), name);
  }

  // Shift+A shows A until Shift goes up; Shift+1 types a refused "!".
  void shiftedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("beforeShiftUp");
    QTest::newRow("shift+a") << int(Qt::Key_A) << "A" << "A";
    QTest::newRow("shift+1") << int(Qt::Key_Exclam) << "!" << "Q";
  }

  void shiftedKeys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, beforeShiftUp);
    Press(box_, Qt::Key_Shift, {}, Qt::ShiftModifier);
    QCOMPARE(box_->text(), QString("Q"));
    Press(box_, key, text, Qt::ShiftModifier);
    Release(box_, key, text, Qt::ShiftModifier);
    QCOMPARE(box_->text(), beforeShiftUp);
    Release(box_, Qt::Key_Shift, {}, Qt::NoModifier);
    QCOMPARE(box_->text(), QString("SHIFT"));
  }

  // ------------------------------------------------------------ keys pressed elsewhere

  // A release whose press the box never saw (it went to a question, a
  // message or another window) names nothing and asks nothing, whatever the
  // key; the box shows "Q", which a script uses.
  void releaseOfAKeyPressedElsewhere_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b";
    QTest::newRow("return") << int(Qt::Key_Return) << "\r";
    QTest::newRow("space") << int(Qt::Key_Space) << " ";
    QTest::newRow("F1") << int(Qt::Key_F1) << "";
    QTest::newRow("a letter") << int(Qt::Key_A) << "a";
    QTest::newRow("alt") << int(Qt::Key_Alt) << "";
  }

  void releaseOfAKeyPressedElsewhere() {
    QFETCH(int, key);
    QFETCH(QString, text);
    SetRow(model_->BuyScripts, 1, {"", "Q"});
    model_->BuyCount = 1;
    Release(box_, key, text);
    QCOMPARE(box_->text(), QString("Q"));
    QVERIFY(ui_.prompts.empty());
    QVERIFY(ui_.messages.empty());
  }

  // Such a key held down: its repeats, marked or not, and its last release
  // do nothing either, in the specialty editor's box too.
  void repeatsOfAKeyPressedElsewhere_data() {
    QTest::addColumn<bool>("checkOnPress");
    QTest::newRow("every editor") << false;
    QTest::newRow("specialty editor") << true;
  }

  void repeatsOfAKeyPressedElsewhere() {
    QFETCH(bool, checkOnPress);
    box_->SetCheckOnKeyPress(checkOnPress);
    SetRow(model_->BuyScripts, 1, {"", "Q"});
    SetRow(model_->BuyScripts, 2, {"", "A"});
    model_->BuyCount = 2;
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_A)}) {
      const QString text = key == Qt::Key_A ? "a" : "\x1b";
      SendKey(box_, QEvent::KeyRelease, key, Qt::NoModifier, text, true, 1000);
      Press(box_, key, text, Qt::NoModifier, true, 1000);
      // A repeat the window system failed to mark.
      SendKey(box_, QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1040);
      Press(box_, key, text, Qt::NoModifier, false, 1040);
      Release(box_, key, text, Qt::NoModifier, false, 1300);
      QCOMPARE(box_->text(), QString("Q"));
    }
    QVERIFY(ui_.prompts.empty());
  }

  // A key that went down in the box while the focus then went away and
  // came back is no longer the box's when it comes up.
  void keyHeldWhileTheFocusLeftDoesNotCount() {
    ShowWindow();
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    SetRow(model_->BuyScripts, 1, {"", "A"});
    model_->BuyCount = 1;
    Press(box_, Qt::Key_A, "a");
    QCOMPARE(box_->text(), QString("A"));
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    Release(box_, Qt::Key_A, "a");
    QVERIFY(ui_.prompts.empty());
    // Pressed again, it counts.
    Press(box_, Qt::Key_A, "a");
    Release(box_, Qt::Key_A, "a");
    QCOMPARE(ui_.prompts, std::vector<std::string>{kScriptKeyQuestion});
  }

  // ------------------------------------------------------------ clash check

  // A held key: the window system repeats its press and release; only the
  // last release checks (the specialty variant checks on every press too).
  void heldKeyChecksOncePerHold_data() {
    QTest::addColumn<bool>("checkOnPress");
    QTest::addColumn<int>("questions");
    QTest::newRow("every editor") << false << 1;
    QTest::newRow("specialty editor") << true << 5;  // four presses and the release
  }

  void heldKeyChecksOncePerHold() {
    QFETCH(bool, checkOnPress);
    QFETCH(int, questions);
    box_->SetCheckOnKeyPress(checkOnPress);
    SetRow(model_->BuyScripts, 1, {"", "A"});
    model_->BuyCount = 1;

    Press(box_, Qt::Key_A, "a");
    for (int i = 0; i < 3; ++i) {
      Release(box_, Qt::Key_A, "a", Qt::NoModifier, true);
      Press(box_, Qt::Key_A, "a", Qt::NoModifier, true);
      QCOMPARE(box_->text(), QString("A"));
    }
    QCOMPARE(int(ui_.prompts.size()), questions - 1);
    Release(box_, Qt::Key_A, "a");
    QCOMPARE(int(ui_.prompts.size()), questions);
    QCOMPARE(box_->text(), QString("A"));
  }

  // A repeat that the window system failed to mark: its release and the
  // press right after it come at the same moment, so it is a repeat all the
  // same. A release followed by a press at another moment is a new stroke.
  void unmarkedRepeatIsStillARepeat() {
    SetRow(model_->BuyScripts, 1, {"", "A"});
    model_->BuyCount = 1;
    Press(box_, Qt::Key_A, "a", Qt::NoModifier, false, 1000);
    SendKey(box_, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", false, 1500);
    QVERIFY(box_->ReleasePending());
    Press(box_, Qt::Key_A, "a", Qt::NoModifier, false, 1500);
    QVERIFY(!box_->ReleasePending());
    SendKey(box_, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true, 1540);
    Press(box_, Qt::Key_A, "a", Qt::NoModifier, true, 1540);
    QTest::qWait(KeyCaptureBox::kRepeatWaitMs * 2);
    QVERIFY(ui_.prompts.empty());
    Release(box_, Qt::Key_A, "a", Qt::NoModifier, false, 1800);
    QCOMPARE(ui_.prompts.size(), std::size_t(1));

    // Let go and pressed again a moment later: two strokes, two checks.
    Press(box_, Qt::Key_A, "a", Qt::NoModifier, false, 2000);
    SendKey(box_, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", false, 2100);
    Press(box_, Qt::Key_A, "a", Qt::NoModifier, false, 2130);
    QCOMPARE(ui_.prompts.size(), std::size_t(2));
    Release(box_, Qt::Key_A, "a", Qt::NoModifier, false, 2200);
    QCOMPARE(ui_.prompts.size(), std::size_t(3));
  }

  // A waiting release is checked before the next key, click, wheel step or
  // focus change is handled, on the key it named.
  void waitingReleaseIsTakenFirst_data() {
    QTest::addColumn<QString>("next");
    QTest::newRow("another key") << "key";
    QTest::newRow("a mouse press") << "mouse";
    QTest::newRow("a wheel step") << "wheel";
    QTest::newRow("the focus leaving") << "focus";
  }

  void waitingReleaseIsTakenFirst() {
    QFETCH(QString, next);
    ShowWindow();
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    SetRow(model_->RadioScripts, 1, {model_->RadioCatalogue[1], "F5"});
    model_->RadioCount = 1;
    box_->SetTag("1");
    ui_.answers.push_back("0");
    Press(box_, Qt::Key_F5);
    SendKey(box_, QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, {});
    QVERIFY(ui_.prompts.empty());
    if (next == "key") {
      Press(box_, Qt::Key_B, "b");
      QCOMPARE(box_->text(), QString("B"));
    } else if (next == "mouse") {
      ClickWith(box_, Qt::LeftButton);
      QCOMPARE(box_->text(), QString("MOUSE1"));
    } else if (next == "wheel") {
      Wheel(box_, QPoint(0, -120));
      QCOMPARE(box_->text(), QString("MWHEELDOWN"));
    } else {
      other_->setFocus();
      QTRY_VERIFY(other_->hasFocus());
      QCOMPARE(box_->text(), QString());
      QCOMPARE(box_->Tag(), QString("0"));
    }
    QCOMPARE(ui_.prompts, std::vector<std::string>{kScriptKeyQuestion});
    QVERIFY(!box_->ReleasePending());
  }

  // The game's bindings (when included) are asked about first, then the
  // document; either No empties the box.
  void clashQuestionsInOrder_data() {
    QTest::addColumn<int>("include");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("kept");
    QTest::newRow("yes, yes") << 1 << QStringList{"1", "1"} << 2 << "A";
    QTest::newRow("no, yes") << 1 << QStringList{"0", "1"} << 2 << "";
    QTest::newRow("yes, no") << 1 << QStringList{"1", "0"} << 2 << "";
    QTest::newRow("no, no") << 1 << QStringList{"0", "0"} << 2 << "";
    QTest::newRow("bindings not included, yes") << 0 << QStringList{"1"} << 1 << "A";
    QTest::newRow("bindings not included, no") << 0 << QStringList{"0"} << 1 << "";
  }

  void clashQuestionsInOrder() {
    QFETCH(int, include);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, kept);
    model_->ConfigBinds = {"W", "A", "MOUSE1"};
    SetRow(model_->RadioScripts, 1, {model_->RadioCatalogue[1], "A"});
    SetRow(model_->RadioScripts, 2, {model_->RadioCatalogue[2], "A"});
    model_->RadioCount = 2;
    ui_.includeBinds = include;
    for (const QString& a : answers) ui_.answers.push_back(a.toStdString());

    Press(box_, Qt::Key_A, "a");
    QVERIFY(ui_.prompts.empty());
    Release(box_, Qt::Key_A, "a");
    std::vector<std::string> expected;
    if (include) expected.push_back(kGameBindQuestion);
    expected.push_back(kScriptKeyQuestion);  // once, though two rows use the key
    QCOMPARE(int(ui_.prompts.size()), questions);
    QCOMPARE(ui_.prompts, expected);
    QCOMPARE(box_->text(), kept);
  }

  // A release of a key without a name checks the text already shown again.
  void releaseWithoutNameAsksAgain() {
    SetRow(model_->ChatScripts, 1, {"hi", "SPACE", "All"});
    model_->ChatCount = 1;
    Press(box_, Qt::Key_Space, " ");
    Release(box_, Qt::Key_Space, " ");
    QCOMPARE(ui_.prompts.size(), std::size_t(1));
    Press(box_, Qt::Key_Alt, {}, Qt::AltModifier);
    Release(box_, Qt::Key_Alt);
    QCOMPARE(ui_.prompts.size(), std::size_t(2));
    ui_.answers.push_back("0");
    Press(box_, Qt::Key_Print);
    Release(box_, Qt::Key_Print);
    QCOMPARE(box_->text(), QString());
    // An empty box clashes with nothing.
    Release(box_, Qt::Key_Print);
    QCOMPARE(ui_.prompts.size(), std::size_t(3));
  }

  // A keypad key, Caps Lock and Pause clash with the game's binding of their
  // own names, and not with a script on the main block's key of the same
  // digit or on the old names; the specialty editor's check on key press
  // takes nothing from a keypad character either.
  void keysClashByTheGamesNames_data() {
    QTest::addColumn<bool>("checkOnPress");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    const struct {
      const char* row;
      int key;
      const char* text;
      const char* name;
    } keys[] = {
        {"keypad 1 with num lock", Qt::Key_1, "1", "KP_END"}, {"keypad 1 without num lock", Qt::Key_End, "", "KP_END"},
        {"keypad 5 with num lock", Qt::Key_5, "5", "KP_5"},   {"keypad 5 without num lock", Qt::Key_Clear, "", "KP_5"},
        {"keypad enter", Qt::Key_Enter, "\r", "KP_ENTER"},    {"keypad star", Qt::Key_Asterisk, "*", "*"},
        {"caps lock", Qt::Key_CapsLock, "", "CAPSLOCK"},      {"pause", Qt::Key_Pause, "", "PAUSE"},
    };
    for (const bool onPress : {false, true})
      for (const auto& k : keys)
        QTest::newRow(qPrintable(QString(k.row) + (onPress ? ", specialty editor" : "")))
            << onPress << k.key << QString::fromLatin1(k.text) << k.name;
  }

  void keysClashByTheGamesNames() {
    QFETCH(bool, checkOnPress);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, name);
    box_->SetCheckOnKeyPress(checkOnPress);
    model_->ConfigBinds = {"KP_END", "KP_5", "KP_ENTER", "*", "CAPSLOCK", "PAUSE"};
    ui_.includeBinds = 1;
    const char* scriptKeys[] = {"1", "END", "5", "ENTER", "CAPS", "Q"};
    for (int r = 1; r <= 6; ++r) SetRow(model_->BuyScripts, r, {"", scriptKeys[r - 1]});
    model_->BuyCount = 6;
    ui_.answers = {"1"};
    const auto keypad = key == Qt::Key_CapsLock || key == Qt::Key_Pause ? Qt::NoModifier : Qt::KeypadModifier;

    Press(box_, key, text, keypad);
    QVERIFY(ui_.prompts.empty());
    QCOMPARE(box_->text(), QString("Q"));
    Release(box_, key, text, keypad);
    QCOMPARE(box_->text(), name);
    QCOMPARE(ui_.prompts, std::vector<std::string>{kGameBindQuestion});
  }

  void caseMatters() {
    SetRow(model_->BuyScripts, 1, {"", "a"});
    model_->BuyCount = 1;
    Press(box_, Qt::Key_A, "a");
    Release(box_, Qt::Key_A, "a");
    QVERIFY(ui_.prompts.empty());
  }

  // ------------------------------------------------------------ mouse

  void mouseArmsThenNamesButtons() {
    ClickWith(box_, Qt::LeftButton);
    QCOMPARE(box_->text(), QString("Q"));
    QCOMPARE(box_->Tag(), QString("1"));
    ClickWith(box_, Qt::LeftButton);
    QCOMPARE(box_->text(), QString("MOUSE1"));
    ClickWith(box_, Qt::RightButton);
    QCOMPARE(box_->text(), QString("MOUSE2"));
    ClickWith(box_, Qt::MiddleButton);
    QCOMPARE(box_->text(), QString("MOUSE3"));
    QCOMPARE(box_->Tag(), QString("1"));
  }

  void firstPressOfAnyButtonOnlyArms_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
  }

  void firstPressOfAnyButtonOnlyArms() {
    QFETCH(int, button);
    ClickWith(box_, Qt::MouseButton(button));
    QCOMPARE(box_->text(), QString("Q"));
    QCOMPARE(box_->Tag(), QString("1"));
  }

  // The side buttons are MOUSE4 (back) and MOUSE5 (forward), under the
  // same arming as the others; further buttons neither name nor arm.
  void sideButtonsArmThenName_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("back") << int(Qt::BackButton) << "MOUSE4";
    QTest::newRow("forward") << int(Qt::ForwardButton) << "MOUSE5";
  }

  void sideButtonsArmThenName() {
    QFETCH(int, button);
    QFETCH(QString, name);
    ClickWith(box_, Qt::MouseButton(button));
    QCOMPARE(box_->text(), QString("Q"));
    QCOMPARE(box_->Tag(), QString("1"));
    ClickWith(box_, Qt::MouseButton(button));
    QCOMPARE(box_->text(), name);
    box_->LostFocus();
    ClickWith(box_, Qt::MouseButton(button));
    QCOMPARE(box_->text(), name);
    ClickWith(box_, Qt::LeftButton);
    QCOMPARE(box_->text(), QString("MOUSE1"));
  }

  void furtherButtonsNeitherNameNorArm() {
    for (const Qt::MouseButton button : {Qt::ExtraButton3, Qt::ExtraButton4, Qt::TaskButton}) {
      ClickWith(box_, button);
      QCOMPARE(box_->Tag(), QString("0"));
      box_->SetTag("1");
      ClickWith(box_, button);
      QCOMPARE(box_->text(), QString("Q"));
      box_->SetTag("0");
    }
  }

  // A wheel step over the box while it has the focus names the wheel's
  // direction, armed or not, and leaves the arming alone; over a box
  // without the focus, or sideways, it names nothing.
  void wheelStepsNameTheWheel_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("name");
    for (const char* tag : {"0", "1"}) {
      QTest::newRow(qPrintable(QString("up, tag %1").arg(tag))) << tag << 120 << "MWHEELUP";
      QTest::newRow(qPrintable(QString("down, tag %1").arg(tag))) << tag << -120 << "MWHEELDOWN";
      QTest::newRow(qPrintable(QString("fine step down, tag %1").arg(tag))) << tag << -15 << "MWHEELDOWN";
    }
  }

  void wheelStepsNameTheWheel() {
    QFETCH(QString, tag);
    QFETCH(int, delta);
    QFETCH(QString, name);
    ShowWindow();
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());
    box_->SetTag(tag);
    Wheel(box_, QPoint(0, delta));
    QCOMPARE(box_->text(), QString("Q"));
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    box_->SetTag(tag);
    Wheel(box_, QPoint(delta, 0));
    QCOMPARE(box_->text(), QString("Q"));
    Wheel(box_, QPoint(0, delta));
    QCOMPARE(box_->text(), name);
    QCOMPARE(box_->Tag(), tag);
  }

  // A quick second click comes as a double click; it names the button too.
  void doubleClickNamesTheButton() {
    SendMouse(box_, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(box_, QEvent::MouseButtonRelease, Qt::LeftButton);
    SendMouse(box_, QEvent::MouseButtonDblClick, Qt::LeftButton);
    SendMouse(box_, QEvent::MouseButtonRelease, Qt::LeftButton);
    QCOMPARE(box_->text(), QString("MOUSE1"));
  }

  // Mouse buttons and the wheel are taken without a question, even when
  // they clash.
  void mouseButtonsAskNothing() {
    model_->ConfigBinds = {"MOUSE1", "MOUSE4", "MWHEELDOWN"};
    ui_.includeBinds = 1;
    SetRow(model_->BuyScripts, 1, {"", "MOUSE1"});
    SetRow(model_->BuyScripts, 2, {"", "MOUSE5"});
    SetRow(model_->BuyScripts, 3, {"", "MWHEELUP"});
    model_->BuyCount = 3;
    ShowWindow();
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    box_->SetTag("1");
    const struct {
      Qt::MouseButton button;
      const char* name;
    } clicks[] = {{Qt::LeftButton, "MOUSE1"}, {Qt::BackButton, "MOUSE4"}, {Qt::ForwardButton, "MOUSE5"}};
    for (const auto& c : clicks) {
      ClickWith(box_, c.button);
      QCOMPARE(box_->text(), QString(c.name));
    }
    Wheel(box_, QPoint(0, 120));
    QCOMPARE(box_->text(), QString("MWHEELUP"));
    Wheel(box_, QPoint(0, -120));
    QCOMPARE(box_->text(), QString("MWHEELDOWN"));
    QVERIFY(ui_.prompts.empty());
  }

  // ------------------------------------------------------------ focus

  void tabOutDisarmsAndTabBackKeepsItDisarmed() {
    ShowWindow();
    box_->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box_->hasFocus());
    ClickWith(box_, Qt::LeftButton);
    QCOMPARE(box_->Tag(), QString("1"));

    QTest::keyClick(box_, Qt::Key_Tab);
    QTRY_VERIFY(other_->hasFocus());
    QCOMPARE(box_->Tag(), QString("0"));
    QCOMPARE(box_->text(), QString("Q"));  // Tab types nothing into the box

    QTest::keyClick(other_, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(box_->hasFocus());
    QCOMPARE(box_->Tag(), QString("0"));
    // So the first click only arms.
    ClickWith(box_, Qt::LeftButton);
    QCOMPARE(box_->text(), QString("Q"));
    ClickWith(box_, Qt::RightButton);
    QCOMPARE(box_->text(), QString("MOUSE2"));
  }

  void focusToAnotherWindowDisarms() {
    ShowWindow();
    box_->setFocus(Qt::MouseFocusReason);
    box_->SetTag("1");
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box_, &out);
    QCOMPARE(box_->Tag(), QString("0"));
  }

  // ------------------------------------------------------------ nothing else writes

  void pasteUndoAndInputMethodChangeNothing() {
    ShowWindow();
    box_->setFocus();
    QApplication::clipboard()->setText("pasted");
    Press(box_, Qt::Key_V, "\x16", Qt::ControlModifier);
    QCOMPARE(box_->text(), QString("Q"));
    Press(box_, Qt::Key_Insert, {}, Qt::ShiftModifier);
    QCOMPARE(box_->text(), QString("Q"));
    Press(box_, Qt::Key_B, "b");
    Press(box_, Qt::Key_Z, "\x1a", Qt::ControlModifier);
    QCOMPARE(box_->text(), QString("B"));
    Press(box_, Qt::Key_Backspace, "\b");
    Press(box_, Qt::Key_Delete, "\x7f");
    QCOMPARE(box_->text(), QString("B"));

    QInputMethodEvent compose;
    compose.setCommitString("xyz");
    QApplication::sendEvent(box_, &compose);
    QCOMPARE(box_->text(), QString("B"));

    // Middle-button paste: the press names the button, the release pastes nothing.
    box_->SetTag("1");
    ClickWith(box_, Qt::MiddleButton);
    QCOMPARE(box_->text(), QString("MOUSE3"));

    QCOMPARE(box_->contextMenuPolicy(), Qt::PreventContextMenu);
    QVERIFY(!box_->acceptDrops());
    QVERIFY(!box_->testAttribute(Qt::WA_InputMethodEnabled));
  }

  // Shortcuts of the window never take a key from the box.
  void keysAreNeverShortcuts() {
    ShowWindow();
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    override.ignore();
    QApplication::sendEvent(box_, &override);
    QVERIFY(override.isAccepted());
  }

  // Every key name fits the box as it stands in an editor: the longest
  // keypad names are drawn in a narrower face of the same font, the others
  // in the box's own font; none scrolls out of sight.
  void everyKeyNameFitsTheBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("narrowed");
    for (const char* name : {"KP_RIGHTARROW", "KP_DOWNARROW"}) QTest::newRow(name) << name << true;
    for (const char* name :
         {"KP_LEFTARROW", "RIGHTARROW", "CAPSLOCK", "KP_PGUP", "MOUSE1", "MOUSE5", "MWHEELDOWN", "MWHEELUP", "W"})
      QTest::newRow(name) << name << false;
  }

  void everyKeyNameFitsTheBox() {
    QFETCH(QString, name);
    QFETCH(bool, narrowed);
    const QFont design = box_->font();
    box_->setFixedSize(platform::TwipsToPixels(KeyCaptureBox::kWidthTwips),
                       platform::TwipsToPixels(KeyCaptureBox::kHeightTwips));
    ShowWindow();
    box_->setText(name);
    QCOMPARE(box_->text(), name);
    QCOMPARE(box_->font().family(), design.family());
    QCOMPARE(box_->font().pixelSize(), design.pixelSize());
    QCOMPARE(box_->font() != design, narrowed);
    // Qt's line edit keeps 2 pixels clear on each side of its contents and
    // one for the cursor.
    QStyleOptionFrame option;
    option.initFrom(box_);
    option.lineWidth = box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box_);
    const QRect contents = box_->style()->subElementRect(QStyle::SE_LineEditContents, &option, box_);
    QVERIFY2(QFontMetrics(box_->font()).horizontalAdvance(name) + 1 <= contents.width() - 4,
             qPrintable(QString::number(QFontMetrics(box_->font()).horizontalAdvance(name))));
    // A short key after a long one is drawn in the box's own font again.
    box_->setText("Q");
    QCOMPARE(box_->font(), design);
  }
};

QTEST_MAIN(TestKeyCaptureBox)
#include "tst_keycapturebox.moc"
