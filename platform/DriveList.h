#pragma once
// The list of "drives" to choose a folder from: the mounted volumes that
// matter to a user. Each entry is a folder path ending with "/": the root
// "/", the user's home folder, and every mount of a real file system that is
// not part of the system's own plumbing (proc, sysfs, tmpfs, cgroup, overlay
// layers, bind-mounted files, mounts inside /proc, /sys, /dev, /run, ...).
// Removable media under /media, /mnt and /run/media are kept.
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;

namespace halvorn::platform {

class DriveList : public QWidget {
  Q_OBJECT
 public:
  // Lists the mounts of /proc/self/mounts and the user's home folder, and
  // starts at the entry of the home folder.
  explicit DriveList(QWidget* parent = nullptr);

  // The entries for a mounts table in the format of /proc/self/mounts
  // (device, mount point with octal escapes, type, ...; one mount a line).
  // The root comes first, the others follow sorted by path.
  static QStringList DrivesFromMounts(const QString& mountsText, const QString& homePath);

  // Rebuilds the list from a mounts table (as text, or read from a file) and
  // a home folder. The current drive is kept when it is still listed, else
  // the root is taken. A file that cannot be read lists only the root and the
  // home folder.
  void SetMounts(const QString& mountsText, const QString& homePath);
  void LoadMountsFile(const QString& mountsFile, const QString& homePath);

  QStringList Drives() const;
  // The current entry, ending with "/".
  QString Drive() const;
  // Takes the entry that the path `text` lies in: the longest entry that is a
  // prefix of it. False (and nothing changes) for an empty or relative path.
  bool SetDrive(const QString& text);

  QComboBox* View() const { return view_; }

 signals:
  // The current drive changed, by the user or by SetDrive.
  void Change();

 private:
  void Fill(const QStringList& drives);
  void OnIndexChanged();

  QComboBox* view_;
  QString current_;
  bool filling_ = false;
};

}  // namespace halvorn::platform
