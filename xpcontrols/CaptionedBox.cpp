/*
 * Holds the shared body of the check box and the radio button: a PictureLayer box and a caption
 * QLabel placed on each resize, plus the mouse handling for the whole control. Mouse events on the
 * box and the label come in through eventFilter, and the control's own events through the mouse
 * handlers. Both paths go through Press, Move and Release, tagged with a Part that ArgsFor uses to
 * pick the coordinate scale. scale_ is shared state: ResizeStep sets it to twips and the hover
 * poll's pre-test sets it to pixels, so reported positions depend on which ran last. Subclasses
 * supply the looks and the value.
 */
#include "CaptionedBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ColourValue.h"
#include "ControlKit.h"
#include "Geometry.h"
#include "PictureLayer.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
// Property-bag keys. ReadProperties and WriteProperties must use the same strings.
const QString kKeyValue = QStringLiteral("Value");
const QString kKeyCaption = QStringLiteral("Caption");
const QString kKeyEnabled = QStringLiteral("Enabled");
const QString kKeyFont = QStringLiteral("Font");
const QString kKeyBackColor = QStringLiteral("BackColor");
const QString kKeyForeColor = QStringLiteral("ForeColor");

// Integer division, so the box's pixel size is truncated.
constexpr int kBoxPixels = CaptionedBox::kBoxTwips / platform::kTwipsPerPixel;

// Half of a whole number of twips, truncated toward zero.
int HalfTwips(int twips) { return twips / 2; }
}  // namespace

CaptionedBox::CaptionedBox(QWidget* parent, HoverPoll::ExitOrder pollExit) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  // The box: what its picture leaves transparent shows the control behind it.
  box_ = new PictureLayer(this);
  box_->setObjectName(QStringLiteral("p"));
  box_->setFocusPolicy(Qt::NoFocus);
  box_->setMouseTracking(true);
  // Only the size is fixed here; ResizeStep sets the position.
  box_->resize(kBoxPixels, kBoxPixels);
  // Box mouse events go to eventFilter and from there to Press, Move and Release with Part::Box.
  box_->installEventFilter(this);

  // The caption reports its own presses and moves, relative to itself.
  label_ = MakeCaptionLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
  // Mouse events must reach the label, or the filter never sees caption presses.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  label_->setMouseTracking(true);
  label_->installEventFilter(this);

  // The poll runs from creation and works in pixels.
  poll_ = new HoverPoll(
      this, {HoverPoll::Start::AtCreation, pollExit, HoverPoll::Redraw::Always}, [this] { emit MouseOut(); },
      [this] { ShowNormal(); });
  // Runs before every poll test, switching later mouse positions to pixels until the next
  // ResizeStep.
  poll_->SetBeforeTest([this] { scale_ = Scale::Pixels; });

  font_ = ContainerFont(this);
  QWidget::setFont(font_);
  label_->setFont(font_);
  ApplyCaptionColour();
}

// WA_ForceDisabled is set only by this widget's own setEnabled(false). A control disabled through
// its container therefore still reports true here.
bool CaptionedBox::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void CaptionedBox::SetEnabled(bool New_Enabled) {
  QWidget::setEnabled(New_Enabled);
  // isEnabled also counts the ancestors, so enabling the control inside a disabled container still
  // shows the disabled look.
  if (isEnabled()) ShowNormal();
  else ShowDisabled();
  ApplyCaptionColour();
}

QString CaptionedBox::Caption() const { return label_->text(); }

void CaptionedBox::SetCaption(const QString& vNewCaption) {
  label_->setText(vNewCaption);
  // The label is resized before ResizeStep, because the caption is centred on the label's current
  // height.
  label_->adjustSize();
  ResizeStep();
  MarkChanged(kKeyCaption);
}

void CaptionedBox::SetFont(const QFont& vNewFont) {
  font_ = vNewFont;
  QWidget::setFont(vNewFont);
  label_->setFont(vNewFont);
  label_->adjustSize();
  ResizeStep();
  MarkChanged(kKeyFont);
}

