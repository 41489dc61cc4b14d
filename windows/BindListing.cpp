#include "BindListing.h"

#include <QLabel>
#include <QPainter>

#include "App.h"
#include "Fonts.h"
#include "KeyboardPicture.h"
#include "QtText.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

// Every label stands on the key cap it names in the keyboard picture.
const std::array<BindListing::KeyLabel, BindListing::kKeyCount> BindListing::kKeyLabels = {{
    {"F1", 1080, 1560},        {"F2", 1440, 1560},         {"F3", 1800, 1560},
    {"F4", 2160, 1560},        {"F5", 2640, 1560},         {"F6", 3000, 1560},
    {"F7", 3360, 1560},        {"F8", 3720, 1560},         {"F9", 4200, 1560},
    {"F10", 4560, 1560},       {"F11", 4920, 1560},        {"F12", 5280, 1560},
    {"=", 4680, 2160},         {"-", 4320, 2160},          {"0", 3960, 2160},
    {"9", 3600, 2160},         {"8", 3240, 2160},          {"7", 2880, 2160},
    {"6", 2520, 2160},         {"5", 2160, 2160},          {"4", 1800, 2160},
    {"3", 1440, 2160},         {"2", 1080, 2160},          {"1", 720, 2160},
    {"]", 4800, 2640},         {"[", 4440, 2640},          {"P", 4080, 2640},
    {"O", 3720, 2640},         {"I", 3360, 2640},          {"U", 3000, 2640},
    {"Y", 2640, 2640},         {"T", 2280, 2640},          {"R", 1920, 2640},
    {"E", 1560, 2640},         {"W", 1200, 2640},          {"Q", 840, 2640},
    {"`", 360, 2160},          {"'", 4560, 3120},          {";", 4200, 3120},
    {"L", 3840, 3120},         {"K", 3480, 3120},          {"J", 3120, 3120},
    {"H", 2760, 3120},         {"G", 2400, 3120},          {"F", 2040, 3120},
    {"D", 1680, 3120},         {"S", 1320, 3120},          {"A", 960, 3120},
    {"\\", 5280, 3600},        {"/", 4320, 3600},          {".", 3960, 3600},
    {",", 3600, 3600},         {"M", 3240, 3600},          {"N", 2880, 3600},
    {"B", 2520, 3600},         {"V", 2160, 3600},          {"C", 1800, 3600},
    {"X", 1440, 3600},         {"Z", 1080, 3600},          {"CTRL", 5160, 4080},
    {"CTRL", 480, 4080},       {"BACKSPACE", 5160, 2160, "Back"},
    {"PGUP", 6840, 2640},      {"HOME", 6360, 2640},       {"INS", 5880, 2640},
    {"PGDN", 6840, 3120},      {"END", 6360, 3120},        {"DEL", 5880, 3120},
    {"UPARROW", 6360, 3720, "Up"},
    {"RIGHTARROW", 6840, 4080, "Right"},
    {"DOWNARROW", 6360, 4080, "Down"},
    {"LEFTARROW", 5880, 4080, "Left"},
    // The keypad's caps keep their short texts under the game's keypad names.
    {"KP_PGUP", 8280, 2640, "9"},       {"KP_UPARROW", 7920, 2640, "8"},
    {"KP_HOME", 7560, 2640, "7"},       {"KP_RIGHTARROW", 8280, 3120, "6"},
    {"KP_5", 7920, 3120, "5"},          {"KP_LEFTARROW", 7560, 3120, "4"},
    {"KP_PGDN", 8280, 3600, "3"},       {"KP_DOWNARROW", 7920, 3600, "2"},
    {"KP_END", 7560, 3600, "1"},        {"KP_MINUS", 8640, 2160, "-"},
    {"*", 8280, 2160},                  {"KP_SLASH", 7920, 2160, "/"},
    {"KP_DEL", 8280, 4080, "."},        {"SHIFT", 480, 3600},
    {"CAPSLOCK", 480, 3120, "Caps"},    {"SHIFT", 4800, 3600},
    {"SPACE", 2760, 4080},
    {"ENTER", 5160, 2640, nullptr, true},
    {"ENTER", 5040, 3120},              {"KP_INS", 7680, 4080, "0"},
    {"KP_PLUS", 8640, 2880, "+"},       {"KP_ENTER", 8640, 3840, "Ent"},
    {"MOUSE1", 6720, 1200},
    {"MWHEELDOWN", 8400, 1560, "Wheel Dn"},
    {"MOUSE3", 7560, 1200},
    {"MWHEELUP", 8400, 1200, "Wheel Up"},
    {"MOUSE4", 7560, 1560},    {"MOUSE2", 6720, 1560},
}};

