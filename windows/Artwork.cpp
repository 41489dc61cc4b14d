#include "Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include "Fonts.h"

namespace halvorn::windows {
namespace {

QColor Mix(const QColor& a, const QColor& b, double t) {
  t = qBound(0.0, t, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor WhiteAlpha(int alpha) { return QColor(255, 255, 255, alpha); }

// A straight gradient from `start` at `from` to `end` at `to`.
QLinearGradient Gradient(QPointF from, QPointF to, const QColor& start, const QColor& end) {
  QLinearGradient gradient(from, to);
  gradient.setColorAt(0.0, start);
  gradient.setColorAt(1.0, end);
  return gradient;
}

// A flat shadow of `shape` set off down and right by `offset`; leaves no pen.
void DropShadow(QPainter& p, const QPainterPath& shape, double offset, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(shape.translated(offset, offset));
}

// An opaque canvas for the 24-bit pictures, painted as 32-bit and stored as
// 24-bit at the end.
QImage OpaqueCanvas(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

QImage TransparentCanvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage As24Bit(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }
QImage AsAlpha(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Fills rows [top, bottom) with a vertical gradient from `from` to `to`, one
// flat colour per row, so rows can be matched exactly by the window's shapes.
void FillRows(QPainter& p, int width, int top, int bottom, const QColor& from, const QColor& to) {
  const int rows = bottom - top;
  for (int y = top; y < bottom; ++y) {
    const double t = rows > 1 ? static_cast<double>(y - top) / (rows - 1) : 0.0;
    p.fillRect(0, y, width, 1, Mix(from, to, t));
  }
}

// A rifle in side view, muzzle to the right, in a 100 x 30 box.
QPainterPath RifleShape() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  auto poly = [&path](std::initializer_list<QPointF> points) {
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
  };
  // Stock, with a straight comb and a sloping belly.
  poly({{0, 9}, {6, 9}, {24, 10.5}, {27, 10.5}, {27, 17}, {22, 18}, {5, 25}, {0, 25}});
  // Receiver and rear sight.
  poly({{24, 8}, {63, 8}, {63, 15.5}, {24, 15.5}});
  poly({{29, 6}, {37, 6}, {38, 8}, {28, 8}});
  // Pistol grip.
  poly({{33, 15}, {40, 15}, {37.5, 25}, {31, 25}});
  // Trigger guard.
  poly({{39, 15}, {46, 15}, {46, 18.5}, {40, 18.5}});
  // Curved magazine.
  poly({{46, 15}, {53, 15}, {55, 21}, {57.5, 27}, {50.5, 29}, {48, 22}});
  // Hand guard, barrel, front sight and muzzle.
  poly({{63, 8.5}, {82, 9.5}, {82, 14.5}, {63, 15.5}});
  poly({{82, 10.5}, {96, 10.5}, {96, 12.5}, {82, 12.5}});
  poly({{86, 6.5}, {88, 6.5}, {88.5, 10.5}, {85.5, 10.5}});
  poly({{96, 9.8}, {100, 9.8}, {100, 13.2}, {96, 13.2}});
  return path.simplified();
}

QPainterPath StarShape(QPointF centre, double outer, double inner) {
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = qDegreesToRadians(-90.0 + i * 36.0);
    points << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

// Letters `text` along a circle of `radius` about `centre`, centred on the
// angle `middleDeg` (0 = right, 90 = down). On the upper arc the letters stand
// with their feet toward the centre; on the lower arc with their heads toward
// it, so both read left to right.
void LetterAlongArc(QPainter& p, QPointF centre, double radius, double middleDeg, bool upperArc,
                    const QString& text, const QFont& font, const QColor& colour, double spacing) {
  const QFontMetricsF fm(font);
  double total = 0;
  for (const QChar ch : text) total += fm.horizontalAdvance(ch) + spacing;
  total -= spacing;
  const double span = qRadiansToDegrees(total / radius);
  const double capHalf = fm.capHeight() / 2.0;
  double angle = upperArc ? middleDeg - span / 2 : middleDeg + span / 2;
  p.save();
  p.setFont(font);
  p.setPen(colour);
  for (const QChar ch : text) {
    const double w = fm.horizontalAdvance(ch);
    const double step = qRadiansToDegrees((w + spacing) / radius);
    const double half = qRadiansToDegrees((w / 2) / radius);
    const double at = upperArc ? angle + half : angle - half;
    p.save();
    p.translate(centre);
    if (upperArc) {
      p.rotate(at + 90);
      p.drawText(QPointF(-w / 2, -radius + capHalf), QString(ch));
    } else {
      p.rotate(at - 90);
      p.drawText(QPointF(-w / 2, radius + capHalf), QString(ch));
    }
    p.restore();
    angle = upperArc ? angle + step : angle - step;
  }
  p.restore();
}

// A light group panel of the sidebars: a rounded body tinted lighter than the
// gradient, and a near-white heading band across its top.
void GroupPanel(QPainter& p, const QRectF& body, double bandHeight) {
  const double radius = 5;
  QPainterPath outline;
  outline.addRoundedRect(body, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(WhiteAlpha(62));
  p.drawPath(outline);

  // Heading band: the top of the body, rounded above and square below.
  QPainterPath band;
  band.addRoundedRect(QRectF(body.left(), body.top(), body.width(), bandHeight + radius), radius, radius);
  QPainterPath cut;
  cut.addRect(QRectF(body.left(), body.top() + bandHeight, body.width(), radius + 1));
  band = band.subtracted(cut);
  p.setBrush(Gradient(body.topLeft(), body.topRight(), QColor(255, 255, 255), QColor(222, 228, 250)));
  p.drawPath(band);
  p.setPen(QPen(QColor(150, 160, 226), 1));
  p.drawLine(QPointF(body.left() + 0.5, body.top() + bandHeight - 0.5),
             QPointF(body.right() - 0.5, body.top() + bandHeight - 0.5));

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WhiteAlpha(150), 1));
  p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// The sidebars' common ground: a vertical gradient that reaches the bottom
// colour at row `plainFrom` and stays flat below it, with a soft light from
// the top left.
void SidebarGround(QPainter& p, QSize size, int plainFrom) {
  const QColor top(156, 166, 236);
  const QColor bottom = QColor::fromRgb(kSidebarBottomColour);
  FillRows(p, size.width(), 0, plainFrom, top, bottom);
  p.fillRect(0, plainFrom, size.width(), size.height() - plainFrom, bottom);

  // A few very faint diagonal strokes give the ground some grain without
  // standing out behind the buttons.
  p.save();
  p.setClipRect(0, 0, size.width(), plainFrom - 8);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(WhiteAlpha(9), 1));
  for (int x = -size.height(); x < size.width(); x += 6)
    p.drawLine(QPointF(x, 0), QPointF(x + size.height(), size.height()));
  p.restore();

  // Right edge: a thin shade where the sidebar meets the white panel.
  p.fillRect(size.width() - 1, 0, 1, plainFrom, QColor(0, 0, 60, 40));
}

// The icon: a key cap, as on a keyboard, seen from above, with a blue sight
// on its face.
void PaintIcon(QPainter& p, int size) {
  const double s = size;
  p.setRenderHint(QPainter::Antialiasing, true);
  const double margin = size >= 32 ? 1.5 : 0.5;
  const QRectF cap(margin, margin, s - 2 * margin, s - 2 * margin);
  const double capRadius = s * 0.18;

  // The cap's sides, darker toward the bottom.
  p.setBrush(Gradient(cap.topLeft(), cap.bottomLeft(), QColor(206, 216, 242), QColor(96, 114, 184)));
  p.setPen(QPen(QColor(36, 52, 118), size >= 32 ? 1.2 : 1.0));
  p.drawRoundedRect(cap, capRadius, capRadius);

  // The face, set in from the sides and nearer the top.
  const double side = qMax(1.5, s * 0.11);
  const QRectF face(cap.left() + side, cap.top() + side * 0.6, cap.width() - 2 * side,
                    cap.height() - side * 2.4);
  p.setBrush(Gradient(face.topLeft(), face.bottomLeft(), QColor(255, 255, 255), QColor(218, 227, 250)));
  p.setPen(size >= 32 ? QPen(QColor(160, 172, 216), 1.0) : Qt::NoPen);
  p.drawRoundedRect(face, capRadius * 0.7, capRadius * 0.7);

  // The sight: a ring, four marks through it and a dot in the middle.
  const QPointF c = face.center();
  const QColor ink(28, 78, 200);
  const double reach = qMin(face.width(), face.height()) / 2;
  const double pen = size >= 32 ? qMax(1.6, s / 22.0) : 1.2;
  p.setBrush(Qt::NoBrush);
  if (size >= 20) {
    const double ring = reach * 0.62;
    p.setPen(QPen(ink, pen));
    p.drawEllipse(c, ring, ring);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::FlatCap));
    for (int q = 0; q < 4; ++q) {
      const double a = qDegreesToRadians(q * 90.0);
      const QPointF d(std::cos(a), std::sin(a));
      p.drawLine(c + d * (ring * 0.45), c + d * (reach * 0.92));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 40, 40));
    p.drawEllipse(c, pen * 0.75, pen * 0.75);
  } else {
    // Small: a plain cross and dot, kept on whole pixels so it stays sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cx = static_cast<int>(c.x());
    const int cy = static_cast<int>(c.y() + 0.5);
    const int arm = qMax(2, static_cast<int>(reach) - 1);
    p.fillRect(cx - arm, cy, 2 * arm + 1, 1, ink);
    p.fillRect(cx, cy - arm, 1, 2 * arm + 1, ink);
    p.fillRect(cx, cy, 1, 1, QColor(214, 40, 40));
  }
}

// The splash emblem's ring: its centre and radii.
constexpr QPointF kSplashRingCentre(129, 74);
constexpr double kSplashRingOuter = 70;
constexpr double kSplashRingInner = 56;

}  // namespace

QImage SplashGround() {
  QImage image = OpaqueCanvas(kSplashSize);
  QPainter p(&image);
  const int w = kSplashSize.width();
  const int h = kSplashSize.height();

  // Ground: deep blue at the top, light at the bottom where the credit line
  // and the panel stand.
  FillRows(p, w, 0, 60, QColor(18, 44, 128), QColor(36, 76, 170));
  FillRows(p, w, 60, 150, QColor(36, 76, 170), QColor(104, 136, 220));
  FillRows(p, w, 150, h, QColor(104, 136, 220), QColor(150, 174, 236));

  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre = kSplashRingCentre;

  // Soft light behind the emblem.
  QRadialGradient glow(centre, 130);
  glow.setColorAt(0.0, WhiteAlpha(58));
  glow.setColorAt(0.6, WhiteAlpha(14));
  glow.setColorAt(1.0, WhiteAlpha(0));
  p.fillRect(image.rect(), glow);

  // Emblem ring.
  const double outer = kSplashRingOuter;
  const double inner = kSplashRingInner;
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  ring.addEllipse(centre, inner, inner);
  ring.setFillRule(Qt::OddEvenFill);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(12, 32, 100, 150));
  p.drawPath(ring);
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawEllipse(centre, inner, inner);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WhiteAlpha(200), 1.3));
  p.drawEllipse(centre, outer - 0.5, outer - 0.5);
  p.setPen(QPen(WhiteAlpha(150), 1.0));
  p.drawEllipse(centre, inner + 0.5, inner + 0.5);
  p.setPen(QPen(WhiteAlpha(70), 0.8));
  p.drawEllipse(centre, outer - 3, outer - 3);
  p.drawEllipse(centre, inner + 3, inner + 3);

  // (The lettering in the ring comes last, in FinishSplashPicture; nothing
  // else touches its pixels.)
  for (const double deg : {-138.0, -42.0, 138.0, 42.0}) {
    const double a = qDegreesToRadians(deg);
    const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * ((outer + inner) / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(at, 1.6, 1.6);
  }

  // Rifle silhouette in the ring's upper half, above the banner.
  {
    const QPainterPath rifle = RifleShape();
    p.save();
    p.translate(centre.x() - 30, 21);
    p.scale(0.60, 0.62);
    DropShadow(p, rifle, 1.4, QColor(8, 24, 80, 110));
    p.setBrush(Gradient({0, 0}, {0, 30}, QColor(246, 250, 255), QColor(188, 206, 246)));
    p.drawPath(rifle);
    p.restore();
  }

  // Banner across the ring's middle, under the window's title label.
  {
    const QRectF main(24, 40, 210, 63);
    const double tailDrop = 8;
    auto tail = [&](bool left) {
      const double x0 = left ? 6.0 : 252.0;
      const double x1 = left ? 30.0 : 228.0;
      const double notch = left ? 13.0 : 245.0;
      QPolygonF shape;
      shape << QPointF(x0, main.top() + tailDrop) << QPointF(x1, main.top() + tailDrop)
            << QPointF(x1, main.bottom() + tailDrop) << QPointF(x0, main.bottom() + tailDrop)
            << QPointF(notch, main.center().y() + tailDrop);
      p.setPen(QPen(WhiteAlpha(110), 1));
      p.setBrush(QColor(40, 70, 160));
      p.drawPolygon(shape);
      // The fold where the tail passes behind the banner.
      QPolygonF fold;
      const double fx = left ? main.left() : main.right();
      const double fx2 = left ? main.left() + 6 : main.right() - 6;
      fold << QPointF(fx, main.bottom()) << QPointF(fx2, main.bottom() + tailDrop)
           << QPointF(fx, main.bottom() + tailDrop);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(22, 44, 118));
      p.drawPolygon(fold);
    };
    tail(true);
    tail(false);
    QLinearGradient band(main.topLeft(), main.bottomLeft());
    band.setColorAt(0.0, QColor(88, 124, 214));
    band.setColorAt(0.5, QColor(72, 108, 200));
    band.setColorAt(1.0, QColor(58, 92, 184));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(main);
    p.setPen(QPen(WhiteAlpha(190), 1));
    p.drawLine(QPointF(main.left(), main.top() + 0.5), QPointF(main.right(), main.top() + 0.5));
    p.drawLine(QPointF(main.left(), main.bottom() - 0.5), QPointF(main.right(), main.bottom() - 0.5));
    p.setPen(QPen(WhiteAlpha(60), 1));
    p.drawLine(QPointF(main.left(), main.top() + 2.5), QPointF(main.right(), main.top() + 2.5));
    p.drawLine(QPointF(main.left(), main.bottom() - 2.5), QPointF(main.right(), main.bottom() - 2.5));
  }

  // Three small stars in the ring's lower half, under the banner.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 215));
  for (const double dx : {-14.0, 0.0, 14.0})
    p.drawPath(StarShape(QPointF(centre.x() + dx, dx == 0.0 ? 119.5 : 118.0), 4.2, 1.8));

  // The light panel for the progress texts.
  {
    const QRectF panel = QRectF(kSplashPanelRect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(QColor(10, 30, 100, 60));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(panel.translated(1, 1.5), 6, 6);
    p.setBrush(Gradient(panel.topLeft(), panel.bottomLeft(), QColor(250, 252, 255),
                        QColor::fromRgb(kDialogPanelColour)));
    p.setPen(QPen(QColor(70, 98, 186), 1));
    p.drawRoundedRect(panel, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WhiteAlpha(230), 1));
    p.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 5, 5);
    // A fine rule between the heading and the progress lines.
    p.setPen(QPen(QColor(160, 176, 228), 1));
    p.drawLine(QPointF(kSplashMessageRect.left(), 194.5), QPointF(kSplashPanelRect.right() - 10, 194.5));
  }

  // A crisp dark edge around the whole picture.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QColor(14, 34, 100));
  p.drawRect(0, 0, w - 1, h - 1);
  p.end();
  return image;
}

