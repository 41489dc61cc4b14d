#include "ColourValue.h"

#include "SystemColours.h"

namespace halvorn::xp {

QColor ColourFromValue(std::int32_t value) {
  // The table gives the button face for any index it does not hold, bits
  // beyond the low byte included.
  if (IsSystemColour(value)) return platform::SystemColour(value & ~kSystemColourBit);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace halvorn::xp
