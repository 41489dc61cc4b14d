/*
 * Drives a square picture button: mouse events pick which strip cell is shown, and each repaint
 * draws that cell at the top-left corner. A press shows the pressed cell and raises MouseDown. A
 * move inside shows the hover or pressed cell. A release raises MouseUp, and Click when the click
 * tracker accepts it. The hover poll restores the normal cell once the cursor leaves.
 */
#include "TileButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "HoverPoll.h"
#include "PictureStrip.h"

namespace halvorn::xp {

TileButton::TileButton(QWidget* parent, Looks looks) : QWidget(parent), looks_(looks), cell_(looks.normal) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // The poll's exit callbacks raise MouseOut, then restore the normal cell; the options ask it to
  // redraw only while enabled.
  poll_ = new HoverPoll(
      this, {HoverPoll::Start::AtCreation, HoverPoll::ExitOrder::StopOutRedraw, HoverPoll::Redraw::OnlyWhenEnabled},
      [this] { emit MouseOut(); }, [this] { ShowCell(looks_.normal); });
  setFixedSize(kSidePixels, kSidePixels);
}

bool TileButton::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

QImage TileButton::Picture() const { return Strip().CellPicture(cell_); }

void TileButton::ShowCell(int cell) {
  cell_ = cell;
  update();
}

void TileButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Picture());
}

void TileButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  clicks_.Press(*event);
  const MouseArgs a = ButtonArgs(*event);
  ShowCell(looks_.pressed);
  emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void TileButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click does nothing of its own: it changes
  // no picture and its release raises no second Click.
  event->accept();
  clicks_.Forget();
}

void TileButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  poll_->Arm();
  if (!InsideWithEdges(event->position(), QSizeF(size()))) return;
  const MouseArgs a = MoveArgs(*event);
  // A MouseMove handler may destroy the button; the guard stops any later use of it.
  const QPointer<TileButton> self(this);
  emit MouseMove(a.Button, a.Shift, a.X, a.Y);
  if (!self) return;
  ShowCell(a.Button == kLeftButton ? looks_.pressed : looks_.hover);
}

void TileButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const MouseArgs a = ButtonArgs(*event);
  // Whether this release completes a click depends on the tracker and on the release lying inside,
  // edges counted.
  const bool click = clicks_.Release(*event, InsideWithEdges(event->position(), QSizeF(size())));
  if (looks_.normalOnRelease) ShowCell(looks_.normal);
  const QPointer<TileButton> self(this);
  emit MouseUp(a.Button, a.Shift, a.X, a.Y);
  if (!self || !click) return;
  if (!looks_.normalOnRelease) ShowCell(looks_.normal);
  emit Click();
}

}  // namespace halvorn::xp