QImage FinishSplashPicture(QImage ground) {
  QPainter p(&ground);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Lettering in the ring: the short name above, the product's trade below.
  const double middle = (kSplashRingOuter + kSplashRingInner) / 2;
  LetterAlongArc(p, kSplashRingCentre, middle, -90, true, QStringLiteral("HLVN"), platform::TahomaFont(7.5, true),
                 QColor(255, 255, 255), 7);
  LetterAlongArc(p, kSplashRingCentre, middle, 90, false, QStringLiteral("BIND SCRIPTS"),
                 platform::TahomaFont(6, true), QColor(226, 234, 255), 1.6);
  p.end();
  return As24Bit(ground);
}

QImage SplashPicture() { return FinishSplashPicture(SplashGround()); }

QImage InfoSign() {
  QImage image = TransparentCanvas(kInfoSignSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);

  QPainterPath bubble;
  bubble.addEllipse(QRectF(1.5, 1.5, 31, 27));
  QPainterPath tail;
  tail.moveTo(8.5, 22);
  tail.lineTo(4.5, 34.5);
  tail.lineTo(17, 27);
  tail.closeSubpath();
  bubble = bubble.united(tail).simplified();

  DropShadow(p, bubble, 1.2, QColor(0, 20, 80, 55));

  QLinearGradient fill(0, 1, 0, 30);
  fill.setColorAt(0.0, QColor(255, 255, 255));
  fill.setColorAt(0.7, QColor(255, 255, 255));
  fill.setColorAt(1.0, QColor(236, 241, 253));
  p.setBrush(fill);
  p.setPen(QPen(QColor(58, 88, 170), 1.1));
  p.drawPath(bubble);

  // The letter i: a round dot over a stem with serifs.
  p.setPen(Qt::NoPen);
  p.setBrush(Gradient({0, 5}, {0, 25}, QColor(52, 118, 236), QColor(20, 64, 186)));
  p.drawEllipse(QPointF(17.5, 7.8), 2.6, 2.6);
  QPainterPath stem;
  stem.addRect(QRectF(15.5, 12, 4, 11.5));
  stem.addRect(QRectF(13.5, 12, 2.5, 2.2));
  stem.addRect(QRectF(13.5, 21.5, 8, 2.2));
  p.drawPath(stem.simplified());
  p.end();
  return AsAlpha(image);
}

