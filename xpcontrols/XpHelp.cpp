/*
 * Makes a help button from a tile button given the help strip's normal, hover and pressed cells,
 * with normalOnRelease switched off. Its only stored property is Enabled, read and written with
 * true as the default.
 */
#include "XpHelp.h"

#include "CheckPictures.h"
#include "ControlKit.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyEnabled = QStringLiteral("Enabled");
}  // namespace

XpHelp::XpHelp(QWidget* parent)
    : TileButton(parent, {.normal = kHelpNormal, .hover = kHelpHover, .pressed = kHelpPressed,
                          .normalOnRelease = false}) {}

// Only sets the widget flag, with no PropertyChanged signal and no redraw.
void XpHelp::SetEnabled(bool enabled) { QWidget::setEnabled(enabled); }

// Leaves every default as it is.
void XpHelp::InitProperties() {}

void XpHelp::ReadProperties(const platform::PropertyBag& bag) { SetEnabled(ReadBool(bag, kKeyEnabled, true)); }

void XpHelp::WriteProperties(platform::PropertyBag& bag) const { bag.WriteProperty(kKeyEnabled, Enabled(), true); }

const PictureStrip& XpHelp::Strip() const { return HelpStrip(); }

}  // namespace halvorn::xp
