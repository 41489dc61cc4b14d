#include <QKeyEvent>
#include <QTest>

#include "KeyCodes.h"

using halvorn::platform::VirtualKeyCode;

class TestKeyCodes : public QObject {
  Q_OBJECT
 private slots:
  void mapsKeyEvents_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;

    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << shift << "" << 9;
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << "\r" << 13;
    QTest::newRow("shift") << int(Qt::Key_Shift) << shift << "" << 16;
    QTest::newRow("control") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "" << 17;
    QTest::newRow("alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << 18;
    QTest::newRow("pause") << int(Qt::Key_Pause) << none << "" << 19;
    QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << none << "" << 20;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 32;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << "" << 33;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << 34;
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << 35;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << 36;
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << none << "" << 38;
    QTest::newRow("right") << int(Qt::Key_Right) << none << "" << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << 40;
    QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << 45;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << 46;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << 112;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << "" << 113;
    QTest::newRow("F7") << int(Qt::Key_F7) << none << "" << 118;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << 123;
    QTest::newRow("letter a") << int(Qt::Key_A) << none << "a" << 65;
    QTest::newRow("letter Z") << int(Qt::Key_Z) << shift << "Z" << 90;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << "0" << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << none << "9" << 57;

    // Keypad with Num Lock off: the navigation keys.
    QTest::newRow("keypad home") << int(Qt::Key_Home) << keypad << "" << 36;
    QTest::newRow("keypad end") << int(Qt::Key_End) << keypad << "" << 35;
    QTest::newRow("keypad up") << int(Qt::Key_Up) << keypad << "" << 38;
    QTest::newRow("keypad page down") << int(Qt::Key_PageDown) << keypad << "" << 34;
    QTest::newRow("keypad insert") << int(Qt::Key_Insert) << keypad << "" << 45;
    QTest::newRow("keypad delete") << int(Qt::Key_Delete) << keypad << "" << 46;
    // Keypad with Num Lock on: characters, no code.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "7" << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << "0" << 0;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << 0;
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << keypad << "/" << 0;
    QTest::newRow("keypad 5 without num lock") << int(Qt::Key_Clear) << keypad << "" << 0;

    // Printable characters whose Qt key number happens to equal a code.
    QTest::newRow("exclamation mark") << int(Qt::Key_Exclam) << shift << "!" << 0;
    QTest::newRow("quote mark") << int(Qt::Key_QuoteDbl) << shift << "\"" << 0;
    QTest::newRow("number sign") << int(Qt::Key_NumberSign) << shift << "#" << 0;
    QTest::newRow("dollar") << int(Qt::Key_Dollar) << shift << "$" << 0;
    QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << shift << "&" << 0;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << "'" << 0;
    QTest::newRow("left paren") << int(Qt::Key_ParenLeft) << shift << "(" << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 0;
    QTest::newRow("period") << int(Qt::Key_Period) << none << "." << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << 0;

    // Keys without a code.
    QTest::newRow("meta") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "" << 0;
    QTest::newRow("F13") << int(Qt::Key_F13) << none << "" << 0;
    QTest::newRow("print") << int(Qt::Key_Print) << none << "" << 0;
    QTest::newRow("num lock") << int(Qt::Key_NumLock) << none << "" << 0;
    QTest::newRow("menu") << int(Qt::Key_Menu) << none << "" << 0;
    QTest::newRow("a umlaut") << int(Qt::Key_Adiaeresis) << none << QString(QChar(0xE4)) << 0;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << none << "" << 0;
  }

  void mapsKeyEvents() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    const QKeyEvent press(QEvent::KeyPress, key, mods, text);
    const QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCOMPARE(VirtualKeyCode(press), code);
    QCOMPARE(VirtualKeyCode(release), code);
  }

  // Other modifiers held with a key do not change its code.
  void modifiersOtherThanTheKeypadDoNotMatter() {
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, held)), 32);
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_F12, held)), 123);
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, held | Qt::KeypadModifier)), 37);
  }
};

QTEST_MAIN(TestKeyCodes)
#include "tst_keycodes.moc"
