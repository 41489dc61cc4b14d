#pragma once
// The program's three faces. Tahoma and MS Sans Serif come from the system's
// wine fonts when they are installed; Trebuchet MS falls back to a bold sans.
// Sizes are set in pixels (at 96 dots per inch) so that every display lays
// text out alike.
//
// Bold text is the regular Tahoma face thickened as it is drawn, spaced a
// little wider, the way the real bold face stands beside the regular one.
// (The wine fonts' own bold Tahoma is barely heavier than the regular face,
// and their MS Sans Serif cannot be thickened at all.)
#include <QFont>

namespace halvorn::platform {

// Registers the font files once; safe to call more than once.
void LoadFonts();

QFont TahomaFont(double points = 8.25, bool bold = false);
QFont SansSerifFont(double points = 8.25, bool bold = false);  // "MS Sans Serif"
QFont TrebuchetFont(double points = 9.75, bool bold = true);   // the frame caption

// `font` made bold as the program draws bold text, at the same size. Bold
// MS Sans Serif is drawn in bold Tahoma.
QFont BoldFont(const QFont& font);

// Points to pixels at 96 dots per inch, to the nearest pixel.
int PointsToPixels(double points);

}  // namespace halvorn::platform
