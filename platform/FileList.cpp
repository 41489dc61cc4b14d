#include "FileList.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "FolderList.h"
#include "Fonts.h"

namespace halvorn::platform {
namespace {

// A list that keeps its selection (no click takes it away) and remembers
// whether the selection already moved during the current mouse press, so
// that one click reports once.
class FileView : public QListWidget {
 public:
  using QListWidget::QListWidget;
  bool movedThisPress = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    movedThisPress = false;
    QListWidget::mousePressEvent(event);
  }
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const auto command = QListWidget::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    return command;
  }
};

// Rows a little taller than the text.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {size.width() + 2, std::max(size.height(), option.fontMetrics.height() + 2)};
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    shifted.rect.adjust(1, 0, 0, 0);
    QStyledItemDelegate::paint(painter, shifted, index);
  }
};

}  // namespace

FileList::FileList(QWidget* parent) : QWidget(parent), view_(new FileView(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(view_);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setFont(TahomaFont());
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setUniformItemSizes(true);
  view_->setItemDelegate(new RowDelegate(view_));
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  view_->setPalette(palette);
  setFocusProxy(view_);
  setFocusPolicy(Qt::StrongFocus);

  auto* view = static_cast<FileView*>(view_);
  connect(view_, &QListWidget::itemSelectionChanged, this, [this, view] {
    if (quiet_) return;
    view->movedThisPress = true;
    emit Click();
  });
  connect(view_, &QListWidget::itemClicked, this, [this, view] {
    if (!view->movedThisPress) emit Click();  // a click on the name already selected
  });

  SetPattern(QStringLiteral("*.cfg"));
}

void FileList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(127, 157, 185));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool FileList::SetPath(const QString& folder) {
  const QString clean = FolderList::Normalized(folder);
  path_ = clean.isEmpty() ? folder : clean;
  return Refresh();
}

void FileList::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  wildcards_.clear();
  for (const QString& one : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = one.trimmed();
    if (trimmed.isEmpty()) continue;
    wildcards_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(trimmed),
                                     QRegularExpression::CaseInsensitiveOption);
  }
  if (!path_.isEmpty()) Refresh();
}

bool FileList::Matches(const QString& name) const {
  if (wildcards_.isEmpty()) return true;  // no pattern: every file
  return std::any_of(wildcards_.begin(), wildcards_.end(),
                     [&](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

bool FileList::Refresh() {
  quiet_ = true;
  view_->clear();
  const bool readable = path_.startsWith(QLatin1Char('/')) && FolderList::CanRead(path_);
  if (readable) {
    QStringList names;
    for (const QString& name : QDir(path_).entryList(QDir::Files, QDir::NoSort))
      if (Matches(name)) names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      const int c = a.compare(b, Qt::CaseInsensitive);
      return c != 0 ? c < 0 : a < b;
    });
    view_->addItems(names);
  }
  quiet_ = false;
  return readable;
}

int FileList::Count() const { return view_->count(); }

QString FileList::Item(int index) const {
  const QListWidgetItem* item = view_->item(index);
  return item ? item->text() : QString();
}

QString FileList::FileName() const { return Item(SelectedIndex()); }

int FileList::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = view_->selectedItems();
  return selected.isEmpty() ? -1 : view_->row(selected.first());
}

bool FileList::SelectItem(int index) {
  if (index < -1 || index >= Count()) return false;
  quiet_ = true;
  if (index == -1) {
    view_->clearSelection();
  } else {
    view_->setCurrentRow(index);
    view_->scrollToItem(view_->item(index));
  }
  quiet_ = false;
  return true;
}

}  // namespace halvorn::platform
