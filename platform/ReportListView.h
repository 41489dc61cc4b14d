#pragma once
// A report-style list: rows of three plain-text columns, kept in the order
// they were appended, one whole row selected at a time. The main window uses
// it for its list of scripts and draws its own column header above it, so the
// list shows no header of its own.
//
// Rows and columns are numbered from 1. Whenever the list holds rows, one of
// them is selected: the first row appended to an empty list is selected, the
// user cannot click the selection away, and a list filled by SetRows selects
// the row it is told. A cleared list keeps nothing of its old selection: the
// rows that fill it again may stand for other things.
//
// Selecting a row lays the whole list out, so a refill selects once: SetRows
// adds its rows in one go and then selects, and rows appended one by one with
// AddRow only note the row to select, which is selected when control goes
// back to the event loop or the selection is asked for.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace halvorn::platform {

class ReportListView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumns = 3;

  explicit ReportListView(QWidget* parent = nullptr);

  // Removes every row.
  void Clear();
  // Appends a row whose first column is `key`; returns its position.
  int AddRow(const QString& key);
  // Sets a cell; false (and nothing changes) when the cell does not exist.
  bool SetItemText(int position, int column, const QString& text);
  // Clears the list and appends `rows` in order, each given by its column
  // texts (missing columns stay empty, extra ones are ignored). `data`, when
  // given, is kept with the rows in the same order: what each row stands for.
  // Then selects row `select`: the last row when there are fewer, the first
  // when it is below 1.
  void SetRows(const QList<QStringList>& rows, const QList<QVariant>& data = {}, int select = 1);

  int Count() const;
  // The selected row, 0 when none.
  int SelectedPosition() const;
  // Selects a row as a click would; 0 removes the selection. False when the
  // position is outside the list.
  bool SelectRow(int position);
  // The text of a cell as it was set; empty when the cell does not exist.
  QString ItemText(int position, int column) const;
  // What SetRows was given for a row; no value when it was given nothing or
  // the row does not exist.
  QVariant RowData(int position) const;

  // Column widths in twips (15 to the pixel).
  void SetColumnWidthTwips(int column, int twips);
  int ColumnWidthTwips(int column) const;

  // The view inside, for tests that click and type on it.
  QTreeWidget* View() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A new row, not yet in the list, with its first column.
  static QTreeWidgetItem* NewRow(const QString& key);
  static void SetCell(QTreeWidgetItem* item, int column, const QString& text);
  // Notes `position` as the row to select once the rows are in.
  void SelectWhenFilled(int position);
  void SelectPending();

  QTreeWidget* view_;
  int pending_ = 0;   // the row AddRow noted to select, 0 when none
  bool pendingQueued_ = false;
};

}  // namespace halvorn::platform
