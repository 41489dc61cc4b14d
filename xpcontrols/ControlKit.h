#pragma once
// Small pieces the skinned controls share: their caption label, the caption
// colours, the container's font, reading typed values from a property bag,
// and raising the key events of a focused control.
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "KeyCodes.h"
#include "MouseArgs.h"

class QLabel;
class QWidget;

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

// The caption colour of a disabled control.
inline QColor DisabledCaptionColour() { return QColor(161, 161, 146); }

// A self-sizing plain-text caption on a transparent background. It takes no
// mouse input of its own: presses, moves and clicks over it reach the control
// underneath with the control's own coordinates.
QLabel* MakeCaptionLabel(QWidget* owner, Qt::Alignment alignment = Qt::AlignCenter);

// Paints the caption text in `colour` whatever the label's enabled state.
void SetCaptionColour(QLabel* label, const QColor& colour);

// The font a newly placed control takes from where it sits: its parent's
// font, or MS Sans Serif 8.25 pt when it has no parent.
QFont ContainerFont(const QWidget* control);

// A control's display name, the default of its caption.
QString DisplayName(const QWidget* control);

// Typed reads from a stored description. A value that does not convert to the
// type gives the default, so a damaged description cannot break a control.
int ReadLong(const platform::PropertyBag& bag, const QString& key, int defaultValue);
bool ReadBool(const platform::PropertyBag& bag, const QString& key, bool defaultValue);
QString ReadText(const platform::PropertyBag& bag, const QString& key, const QString& defaultValue);
QFont ReadFont(const platform::PropertyBag& bag, const QString& key, const QFont& defaultValue);

// A key press on a focused control: KeyDown with the key code and the shift
// mask, then KeyPress with the character the key types, if it types one and
// no KeyDown handler has destroyed the control.
template <class Control>
void RaiseKeyDown(Control* control, QKeyEvent* event) {
  event->accept();
  const int shift = ShiftMask(event->modifiers());
  const int ascii = KeyAscii(*event);
  const QPointer<Control> self(control);
  emit control->KeyDown(platform::VirtualKeyCode(*event), shift);
  if (!self) return;
  if (ascii != 0) emit control->KeyPress(ascii);
}

// A key release on a focused control: KeyUp, except for the releases of a
// held key's repeats.
template <class Control>
void RaiseKeyUp(Control* control, QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;
  emit control->KeyUp(platform::VirtualKeyCode(*event), ShiftMask(event->modifiers()));
}

}  // namespace halvorn::xp
