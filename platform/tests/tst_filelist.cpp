/*
 * Qt Test suite for FileList, a list of the files in one folder that match a name pattern. Before
 * every test, init builds a fresh folder holding files whose names differ in case, a hidden file,
 * a folder with a .cfg name, a link to a file and a broken link. Each test points a FileList at
 * that folder and compares the listed names, their order and the selection with what is expected.
 * The tests cover the default pattern and other patterns, refused and tidied paths, Refresh,
 * SelectItem and its bounds, and the Click and DblClick signals raised by real mouse and key input
 * on a shown widget.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "FileList.h"

using halvorn::platform::FileList;

namespace {

// Gathers the listed names in list order, so a whole listing can be checked with one QCOMPARE.
QStringList Items(const FileList& list) {
  QStringList items;
  for (int i = 0; i < list.Count(); ++i) items << list.Item(i);
  return items;
}

// Opening for writing creates an empty file; the result is false if it cannot be made, so callers
// can QVERIFY it.
bool Touch(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly);
}

// Gives the row's centre in viewport coordinates, which is what a mouse click sent to the viewport
// needs; it is only meaningful once the widget has been shown and laid out.
QPoint ItemCentre(const FileList& list, int index) {
  return list.View()->visualItemRect(list.View()->item(index)).center();
}

}  // namespace

class TestFileList : public QObject {
  Q_OBJECT

  QTemporaryDir tmp_;
  // Rebuilt by init under the single temporary directory, which lives as long as the test object.
  QString dir_;  // the game folder of each test

 private slots:
  // The names are chosen to probe the rules: A.CFG and Autoexec.Cfg test case, .hidden.cfg, the
  // x.cfg folder and broken.cfg must all be left out, and cfg.txt and notes.cfg.bak show that the
  // pattern has to match the whole name.
  void init() {
    // cleanPath puts dir_ in the same tidy form that Path() reports.
    dir_ = QDir::cleanPath(tmp_.path()) + "/cstrike";
    QVERIFY(QDir().mkpath(dir_));
    for (const char* name : {"b.cfg", "A.CFG", "cfg.txt", "config.cfg", "Autoexec.Cfg", ".hidden.cfg",
                             "notes.cfg.bak"})
      QVERIFY(Touch(dir_ + "/" + name));
    QVERIFY(QDir(dir_).mkdir("x.cfg"));
    // A link to an existing file, which the tests expect to be listed.
    QVERIFY(QFile::link(dir_ + "/b.cfg", dir_ + "/link.cfg"));
    QVERIFY(QFile::link(dir_ + "/gone", dir_ + "/broken.cfg"));
  }
  // Removing the folder keeps files made during a test, such as aa.cfg, out of the next test.
  void cleanup() { QDir(dir_).removeRecursively(); }

  void listsTheCfgFilesByDefault() {
    FileList list;
    QCOMPARE(list.Pattern(), QString("*.cfg"));
    QCOMPARE(list.Count(), 0);
    QVERIFY(list.SetPath(dir_));
    // The sort ignores case, which the refresh test proves by placing aa.cfg between A.CFG and
    // Autoexec.Cfg; the hidden file, the folder and the broken link are absent.
    QCOMPARE(Items(list), QStringList({"A.CFG", "Autoexec.Cfg", "b.cfg", "config.cfg", "link.cfg"}));
    QCOMPARE(list.Path(), dir_);
  }

  // An upper-case pattern gives the default result, so matching ignores case; a semicolon joins
  // patterns; an empty pattern lists every regular visible file.
  void patterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("items");
    const QStringList cfg{"A.CFG", "Autoexec.Cfg", "b.cfg", "config.cfg", "link.cfg"};
    QTest::newRow("upper-case pattern") << "*.CFG" << cfg;
    QTest::newRow("other extension") << "*.txt" << QStringList({"cfg.txt"});
    QTest::newRow("two patterns") << "*.txt;*.cfg"
                                  << QStringList({"A.CFG", "Autoexec.Cfg", "b.cfg", "cfg.txt", "config.cfg",
                                                  "link.cfg"});
    QTest::newRow("prefix") << "a*" << QStringList({"A.CFG", "Autoexec.Cfg"});
    // The ? matches exactly one character, so config.cfg is left out.
    QTest::newRow("one character") << "?.cfg" << QStringList({"A.CFG", "b.cfg"});
    QTest::newRow("no pattern") << ""
                                << QStringList({"A.CFG", "Autoexec.Cfg", "b.cfg", "cfg.txt", "config.cfg",
                                                "link.cfg", "notes.cfg.bak"});
    QTest::newRow("nothing matches") << "*.exe" << QStringList();
  }
  void patterns() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, items);
    FileList list;
    QVERIFY(list.SetPath(dir_));
    list.SetPattern(pattern);  // lists the folder afresh
    QCOMPARE(Items(list), items);
  }

  // The test swaps @ for dir_, which init sets only after this data function has run.
  void anUnreadableFolderListsNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << "@/missing";
    QTest::newRow("a file") << "@/b.cfg";
    QTest::newRow("relative") << "cstrike";
    QTest::newRow("empty") << "";
  }
  void anUnreadableFolderListsNothing() {
    QFETCH(QString, path);
    path.replace("@", dir_);
    FileList list;
    QVERIFY(list.SetPath(dir_));
    // Listing a good folder and selecting a row first shows that a refused path clears both the
    // items and the selection.
    list.SelectItem(0);
    QVERIFY(!list.SetPath(path));
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.FileName(), QString());
    // The refused path is still reported as given, even though nothing is listed.
    QCOMPARE(list.Path(), path);
  }

  void pathsAreTidied_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("path");
    QTest::newRow("trailing slash") << "@/" << "@";
    // dir_ ends in /cstrike, so going up one level and back down lands on dir_ again.
    QTest::newRow("untidy") << "@/../cstrike//" << "@";
    // The root stays "/" rather than becoming empty.
    QTest::newRow("root") << "/" << "/";
  }
  void pathsAreTidied() {
    QFETCH(QString, given);
    QFETCH(QString, path);
    FileList list;
    QVERIFY(list.SetPath(given.replace("@", dir_)));
    QCOMPARE(list.Path(), path.replace("@", dir_));
  }

  void refreshShowsNewFilesAndDropsTheSelection() {
    FileList list;
    list.SetPath(dir_);
    list.SelectItem(2);
    QVERIFY(Touch(dir_ + "/aa.cfg"));
    QVERIFY(list.Refresh());
    QCOMPARE(Items(list).at(0), QString("A.CFG"));
    // Case-insensitive order puts aa.cfg after A.CFG, because '.' sorts before 'a', and before
    // Autoexec.Cfg.
    QCOMPARE(Items(list).at(1), QString("aa.cfg"));
    // Refresh drops any selection, so the index returns to -1.
    QCOMPARE(list.SelectedIndex(), -1);
    QCOMPARE(list.FileName(), QString());
  }

  void selectItemSelectsByIndex() {
    FileList list;
    list.SetPath(dir_);
    QSignalSpy click(&list, &FileList::Click);
    QCOMPARE(list.FileName(), QString());
    QVERIFY(list.SelectItem(3));
    QCOMPARE(list.SelectedIndex(), 3);
    QCOMPARE(list.FileName(), QString("config.cfg"));
    // Five items make 0 to 4 the valid indices; refused indices leave the earlier selection in
    // place.
    QVERIFY(!list.SelectItem(5));
    QVERIFY(!list.SelectItem(-2));
    QCOMPARE(list.FileName(), QString("config.cfg"));
    // Minus one is accepted and clears the selection.
    QVERIFY(list.SelectItem(-1));
    QCOMPARE(list.FileName(), QString());
    // Selecting from code raises no Click.
    QCOMPARE(click.count(), 0);
    QCOMPARE(list.Item(5), QString());
    QCOMPARE(list.Item(-1), QString());
  }

  void aClickPicksAName() {
    FileList list;
    list.resize(200, 300);
    list.SetPath(dir_);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy click(&list, &FileList::Click);
    QString seen;
    // The name is read inside the slot, which shows that FileName is already set when Click fires.
    connect(&list, &FileList::Click, this, [&] { seen = list.FileName(); });

    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, ItemCentre(list, 2));
    QCOMPARE(click.count(), 1);
    QCOMPARE(seen, QString("b.cfg"));
    // Clicking the same name again reports again, once.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, ItemCentre(list, 2));
    QCOMPARE(click.count(), 2);
    // Neither empty space nor a control-click takes the name away.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, QPoint(20, 290));
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, Qt::ControlModifier, ItemCentre(list, 2));
    QCOMPARE(list.FileName(), QString("b.cfg"));
    // Moving the current row with an arrow key counts as a pick: Click fires and the name moves to
    // the row below.
    QTest::keyClick(list.View(), Qt::Key_Down);
    QCOMPARE(seen, QString("config.cfg"));
    QCOMPARE(list.FileName(), QString("config.cfg"));
  }

  void aDoubleClickPicksAndReports() {
    FileList list;
    list.resize(200, 300);
    list.SetPath(dir_);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy dbl(&list, &FileList::DblClick);
    QString seen;
    connect(&list, &FileList::DblClick, this, [&] { seen = list.FileName(); });
    // A double-click is a click and the double-click that follows it.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, ItemCentre(list, 1));
    QTest::mouseDClick(list.View()->viewport(), Qt::LeftButton, {}, ItemCentre(list, 1));
    // The click and double-click pair gives exactly one DblClick, and by then FileName already
    // holds the picked name.
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(seen, QString("Autoexec.Cfg"));
  }
};

// QTEST_MAIN makes the application object the widgets need and runs every private slot; the moc
// include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestFileList)
#include "tst_filelist.moc"
