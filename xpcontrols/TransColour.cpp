#include "TransColour.h"

#include <QWidget>

namespace halvorn::xp {

QRegion RegionWithoutColour(const QImage& surface, QSize inner, QRgb key) {
  QRegion region(0, 0, inner.width(), inner.height());
  const QRgb wanted = key & 0xFFFFFFu;
  const int rows = qMin(kKeyColourRows, qMin(inner.height(), surface.height()));
  const int columns = qMin(inner.width(), surface.width());
  for (int y = 0; y < rows; ++y) {
    // Runs of key pixels go out as one rectangle each.
    int x = 0;
    while (x < columns) {
      if ((surface.pixel(x, y) & 0xFFFFFFu) != wanted) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns && (surface.pixel(x, y) & 0xFFFFFFu) == wanted) ++x;
      region -= QRegion(from, y, x - from, 1);
    }
  }
  return region;
}

namespace {

// The rows searched for the key of what `window` paints. A shaped window
// paints nothing outside its shape; the caller takes the shape away first.
QImage PaintedKeyRows(QWidget* window) {
  if (!window || window->width() <= 0 || window->height() <= 0) return {};
  const int height = qMin(kKeyColourRows, window->height());
  QImage image(window->width(), height, QImage::Format_RGB32);
  image.fill(Qt::black);
  window->render(&image, QPoint(), QRegion(0, 0, window->width(), height));
  return image;
}

}  // namespace

QImage WindowSurface(QWidget* window) {
  if (!window) return {};
  const QRegion shape = window->mask();
  if (!shape.isEmpty()) window->clearMask();
  QImage image = PaintedKeyRows(window);
  if (!shape.isEmpty()) window->setMask(shape);
  return image;
}

void MakeColourTransparent(QWidget* window, QRgb key) {
  if (!window) return;
  if (!window->mask().isEmpty()) window->clearMask();
  const QImage surface = PaintedKeyRows(window);
  window->setMask(RegionWithoutColour(surface, window->size(), key));
}

}  // namespace halvorn::xp
