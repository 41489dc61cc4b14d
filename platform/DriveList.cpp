/*
 * Builds the folder-root combo box. DrivesFromMounts turns mounts-table text and a home path into
 * folder entries ending in "/". Fill loads those entries into the box and keeps the current one
 * when it is still listed. SetDrive picks the entry with the longest prefix. current_ holds the
 * entry last reported. While Fill runs, filling_ mutes OnIndexChanged, so a rebuild raises Change
 * at most once, from Fill itself.
 */
#include "DriveList.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <algorithm>

#include "Fonts.h"
#include "ListLook.h"

namespace halvorn::platform {
namespace {

// File systems that hold no user files of their own.
const QSet<QString>& PseudoFileSystems() {
  // Compared exactly with a mount line's third field, so the FUSE entries name their full
  // "fuse.subtype".
  static const QSet<QString> types{
      "autofs",      "binfmt_misc",   "bpf",          "cgroup",      "cgroup2",     "configfs",
      "debugfs",     "devfs",         "devpts",       "devtmpfs",    "efivarfs",    "fusectl",
      "fuse.gvfsd-fuse", "fuse.lxcfs", "fuse.portal", "fuse.snapfuse", "hugetlbfs", "mqueue",
      "nfsd",        "nsfs",          "overlay",      "pipefs",      "proc",        "pstore",
      "ramfs",       "rootfs",        "rpc_pipefs",   "securityfs",  "selinuxfs",   "sockfs",
      "squashfs",    "sysfs",         "tmpfs",        "tracefs",     "usbfs",       "aufs"};
  return types;
}

// The added "/" keeps "/usrlocal" from counting as under "/usr", while "/usr" and "/usr/lib" both
// do.
bool Under(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Mount points inside the system's own folders. They stay reachable through
// the root; listing them would only crowd the list.
bool IsSystemMountPoint(const QString& path) {
  // Checked before the list below because /run/media lies under /run, so without this test
  // removable media mounted there would be dropped.
  if (Under(path, QStringLiteral("/run/media"))) return false;
  static const QStringList system{"/proc", "/sys", "/dev", "/run", "/etc", "/boot",
                                  "/snap", "/usr", "/var"};
  return std::any_of(system.begin(), system.end(), [&](const QString& f) { return Under(path, f); });
}

// The mounts table writes blanks, tabs, newlines and backslashes in a mount
// point as three-digit octal escapes ("\040").
QString DecodeMountPoint(const QByteArray& field) {
  QByteArray bytes;
  for (int i = 0; i < field.size(); ++i) {
    // The check i + 3 < size makes sure three characters follow the backslash. A backslash without
    // three octal digits after it is copied as it is.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const QByteArray digits = field.mid(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // Read as octal: "040" gives 32, a blank, and "134" gives 92, a backslash.
        bytes += static_cast<char>(digits.toInt(nullptr, 8));
        i += 3;
        continue;
      }
    }
    bytes += field[i];
  }
  return QFile::decodeName(bytes);
}

// cleanPath drops a trailing slash, so "/home/u/" and "/home/u" both become "/home/u/". The root
// stays "/".
QString AsEntry(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QIcon DriveIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(96, 96, 96));
  p.setBrush(QColor(214, 214, 206));
  p.drawRect(1, 5, 13, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 170, 160));
  p.drawRect(2, 10, 12, 2);
  p.setBrush(QColor(40, 200, 40));
  p.drawRect(11, 8, 2, 1);
  p.setPen(Qt::white);
  p.drawLine(2, 6, 13, 6);
  return QIcon(pixmap);
}

}  // namespace

