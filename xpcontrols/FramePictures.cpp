#include "FramePictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "Shading.h"

namespace halvorn::xp {
namespace {

constexpr int kTitleWidth = 66;
constexpr int kTitleHeight = 29;
constexpr int kEnd = 5;  // columns of each title end

struct Stop {
  int y;
  QRgb colour;
};

// The colours of one look.
struct Scheme {
  std::vector<Stop> title;       // title rows, top to bottom
  QRgb outline;                  // the window's outer edge
  std::array<QRgb, 5> border;    // side border columns, outer to inner
  QRgb gloss;                    // the faint light line inside the outer edge
};

QRgb TitleRow(const Scheme& s, int y) {
  const auto& st = s.title;
  if (y <= st.front().y) return st.front().colour;
  for (std::size_t i = 1; i < st.size(); ++i) {
    if (y <= st[i].y) {
      const double t = static_cast<double>(y - st[i - 1].y) / (st[i].y - st[i - 1].y);
      return MixRgb(st[i - 1].colour, st[i].colour, t);
    }
  }
  return st.back().colour;
}

// The number of key-coloured pixels at each end of rows 0 to 4 of the
// rounded title piece: a corner of radius 5.
constexpr std::array<int, 5> kCornerDepth = {5, 3, 2, 1, 1};

QImage Title(const Scheme& s, bool rounded) {
  QImage img(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
  for (int y = 0; y < kTitleHeight; ++y) {
    const QRgb row = TitleRow(s, y);
    for (int x = 0; x < kTitleWidth; ++x) img.setPixel(x, y, row);
    // The ends carry the window's outer edge and, inside it, the same
    // columns as the side borders below them, blended into the title.
    const bool bottomEdge = y == kTitleHeight - 1;
    for (int c = 0; c < kEnd; ++c) {
      QRgb colour = c == 0 ? s.outline : c == 1 ? MixRgb(row, s.gloss, 0.35) : row;
      if (bottomEdge && c > 0) colour = MixRgb(row, s.border[c], 0.5);
      img.setPixel(c, y, colour);
      img.setPixel(kTitleWidth - 1 - c, y, colour);
    }
  }
  // Row 0 is the outer edge over the whole width.
  for (int x = 0; x < kTitleWidth; ++x) img.setPixel(x, 0, s.outline);
  // A highlight just inside the top edge.
  for (int x = 1; x < kTitleWidth - 1; ++x) img.setPixel(x, 1, MixRgb(TitleRow(s, 1), s.gloss, 0.45));
  if (rounded) {
    for (int y = 0; y < static_cast<int>(kCornerDepth.size()); ++y) {
      const int depth = kCornerDepth[y];
      for (int c = 0; c < depth; ++c) {
        img.setPixel(c, y, kKeyColour);
        img.setPixel(kTitleWidth - 1 - c, y, kKeyColour);
      }
      // The rounded outline follows the cut.
      img.setPixel(depth, y, s.outline);
      img.setPixel(kTitleWidth - 1 - depth, y, s.outline);
    }
    // Close the steps of the arc: the outline runs on diagonally, with
    // half-tones where it turns.
    const QRgb soft = MixRgb(s.outline, TitleRow(s, 2), 0.5);
    for (const auto& [x, y, colour] :
         std::array<std::tuple<int, int, QRgb>, 3>{{{4, 1, s.outline}, {3, 2, soft}, {2, 3, soft}}}) {
      img.setPixel(x, y, colour);
      img.setPixel(kTitleWidth - 1 - x, y, colour);
    }
  }
  return img;
}

QImage SideBorder(const Scheme& s, bool left) {
  QImage img(5, 31, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int c = 0; c < 5; ++c) img.setPixel(left ? c : 4 - c, y, s.border[c]);
  return img;
}

// Rows outer (bottom) to inner. The five columns at each end turn the side
// borders' columns into the bottom rows, mitred, so the window's outer edge
// runs on unbroken round the bottom corners.
QImage BottomBorder(const Scheme& s) {
  QImage img(49, 5, QImage::Format_RGB32);
  const int w = img.width();
  for (int r = 0; r < 5; ++r) {
    for (int x = 0; x < w; ++x) {
      const int fromEdge = std::min(x, w - 1 - x);
      img.setPixel(x, 4 - r, s.border[static_cast<std::size_t>(std::min(r, fromEdge))]);
    }
  }
  return img;
}

FramePieces Build(const Scheme& s) {
  return FramePieces{Title(s, true), Title(s, false), SideBorder(s, true), SideBorder(s, false),
                     BottomBorder(s)};
}

Scheme ActiveScheme() {
  Scheme s;
  s.title = {{0, qRgb(0, 60, 216)},   {1, qRgb(96, 168, 255)}, {2, qRgb(70, 150, 255)},
             {4, qRgb(38, 122, 255)}, {8, qRgb(10, 96, 244)},  {16, qRgb(0, 84, 228)},
             {21, qRgb(0, 82, 226)},  {24, qRgb(10, 100, 246)}, {26, qRgb(6, 92, 238)},
             {27, qRgb(0, 70, 212)},  {28, qRgb(0, 46, 168)}};
  s.outline = qRgb(0, 36, 160);
  s.border = {qRgb(0, 36, 160), qRgb(22, 104, 250), qRgb(0, 88, 238), qRgb(0, 78, 226), qRgb(0, 52, 190)};
  s.gloss = qRgb(160, 205, 255);
  return s;
}

Scheme InactiveScheme() {
  Scheme s;
  s.title = {{0, qRgb(118, 140, 214)}, {1, qRgb(196, 214, 250)}, {2, qRgb(184, 204, 248)},
             {4, qRgb(166, 188, 244)}, {8, qRgb(150, 174, 238)}, {16, qRgb(136, 162, 230)},
             {21, qRgb(133, 159, 228)}, {24, qRgb(146, 172, 236)}, {26, qRgb(140, 166, 232)},
             {27, qRgb(124, 148, 220)}, {28, qRgb(106, 128, 204)}};
  s.outline = qRgb(104, 124, 198);
  s.border = {qRgb(104, 124, 198), qRgb(166, 186, 242), qRgb(150, 172, 236), qRgb(138, 162, 230),
              qRgb(118, 140, 214)};
  s.gloss = qRgb(222, 232, 252);
  return s;
}

QImage BuildIcon() {
  // A gun sight over a blue disc: the program binds what a player aims and buys.
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(QPointF(6.0, 5.5), 9.0);
  disc.setColorAt(0.0, QColor(120, 190, 255));
  disc.setColorAt(1.0, QColor(0, 60, 180));
  p.setPen(QPen(QColor(0, 30, 110), 1.0));
  p.setBrush(disc);
  p.drawEllipse(QRectF(0.5, 0.5, 15.0, 15.0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255), 1.2));
  p.drawEllipse(QRectF(3.5, 3.5, 9.0, 9.0));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(8, 1, 8, 5);
  p.drawLine(8, 11, 8, 14);
  p.drawLine(1, 8, 5, 8);
  p.drawLine(11, 8, 14, 8);
  p.fillRect(QRect(7, 7, 2, 2), QColor(255, 140, 0));
  return img;
}

}  // namespace

const FramePieces& ActiveFramePieces() {
  static const FramePieces pieces = Build(ActiveScheme());
  return pieces;
}

const FramePieces& InactiveFramePieces() {
  static const FramePieces pieces = Build(InactiveScheme());
  return pieces;
}

const QImage& DefaultFrameIcon() {
  static const QImage icon = BuildIcon();
  return icon;
}

}  // namespace halvorn::xp
