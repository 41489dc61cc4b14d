/*
 * Shared helpers for the list controls: Dress and PaintBorder give a frame and its view one look,
 * NameBefore orders names, and RowDelegate shifts and pads rows, with subclasses free to vary the
 * inset per row.
 */
#include "ListLook.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

#include "Fonts.h"

namespace halvorn::platform::listlook {

void Dress(QWidget* frame, QAbstractItemView* view) {
  auto* layout = new QHBoxLayout(frame);
  // The one-pixel margin leaves the frame's outer ring uncovered for PaintBorder.
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(view);
  view->setFrameShape(QFrame::NoFrame);
  view->setFont(TahomaFont());
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // The selected row stays plainly marked when the list does not have the
  // focus.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  view->setPalette(palette);
  // Focus given to the frame passes straight to the view.
  frame->setFocusProxy(view);
  frame->setFocusPolicy(Qt::StrongFocus);
}

void PaintBorder(QWidget* frame) {
  QPainter painter(frame);
  painter.setPen(QColor(127, 157, 185));
  // Shrunk by one because a one-pixel pen outline spans one pixel more than the rectangle's width
  // and height.
  painter.drawRect(frame->rect().adjusted(0, 0, -1, -1));
}

bool NameBefore(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseInsensitive);
  // Case breaks only ties: "ABC" and "abc" are equal ignoring case, then "ABC" comes first since
  // 'A' has the lower code.
  return c != 0 ? c < 0 : a < b;
}

RowDelegate::RowDelegate(const Spacing& spacing, QObject* parent)
    : QStyledItemDelegate(parent), spacing_(spacing) {}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  // Fills the whole row, inset included, before the item is drawn into the shifted rectangle.
  if (spacing_.markGap && (option.state & QStyle::State_Selected))
    painter->fillRect(option.rect, option.palette.highlight());
  QStyleOptionViewItem shifted = option;
  shifted.rect.adjust(Inset(index), 0, 0, 0);
  QStyledItemDelegate::paint(painter, shifted, index);
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.rwidth() += Inset(index) + spacing_.rightPad;
  if (spacing_.heightPad >= 0)
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + spacing_.heightPad));
  return size;
}

}  // namespace halvorn::platform::listlook
