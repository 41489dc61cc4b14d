#pragma once
// The names of the files in one folder that match a pattern ("*.cfg" unless
// set otherwise), sorted without regard to case. Folders and hidden files
// (names beginning with ".") are not listed; the pattern matches without
// regard to case, and several patterns may be given separated by ";".
// Items are numbered from 0.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

class QListWidget;

namespace halvorn::platform {

class FileList : public QWidget {
  Q_OBJECT
 public:
  // Lists nothing until a folder is set.
  explicit FileList(QWidget* parent = nullptr);

  // Lists the matching files of `folder`. False when the folder does not
  // exist or cannot be read (or the path is not absolute): the list is then
  // empty. Path() gives the folder asked for either way.
  bool SetPath(const QString& folder);
  QString Path() const { return path_; }
  // Sets the pattern and lists the folder afresh.
  void SetPattern(const QString& pattern);
  QString Pattern() const { return pattern_; }
  // Lists the folder afresh; false as for SetPath.
  bool Refresh();

  int Count() const;
  QString Item(int index) const;  // empty outside the list
  // The selected file's name; empty when none is selected.
  QString FileName() const;
  int SelectedIndex() const;  // -1 when none
  // Selects an item as the program would (no Click); -1 removes the
  // selection. False for an index outside the list.
  bool SelectItem(int index);

  QListWidget* View() const { return view_; }

 signals:
  // The user picked a name: a click on it, or the selection moved by a key.
  void Click();
  // The user double-clicked a name (after its Click).
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Matches(const QString& name) const;

  QListWidget* view_;
  QString path_;
  QString pattern_;
  QList<QRegularExpression> wildcards_;
  bool quiet_ = false;  // the program, not the user, is changing the list
};

}  // namespace halvorn::platform
