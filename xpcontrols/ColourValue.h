#pragma once
// Colours as the controls store them: one 32-bit value. A plain colour is
// r + 256 g + 65536 b; a value with the top bit set names a system colour by
// its index in the low bits (0x8000000F is the button face).
#include <QColor>
#include <cstdint>

namespace halvorn::xp {

constexpr std::int32_t RgbValue(int r, int g, int b) {
  return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr std::int32_t kSystemColourBit = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t kButtonFaceValue = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int32_t kWindowValue = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kWindowTextValue = static_cast<std::int32_t>(0x80000008u);

constexpr bool IsSystemColour(std::int32_t value) { return (value & kSystemColourBit) != 0; }

// The colour a stored value stands for. System colours come from the fixed
// table of the platform layer (SystemColours.h), never from the desktop's
// palette; an index the table does not hold gives the button face.
QColor ColourFromValue(std::int32_t value);

// A plain colour's value (alpha is dropped).
inline std::int32_t ValueFromColour(const QColor& colour) {
  return RgbValue(colour.red(), colour.green(), colour.blue());
}

}  // namespace halvorn::xp
