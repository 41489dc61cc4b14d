#pragma once
// The pictures of the window frame, painted in code: one set of pieces for the
// active look and one for the inactive look, and the built-in window icon.
#include <QImage>
#include <QRgb>

namespace halvorn::xp {

// The colour cut out of a window's shape; the rounded title pieces hold it in
// their corner pixels and no other frame picture uses it.
constexpr QRgb kKeyColour = 0xFFFF00FFu;  // RGB(255, 0, 255)

// One look of the frame.
struct FramePieces {
  QImage top;     // title, rounded corners (66 x 29, key colour in the corners)
  QImage topmax;  // title, square corners (66 x 29)
  QImage left;    // left border (5 x 31)
  QImage right;   // right border (5 x 31)
  QImage bottom;  // bottom border (49 x 5, its 5-column ends the corners)
};

// Saturated blues.
const FramePieces& ActiveFramePieces();
// Pale greyish blues.
const FramePieces& InactiveFramePieces();
// 16 x 16, the icon a frame shows until it is given another.
const QImage& DefaultFrameIcon();

}  // namespace halvorn::xp
