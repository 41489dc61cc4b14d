#pragma once
// Small pieces the skinned controls share: their caption label, the caption
// colours, the container's font, and reading typed values from a property bag.
#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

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

}  // namespace halvorn::xp
