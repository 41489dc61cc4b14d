/*
 * Table-driven Qt Test suite for VirtualKeyCode, which turns a QKeyEvent into a numeric key code,
 * and for IsKeypadKey. For each row, mapsKeyEvents builds a key press and a key release with the
 * same key, modifiers and text, and both must give the expected code, with 0 meaning there is no
 * code. The keypad mark must follow the KeypadModifier alone. A last test shows that Shift,
 * Control and Alt never change the code.
 */
#include <QKeyEvent>
#include <QTest>

#include "KeyCodes.h"

using halvorn::platform::IsKeypadKey;
using halvorn::platform::VirtualKeyCode;

class TestKeyCodes : public QObject {
  Q_OBJECT
 private slots:
  void mapsKeyEvents_data() {
    // Keys and modifiers are stored as plain ints and turned back into Qt types in mapsKeyEvents.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;

    // Most codes are fixed numbers: letters use their upper-case character code whatever the Shift
    // state (a gives 65), and digits give 48 to 57.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    // Shift+Tab arrives as Key_Backtab but gives Tab's code.
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << shift << "" << 9;
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 13;
    // Keypad Enter shares Return's code; only IsKeypadKey tells them apart.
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

    // The keypad: one code per key, whether Num Lock gives its digit
    // (left) or its navigation key (right).
    const struct {
      const char* name;
      int withNumLock;
      const char* text;
      int withoutNumLock;
      int code;
    } keypadKeys[] = {
        {"0", Qt::Key_0, "0", Qt::Key_Insert, 96},    {"1", Qt::Key_1, "1", Qt::Key_End, 97},
        {"2", Qt::Key_2, "2", Qt::Key_Down, 98},      {"3", Qt::Key_3, "3", Qt::Key_PageDown, 99},
        {"4", Qt::Key_4, "4", Qt::Key_Left, 100},     {"5", Qt::Key_5, "5", Qt::Key_Clear, 101},
        {"6", Qt::Key_6, "6", Qt::Key_Right, 102},    {"7", Qt::Key_7, "7", Qt::Key_Home, 103},
        {"8", Qt::Key_8, "8", Qt::Key_Up, 104},       {"9", Qt::Key_9, "9", Qt::Key_PageUp, 105},
        {".", Qt::Key_Period, ".", Qt::Key_Delete, 110},
    };
    // Each keypad key adds two rows with one code. For example, keypad 7 with Num Lock is Key_7
    // with text "7", and without it is Key_Home with no text, and both give 103, so the keypad
    // modifier, not the Qt key, decides the code.
    for (const auto& k : keypadKeys) {
      QTest::newRow(qPrintable(QString("keypad %1 with num lock").arg(k.name)))
          << k.withNumLock << keypad << QString::fromLatin1(k.text) << k.code;
      QTest::newRow(qPrintable(QString("keypad %1 without num lock").arg(k.name)))
          << k.withoutNumLock << keypad << "" << k.code;
    }
    // A keypad that types a comma as its decimal key still gives the same 110 as the period.
    QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << keypad << "," << 110;
    QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << keypad << "*" << 106;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << 107;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-" << 109;
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << keypad << "/" << 111;
    // Keypad equals has no code, yet IsKeypadKey is still true because the mark depends on the
    // modifier alone.
    QTest::newRow("keypad equals") << int(Qt::Key_Equal) << keypad << "=" << 0;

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
    // fromInt rebuilds the modifier flags from the stored int.
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    const QKeyEvent press(QEvent::KeyPress, key, mods, text);
    const QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCOMPARE(VirtualKeyCode(press), code);
    QCOMPARE(VirtualKeyCode(release), code);
    // The keypad mark goes with the code.
    QCOMPARE(IsKeypadKey(press), mods.testFlag(Qt::KeypadModifier));
    QCOMPARE(IsKeypadKey(release), mods.testFlag(Qt::KeypadModifier));
  }

  // Other modifiers held with a key do not change its code.
  void modifiersOtherThanTheKeypadDoNotMatter() {
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, held)), 32);
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_F12, held)), 123);
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, held)), 37);
    // With the keypad modifier added, Left becomes keypad 4's code even while other modifiers are
    // held.
    QCOMPARE(VirtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, held | Qt::KeypadModifier)), 100);
  }
};

// QTEST_MAIN runs every private slot; the moc include serves the Q_OBJECT class in this file.
QTEST_MAIN(TestKeyCodes)
#include "tst_keycodes.moc"
