/*
 * Shows a header-less multi-column list, built on a QTreeWidget without tree decoration, with
 * positions and columns numbered from 1. Each cell keeps its exact text in the kRawText role for
 * ItemText and shows a copy with line breaks and tabs turned to blanks. Selecting the first added
 * row is deferred through a queued call, and SelectedPosition reports pending_ until the call
 * runs; SelectRow and Clear reset it. Column widths go in and out in twips through the Geometry
 * conversions.
 */
#include "ReportListView.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QTreeWidget>
#include <algorithm>

#include "Geometry.h"
#include "ListLook.h"

namespace halvorn::platform {
namespace {

constexpr int kRawText = Qt::UserRole;      // the cell text exactly as it was set
constexpr int kRowData = Qt::UserRole + 1;  // of the first cell: what the row stands for

// Line breaks and tabs would make a row taller or ragged; a cell shows them
// as blanks and keeps the text itself untouched.
QString Displayed(QString text) {
  // "a\r\nb" shows as "a  b" while ItemText still returns the original.
  for (QChar& c : text)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  return text;
}

}  // namespace

ReportListView::ReportListView(QWidget* parent)
    : QWidget(parent), view_(new listlook::KeepSelection<QTreeWidget>(this)) {
  listlook::Dress(this, view_);
  view_->setColumnCount(kColumns);
  view_->setHeaderHidden(true);
  view_->setRootIsDecorated(false);
  view_->setIndentation(0);
  view_->setItemsExpandable(false);
  view_->setUniformRowHeights(true);
  view_->setSortingEnabled(false);
  view_->setAllColumnsShowFocus(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setTextElideMode(Qt::ElideRight);
  // Rows a little taller than the text, and the text kept off the cell's left
  // edge; a selected row stays marked across the gaps.
  view_->setItemDelegate(
      new listlook::RowDelegate({.inset = 3, .rightPad = 0, .heightPad = 3, .markGap = true}, view_));
  view_->header()->setStretchLastSection(false);
  view_->header()->setMinimumSectionSize(0);
  view_->header()->setSectionResizeMode(QHeaderView::Interactive);
}

void ReportListView::paintEvent(QPaintEvent*) { listlook::PaintBorder(this); }

void ReportListView::Clear() {
  pending_ = 0;
  view_->clear();
}

QTreeWidgetItem* ReportListView::NewRow(const QString& key) {
  auto* item = new QTreeWidgetItem();
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // Every column starts with an empty raw text, so unset cells read back as empty strings.
  for (int c = 1; c <= kColumns; ++c) item->setData(c - 1, kRawText, QString());
  SetCell(item, 1, key);
  return item;
}

void ReportListView::SetCell(QTreeWidgetItem* item, int column, const QString& text) {
  item->setData(column - 1, kRawText, text);
  item->setText(column - 1, Displayed(text));
}

int ReportListView::AddRow(const QString& key) {
  view_->addTopLevelItem(NewRow(key));
  const int position = Count();
  // Only the first row schedules a selection, and it runs once control returns to the event loop,
  // after rows added in the same pass.
  if (position == 1) SelectWhenFilled(position);
  return position;
}

void ReportListView::SelectWhenFilled(int position) {
  pending_ = position;
  // Requests made before the queued call runs share that one call; the latest position is the one
  // selected.
  if (pendingQueued_) return;
  pendingQueued_ = true;
  QMetaObject::invokeMethod(this, &ReportListView::SelectPending, Qt::QueuedConnection);
}

void ReportListView::SelectPending() {
  pendingQueued_ = false;
  // Clear or an explicit SelectRow may have reset pending_ to 0 meanwhile, and then nothing is
  // selected.
  if (pending_ > 0) SelectRow(pending_);
}

bool ReportListView::SetItemText(int position, int column, const QString& text) {
  if (column < 1 || column > kColumns) return false;
  QTreeWidgetItem* item = view_->topLevelItem(position - 1);
  if (position < 1 || item == nullptr) return false;
  SetCell(item, column, text);
  return true;
}

void ReportListView::SetRows(const QList<QStringList>& rows, const QList<QVariant>& data, int select) {
  Clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(rows.size());
  for (const QStringList& row : rows) {
    QTreeWidgetItem* item = NewRow(row.value(0));
    // Cells past the row's length stay empty and strings past kColumns are dropped; an empty row
    // gets an empty key from value(0).
    for (int c = 2; c <= kColumns && c <= row.size(); ++c) SetCell(item, c, row.at(c - 1));
    // Data is matched to rows by order; rows beyond the data list carry no row data.
    if (items.size() < data.size()) item->setData(0, kRowData, data.at(items.size()));
    items.append(item);
  }
  view_->addTopLevelItems(items);
  // Selects at once, not queued; select 0 becomes 1 and one past the end becomes the last row, so
  // 9 with 4 rows selects 4.
  if (!items.isEmpty()) SelectRow(std::clamp(select, 1, Count()));
}

int ReportListView::Count() const { return view_->topLevelItemCount(); }

int ReportListView::SelectedPosition() const {
  if (pending_ > 0) return pending_;
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty()) return 0;
  return view_->indexOfTopLevelItem(selected.first()) + 1;
}

bool ReportListView::SelectRow(int position) {
  // Position 0 clears the selection and also cancels a queued one.
  if (position == 0) {
    pending_ = 0;
    view_->clearSelection();
    return true;
  }
  // Negative or past-the-end positions fail and leave the selection and pending_ as they were.
  QTreeWidgetItem* item = position > 0 ? view_->topLevelItem(position - 1) : nullptr;
  if (item == nullptr) return false;
  pending_ = 0;
  view_->setCurrentItem(item);
  item->setSelected(true);
  view_->scrollToItem(item);
  return true;
}

QString ReportListView::ItemText(int position, int column) const {
  if (column < 1 || column > kColumns || position < 1) return {};
  const QTreeWidgetItem* item = view_->topLevelItem(position - 1);
  return item ? item->data(column - 1, kRawText).toString() : QString();
}

QVariant ReportListView::RowData(int position) const {
  const QTreeWidgetItem* item = position >= 1 ? view_->topLevelItem(position - 1) : nullptr;
  return item ? item->data(0, kRowData) : QVariant();
}

void ReportListView::SetColumnWidthTwips(int column, int twips) {
  if (column < 1 || column > kColumns) return;
  // Negative widths become 0, and 150 twips become 10 pixels; widths are rounded to whole pixels,
  // so 155 twips reads back as 150.
  view_->header()->resizeSection(column - 1, TwipsToPixels(twips < 0 ? 0 : twips));
}

int ReportListView::ColumnWidthTwips(int column) const {
  if (column < 1 || column > kColumns) return 0;
  return PixelsToTwips(view_->header()->sectionSize(column - 1));
}

}  // namespace halvorn::platform