QImage MainSidebar() {
  QImage image = OpaqueCanvas(kMainSidebarSize);
  QPainter p(&image);
  SidebarGround(p, kMainSidebarSize, kMainSidebarPlainFrom);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Behind "Options Menu", "New Script" and "Edit Menu" with their buttons.
  GroupPanel(p, QRectF(9, 14, 139, 197), 26);
  GroupPanel(p, QRectF(9, 229, 139, 198), 26);
  GroupPanel(p, QRectF(9, 442, 139, 103), 26);
  p.end();
  return As24Bit(image);
}

QImage HeaderBar(const QList<int>& borders) {
  QImage image = OpaqueCanvas(kHeaderBarSize);
  QPainter p(&image);
  const int w = kHeaderBarSize.width();
  FillRows(p, w, 0, 18, QColor(255, 255, 255), QColor(218, 225, 248));
  p.fillRect(0, 0, w, 1, QColor(236, 240, 252));
  p.fillRect(0, 18, w, 1, QColor(176, 186, 232));
  p.fillRect(0, 19, w, 1, QColor::fromRgb(kSidebarBottomColour));
  p.fillRect(0, 1, 1, 17, QColor(200, 208, 240));
  p.fillRect(w - 1, 1, 1, 17, QColor(200, 208, 240));
  for (const int x : borders) {
    p.fillRect(x - 1, 4, 1, 12, QColor(168, 180, 226));
    p.fillRect(x, 4, 1, 12, QColor(255, 255, 255));
  }
  p.end();
  return As24Bit(image);
}

