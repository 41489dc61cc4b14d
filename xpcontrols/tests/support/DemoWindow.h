#pragma once
// Test-only: a small window built the way the program builds its windows: a
// frameless top-level with the skinned frame over it, two push buttons (the
// second disabled) and the close, maximise and minimise glyphs at the right
// end of the title bar. Used to check the controls together and to take a
// picture of them.
#include <QWidget>

namespace halvorn::xp {
class XpCanvas;
class XpCmdButton;
class XpTopButtons;
}  // namespace halvorn::xp

namespace halvorn::xp::test {

class DemoWindow : public QWidget {
 public:
  DemoWindow();

  XpCanvas* Frame() const { return frame_; }
  XpCmdButton* OkButton() const { return ok_; }
  XpCmdButton* CancelButton() const { return cancel_; }
  XpTopButtons* QuitGlyph() const { return quit_; }
  XpTopButtons* MaximiseGlyph() const { return maximise_; }
  XpTopButtons* MinimiseGlyph() const { return minimise_; }

 private:
  // Keeps the glyphs at the title bar's right end, in twips from the right.
  void PlaceGlyphs();

  XpCanvas* frame_ = nullptr;
  XpCmdButton* ok_ = nullptr;
  XpCmdButton* cancel_ = nullptr;
  XpTopButtons* quit_ = nullptr;
  XpTopButtons* maximise_ = nullptr;
  XpTopButtons* minimise_ = nullptr;
};

}  // namespace halvorn::xp::test
