/*
 * Shows a three-state check box as one cell of the check-box picture strip, picked from the value
 * and the current look. SetValue stores the value, redraws at the normal look and marks Value as
 * changed. A click steps the value through SetValue. Value is read and written with unchecked as
 * the default.
 */
#include "XpCheckBox.h"

#include "CheckPictures.h"
#include "ControlKit.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyValue = QStringLiteral("Value");
}  // namespace

XpCheckBox::XpCheckBox(QWidget* parent) : CaptionedBox(parent, HoverPoll::ExitOrder::RedrawStopOut) {
  ShowNormal();
  ResizeStep();
  ApplyBackColour();
}

void XpCheckBox::SetValue(int vNewValue) {
  value_ = vNewValue;
  ShowNormal();
  MarkChanged(kKeyValue);
}

void XpCheckBox::ShowLook(int look) {
  // Values outside 0..2 return before cell_ is touched, so both the picture and CurrentCell keep
  // what they showed before.
  if (value_ < kUnchecked || value_ > kGrayed) return;
  // Each value owns four consecutive cells. For example, grayed (2) starts at cell 8, and the look
  // picks one cell within that block.
  cell_ = 4 * value_ + look;
  ShowPicture(CheckBoxStrip().CellPicture(cell_));
}

void XpCheckBox::ShowNormal() {
  if (!isEnabled()) {
    ShowDisabled();
    return;
  }
  ShowLook(kLookNormal);
}

void XpCheckBox::ShowDisabled() { ShowLook(kLookDisabled); }
void XpCheckBox::ShowPressed() { ShowLook(kLookPressed); }
void XpCheckBox::ShowHover() { ShowLook(kLookHover); }

void XpCheckBox::AfterClick() {
  // The grayed state is never reached by clicking.
  switch (value_) {
    case kChecked: SetValue(kUnchecked); break;
    case kUnchecked: SetValue(kChecked); break;
    case kGrayed: SetValue(kUnchecked); break;
    default: break;  // a number without a meaning is left as it is
  }
  // Redraws at the normal look even when the value was left as it is.
  ShowNormal();
}

void XpCheckBox::InitValue() { SetValue(kUnchecked); }

void XpCheckBox::ReadValue(const platform::PropertyBag& bag) { SetValue(ReadLong(bag, kKeyValue, kUnchecked)); }

void XpCheckBox::WriteValue(platform::PropertyBag& bag) const { bag.WriteProperty(kKeyValue, value_, kUnchecked); }

}  // namespace halvorn::xp