void CaptionedBox::SetBackColor(int New_BackColor) {
  backColour_ = New_BackColor;
  MarkChanged(kKeyBackColor);
  ApplyBackColour();
}

void CaptionedBox::SetForeColor(int New_ForeColor) {
  foreColour_ = New_ForeColor;
  MarkChanged(kKeyForeColor);
  ApplyCaptionColour();
}

// Every setter except SetEnabled emits PropertyChanged.
void CaptionedBox::InitProperties() {
  SetCaption(DisplayName(this));
  SetEnabled(true);
  InitValue();
  SetFont(ContainerFont(this));
  SetBackColor(kButtonFaceValue);
  SetForeColor(0);
}

// A missing key falls back to the same default that InitProperties uses.
void CaptionedBox::ReadProperties(const platform::PropertyBag& bag) {
  ReadValue(bag);
  SetCaption(ReadText(bag, kKeyCaption, DisplayName(this)));
  SetEnabled(ReadBool(bag, kKeyEnabled, true));
  SetFont(ReadFont(bag, kKeyFont, ContainerFont(this)));
  SetBackColor(ReadLong(bag, kKeyBackColor, kButtonFaceValue));
  SetForeColor(ReadLong(bag, kKeyForeColor, 0));
}

// Each value is written with the default that ReadProperties uses for it.
void CaptionedBox::WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty(kKeyFont, QVariant::fromValue(font_), QVariant::fromValue(ContainerFont(this)));
  WriteValue(bag);
  bag.WriteProperty(kKeyCaption, Caption(), DisplayName(this));
  bag.WriteProperty(kKeyEnabled, Enabled(), true);
  bag.WriteProperty(kKeyBackColor, backColour_, kButtonFaceValue);
  bag.WriteProperty(kKeyForeColor, foreColour_, 0);
}

QWidget* CaptionedBox::Box() const { return box_; }

QColor CaptionedBox::CaptionColour() const { return label_->palette().color(QPalette::WindowText); }

float CaptionedBox::ScaleWidth() const {
  return scale_ == Scale::Twips ? static_cast<float>(platform::PixelsToTwips(width())) : static_cast<float>(width());
}

float CaptionedBox::ScaleHeight() const {
  return scale_ == Scale::Twips ? static_cast<float>(platform::PixelsToTwips(height()))
                                : static_cast<float>(height());
}

void CaptionedBox::ShowPicture(const QImage& picture) {
  boxPicture_ = picture;
  box_->SetPicture(picture);
}

// For example, a height of 200 twips gives boxTop_ = (200 - 240) / 2 = -20, and 201 twips gives
// -19, because division truncates toward zero.
void CaptionedBox::ResizeStep() {
  scale_ = Scale::Twips;
  const int heightTwips = platform::PixelsToTwips(height());
  // A control lower than the box gets a negative top: box and caption stay
  // centred and are cut off by its edges.
  boxTop_ = HalfTwips(heightTwips - kBoxTwips);
  box_->setGeometry(0, platform::TwipsToPixels(boxTop_), kBoxPixels, kBoxPixels);
  captionTop_ = HalfTwips(heightTwips - platform::PixelsToTwips(label_->height()));
  label_->move(platform::TwipsToPixels(kCaptionLeftTwips), platform::TwipsToPixels(captionTop_));
}

// update leads to paintEvent, which repaints with the new back colour.
void CaptionedBox::ApplyBackColour() { update(); }

void CaptionedBox::ApplyCaptionColour() {
  SetCaptionColour(label_, isEnabled() ? ColourFromValue(foreColour_) : DisabledCaptionColour());
}

void CaptionedBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole control is filled, so this colour shows through the box picture's transparent
  // pixels.
  painter.fillRect(rect(), ColourFromValue(backColour_));
}

void CaptionedBox::resizeEvent(QResizeEvent*) { ResizeStep(); }

void CaptionedBox::changeEvent(QEvent* event) {
  // Also reached when a container is enabled or disabled.
  if (event->type() == QEvent::EnabledChange) {
    if (isEnabled()) ShowNormal();
    else ShowDisabled();
    ApplyCaptionColour();
  }
  QWidget::changeEvent(event);
}

