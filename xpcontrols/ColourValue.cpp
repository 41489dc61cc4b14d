#include "ColourValue.h"

#include "SystemColours.h"

namespace halvorn::xp {

QColor ColourFromValue(std::int32_t value) {
  if (IsSystemColour(value)) {
    const int index = (value & 0x7FFFFF00) != 0 ? platform::kColourButtonFace : (value & 0xFF);
    return platform::SystemColour(index);
  }
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace halvorn::xp
