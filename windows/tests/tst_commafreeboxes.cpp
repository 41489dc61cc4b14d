// The free-text boxes: a comma becomes a period on every way into the text
// (in a chat message box a semicolon and a double quote too), every other
// character passes, and the boxes still behave as text boxes
// (undo, length limit, line breaks).
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "CommaFreeBoxes.h"
#include "DropText.h"

using namespace halvorn::windows;
using halvorn::windows::test::DropText;

namespace {

// Commits `text` through the input method.
void Commit(QWidget* target, const QString& text) {
  QInputMethodEvent event(QString(), {});
  event.setCommitString(text);
  QApplication::sendEvent(target, &event);
}

// The ways text gets into a box, each given the box, the widget that takes
// its drops and the text.
using Entry = std::function<void(QWidget* box, QWidget* dropTarget, const QString& text)>;

}  // namespace

Q_DECLARE_METATYPE(Entry)

class TestCommaFreeBoxes : public QObject {
  Q_OBJECT

  template <class Box>
  static QString TextOf(const Box* box) {
    if constexpr (std::is_same_v<Box, CommaFreeLineEdit>)
      return box->text();
    else
      return box->PlainText();
  }

  static void entries() {
    QTest::addColumn<Entry>("enter");
    QTest::newRow("typing") << Entry([](QWidget* box, QWidget*, const QString& text) {
      QTest::keyClicks(box, text);
    });
    QTest::newRow("typing the comma key") << Entry([](QWidget* box, QWidget*, const QString& text) {
      for (const QChar c : text) {
        if (c == ',')
          QTest::keyClick(box, Qt::Key_Comma);
        else
          QTest::keyClicks(box, QString(c));
      }
    });
    QTest::newRow("paste by keyboard") << Entry([](QWidget* box, QWidget*, const QString& text) {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    });
    QTest::newRow("paste from the menu") << Entry([](QWidget* box, QWidget*, const QString& text) {
      QApplication::clipboard()->setText(text);
      QMetaObject::invokeMethod(box, "paste");
    });
    QTest::newRow("drop") << Entry([](QWidget*, QWidget* target, const QString& text) { DropText(target, text); });
    QTest::newRow("input method") << Entry([](QWidget* box, QWidget*, const QString& text) { Commit(box, text); });
  }

 private slots:
  void oneLineBoxTakesNoComma_data() { entries(); }
  void oneLineBoxTakesNoComma() {
    QFETCH(Entry, enter);
    CommaFreeLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    enter(&box, &box, QStringLiteral("a,b ;\"c,"));
    QCOMPARE(box.text(), QStringLiteral("a.b ;\"c."));
  }

  // A chat message box turns what would make the message a console command
  // into text that is said; the custom boxes keep it.
  void sayableBoxTakesNoSemicolonOrQuote_data() { entries(); }
  void sayableBoxTakesNoSemicolonOrQuote() {
    QFETCH(Entry, enter);
    CommaFreeLineEdit box(nullptr, FreeText::Sayable);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    enter(&box, &box, QStringLiteral("gg; quit \"now\", ok"));
    QCOMPARE(box.text(), QStringLiteral("gg. quit 'now'. ok"));
    // Letters past ASCII pass.
    box.setText(QStringLiteral("caf\u00e9;\"b\""));
    QCOMPARE(box.text(), QStringLiteral("caf\u00e9.'b'"));
    // A tab pasted in is a blank, as the file writes it.
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("a\tb"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("a b"));
  }

  void manyLineBoxTakesNoComma_data() { entries(); }
  void manyLineBoxTakesNoComma() {
    QFETCH(Entry, enter);
    CommaFreeTextEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    enter(&box, box.viewport(), QStringLiteral("say hi, all;\"x,"));
    QCOMPARE(box.PlainText(), QStringLiteral("say hi. all;\"x."));
  }

  // Code that sets a one-line box's text gets no comma in either.
  void oneLineTextSetByCode() {
    CommaFreeLineEdit box;
    box.setText(QStringLiteral("1,2,,3"));
    QCOMPARE(box.text(), QStringLiteral("1.2..3"));
  }

  // A line break in a paste becomes a blank in a one-line box; the length
  // limit holds typed periods as any other character.
  void oneLineBoxKeepsOneLineAndItsLimit() {
    CommaFreeLineEdit box;
    box.SetMaxLength(12);
    QApplication::clipboard()->setText(QStringLiteral("a,b\r\nc,d,e"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("a.b  c.d.e"));
    QTest::keyClicks(&box, QStringLiteral(",x,"));
    QCOMPARE(box.text(), QStringLiteral("a.b  c.d.e.x"));
  }

  // Typing keeps the box's own undo: a typed comma is one more typed
  // character, not a replaced text.
  void typedCommaKeepsUndo() {
    CommaFreeLineEdit line;
    QTest::keyClicks(&line, QStringLiteral("ab,"));
    line.undo();
    QCOMPARE(line.text(), QString());
    CommaFreeTextEdit many;
    QTest::keyClicks(&many, QStringLiteral("ab,"));
    QVERIFY(many.document()->isUndoAvailable());
    many.undo();
    QVERIFY(!many.PlainText().contains('.'));
  }

  // Pasted line breaks of every kind break lines in the many-line box; other
  // characters, tabs among them, pass.
  void manyLineBoxTakesLineBreaks() {
    CommaFreeTextEdit box;
    QApplication::clipboard()->setText(QStringLiteral("a,1\r\nb\tc\nd\re"));
    box.paste();
    QCOMPARE(box.PlainText(), QStringLiteral("a.1\nb\tc\nd\ne"));
    QCOMPARE(box.blockCount(), 4);
  }

  void lookAndWrapping() {
    CommaFreeTextEdit box;
    QCOMPARE(box.palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(box.palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(box.font().family(), CommaFreeLineEdit().font().family());
    QCOMPARE(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(box.tabChangesFocus());
  }
};

QTEST_MAIN(TestCommaFreeBoxes)
#include "tst_commafreeboxes.moc"
