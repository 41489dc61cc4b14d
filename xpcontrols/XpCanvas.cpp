#include "XpCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include "ControlKit.h"
#include "Desktop.h"
#include "EdgeResize.h"
#include "Fonts.h"
#include "MouseArgs.h"
#include "PictureLayer.h"
#include "PropertyBag.h"
#include "SystemColours.h"
#include "TransColour.h"

namespace halvorn::xp {

using platform::Desktop;

namespace {

constexpr int kTitleHeight = 29;
constexpr int kBorder = 5;
constexpr int kEnd = 5;       // columns of each end of the title and the bottom
constexpr int kGripSize = 9;
constexpr int kWatchInterval = 10;
const QColor kBackColour(236, 233, 216);

// A stored picture; anything that is no picture gives the built-in icon, so a
// damaged description cannot leave the title bar without one.
QImage IconFrom(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::QImage: return value.value<QImage>();
    case QMetaType::QPixmap:
    case QMetaType::QBitmap: return value.value<QPixmap>().toImage();
    case QMetaType::QIcon: return value.value<QIcon>().pixmap(16, 16).toImage();
    default: return DefaultFrameIcon();
  }
}

// A horizontal piece's end columns, one to one in width, at both ends of a
// box `box` wide and high.
void PaintEnds(QPainter& p, const QImage& piece, QSize box) {
  const int Pw = piece.width();
  const int Ph = piece.height();
  p.drawImage(QRect(0, 0, kEnd, box.height()), piece, QRect(0, 0, kEnd, Ph));
  p.drawImage(QRect(box.width() - kEnd, 0, kEnd, box.height()), piece, QRect(Pw - kEnd, 0, kEnd, Ph));
}

// The rounded ends of the title piece of `pieces` over both ends of a title
// bar `width` wide.
void PaintRoundedEnds(QPainter& p, const FramePieces& pieces, int width) {
  PaintEnds(p, pieces.top, QSize(width, kTitleHeight));
}

// A horizontal piece over a box `box` wide and high: its ends as PaintEnds
// puts them, its middle stretched between them.
void PaintEndsAndMiddle(QPainter& p, const QImage& piece, QSize box) {
  PaintEnds(p, piece, box);
  const int middle = box.width() - 2 * kEnd;
  if (middle > 0)
    p.drawImage(QRect(kEnd, 0, middle, box.height()), piece, QRect(kEnd, 0, piece.width() - 2 * kEnd, piece.height()));
}

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

}  // namespace

// The window icon, stretched to the image's size.
class XpCanvas::IconImage : public QWidget {
 public:
  explicit IconImage(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("imgicon")); }
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
  }

 private:
  QImage picture_;
};

