/*
 * Qt Test suite for FolderList, a folder browser that lists the chain of folders from the root
 * down to the current folder, followed by that folder's subfolders. Before every test, init builds
 * a tree inside a NobodyFolder, so the test that runs as nobody can still reach it. The tree mixes
 * real folders, a file, a link to a folder, a link to a device, a broken link and a FIFO, and only
 * real folders and folder links should be listed. The tests cover path tidying, the text, path,
 * level and open state of each row, scrolling in a short list, refused paths that must leave
 * everything unchanged, when Change fires, entering folders by double-click, Enter or OpenRow, and
 * folders that have vanished or cannot be read.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "AsNobody.h"
#include "FolderList.h"

using halvorn::platform::FolderList;
using halvorn::test::AsNobody;
using halvorn::test::NobodyFolder;

namespace {

// Collects every row's text, ancestors included, so that whole listings can be compared.
QStringList Texts(const FolderList& list) {
  QStringList texts;
  for (int row = 0; row < list.Count(); ++row) texts << list.ItemText(row);
  return texts;
}

// Subfolders come after the ancestors, so searching from the end finds the subfolder even when an
// ancestor of base_ has the same name; the result is -1 when no row matches.
int RowOf(const FolderList& list, const QString& text) { return Texts(list).lastIndexOf(text); }

// Centre of the row in viewport coordinates, valid only once the list is shown.
QPoint RowCentre(const FolderList& list, int row) {
  return list.View()->visualItemRect(list.View()->item(row)).center();
}

// A double-click as the window system delivers it: a click, then the
// double-click event.
void DoubleClick(const FolderList& list, int row) {
  QWidget* viewport = list.View()->viewport();
  const QPoint at = RowCentre(list, row);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

}  // namespace

class TestFolderList : public QObject {
  Q_OBJECT

  // The tree lies where the user nobody can reach it, for the test that runs
  // as nobody.
  NobodyFolder reachable_;
  // QTemporaryDir replaces the XXXXXX with random characters; this member relies on reachable_
  // being declared, and so built, first.
  QTemporaryDir tmp_{QFile::decodeName(reachable_.Path().c_str()) + "XXXXXX"};
  QString base_;  // a folder tree made for each test

 private slots:
  // mkpath on "cstrike/maps" makes both levels; .hidden and the mixed-case Beta test the sort
  // order and the visibility rules.
  void init() {
    base_ = QDir::cleanPath(tmp_.path()) + "/game";
    QDir().mkpath(base_);
    QDir dir(base_);
    for (const char* sub : {"cstrike/maps", ".hidden", "Beta", "alpha", "zeta"}) QVERIFY(dir.mkpath(sub));
    QFile file(base_ + "/readme.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A link to a folder, which is expected to appear as the subfolder "link".
    QVERIFY(QFile::link(base_ + "/cstrike", base_ + "/link"));
    // No folders, though a listing of folders may let links to them through.
    QVERIFY(QFile::link("/dev/zero", base_ + "/zero.cfg"));
    QVERIFY(QFile::link(base_ + "/nowhere", base_ + "/broken"));
    // mkfifo returns 0 on success; the pipe, like the two links above it, must not be listed.
    QCOMPARE(::mkfifo(QFile::encodeName(base_ + "/pipe").constData(), 0644), 0);
  }
  // The unreadable-folder test takes every permission from zeta, so they are restored first, or
  // removeRecursively could not go into it.
  void cleanup() {
    QFile::setPermissions(base_ + "/zeta", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(base_).removeRecursively();
  }

  // The test swaps @ for base_ after init has set it; both "//" and "/../.." come out as "/".
  void pathRules_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "@" << "@";
    QTest::newRow("trailing slash dropped") << "@/" << "@";
    QTest::newRow("untidy") << "@//alpha/./../Beta/" << "@/Beta";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("root, doubled") << "//" << "/";
    QTest::newRow("above the root") << "/../.." << "/";
  }
  void pathRules() {
    QFETCH(QString, given);
    QFETCH(QString, path);
    FolderList list;
    QVERIFY(list.SetPath(given.replace("@", base_)));
    QCOMPARE(list.Path(), path.replace("@", base_));
  }

  // For example, if base_ were /tmp/x/game, the rows would be "/", "tmp", "x", "game", and then
  // the subfolders, with the current row at index 3, the number of path parts.
  void showsTheAncestorsThenTheSubfolders() {
    FolderList list;
    QVERIFY(list.SetPath(base_));
    const QStringList parts = base_.split('/', Qt::SkipEmptyParts);
    const QStringList subfolders{".hidden", "alpha", "Beta", "cstrike", "link", "zeta"};
    QCOMPARE(Texts(list), QStringList("/") + parts + subfolders);

    const int current = list.CurrentRow();
    QCOMPARE(current, static_cast<int>(parts.size()));
    QCOMPARE(list.ItemPath(current), base_);
    // The view's own current row must match CurrentRow, so keyboard use starts from the current
    // folder.
    QCOMPARE(list.View()->currentRow(), current);
    for (int row = 0; row <= current; ++row) {
      // Every ancestor, and the current folder itself, is open, and its level equals its row.
      QVERIFY(list.ItemIsOpen(row));
      QCOMPARE(list.ItemLevel(row), row);
    }
    QCOMPARE(list.ItemPath(0), QString("/"));
    QCOMPARE(list.ItemPath(1), "/" + parts[0]);
    for (int row = current + 1; row < list.Count(); ++row) {
      QVERIFY(!list.ItemIsOpen(row));
      // Subfolders are closed and all sit one level below the current folder.
      QCOMPARE(list.ItemLevel(row), current + 1);
      QCOMPARE(list.ItemPath(row), base_ + "/" + list.ItemText(row));
    }
  }

  // A short list shows the parent of the current folder on top and the
  // subfolders under the current folder.
  void aShortListShowsTheParentAndTheSubfolders() {
    QWidget window;
    window.resize(400, 300);
    auto* list = new FolderList(&window);
    // The 81-pixel height shows only a few rows, so the view has to scroll.
    list->setGeometry(16, 136, 225, 81);  // the game-folder dialog's list
    QVERIFY(list->SetPath(base_));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect visible = list->View()->viewport()->rect();
    const int current = list->CurrentRow();
    // The point just inside the top of the viewport falls on the parent's row.
    QCOMPARE(list->View()->indexAt(QPoint(5, 2)).row(), current - 1);
    QVERIFY(visible.contains(list->View()->visualItemRect(list->View()->item(current + 1))));
  }

  void theRootIsTheOnlyOpenRowAtTheRoot() {
    FolderList list;
    QVERIFY(list.SetPath("/"));
    QCOMPARE(list.CurrentRow(), 0);
    QCOMPARE(list.ItemText(0), QString("/"));
    QVERIFY(list.Count() > 1);
    QVERIFY(!list.ItemIsOpen(1));
    QCOMPARE(list.ItemLevel(1), 1);
    // Under the root, a child's path is "/" followed by its name, with no doubled slash.
    QCOMPARE(list.ItemPath(1), "/" + list.ItemText(1));
  }

  void startsAtTheHomeFolder() {
    FolderList list;
    // With no path set, the list shows the tidied home folder.
    QCOMPARE(list.Path(), QDir::cleanPath(QDir::homePath()));
  }

  void aRefusedPathChangesNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << "@/missing";
    QTest::newRow("missing parent") << "@/missing/cstrike";
    QTest::newRow("a file") << "@/readme.txt";
    QTest::newRow("relative") << "game/cstrike";
    QTest::newRow("empty") << "";
  }
  void aRefusedPathChangesNothing() {
    QFETCH(QString, path);
    FolderList list;
    QVERIFY(list.SetPath(base_ + "/cstrike"));
    const QStringList before = Texts(list);
    QSignalSpy change(&list, &FolderList::Change);
    // A path that is missing, has a missing parent, names a file, is relative or is empty must not
    // change the path or the rows, and must not fire Change.
    QVERIFY(!list.SetPath(path.replace("@", base_)));
    QCOMPARE(list.Path(), base_ + "/cstrike");
    QCOMPARE(Texts(list), before);
    QCOMPARE(change.count(), 0);
  }

  void changeIsReportedOnlyWhenThePathMoves() {
    FolderList list;
    QVERIFY(list.SetPath(base_));
    QSignalSpy change(&list, &FolderList::Change);
    QVERIFY(list.SetPath(base_ + "/alpha"));
    QCOMPARE(change.count(), 1);
    QDir(base_ + "/alpha").mkdir("new");
    // Setting the same folder again, even with a trailing slash, lists it afresh without firing
    // Change; "new" is alpha's only subfolder, so it shows last.
    QVERIFY(list.SetPath(base_ + "/alpha/"));  // the same folder: listed afresh
    QCOMPARE(change.count(), 1);
    QCOMPARE(Texts(list).last(), QString("new"));
  }

  void aDoubleClickEntersAFolder() {
    FolderList list;
    list.resize(300, 600);
    QVERIFY(list.SetPath(base_));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy change(&list, &FolderList::Change);
    QString seen;
    // The slot reads Path() while Change is being handled, which shows the path has already moved.
    connect(&list, &FolderList::Change, this, [&] { seen = list.Path(); });

    DoubleClick(list, RowOf(list, "cstrike"));
    QCOMPARE(list.Path(), base_ + "/cstrike");
    QCOMPARE(seen, base_ + "/cstrike");
    QCOMPARE(change.count(), 1);
    // After entering cstrike, its only subfolder, maps, is the last row.
    QCOMPARE(Texts(list).last(), QString("maps"));

    // Up again through an ancestor row.
    const int parent = list.CurrentRow() - 1;
    // Double-clicking an ancestor row goes up to that folder.
    DoubleClick(list, parent);
    QCOMPARE(list.Path(), base_);
    QCOMPARE(change.count(), 2);
  }

  void aSingleClickOnlySelects() {
    FolderList list;
    list.resize(300, 600);
    QVERIFY(list.SetPath(base_));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, RowCentre(list, RowOf(list, "alpha")));
    // A single click moves only the view's current row, not the path.
    QCOMPARE(list.Path(), base_);
    QCOMPARE(list.View()->currentRow(), RowOf(list, "alpha"));
  }

  void enterOpensTheSelectedRow() {
    FolderList list;
    QVERIFY(list.SetPath(base_));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.View()->setCurrentRow(RowOf(list, ".hidden"));
    QTest::keyClick(list.View(), Qt::Key_Return);
    // Return opens the view's current row, and hidden folders can be entered too.
    QCOMPARE(list.Path(), base_ + "/.hidden");
  }

  void aFolderThatVanishedCannotBeEntered() {
    FolderList list;
    QVERIFY(list.SetPath(base_));
    const int row = RowOf(list, "zeta");
    QVERIFY(QDir(base_ + "/zeta").removeRecursively());
    QSignalSpy change(&list, &FolderList::Change);
    // Opening a row whose folder is gone fails, keeps the path and fires no Change, yet the list
    // is read again, so zeta disappears and the view's current row is set back to CurrentRow.
    QVERIFY(!list.OpenRow(row));
    QCOMPARE(list.Path(), base_);
    QCOMPARE(change.count(), 0);
    QVERIFY(!Texts(list).contains("zeta"));
    QCOMPARE(list.View()->currentRow(), list.CurrentRow());
    // A row one past the end is refused.
    QVERIFY(!list.OpenRow(list.Count()));
  }

  void anUnreadableFolderIsListedButNotEntered() {
    const QString zeta = base_ + "/zeta";
    // The tree is handed over and zeta's permissions are cleared before the AsNobody object
    // exists; the listing and the attempts to open the folder happen while it is alive, until the
    // slot ends.
    AsNobody::HandOver(QFile::encodeName(tmp_.path()).toStdString());
    QVERIFY(QFile::setPermissions(zeta, QFile::Permissions()));
    AsNobody nobody;
    FolderList list;
    QVERIFY(list.SetPath(base_));
    const int row = RowOf(list, "zeta");
    // The unreadable folder is still listed as a subfolder below the current row.
    QVERIFY(row > list.CurrentRow());
    const QStringList before = Texts(list);
    QVERIFY(!list.OpenRow(row));
    // Both ways in, OpenRow and SetPath, are refused, and the path and rows stay as they were.
    QVERIFY(!list.SetPath(zeta));
    QCOMPARE(list.Path(), base_);
    QCOMPARE(Texts(list), before);
  }
};

// QTEST_MAIN runs every private slot under an application object; the moc include is needed for
// the Q_OBJECT class in this file.
QTEST_MAIN(TestFolderList)
#include "tst_folderlist.moc"
