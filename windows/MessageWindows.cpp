#include "MessageWindows.h"

#include <algorithm>

#include "Artwork.h"
#include "Geometry.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

namespace {

// Both windows share their size, frame, panel, sign and text label.
constexpr int kWidth = 4215;
constexpr int kHeight = 2775;
constexpr int kLabelHeight = 1575;

}  // namespace

NoticeDialog::NoticeDialog(App& app, const QString& name, const QString& caption, QWidget* parent)
    : FramedDialog(app, WindowSpec{name, caption, kWidth, kHeight, true}, parent) {
  Shape1 = MakeShape(xp_canvas1, QStringLiteral("Shape1"), DialogPanelColour(), 0, 360, 4215, 2415);
  Image1 = MakePicture(xp_canvas1, QStringLiteral("Image1"), InfoSign(), 240, 600, 525, 555);
  LBL_Msg = MakeLabel(xp_canvas1, QStringLiteral("LBL_Msg"), QStringLiteral("Label1"), 960, 600, 3015, kLabelHeight);
}

void NoticeDialog::SetMessage(const QString& text) {
  LBL_Msg->setText(DisplayText(text));
  FitToText();
}

void NoticeDialog::FitToText() {
  // A grown text keeps a gap of 120 twips above the buttons.
  const int design = platform::TwipsToPixels(kLabelHeight);
  const int needed = LBL_Msg->heightForWidth(LBL_Msg->width()) + platform::TwipsToPixels(120);
  const int extra = std::max(0, needed - design);
  const int grow = extra - extra_;
  if (grow == 0) return;
  extra_ = extra;
  LBL_Msg->resize(LBL_Msg->width(), design + extra);
  Shape1->resize(Shape1->width(), Shape1->height() + grow);
  for (QWidget* control : belowText_) control->move(control->x(), control->y() + grow);
  xp_canvas1->resize(xp_canvas1->width(), xp_canvas1->height() + grow);
  // About its centre, so a message stays centred over the main window and
  // the prompt where it was first shown; never above the top of the screen.
  setGeometry(x(), std::max(0, y() - grow / 2), width(), height() + grow);
}

// ---------------------------------------------------------------- message box

MsgBoxWindow::MsgBoxWindow(App& app, QWidget* parent)
    : NoticeDialog(app, QStringLiteral("FRM_MsgBox"), QStringLiteral("Message"), parent) {
  CMD_Continue = MakeButton(xp_canvas1, QStringLiteral("CMD_Continue"), QStringLiteral("Continue"), 1320, 2160,
                            1455, 375);
  KeepBelowText(CMD_Continue);
  setTabOrder(xp_canvas1, CMD_Continue);
  connect(CMD_Continue, &xp::XpCmdButton::Click, this, &MsgBoxWindow::CMD_Continue_Click);
  OnEscape(this, [this] { CMD_Continue_Click(); });

  // Load: placed over the main window.
  PlaceOverMain();
}

void MsgBoxWindow::CMD_Continue_Click() { accept(); }

// ---------------------------------------------------------------- prompt

PromptWindow::PromptWindow(App& app, QWidget* parent)
    : NoticeDialog(app, QStringLiteral("FRM_PromptBox"), QStringLiteral("Prompt"), parent) {
  CMD_Yes = MakeButton(xp_canvas1, QStringLiteral("CMD_Yes"), QStringLiteral("Yes"), 1080, 2160, 975, 375);
  CMD_No = MakeButton(xp_canvas1, QStringLiteral("CMD_No"), QStringLiteral("No"), 2160, 2160, 975, 375);
  LBL_Reply = MakeLabel(xp_canvas1, QStringLiteral("LBL_Reply"), QStringLiteral("0"), 3360, 2400, 495, 255);
  LBL_Reply->setVisible(false);
  KeepBelowText(CMD_Yes);
  KeepBelowText(CMD_No);
  KeepBelowText(LBL_Reply);
  setTabOrder(xp_canvas1, CMD_Yes);
  setTabOrder(CMD_Yes, CMD_No);
  connect(CMD_Yes, &xp::XpCmdButton::Click, this, [this] { Answer(QStringLiteral("1")); });
  connect(CMD_No, &xp::XpCmdButton::Click, this, [this] { Answer(QStringLiteral("0")); });
  // Escape is the cautious answer.
  OnEscape(this, [this] { Answer(QStringLiteral("0")); });

  // Load: placed over the main window, once for the whole run.
  PlaceOverMain();
}

void PromptWindow::Answer(const QString& reply) {
  LBL_Reply->setText(reply);
  // Hidden, not closed: the window stays loaded for the next question.
  accept();
}

}  // namespace halvorn::windows
