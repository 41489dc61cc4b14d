#include "CatalogueList.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>

#include "WindowKit.h"

namespace halvorn::windows {

namespace {

constexpr int kNoPick = -2;

bool IsReturn(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CatalogueList::CatalogueList(QWidget* parent, const QString& name, const QString& designText, Typing typing)
    : QComboBox(parent), designText_(designText) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  SetTextBoxLook(this);

  QLineEdit* field = lineEdit();
  if (typing == Typing::Discarded) {
    // Read-only: no character, paste, deletion or undo reaches the text.
    field->setReadOnly(true);
    field->setContextMenuPolicy(Qt::PreventContextMenu);
    field->setAcceptDrops(false);
  }
  field->installEventFilter(this);
  field->setText(designText_);

  // A change of entry, by the user or by code, clicks once; so does the user's
  // pick of the entry already picked. A user's pick of another entry changes
  // the entry first and is then reported as activated: that one clicked already.
  // A picked entry longer than the field shows its start, as typed text would.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    pickedNow_ = index;
    lineEdit()->setCursorPosition(0);
    emit Click();
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    lineEdit()->setCursorPosition(0);
    if (pickedNow_ != index) emit Click();
    pickedNow_ = kNoPick;
  });
}

void CatalogueList::AddEntries(const QStringList& entries) {
  const QString shown = Text();
  const int picked = currentIndex();
  {
    // Adding to an empty list would pick its first entry.
    const QSignalBlocker quiet(this);
    addItems(entries);
    setCurrentIndex(picked);
  }
  if (picked < 0) lineEdit()->setText(shown);
}

void CatalogueList::SetListIndex(int index) {
  if (index < -1 || index >= count()) index = -1;
  setCurrentIndex(index);
  pickedNow_ = kNoPick;
  if (index < 0) lineEdit()->setText(designText_);
}

bool CatalogueList::PickText(const QString& text) {
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  SetListIndex(index);
  return index >= 0;
}

void CatalogueList::showPopup() {
  QAbstractItemView* list = view();
  list->setTextElideMode(Qt::ElideNone);
  int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
  if (count() > maxVisibleItems()) width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  list->setMinimumWidth(width);
  QComboBox::showPopup();
}

void CatalogueList::keyPressEvent(QKeyEvent* event) {
  // Return neither adds the typed text nor picks the entry it names.
  if (IsReturn(event)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool CatalogueList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && IsReturn(event)) {
    event->accept();
    return true;
  }
  // A field that takes no typing has nothing to place a cursor in: a click on
  // it opens the list, as a click on the arrow does. The list opens on the
  // release, so that the release does not reach the open list and close it.
  if (watched == lineEdit() && lineEdit()->isReadOnly() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
       event->type() == QEvent::MouseButtonRelease) &&
      static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (event->type() == QEvent::MouseButtonRelease)
      showPopup();
    else
      setFocus(Qt::MouseFocusReason);
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace halvorn::windows
