#pragma once
// xpgroupbox: the group frame. A thin light frame line with 3 px stepped
// corners runs around the control, its top line at half the caption's height,
// and the caption sits over that line 15 px from the left on the control's
// background. The frame is painted onto the control's surface in the resize
// step and stays there until the next one. Other controls may be placed
// inside it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "MouseArgs.h"

class QLabel;
class QPainter;

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

// The caption colours.
inline QColor GroupCaptionColour() { return QColor(0, 70, 213); }

// Paints the eight frame pieces of `picture` (the 22 x 20 frame picture) for
// a w x h frame whose top line runs at `top`: corners copied, edges stretched.
// Pieces that would be empty are left out.
void PaintGroupFrame(QPainter& painter, const QImage& picture, int w, int h, int top);

class XpGroupBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  // Yellow, the background a frame is first placed with.
  static constexpr int kDefaultBackColor = 65535;
  static constexpr int kCaptionLeft = 15;

  explicit XpGroupBox(QWidget* parent = nullptr);

  bool Enabled() const;
  // Greys the caption only; the frame line keeps its colour.
  void SetEnabled(bool New_Enabled);
  QFont Font() const { return font_; }
  void SetFont(const QFont& vNewFont);
  // Stored colour value (see ColourValue.h) of the control and its caption.
  int BackColor() const { return backColour_; }
  void SetBackColor(int New_BackColor);
  QString Caption() const;
  void SetCaption(const QString& vNewCaption);

  // First placement: its name as caption, enabled, the container's font,
  // yellow background.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // What the resize step last painted: the background and the frame line,
  // without the caption that lies over it.
  const QImage& Surface() const { return surface_; }
  // The row of the top line: half the caption's height.
  int FrameTop() const { return frameTop_; }
  QLabel* CaptionLabel() const { return label_; }
  QColor CaptionColour() const;

 signals:
  void Click();
  void DblClick();
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);
  // A stored property has a new value.
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ResizeStep();
  void ApplyCaptionColour();
  void CaptionMouse(QMouseEvent* event);

  QLabel* label_ = nullptr;
  QImage surface_;
  QFont font_;
  int backColour_ = 0;
  // The colour the surface is cleared to: the button face until a
  // background colour is given.
  QColor surfaceColour_;
  int frameTop_ = 0;
  bool captionLeftDown_ = false;
};

}  // namespace halvorn::xp