namespace {

// The legend, then the caps of the keys that cannot be bound.
struct FixedCaption {
  const char* text;
  int left;
  int top;
};
constexpr std::array<FixedCaption, 3> kLegend = {{
    {"Still bindable", 240, 600},
    {"Binds in current script", 240, 840},
    {"Currently in use by Counter-Strike", 240, 1080},
}};
constexpr std::array<FixedCaption, 6> kFixedCaps = {{
    {"Esc", 345, 1560},
    {"Tab", 330, 2640},
    {"Alt", 960, 4080},
    {"Win", 1410, 4080},
    {"Alt", 4080, 4080},
    {"Win", 4530, 4080},
}};

const QColor kLegendGrey(128, 128, 128);
const QColor kFreeGrey(192, 192, 192);
const QColor kConfigRed(255, 0, 0);

// A caption on a key cap: its text over a soft one-pixel halo, dark around
// light text and light around dark text, so that light-grey, red and black
// captions all stand out from the cap's mid-dark face.
class CapLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QColor ink = palette().color(QPalette::WindowText);
    const bool dark = qGray(ink.rgb()) < 96;
    QPainter p(this);
    p.setFont(font());
    const QRect box = contentsRect();
    const int flags = static_cast<int>(alignment());
    p.setPen(dark ? QColor(214, 220, 238, 90) : QColor(12, 14, 20, 110));
    for (const QPoint& d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1)}) p.drawText(box.translated(d), flags, text());
    p.setPen(dark ? QColor(214, 220, 238, 170) : QColor(12, 14, 20, 200));
    p.drawText(box.translated(0, 1), flags, text());
    p.setPen(ink);
    p.drawText(box, flags, text());
  }
};

// A label as wide and high as its text, centred on it, its top-left corner
// where the table puts it.
QLabel* MakeFittedLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                        const QFont& font, const QColor& colour, bool onCap) {
  QLabel* label = SetUpLabel(onCap ? new CapLabel(parent) : new QLabel(parent), name, text, left, top, 0, 0, font,
                             LabelStyle{.wrap = false, .alignment = Qt::AlignHCenter | Qt::AlignTop, .colour = colour});
  label->adjustSize();
  return label;
}

// The cap of `caps` (the picture's) under a label's first letter, in the
// frame's pixels.
QRect CapUnder(const QLabel* label, const QList<QPolygon>& caps, const QPoint& pictureOrigin) {
  const QPoint first = label->geometry().topLeft() - pictureOrigin + QPoint(1, label->height() / 2);
  for (const QPolygon& cap : caps)
    if (cap.containsPoint(first, Qt::OddEvenFill)) return cap.boundingRect().translated(pictureOrigin);
  return {};
}

// Narrows a caption that would run over the right edge of its cap ("Home"
// into "Pgup", the wheel keys past the picture): the same face, condensed a
// step at a time, down to two thirds of its width.
void FitOnCap(QLabel* label, const QRect& cap) {
  if (cap.isNull()) return;
  const int right = cap.right() - 2;  // leave the cap's outline and a pixel clear
  // Each face tried is put on the label, so the last one tried stays there.
  NarrowedToFit(label->font(), 65, [label, right](const QFont& tried) {
    label->setFont(tried);
    label->adjustSize();
    return label->geometry().right() <= right;
  });
}

}  // namespace

QColor BindListing::StateColour(int state) {
  switch (state) {
    case kInScript: return Qt::black;
    case kInConfig: return kConfigRed;
    default: return kFreeGrey;
  }
}

