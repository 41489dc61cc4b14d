#pragma once
// The pictures of the help button, the check box, the radio button and the
// group frame, painted in code once and shared.
#include <QColor>
#include <QImage>

#include "PictureStrip.h"

namespace halvorn::xp {

// Help button: one row of three 21 x 21 tiles with a white question mark,
// 63 x 21 in all.
enum HelpCell { kHelpNormal = 0, kHelpHover = 1, kHelpPressed = 2 };
constexpr int kHelpCells = 3;
const PictureStrip& HelpStrip();

// Check box: one column of twelve opaque 16 x 16 cells, 16 x 192 in all. The
// cell for a value and a look is 4 x value + look.
enum CheckLook { kLookNormal = 0, kLookHover = 1, kLookPressed = 2, kLookDisabled = 3 };
constexpr int kCheckCellSize = 16;
constexpr int kCheckCells = 12;
const PictureStrip& CheckBoxStrip();

// The check box's colours.
inline QColor CheckFrameColour() { return QColor(31, 80, 128); }
inline QColor CheckDisabledFrameColour() { return QColor(207, 207, 191); }
inline QColor CheckTickColour() { return QColor(32, 160, 32); }

// Radio button: eight 13 x 13 pictures whose corners around the circle are
// transparent. Index 4 x (value ? 1 : 0) + look.
constexpr int kRadioPictureSize = 13;
constexpr int kRadioPictures = 8;
// A null image for an index outside 0 to 7.
const QImage& RadioPicture(int index);

inline QColor RadioRingColour() { return QColor(28, 81, 128); }
inline QColor RadioDisabledRingColour() { return QColor(202, 200, 187); }
inline QColor RadioDisabledDotColour() { return QColor(192, 191, 181); }

// Group frame: the 22 x 20 frame-line picture with its transparent inside and
// outside; its eight pieces are copied and stretched around the frame.
constexpr int kGroupPictureWidth = 22;
constexpr int kGroupPictureHeight = 20;
inline QColor GroupLineColour() { return QColor(208, 208, 191); }
inline QColor GroupLightLineColour() { return QColor(211, 211, 197); }
const QImage& GroupFramePicture();

}  // namespace halvorn::xp
