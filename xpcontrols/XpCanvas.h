#pragma once
// The skinned window frame. Every window of the program is frameless and
// carries one XpCanvas, named xp_canvas1, over its whole area: the frame
// paints the title bar (icon, caption over its shadow) and the three borders
// from the picture pieces of its current look, moves the window by its title
// bar, maximises and restores it on a title-bar double-click, resizes it by
// its borders and corner grips, and watches the window's activation to switch
// between its active and inactive looks. The window's own controls are
// children of the frame.
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "FramePictures.h"

class QLabel;
class QTimer;

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class PictureLayer;

class XpCanvas : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the window the frame covers; the frame takes its size and
  // keeps following it. `name` is the display name, the default caption.
  explicit XpCanvas(QWidget* parent = nullptr, const QString& name = QStringLiteral("xp_canvas1"));
  ~XpCanvas() override;

  // Shapes `frm` with rounded top corners (cut by the key colour of the
  // rounded title ends); on a window that is not in its normal state the
  // shape becomes the full rectangle. The frame of `frm` keeps its shape up
  // to date as it is resized, maximised or restored.
  void make_trans(QWidget* frm);

  QString Caption() const;
  // Caption and shadow text, the window's title; redraws.
  void SetCaption(const QString& vNewCaption);

  QImage Icon() const { return icon_; }
  // Shown in the title bar; no redraw.
  void SetIcon(const QImage& New_Icon);

  // Ends the activation watch and shows the active look.
  void SetFocus();

  bool Fixed_Single() const { return fixedSingle_; }
  // True: no edge resizing, no double-click maximising, default pointers.
  void SetFixed_Single(bool vNewValue);

  // Puts `FrmID` into (OnTop true) or out of the band of windows kept above
  // all others; OnTop comes back true when that was done.
  void AlwaysOnTop(QWidget* FrmID, bool& OnTop);

  // Stored description: first placement, load and save.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // The look shown now, and the pictures it paints from.
  bool IsActiveLook() const { return activeLook_; }
  const FramePieces& CurrentPieces() const { return current_; }
  void ShowActiveFrame();
  void ShowInactiveFrame();

  // The two activation watches, 10 ms each: Timer1 waits for the window to
  // lose activation, Timer2 for it to regain it.
  QTimer* Timer1() const { return timer1_; }
  QTimer* Timer2() const { return timer2_; }

  // Cursor positions (screen pixels) of the last border press and release.
  QPoint DragStart() const { return dragStart_; }
  QPoint DragEnd() const { return dragEnd_; }

  // A resize grip by its edge code (2, 4, 5, 6 or 7), or nullptr.
  QWidget* Grip(int index) const;

  // Whether the frame keeps its window's rounded shape (after make_trans).
  bool KeepsShape() const { return !shapedWindow_.isNull(); }

 public slots:
  // Lays out, paints and points the frame for its current size and look,
  // then raises Resize.
  void Redraw();
  // One step of each watch; both watch timers run WatchTick, which takes the
  // losing step before the regaining one.
  void Timer1_Timer();
  void Timer2_Timer();
  void WatchTick();

 signals:
  void Click();
  void DblClick();
  void KeyDown(int KeyCode, int Shift);
  void KeyPress(int KeyAscii);
  void KeyUp(int KeyCode, int Shift);
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);
  // Raised once at the end of every redraw.
  void Resize();
  // A stored property was given a new value.
  void PropertyChanged(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class IconImage;

  QWidget* ParentWindow() const;
  // Whether the window the frame dresses is the active one; with no active
  // window at all it is not.
  bool OwnWindowActive() const;
  void OnFocusChanged(QWidget* old, QWidget* now);
  void PaintBoxes();
  void SetPointers();
  void Reshape();

  // Part handlers.
  bool TitleMouse(QObject* part, QEvent* event);
  bool EdgeMouse(int edge, QEvent* event);
  void ToggleMaximised();
  bool OwnSurface(const QPoint& pos) const;

  PictureLayer* pictop_ = nullptr;
  PictureLayer* picbottom_ = nullptr;
  PictureLayer* picleft_ = nullptr;
  PictureLayer* picright_ = nullptr;
  QLabel* lblcaption_ = nullptr;
  QLabel* lblshadow_ = nullptr;
  IconImage* imgicon_ = nullptr;
  QWidget* grip2_ = nullptr;
  QWidget* grip4_ = nullptr;
  QWidget* grip5_ = nullptr;
  QWidget* grip6_ = nullptr;
  QWidget* grip7_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;

  FramePieces current_;  // the slots imgtop, imgtopmax, imgleft, imgright, imgbottom
  bool activeLook_ = true;
  QImage icon_;
  bool fixedSingle_ = false;
  QPoint dragStart_;
  QPoint dragEnd_;

  // Moving by the title bar.
  bool movePressed_ = false;
  bool moveStarted_ = false;
  QPoint moveCursorStart_;
  QPoint moveWindowStart_;

  // A click on the frame's own surface.
  bool ownPressed_ = false;
  bool afterDblClick_ = false;

  // What the shape was last cut for; the empty key while it is to be cut
  // again (no window has an invalid size).
  struct ShapeKey {
    QSize size;
    int state = -1;
    bool activeLook = false;
    bool operator==(const ShapeKey&) const = default;
  };

  QPointer<QWidget> shapedWindow_;
  bool reshaping_ = false;
  ShapeKey shapeKey_;
};

}  // namespace halvorn::xp
