#include "XpTopButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ButtonPictures.h"
#include "ControlKit.h"
#include "HoverPoll.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyValue = QStringLiteral("Value");
const QString kKeyEnabled = QStringLiteral("Enabled");
}  // namespace

XpTopButtons::XpTopButtons(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  poll_ = new HoverPoll(
      this, {HoverPoll::Start::AtCreation, HoverPoll::ExitOrder::StopOutRedraw, HoverPoll::Redraw::OnlyWhenEnabled},
      [this] { emit MouseOut(); }, [this] { ShowCell(kCellNormal); });
  RefreshGlyph();
  ShowCell(kCellNormal);
  setFixedSize(kSidePixels, kSidePixels);
}

bool XpTopButtons::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void XpTopButtons::SetEnabled(bool enabled) {
  QWidget::setEnabled(enabled);
  ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
}

void XpTopButtons::SetValue(int value) {
  value_ = value;
  emit PropertyChanged(kKeyValue);
  RefreshGlyph();
}

void XpTopButtons::InitProperties() {
  SetValue(kClose);
  SetEnabled(true);
}

void XpTopButtons::ReadProperties(const platform::PropertyBag& bag) {
  // The glyph follows when the button is shown.
  value_ = ReadLong(bag, kKeyValue, kClose);
  SetEnabled(ReadBool(bag, kKeyEnabled, true));
}

void XpTopButtons::WriteProperties(platform::PropertyBag& bag) const {
  bag.WriteProperty(kKeyValue, value_, kClose);
  bag.WriteProperty(kKeyEnabled, Enabled(), true);
}

QImage XpTopButtons::Picture() const { return GlyphStrip(stripIndex_).CellPicture(cell_); }

void XpTopButtons::RefreshGlyph() {
  if (value_ >= kClose && value_ <= kRestore) stripIndex_ = value_;
  ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
}

void XpTopButtons::ShowCell(int cell) {
  cell_ = cell;
  update();
}

void XpTopButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Picture());
}

void XpTopButtons::showEvent(QShowEvent*) { RefreshGlyph(); }

void XpTopButtons::changeEvent(QEvent* event) {
  // A parent being enabled or disabled shows here too.
  if (event->type() == QEvent::EnabledChange) ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
  QWidget::changeEvent(event);
}

void XpTopButtons::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  const MouseArgs a = ButtonArgs(*event);
  ShowCell(kCellPressed);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void XpTopButtons::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click does nothing of its own, and its
  // release raises no second Click.
  event->accept();
  if (event->button() == Qt::LeftButton) leftDown_ = false;
}

void XpTopButtons::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  poll_->Arm();
  if (!InsideWithEdges(event->position(), QSizeF(size()))) return;
  const MouseArgs a = MoveArgs(*event);
  const QPointer<XpTopButtons> self(this);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  ShowCell(a.Button == kLeftButton ? kCellPressed : kCellHover);
}

void XpTopButtons::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ButtonArgs(*event);
  const bool leftClick = event->button() == Qt::LeftButton && leftDown_;
  if (event->button() == Qt::LeftButton) leftDown_ = false;
  const bool over = InsideWithEdges(event->position(), QSizeF(size()));
  ShowCell(kCellNormal);
  const QPointer<XpTopButtons> self(this);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  if (leftClick && over) emit Click();
}

}  // namespace halvorn::xp
