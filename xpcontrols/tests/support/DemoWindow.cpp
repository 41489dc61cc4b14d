/*
 * Builds the demo window: a skinned frame over a frameless top-level, two push buttons placed in
 * twips, and three title-bar glyphs held at the right end. The glyphs are connected to close,
 * minimise, and maximise or restore the window, and the frame's Resize signal places them again.
 * make_trans runs last, after every child exists.
 */
#include "DemoWindow.h"

#include "Fonts.h"
#include "Geometry.h"
#include "PropertyBag.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"
#include "XpTopButtons.h"

namespace halvorn::xp::test {

using platform::PropertyBag;
using platform::TwipsToPixels;

namespace {

// Controls inside the frame are placed in twips from its top-left corner.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  // Each value is converted on its own. For example, 1800 twips becomes 120 px and 1215 becomes
  // 81, as the demo test expects.
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

DemoWindow::DemoWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FRM_Demo"));
  // 6150 x 4980 twips.
  resize(410, 332);

  frame_ = new XpCanvas(this);
  frame_->ReadProperties(PropertyBag{{"caption", "Halvorn"}});

  const QFont buttonFont = platform::SansSerifFont(8.25);
  ok_ = new XpCmdButton(frame_);
  ok_->setObjectName(QStringLiteral("CMD_Continue"));
  ok_->ReadProperties(PropertyBag{{"caption", "Continue"}, {"font", buttonFont}});
  PlaceTwips(ok_, 1800, 3960, 1215, 375);
  cancel_ = new XpCmdButton(frame_);
  cancel_->setObjectName(QStringLiteral("CMD_Cancel"));
  cancel_->ReadProperties(PropertyBag{{"caption", "Cancel"}, {"font", buttonFont}, {"enabled", false}});
  PlaceTwips(cancel_, 3135, 3960, 1215, 375);

  quit_ = new XpTopButtons(frame_);
  quit_->setObjectName(QStringLiteral("CMD_Quit"));
  quit_->ReadProperties(PropertyBag{});
  maximise_ = new XpTopButtons(frame_);
  maximise_->setObjectName(QStringLiteral("CMD_Maximize"));
  maximise_->ReadProperties(PropertyBag{{"value", XpTopButtons::kMaximise}});
  minimise_ = new XpTopButtons(frame_);
  minimise_->setObjectName(QStringLiteral("CMD_Minimize"));
  minimise_->ReadProperties(PropertyBag{{"value", XpTopButtons::kMinimise}});
  // Placed once here; after that, the frame's Resize signal keeps them in place.
  PlaceGlyphs();

  QObject::connect(frame_, &XpCanvas::Resize, this, [this] { PlaceGlyphs(); });
  QObject::connect(quit_, &XpTopButtons::Click, this, [this] { close(); });
  QObject::connect(minimise_, &XpTopButtons::Click, this, [this] { setWindowState(Qt::WindowMinimized); });
  QObject::connect(maximise_, &XpTopButtons::Click, this, [this] {
    // The glyph's own Value holds the state. While it shows maximise, a click maximises and
    // switches it to restore; otherwise the click restores and switches it back.
    const bool maximise = maximise_->Value() == XpTopButtons::kMaximise;
    setWindowState(maximise ? Qt::WindowMaximized : Qt::WindowNoState);
    maximise_->SetValue(maximise ? XpTopButtons::kRestore : XpTopButtons::kMaximise);
  });

  // Rounded top corners.
  frame_->make_trans(this);
}

void DemoWindow::PlaceGlyphs() {
  if (!quit_) return;  // the frame redraws before the glyphs exist
  // Width in twips; the glyphs sit 500, 850 and 1220 twips in from the right. At 410 px (6150
  // twips), the quit glyph lands at (6150 − 500) / 15 ≈ 377 px.
  const int W = platform::PixelsToTwips(width());
  PlaceTwips(quit_, W - 500, 60, 315, 315);
  PlaceTwips(maximise_, W - 500 - 350, 60, 315, 315);
  PlaceTwips(minimise_, W - 500 - 350 - 370, 60, 315, 315);
}

}  // namespace halvorn::xp::test
