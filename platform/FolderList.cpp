/*
 * Builds the folder chooser's rows from the current path and its subfolders, and turns a
 * double-click or Enter on a row into a new current path. SetPath normalises and checks the path,
 * stores it in path_, and then Rebuild clears the list. Rebuild adds the root, one open row per
 * folder down to the current one, and the sorted subfolders, each row carrying its full path,
 * level and open state in item data roles. ShowCurrent scrolls after each rebuild and each
 * viewport resize, and OpenRow sends the picked row's path back through SetPath, listing the
 * current folder afresh when that fails.
 */
#include "FolderList.h"

#include <dirent.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <algorithm>

#include "ListLook.h"

namespace halvorn::platform {
namespace {

using listlook::NameBefore;
using listlook::RowDelegate;

// Item data roles: the absolute folder path a row opens, its indentation level (0 for the root),
// and whether it belongs to the open path.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kOpenRole = Qt::UserRole + 2;
// Pixels of indent per level; a row at level 3 starts 21 pixels in.
constexpr int kIndentPixels = 7;

// Gives names, not paths; QDir::Hidden brings in dot-folders and NoSort leaves the order to
// NameBefore, so "b", "A", ".x" come out as ".x", "A", "b".
QStringList Subfolders(const QString& folder) {
  QStringList names =
      QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
  // The listing lets a link to anything but a file through, a device for one;
  // only what leads to a folder is a folder.
  names.removeIf([&folder](const QString& name) { return !QFileInfo(folder + QLatin1Char('/') + name).isDir(); });
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

// Drawn by hand at 16 by 16: a tab above the body, the open form adding a slanted front flap over
// a back panel, the closed form a light line under its top edge.
QIcon FolderIcon(bool open) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QColor edge(176, 128, 32);
  const QColor back(240, 196, 88);
  const QColor front(255, 224, 136);
  p.setPen(edge);
  p.setBrush(back);
  p.drawRect(1, 2, 5, 2);  // tab
  if (open) {
    p.drawRect(1, 4, 12, 9);
    const QPoint flap[] = {{4, 7}, {15, 7}, {13, 13}, {1, 13}};
    p.setBrush(front);
    p.drawPolygon(flap, 4);
  } else {
    p.setBrush(front);
    p.drawRect(1, 4, 13, 9);
    p.setPen(QColor(255, 244, 200));
    p.drawLine(2, 5, 13, 5);
  }
  QIcon icon(pixmap);
  icon.addPixmap(pixmap, QIcon::Selected);  // no tint on the current folder
  return icon;
}

// Shifts each row right by its level; the selection mark covers the
// indented part only.
class IndentDelegate : public RowDelegate {
 public:
  // An empty Spacing sets no markGap, so a selected row is marked only from its indented edge
  // rightwards.
  explicit IndentDelegate(QObject* parent) : RowDelegate({}, parent) {}

 protected:
  int Inset(const QModelIndex& index) const override { return index.data(kLevelRole).toInt() * kIndentPixels; }
};

}  // namespace

// Works on the text alone without touching the disk: "/a/./b/../c//" splits into a, ., b, .., c,
// drops "." and lets ".." pop b, giving "/a/c".
QString FolderList::Normalized(const QString& path) {
  if (!path.startsWith(QLatin1Char('/'))) return {};
  QStringList parts;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      if (!parts.isEmpty()) parts.removeLast();  // nothing lies above the root
      continue;
    }
    parts << part;
  }
  // An empty parts list yields just "/", so "/", "//" and "/.." all become the root.
  return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// Opening the directory stream is the test; it fails for a missing path, a non-folder or an
// unreadable folder, and the stream is closed at once.
bool FolderList::CanRead(const QString& folder) {
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (dir == nullptr) return false;
  ::closedir(dir);
  return true;
}

FolderList::FolderList(QWidget* parent) : QWidget(parent), view_(new QListWidget(this)) {
  listlook::Dress(this, view_);
  view_->setIconSize(QSize(16, 16));
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setUniformItemSizes(true);
  view_->setItemDelegate(new IndentDelegate(view_));
  // Key presses arrive at the view itself and resizes at its viewport, so eventFilter tells them
  // apart by the watched object.
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  connect(view_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenRow(view_->row(item)); });

  // An unreadable home folder leaves path_ empty, so the root is tried instead.
  if (!SetPath(QDir::homePath())) SetPath(QStringLiteral("/"));
}

