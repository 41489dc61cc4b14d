#include "CheckPictures.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "ButtonPictures.h"
#include "Shading.h"

namespace halvorn::xp {
namespace {

// Faces shaded from the top-left corner to the bottom-right one.
const QColor kFaceLight(220, 220, 215);
const QColor kPressedDark(176, 176, 167);
const QColor kPressedLight(227, 226, 218);
// The orange glow of the hover look: next to the frame, and one ring in.
const QColor kGlowOuter(248, 179, 48);
const QColor kGlowInner(253, 216, 137);
// Marks: the tick, the grayed square and the radio dot.
const QColor kMarkDark(21, 104, 21);
const QColor kMarkLight(115, 200, 115);
const QColor kMarkDisabled(192, 191, 181);

QColor FaceColour(int look, double t) {
  switch (look) {
    case kLookPressed: return Mix(kPressedDark, kPressedLight, t);
    case kLookDisabled: return Qt::white;
    default: return Mix(kFaceLight, Qt::white, t);
  }
}

// ---- help button -----------------------------------------------------------

// A white question mark, two pixels thick, in the middle of the tile.
void PaintQuestionMark(QPainter& p, const QRect& tile, const QColor& ink) {
  static const char* const rows[] = {
      ".XXXXX.",  //
      "XX...XX",  //
      "XX...XX",  //
      ".....XX",  //
      "....XX.",  //
      "...XX..",  //
      "...XX..",  //
      ".......",  //
      "...XX..",  //
      "...XX..",  //
  };
  const int x0 = tile.left() + 7;
  const int y0 = tile.top() + 5;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 7; ++c)
      if (rows[r][c] == 'X') p.fillRect(QRect(x0 + c, y0 + r, 1, 1), ink);
}

// ---- check box -------------------------------------------------------------

// The tick: a run of three pixels in each column from x = 4 to x = 11, down
// to the bottom at x = 6 and up to the top right.
constexpr std::array<int, 8> kTickTop = {7, 8, 9, 8, 7, 6, 5, 4};

void PaintCheckCell(QImage& image, int cell) {
  const int value = cell / 4;
  const int look = cell % 4;
  const int y0 = cell * kCheckCellSize;
  const int n = kCheckCellSize;
  const QColor frame = look == kLookDisabled ? CheckDisabledFrameColour() : CheckFrameColour();
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      QColor c;
      if (x == 0 || y == 0 || x == n - 1 || y == n - 1) {
        c = frame;
      } else if (look == kLookHover && (x == 1 || y == 1 || x == n - 2 || y == n - 2)) {
        c = kGlowOuter;
      } else if (look == kLookHover && (x == 2 || y == 2 || x == n - 3 || y == n - 3)) {
        c = kGlowInner;
      } else {
        c = FaceColour(look, (x + y - 2) / double(2 * (n - 3)));
      }
      image.setPixelColor(x, y0 + y, c);
    }
  }

  QColor mark;
  if (value == 1) {
    mark = look == kLookPressed ? kMarkDark : look == kLookDisabled ? kMarkDisabled : CheckTickColour();
    for (int i = 0; i < static_cast<int>(kTickTop.size()); ++i)
      for (int k = 0; k < 3; ++k) image.setPixelColor(4 + i, y0 + kTickTop[static_cast<std::size_t>(i)] + k, mark);
  } else if (value == 2) {
    switch (look) {
      case kLookNormal: mark = kMarkLight; break;
      case kLookHover: mark = CheckTickColour(); break;
      case kLookPressed: mark = kMarkDark; break;
      default: mark = kMarkDisabled; break;
    }
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x) image.setPixelColor(x, y0 + y, mark);
  }
}

// ---- radio button ----------------------------------------------------------

// The circle is drawn smooth: each pixel takes the mean colour of a grid of
// points inside it, and the share of its points that fall inside the circle
// as its opacity. Pixels the circle barely touches stay see-through, so the
// corners keep a clean cut.
constexpr int kRadioSamples = 8;  // points a side per pixel
constexpr double kRingOuter = 6.5;
constexpr double kRingInner = 5.5;
constexpr double kDotRadius = 2.5;
constexpr double kGlowRadius = 4.3;
constexpr double kMinCoverage = 0.1;

