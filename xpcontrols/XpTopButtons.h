#pragma once
// xptopbuttons: the small square title-bar button with a window glyph (close,
// maximise, minimise, restore). It shows one 21 x 21 cell of the strip its
// Value picks, changes the cell on hover, press and disable, and always keeps
// itself 21 x 21 px.
#include <QString>

#include "TileButton.h"

namespace halvorn::platform {
class PropertyBag;
}

namespace halvorn::xp {

class XpTopButtons : public TileButton {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  enum { kClose = 0, kMaximise = 1, kMinimise = 2, kRestore = 3 };
  enum { kCellNormal = 0, kCellHover = 1, kCellPressed = 2, kCellDisabled = 3 };

  explicit XpTopButtons(QWidget* parent = nullptr);

  void SetEnabled(bool enabled);
  // The glyph: 0 close, 1 maximise, 2 minimise, 3 restore. Any other value is
  // stored and read back but keeps the glyph shown.
  int Value() const { return value_; }
  void SetValue(int value);

  void InitProperties();
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  int StripIndex() const { return stripIndex_; }

 signals:
  void PropertyChanged(const QString& name);

 protected:
  const PictureStrip& Strip() const override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RefreshGlyph();

  int value_ = kClose;
  int stripIndex_ = kClose;
};

}  // namespace halvorn::xp
