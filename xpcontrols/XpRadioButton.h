#pragma once
// xpradiobutton: the option button. A 13 x 13 px circle in the 16 x 16 box
// (index 4 x value + look of its eight pictures) and a caption beside it. A
// click raises Click with the old value, then switches off every radio button
// of the control's own window, at any depth of nesting, and switches itself
// on: all radio buttons of one window form one group.
#include "CaptionedBox.h"

namespace halvorn::xp {

class XpRadioButton : public CaptionedBox {
  Q_OBJECT
  Q_PROPERTY(bool Value READ Value WRITE SetValue)

 public:
  explicit XpRadioButton(QWidget* parent = nullptr);

  bool Value() const { return value_; }
  // Stores the value and shows its resting look; the other radio buttons are
  // left alone (only a click switches them off). Raises no event.
  void SetValue(bool vNewValue);

  // The picture index the box shows now (0 to 7).
  int CurrentIndex() const { return index_; }

 protected:
  void ShowNormal() override;
  void ShowDisabled() override;
  void ShowPressed() override;
  void ShowHover() override;
  void AfterClick() override;
  // A move over the circle counts as a move at the box's top-left corner.
  MouseArgs BoxMoveArgs(const MouseArgs& args) const override;
  void InitValue() override;
  void ReadValue(const platform::PropertyBag& bag) override;
  void WriteValue(platform::PropertyBag& bag) const override;

 private:
  void ShowIndex(int index);
  int Offset() const { return value_ ? 4 : 0; }

  bool value_ = false;
  int index_ = 0;
};

}  // namespace halvorn::xp
