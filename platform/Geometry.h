#pragma once
// Window geometry is kept in twips, as the window layouts give it; the screen
// has 15 twips to the pixel.
namespace halvorn::platform {

constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel.
constexpr int TwipsToPixels(double twips) {
  const double px = twips / kTwipsPerPixel;
  return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace halvorn::platform
