#pragma once
// xptopbuttons: the small square title-bar button with a window glyph (close,
// maximise, minimise, restore). It shows one 21 x 21 cell of the strip its
// Value picks, changes the cell on hover, press and disable, and always keeps
// itself 21 x 21 px.
#include <QImage>
#include <QWidget>

#include "MouseArgs.h"

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class HoverPoll;

class XpTopButtons : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  enum { kClose = 0, kMaximise = 1, kMinimise = 2, kRestore = 3 };
  enum { kCellNormal = 0, kCellHover = 1, kCellPressed = 2, kCellDisabled = 3 };
  static constexpr int kSidePixels = 21;

  explicit XpTopButtons(QWidget* parent = nullptr);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The glyph: 0 close, 1 maximise, 2 minimise, 3 restore. Any other value is
  // stored and read back but keeps the glyph shown.
  int Value() const { return value_; }
  void SetValue(int value);

  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  int CurrentCell() const { return cell_; }
  int StripIndex() const { return stripIndex_; }
  // The picture shown now (the current cell of the current strip).
  QImage Picture() const;
  HoverPoll* Poll() const { return poll_; }

 signals:
  void Click();
  void MouseOut();
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RefreshGlyph();
  void ShowCell(int cell);

  HoverPoll* poll_ = nullptr;
  int value_ = kClose;
  int stripIndex_ = kClose;
  int cell_ = kCellNormal;
  bool leftDown_ = false;
};

}  // namespace halvorn::xp