QImage HelpSidebar() {
  QImage image = OpaqueCanvas(kHelpSidebarSize);
  QPainter p(&image);
  // The window shows the top 425 rows; the gradient settles well before.
  SidebarGround(p, kHelpSidebarSize, 400);
  p.setRenderHint(QPainter::Antialiasing, true);
  GroupPanel(p, QRectF(8, 14, 123, 171), 26);
  p.setFont(platform::TahomaFont(8.25, true));
  p.setPen(Qt::black);
  p.drawText(QRectF(17, 14, 110, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Help Topics"));

  // A faint question-mark badge lower down.
  const QPointF c(69, 292);
  p.setPen(QPen(WhiteAlpha(70), 3));
  p.setBrush(WhiteAlpha(22));
  p.drawEllipse(c, 42, 42);
  p.setPen(QPen(WhiteAlpha(40), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 36, 36);
  QFont mark = platform::TahomaFont(40, true);
  p.setFont(mark);
  p.setPen(WhiteAlpha(85));
  p.drawText(QRectF(c.x() - 40, c.y() - 40, 80, 80), Qt::AlignCenter, QStringLiteral("?"));
  p.end();
  return As24Bit(image);
}

QImage ProgramIconImage(int size) {
  if (size < 1) return {};
  QImage image = TransparentCanvas(QSize(size, size));
  QPainter p(&image);
  PaintIcon(p, size);
  p.end();
  return AsAlpha(image);
}

// Kept for the whole run, never destroyed: pictures must not outlive the
// application object, which goes before any static would.
const QIcon& ProgramIcon() {
  static const QIcon* const icon = [] {
    auto* made = new QIcon;
    for (const int size : {48, 32, 16}) made->addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return made;
  }();
  return *icon;
}

const QImage& ProgramFrameIcon() {
  static const QImage* const image = new QImage(ProgramIconImage(16));
  return *image;
}

}  // namespace halvorn::windows