QString BindListing::CaptionOf(const QString& keyName) {
  if (keyName.isEmpty()) return keyName;
  return keyName.left(1) + keyName.mid(1).toLower();
}

BindListing::BindListing(App& app, QWidget* parent)
    : FramedDialog(app,
                   WindowSpec{QStringLiteral("FRM_Bind"), QStringLiteral("Bind Listing"), kDesignWidth,
                              kDesignHeight, true},
                   parent) {
  QWidget* f = Frame();
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), DialogPanelColour(), 0, 360, 9135, 4935);

  // The picture first: every label stands on it, the legend's red line too.
  Image1 = MakePicture(f, QStringLiteral("Image1"), KeyboardPicture(), 150, 1035, 8850, 3435);

  const QFont legendFont = platform::TahomaFont(9.75);
  const QFont keyFont = platform::TahomaFont(8.25);
  const QColor legendColours[] = {kLegendGrey, Qt::black, kConfigRed};
  for (int i = 0; i < 3; ++i) {
    const FixedCaption& c = kLegend[static_cast<std::size_t>(i)];
    LBL_Captions[i] = MakeFittedLabel(f, ArrayName(QStringLiteral("LBL_Captions"), i), QString::fromLatin1(c.text),
                                      c.left, c.top, legendFont, legendColours[i], false);
  }
  LBL_Captions[2]->hide();

  for (int i = 0; i < 6; ++i) {
    const FixedCaption& c = kFixedCaps[static_cast<std::size_t>(i)];
    LBL_Captions[i + 3] = MakeFittedLabel(f, ArrayName(QStringLiteral("LBL_Captions"), i + 3),
                                          QString::fromLatin1(c.text), c.left, c.top, keyFont, kFreeGrey, true);
  }
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyLabel& k = kKeyLabels[static_cast<std::size_t>(i)];
    LBL_Keys[i] = MakeFittedLabel(f, ArrayName(QStringLiteral("LBL_Keys"), i), QString(), k.left, k.top, keyFont,
                                  kFreeGrey, true);
    LBL_Keys[i]->setVisible(!k.hidden);
  }
  CMD_Continue = MakeButton(f, QStringLiteral("CMD_Continue"), QStringLiteral("Continue"), 7680, 4680, 1215, 375);
  connect(CMD_Continue, &xp::XpCmdButton::Click, this, &BindListing::CMD_Continue_Click);
  // Escape closes the listing as "Continue" does.
  OnEscape(this, [this] { CMD_Continue_Click(); });

  Form_Load();
}

void BindListing::Form_Load() {
  PlaceOverMain();
  const Model& model = app().model();
  const bool includeConfig = app().IncludeBindsValue() == 1;

  for (int i = 0; i < kKeyCount; ++i) {
    const std::string name = kKeyLabels[static_cast<std::size_t>(i)].name;
    KeyNames[i] = QString::fromLatin1(name.c_str());
    KeyStates[i] = kStillBindable;
    if (includeConfig) {
      LBL_Captions[2]->show();
      for (const std::string& bound : model.ConfigBinds)
        if (bound == name) KeyStates[i] = kInConfig;
    }
    // A key the script binds shows as the script's, whatever the game binds.
    for (ScriptKind kind : kAllKinds)
      for (int row = 1; row <= model.RowCount(kind); ++row)
        if (model.Key(kind, row) == name) KeyStates[i] = kInScript;
    SetLabelColour(LBL_Keys[i], StateColour(KeyStates[i]));
  }

  const QList<QPolygon> caps = KeyboardCaps();
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyLabel& k = kKeyLabels[static_cast<std::size_t>(i)];
    LBL_Keys[i]->setText(k.caption ? QString::fromLatin1(k.caption) : CaptionOf(KeyNames[i]));
    LBL_Keys[i]->adjustSize();
    FitOnCap(LBL_Keys[i], CapUnder(LBL_Keys[i], caps, Image1->pos()));
  }
}

void BindListing::CMD_Continue_Click() { accept(); }

}  // namespace halvorn::windows
