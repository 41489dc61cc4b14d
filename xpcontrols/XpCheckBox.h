#pragma once
// xpcheckbox: the three-state check box. A 16 x 16 px box showing one cell of
// the twelve-cell strip (4 x value + look: normal, hover, pressed, disabled)
// and a caption beside it. A click raises Click with the old value still in
// place, then steps the value: 0 -> 1, 1 -> 0, 2 -> 0; any other number is
// kept, and keeps the box's picture as it was.
#include "CaptionedBox.h"

namespace halvorn::xp {

class XpCheckBox : public CaptionedBox {
  Q_OBJECT
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  enum { kUnchecked = 0, kChecked = 1, kGrayed = 2 };

  explicit XpCheckBox(QWidget* parent = nullptr);

  int Value() const { return value_; }
  // Stores any number; raises no event.
  void SetValue(int vNewValue);

  // The strip cell the box shows now.
  int CurrentCell() const { return cell_; }

 protected:
  void ShowNormal() override;
  void ShowDisabled() override;
  void ShowPressed() override;
  void ShowHover() override;
  void AfterClick() override;
  void InitValue() override;
  void ReadValue(const platform::PropertyBag& bag) override;
  void WriteValue(platform::PropertyBag& bag) const override;

 private:
  // Shows the look's cell of the value; a value without cells shows nothing
  // new.
  void ShowLook(int look);

  int value_ = kUnchecked;
  int cell_ = 0;
};

}  // namespace halvorn::xp
