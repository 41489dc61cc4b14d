#pragma once
// The setup's pictures, painted in code: the product logo of the start
// window, the computer with a setup box of the welcome page, and the window
// icon made from the same drawing.
#include <QIcon>
#include <QImage>

namespace halvorn::install {

// The product logo, 154 x 153 pixels. Its top-right corner stays dark for
// the version text drawn over it.
QImage LogoPicture();
// A computer with a setup box in front of it, 41 x 39 pixels.
QImage SetupBoxPicture();
// The window icon of every page: the setup box drawing at 16, 32 and 48 pixels.
QIcon SetupIcon();

}  // namespace halvorn::install
