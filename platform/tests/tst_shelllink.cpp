// Shortcuts as desktop entries: the quoting of the Exec line, the entry, the
// two folders a shortcut goes to, and what cannot be made.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ShellLink.h"

using namespace halvorn::platform;

namespace {

// Returns "<missing>" when the file cannot be opened, so a comparison fails by showing that word
// instead of matching empty content.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestShellLink : public QObject {
  Q_OBJECT

 private slots:
  void exec_data();
  void exec();
  void entry();
  void programWithAPercentStartsThroughSh();
  void folders_data();
  void folders();
  void replacesAnOlderShortcut();
  void refused_data();
  void refused();
};

void TestShellLink::exec_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("value");
  QTest::addRow("plain") << "/opt/Halvorn/hlvn" << QStringList() << R"("/opt/Halvorn/hlvn")";
  QTest::addRow("space") << "/home/a b/hlvn" << QStringList() << R"("/home/a b/hlvn")";
  QTest::addRow("percent") << "/g/100%/hlvn" << QStringList() << R"("/g/100%%/hlvn")";
  QTest::addRow("field code") << "/g/%f/hlvn" << QStringList() << R"("/g/%%f/hlvn")";
  QTest::addRow("double quote") << R"(/g/"x"/hlvn)" << QStringList() << R"("/g/\\"x\\"/hlvn")";
  QTest::addRow("dollar") << "/g/$HOME/hlvn" << QStringList() << R"("/g/\\$HOME/hlvn")";
  QTest::addRow("backtick") << "/g/`id`/hlvn" << QStringList() << R"("/g/\\`id\\`/hlvn")";
  QTest::addRow("backslash") << R"(/g/a\b/hlvn)" << QStringList() << R"("/g/a\\\\b/hlvn")";
  QTest::addRow("single quote, semicolon") << "/g/it's;x/hlvn" << QStringList() << R"("/g/it's;x/hlvn")";
  // A real newline in the path becomes the two characters \n.
  QTest::addRow("newline") << "/g/a\nb/hlvn" << QStringList() << R"("/g/a\nb/hlvn")";
  // Each argument is quoted on its own after the program.
  QTest::addRow("arguments") << "/p" << QStringList{"-x", "a b"} << R"("/p" "-x" "a b")";
}

void TestShellLink::exec() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  QFETCH(QString, value);
  QCOMPARE(DesktopExec(program, arguments), value);
}

void TestShellLink::entry() {
  // Path is the program's folder and Exec its quoted path; the name is written with its spaces and
  // no quoting.
  QCOMPARE(DesktopEntry("Halvorn v2.3", "/opt/My Games/Halvorn/hlvn", {}),
           QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Version=1.0\n"
                      "Name=Halvorn v2.3\n"
                      "Exec=\"/opt/My Games/Halvorn/hlvn\"\n"
                      "Path=/opt/My Games/Halvorn\n"
                      "Icon=applications-games\n"
                      "Terminal=false\n"));
}

void TestShellLink::programWithAPercentStartsThroughSh() {
  // The script is fixed; the path and the arguments reach it as arguments.
  const QByteArray entry = DesktopEntry("Halvorn v2.3", "/g/100%/hlvn", {"a b"});
  // The path holding % reaches a fixed /bin/sh script as $0 and the arguments as "$@". The path
  // still has its % doubled, and the script's " and $ carry the same doubled backslashes as in
  // exec_data.
  QVERIFY(entry.contains(R"(
Exec="/bin/sh" "-c" "exec \\"\\$0\\" \\"\\$@\\"" "/g/100%%/hlvn" "a b")" "\n"));
}

void TestShellLink::folders_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("where");
  // The folder is relative to the menu root: empty means the root itself and "Games" a folder made
  // under it. "../../Desktop", with either separator, is taken as the desktop root.
  QTest::addRow("menu") << "" << "menu";
  QTest::addRow("desktop") << "../../Desktop" << "desktop";
  QTest::addRow("desktop, old separators") << "..\\..\\Desktop" << "desktop";
  QTest::addRow("menu sub-folder") << "Games" << "menu/Games";
}

void TestShellLink::folders() {
  QFETCH(QString, folder);
  QFETCH(QString, where);
  QTemporaryDir dir;
  const LinkRoots roots{dir.filePath("menu"), dir.filePath("desktop")};
  QVERIFY(CreateShellLink(roots, folder, "Halvorn v2.3", "/opt/Halvorn/hlvn", {}));
  const QString file = dir.filePath(where + "/Halvorn v2.3.desktop");
  QCOMPARE(ReadAll(file), DesktopEntry("Halvorn v2.3", "/opt/Halvorn/hlvn", {}));
  QVERIFY(QFileInfo(file).isExecutable());  // a launcher the desktop may trust
  // Listing hidden files too shows that writing leaves only the shortcut in its folder, with no
  // other file beside it.
  QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Halvorn v2.3.desktop"});
}

void TestShellLink::replacesAnOlderShortcut() {
  QTemporaryDir dir;
  const LinkRoots roots{dir.filePath("menu"), dir.filePath("desktop")};
  QVERIFY(CreateShellLink(roots, "", "Halvorn v2.3", "/old/hlvn", {}));
  // A second shortcut with the same name replaces the first, so the file holds the newer entry.
  QVERIFY(CreateShellLink(roots, "", "Halvorn v2.3", "/new/hlvn", {}));
  QCOMPARE(ReadAll(dir.filePath("menu/Halvorn v2.3.desktop")), DesktopEntry("Halvorn v2.3", "/new/hlvn", {}));
}

void TestShellLink::refused_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("blockDesktop");
  // Refused: a name with a slash, "..", an empty name, a folder that leaves the menu root, an
  // absolute folder, and a desktop root that cannot be a folder.
  QTest::addRow("name with a slash") << "" << "a/b" << false;
  QTest::addRow("hidden name") << "" << ".." << false;
  QTest::addRow("empty name") << "" << "" << false;
  QTest::addRow("outside the menu") << "../elsewhere" << "Halvorn" << false;
  QTest::addRow("absolute folder") << "/tmp" << "Halvorn" << false;
  QTest::addRow("file where the folder must be") << "../../Desktop" << "Halvorn" << true;
}

void TestShellLink::refused() {
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QFETCH(bool, blockDesktop);
  QTemporaryDir dir;
  // The menu root is one level deep, so "../elsewhere" would land at menu/elsewhere inside the
  // temporary folder, which the last check finds absent.
  const LinkRoots roots{dir.filePath("menu/apps"), dir.filePath("desktop")};
  if (blockDesktop) {
    QFile file(roots.desktop);
    // Creates an empty file where the desktop folder must go; the file closes as it leaves the
    // block.
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  QVERIFY(!CreateShellLink(roots, folder, name, "/opt/Halvorn/hlvn", {}));
  QVERIFY(!QFileInfo::exists(dir.filePath("menu/elsewhere")));
}

QTEST_MAIN(TestShellLink)
#include "tst_shelllink.moc"
