/*
 * Drives the title-bar glyph button. Value picks the glyph strip that TileButton draws from, and
 * the enabled state picks between the normal cell and the disabled cell. Reading properties stores
 * the value without redrawing, so the strip is brought up to date on construction, on SetValue and
 * when the button is shown.
 */
#include "XpTopButtons.h"

#include <QEvent>

#include "ButtonPictures.h"
#include "ControlKit.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyValue = QStringLiteral("Value");
const QString kKeyEnabled = QStringLiteral("Enabled");
}  // namespace

XpTopButtons::XpTopButtons(QWidget* parent)
    : TileButton(parent, {.normal = kCellNormal, .hover = kCellHover, .pressed = kCellPressed,
                          .normalOnRelease = true}) {
  RefreshGlyph();
  ShowCell(kCellNormal);
}

void XpTopButtons::SetEnabled(bool enabled) {
  // Qt's flag is set first so that isEnabled() below reads the new state; under a disabled parent
  // it stays false even when enabled is true.
  QWidget::setEnabled(enabled);
  ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
}

void XpTopButtons::SetValue(int value) {
  value_ = value;
  // Raised on every call, even when the value has not changed.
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

const PictureStrip& XpTopButtons::Strip() const { return GlyphStrip(stripIndex_); }

void XpTopButtons::RefreshGlyph() {
  // Only 0 to 3 move the strip. For example, SetValue(7) stores 7 but keeps whichever glyph was
  // last valid.
  if (value_ >= kClose && value_ <= kRestore) stripIndex_ = value_;
  ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
}

void XpTopButtons::showEvent(QShowEvent*) { RefreshGlyph(); }

void XpTopButtons::changeEvent(QEvent* event) {
  // A parent being enabled or disabled shows here too.
  if (event->type() == QEvent::EnabledChange) ShowCell(isEnabled() ? kCellNormal : kCellDisabled);
  QWidget::changeEvent(event);
}

}  // namespace halvorn::xp
