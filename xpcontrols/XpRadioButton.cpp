#include "XpRadioButton.h"

#include <QList>
#include <QPointer>

#include "CheckPictures.h"
#include "ControlKit.h"
#include "Geometry.h"
#include "PropertyBag.h"

namespace halvorn::xp {

namespace {
const QString kKeyValue = QStringLiteral("Value");
}  // namespace

XpRadioButton::XpRadioButton(QWidget* parent) : CaptionedBox(parent, HoverPoll::ExitOrder::StopOutRedraw) {
  ResizeStep();
  ShowNormal();
  ApplyBackColour();
}

void XpRadioButton::SetValue(bool vNewValue) {
  value_ = vNewValue;
  ShowNormal();
  MarkChanged(kKeyValue);
}

void XpRadioButton::ShowIndex(int index) {
  index_ = index;
  ShowPicture(RadioPicture(index));
}

void XpRadioButton::ShowNormal() {
  if (!isEnabled()) {
    ShowDisabled();
    return;
  }
  ShowIndex(Offset() + kLookNormal);
}

void XpRadioButton::ShowDisabled() { ShowIndex(Offset() + kLookDisabled); }
void XpRadioButton::ShowPressed() { ShowIndex(Offset() + kLookPressed); }
void XpRadioButton::ShowHover() { ShowIndex(Offset() + kLookHover); }

void XpRadioButton::AfterClick() {
  // The group is the window the button sits on, whatever frames hold its
  // members. A dialog is a window of its own even when it is a child of
  // another window, so its buttons are not in that window's group.
  QWidget* const own = window();
  QList<QPointer<XpRadioButton>> group;
  if (own == this) group << this;
  for (XpRadioButton* other : own->findChildren<XpRadioButton*>())
    if (other->window() == own) group << other;
  const QPointer<XpRadioButton> self(this);
  for (const QPointer<XpRadioButton>& member : group)
    if (member) member->SetValue(false);
  if (!self) return;
  SetValue(true);
  ShowNormal();
}

MouseArgs XpRadioButton::BoxMoveArgs(const MouseArgs& args) const {
  MouseArgs a = args;
  a.X = 0;
  a.Y = CurrentScale() == Scale::Twips ? static_cast<float>(BoxTopTwips())
                                        : static_cast<float>(BoxTopTwips()) / platform::kTwipsPerPixel;
  return a;
}

void XpRadioButton::InitValue() { SetValue(false); }

void XpRadioButton::ReadValue(const platform::PropertyBag& bag) { SetValue(ReadBool(bag, kKeyValue, false)); }

void XpRadioButton::WriteValue(platform::PropertyBag& bag) const { bag.WriteProperty(kKeyValue, value_, false); }

}  // namespace halvorn::xp
