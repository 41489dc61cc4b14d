/*
 * Holds one fixed colour table and builds a palette from it. IsSystemColourIndex and SystemColour
 * both read kTable by position. SystemColour falls back to the button face for any index the table
 * does not hold, and SystemPalette takes every colour it sets through SystemColour.
 */
#include "SystemColours.h"

#include <array>

namespace halvorn::platform {
namespace {

// A false present marks a slot the table keeps only so that later entries stay at their index.
struct Entry {
  bool present;
  QRgb colour;
};

// Entry i is the colour of index i, so the order must stay in step with SystemColourIndex.
constexpr std::array<Entry, 31> kTable = {{
    {true, qRgb(212, 208, 200)},  //  0 scroll bar
    {true, qRgb(0, 78, 152)},     //  1 desktop
    {true, qRgb(0, 84, 227)},     //  2 active caption
    {true, qRgb(122, 150, 223)},  //  3 inactive caption
    {true, qRgb(255, 255, 255)},  //  4 menu
    {true, qRgb(255, 255, 255)},  //  5 window
    {true, qRgb(0, 0, 0)},        //  6 window frame
    {true, qRgb(0, 0, 0)},        //  7 menu text
    {true, qRgb(0, 0, 0)},        //  8 window text
    {true, qRgb(255, 255, 255)},  //  9 caption text
    {true, qRgb(212, 208, 200)},  // 10 active border
    {true, qRgb(212, 208, 200)},  // 11 inactive border
    {true, qRgb(128, 128, 128)},  // 12 application work space
    {true, qRgb(49, 106, 197)},   // 13 highlight
    {true, qRgb(255, 255, 255)},  // 14 highlighted text
    {true, qRgb(236, 233, 216)},  // 15 button face
    {true, qRgb(172, 168, 153)},  // 16 button shadow
    {true, qRgb(172, 168, 153)},  // 17 grey text
    {true, qRgb(0, 0, 0)},        // 18 button text
    {true, qRgb(216, 228, 248)},  // 19 inactive caption text
    {true, qRgb(255, 255, 255)},  // 20 button highlight
    {true, qRgb(113, 111, 100)},  // 21 3-D dark shadow
    {true, qRgb(241, 239, 226)},  // 22 3-D light
    {true, qRgb(0, 0, 0)},        // 23 tip text
    {true, qRgb(255, 255, 225)},  // 24 tip background
    {false, 0},                   // 25 not used
    {true, qRgb(0, 102, 204)},    // 26 hot-track
    {true, qRgb(61, 149, 255)},   // 27 active caption gradient
    {true, qRgb(157, 185, 235)},  // 28 inactive caption gradient
    {true, qRgb(49, 106, 197)},   // 29 menu highlight
    {true, qRgb(236, 233, 216)},  // 30 menu bar
}};

}  // namespace

bool IsSystemColourIndex(int index) {
  // Range and presence together: -1, 25 and 31 all give false.
  return index >= 0 && index < static_cast<int>(kTable.size()) && kTable[static_cast<std::size_t>(index)].present;
}

QColor SystemColour(int index) {
  // For example, SystemColour(25) gives the button face, RGB(236, 233, 216).
  if (!IsSystemColourIndex(index)) index = kColourButtonFace;
  return QColor(kTable[static_cast<std::size_t>(index)].colour);
}

QPalette SystemPalette() {
  const QColor face = SystemColour(kColourButtonFace);
  const QColor light = SystemColour(kColourLight);
  const QColor shadow = SystemColour(kColourButtonShadow);
  // Mid is the channel-wise average of face and shadow, rounded down: (236+172)/2, (233+168)/2 and
  // (216+153)/2 give RGB(204, 200, 184).
  const QColor mid((face.red() + shadow.red()) / 2, (face.green() + shadow.green()) / 2,
                   (face.blue() + shadow.blue()) / 2);
  // Qt's nine-brush constructor takes, in order: window text, button, light, dark, mid, text,
  // bright text, base, window. It fills all three colour groups alike.
  QPalette palette(SystemColour(kColourButtonText), face, SystemColour(kColourButtonHighlight),
                   SystemColour(kColourButtonShadow), mid, SystemColour(kColourWindowText),
                   SystemColour(kColourButtonHighlight), SystemColour(kColourWindow), face);
  // The roles the constructor leaves out are set the same way in each group.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Midlight, light);
    palette.setColor(group, QPalette::Shadow, SystemColour(kColourDarkShadow));
    palette.setColor(group, QPalette::AlternateBase, light);
    palette.setColor(group, QPalette::ToolTipBase, SystemColour(kColourInfoBackground));
    palette.setColor(group, QPalette::ToolTipText, SystemColour(kColourInfoText));
    palette.setColor(group, QPalette::Link, SystemColour(kColourHotLight));
    palette.setColor(group, QPalette::LinkVisited, SystemColour(kColourHotLight));
    palette.setColor(group, QPalette::Highlight, SystemColour(kColourHighlight));
    palette.setColor(group, QPalette::HighlightedText, SystemColour(kColourHighlightText));
    palette.setColor(group, QPalette::PlaceholderText, SystemColour(kColourGrayText));
  }
  // Runs after both the constructor and the loop, so all three kinds of disabled text show in the
  // grey text colour instead of their normal ones.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, SystemColour(kColourGrayText));
  return palette;
}

}  // namespace halvorn::platform
