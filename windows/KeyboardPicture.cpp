#include "KeyboardPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

#include "Artwork.h"
#include "Shading.h"

namespace halvorn::windows {
namespace {

// Key rows, top and bottom edges in picture pixels. The caps' faces centre
// the bind listing's labels, which stand 69 pixels below the picture's top.
struct Row {
  int top;
  int bottom;
};
constexpr Row kMouseTop{5, 27};
constexpr Row kMouseBottom{30, 52};
constexpr Row kFunction{28, 54};
constexpr Row kNumbers{67, 95};
constexpr Row kUpper{99, 127};
constexpr Row kHome{131, 159};
constexpr Row kLower{163, 191};
constexpr Row kBottom{197, 225};

// The main block's single keys: the first label's left edge, the label
// pitch, and the cap's reach left and right of each label's left edge.
struct KeyRun {
  Row row;
  int firstLabel;
  int count;
  int before;
  int after;
};
constexpr int kPitch = 24;

QPolygon Cap(int left, int right, Row row) { return QPolygon(QRect(left, row.top, right - left, row.bottom - row.top)); }
QPolygon Cap(int left, int right, int top, int bottom) { return QPolygon(QRect(left, top, right - left, bottom - top)); }

void AddRun(QList<QPolygon>& caps, const KeyRun& run) {
  for (int i = 0; i < run.count; ++i) {
    const int x = run.firstLabel + i * kPitch;
    caps << Cap(x - run.before, x + run.after, run.row);
  }
}

// The keyboard's case and the mouse pad, behind the caps.
constexpr QRect kCase(0, 21, 590, 208);
constexpr QRect kMousePad(426, 0, 164, 58);

const QColor kCaseTop(58, 63, 80);
const QColor kCaseBottom(36, 39, 51);
const QColor kPadTop(70, 76, 96);
const QColor kPadBottom(48, 52, 67);
const QColor kCapOutline(24, 26, 34);
const QColor kFaceTop(108, 116, 142);
const QColor kFaceBottom(92, 100, 124);
const QColor kSkirtTop(78, 85, 108);
const QColor kSkirtBottom(60, 66, 84);

// The part of `area` that stays when its edges move in by the given pixels.
// Exact for the caps, which are rectangles or an L.
QRegion Inset(const QRegion& area, int left, int top, int right, int bottom) {
  return area.translated(left, top) & area.translated(-right, top) & area.translated(left, -bottom) &
         area.translated(-right, -bottom);
}

void FillRegion(QPainter& p, const QRegion& area, const QBrush& brush) {
  for (const QRect& r : area) p.fillRect(r, brush);
}

QLinearGradient Vertical(const QRect& box, const QColor& top, const QColor& bottom) {
  QLinearGradient shade(0, box.top(), 0, box.bottom());
  shade.setColorAt(0.0, top);
  shade.setColorAt(1.0, bottom);
  return shade;
}

// A cap: a dark outline, the skirt, and the face raised above it, set in
// 3 px at the sides, 2 at the top and 5 at the bottom, lit from the top.
void PaintCap(QPainter& p, const QPolygon& cap) {
  const QRegion area(cap);
  const QRect box = cap.boundingRect();
  FillRegion(p, area, kCapOutline);
  FillRegion(p, Inset(area, 1, 1, 1, 1), Vertical(box, kSkirtTop, kSkirtBottom));
  const QRegion face = Inset(area, 3, 2, 3, 5);
  FillRegion(p, face, Vertical(box, kFaceTop, kFaceBottom));
  // A thin highlight along the top edge of the face.
  FillRegion(p, face - face.translated(0, 1), xp::Mix(kFaceTop, Qt::white, 0.2));
}

}  // namespace

QList<QPolygon> KeyboardCaps() {
  QList<QPolygon> caps;

  // Function row: Esc, then F1 to F12 in three groups of four.
  caps << Cap(6, 36, kFunction);
  for (int group = 0; group < 3; ++group)
    for (int i = 0; i < 4; ++i) {
      const int x = 62 + group * 104 + i * kPitch;
      caps << Cap(x - 4, x + 19, kFunction);
    }

  // Main block: ` 1 .. = and Backspace; Tab, Q .. ]; Caps, A .. '; Shift,
  // Z .. /, Shift and \; Ctrl, Alt, Win, Space, Alt, Win, Ctrl.
  AddRun(caps, {kNumbers, 14, 13, 8, 14});
  caps << Cap(318, 366, kNumbers);
  caps << Cap(6, 36, kUpper);
  AddRun(caps, {kUpper, 46, 12, 8, 14});
  caps << Cap(6, 47, kHome);
  AddRun(caps, {kHome, 54, 11, 6, 16});
  caps << Cap(6, 53, kLower);
  AddRun(caps, {kLower, 62, 10, 7, 15});
  caps << Cap(295, 334, kLower) << Cap(336, 366, kLower);
  for (const auto& [left, right] : {std::pair{6, 48}, {50, 74}, {76, 110}, {112, 254}, {256, 284}, {286, 316},
                                    {318, 366}})
    caps << Cap(left, right, kBottom);
  // Enter: the upper row's end and, wider, the home row's end.
  caps << QPolygon({QPoint(326, kUpper.top), QPoint(366, kUpper.top), QPoint(366, kHome.bottom),
                    QPoint(312, kHome.bottom), QPoint(312, kHome.top), QPoint(326, kHome.top)});

  // Editing block and arrows.
  const std::pair<int, int> editColumns[] = {{377, 408}, {410, 443}, {444, 478}};
  for (const auto& [left, right] : editColumns) caps << Cap(left, right, kUpper) << Cap(left, right, kHome);
  // Up stands between the rows, its face around its caption.
  caps << Cap(editColumns[1].first, editColumns[1].second, 175, kBottom.top - 1);
  for (const auto& [left, right] : editColumns) caps << Cap(left, right, kBottom);

  // Keypad: Num Lock / * -; 7 8 9 and the tall +; 4 5 6; 1 2 3 and the tall
  // Enter; the wide 0 and the point.
  const std::pair<int, int> pad[] = {{487, 509}, {511, 533}, {535, 557}, {559, 585}};
  for (const auto& [left, right] : pad) caps << Cap(left, right, kNumbers);
  for (const Row row : {kUpper, kHome, kLower})
    for (int c = 0; c < 3; ++c) caps << Cap(pad[c].first, pad[c].second, row);
  caps << Cap(pad[3].first, pad[3].second, kUpper.top, kHome.bottom);
  caps << Cap(pad[3].first, pad[3].second, kLower.top, kBottom.bottom);
  caps << Cap(pad[0].first, pad[1].second, kBottom) << Cap(pad[2].first, pad[2].second, kBottom);

  // Mouse pad: buttons 1, 3 and the wheel up; 2, 4 and the wheel down. The
  // wheel caps end a pixel of the pad's face short of its outline, so their
  // own right edges show at the picture's edge.
  for (const Row row : {kMouseTop, kMouseBottom})
    for (const auto& [left, right] : {std::pair{432, 488}, {490, 546}, {548, 588}}) caps << Cap(left, right, row);

  return caps;
}

QImage KeyboardPicture() {
  QImage image(kKeyboardSize, QImage::Format_RGB32);
  image.fill(QColor(kDialogPanelColour));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);

  QLinearGradient caseShade(0, kCase.top(), 0, kCase.bottom());
  caseShade.setColorAt(0.0, kCaseTop);
  caseShade.setColorAt(1.0, kCaseBottom);
  p.setPen(QPen(kCapOutline, 1));
  p.setBrush(caseShade);
  p.drawRoundedRect(QRectF(kCase).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

  QLinearGradient padShade(0, kMousePad.top(), 0, kMousePad.bottom());
  padShade.setColorAt(0.0, kPadTop);
  padShade.setColorAt(1.0, kPadBottom);
  p.setBrush(padShade);
  p.drawRoundedRect(QRectF(kMousePad).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

  p.setRenderHint(QPainter::Antialiasing, false);
  for (const QPolygon& cap : KeyboardCaps()) PaintCap(p, cap);
  p.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace halvorn::windows
