/*
 * Builds the help dialog: a sidebar picture, four topic buttons, a white scrolling panel holding
 * the text label, and "Continue". Each topic button reads its file with ReadHelpText, shows it
 * through DisplayText and scrolls back to the top. Form_Load places the window over the main one
 * and shows topic 0; "Continue" and Escape both accept the dialog.
 */
#include "HelpWindow.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "App.h"
#include "Artwork.h"
#include "QtText.h"
#include "TextReader.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

// Entry i pairs with kTopicCaptions[i]: button i opens file i, so both arrays must keep the same
// order and length.
const std::array<const char*, 4> HelpWindow::kTopicFiles = {"help/about.txt", "help/types.txt",
                                                             "help/config.txt", "help/credits.txt"};

namespace {

constexpr int kClientWidth = 7935;
constexpr int kClientHeight = 6735;

const std::array<const char*, 4> kTopicCaptions = {"About", "Script Types", "Configuring CS", "Credits"};

}  // namespace

std::string HelpWindow::ReadHelpText(const std::string& path) {
  std::string text;
  TextReader file;
  if (!file.Open(path)) return text;
  // The loop ends once ReadField gives no value; a field "a~b" becomes the line "a,b" plus CR LF.
  while (std::optional<std::string> field = file.ReadField()) {
    for (char& c : *field)
      if (c == '~') c = ',';
    text += *field;
    text += "\r\n";
  }
  file.Close();
  return text;
}

HelpWindow::HelpWindow(App& app, QWidget* parent)
    : FramedDialog(app, WindowSpec{QStringLiteral("FRM_Help"), QStringLiteral("Help"), kClientWidth, kClientHeight, true},
                   parent) {
  QWidget* f = Frame();
  Image1 = MakePicture(f, QStringLiteral("Image1"), HelpSidebar(), 60, 360, 2085, 6870);
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), Qt::white, 2160, 240, 5775, 6495);
  for (int i = 0; i < 4; ++i) {
    // Buttons stand 480 twips apart: tops at 1080, 1560, 2040 and 2520.
    CMD_Topics[i] = MakeButton(f, ArrayName(QStringLiteral("CMD_Topics"), i), QString::fromLatin1(kTopicCaptions[i]),
                               360, 1080 + 480 * i, 1455, 375);
    // The index is captured by value, so each button passes its own topic.
    connect(CMD_Topics[i], &xp::XpCmdButton::Click, this, [this, i] { CMD_Topics_Click(i); });
  }

  // The text stands in a label the size of its design rectangle; a text
  // longer than that scrolls inside it.
  HelpScroll = new QScrollArea(f);
  HelpScroll->setObjectName(QStringLiteral("HelpScroll"));
  HelpScroll->setFrameShape(QFrame::NoFrame);
  HelpScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HelpScroll->setWidgetResizable(true);
  QPalette white = HelpScroll->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  HelpScroll->setPalette(white);
  HelpScroll->viewport()->setAutoFillBackground(true);
  HelpScroll->viewport()->setPalette(white);
  PlaceTwips(HelpScroll, 2280, 600, 5415, 5415);
  // Made without a parent; setWidget below puts it inside the scroll area.
  LBL_Help = MakeLabel(nullptr, QStringLiteral("LBL_Help"), QString(), 0, 0, 5415, 5415);
  // The scroll area has the label fill its background: white, from the
  // viewport's palette.
  HelpScroll->setWidget(LBL_Help);

  CMD_Continue = MakeButton(f, QStringLiteral("CMD_Continue"), QStringLiteral("Continue"), 6480, 6120, 1215, 375);
  connect(CMD_Continue, &xp::XpCmdButton::Click, this, &HelpWindow::CMD_Continue_Click);
  OnEscape(this, [this] { CMD_Continue_Click(); });

  Form_Load();
}

void HelpWindow::Form_Load() {
  PlaceOverMain();
  CMD_Topics_Click(0);
}

void HelpWindow::CMD_Topics_Click(int Index) {
  // An index outside 0 to 3 leaves the shown text unchanged.
  if (Index < 0 || Index >= static_cast<int>(kTopicFiles.size())) return;
  // AppPath is joined with no separator added, so it must already end with one.
  const std::string text = ReadHelpText(app().model().AppPath + kTopicFiles[static_cast<std::size_t>(Index)]);
  LBL_Help->setText(DisplayText(text));
  // A new topic starts at the top, not at the previous topic's scroll position.
  HelpScroll->verticalScrollBar()->setValue(0);
}

void HelpWindow::CMD_Continue_Click() { accept(); }

}  // namespace halvorn::windows
