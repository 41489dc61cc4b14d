#pragma once
// Shaping a window by a key colour: every pixel of that colour in the top six
// rows of what the window shows is cut out of its shape.
#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QSize>

class QWidget;

namespace halvorn::xp {

// The rows searched for the key colour, from the top.
constexpr int kKeyColourRows = 6;

// The rectangle (0, 0, inner) less every pixel of `surface` in rows 0 to 5
// whose colour is `key` (alpha ignored). Pixels outside `surface` are never
// the key.
QRegion RegionWithoutColour(const QImage& surface, QSize inner, QRgb key);

// What `window` shows now in the rows searched for the key (its top
// kKeyColourRows pixel rows), child widgets included, at one image pixel per
// window pixel. Only those rows are painted. Any shape the window has is left
// out of the picture, so shaping a window twice finds the same pixels.
QImage WindowSurface(QWidget* window);

// Gives `window` the shape RegionWithoutColour(WindowSurface(window), ...).
void MakeColourTransparent(QWidget* window, QRgb key);

}  // namespace halvorn::xp
