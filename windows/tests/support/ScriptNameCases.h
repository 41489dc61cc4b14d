#pragma once
// Test-only: the names that New and Save As both refuse, as one table, and
// the check of the message each refusal shows.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace halvorn::windows::test {

// Columns: "typed" (put into the name box), "shown" (the box afterwards,
// ".cfg" appended) and "message": the text expected, or "game" for the
// refusal of the game's own files, "bad" for the refusal of a name that
// cannot be a file name, "letters" for the refusal of a name the game
// would not find, "periods" and "signs" for names the game would never run.
inline void AddRefusedNameRows() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("message");
  QTest::newRow("empty") << "" << "" << "Please enter a filename.";
  QTest::newRow("Config") << "Config" << "Config.cfg" << "game";
  QTest::newRow("autoexec") << "autoexec" << "autoexec.cfg" << "game";
  QTest::newRow("AUTOEXEC.CFG") << "AUTOEXEC.CFG" << "AUTOEXEC.CFG" << "game";
  QTest::newRow("SERVER.CFG") << "SERVER.CFG" << "SERVER.CFG" << "game";
  QTest::newRow("listenserver.Cfg") << "listenserver.Cfg" << "listenserver.Cfg" << "game";
  QTest::newRow("bare extension") << ".cfg" << ".cfg" << "Please enter a name before '.cfg'.";
  QTest::newRow("bare extension, capitals") << ".CFG" << ".CFG" << "Please enter a name before '.cfg'.";
  QTest::newRow("into another folder") << "../config" << "../config.cfg" << "bad";
  QTest::newRow("backslash") << "a\\b" << "a\\b.cfg" << "bad";
  QTest::newRow("console command") << "x;quit" << "x;quit.cfg" << "bad";
  QTest::newRow("comma") << "a,b" << "a,b.cfg" << "bad";
  QTest::newRow("double quote") << "say\"hi" << "say\"hi.cfg" << "bad";
  QTest::newRow("line end") << "a\nquit" << "a\nquit.cfg" << "bad";
  QTest::newRow("hidden") << ".hidden" << ".hidden.cfg" << "bad";
  QTest::newRow("dot") << "." << "..cfg" << "bad";
  QTest::newRow("dot dot") << ".." << "...cfg" << "bad";
  QTest::newRow("accented letter") << "caf\xc3\xa9" << "caf\xc3\xa9.cfg" << "letters";
  QTest::newRow("outside the code page") << "snow\xe2\x98\x83" << "snow\xe2\x98\x83.cfg" << "letters";
  // Names the game's exec never runs, in double quotes or not.
  QTest::newRow("version number") << "cs1.6" << "cs1.6.cfg" << "periods";
  QTest::newRow("another extension") << "notes.txt" << "notes.txt.cfg" << "periods";
  QTest::newRow("colon") << "x:y" << "x:y.cfg" << "signs";
  QTest::newRow("tilde") << "a~b" << "a~b.cfg" << "signs";
}

// True when `seen` is the message a row of the table expects.
inline bool IsRefusal(const QString& seen, const QString& message, const QString& shown) {
  if (message == QLatin1String("game"))
    return seen == QStringLiteral("Unable to modify '%1'. It is necessary in order to run Counter Strike properly.")
                       .arg(shown);
  if (message == QLatin1String("bad"))
    return seen.startsWith(QStringLiteral("Unable to use '")) && seen.contains(QStringLiteral("' as a filename.")) &&
           seen.contains(QStringLiteral("cannot begin with a period"));
  if (message == QLatin1String("letters"))
    return seen.startsWith(QStringLiteral("Unable to use '")) &&
           seen.contains(QStringLiteral("The game would not find it"));
  if (message == QLatin1String("periods"))
    return seen.startsWith(QStringLiteral("Unable to use '%1' as a filename.").arg(shown)) &&
           seen.contains(QStringLiteral("the one period in its name is the one before 'cfg'"));
  if (message == QLatin1String("signs"))
    return seen.startsWith(QStringLiteral("Unable to use '%1' as a filename.").arg(shown)) &&
           seen.contains(QStringLiteral("a colon (:) or a tilde (~)"));
  return seen == message;
}

// After a refusal the user types the next name at once: the name box has
// the focus and its whole text is selected.
inline void CheckBackInNameBox(QLineEdit* box) {
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
  QCOMPARE(box->selectedText(), box->text());
}

}  // namespace halvorn::windows::test
