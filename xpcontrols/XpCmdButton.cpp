/*
 * Makes a push button that paints one strip cell nine-sliced over its whole area, with a caption
 * label centred on top. RefreshButton picks the resting cell from State and the enabled flag,
 * while the mouse handlers switch to the pressed or hover cell. Each mouse handler emits its
 * signal first and changes the look only if the button still exists afterwards. A release that the
 * click tracker accepts restores the resting look and then emits Click. The stored properties go
 * through the property bag with their defaults.
 */
#include "XpCmdButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "ButtonPictures.h"
#include "ControlKit.h"
#include "HoverPoll.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
constexpr int kCorner = 3;
// Source pieces of the 18 x 21 cell.
constexpr int kSrcRight = kPushCellWidth - kCorner;    // 15
constexpr int kSrcBottom = kPushCellHeight - kCorner;  // 18
constexpr int kSrcMidW = kPushCellWidth - 2 * kCorner;   // 12
constexpr int kSrcMidH = kPushCellHeight - 2 * kCorner;  // 15

const QString kKeyState = QStringLiteral("State");
const QString kKeyEnabled = QStringLiteral("Enabled");
const QString kKeyCaption = QStringLiteral("Caption");
const QString kKeyFont = QStringLiteral("Font");
}  // namespace

// The corner pieces keep their 3 x 3 px. With w = 75 and h = 25, the 12 px source top edge is
// stretched to 69 px and the 15 px source side edges to 19 px.
void PaintNineSlice(QPainter& painter, const QImage& cell, int w, int h) {
  // A cell without a picture paints nothing.
  if (cell.isNull()) return;
  const int midW = w - 2 * kCorner;
  const int midH = h - 2 * kCorner;
  struct Piece {
    QRect to;
    QRect from;
  };
  const Piece pieces[] = {
      {{0, 0, kCorner, kCorner}, {0, 0, kCorner, kCorner}},                                  // top-left
      {{w - kCorner, 0, kCorner, kCorner}, {kSrcRight, 0, kCorner, kCorner}},                // top-right
      {{w - kCorner, h - kCorner, kCorner, kCorner}, {kSrcRight, kSrcBottom, kCorner, kCorner}},  // bottom-right
      {{0, h - kCorner, kCorner, kCorner}, {0, kSrcBottom, kCorner, kCorner}},               // bottom-left
      {{kCorner, 0, midW, kCorner}, {kCorner, 0, kSrcMidW, kCorner}},                        // top edge
      {{w - kCorner, kCorner, kCorner, midH}, {kSrcRight, kCorner, kCorner, kSrcMidH}},      // right edge
      {{0, kCorner, kCorner, midH}, {0, kCorner, kCorner, kSrcMidH}},                        // left edge
      {{kCorner, h - kCorner, midW, kCorner}, {kCorner, kSrcBottom, kSrcMidW, kCorner}},     // bottom edge
      {{kCorner, kCorner, midW, midH}, {kCorner, kCorner, kSrcMidW, kSrcMidH}},              // centre
  };
  for (const Piece& piece : pieces) {
    // When w or h is 6 or less, the middle pieces have no size and are skipped. The corners are
    // still drawn and may overlap.
    if (piece.to.width() <= 0 || piece.to.height() <= 0) continue;
    painter.drawImage(piece.to, cell, piece.from);
  }
}

QImage RenderNineSlice(const QImage& cell, QSize size) {
  // Pixels that no piece covers stay transparent.
  QImage out(size, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  PaintNineSlice(painter, cell, size.width(), size.height());
  return out;
}

XpCmdButton::XpCmdButton(QWidget* parent) : QWidget(parent), strip_(PushButtonStrip()) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  label_ = MakeCaptionLabel(this);
  // The hover poll's callbacks emit MouseOut and go back to the resting look.
  poll_ = new HoverPoll(
      this, {HoverPoll::Start::OnFirstMove, HoverPoll::ExitOrder::StopOutRedraw, HoverPoll::Redraw::Always},
      [this] { emit MouseOut(); }, [this] { RefreshButton(); });

  font_ = ContainerFont(this);
  QWidget::setFont(font_);
  label_->setFont(font_);
  ApplyCaptionColour();
  resize(75, 25);
  RefreshButton();
}

// Reports the button's own flag only. A button left disabled just because its parent is disabled
// still reads as enabled here, while the painting uses isEnabled, which does take the parent into
// account.
bool XpCmdButton::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void XpCmdButton::SetEnabled(bool enabled) {
  QWidget::setEnabled(enabled);
  emit PropertyChanged(kKeyEnabled);
  RefreshButton();
  ApplyCaptionColour();
}

// Any number is stored. Only 0 and 1 change the resting cell, as RefreshButton shows.
void XpCmdButton::SetState(int state) {
  state_ = state;
  emit PropertyChanged(kKeyState);
  RefreshButton();
}

QString XpCmdButton::Caption() const { return label_->text(); }

// Resizing the label to the new text, then running the resize step, re-centres the caption.
void XpCmdButton::SetCaption(const QString& caption) {
  label_->setText(caption);
  label_->adjustSize();
  ResizeStep();
  emit PropertyChanged(kKeyCaption);
}

