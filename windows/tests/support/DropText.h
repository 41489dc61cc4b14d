#pragma once
// Test-only: text dropped into a box as a drag from another program brings it.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace halvorn::windows::test {

// Drops `text` at the middle of `target`.
inline void DropText(QWidget* target, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

}  // namespace halvorn::windows::test
