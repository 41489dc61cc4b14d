// The text box's length limit: it holds for the user's typing and pasting,
// never for text the program puts in.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "TextBox.h"

using halvorn::platform::TextBox;

class TestTextBox : public QObject {
  Q_OBJECT

 private slots:
  void typingStopsAtTheLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // A limit of 0 means no limit; past the limit, the extra typed characters are dropped.
    QTest::newRow("below") << 16 << "myscript" << "myscript";
    QTest::newRow("exactly") << 16 << "abcdefghijklmnop" << "abcdefghijklmnop";
    QTest::newRow("past") << 16 << "abcdefghijklmnopqrs" << "abcdefghijklmnop";
    QTest::newRow("no limit") << 0 << "abcdefghijklmnopqrstuvwxyz" << "abcdefghijklmnopqrstuvwxyz";
  }
  void typingStopsAtTheLimit() {
    QFETCH(int, limit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TextBox box;
    box.SetMaxLength(limit);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), kept);
  }

  void textPutInByTheProgramStaysWhole() {
    TextBox box;
    box.SetMaxLength(16);
    const QString longName = "a-rather-long-script-name.cfg";
    // The program's setText is not held to the limit: all 29 characters stay.
    box.setText(longName);
    QCOMPARE(box.text(), longName);

    // Typing cannot lengthen it ...
    box.setCursorPosition(1);
    // While the text is over the limit, each typed character is refused and the cursor stays at 1.
    QTest::keyClicks(&box, "xyz");
    QCOMPARE(box.text(), longName);
    QCOMPARE(box.cursorPosition(), 1);
    // ... but the user can shorten it, and type again once it fits.
    box.setCursorPosition(longName.size());
    // Fourteen backspaces from the end leave 15 of the 29 characters, so one more fits: "cr" keeps
    // the c and drops the r.
    for (int i = 0; i < 14; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString("a-rather-long-s"));
    QTest::keyClicks(&box, "cr");
    QCOMPARE(box.text(), QString("a-rather-long-sc"));
  }

  void pastingPastTheLimitIsRefused() {
    TextBox box;
    box.SetMaxLength(16);
    QTest::keyClicks(&box, "abc");
    QApplication::clipboard()->setText("0123456789abcdef");
    // Pasting 16 characters after 3 would give 19, over 16, so the paste is refused whole rather
    // than cut. The 4-character paste makes 7 and is kept.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("abc"));
    QApplication::clipboard()->setText("0123");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("abc0123"));
  }
};

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
