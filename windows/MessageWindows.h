#pragma once
// The program's own message box and yes/no prompt. Both are small dialogs
// placed over the main window when they load: the information sign, the text
// (wrapped at the label's width) and the buttons. A text taller than the
// label makes the window taller by as much, about its centre, so that every
// word of it shows; the buttons move down with it.
//
// The message box is made afresh for every message and closes on "Continue"
// (or Escape). The prompt is made once and kept: "Yes" and "No" (or Escape)
// set the hidden answer label to "1" or "0" and hide the window, which keeps
// the place it was first given.
#include <QLabel>
#include <vector>

#include "WindowKit.h"

namespace halvorn::xp {
class XpCmdButton;
}

namespace halvorn::windows {

// What both windows are made of: the frame at their shared size, the panel,
// the information sign and the text label. Each adds its own buttons.
class NoticeDialog : public FramedDialog {
  Q_OBJECT
 public:
  // Sets the text (CR LF breaks lines) and fits the window to it.
  void SetMessage(const QString& text);

  FilledShape* Shape1 = nullptr;
  PictureBox* Image1 = nullptr;
  QLabel* LBL_Msg = nullptr;

 protected:
  NoticeDialog(App& app, const QString& name, const QString& caption, QWidget* parent);
  // A control below the text, which moves down when the text needs more room.
  void KeepBelowText(QWidget* control) { belowText_.push_back(control); }

 private:
  // The window as tall as its text needs, never less than its design.
  void FitToText();

  std::vector<QWidget*> belowText_;
  int extra_ = 0;  // pixels added to the design height for the text
};

class MsgBoxWindow : public NoticeDialog {
  Q_OBJECT
 public:
  explicit MsgBoxWindow(App& app, QWidget* parent = nullptr);

  xp::XpCmdButton* CMD_Continue = nullptr;

 private:
  void CMD_Continue_Click();
};

class PromptWindow : public NoticeDialog {
  Q_OBJECT
 public:
  explicit PromptWindow(App& app, QWidget* parent = nullptr);

  // The answer label's text: "1" after Yes, "0" after No or at first.
  QString Reply() const { return LBL_Reply->text(); }

  xp::XpCmdButton* CMD_Yes = nullptr;
  xp::XpCmdButton* CMD_No = nullptr;
  QLabel* LBL_Reply = nullptr;

 private:
  void Answer(const QString& reply);
};

}  // namespace halvorn::windows
