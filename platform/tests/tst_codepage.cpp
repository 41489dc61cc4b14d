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
    QCOMPARE(Utf8ToCp1252("\xC0\x80" "c"), std::string("??c"));  // an overlong NUL is no NUL
    QCOMPARE(Utf8ToCp1252Path("\xED\xA0\x80"), std::string("???"));  // a lone surrogate
  }

  // A folder crosses into the model and back whole, whatever its letters;
  // one the code page can hold has exactly its Windows-1252 bytes, as
  // settings files of earlier versions hold it.
  void pathsCrossWithoutLoss_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "/home/ivan/cstrike/" << QByteArray("/home/ivan/cstrike/");
    QTest::newRow("windows-1252") << QString::fromUtf8("/home/J\xC3\xB6rg/\xE2\x82\xAC/")
                                  << QByteArray("/home/J\xF6rg/\x80/");
    QTest::newRow("cyrillic") << QString::fromUtf8("/home/\xD0\x98\xD0\xB2/")
                              << QByteArray("/home/\x81\xD0\x98\x81\xD0\xB2/");
    QTest::newRow("cjk") << QString::fromUtf8("/\xE7\x8E\xA9/")
                         << QByteArray("/\x81\xE7\x8E\xA9/");
    QTest::newRow("outside the BMP") << QString::fromUtf8("/\xF0\x9F\x98\x80/")
                                     << QByteArray("/\x81\xF0\x9F\x98\x80/");
    QTest::newRow("mixed with Latin-1") << QString::fromUtf8("\xC3\xA9\xCE\xB1\xC3\xA9")
                                        << QByteArray("\xE9\x81\xCE\xB1\xE9");
    // The escape byte's own character is escaped, so a byte 0x81 in a path
    // always starts an escape.
    QTest::newRow("U+0081") << QString(QChar(0x81)) + QChar(0xE9) << QByteArray("\x81\xC2\x81\xE9");
  }
  void pathsCrossWithoutLoss() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    const std::string model = PathFromQString(path);
    QCOMPARE(QByteArray::fromStdString(model), bytes);
    QCOMPARE(PathToQString(model), path);
    QCOMPARE(Cp1252PathToUtf8(model), path.toStdString());
  }

  // Bytes that are no escape read as the code page has them: every byte
  // alone, and 0x81 followed by anything but one whole UTF-8 character.
  void pathBytesWithoutAnEscapeReadAsText() {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    QCOMPARE(Cp1252PathToUtf8(all), Cp1252ToUtf8(all));
    for (const std::string bytes : {"\x81", "\x81" "a", "\x81\xD0", "\x81\xE9" "b", "\x81\xC0\x80"})
      QCOMPARE(Cp1252PathToUtf8(bytes), Cp1252ToUtf8(bytes));
  }

  // Text keeps its rule: what the code page lacks is "?", never an escape.
  void textNeverEscapes() {
    QCOMPARE(FromQString(QString::fromUtf8("\xD0\x98\xD0\xB2")), std::string("??"));
    QCOMPARE(FromQString(QString(QChar(0x81))), std::string("\x81"));
  }
};

QTEST_MAIN(TestCodepage)
#include "tst_codepage.moc"