void XpCmdButton::SetFont(const QFont& font) {
  font_ = font;
  QWidget::setFont(font);
  label_->setFont(font);
  label_->adjustSize();
  ResizeStep();
  emit PropertyChanged(kKeyFont);
}

void XpCmdButton::InitProperties() {
  SetEnabled(true);
  SetCaption(DisplayName(this));
  SetFont(ContainerFont(this));
}

void XpCmdButton::ReadProperties(const platform::PropertyBag& bag) {
  // The state is taken as it is; the enabled step that follows redraws.
  state_ = ReadLong(bag, kKeyState, kStateNormal);
  // The enabled step runs RefreshButton, which turns the state read above into the resting cell.
  SetEnabled(ReadBool(bag, kKeyEnabled, true));
  SetCaption(ReadText(bag, kKeyCaption, DisplayName(this)));
  SetFont(ReadFont(bag, kKeyFont, ContainerFont(this)));
}

void XpCmdButton::WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty(kKeyState, state_, kStateNormal);
  bag.WriteProperty(kKeyEnabled, Enabled(), true);
  bag.WriteProperty(kKeyCaption, Caption(), DisplayName(this));
  // The font counts as the default when it equals the container's font.
  bag.WriteProperty(kKeyFont, QVariant::fromValue(font_), QVariant::fromValue(ContainerFont(this)));
}

void XpCmdButton::SetPictureStrip(const PictureStrip& strip) {
  strip_ = strip;
  update();
}

// Emits Click without any press or change of look.
void XpCmdButton::AccessKeyPress() { emit Click(); }

void XpCmdButton::RefreshButton() {
  // For any other state, restCell_ keeps its earlier value.
  if (state_ == kStateEmphasised) restCell_ = kPushEmphasised;
  else if (state_ == kStateNormal) restCell_ = kPushNormal;
  // A disabled button always shows the disabled cell. restCell_ is still updated, so the right
  // look comes back once the button is enabled again.
  DrawButton(isEnabled() ? restCell_ : kPushDisabled);
}

void XpCmdButton::DrawButton(int cell) {
  cell_ = cell;
  update();
}

void XpCmdButton::ResizeStep() {
  RefreshButton();
  // Halves are rounded down, including negative ones. A 25 px button with a 16 px label gives 4.5,
  // so the label goes at 4. A 30 px label gives -2.5, so it goes at -3.
  const int top = static_cast<int>(std::floor((height() - label_->height()) / 2.0));
  const int left = static_cast<int>(std::floor((width() - label_->width()) / 2.0));
  label_->move(left, top);
}

void XpCmdButton::ApplyCaptionColour() {
  SetCaptionColour(label_, isEnabled() ? QColor(Qt::black) : DisabledCaptionColour());
}

void XpCmdButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintNineSlice(painter, strip_.CellPicture(cell_), width(), height());
}

void XpCmdButton::resizeEvent(QResizeEvent*) { ResizeStep(); }

void XpCmdButton::showEvent(QShowEvent*) { RefreshButton(); }

void XpCmdButton::changeEvent(QEvent* event) {
  // Also reached when a parent is enabled or disabled.
  if (event->type() == QEvent::EnabledChange) {
    RefreshButton();
    ApplyCaptionColour();
  }
  QWidget::changeEvent(event);
}

void XpCmdButton::mousePressEvent(QMouseEvent* event) {
  const MouseArgs a = ButtonArgs(*event);
  clicks_.Press(*event);
  event->accept();
  // A slot connected to MouseDown may delete the button. The guard then stops the handler before
  // it touches any member.
  const QPointer<XpCmdButton> self(this);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  DrawButton(kPushPressed);
}

void XpCmdButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // The poll is armed on every move, before the inside test.
  poll_->Arm();
  const MouseArgs a = MoveArgs(*event);
  // Moves outside the area, edges included, raise no MouseMove and leave the look unchanged.
  if (!InsideWithEdges(event->position(), QSizeF(size()))) return;
  const QPointer<XpCmdButton> self(this);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  // Dragging with the left button held keeps the pressed look. Any other move shows hover.
  DrawButton(a.Button == kLeftButton ? kPushPressed : kPushHover);
}

void XpCmdButton::mouseReleaseEvent(QMouseEvent* event) {
  const MouseArgs a = ButtonArgs(*event);
  event->accept();
  // Whether this counts as a click is settled before MouseUp is emitted, from the press recorded
  // earlier and whether the release lies inside.
  const bool click = clicks_.Release(*event, InsideWithEdges(event->position(), QSizeF(size())));
  const QPointer<XpCmdButton> self(this);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  // The resting look comes back before Click is emitted, so Click handlers see the button at rest.
  RefreshButton();
  if (click) emit Click();
}

// Keys are only passed on as events and never change cell_.
void XpCmdButton::keyPressEvent(QKeyEvent* event) { RaiseKeyDown(this, event); }

void XpCmdButton::keyReleaseEvent(QKeyEvent* event) { RaiseKeyUp(this, event); }

}  // namespace halvorn::xp
