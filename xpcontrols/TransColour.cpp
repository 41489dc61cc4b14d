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

QImage WindowSurface(QWidget* window) {
  if (!window || window->width() <= 0 || window->height() <= 0) return {};
  const QRegion shape = window->mask();
  if (!shape.isEmpty()) window->clearMask();
  QImage image(window->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  window->render(&image);
  if (!shape.isEmpty()) window->setMask(shape);
  return image;
}

void MakeColourTransparent(QWidget* window, QRgb key) {
  if (!window) return;
  const QImage surface = WindowSurface(window);
  window->setMask(RegionWithoutColour(surface, window->size(), key));
}

}  // namespace halvorn::xp
