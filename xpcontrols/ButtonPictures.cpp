/*
 * Paints the button pictures in code. The push-button strip is built pixel by pixel from vertical
 * colour ramps, and each title-bar glyph strip is built from QPainter-drawn tiles with a diagonal
 * gradient under a glyph. PushButtonStrip and GlyphStrip each build their images once, in
 * function-local statics on first call, and hand out references to them. PaintTile draws one tile
 * and then calls a glyph painter. TileStripImage places several looks side by side. MakeGlyphStrip
 * picks the painter for a glyph index from a table whose order must follow the Glyph enum.
 */
#include "ButtonPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <array>
#include <initializer_list>
#include <utility>

#include "Shading.h"

namespace halvorn::xp {
namespace {

// Colour at `t` (0..1) along a ramp of stops in increasing order.
QColor Ramp(std::initializer_list<std::pair<double, QColor>> stops, double t) {
  // The caller must pass at least one stop, since the first is read unchecked. With stops {0, A},
  // {0.65, B}, a t of 0.325 falls in the first segment at fraction 0.5, so A and B are mixed
  // halfway.
  auto it = stops.begin();
  if (t <= it->first) return it->second;
  for (auto next = it + 1; next != stops.end(); it = next, ++next) {
    if (t <= next->first) return Mix(it->second, next->second, (t - it->first) / (next->first - it->first));
  }
  // A t past the last stop clamps to the last colour, just as a t before the first clamps to the
  // first.
  return it->second;
}

// Takes the colour by value, so the caller's colour keeps its alpha.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// ---- push button ---------------------------------------------------------

// One 18 x 21 cell at column `x0` of the strip. The face shading runs only
// down the cell, and every ring of the border is uniform along its edge, so
// the cell can be stretched edge by edge to any button size.
void PaintPushCell(QImage& strip, int x0, PushCell cell) {
  const int w = kPushCellWidth;
  const int h = kPushCellHeight;
  const bool disabled = cell == kPushDisabled;
  const QColor frame = disabled ? QColor(201, 199, 186) : QColor(0, 60, 116);

  auto face = [&](int y) -> QColor {
    // With h = 21 this is (y - 1) / 18, so row 1 gives 0 and row 19 gives 1. The frame rows 0 and
    // 20 fall just outside 0..1, and Ramp clamps them to its end stops.
    const double t = (y - 1) / double(h - 3);
    switch (cell) {
      case kPushPressed:
        return Ramp({{0.0, QColor(205, 200, 187)}, {0.3, QColor(224, 221, 212)}, {1.0, QColor(242, 241, 236)}}, t);
      case kPushDisabled:
        return QColor(245, 244, 234);
      default:
        return Ramp({{0.0, QColor(255, 255, 255)},
                     {0.65, QColor(245, 244, 240)},
                     {0.85, QColor(236, 235, 229)},
                     {1.0, QColor(214, 208, 197)}},
                    t);
    }
  };
  // Inner border rings of the hover and emphasised looks: outer ring next to
  // the frame, inner ring inside it, both shaded top to bottom.
  auto ring = [&](int y, bool outer) -> QColor {
    const double t = (y - 1) / double(h - 3);
    // ring is only reached for ringed cells, so any cell that is not hover here is the emphasised
    // one, which gets the blue rings.
    if (cell == kPushHover)
      return outer ? Ramp({{0.0, QColor(255, 240, 207)}, {1.0, QColor(229, 151, 0)}}, t)
                   : Ramp({{0.0, QColor(253, 216, 137)}, {1.0, QColor(248, 179, 48)}}, t);
    return outer ? Ramp({{0.0, QColor(206, 231, 255)}, {1.0, QColor(105, 130, 238)}}, t)
                 : Ramp({{0.0, QColor(188, 212, 246)}, {1.0, QColor(137, 173, 228)}}, t);
  };
  const bool ringed = cell == kPushHover || cell == kPushEmphasised;

  auto inner = [&](int x, int y) -> QColor {
    if (ringed) {
      // The ring tests run before the face shading and replace it. The outer test comes first, so
      // where an outer and an inner line cross, the outer colour wins.
      if (x == 1 || x == w - 2 || y == 1 || y == h - 2) return ring(y, true);
      if (x == 2 || x == w - 3 || y == 2 || y == h - 3) return ring(y, false);
    }
    QColor c = face(y);
    if (cell == kPushPressed) {
      // A shadow along the top and left inside the frame.
      if (y == 1 || x == 1) c = Mix(c, QColor(170, 165, 150), 0.35);
    } else if (!disabled) {
      // Soft shading down the right side.
      if (x == w - 2) c = Mix(c, QColor(214, 208, 197), 0.45);
      else if (x == w - 3) c = Mix(c, QColor(214, 208, 197), 0.2);
    }
    return c;
  };

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool left = x == 0, right = x == w - 1, top = y == 0, bottom = y == h - 1;
      QColor c;
      // The branch order matters: corners, then the frame pixels next to corners at alpha 150,
      // then the plain frame, then the inner corners blended with the frame. Together these round
      // each corner.
      if ((left || right) && (top || bottom)) {
        c = Qt::transparent;  // the rounded corner itself
      } else if ((top || bottom) && (x == 1 || x == w - 2)) {
        c = WithAlpha(frame, 150);
      } else if ((left || right) && (y == 1 || y == h - 2)) {
        c = WithAlpha(frame, 150);
      } else if (left || right || top || bottom) {
        c = frame;
      } else if ((x == 1 || x == w - 2) && (y == 1 || y == h - 2)) {
        c = Mix(frame, inner(x, y), 0.55);
      } else {
        c = inner(x, y);
      }
      // The strip must be at least x0 + 18 pixels wide and 21 high for this cell.
      strip.setPixelColor(x0 + x, y, c);
    }
  }
}

