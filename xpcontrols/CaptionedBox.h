#pragma once
// The shared body of the check box and the radio button: a 16 x 16 px box at
// the left edge showing one picture of the control's looks, and a caption
// label 32 px from the left, both centred down the control. The two controls
// differ in their value, their pictures, what a click does and the order in
// which the hover poll ends; the rest lives here.
//
// Like the form it copies, the control keeps a scale: the resize step sets it
// to twips and every hover-poll tick sets it back to pixels. Mouse positions
// of the control itself and of its caption are given in that scale; those of
// the box in the box's own pixels.
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "HoverPoll.h"
#include "MouseArgs.h"

class QLabel;

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class PictureLayer;

class CaptionedBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)

 public:
  enum class Scale { Twips, Pixels };
  // The box: 240 x 240 twips.
  static constexpr int kBoxTwips = 240;
  static constexpr int kCaptionLeftTwips = 480;

  // The control's own enabled flag. Setting it redraws the resting or the
  // disabled look and recolours the caption; it marks nothing changed.
  bool Enabled() const;
  void SetEnabled(bool New_Enabled);
  QString Caption() const;
  void SetCaption(const QString& vNewCaption);
  QFont Font() const { return font_; }
  void SetFont(const QFont& vNewFont);
  // Colours as stored values (see ColourValue.h).
  int BackColor() const { return backColour_; }
  void SetBackColor(int New_BackColor);
  // The caption colour while the control is enabled.
  int ForeColor() const { return foreColour_; }
  void SetForeColor(int New_ForeColor);

  // First placement: its name as caption, enabled, value off, the
  // container's font, button-face background, black caption.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // The picture the box shows now.
  QImage BoxPicture() const { return boxPicture_; }
  QWidget* Box() const;
  QLabel* CaptionLabel() const { return label_; }
  HoverPoll* Poll() const { return poll_; }
  // The caption's colour as painted now.
  QColor CaptionColour() const;

  Scale CurrentScale() const { return scale_; }
  float ScaleWidth() const;
  float ScaleHeight() const;
  // Where the resize step put the box and the caption, in twips from the top.
  int BoxTopTwips() const { return boxTop_; }
  int CaptionTopTwips() const { return captionTop_; }

 signals:
  void Click();
  void KeyDown(int KeyCode, int Shift);
  void KeyPress(int KeyAscii);
  void KeyUp(int KeyCode, int Shift);
  void MouseOut();
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);
  // A stored property has a new value.
  void PropertyChanged(const QString& name);

 protected:
  CaptionedBox(QWidget* parent, HoverPoll::ExitOrder pollExit);

  // The looks of the current value.
  virtual void ShowNormal() = 0;
  virtual void ShowDisabled() = 0;
  virtual void ShowPressed() = 0;
  virtual void ShowHover() = 0;
  // What a click does once Click has been raised.
  virtual void AfterClick() = 0;
  // The arguments a move over the box passes on.
  virtual MouseArgs BoxMoveArgs(const MouseArgs& args) const { return args; }
  // The value's part of the stored properties.
  virtual void InitValue() = 0;
  virtual void ReadValue(const platform::PropertyBag& bag) = 0;
  virtual void WriteValue(platform::PropertyBag& bag) const = 0;

  void ShowPicture(const QImage& picture);
  void ResizeStep();
  void ApplyBackColour();
  void MarkChanged(const QString& name) { emit PropertyChanged(name); }

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  enum class Part { Control, Box, Caption };
  // The event's position as the part's handler sees it.
  MouseArgs ArgsFor(Part part, const QMouseEvent& event, bool move) const;
  void Press(Part part, QWidget* from, QMouseEvent* event);
  void Move(Part part, QWidget* from, QMouseEvent* event);
  void Release(Part part, QWidget* from, QMouseEvent* event);
  void ApplyCaptionColour();

  PictureLayer* box_ = nullptr;
  QLabel* label_ = nullptr;
  HoverPoll* poll_ = nullptr;
  QImage boxPicture_;
  QFont font_;
  int backColour_ = 0;
  int foreColour_ = 0;
  Scale scale_ = Scale::Twips;
  int boxTop_ = 0;
  int captionTop_ = 0;
  ClickTracker clicks_;
};

}  // namespace halvorn::xp
