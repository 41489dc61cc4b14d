#pragma once
// A folder chooser in one list: the path from the root down to the current
// folder, one indented row per folder with an open-folder look, then the
// subfolders of the current folder (hidden ones too, sorted without regard
// to case) with a closed-folder look. A double-click, or Enter, on a row
// makes that folder the current one.
//
// Paths are absolute, with "/" between folders; the current path has no
// trailing "/" except for the root "/" itself. Rows are numbered from 0.
#include <QString>
#include <QWidget>

class QListWidget;

namespace halvorn::platform {

class FolderList : public QWidget {
  Q_OBJECT
 public:
  // Starts at the user's home folder (the root when that cannot be read).
  explicit FolderList(QWidget* parent = nullptr);

  // `path` made absolute-clean: single slashes, no "." or "..", no trailing
  // slash except for the root; empty for an empty or relative path.
  static QString Normalized(const QString& path);
  // True when `folder` exists and its entries can be read.
  static bool CanRead(const QString& folder);

  QString Path() const { return path_; }
  // Makes `path` the current folder and lists it. False, and nothing
  // changes, when the path is not absolute or the folder does not exist or
  // cannot be read. Setting the current path again lists it afresh.
  bool SetPath(const QString& path);
  // Lists the current folder afresh; false when it can no longer be read.
  bool Refresh();

  int Count() const;
  QString ItemText(int row) const;
  QString ItemPath(int row) const;  // the folder the row stands for
  int ItemLevel(int row) const;     // 0 for the root, one more per folder
  bool ItemIsOpen(int row) const;   // the root, its descendants down to the current folder
  int CurrentRow() const;           // the row of the current folder
  // What a double-click on a row does; false (the list stays) when the
  // folder cannot be entered or the row does not exist.
  bool OpenRow(int row);

  QListWidget* View() const { return view_; }

 signals:
  // The current path changed, by the user or by SetPath.
  void Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rebuild(const QStringList& subfolders);
  void ShowCurrent();

  QListWidget* view_;
  QString path_;
};

}  // namespace halvorn::platform
