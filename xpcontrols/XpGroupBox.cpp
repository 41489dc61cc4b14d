/*
 * Draws a group frame whose line is painted once per resize step onto a surface image in the
 * background colour, and paintEvent only copies that image. An opaque caption label in the same
 * colour sits on the top line at half its own height and covers the line behind its text. Mouse
 * input on the frame raises only MouseDown, MouseMove and MouseUp. Mouse input on the caption is
 * caught by the event filter and goes to CaptionMouse, which also raises Click and DblClick. The
 * stored properties go through the property bag with their defaults.
 */
#include "XpGroupBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cstdint>

#include "CheckPictures.h"
#include "ColourValue.h"
#include "ControlKit.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyEnabled = QStringLiteral("Enabled");
const QString kKeyFont = QStringLiteral("Font");
const QString kKeyBackColor = QStringLiteral("BackColor");
const QString kKeyCaption = QStringLiteral("Caption");

constexpr int kCorner = 3;
// Where the pieces lie in the 22 x 20 picture.
constexpr int kSrcRight = kGroupPictureWidth - kCorner;    // 19
constexpr int kSrcBottom = kGroupPictureHeight - kCorner;  // 17
constexpr int kSrcEdgeW = kGroupPictureWidth - 2 * kCorner;   // 16
constexpr int kSrcEdgeH = kGroupPictureHeight - 2 * kCorner;  // 14
}  // namespace

// The side edges run from three rows below the top line down to three rows above the bottom. For
// example, with h = 100 and top = 8, side is 86, filling rows 11 to 96. The top and bottom edges
// are 1 px rows, w - 6 wide, stretched from the picture's outer row. The side edges are 1 px
// columns stretched from its outer columns.
void PaintGroupFrame(QPainter& painter, const QImage& picture, int w, int h, int top) {
  const int side = h - 6 - top;
  struct Piece {
    QRect to;
    QRect from;
  };
  const Piece pieces[] = {
      {{0, top, kCorner, kCorner}, {0, 0, kCorner, kCorner}},                               // top-left
      {{w - kCorner, top, kCorner, kCorner}, {kSrcRight, 0, kCorner, kCorner}},             // top-right
      {{w - kCorner, h - kCorner, kCorner, kCorner}, {kSrcRight, kSrcBottom, kCorner, kCorner}},  // bottom-right
      {{0, h - kCorner, kCorner, kCorner}, {0, kSrcBottom, kCorner, kCorner}},              // bottom-left
      {{kCorner, top, w - 6, 1}, {kCorner, 0, kSrcEdgeW, 1}},                               // top edge
      {{w - 1, top + kCorner, 1, side}, {kGroupPictureWidth - 1, kCorner, 1, kSrcEdgeH}},   // right edge
      {{kCorner, h - 1, w - 6, 1}, {kCorner, kGroupPictureHeight - 1, kSrcEdgeW, 1}},       // bottom edge
      {{0, top + kCorner, 1, side}, {0, kCorner, 1, kSrcEdgeH}},                            // left edge
  };
  for (const Piece& piece : pieces) {
    // Very small controls give edges of zero or negative size, which are skipped instead of drawn.
    if (piece.to.width() <= 0 || piece.to.height() <= 0) continue;
    painter.drawImage(piece.to, picture, piece.from);
  }
}

// The surface starts in the button-face colour, while backColour_ stays 0 until SetBackColor is
// called.
XpGroupBox::XpGroupBox(QWidget* parent)
    : QWidget(parent), surfaceColour_(ColourFromValue(kButtonFaceValue)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);

  // An opaque caption in the background colour hides the top line behind
  // its text. It reports its own mouse input, relative to itself.
  label_ = MakeCaptionLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
  // The label has to receive mouse events itself so that the event filter can turn them into
  // caption input.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  label_->setAutoFillBackground(true);
  label_->setMouseTracking(true);
  label_->installEventFilter(this);
  QPalette palette = label_->palette();
  palette.setColor(QPalette::Window, surfaceColour_);
  label_->setPalette(palette);

  font_ = ContainerFont(this);
  QWidget::setFont(font_);
  label_->setFont(font_);
  label_->adjustSize();
  ApplyCaptionColour();
  ResizeStep();
}

bool XpGroupBox::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void XpGroupBox::SetEnabled(bool New_Enabled) {
  QWidget::setEnabled(New_Enabled);
  emit PropertyChanged(kKeyEnabled);
  ApplyCaptionColour();
}

void XpGroupBox::SetFont(const QFont& vNewFont) {
  font_ = vNewFont;
  QWidget::setFont(vNewFont);
  label_->setFont(vNewFont);
  label_->adjustSize();
  ResizeStep();
  emit PropertyChanged(kKeyFont);
}

// The value is stored as given, and the surface colour is derived from it through ColourFromValue.
void XpGroupBox::SetBackColor(int New_BackColor) {
  backColour_ = New_BackColor;
  emit PropertyChanged(kKeyBackColor);
  surfaceColour_ = ColourFromValue(New_BackColor);
  QPalette palette = label_->palette();
  // Every colour group is set, so the caption's background still matches the surface when the
  // control is inactive or disabled.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Window, surfaceColour_);
  label_->setPalette(palette);
  // Repaints the surface in the new colour.
  ResizeStep();
}

QString XpGroupBox::Caption() const { return label_->text(); }

