#pragma once
// The pictures of the buttons, painted in code: the push button's five-cell
// strip and the glyph tiles of the title-bar buttons. Each strip is built once
// and shared.
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "PictureStrip.h"

class QPainter;

namespace halvorn::xp {

// Push button: one row of five 18 x 21 cells, 90 x 21 in all.
enum PushCell { kPushNormal = 0, kPushPressed = 1, kPushDisabled = 2, kPushHover = 3, kPushEmphasised = 4 };
constexpr int kPushCellWidth = 18;
constexpr int kPushCellHeight = 21;
constexpr int kPushCells = 5;
const PictureStrip& PushButtonStrip();

// Glyph tiles: 21 x 21 px cells, one strip of four looks per glyph.
enum TileLook { kTileNormal = 0, kTileHover = 1, kTilePressed = 2, kTileDisabled = 3 };
enum class TileTint { Blue, RedOrange };
constexpr int kTileSize = 21;

// Paints a square tile filling `tile` in `look`, then hands the painter, the
// tile rectangle and the glyph colour to `glyph` to draw on it. The help button
// and any other tile button draw their own glyphs through this.
using GlyphPainter = std::function<void(QPainter&, const QRect& tile, const QColor& ink)>;
void PaintTile(QPainter& painter, const QRect& tile, TileTint tint, TileLook look, const GlyphPainter& glyph);

// A strip of `looks` tiles side by side, one row.
QImage TileStripImage(TileTint tint, int looks, const GlyphPainter& glyph);

// The title-bar glyphs: 0 close, 1 maximise, 2 minimise, 3 restore; each an
// 84 x 21 strip of the looks normal, hover, pressed, disabled.
enum Glyph { kGlyphClose = 0, kGlyphMaximise = 1, kGlyphMinimise = 2, kGlyphRestore = 3 };
constexpr int kGlyphCount = 4;
const PictureStrip& GlyphStrip(int glyph);

}  // namespace halvorn::xp
