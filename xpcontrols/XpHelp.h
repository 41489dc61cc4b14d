#pragma once
// xphelp: a small square button with a question mark, in the look of the
// title-bar glyph buttons. It shows one 21 x 21 cell of its three-cell strip
// (normal, hover, pressed), has no disabled look, and always keeps itself
// 21 x 21 px.
#include <QImage>
#include <QWidget>

#include "MouseArgs.h"

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class HoverPoll;

class XpHelp : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

 public:
  static constexpr int kSidePixels = 21;

  explicit XpHelp(QWidget* parent = nullptr);

  // The control's own enabled flag. Changing it changes no picture.
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // First placement: nothing but the defaults.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  int CurrentCell() const { return cell_; }
  QImage Picture() const;
  HoverPoll* Poll() const { return poll_; }

 signals:
  void Click();
  void MouseOut();
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowCell(int cell);

  HoverPoll* poll_ = nullptr;
  int cell_ = 0;
  bool leftDown_ = false;
};

}  // namespace halvorn::xp