QImage MakeRadioPicture(int index) {
  const bool on = index >= 4;
  const int look = index % 4;
  const int n = kRadioPictureSize;
  const double centre = (n - 1) / 2.0;
  QImage image(n, n, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QColor ring = look == kLookDisabled ? RadioDisabledRingColour() : RadioRingColour();
  QColor dot = CheckTickColour();
  if (look == kLookPressed) dot = kMarkDark;
  if (look == kLookDisabled) dot = RadioDisabledDotColour();
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const QColor face = FaceColour(look, (x + y - 2) / double(2 * (n - 3)));
      double r = 0, g = 0, b = 0;
      int inside = 0;
      for (int sy = 0; sy < kRadioSamples; ++sy) {
        for (int sx = 0; sx < kRadioSamples; ++sx) {
          const double px = x - 0.5 + (sx + 0.5) / kRadioSamples;
          const double py = y - 0.5 + (sy + 0.5) / kRadioSamples;
          const double d = std::hypot(px - centre, py - centre);
          if (d > kRingOuter) continue;  // outside the circle: see-through
          QColor c;
          if (on && d <= kDotRadius) c = dot;
          else if (d > kRingInner) c = ring;
          else if (look == kLookHover && d > kGlowRadius) c = Mix(kGlowOuter, kGlowInner, kRingInner - d);
          else c = face;
          r += c.red();
          g += c.green();
          b += c.blue();
          ++inside;
        }
      }
      const double coverage = inside / double(kRadioSamples * kRadioSamples);
      if (coverage < kMinCoverage) continue;
      const auto mean = [inside](double sum) { return static_cast<int>(sum / inside + 0.5); };
      image.setPixelColor(x, y, QColor(mean(r), mean(g), mean(b), static_cast<int>(coverage * 255 + 0.5)));
    }
  }
  return image;
}

// ---- group frame -----------------------------------------------------------

QImage MakeGroupFramePicture() {
  const int w = kGroupPictureWidth;
  const int h = kGroupPictureHeight;
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QColor line = GroupLineColour();
  const QColor light = GroupLightLineColour();
  // The top three rows; the bottom three are the same rows upside down.
  auto row = [&](int r, int y) {
    switch (r) {
      case 0:
        for (int x = 2; x <= 19; ++x) image.setPixelColor(x, y, line);
        break;
      case 1:
        for (int x : {1, 2, 20}) image.setPixelColor(x, y, line);
        image.setPixelColor(19, y, light);
        break;
      case 2:
        for (int x : {0, 1}) image.setPixelColor(x, y, line);
        for (int x : {20, 21}) image.setPixelColor(x, y, light);
        break;
    }
  };
  for (int r = 0; r < 3; ++r) {
    row(r, r);
    row(r, h - 1 - r);
  }
  for (int y = 3; y <= h - 4; ++y) {
    image.setPixelColor(0, y, line);
    image.setPixelColor(w - 1, y, line);
  }
  return image;
}

}  // namespace

const PictureStrip& HelpStrip() {
  static const PictureStrip strip(TileStripImage(TileTint::Blue, kHelpCells, PaintQuestionMark), 1, kHelpCells);
  return strip;
}

const PictureStrip& CheckBoxStrip() {
  static const PictureStrip strip = [] {
    QImage image(kCheckCellSize, kCheckCellSize * kCheckCells, QImage::Format_RGB32);
    for (int cell = 0; cell < kCheckCells; ++cell) PaintCheckCell(image, cell);
    return PictureStrip(image, kCheckCells, 1);
  }();
  return strip;
}

const QImage& RadioPicture(int index) {
  static const std::array<QImage, kRadioPictures> pictures = [] {
    std::array<QImage, kRadioPictures> all;
    for (int i = 0; i < kRadioPictures; ++i) all[static_cast<std::size_t>(i)] = MakeRadioPicture(i);
    return all;
  }();
  static const QImage none;
  if (index < 0 || index >= kRadioPictures) return none;
  return pictures[static_cast<std::size_t>(index)];
}

const QImage& GroupFramePicture() {
  static const QImage picture = MakeGroupFramePicture();
  return picture;
}

}  // namespace halvorn::xp
