#pragma once
// The system colours of the desktop the program was made for, as one fixed
// table: the XP blue scheme (button face RGB(236, 233, 216), window white,
// window text black, ...). The program looks the same on every desktop, so
// nothing here follows the desktop's own colours or theme.
#include <QColor>
#include <QPalette>

namespace halvorn::platform {

// The indexes of the table that the program names.
enum SystemColourIndex {
  kColourScrollBar = 0,
  kColourDesktop = 1,
  kColourActiveCaption = 2,
  kColourInactiveCaption = 3,
  kColourMenu = 4,
  kColourWindow = 5,
  kColourWindowFrame = 6,
  kColourMenuText = 7,
  kColourWindowText = 8,
  kColourCaptionText = 9,
  kColourActiveBorder = 10,
  kColourInactiveBorder = 11,
  kColourAppWorkspace = 12,
  kColourHighlight = 13,
  kColourHighlightText = 14,
  kColourButtonFace = 15,
  kColourButtonShadow = 16,
  kColourGrayText = 17,
  kColourButtonText = 18,
  kColourInactiveCaptionText = 19,
  kColourButtonHighlight = 20,
  kColourDarkShadow = 21,
  kColourLight = 22,
  kColourInfoText = 23,
  kColourInfoBackground = 24,
  kColourHotLight = 26,
  kColourGradientActiveCaption = 27,
  kColourGradientInactiveCaption = 28,
  kColourMenuHighlight = 29,
  kColourMenuBar = 30,
};

// Whether the table holds a colour for `index`.
bool IsSystemColourIndex(int index);
// The colour of `index`; an index the table does not hold gives the button
// face.
QColor SystemColour(int index);

// A palette built from the table alone, for the standard widgets the windows
// use (check boxes, lists, scroll bars, folder lists).
QPalette SystemPalette();

}  // namespace halvorn::platform