// At the first Fill current_ is still empty, so no Change is raised. SetDrive then moves to the
// home entry before any caller can have connected.
DriveList::DriveList(QWidget* parent) : QWidget(parent), view_(new QComboBox(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setEditable(false);
  view_->setFont(TahomaFont());
  view_->setIconSize(QSize(16, 16));
  view_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  view_->setMinimumContentsLength(8);
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Button, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  view_->setPalette(palette);
  // Focus given to this widget goes on to the combo box.
  setFocusProxy(view_);
  setFocusPolicy(Qt::StrongFocus);
  connect(view_, &QComboBox::currentIndexChanged, this, &DriveList::OnIndexChanged);

  LoadMountsFile(QStringLiteral("/proc/self/mounts"), QDir::homePath());
  SetDrive(QDir::homePath());
}

// The root and an absolute home path come first. simplified() folds tabs and runs of blanks into
// single blanks, so the fields are device, mount point and type. Lines with fewer than three
// fields, such as the empty one after the last newline, are skipped.
QStringList DriveList::DrivesFromMounts(const QString& mountsText, const QString& homePath) {
  QStringList drives{QStringLiteral("/")};
  if (homePath.startsWith(QLatin1Char('/'))) drives << AsEntry(homePath);
  const QList<QByteArray> lines = mountsText.toUtf8().split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 3) continue;
    const QString point = DecodeMountPoint(fields[1]);
    const QString type = QString::fromUtf8(fields[2]);
    if (!point.startsWith(QLatin1Char('/'))) continue;
    if (PseudoFileSystems().contains(type)) continue;
    const QString clean = QDir::cleanPath(point);
    if (IsSystemMountPoint(clean)) continue;
    const QFileInfo info(clean);
    // A path that does not exist is still listed; only an existing non-folder is left out.
    if (info.exists() && !info.isDir()) continue;  // a file mounted over a file
    drives << AsEntry(clean);
  }
  // removeDuplicates keeps the first copy. A mount at the home folder therefore merges with the
  // home entry, and "/" stays at index 0.
  drives.removeDuplicates();  // the root stays first
  std::sort(drives.begin() + 1, drives.end(), listlook::NameBefore);
  return drives;
}

void DriveList::SetMounts(const QString& mountsText, const QString& homePath) {
  Fill(DrivesFromMounts(mountsText, homePath));
}

// When the file cannot be read the text stays empty, and the list holds only the root and the home
// folder.
void DriveList::LoadMountsFile(const QString& mountsFile, const QString& homePath) {
  QFile file(mountsFile);
  QString text;
  if (file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
  SetMounts(text, homePath);
}

// clear, addItem and setCurrentIndex all move the index; filling_ keeps those moves from reaching
// Change. A drive that is no longer listed gives indexOf -1, which max turns into 0, the root.
// Change then fires only when an earlier drive existed and differs from the new one.
void DriveList::Fill(const QStringList& drives) {
  const QString before = current_;
  filling_ = true;
  view_->clear();
  const QIcon icon = DriveIcon();
  for (const QString& drive : drives) view_->addItem(icon, drive);
  const int index = std::max(0, static_cast<int>(drives.indexOf(before)));
  view_->setCurrentIndex(index);
  filling_ = false;
  current_ = view_->currentText();
  if (!before.isEmpty() && current_ != before) emit Change();
}

QStringList DriveList::Drives() const {
  QStringList drives;
  for (int i = 0; i < view_->count(); ++i) drives << view_->itemText(i);
  return drives;
}

QString DriveList::Drive() const { return current_; }

// The path is made an entry first, so "/home/u" matches "/home/u/" itself, and "/home/user2" does
// not match "/home/u/". For "/media/usb/games", "/media/usb/" (11 characters) beats "/" (1). Any
// absolute path has "/" as a prefix, so this fails only when no entry matches.
bool DriveList::SetDrive(const QString& text) {
  if (!text.startsWith(QLatin1Char('/'))) return false;
  const QString path = AsEntry(text);
  int best = -1;
  for (int i = 0; i < view_->count(); ++i) {
    const QString entry = view_->itemText(i);
    if (path.startsWith(entry) && (best < 0 || entry.size() > view_->itemText(best).size())) best = i;
  }
  if (best < 0) return false;
  view_->setCurrentIndex(best);  // raises Change through OnIndexChanged when it moves
  return true;
}

// Ignores moves made during Fill and moves to the same text, so Change fires once per real change.
void DriveList::OnIndexChanged() {
  if (filling_) return;
  const QString now = view_->currentText();
  if (now == current_) return;
  current_ = now;
  emit Change();
}

}  // namespace halvorn::platform
