#pragma once
// Colour arithmetic shared by the pictures painted in code.
#include <QColor>

namespace halvorn::xp {

// The colour `t` (0..1) of the way from `a` to `b`, alpha included, each
// channel rounded to the nearest.
inline QColor Mix(const QColor& a, const QColor& b, double t) {
  auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                channel(a.alpha(), b.alpha()));
}

// The same for opaque pixel values.
inline QRgb MixRgb(QRgb a, QRgb b, double t) { return Mix(QColor(a), QColor(b), t).rgb(); }

}  // namespace halvorn::xp
