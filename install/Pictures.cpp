/*
 * Paints the setup's pictures with QPainter instead of loading them from files. One helper draws
 * the computer and setup box on a 41 x 39 grid. SetupBoxPicture paints it once at that size, and
 * SetupIcon paints it again, scaled, at three icon sizes. LogoPicture stands apart: an opaque
 * background, a key cap under cross-hairs, and the product name.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace halvorn::install {
namespace {

// The computer and the box, drawn on a 41 x 39 grid.
void PaintSetupBox(QPainter& p) {
  // Set here, not by the callers, because the painters made in SetupIcon set no hints of their
  // own.
  p.setRenderHint(QPainter::Antialiasing, true);
  // Monitor.
  p.setPen(QPen(QColor(64, 64, 72), 1));
  p.setBrush(QColor(206, 206, 198));
  // With a 1 pixel pen, the .5 coordinates put each edge on pixel centres, so outlines stay one
  // pixel sharp at the 41 x 39 size.
  p.drawRoundedRect(QRectF(2.5, 1.5, 28, 22), 2, 2);
  QLinearGradient screen(0, 4, 0, 20);
  screen.setColorAt(0, QColor(58, 110, 196));
  screen.setColorAt(1, QColor(18, 48, 120));
  p.setBrush(screen);
  p.setPen(QPen(QColor(90, 90, 96), 1));
  p.drawRect(QRectF(5.5, 4.5, 22, 16));
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(8, 8), QPointF(18, 8));
  p.drawLine(QPointF(8, 11), QPointF(22, 11));
  // Stand and base.
  p.setPen(QPen(QColor(64, 64, 72), 1));
  p.setBrush(QColor(176, 176, 168));
  p.drawRect(QRectF(13.5, 23.5, 6, 4));
  p.drawRoundedRect(QRectF(6.5, 27.5, 20, 4), 1.5, 1.5);

  // The setup box, in front on the right.
  const QPointF front[] = {{20.5, 22.5}, {33.5, 22.5}, {33.5, 37.5}, {20.5, 37.5}};
  // The faces share edges: top and side meet the front along y 22.5 and x 33.5, and share the
  // corner (39.5, 17.5), so the box closes without gaps.
  const QPointF top[] = {{20.5, 22.5}, {26.5, 17.5}, {39.5, 17.5}, {33.5, 22.5}};
  const QPointF side[] = {{33.5, 22.5}, {39.5, 17.5}, {39.5, 32.5}, {33.5, 37.5}};
  p.setPen(QPen(QColor(112, 72, 16), 1));
  p.setBrush(QColor(236, 176, 64));
  p.drawPolygon(front, 4);
  p.setBrush(QColor(252, 216, 120));
  p.drawPolygon(top, 4);
  p.setBrush(QColor(196, 136, 40));
  p.drawPolygon(side, 4);
  // The band around the box and its label.
  p.setPen(QPen(QColor(180, 40, 32), 2));
  p.drawLine(QPointF(27, 23), QPointF(27, 37));
  p.drawLine(QPointF(23.5, 20), QPointF(36.5, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(22, 29, 3.5, 5));
}

}  // namespace

QImage LogoPicture() {
  // No alpha channel and no initial fill are needed, because the sky gradient below covers every
  // pixel.
  QImage image(154, 153, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  QLinearGradient sky(0, 0, 0, 153);
  sky.setColorAt(0, QColor(12, 18, 40));
  sky.setColorAt(0.6, QColor(30, 46, 92));
  sky.setColorAt(1, QColor(8, 10, 22));
  p.fillRect(image.rect(), sky);
  QRadialGradient glow(QPointF(77, 62), 58);
  glow.setColorAt(0, QColor(255, 160, 48, 90));
  glow.setColorAt(1, QColor(255, 160, 48, 0));
  p.fillRect(image.rect(), glow);

  // A key cap, seen a little from above.
  const QRectF cap(47, 34, 60, 52);
  p.setPen(QPen(QColor(20, 20, 24), 1.5));
  p.setBrush(QColor(150, 152, 160));
  p.drawRoundedRect(cap, 8, 8);
  QLinearGradient face(0, cap.top() + 4, 0, cap.bottom() - 10);
  face.setColorAt(0, QColor(246, 246, 250));
  face.setColorAt(1, QColor(196, 198, 208));
  p.setBrush(face);
  p.setPen(Qt::NoPen);
  // The inset is 7 at the sides, 4 at the top and 12 at the bottom. For the 60 x 52 cap at (47,
  // 34), the face spans (54, 38) to (100, 74), which leaves a thicker grey rim below as the key's
  // front.
  p.drawRoundedRect(cap.adjusted(7, 4, -7, -12), 6, 6);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(28);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(30, 36, 64));
  p.drawText(cap.adjusted(7, 4, -7, -12), Qt::AlignCenter, QStringLiteral("H"));

  // Cross-hairs over the key.
  const QPointF centre = cap.center() + QPointF(0, -4);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 140, 24), 3));
  p.drawEllipse(centre, 44, 44);
  // Flat caps end each tick exactly at its points. The side ticks run from 52 in to 36 and cross
  // the ring at 44; the top and bottom ticks run only from 52 to 46, outside it.
  p.setPen(QPen(QColor(255, 140, 24), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre + QPointF(-52, 0), centre + QPointF(-36, 0));
  p.drawLine(centre + QPointF(36, 0), centre + QPointF(52, 0));
  p.drawLine(centre + QPointF(0, -52), centre + QPointF(0, -46));
  p.drawLine(centre + QPointF(0, 46), centre + QPointF(0, 52));

  // The product name.
  font.setPixelSize(19);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 116, 154, 26), Qt::AlignCenter, QStringLiteral("HALVORN"));
  p.setPen(QPen(QColor(255, 140, 24), 2));
  p.drawLine(QPointF(34, 143), QPointF(120, 143));
  return image;
}

QImage SetupBoxPicture() {
  QImage image(41, 39, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised; without this fill, the area around the drawing would
  // not be transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintSetupBox(p);
  return image;
}

QIcon SetupIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const double scale = size / 41.0;
    // The scale fits the width of 41, so the height of 39 comes out shorter and is centred. At 16
    // pixels the scale is about 0.39, the height about 15.2, and the offset about 0.39.
    p.translate(0, (size - 39 * scale) / 2);
    p.scale(scale, scale);
    PaintSetupBox(p);
    // Ends the painting before the image becomes a pixmap, since the painter is still active on
    // it.
    p.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace halvorn::install
