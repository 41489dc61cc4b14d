#pragma once
// Test-only: a window with the help button, the check box, the radio button
// and the group frame in each of their looks, on the light panel that the
// program's dialogs put under their controls. Used to check the controls
// together and to take a picture of them.
#include <QList>
#include <QWidget>

namespace halvorn::xp {
class XpCanvas;
class XpCheckBox;
class XpGroupBox;
class XpHelp;
class XpRadioButton;
}  // namespace halvorn::xp

namespace halvorn::xp::test {

class ControlsDemo : public QWidget {
 public:
  ControlsDemo();

  // Shows the passing looks (hover, pressed) on the controls meant for them
  // and stops their polls, so they stay for a picture.
  void HoldLooks();
  // Shows the window at its place on the screen and, once it is there,
  // holds the looks; false when the window did not come up. The cursor is
  // to be faked away from the window first.
  bool ShowWithLooksHeld();

  XpCanvas* Frame() const { return frame_; }
  QWidget* Panel() const { return panel_; }
  // Check boxes: unchecked, checked, grayed, hover, pressed, then disabled
  // unchecked, checked and grayed.
  const QList<XpCheckBox*>& Checks() const { return checks_; }
  // Radio buttons: off, on, hover, pressed, disabled off, disabled on.
  const QList<XpRadioButton*>& Radios() const { return radios_; }
  // Help buttons: normal, hover, pressed, disabled.
  const QList<XpHelp*>& Helps() const { return helps_; }
  // Group frames: on the panel, first-placement yellow, disabled.
  const QList<XpGroupBox*>& Frames() const { return frames_; }
  // The controls inside the group frames, frame by frame.
  const QList<XpRadioButton*>& FramedRadios() const { return framedRadios_; }
  const QList<XpCheckBox*>& FramedChecks() const { return framedChecks_; }

 private:
  XpCanvas* frame_ = nullptr;
  QWidget* panel_ = nullptr;
  QList<XpCheckBox*> checks_;
  QList<XpRadioButton*> radios_;
  QList<XpHelp*> helps_;
  QList<XpGroupBox*> frames_;
  QList<XpRadioButton*> framedRadios_;
  QList<XpCheckBox*> framedChecks_;
};

}  // namespace halvorn::xp::test