void FolderList::paintEvent(QPaintEvent*) { listlook::PaintBorder(this); }

bool FolderList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::Resize) {
    ShowCurrent();  // the rows that fit have changed
  } else if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is consumed here so the list does not also act on it; other keys go on to the default
    // handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenRow(view_->currentRow());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool FolderList::SetPath(const QString& path) {
  const QString folder = Normalized(path);
  // A rejected path returns before path_ is touched, so the list and Path() keep the previous
  // folder.
  if (folder.isEmpty() || !CanRead(folder)) return false;
  // Compared after normalising, so "/usr/" after "/usr" rebuilds the list but sends no Change.
  const bool changed = folder != path_;
  path_ = folder;
  Rebuild(Subfolders(folder));
  if (changed) emit Change();
  return true;
}

// False before any successful SetPath, since path_ is still empty then.
bool FolderList::Refresh() { return !path_.isEmpty() && SetPath(path_); }

void FolderList::Rebuild(const QStringList& subfolders) {
  view_->clear();
  const QIcon open = FolderIcon(true);
  const QIcon closed = FolderIcon(false);
  auto add = [&](const QString& text, const QString& folder, int level, bool isOpen) {
    auto* item = new QListWidgetItem(isOpen ? open : closed, text, view_);
    item->setData(kPathRole, folder);
    item->setData(kLevelRole, level);
    item->setData(kOpenRole, isOpen);
  };

  // For path_ "/usr/lib" the rows are "/" (level 0), "usr" (level 1, path "/usr"), "lib" (level 2,
  // path "/usr/lib"), then its subfolders at level 3.
  add(QStringLiteral("/"), QStringLiteral("/"), 0, true);
  QString folder;
  const QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    folder += QLatin1Char('/') + part;
    add(part, folder, static_cast<int>(folder.count(QLatin1Char('/'))), true);
  }
  const int current = view_->count() - 1;
  // The root already ends in "/", so its children get "/name" rather than "//name".
  const QString prefix = path_ == QLatin1String("/") ? path_ : path_ + QLatin1Char('/');
  for (const QString& name : subfolders) add(name, prefix + name, current + 1, false);

  view_->setCurrentRow(current);
  ShowCurrent();
}

void FolderList::ShowCurrent() {
  // The parent above the current folder where there is room, the subfolders
  // below it.
  const int current = CurrentRow();
  // Skips scrolling when the list has no row for the current folder, as when a resize arrives
  // before any path has been listed.
  if (current >= view_->count()) return;
  // Two scrolls in order: the parent row goes to the top first, then the current row is brought
  // into view should a short viewport leave it hidden; for current row 4, row 3 is put at the top.
  view_->scrollToItem(view_->item(std::max(0, current - 1)), QAbstractItemView::PositionAtTop);
  view_->scrollToItem(view_->item(current));
}

int FolderList::Count() const { return view_->count(); }

QString FolderList::ItemText(int row) const {
  const QListWidgetItem* item = view_->item(row);
  return item ? item->text() : QString();
}

QString FolderList::ItemPath(int row) const {
  const QListWidgetItem* item = view_->item(row);
  return item ? item->data(kPathRole).toString() : QString();
}

int FolderList::ItemLevel(int row) const {
  const QListWidgetItem* item = view_->item(row);
  return item ? item->data(kLevelRole).toInt() : -1;
}

bool FolderList::ItemIsOpen(int row) const {
  const QListWidgetItem* item = view_->item(row);
  return item && item->data(kOpenRole).toBool();
}

// Derived from the path, not the selection: "/usr/lib" has two slashes, so its row is 2, matching
// the order Rebuild adds rows in.
int FolderList::CurrentRow() const {
  return path_ == QLatin1String("/") ? 0 : static_cast<int>(path_.count(QLatin1Char('/')));
}

bool FolderList::OpenRow(int row) {
  const QListWidgetItem* item = view_->item(row);
  if (item == nullptr) return false;
  if (SetPath(item->data(kPathRole).toString())) return true;
  // The folder has gone or cannot be entered: stay here, showing what the
  // current folder holds now.
  QApplication::beep();
  // When the current folder cannot be listed either, the old rows stay and only the current-row
  // mark is moved back to the current folder.
  if (!Refresh()) view_->setCurrentRow(CurrentRow());
  return false;
}

}  // namespace halvorn::platform
