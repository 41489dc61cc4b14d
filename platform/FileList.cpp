/*
 * Shows the files of one folder that match a semicolon-separated wildcard pattern, sorted by name,
 * in a single-selection list. SetPath and SetPattern store their state, and Refresh rebuilds the
 * rows. quiet_ mutes Click while the code itself changes the list or the selection. A user click
 * emits Click once: from the selection change when the selection moves, otherwise from
 * itemClicked. Double clicks are passed on as DblClick.
 */
#include "FileList.h"

#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

#include "FolderList.h"
#include "ListLook.h"

namespace halvorn::platform {
namespace {

// A list that keeps its selection and remembers whether the selection
// already moved during the current mouse press, so that one click reports
// once.
class FileView : public listlook::KeepSelection<QListWidget> {
 public:
  using KeepSelection::KeepSelection;
  // Reset at each press and set by the selection handler, so the click handler can tell whether
  // Click was already sent.
  bool movedThisPress = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Reset before the base handler because that handler may move the selection during the press,
    // which runs the selection handler at once.
    movedThisPress = false;
    QListWidget::mousePressEvent(event);
  }
};

}  // namespace

FileList::FileList(QWidget* parent) : QWidget(parent), view_(new FileView(this)) {
  listlook::Dress(this, view_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setUniformItemSizes(true);
  // Rows a little taller than the text.
  view_->setItemDelegate(new listlook::RowDelegate({.inset = 1, .rightPad = 1, .heightPad = 2}, view_));

  auto* view = static_cast<FileView*>(view_);
  connect(view_, &QListWidget::itemSelectionChanged, this, [this, view] {
    if (quiet_) return;
    view->movedThisPress = true;
    emit Click();
  });
  // itemClicked follows the release; when the press already moved the selection, Click has gone
  // out.
  connect(view_, &QListWidget::itemClicked, this, [this, view] {
    if (!view->movedThisPress) emit Click();  // a click on the name already selected
  });
  connect(view_, &QListWidget::itemDoubleClicked, this, &FileList::DblClick);

  // path_ is still empty here, so the pattern is stored without listing anything.
  SetPattern(QStringLiteral("*.cfg"));
}

void FileList::paintEvent(QPaintEvent*) { listlook::PaintBorder(this); }

// When Normalized gives nothing, the raw text is kept and Refresh reports whether it can be
// listed.
bool FileList::SetPath(const QString& folder) {
  const QString clean = FolderList::Normalized(folder);
  path_ = clean.isEmpty() ? folder : clean;
  return Refresh();
}

// "*.cfg; *.txt" gives two case-insensitive expressions, and blank parts are skipped. An empty
// pattern leaves no expressions, so Matches accepts every file.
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

// quiet_ keeps clear from emitting Click. A relative or unreadable folder leaves the list empty
// and returns false. QDir::Files leaves out folders, and the names are sorted afterwards by
// NameBefore.
bool FileList::Refresh() {
  quiet_ = true;
  view_->clear();
  const bool readable = path_.startsWith(QLatin1Char('/')) && FolderList::CanRead(path_);
  if (readable) {
    QStringList names;
    for (const QString& name : QDir(path_).entryList(QDir::Files, QDir::NoSort))
      if (Matches(name)) names << name;
    std::sort(names.begin(), names.end(), listlook::NameBefore);
    view_->addItems(names);
  }
  quiet_ = false;
  return readable;
}

int FileList::Count() const { return view_->count(); }

// An index outside the list gives an empty string, so FileName with no selection (index -1) is
// empty.
QString FileList::Item(int index) const {
  const QListWidgetItem* item = view_->item(index);
  return item ? item->text() : QString();
}

QString FileList::FileName() const { return Item(SelectedIndex()); }

int FileList::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = view_->selectedItems();
  return selected.isEmpty() ? -1 : view_->row(selected.first());
}

// -1 clears the selection, and any index outside -1 to Count()-1 returns false without changing
// anything. quiet_ keeps these moves from emitting Click.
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