XpCanvas::XpCanvas(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setFocusPolicy(Qt::TabFocus);  // a click on the own surface takes focus by hand
  setMouseTracking(true);

  // Docked boxes, by their tab order. Each shows the surface the redraw
  // painted for it.
  const auto makeBox = [this](const QString& name) {
    auto* box = new PictureLayer(this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    return box;
  };
  picright_ = makeBox(QStringLiteral("picright"));
  picleft_ = makeBox(QStringLiteral("picleft"));
  picbottom_ = makeBox(QStringLiteral("picbottom"));
  pictop_ = makeBox(QStringLiteral("pictop"));

  // The title bar's parts, back to front: shadow, grips 2, 7, 6, icon, caption.
  const QFont captionFont = platform::TrebuchetFont();
  lblshadow_ = new QLabel(pictop_);
  lblshadow_->setObjectName(QStringLiteral("lblshadow"));
  lblshadow_->setTextFormat(Qt::PlainText);
  lblshadow_->setFont(captionFont);
  {
    QPalette pal = lblshadow_->palette();
    pal.setColor(QPalette::WindowText, platform::SystemColour(platform::kColourWindowText));
    lblshadow_->setPalette(pal);
  }
  const auto makeGrip = [this](QWidget* box, int index) {
    auto* grip = new QWidget(box);
    grip->setObjectName(QStringLiteral("imgresize(%1)").arg(index));
    grip->setProperty("Index", index);
    grip->setGeometry(0, 0, kGripSize, kGripSize);
    grip->installEventFilter(this);
    return grip;
  };
  grip2_ = makeGrip(pictop_, kEdgeTop);
  grip7_ = makeGrip(pictop_, kEdgeTopLeft);
  grip6_ = makeGrip(pictop_, kEdgeTopRight);
  imgicon_ = new IconImage(pictop_);
  imgicon_->setGeometry(6, 8, 16, 16);
  lblcaption_ = new QLabel(pictop_);
  lblcaption_->setObjectName(QStringLiteral("lblcaption"));
  lblcaption_->setTextFormat(Qt::PlainText);
  lblcaption_->setFont(captionFont);
  {
    QPalette pal = lblcaption_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lblcaption_->setPalette(pal);
  }
  lblcaption_->move(26, 6);
  lblshadow_->move(28, 8);
  grip5_ = makeGrip(picbottom_, kEdgeBottomLeft);
  grip4_ = makeGrip(picbottom_, kEdgeBottomRight);

  for (QWidget* part : {static_cast<QWidget*>(pictop_), static_cast<QWidget*>(picbottom_),
                        static_cast<QWidget*>(picleft_), static_cast<QWidget*>(picright_),
                        static_cast<QWidget*>(lblcaption_), static_cast<QWidget*>(lblshadow_),
                        static_cast<QWidget*>(imgicon_)})
    part->installEventFilter(this);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  for (QTimer* t : {timer1_, timer2_}) {
    t->setInterval(kWatchInterval);
    connect(t, &QTimer::timeout, this, &XpCanvas::WatchTick);
    t->start();
  }
  connect(qApp, &QApplication::focusChanged, this, &XpCanvas::OnFocusChanged);

  if (parent) {
    resize(parent->size());
    parent->installEventFilter(this);
    if (parent->window() != parent) parent->window()->installEventFilter(this);
  }

  ShowActiveFrame();
  Redraw();
}

XpCanvas::~XpCanvas() {
  // The focus notice may still come while the parts are going.
  disconnect(qApp, &QApplication::focusChanged, this, &XpCanvas::OnFocusChanged);
}

QWidget* XpCanvas::ParentWindow() const { return parentWidget() ? window() : nullptr; }

QWidget* XpCanvas::Grip(int index) const {
  switch (index) {
    case kEdgeTop: return grip2_;
    case kEdgeBottomRight: return grip4_;
    case kEdgeBottomLeft: return grip5_;
    case kEdgeTopRight: return grip6_;
    case kEdgeTopLeft: return grip7_;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- properties

QString XpCanvas::Caption() const { return lblcaption_->text(); }

void XpCanvas::SetCaption(const QString& vNewCaption) {
  lblcaption_->setText(vNewCaption);
  lblcaption_->adjustSize();
  lblshadow_->setText(vNewCaption);
  lblshadow_->adjustSize();
  if (QWidget* w = ParentWindow()) w->setWindowTitle(vNewCaption);
  Redraw();
  emit PropertyChanged(QStringLiteral("Caption"));
}

void XpCanvas::SetIcon(const QImage& New_Icon) {
  icon_ = New_Icon;
  imgicon_->SetPicture(icon_);
  emit PropertyChanged(QStringLiteral("Icon"));
}

void XpCanvas::SetFixed_Single(bool vNewValue) {
  fixedSingle_ = vNewValue;
  Redraw();
}

void XpCanvas::SetFocus() {
  timer1_->stop();
  timer2_->stop();
  ShowActiveFrame();
  Redraw();
}

void XpCanvas::InitProperties() {
  SetCaption(DisplayName(this));
  SetFixed_Single(false);
  SetIcon(DefaultFrameIcon());
}

void XpCanvas::ReadProperties(const platform::PropertyBag& bag) {
  SetCaption(ReadText(bag, QStringLiteral("Caption"), DisplayName(this)));
  SetIcon(IconFrom(bag.ReadProperty(QStringLiteral("Icon"), QVariant::fromValue(DefaultFrameIcon()))));
  SetFixed_Single(ReadBool(bag, QStringLiteral("Fixed_Single"), false));
}

void XpCanvas::WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty(QStringLiteral("Caption"), Caption(), DisplayName(this));
  bag.WriteProperty(QStringLiteral("Icon"), QVariant::fromValue(icon_), QVariant::fromValue(DefaultFrameIcon()));
  bag.WriteProperty(QStringLiteral("Fixed_Single"), fixedSingle_, false);
}

// ---------------------------------------------------------------- looks

void XpCanvas::ShowActiveFrame() {
  current_ = ActiveFramePieces();
  activeLook_ = true;
}

void XpCanvas::ShowInactiveFrame() {
  current_ = InactiveFramePieces();
  activeLook_ = false;
}

bool XpCanvas::OwnWindowActive() const {
  QWidget* own = ParentWindow();
  return own && Desktop::ActiveWindow() == own;
}

void XpCanvas::Timer1_Timer() {
  // With no active window to compare with, the window counts as left.
  if (OwnWindowActive()) return;
  ShowInactiveFrame();
  Redraw();
  timer1_->stop();
}

void XpCanvas::Timer2_Timer() {
  // Only its own window's activation gives the window the active look back.
  // While the program has no active window at all (the user is in another
  // program, or the window manager holds the pointer to move a window) the
  // watch keeps waiting: a window under a dialog must not light up then.
  if (!OwnWindowActive()) return;
  ShowActiveFrame();
  Redraw();
  timer2_->stop();
}

void XpCanvas::WatchTick() {
  if (timer1_->isActive()) Timer1_Timer();
  if (timer2_->isActive()) Timer2_Timer();
}

void XpCanvas::OnFocusChanged(QWidget* old, QWidget* now) {
  const auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
  const bool was = inside(old);
  const bool is = inside(now);
  if (is && !was) {
    timer1_->stop();
    ShowActiveFrame();
    Redraw();
  }
  if (now == this && old != this) {
    timer1_->stop();
    timer2_->stop();
    ShowActiveFrame();
    Redraw();
  }
  if (was && !is) {
    timer1_->start();
    timer2_->start();
  }
}

// ---------------------------------------------------------------- drawing

void XpCanvas::Redraw() {
  // The frame fills its own surface with the back colour in every paint.
  setAttribute(Qt::WA_OpaquePaintEvent, true);

  const int W = width();
  const int H = height();
  pictop_->setGeometry(0, 0, W, kTitleHeight);
  picbottom_->setGeometry(0, H - kBorder, W, kBorder);
  picleft_->setGeometry(0, kTitleHeight, kBorder, H - kTitleHeight - kBorder);
  picright_->setGeometry(W - kBorder, kTitleHeight, kBorder, H - kTitleHeight - kBorder);

  PaintBoxes();

  lblcaption_->move(26, 6);
  lblshadow_->move(28, 8);

  if (QWidget* w = ParentWindow()) grip6_->move(w->width() - kGripSize, 0);
  grip4_->move(picbottom_->width() - kGripSize, picbottom_->height() - kGripSize);
  grip2_->resize(pictop_->width() - 2 * kGripSize, kGripSize);
  grip2_->move(kGripSize, 0);

  SetPointers();
  Reshape();
  emit Resize();
}

void XpCanvas::PaintBoxes() {
  const auto stretch = [](const QImage& piece, QSize size) {
    QImage surface(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (surface.isNull()) return surface;
    QPainter p(&surface);
    p.drawImage(QRect(QPoint(0, 0), size), piece, piece.rect());
    return surface;
  };
  picleft_->SetPicture(stretch(current_.left, picleft_->size()));
  picright_->SetPicture(stretch(current_.right, picright_->size()));

  // The title: both ends one to one, the middle stretched.
  const int T = pictop_->width();
  QImage title(QSize(T, kTitleHeight).expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  if (!title.isNull()) {
    QPainter p(&title);
    PaintEndsAndMiddle(p, current_.topmax, title.size());
    // A shaped window shows the rounded ends; their key-coloured corners lie
    // outside its shape.
    QWidget* w = ParentWindow();
    if (!shapedWindow_.isNull() && w && WindowState(w) == kStateNormal) PaintRoundedEnds(p, current_, T);
  }
  pictop_->SetPicture(std::move(title));

  // The bottom likewise: its ends are the bottom corners, where the outer
  // edge turns; stretched, they would break it.
  QImage bottom(picbottom_->size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  if (!bottom.isNull()) {
    QPainter p(&bottom);
    PaintEndsAndMiddle(p, current_.bottom, bottom.size());
  }
  picbottom_->SetPicture(std::move(bottom));
}

void XpCanvas::SetPointers() {
  // In the order left, right, bottom, 6, 2, 4, 5, 7.
  QWidget* parts[] = {picleft_, picright_, picbottom_, grip6_, grip2_, grip4_, grip5_, grip7_};
  static constexpr Qt::CursorShape sizing[] = {Qt::SizeHorCursor,  Qt::SizeHorCursor,  Qt::SizeVerCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeVerCursor,  Qt::SizeFDiagCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
  QWidget* w = ParentWindow();
  const int state = w ? WindowState(w) : kStateMaximised;  // unknown: the default pointers
  if (!fixedSingle_ && state == kStateMinimised) return;
  const bool sizable = !fixedSingle_ && state == kStateNormal;
  for (int i = 0; i < 8; ++i) parts[i]->setCursor(sizable ? sizing[i] : Qt::ArrowCursor);
}

void XpCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBackColour);
}

// ---------------------------------------------------------------- shape

void XpCanvas::make_trans(QWidget* frm) {
  if (!frm) return;
  XpCanvas* frame = nullptr;
  if (ParentWindow() == frm) {
    frame = this;
  } else {
    for (XpCanvas* c : frm->findChildren<XpCanvas*>())
      if (c->ParentWindow() == frm) {
        frame = c;
        break;
      }
  }
  if (frame) {
    // The frame paints the rounded ends from now on and keeps the shape.
    frame->shapedWindow_ = frm;
    frame->shapeKey_ = {};
    frame->PaintBoxes();
    frame->Reshape();
    return;
  }
  // A window without a frame of its own: the ends go onto a picture of it.
  QImage surface = WindowSurface(frm);
  if (!surface.isNull() && WindowState(frm) == kStateNormal) {
    QPainter p(&surface);
    PaintRoundedEnds(p, current_, frm->width());
  }
  frm->setMask(RegionWithoutColour(surface, frm->size(), kKeyColour));
}

void XpCanvas::Reshape() {
  if (shapedWindow_.isNull() || reshaping_) return;
  // The shape is cut from what the window shows in its top rows, and that
  // changes with its size, its state and the frame's look. A hidden window
  // is cut when it is shown.
  const ShapeKey key{shapedWindow_->size(), WindowState(shapedWindow_), activeLook_};
  if (!shapedWindow_->isVisible()) {
    shapeKey_ = {};
    return;
  }
  if (key == shapeKey_) return;
  reshaping_ = true;
  MakeColourTransparent(shapedWindow_, kKeyColour);
  reshaping_ = false;
  shapeKey_ = key;
}

void XpCanvas::AlwaysOnTop(QWidget* FrmID, bool& OnTop) {
  if (!FrmID || !FrmID->isWindow()) {
    OnTop = false;
    return;
  }
  const bool visible = FrmID->isVisible();
  const QRect geometry = FrmID->geometry();
  FrmID->setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
  if (visible) {
    // Changing the flags hides the window; it comes back where it was.
    FrmID->setGeometry(geometry);
    FrmID->show();
  }
  OnTop = true;
}

// ---------------------------------------------------------------- events

void XpCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Redraw();
}

bool XpCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    resize(parentWidget()->size());
  }
  if (watched == window() && watched != this && event->type() == QEvent::WindowStateChange) {
    Redraw();
  }
  if (watched == shapedWindow_ && event->type() == QEvent::Show && shapeKey_ == ShapeKey{}) Reshape();
  if (IsMouseEvent(event->type())) {
    if (watched == pictop_ || watched == lblcaption_) return TitleMouse(watched, event);
    if (watched == picleft_) return EdgeMouse(kEdgeLeft, event);
    if (watched == picright_) return EdgeMouse(kEdgeRight, event);
    if (watched == picbottom_) return EdgeMouse(kEdgeBottom, event);
    for (int index : {kEdgeTop, kEdgeBottomRight, kEdgeBottomLeft, kEdgeTopRight, kEdgeTopLeft})
      if (watched == Grip(index)) return EdgeMouse(index, event);
    // The icon and the shadow take the mouse and do nothing with it.
    if (watched == imgicon_ || watched == lblshadow_) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool XpCanvas::TitleMouse(QObject*, QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  QWidget* w = ParentWindow();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      movePressed_ = w && WindowState(w) == kStateNormal;
      moveStarted_ = false;
      if (movePressed_) {
        moveCursorStart_ = Desktop::CursorPos();
        moveWindowStart_ = w->pos();
      }
      return true;
    case QEvent::MouseMove:
      if (!movePressed_ || me->buttons() == Qt::NoButton || !w) return true;
      if (!moveStarted_) {
        moveStarted_ = true;
        // Let the window system run its own move loop where it can.
        if (QWindow* handle = w->windowHandle(); handle && handle->startSystemMove()) {
          movePressed_ = false;
          return true;
        }
      }
      w->move(moveWindowStart_ + (Desktop::CursorPos() - moveCursorStart_));
      return true;
    case QEvent::MouseButtonRelease:
      if (me->buttons() == Qt::NoButton) movePressed_ = false;
      return true;
    case QEvent::MouseButtonDblClick:
      movePressed_ = false;
      ToggleMaximised();
      return true;
    default: return false;
  }
}

void XpCanvas::ToggleMaximised() {
  QWidget* w = ParentWindow();
  if (!w || fixedSingle_) return;
  Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  if (WindowState(w) == kStateNormal) s |= Qt::WindowMaximized;
  w->setWindowState(s);
}

bool XpCanvas::EdgeMouse(int edge, QEvent* event) {
  if (fixedSingle_) return true;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: dragStart_ = Desktop::CursorPos(); break;
    case QEvent::MouseButtonRelease:
      dragEnd_ = Desktop::CursorPos();
      ResizeParent(ParentWindow(), dragStart_, dragEnd_, edge);
      break;
    default: break;
  }
  return true;
}

bool XpCanvas::OwnSurface(const QPoint& pos) const { return rect().contains(pos) && !childAt(pos); }

void XpCanvas::mousePressEvent(QMouseEvent* event) {
  if (!OwnSurface(event->position().toPoint())) {
    event->ignore();
    return;
  }
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  ownPressed_ = true;
  afterDblClick_ = false;
  const MouseArgs a = ButtonArgs(*event);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void XpCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!ownPressed_ && !OwnSurface(event->position().toPoint())) {
    event->ignore();
    return;
  }
  const MouseArgs a = MoveArgs(*event);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
}

void XpCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!ownPressed_) {
    event->ignore();
    return;
  }
  if (event->buttons() == Qt::NoButton) ownPressed_ = false;
  const MouseArgs a = ButtonArgs(*event);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  if (a.Button == kLeftButton && !afterDblClick_ && OwnSurface(event->position().toPoint())) emit Click();
  if (!ownPressed_) afterDblClick_ = false;
}

void XpCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!OwnSurface(event->position().toPoint())) {
    event->ignore();
    return;
  }
  ownPressed_ = true;
  afterDblClick_ = true;
  emit DblClick();
}

// Keys reach the frame's events only while the frame itself has the focus;
// the releases of a held key's repeats go on to the window.
void XpCanvas::keyPressEvent(QKeyEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  RaiseKeyDown(this, event);
}

void XpCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (!hasFocus() || event->isAutoRepeat()) {
    event->ignore();
    return;
  }
  RaiseKeyUp(this, event);
}

}  // namespace halvorn::xp
