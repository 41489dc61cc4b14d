#pragma once
// xpcmdbutton: the push button of every window. It paints one cell of its
// five-cell picture strip stretched over its whole area (3 px corners kept,
// edges and centre stretched), shows its caption centred on top, changes its
// look on hover, press and disable, and passes mouse and key input on as
// events. Keys never change the look and never click.
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "MouseArgs.h"
#include "PictureStrip.h"

class QLabel;
class QPainter;

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class HoverPoll;

// Paints `cell` (an 18 x 21 strip cell) over a w x h area from (0, 0) as nine
// pieces: the 3 px corners as they are, the edges stretched along their
// length and the centre both ways. Pieces that would be empty are skipped.
void PaintNineSlice(QPainter& painter, const QImage& cell, int w, int h);
// The same into a fresh transparent picture of `size`.
QImage RenderNineSlice(const QImage& cell, QSize size);

class XpCmdButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int State READ State WRITE SetState)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)

 public:
  // Resting looks.
  enum { kStateNormal = 0, kStateEmphasised = 1 };

  explicit XpCmdButton(QWidget* parent = nullptr);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The state of the button when the mouse is out: 0 normal, 1 emphasised.
  // Other values are kept but leave the resting look as it was.
  int State() const { return state_; }
  void SetState(int state);
  QString Caption() const;
  void SetCaption(const QString& caption);
  QFont Font() const { return font_; }
  void SetFont(const QFont& font);

  // First placement on a window: enabled, its name as caption, the
  // container's font.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // The strip cell shown now, and the one shown at rest.
  int CurrentCell() const { return cell_; }
  int RestCell() const { return restCell_; }
  QLabel* CaptionLabel() const { return label_; }
  HoverPoll* Poll() const { return poll_; }

  // Replaces the five-cell strip (another skin, or a test picture).
  void SetPictureStrip(const PictureStrip& strip);
  const PictureStrip& Strip() const { return strip_; }

 public slots:
  // The container reports an access-key press for this button.
  void AccessKeyPress();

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
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void RefreshButton();
  void DrawButton(int cell);
  void ResizeStep();
  void ApplyCaptionColour();

  PictureStrip strip_;
  QLabel* label_ = nullptr;
  HoverPoll* poll_ = nullptr;
  QFont font_;
  int state_ = kStateNormal;
  int restCell_ = 0;
  int cell_ = 0;
  ClickTracker clicks_;
};

}  // namespace halvorn::xp
