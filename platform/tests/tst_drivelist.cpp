/*
 * Tests DriveList: how DrivesFromMounts turns a mounts table and a home folder into drive entries,
 * how SetDrive maps a path to the entry it lies in, and when the Change signal fires. Most tests
 * inject kMounts through SetMounts, so the results do not depend on the machine. One test reads a
 * real file, and one uses this machine's own table.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "DriveList.h"

using halvorn::platform::DriveList;

namespace {

// A mounts table as a desktop machine inside a container might show it.
const char* const kMounts =
    "overlay / overlay rw,relatime,lowerdir=/a:/b,upperdir=/c,workdir=/d 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "devtmpfs /dev devtmpfs rw,nosuid,size=8000k 0 0\n"
    "tmpfs /dev/shm tmpfs rw,nosuid,nodev 0 0\n"
    "devpts /dev/pts devpts rw,nosuid,noexec 0 0\n"
    "cgroup2 /sys/fs/cgroup cgroup2 rw,nosuid 0 0\n"
    "tmpfs /run tmpfs rw,nosuid,nodev,mode=755 0 0\n"
    "/dev/sda1 /boot/efi vfat rw,relatime 0 0\n"
    "/dev/sda2 /home ext4 rw,relatime 0 0\n"
    "/dev/sdb1 /media/user/USB\\040STICK vfat rw,nosuid,nodev 0 0\n"
    "/dev/sdc1 /mnt/games ext4 rw,relatime 0 0\n"
    "tmpfs /mnt/ram tmpfs rw 0 0\n"
    "/dev/sdd1 /run/media/user/Data fuseblk rw,nosuid,nodev 0 0\n"
    "/dev/vda /etc/hosts ext4 rw,relatime 0 0\n"
    "/dev/sde1 /srv/data xfs rw,relatime 0 0\n"
    "overlay /var/lib/docker/overlay2/abc/merged overlay rw 0 0\n"
    "/dev/loop0 /snap/core/123 squashfs ro,nodev 0 0\n"
    "/dev/sdc1 /mnt/games ext4 rw,relatime 0 0\n"
    "garbage\n"
    "\n";

// What kMounts gives: the root, the home folder and the mounts the user cares about, each ending
// in "/". The \040 is read as a blank, and the second /mnt/games line is listed once. The proc,
// sysfs, devtmpfs, devpts, cgroup, tmpfs, overlay and squashfs mounts give no entry, nor do
// /boot/efi, the file /etc/hosts or the garbage line.
const QStringList kDrives{"/",           "/home/",     "/home/user/", "/media/user/USB STICK/",
                          "/mnt/games/", "/run/media/user/Data/",     "/srv/data/"};

}  // namespace

class TestDriveList : public QObject {
  Q_OBJECT
 private slots:
  // One comparison checks the whole list, order included.
  void listsTheVolumesThatMatterToAUser() {
    QCOMPARE(DriveList::DrivesFromMounts(kMounts, "/home/user"), kDrives);
  }

  void theRootAndTheHomeFolderAreAlwaysListed_data() {
    QTest::addColumn<QString>("mounts");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QStringList>("drives");
    // Root comes first in each row, and home gains a trailing slash. A home that is the root or
    // already a listed mount adds nothing more, and an empty home adds nothing.
    QTest::newRow("empty table") << "" << "/home/user" << QStringList({"/", "/home/user/"});
    QTest::newRow("home with a slash") << "" << "/root/" << QStringList({"/", "/root/"});
    QTest::newRow("home is the root") << "" << "/" << QStringList({"/"});
    QTest::newRow("home is a mount") << "/dev/sdb1 /data ext4 rw 0 0\n" << "/data"
                                     << QStringList({"/", "/data/"});
    QTest::newRow("no home") << "" << "" << QStringList({"/"});
  }
  void theRootAndTheHomeFolderAreAlwaysListed() {
    QFETCH(QString, mounts);
    QFETCH(QString, home);
    QFETCH(QStringList, drives);
    QCOMPARE(DriveList::DrivesFromMounts(mounts, home), drives);
  }

  // A mount whose target is a regular file is dropped, so the test makes a real file beside a real
  // folder; only the folder mount is listed.
  void aFileMountedOverAFileIsNoDrive() {
    QTemporaryDir dir;
    QFile file(dir.filePath("resolv.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString mounts = QString("/dev/vda %1 ext4 rw 0 0\n/dev/vdb %2 ext4 rw 0 0\n")
                               .arg(file.fileName(), dir.path());
    QCOMPARE(DriveList::DrivesFromMounts(mounts, "/home/u"),
             QStringList({"/", "/home/u/", dir.path() + "/"}));
  }

  void theListShowsTheInjectedTable() {
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    QCOMPARE(list.Drives(), kDrives);
    // The combo box holds one item per drive.
    QCOMPARE(list.View()->count(), kDrives.size());
  }

  void aMountsFileCanBeRead() {
    QTemporaryDir dir;
    QFile file(dir.filePath("mounts"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kMounts);
    file.close();
    DriveList list;
    list.LoadMountsFile(file.fileName(), "/home/user");
    QCOMPARE(list.Drives(), kDrives);
    // A missing file reads as an empty table, leaving only the root and home.
    list.LoadMountsFile(dir.filePath("missing"), "/home/user");
    QCOMPARE(list.Drives(), QStringList({"/", "/home/user/"}));
  }

  void startsOnThisMachinesHomeFolder() {
    DriveList list;
    const QString home = QDir::cleanPath(QDir::homePath());
    // A home at the root is "/" already; adding a slash would give "//".
    const QString entry = home == "/" ? home : home + "/";
    QCOMPARE(list.Drives().value(0), QString("/"));
    QVERIFY(list.Drives().contains(entry));
    QCOMPARE(list.Drive(), entry);
    for (const QString& drive : list.Drives()) {
      QVERIFY2(drive.endsWith('/'), qPrintable(drive));
      QVERIFY2(!drive.startsWith("/proc/") && !drive.startsWith("/sys/"), qPrintable(drive));
    }
  }

  // Each row expects the deepest listed entry that holds the path at a folder boundary:
  // /homework/x is not under /home/, and the untidy path cleans to /mnt/games.
  void setDriveTakesTheEntryThePathLiesIn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drive");
    QTest::newRow("deep in home") << "/home/user/.steam/cstrike/" << "/home/user/";
    QTest::newRow("home itself, no slash") << "/home/user" << "/home/user/";
    QTest::newRow("another user's home") << "/home/other/cs" << "/home/";
    QTest::newRow("a name that only begins alike") << "/homework/x" << "/";
    QTest::newRow("a mount with a blank") << "/media/user/USB STICK/scripts" << "/media/user/USB STICK/";
    QTest::newRow("the mount point itself") << "/mnt/games" << "/mnt/games/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("a system folder") << "/usr/share/games" << "/";
    QTest::newRow("untidy path") << "/mnt//games/./x/../" << "/mnt/games/";
  }
  void setDriveTakesTheEntryThePathLiesIn() {
    QFETCH(QString, text);
    QFETCH(QString, drive);
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    QVERIFY(list.SetDrive(text));
    QCOMPARE(list.Drive(), drive);
    QCOMPARE(list.View()->currentText(), drive);
  }

  void setDriveRefusesWhatIsNoPath_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("relative") << "games/cstrike";
    // It has no leading slash, like the relative row.
    QTest::newRow("a drive letter") << "C:\\Games";
  }
  void setDriveRefusesWhatIsNoPath() {
    QFETCH(QString, text);
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    list.SetDrive("/mnt/games");
    QSignalSpy change(&list, &DriveList::Change);
    // A refused text leaves the previous drive in place and reports no change.
    QVERIFY(!list.SetDrive(text));
    QCOMPARE(list.Drive(), QString("/mnt/games/"));
    QCOMPARE(change.count(), 0);
  }

  void changeIsReportedWhenTheDriveMoves() {
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    list.SetDrive("/");
    QSignalSpy change(&list, &DriveList::Change);
    list.SetDrive("/mnt/games/maps");
    QCOMPARE(change.count(), 1);
    // /mnt/games/maps and /mnt/games both lie in /mnt/games/, so the second call moves nothing and
    // emits nothing.
    list.SetDrive("/mnt/games");  // the same drive again
    QCOMPARE(change.count(), 1);
    list.SetDrive("/srv/data");
    QCOMPARE(change.count(), 2);
  }

  void theUserChoosesADrive() {
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    list.SetDrive("/");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy change(&list, &DriveList::Change);
    // Inside the change report the new drive can already be read.
    QString seen;
    connect(&list, &DriveList::Change, this, [&] { seen = list.Drive(); });
    // Down moves from "/" to the next entry in kDrives, "/home/", as a user's choice would.
    QTest::keyClick(list.View(), Qt::Key_Down);
    QCOMPARE(change.count(), 1);
    QCOMPARE(list.Drive(), QString("/home/"));
    QCOMPARE(seen, QString("/home/"));
  }

  void aNewTableKeepsTheDriveWhileItIsListed() {
    DriveList list;
    list.SetMounts(kMounts, "/home/user");
    list.SetDrive("/mnt/games");
    QSignalSpy change(&list, &DriveList::Change);
    // The added mount keeps /mnt/games/ listed, so the drive stays and no Change is sent.
    list.SetMounts(QString(kMounts) + "/dev/sdf1 /mnt/more ext4 rw 0 0\n", "/home/user");
    QCOMPARE(list.Drive(), QString("/mnt/games/"));
    QCOMPARE(change.count(), 0);
    // With an empty table /mnt/games/ is no longer listed, so the drive falls back to "/" and
    // Change fires once.
    list.SetMounts("", "/home/user");  // the disc was taken out
    QCOMPARE(list.Drive(), QString("/"));
    QCOMPARE(change.count(), 1);
  }
};

QTEST_MAIN(TestDriveList)
#include "tst_drivelist.moc"