void XpGroupBox::SetCaption(const QString& vNewCaption) {
  label_->setText(vNewCaption);
  label_->adjustSize();
  ResizeStep();
  emit PropertyChanged(kKeyCaption);
}

// A first placement writes every property through its setter, so each one emits PropertyChanged.
void XpGroupBox::InitProperties() {
  SetCaption(DisplayName(this));
  SetEnabled(true);
  SetFont(ContainerFont(this));
  SetBackColor(kDefaultBackColor);
}

void XpGroupBox::ReadProperties(const platform::PropertyBag& bag) {
  SetEnabled(ReadBool(bag, kKeyEnabled, true));
  SetFont(ReadFont(bag, kKeyFont, ContainerFont(this)));
  SetBackColor(ReadLong(bag, kKeyBackColor, kDefaultBackColor));
  SetCaption(ReadText(bag, kKeyCaption, DisplayName(this)));
}

void XpGroupBox::WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty(kKeyCaption, Caption(), DisplayName(this));
  bag.WriteProperty(kKeyEnabled, Enabled(), true);
  bag.WriteProperty(kKeyFont, QVariant::fromValue(font_), QVariant::fromValue(ContainerFont(this)));
  bag.WriteProperty(kKeyBackColor, backColour_, kDefaultBackColor);
}

// Reads the colour back from the caption label's palette.
QColor XpGroupBox::CaptionColour() const { return label_->palette().color(QPalette::WindowText); }

void XpGroupBox::ResizeStep() {
  // The surface is rebuilt at the current size on every step, so nothing from an earlier paint
  // survives.
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(surfaceColour_);
  // Half the caption's height, in whole pixels rounded down.
  frameTop_ = static_cast<std::int16_t>(label_->height() / 2);
  label_->move(kCaptionLeft, 0);
  // An empty control gives a null image, and the frame is not painted.
  if (!surface_.isNull()) {
    QPainter painter(&surface_);
    PaintGroupFrame(painter, GroupFramePicture(), width(), height(), frameTop_);
  }
  update();
}

void XpGroupBox::ApplyCaptionColour() {
  SetCaptionColour(label_, isEnabled() ? GroupCaptionColour() : DisabledCaptionColour());
}

void XpGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Shows only what the last resize step painted. The caption is a child widget drawn on top of
  // it.
  painter.drawImage(0, 0, surface_);
}

void XpGroupBox::resizeEvent(QResizeEvent*) { ResizeStep(); }

void XpGroupBox::changeEvent(QEvent* event) {
  // A container being enabled or disabled shows in the caption too.
  if (event->type() == QEvent::EnabledChange) ApplyCaptionColour();
  QWidget::changeEvent(event);
}

// A press on the frame raises only MouseDown and never leads to a Click.
void XpGroupBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ButtonArgs(*event);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

// A second press on the frame counts as a plain press, with no DblClick.
void XpGroupBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void XpGroupBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = MoveArgs(*event);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
}

void XpGroupBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ButtonArgs(*event);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
}

void XpGroupBox::CaptionMouse(QMouseEvent* event) {
  event->accept();
  // Slots connected to these signals may delete the control. The guard keeps Click and DblClick
  // from being emitted from a control that no longer exists.
  const QPointer<XpGroupBox> self(this);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // Remembers a left press on the caption so that the matching release can count as a click.
      if (event->button() == Qt::LeftButton) captionLeftDown_ = true;
      const MouseArgs a = ButtonArgs(*event);
      emit MouseDown(a.Button, a.Shift, a.X, a.Y);
      break;
    }
    case QEvent::MouseButtonDblClick: {
      // The second press of a double click: a press, then DblClick; its
      // release raises no second Click.
      const bool left = event->button() == Qt::LeftButton;
      // Clearing the flag means the release of the second press finds no pending left press, so it
      // raises no Click.
      captionLeftDown_ = false;
      const MouseArgs a = ButtonArgs(*event);
      emit MouseDown(a.Button, a.Shift, a.X, a.Y);
      if (self && left) emit DblClick();
      break;
    }
    case QEvent::MouseMove: {
      const MouseArgs a = MoveArgs(*event);
      emit MouseMove(a.Button, a.Shift, a.X, a.Y);
      break;
    }
    case QEvent::MouseButtonRelease: {
      const MouseArgs a = ButtonArgs(*event);
      // A click needs a left release after a left press on the caption. Any left release clears
      // the pending press.
      const bool leftClick = event->button() == Qt::LeftButton && captionLeftDown_;
      if (event->button() == Qt::LeftButton) captionLeftDown_ = false;
      // Over the caption, as far as the frame shows it.
      const QPointF at = label_->mapTo(this, event->position());
      // The point must lie inside the label and, mapped onto the control, inside the control as
      // well. A caption wider than the frame therefore does not click past the frame's right edge.
      const bool over = label_->rect().contains(event->position().toPoint()) && rect().contains(at.toPoint());
      emit MouseUp(a.Button, a.Shift, a.X, a.Y);
      if (self && leftClick && over) emit Click();
      break;
    }
    default:
      break;
  }
}

bool XpGroupBox::eventFilter(QObject* watched, QEvent* event) {
  // A disabled control takes no mouse input, from its caption neither.
  if (watched == label_ && isEnabled()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        CaptionMouse(static_cast<QMouseEvent*>(event));
        // Consumed here, so the label never handles these events itself.
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace halvorn::xp
