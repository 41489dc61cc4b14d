/*
 * Holds one image and paints it unscaled at the widget's top-left corner; each new image schedules
 * a repaint.
 */
#include "PictureLayer.h"

#include <QPainter>
#include <utility>

namespace halvorn::xp {

PictureLayer::PictureLayer(QWidget* parent) : QWidget(parent) {}

void PictureLayer::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PictureLayer::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace halvorn::xp
