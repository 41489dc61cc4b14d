/*
 * Builds the test window that shows every look of the controls: a fixed-single skinned frame, a
 * coloured panel, and columns of check boxes, radio buttons, help buttons and group frames, each
 * set up through a PropertyBag. The order of each list matches the accessors in the header,
 * because HoldLooks and the tests pick controls by position. Once the window is shown, HoldLooks
 * fakes mouse input on the hover and pressed entries and stops their polls, so those looks stay
 * put.
 */
#include "ControlsDemo.h"

#include <QLabel>
#include <QTest>

#include "ColourValue.h"
#include "Fonts.h"
#include "HoverPoll.h"
#include "MouseDriver.h"
#include "PropertyBag.h"
#include "XpCanvas.h"
#include "XpCheckBox.h"
#include "XpGroupBox.h"
#include "XpHelp.h"
#include "XpRadioButton.h"

namespace halvorn::xp::test {

using platform::PropertyBag;

namespace {

// One packed colour, used both for the panel palette and as each control's backcolor.
const int kPanelValue = RgbValue(215, 222, 248);
// Step between rows; a 17 px tall control leaves a 5 px gap.
constexpr int kRow = 22;

QLabel* Heading(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setFont(platform::TahomaFont(8.25, true));
  label->move(at);
  label->adjustSize();
  return label;
}

// Creates a T as a child, then names and places it before it reads its properties from the bag.
template <typename T>
T* Place(QWidget* parent, const QString& name, const PropertyBag& bag, QRect at) {
  auto* control = new T(parent);
  control->setObjectName(name);
  control->setGeometry(at);
  control->ReadProperties(bag);
  return control;
}

}  // namespace

ControlsDemo::ControlsDemo() : QWidget(nullptr, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FRM_Controls"));
  resize(560, 430);
  frame_ = new XpCanvas(this);
  frame_->ReadProperties(PropertyBag{{"caption", "Halvorn controls"}, {"fixed_single", true}});

  // The dialogs' light panel under the controls.
  panel_ = new QWidget(frame_);
  panel_->setObjectName(QStringLiteral("panel"));
  panel_->setGeometry(10, 36, 540, 384);
  panel_->setAutoFillBackground(true);
  QPalette palette = panel_->palette();
  palette.setColor(QPalette::Window, ColourFromValue(kPanelValue));
  panel_->setPalette(palette);
  panel_->setFont(platform::TahomaFont(8.25));

  const PropertyBag panel{{"backcolor", kPanelValue}};
  // Copies the panel bag and adds the caption. Value is written only when it is valid, so an empty
  // QVariant (as for OPT_None) leaves Value out, and Enabled is written only when it is false.
  auto bag = [&](const QString& caption, QVariant value, bool enabled = true) {
    PropertyBag b = panel;
    b.WriteProperty("Caption", caption);
    if (value.isValid()) b.WriteProperty("Value", value);
    if (!enabled) b.WriteProperty("Enabled", false);
    return b;
  };

  Heading(panel_, "Check box", {12, 8});
  const struct {
    const char* caption;
    int value;
    bool enabled;
  } checks[] = {{"Unchecked", 0, true},          {"Checked", 1, true},          {"Grayed", 2, true},
                {"Hover", 0, true},              {"Pressed", 1, true},          {"Disabled", 0, false},
                {"Disabled, checked", 1, false}, {"Disabled, grayed", 2, false}};
  // Rows start below the heading at 8. The eighth box ends at 28 + 7 × 22 + 17 = 199, above the
  // group frames at 214.
  int y = 28;
  for (const auto& c : checks) {
    // The name counts the entries already listed, giving CHK_0 to CHK_7 in row order. The Hover
    // and Pressed rows are plain here and get their looks only from HoldLooks.
    checks_ << Place<XpCheckBox>(panel_, QString("CHK_%1").arg(checks_.size()), bag(c.caption, c.value, c.enabled),
                                 {12, y, 150, 17});
    y += kRow;
  }

  Heading(panel_, "Radio button", {190, 8});
  const struct {
    const char* caption;
    bool value;
    bool enabled;
  } radios[] = {{"Off", false, true},     {"On", true, true},        {"Hover", false, true},
                {"Pressed", false, true}, {"Disabled", false, false}, {"Disabled, on", true, false}};
  y = 28;
  for (const auto& r : radios) {
    // Named OPT_0 to OPT_5 the same way; rows 2 and 3 are the ones HoldLooks drives.
    radios_ << Place<XpRadioButton>(panel_, QString("OPT_%1").arg(radios_.size()), bag(r.caption, r.value, r.enabled),
                                    {190, y, 140, 17});
    y += kRow;
  }

  Heading(panel_, "Help button", {360, 8});
  const char* helpLooks[] = {"normal", "hover", "pressed", "disabled"};
  y = 28;
  for (int i = 0; i < 4; ++i) {
    auto* help = new XpHelp(panel_);
    help->setObjectName(QString("HLP_%1").arg(i));
    help->move(360, y);
    // Only the fourth button reads a bag, with enabled set to false; the others read an empty bag.
    help->ReadProperties(i == 3 ? PropertyBag{{"enabled", false}} : PropertyBag());
    helps_ << help;
    auto* label = new QLabel(helpLooks[i], panel_);
    label->move(388, y + 3);
    label->adjustSize();
    y += 26;
  }

  // Group frames: on the panel colour, as first placed, and disabled.
  auto* onPanel = Place<XpGroupBox>(panel_, "FRA_Panel", PropertyBag{{"caption", "Include binds"}, {"backcolor", kPanelValue}},
                                    {12, 214, 250, 150});
  // Set up with InitProperties instead of a bag, giving a frame's look as first placed; the demo
  // test expects its BackColor to be 65535.
  auto* yellow = new XpGroupBox(panel_);
  yellow->setObjectName(QStringLiteral("FRA_Yellow"));
  yellow->setGeometry(280, 214, 120, 70);
  yellow->InitProperties();
  auto* disabled = Place<XpGroupBox>(panel_, "FRA_Disabled",
                                     PropertyBag{{"caption", "Disabled frame"}, {"backcolor", kPanelValue}},
                                     {280, 294, 245, 70});
  frames_ << onPanel << yellow << disabled;

  // These radios share one group with the panel's radios, since grouping covers the whole window
  // and ignores frames.
  framedRadios_ << Place<XpRadioButton>(onPanel, "OPT_Game", bag("From the game's config.cfg", true), {14, 26, 220, 17})
                << Place<XpRadioButton>(onPanel, "OPT_None", bag("From nowhere", QVariant()), {14, 48, 220, 17});
  framedChecks_ << Place<XpCheckBox>(onPanel, "CHK_Warn", bag("Warn about keys in use", 1), {14, 76, 220, 17})
                << Place<XpCheckBox>(onPanel, "CHK_Keep", bag("Keep my own binds", 2), {14, 98, 220, 17})
                << Place<XpCheckBox>(onPanel, "CHK_Quiet", bag("Say nothing", 0), {14, 120, 220, 17});
  framedRadios_ << Place<XpRadioButton>(disabled, "OPT_Off", bag("On, in a disabled frame", true), {14, 24, 200, 17});
  framedChecks_ << Place<XpCheckBox>(disabled, "CHK_Off", bag("Checked, in a disabled frame", 1), {14, 44, 220, 17});
  // Disabled after its children exist; Qt disables children with their parent, so they show
  // greyed, e.g. OPT_Off at index 7 (on, offset 4, plus 3).
  disabled->SetEnabled(false);
}

bool ControlsDemo::ShowWithLooksHeld() {
  move(120, 100);
  show();
  // Returns before any fake input is sent if the window never gets exposed.
  if (!QTest::qWaitForWindowExposed(this)) return false;
  HoldLooks();
  return true;
}

void ControlsDemo::HoldLooks() {
  // Point (5, 8) lies over the box picture. A press followed by a move with the left button held
  // gives the pressed look, and a plain move gives hover. Stopping the poll keeps it from reading
  // the faked cursor away and undoing the look.
  auto hold = [](QWidget* control, HoverPoll* poll, Qt::MouseButtons held, bool press) {
    if (press) Press(control, {5, 8});
    Move(control, {5, 8}, held);
    poll->Stop();
  };
  // Positions match the constructor's lists: checks 3 and 4, radios 2 and 3, and helps 1 and 2 are
  // the hover and pressed rows.
  hold(checks_[3], checks_[3]->Poll(), Qt::NoButton, false);
  hold(checks_[4], checks_[4]->Poll(), Qt::LeftButton, true);
  hold(radios_[2], radios_[2]->Poll(), Qt::NoButton, false);
  hold(radios_[3], radios_[3]->Poll(), Qt::LeftButton, true);
  hold(helps_[1], helps_[1]->Poll(), Qt::NoButton, false);
  hold(helps_[2], helps_[2]->Poll(), Qt::LeftButton, true);
}

}  // namespace halvorn::xp::test