// ---- glyph tiles ---------------------------------------------------------

struct TileColours {
  QColor light, mid, dark;
};

// Any tint other than RedOrange gets the blue set.
TileColours BaseColours(TileTint tint) {
  if (tint == TileTint::RedOrange) return {QColor(236, 140, 108), QColor(219, 88, 52), QColor(186, 52, 22)};
  return {QColor(118, 160, 246), QColor(45, 104, 232), QColor(10, 66, 200)};
}

// Each look shifts light, mid and dark by the same mix, which keeps the gradient's shape. The
// normal look keeps the base colours.
TileColours LookColours(TileTint tint, TileLook look) {
  TileColours c = BaseColours(tint);
  auto each = [&c](auto f) {
    c.light = f(c.light);
    c.mid = f(c.mid);
    c.dark = f(c.dark);
  };
  switch (look) {
    case kTileHover: each([](const QColor& x) { return Mix(x, Qt::white, 0.25); }); break;
    case kTilePressed: each([](const QColor& x) { return Mix(x, Qt::black, 0.28); }); break;
    case kTileDisabled: each([](const QColor& x) { return Mix(x, QColor(214, 220, 234), 0.62); }); break;
    default: break;
  }
  return c;
}

void Dot(QPainter& p, int x, int y, const QColor& c) { p.fillRect(QRect(x, y, 1, 1), c); }

// A white diagonal cross, two pixels wide with softened sides.
void PaintClose(QPainter& p, const QRect& r, const QColor& ink) {
  const QColor soft = WithAlpha(ink, 110);
  // The cross spans 9 pixels from offset 6, so it covers pixels 6..14 of a 21-pixel tile on both
  // axes.
  const int x0 = r.left() + 6, y0 = r.top() + 6, n = 9;
  // Pass 0 lays the soft side pixels of both diagonals. Pass 1 then lays full ink on the centre
  // lines, so a soft pixel never covers the other diagonal's centre.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      const int y = y0 + i;
      for (const int x : {x0 + i, x0 + n - 1 - i}) {
        if (pass == 0) {
          Dot(p, x - 1, y, soft);
          Dot(p, x + 1, y, soft);
        } else {
          Dot(p, x, y, ink);
        }
      }
    }
  }
}

void PaintMaximise(QPainter& p, const QRect& r, const QColor& ink) {
  const int x = r.left() + 6, y = r.top() + 6, s = 9;
  p.fillRect(QRect(x, y, s, 2), ink);          // thick title bar
  p.fillRect(QRect(x, y, 1, s), ink);          // left
  p.fillRect(QRect(x + s - 1, y, 1, s), ink);  // right
  p.fillRect(QRect(x, y + s - 1, s, 1), ink);  // bottom
}

void PaintMinimise(QPainter& p, const QRect& r, const QColor& ink) {
  p.fillRect(QRect(r.left() + 6, r.top() + 13, 6, 2), ink);
}

