#include "XpHelp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "CheckPictures.h"
#include "ControlKit.h"
#include "HoverPoll.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyEnabled = QStringLiteral("Enabled");
}  // namespace

XpHelp::XpHelp(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Polls from creation; a disabled button keeps its picture when the cursor
  // leaves.
  poll_ = new HoverPoll(
      this, {HoverPoll::Start::AtCreation, HoverPoll::ExitOrder::StopOutRedraw, HoverPoll::Redraw::OnlyWhenEnabled},
      [this] { emit MouseOut(); }, [this] { ShowCell(kHelpNormal); });
  ShowCell(kHelpNormal);
  setFixedSize(kSidePixels, kSidePixels);
}

bool XpHelp::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void XpHelp::SetEnabled(bool enabled) { QWidget::setEnabled(enabled); }

void XpHelp::InitProperties() {}

void XpHelp::ReadProperties(const platform::PropertyBag& bag) { SetEnabled(ReadBool(bag, kKeyEnabled, true)); }

void XpHelp::WriteProperties(platform::PropertyBag& bag) const { bag.WriteProperty(kKeyEnabled, Enabled(), true); }

QImage XpHelp::Picture() const { return HelpStrip().CellPicture(cell_); }

void XpHelp::ShowCell(int cell) {
  cell_ = cell;
  update();
}

void XpHelp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Picture());
}

void XpHelp::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  const MouseArgs a = ButtonArgs(*event);
  ShowCell(kHelpPressed);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void XpHelp::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is not a new click: it changes no
  // picture and its release raises no second Click.
  event->accept();
  if (event->button() == Qt::LeftButton) leftDown_ = false;
}

void XpHelp::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  poll_->Arm();
  if (!InsideWithEdges(event->position(), QSizeF(size()))) return;
  const MouseArgs a = MoveArgs(*event);
  const QPointer<XpHelp> self(this);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  ShowCell(a.Button == kLeftButton ? kHelpPressed : kHelpHover);
}

void XpHelp::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ButtonArgs(*event);
  const bool leftClick = event->button() == Qt::LeftButton && leftDown_;
  if (event->button() == Qt::LeftButton) leftDown_ = false;
  const bool over = InsideWithEdges(event->position(), QSizeF(size()));
  // The pressed cell stays through MouseUp; the click shows the normal one.
  const QPointer<XpHelp> self(this);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  if (!self || !leftClick || !over) return;
  ShowCell(kHelpNormal);
  emit Click();
}

}  // namespace halvorn::xp
