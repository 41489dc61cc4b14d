/*
 * Builds and colours the skinned controls' caption labels, picks a new control's font, and turns
 * property-bag values into ints, bools, text and fonts. Each read passes the caller's default to
 * the bag and returns that same default when the stored value has the wrong type or is out of
 * range.
 */
#include "ControlKit.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <limits>

#include "Fonts.h"
#include "PropertyBag.h"

namespace halvorn::xp {

QLabel* MakeCaptionLabel(QWidget* owner, Qt::Alignment alignment) {
  auto* label = new QLabel(owner);
  label->setObjectName(QStringLiteral("lbl"));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  // Transparent the ordinary way, painting only its text: a new caption
  // repaints the control beneath it first, so no old text stays behind.
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // All three spacings are zeroed, so the text starts right at the label's edge and the label is
  // exactly as large as its text.
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

void SetCaptionColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  // All three colour groups get the colour, so a disabled label keeps it instead of using the
  // palette's disabled colours.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
  }
  label->setPalette(palette);
}

QFont ContainerFont(const QWidget* control) {
  if (control && control->parentWidget()) return control->parentWidget()->font();
  return platform::SansSerifFont(8.25);
}

QString DisplayName(const QWidget* control) { return control ? control->objectName() : QString(); }

int ReadLong(const platform::PropertyBag& bag, const QString& key, int defaultValue) {
  const QVariant value = bag.ReadProperty(key, defaultValue);
  bool ok = false;
  const qlonglong n = value.toLongLong(&ok);
  // The range test stops a stored 3000000000 from wrapping, so it gives the default instead.
  if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(n);
}

bool ReadBool(const platform::PropertyBag& bag, const QString& key, bool defaultValue) {
  const QVariant value = bag.ReadProperty(key, defaultValue);
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    // Words are matched after trimming, so " true " reads as true. Other text goes on to the
    // number test, where "-1" gives true and "yes", which does not convert, gives the default.
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  }
  bool ok = false;
  const qlonglong n = value.toLongLong(&ok);
  return ok ? n != 0 : defaultValue;
}

QString ReadText(const platform::PropertyBag& bag, const QString& key, const QString& defaultValue) {
  const QVariant value = bag.ReadProperty(key, defaultValue);
  return value.canConvert<QString>() ? value.toString() : defaultValue;
}

QFont ReadFont(const platform::PropertyBag& bag, const QString& key, const QFont& defaultValue) {
  const QVariant value = bag.ReadProperty(key, QVariant::fromValue(defaultValue));
  if (value.typeId() == QMetaType::QFont) return value.value<QFont>();
  if (value.typeId() == QMetaType::QString) {
    QFont font;
    // A string must be in the form QFont::toString writes; any other text gives the default.
    if (font.fromString(value.toString())) return font;
  }
  return defaultValue;
}

}  // namespace halvorn::xp