MouseArgs CaptionedBox::ArgsFor(Part part, const QMouseEvent& event, bool move) const {
  MouseArgs a = move ? MoveArgs(event) : ButtonArgs(event);
  // The box has a pixel scale of its own; the control and its caption use
  // the control's scale.
  if (part != Part::Box && scale_ == Scale::Twips) {
    a.X *= platform::kTwipsPerPixel;
    a.Y *= platform::kTwipsPerPixel;
  }
  return a;
}

void CaptionedBox::Press(Part part, QWidget*, QMouseEvent* event) {
  event->accept();
  // clicks_ records the press so that Release can decide whether a click happened.
  clicks_.Press(*event);
  const MouseArgs a = ArgsFor(part, *event, false);
  if (isEnabled()) ShowPressed();
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void CaptionedBox::Move(Part part, QWidget*, QMouseEvent* event) {
  event->accept();
  // The poll is re-armed on every move so it can notice when the pointer leaves.
  poll_->Arm();
  MouseArgs a = ArgsFor(part, *event, true);
  if (part == Part::Box) a = BoxMoveArgs(a);
  // Moves outside the control's size, in the current scale, raise no event and change no look.
  if (!InsideWithEdges(QPointF(a.X, a.Y), QSizeF(ScaleWidth(), ScaleHeight()))) return;
  // A handler connected to MouseMove may delete the control, so the QPointer is checked before any
  // member is touched.
  const QPointer<CaptionedBox> self(this);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
  if (!self || !isEnabled()) return;
  // Holding the left button while moving keeps the pressed look; any other button state shows
  // hover.
  if (a.Button == kLeftButton) ShowPressed();
  else ShowHover();
}

void CaptionedBox::Release(Part part, QWidget* from, QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ArgsFor(part, *event, false);
  // A click is a left press and release over the control, its box or its
  // caption; the caption counts only where the control shows it.
  const QPointF at = from == this ? event->position() : from->mapTo(this, event->position());
  const bool click = clicks_.Release(*event, InsideWithEdges(at, QSizeF(size())));
  const QPointer<CaptionedBox> self(this);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  // The control may have been deleted by a MouseUp handler; there is no click if the release did
  // not complete one.
  if (!self || !click) return;
  emit Click();
  if (!self) return;
  // AfterClick runs only when the control survived the Click handlers.
  AfterClick();
}

bool CaptionedBox::eventFilter(QObject* watched, QEvent* event) {
  // A disabled control takes no mouse input, from its parts neither.
  if ((watched != box_ && watched != label_) || !isEnabled()) return QWidget::eventFilter(watched, event);
  const Part part = watched == box_ ? Part::Box : Part::Caption;
  auto* from = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click on a part is handled as a plain press.
    case QEvent::MouseButtonDblClick:
      Press(part, from, static_cast<QMouseEvent*>(event));
      // Returning true stops the box or label from handling the event as well.
      return true;
    case QEvent::MouseMove:
      Move(part, from, static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      Release(part, from, static_cast<QMouseEvent*>(event));
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void CaptionedBox::mousePressEvent(QMouseEvent* event) { Press(Part::Control, this, event); }

// Two quick clicks are two clicks: the second press is a press like any other.
void CaptionedBox::mouseDoubleClickEvent(QMouseEvent* event) { Press(Part::Control, this, event); }

void CaptionedBox::mouseMoveEvent(QMouseEvent* event) { Move(Part::Control, this, event); }

void CaptionedBox::mouseReleaseEvent(QMouseEvent* event) { Release(Part::Control, this, event); }

// Key events are passed on through RaiseKeyDown with this control.
void CaptionedBox::keyPressEvent(QKeyEvent* event) { RaiseKeyDown(this, event); }

void CaptionedBox::keyReleaseEvent(QKeyEvent* event) { RaiseKeyUp(this, event); }

}  // namespace halvorn::xp
