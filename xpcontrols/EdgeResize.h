#pragma once
// Resizing a window by its frame: the new outer rectangle for a drag of one
// edge or corner from `start` to `end` (cursor positions in screen pixels).
#include <QPoint>
#include <optional>

class QWidget;

namespace halvorn::xp {

// The grips and borders of the frame, by the edge they move.
enum EdgeCode : int {
  kEdgeLeft = 0,
  kEdgeRight = 1,
  kEdgeTop = 2,
  kEdgeBottom = 3,
  kEdgeBottomRight = 4,
  kEdgeBottomLeft = 5,
  kEdgeTopRight = 6,
  kEdgeTopLeft = 7,
};

// A window's outer rectangle in twips.
struct TwipRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The window states the frame tells apart.
enum WindowStateCode : int { kStateNormal = 0, kStateMinimised = 1, kStateMaximised = 2 };

// 1 when minimised (whatever else is set), 2 when maximised or full screen,
// else 0.
int WindowState(const QWidget* window);

// The rectangle `old` after moving edge `edge` by the cursor's displacement
// from `start` to `end`. Nothing (no move) for an unknown edge code or when
// the new width or height would be 0 or less.
std::optional<TwipRect> ResizedRect(int edge, QPoint start, QPoint end, const TwipRect& old);

// Resizes `window` in one step by the rectangle above; does nothing on a
// minimised or maximised window or when ResizedRect gives nothing. Returns
// whether the window was given a new geometry.
bool ResizeParent(QWidget* window, QPoint start, QPoint end, int edge);

}  // namespace halvorn::xp
