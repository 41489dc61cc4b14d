#pragma once
// xphelp: a small square button with a question mark, in the look of the
// title-bar glyph buttons. It shows one 21 x 21 cell of its three-cell strip
// (normal, hover, pressed), has no disabled look, and always keeps itself
// 21 x 21 px. The pressed cell stays through MouseUp; the click shows the
// normal one.
#include "TileButton.h"

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class XpHelp : public TileButton {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

 public:
  explicit XpHelp(QWidget* parent = nullptr);

  // Changing the enabled flag changes no picture.
  void SetEnabled(bool enabled);

  // First placement: nothing but the defaults.
  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

 protected:
  const PictureStrip& Strip() const override;
};

}  // namespace halvorn::xp
