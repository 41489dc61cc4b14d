#pragma once
// The help viewer: four topic buttons on the left and the chosen topic's text
// on a white panel, read from the help files beside the program. Long texts
// scroll. "Continue" (or Escape) closes it.
#include <array>
#include <string>

#include "WindowKit.h"

class QLabel;
class QScrollArea;

namespace halvorn::windows {

class HelpWindow : public FramedDialog {
  Q_OBJECT
 public:
  // Builds and loads the viewer: placed over the main window, showing the
  // first topic.
  explicit HelpWindow(App& app, QWidget* parent = nullptr);

  // The help file of each topic, relative to the program folder.
  static const std::array<const char*, 4> kTopicFiles;
  // A help file's text as the viewer shows it (model bytes): every field on a
  // line of its own, "~" turned into ",", each line ended by CR LF. A file
  // that cannot be read gives the empty text.
  static std::string ReadHelpText(const std::string& path);

  PictureBox* Image1 = nullptr;
  FilledShape* Shape1 = nullptr;
  std::array<xp::XpCmdButton*, 4> CMD_Topics{};
  QScrollArea* HelpScroll = nullptr;  // the label's viewport
  QLabel* LBL_Help = nullptr;
  xp::XpCmdButton* CMD_Continue = nullptr;

  void CMD_Topics_Click(int Index);
  void CMD_Continue_Click();

 private:
  void Form_Load();
};

}  // namespace halvorn::windows
