#pragma once
// The small square picture buttons: the title-bar glyph buttons and the help
// button. Each shows one 21 x 21 cell of a picture strip at its own size,
// always keeps itself 21 x 21 px, polls the cursor from creation, and
// handles the mouse alike: the pressed cell on a press, the hover or pressed
// cell on a move inside, the normal cell back when the cursor leaves (only
// while enabled: a disabled button keeps its picture).
#include <QImage>
#include <QWidget>

#include "MouseArgs.h"

namespace halvorn::xp {

class HoverPoll;
class PictureStrip;

class TileButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSidePixels = 21;

  // The control's own enabled flag (a disabled container does not clear it).
  bool Enabled() const;

  int CurrentCell() const { return cell_; }
  // The picture shown now: the current cell of the current strip.
  QImage Picture() const;
  HoverPoll* Poll() const { return poll_; }

 signals:
  void Click();
  void MouseOut();
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);

 protected:
  // The cells of the button's looks, and when its normal cell comes back
  // after a press: at the release (before MouseUp), or only with the click.
  struct Looks {
    int normal = 0;
    int hover = 1;
    int pressed = 2;
    bool normalOnRelease = true;
  };

  TileButton(QWidget* parent, Looks looks);

  // The strip the cells are taken from.
  virtual const PictureStrip& Strip() const = 0;
  void ShowCell(int cell);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Looks looks_;
  HoverPoll* poll_ = nullptr;
  int cell_ = 0;
  ClickTracker clicks_;
};

}  // namespace halvorn::xp
