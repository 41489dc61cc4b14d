#include "ReportListView.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "Fonts.h"
#include "Geometry.h"

namespace halvorn::platform {
namespace {

constexpr int kRawText = Qt::UserRole;  // the cell text exactly as it was set

// Line breaks and tabs would make a row taller or ragged; a cell shows them
// as blanks and keeps the text itself untouched.
QString Displayed(QString text) {
  for (QChar& c : text)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  return text;
}

// A tree view that keeps its selection: a click on empty space or a
// control-click on the selected row does not take it away.
class RowView : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const auto command = QTreeWidget::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    return command;
  }
};

// Rows a little taller than the text, and the text kept off the cell's left
// edge; a selected row stays marked across the gaps.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
    QStyleOptionViewItem shifted = option;
    shifted.rect.adjust(kPadding, 0, 0, 0);
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {size.width() + kPadding, std::max(size.height(), option.fontMetrics.height() + 3)};
  }

 private:
  static constexpr int kPadding = 3;
};

}  // namespace

ReportListView::ReportListView(QWidget* parent) : QWidget(parent), view_(new RowView(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(view_);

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
  view_->setFrameShape(QFrame::NoFrame);
  view_->setFont(TahomaFont());
  view_->setItemDelegate(new CellDelegate(view_));
  view_->header()->setStretchLastSection(false);
  view_->header()->setMinimumSectionSize(0);
  view_->header()->setSectionResizeMode(QHeaderView::Interactive);

  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // The selected row stays plainly marked when the list does not have the
  // focus: the Edit and Trash buttons act on it.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  view_->setPalette(palette);

  setFocusProxy(view_);
  setFocusPolicy(Qt::StrongFocus);
}

void ReportListView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(127, 157, 185));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ReportListView::Clear() {
  keep_ = SelectedPosition();
  view_->clear();
}

int ReportListView::AddRow(const QString& key) {
  auto* item = new QTreeWidgetItem(view_);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  for (int c = 0; c < kColumns; ++c) item->setData(c, kRawText, QString());
  item->setData(0, kRawText, key);
  item->setText(0, Displayed(key));
  const int position = Count();
  if (position == 1 || position <= keep_) SelectRow(position);
  return position;
}

bool ReportListView::SetItemText(int position, int column, const QString& text) {
  if (column < 1 || column > kColumns) return false;
  QTreeWidgetItem* item = view_->topLevelItem(position - 1);
  if (position < 1 || item == nullptr) return false;
  item->setData(column - 1, kRawText, text);
  item->setText(column - 1, Displayed(text));
  return true;
}

void ReportListView::SetRows(const QList<QStringList>& rows) {
  Clear();
  for (const QStringList& row : rows) {
    const int position = AddRow(row.value(0));
    for (int c = 2; c <= kColumns && c <= row.size(); ++c) SetItemText(position, c, row.at(c - 1));
  }
}

int ReportListView::Count() const { return view_->topLevelItemCount(); }

int ReportListView::SelectedPosition() const {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty()) return 0;
  return view_->indexOfTopLevelItem(selected.first()) + 1;
}

bool ReportListView::SelectRow(int position) {
  if (position == 0) {
    view_->clearSelection();
    return true;
  }
  QTreeWidgetItem* item = position > 0 ? view_->topLevelItem(position - 1) : nullptr;
  if (item == nullptr) return false;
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

void ReportListView::SetColumnWidthTwips(int column, int twips) {
  if (column < 1 || column > kColumns) return;
  view_->header()->resizeSection(column - 1, TwipsToPixels(twips < 0 ? 0 : twips));
}

int ReportListView::ColumnWidthTwips(int column) const {
  if (column < 1 || column > kColumns) return 0;
  return PixelsToTwips(view_->header()->sectionSize(column - 1));
}

}  // namespace halvorn::platform
