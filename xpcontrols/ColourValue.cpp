#include "ColourValue.h"

#include <QGuiApplication>

namespace halvorn::xp {

namespace {

// The system colour indexes this program can meet, by the palette colour
// that plays the same part here.
bool SystemRole(int index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  group = QPalette::Active;
  switch (index) {
    case 2: case 13: case 27: role = QPalette::Highlight; return true;          // active caption, selection
    case 3: case 28: role = QPalette::Mid; return true;                         // inactive caption
    case 4: case 10: case 11: case 15: role = QPalette::Button; return true;    // menu, borders, button face
    case 1: case 12: role = QPalette::Window; return true;                      // desktop, work space
    case 5: role = QPalette::Base; return true;                                 // window
    case 6: case 21: role = QPalette::Shadow; return true;                      // frame, dark shadow
    case 7: case 8: role = QPalette::Text; return true;                         // menu and window text
    case 9: case 14: role = QPalette::HighlightedText; return true;             // caption and selected text
    case 16: role = QPalette::Dark; return true;                                // button shadow
    case 17: group = QPalette::Disabled; role = QPalette::Text; return true;   // grey text
    case 18: case 19: role = QPalette::ButtonText; return true;                 // button text
    case 20: role = QPalette::Light; return true;                               // button highlight
    case 22: role = QPalette::Midlight; return true;                            // 3-D light
    case 23: role = QPalette::ToolTipText; return true;                         // tip text
    case 24: role = QPalette::ToolTipBase; return true;                         // tip background
    case 26: role = QPalette::Link; return true;                                // hot-track
    default: return false;
  }
}

}  // namespace

QColor ColourFromValue(std::int32_t value, const QPalette& palette) {
  if (IsSystemColour(value)) {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!SystemRole(value & 0xFF, group, role) || (value & 0x7FFFFF00) != 0) {
      group = QPalette::Active;
      role = QPalette::Button;
    }
    return palette.color(group, role);
  }
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor ColourFromValue(std::int32_t value) { return ColourFromValue(value, QGuiApplication::palette()); }

}  // namespace halvorn::xp