void PaintRestore(QPainter& p, const QRect& r, const QColor& ink) {
  // The back window is offset up and right of the front one, and only its visible parts are
  // filled.
  const int l = r.left(), t = r.top();
  // The back window, only where the front one does not cover it.
  p.fillRect(QRect(l + 8, t + 5, 8, 2), ink);   // its title bar
  p.fillRect(QRect(l + 15, t + 5, 1, 8), ink);  // its right side
  p.fillRect(QRect(l + 13, t + 12, 3, 1), ink); // the end of its bottom
  p.fillRect(QRect(l + 8, t + 5, 1, 3), ink);   // the top of its left side
  // The front window.
  const int x = l + 5, y = t + 8, s = 8;
  p.fillRect(QRect(x, y, s, 2), ink);
  p.fillRect(QRect(x, y, 1, s), ink);
  p.fillRect(QRect(x + s - 1, y, 1, s), ink);
  p.fillRect(QRect(x, y + s - 1, s, 1), ink);
}

PictureStrip MakeGlyphStrip(int glyph) {
  // Indexed by glyph number, so this order must match kGlyphClose..kGlyphRestore.
  static const std::array<void (*)(QPainter&, const QRect&, const QColor&), kGlyphCount> painters = {
      PaintClose, PaintMaximise, PaintMinimise, PaintRestore};
  const TileTint tint = glyph == kGlyphClose ? TileTint::RedOrange : TileTint::Blue;
  // The strip is one row of four looks, in the order normal, hover, pressed, disabled, as
  // TileStripImage casts each column index to TileLook.
  return PictureStrip(TileStripImage(tint, 4, painters[static_cast<std::size_t>(glyph)]), 1, 4);
}

}  // namespace

const PictureStrip& PushButtonStrip() {
  static const PictureStrip strip = [] {
    // ARGB32 keeps the transparent corner pixels. The fill clears any pixel a cell does not set.
    QImage image(kPushCellWidth * kPushCells, kPushCellHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int cell = 0; cell < kPushCells; ++cell)
      PaintPushCell(image, cell * kPushCellWidth, static_cast<PushCell>(cell));
    return PictureStrip(image, 1, kPushCells);
  }();
  return strip;
}

void PaintTile(QPainter& painter, const QRect& tile, TileTint tint, TileLook look, const GlyphPainter& glyph) {
  const TileColours c = LookColours(tint, look);
  // save and restore keep the render hints, pen and brush set here from reaching the caller's
  // painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient fill(tile.topLeft(), tile.bottomRight());
  fill.setColorAt(0.0, c.light);
  fill.setColorAt(0.5, c.mid);
  fill.setColorAt(1.0, c.dark);
  const QColor edge = look == kTileDisabled ? QColor(255, 255, 255, 150) : QColor(255, 255, 255, 235);
  painter.setPen(QPen(edge, 1.0));
  painter.setBrush(fill);
  // Inset by half a pixel so the 1-pixel pen sits on pixel centres inside the tile.
  painter.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
  // Antialiasing is turned off so the pressed shadow and the glyphs land on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (look == kTilePressed) {
    // A shadow inside the top-left edge makes the tile look pushed in.
    const QColor shade(0, 0, 0, 60);
    painter.fillRect(QRect(tile.left() + 2, tile.top() + 1, tile.width() - 4, 1), shade);
    painter.fillRect(QRect(tile.left() + 1, tile.top() + 2, 1, tile.height() - 4), shade);
  }
  const QColor ink = look == kTileDisabled ? Mix(Qt::white, c.mid, 0.3) : QColor(Qt::white);
  // An empty GlyphPainter leaves a bare tile.
  if (glyph) glyph(painter, tile, ink);
  painter.restore();
}

QImage TileStripImage(TileTint tint, int looks, const GlyphPainter& glyph) {
  // Premultiplied ARGB is the format QPainter draws into directly.
  QImage image(kTileSize * looks, kTileSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  for (int look = 0; look < looks; ++look)
    PaintTile(painter, QRect(look * kTileSize, 0, kTileSize, kTileSize), tint, static_cast<TileLook>(look), glyph);
  // The painter is ended before the image is returned by value.
  painter.end();
  return image;
}

const PictureStrip& GlyphStrip(int glyph) {
  // All four strips are built together on the first call.
  static const std::array<PictureStrip, kGlyphCount> strips = {MakeGlyphStrip(0), MakeGlyphStrip(1),
                                                               MakeGlyphStrip(2), MakeGlyphStrip(3)};
  // An out-of-range index falls back to the close strip, so GlyphStrip(7) returns strip 0.
  if (glyph < 0 || glyph >= kGlyphCount) glyph = 0;
  return strips[static_cast<std::size_t>(glyph)];
}

}  // namespace halvorn::xp
