/*
 * Turns a drag on the frame into a window's new rectangle. ResizeParent reads the window's
 * geometry and converts it to twips, ResizedRect moves the dragged edges by the cursor's
 * displacement, and the result is converted back to pixels.
 */
#include "EdgeResize.h"

#include <QRect>
#include <QWidget>

#include "Geometry.h"

namespace halvorn::xp {

using platform::kTwipsPerPixel;
using platform::TwipsToPixels;

int WindowState(const QWidget* window) {
  if (!window) return kStateNormal;
  const Qt::WindowStates s = window->windowState();
  // Minimised is tested first, so a window that is both minimised and maximised counts as
  // minimised.
  if (s & Qt::WindowMinimized) return kStateMinimised;
  if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return kStateMaximised;
  return kStateNormal;
}

std::optional<TwipRect> ResizedRect(int edge, QPoint start, QPoint end, const TwipRect& old) {
  // Differences in whole pixels first, then to twips.
  const double dX = static_cast<double>(end.x() - start.x()) * kTwipsPerPixel;
  const double dY = static_cast<double>(end.y() - start.y()) * kTwipsPerPixel;
  TwipRect r = old;
  switch (edge) {
    // Moving a left or top edge shifts the origin and shrinks the size by the same amount, so the
    // opposite edge stays put. Dragging the left edge from x 100 to x 90 lowers Left by 10 pixels'
    // worth of twips and raises Width by the same amount.
    case kEdgeLeft: r.Left += dX; r.Width -= dX; break;
    case kEdgeRight: r.Width += dX; break;
    case kEdgeTop: r.Top += dY; r.Height -= dY; break;
    case kEdgeBottom: r.Height += dY; break;
    case kEdgeBottomRight: r.Width += dX; r.Height += dY; break;
    case kEdgeBottomLeft: r.Left += dX; r.Width -= dX; r.Height += dY; break;
    case kEdgeTopRight: r.Top += dY; r.Width += dX; r.Height -= dY; break;
    case kEdgeTopLeft: r.Left += dX; r.Top += dY; r.Width -= dX; r.Height -= dY; break;
    default: return std::nullopt;
  }
  // A window turned inside out would lose its contents off screen.
  if (r.Width <= 0 || r.Height <= 0) return std::nullopt;
  return r;
}

bool ResizeParent(QWidget* window, QPoint start, QPoint end, int edge) {
  // Only a normal window is resized; a minimised or maximised one keeps its geometry.
  if (!window || WindowState(window) != kStateNormal) return false;
  const QRect g = window->geometry();
  const TwipRect old{static_cast<double>(g.x()) * kTwipsPerPixel, static_cast<double>(g.y()) * kTwipsPerPixel,
                     static_cast<double>(g.width()) * kTwipsPerPixel,
                     static_cast<double>(g.height()) * kTwipsPerPixel};
  const std::optional<TwipRect> r = ResizedRect(edge, start, end, old);
  if (!r) return false;
  window->setGeometry(TwipsToPixels(r->Left), TwipsToPixels(r->Top), TwipsToPixels(r->Width),
                      TwipsToPixels(r->Height));
  return true;
}

}  // namespace halvorn::xp
