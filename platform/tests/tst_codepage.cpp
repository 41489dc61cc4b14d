#include <QTest>

#include "Codepage.h"
#include "QtText.h"

using namespace halvorn::platform;

class TestCodepage : public QObject {
  Q_OBJECT
 private slots:
  void everyByteSurvivesARoundTrip() {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    QCOMPARE(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    QCOMPARE(FromQString(ToQString(all)), all);
  }

  void mapsTheWindowsCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "bind \"w\"" << QByteArray("bind \"w\"");
    QTest::newRow("latin-1") << QString::fromUtf8("J\xC3\xB6rg") << QByteArray("J\xF6rg");
    QTest::newRow("euro") << QString(QChar(0x20AC)) << QByteArray("\x80");
    QTest::newRow("curly quote") << QString(QChar(0x2019)) << QByteArray("\x92");
    QTest::newRow("no byte for it") << QString::fromUtf8("\xD0\x96x") << QByteArray("?x");
    QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("?");
  }
  void mapsTheWindowsCharacters() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(FromQString(text)), bytes);
  }

  void malformedUtf8BecomesQuestionMarks() {
    QCOMPARE(Utf8ToCp1252("a\xC3"), std::string("a?"));
    QCOMPARE(Utf8ToCp1252("\xFF" "b"), std::string("?b"));
  }
};

QTEST_MAIN(TestCodepage)
#include "tst_codepage.moc"
