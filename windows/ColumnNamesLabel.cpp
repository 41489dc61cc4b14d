/*
 * Draws a label's column names, each at a pixel start of its own rather than where the blanks in
 * its text would put it. Until it has a start for every name, it falls back to plain label
 * drawing. The size hint and the painting both work from the same split of the text and the same
 * starts.
 */
#include "ColumnNamesLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace halvorn::windows {

void ColumnNamesLabel::SetNameStarts(QList<int> starts) {
  starts_ = std::move(starts);
  // The size hint depends on the starts, so the layout is told to ask for it again.
  updateGeometry();
  update();
}

QStringList ColumnNamesLabel::Names() const {
  // Runs of two or more blanks split the names, so "Bind Key    Script Type" gives "Bind Key" and
  // "Script Type". Leading or trailing blanks give no name.
  static const QRegularExpression kParting(QStringLiteral(" {2,}"));
  return text().split(kParting, Qt::SkipEmptyParts);
}

bool ColumnNamesLabel::Placed() const { return starts_.size() >= Names().size(); }

QSize ColumnNamesLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  if (!Placed()) return size;
  const QStringList names = Names();
  const QFontMetrics metrics(font());
  const QMargins margins = contentsMargins();
  for (int i = 0; i < names.size(); ++i)
    size.setWidth(std::max(size.width(), margins.left() + starts_[i] + metrics.horizontalAdvance(names[i]) +
                                             margins.right()));
  return size;
}

void ColumnNamesLabel::paintEvent(QPaintEvent* event) {
  if (!Placed()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QRect contents = contentsRect();
  const int flags = static_cast<int>((alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft) | Qt::TextSingleLine;
  const QStringList names = Names();
  for (int i = 0; i < names.size(); ++i) {
    const QRect box = contents.adjusted(starts_[i], 0, 0, 0);
    style()->drawItemText(&painter, box, flags, palette(), isEnabled(), names[i], foregroundRole());
  }
}

}  // namespace halvorn::windows
