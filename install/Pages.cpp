/*
 * Builds the setup's windows in the order the user meets them. A frameless logo window fills a bar
 * on a timer and then opens the welcome page, followed by the terms, destination and finish pages.
 * Pages move forward or back with Setup::Move and cancel through Setup::ConfirmAbort. Setup holds
 * the shared state, chiefly AppName, AppVersion, SourcePath and InstallPath. The logo window fills
 * in that state before asking Setup to load the pages; the destination page writes InstallPath for
 * the copy page, and the finish page opens the read-me or starts the program from it before ending
 * the setup.
 */
#include "Pages.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "DriveList.h"
#include "FolderList.h"
#include "Fonts.h"
#include "InstallPage.h"
#include "Pictures.h"
#include "Setup.h"

namespace halvorn::install {

using platform::DriveList;
using platform::FolderList;

namespace {

// A picture box with a sunken border two pixels wide, showing `picture`
// inside it.
QLabel* MakePicture(QWidget* parent, const QString& name, const QImage& picture, int left, int top, int width,
                    int height) {
  auto* box = new QLabel(parent);
  box->setObjectName(name);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setLineWidth(2);
  // Top-left alignment shows the picture at its own size from the inner corner; a larger picture
  // is clipped by the box, not scaled.
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setPixmap(QPixmap::fromImage(picture));
  PlaceTwips(box, left, top, width, height);
  return box;
}

// Makes `folder` and every missing folder above it, each open to the user
// alone, as the user's data folders are made. False when `folder` is not
// absolute or cannot be made.
bool MakeUserFolder(const QString& folder) {
  // cleanPath drops '.', '..' and a trailing '/', so '/a/b/' becomes '/a/b' and the recursion
  // below climbs '/a' and then '/'.
  const QString clean = QDir::cleanPath(folder);
  if (!QDir::isAbsolutePath(clean)) return false;
  // An existing folder is accepted as it is, whatever its permissions.
  if (QFileInfo(clean).isDir()) return true;
  const QString parent = QFileInfo(clean).path();
  // The root's parent path is the root itself, so parent != clean ends the recursion there.
  // Parents are made first, each with owner-only read, write and search (0700).
  return parent != clean && MakeUserFolder(parent) &&
         QDir().mkdir(clean, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The three buttons at the foot of a page's frame.
constexpr int kButtonTop = 4200;
// Button lefts in twips inside a page's frame; with the default width of 1095, Cancel starts 105
// twips after Next ends.
constexpr int kBackLeft = 1560;
constexpr int kNextLeft = 2640;
constexpr int kLastLeft = 3840;

}  // namespace

// ------------------------------------------------------------------ logo

LogoWindow::LogoWindow(Setup& setup)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), setup_(setup) {
  // The window is frameless, so paintEvent draws the raised border itself.
  setObjectName(QStringLiteral("FRM_Logo"));
  setWindowIcon(SetupIcon());
  setFont(platform::SansSerifFont());
  SizeAndCentre(this, 2610, 3285);

  // The picture box holds the logo; the version label is placed inside it below.
  Picture1 = MakePicture(this, QStringLiteral("Picture1"), LogoPicture(), 120, 120, 2370, 2355);
  // Inside the picture box, placed from its inner corner.
  LBL_Version = new QLabel(Picture1);
  LBL_Version->setObjectName(QStringLiteral("LBL_Version"));
  LBL_Version->setTextFormat(Qt::PlainText);
  LBL_Version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  LBL_Version->setFont(BoldFont());
  // The palette copy with white text keeps the version readable on the picture; the font is the
  // bold face.
  QPalette white = LBL_Version->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  LBL_Version->setPalette(white);
  // Child geometry counts from the box's outer corner; the extra 30 twips on each axis move the
  // label in past the sunken border.
  PlaceTwips(LBL_Version, 1800 + 30, 120 + 30, 375, 255);

  LBL_Captions = MakeLabel(this, QStringLiteral("LBL_Captions"), QStringLiteral("Loading Installation..."), 120,
                           2640, 2415, 255, true);
  // Centred, unlike the left-aligned default MakeLabel gives.
  LBL_Captions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  BAR_Load = MakeBar(this, QStringLiteral("BAR_Load"), 120, 2880, 2385, 315);

  TME_Timer = new QTimer(this);
  TME_Timer->setObjectName(QStringLiteral("TME_Timer"));
  // 100 ms ticks at 5 per tick fill the bar in 20 ticks, about two seconds.
  TME_Timer->setInterval(100);
  connect(TME_Timer, &QTimer::timeout, this, &LogoWindow::TME_Timer_Timer);

  // Called once every control exists, because Form_Load writes LBL_Version and starts the timer.
  Form_Load();
}

void LogoWindow::Form_Load() {
  // InstallPath starts as the default folder; the destination page offers it when it loads.
  setup_.InstallPath = setup_.DefaultInstallFolder;
  setup_.AppVersion = QStringLiteral("v2.3");
  setup_.AppName = QStringLiteral("Halvorn");
  LBL_Version->setText(setup_.AppVersion);
  setup_.SourcePath = setup_.SetupFolder;
  // SourcePath ends with '/', so sources are built by concatenation: SetupFolder '/media/cd' gives
  // '/media/cd/' and then '/media/cd/about.txt'.
  if (!setup_.SourcePath.endsWith(QLatin1Char('/'))) setup_.SourcePath += QLatin1Char('/');
  // The Setup fields that the page constructors in this file read (AppName, AppVersion,
  // InstallPath and SourcePath) are all set above this call.
  setup_.LoadPages();
  BAR_Load->setValue(0);
  TME_Timer->start();
}

void LogoWindow::TME_Timer_Timer() {
  // After the setup has ended the timer still fires, but the bar no longer moves and no page
  // opens.
  if (setup_.HasEnded()) return;
  BAR_Load->setValue(BAR_Load->value() + 5);
  // Starting from 0 in steps of 5, the bar hits exactly 100, its maximum, on the twentieth tick.
  if (BAR_Load->value() != 100) return;
  TME_Timer->stop();
  setup_.Move(this, setup_.FRM_Intro());
}

// Overrides QDialog::reject, so neither Escape nor a close request closes the logo window.
void LogoWindow::reject() {}  // the window waits for its timer

void LogoWindow::paintEvent(QPaintEvent*) {
  // The raised border of a dialog without a title bar.
  QPainter painter(this);
  // The style draws a raised WinPanel frame two pixels wide over the whole widget; the children
  // then paint over its inside.
  QStyleOptionFrame option;
  option.initFrom(this);
  option.lineWidth = 2;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Raised;
  option.frameShape = QFrame::WinPanel;
  style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

// --------------------------------------------------------------- welcome

IntroPage::IntroPage(Setup& setup) : Page(setup, QStringLiteral("FRM_Intro")) {
  // The frame has no caption; it only groups the page's controls.
  FRA_Intro = MakeFrame(this, QStringLiteral("FRA_Intro"), QString(), 120, 120, 5055, 4695);
  PIC_Install = MakePicture(FRA_Intro, QStringLiteral("PIC_Install"), SetupBoxPicture(), 120, 360, 675, 645);
  LBL_Labels_0 = MakeLabel(FRA_Intro, ArrayName(QStringLiteral("LBL_Labels"), 0), QString(), 840, 360, 4095, 615);
  // Next and Cancel take the default button size of 1095 x 350 twips.
  CMD_Next = MakeButton(FRA_Intro, QStringLiteral("CMD_Next"), QStringLiteral("Next >"), kNextLeft, kButtonTop);
  CMD_Cancel =
      MakeButton(FRA_Intro, QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), kLastLeft, kButtonTop);
  SetForward(CMD_Next);
  connect(CMD_Next, &QPushButton::clicked, this, &IntroPage::CMD_Next_Click);
  connect(CMD_Cancel, &QPushButton::clicked, this, &IntroPage::CMD_Cancel_Click);

  SetCaption();
  const QString& name = setup.AppName;
  // AppName appears twice in single quotes, the second time followed by the version.
  LBL_Labels_0->setText(QStringLiteral("Welcome to the '") + name +
                        QStringLiteral("' installation program. This program will install '") + name +
                        QLatin1Char(' ') + setup.AppVersion + QStringLiteral(" ' onto your computer."));
}

// Forward goes to the terms page; the welcome page has no Back button.
void IntroPage::CMD_Next_Click() { setup().Move(this, setup().FRM_Terms()); }

void IntroPage::CMD_Cancel_Click() { setup().ConfirmAbort(this); }

// ----------------------------------------------------------------- terms

TermsPage::TermsPage(Setup& setup) : Page(setup, QStringLiteral("FRM_Terms")) {
  FRA_Terms = MakeFrame(this, QStringLiteral("FRA_Terms"), QStringLiteral("Terms of Agreement"), 120, 120, 5055,
                        4695);
  TXT_Terms = new QPlainTextEdit(FRA_Terms);
  TXT_Terms->setObjectName(QStringLiteral("TXT_Terms"));
  // Read-only, with the vertical bar always shown and lines wrapped at the widget width, so the
  // terms scroll only vertically.
  TXT_Terms->setReadOnly(true);
  TXT_Terms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TXT_Terms->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TXT_Terms->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  PlaceTwips(TXT_Terms, 120, 360, 4815, 3015);

  OPT_Agree_0 = new QRadioButton(QStringLiteral("I have read and agree to the term stated above."), FRA_Terms);
  OPT_Agree_0->setObjectName(ArrayName(QStringLiteral("OPT_Agree"), 0));
  PlaceTwips(OPT_Agree_0, 120, 3480, 3735, 195);
  OPT_Agree_1 = new QRadioButton(QStringLiteral("I do not agree with the terms stated above."), FRA_Terms);
  OPT_Agree_1->setObjectName(ArrayName(QStringLiteral("OPT_Agree"), 1));
  PlaceTwips(OPT_Agree_1, 120, 3720, 3615, 195);
  // The refusing option starts checked, so the user must choose to agree before going on.
  OPT_Agree_1->setChecked(true);

  CMD_Back = MakeButton(FRA_Terms, QStringLiteral("CMD_Back"), QStringLiteral("< Back"), kBackLeft, kButtonTop,
                        1095, 345);
  CMD_Next = MakeButton(FRA_Terms, QStringLiteral("CMD_Next"), QStringLiteral("Next >"), kNextLeft, kButtonTop,
                        1095, 345);
  // Disabled before SetForward, so when the page first shows the focus goes elsewhere until the
  // user agrees.
  CMD_Next->setEnabled(false);
  SetForward(CMD_Next);
  CMD_Cancel = MakeButton(FRA_Terms, QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), kLastLeft,
                          kButtonTop, 1095, 345);

  // Arrow keys move the choice as well as clicks do.
  connect(OPT_Agree_0, &QRadioButton::toggled, this, [this](bool on) {
    // toggled fires for both the option turned on and the one turned off; acting only on 'on'
    // calls OPT_Agree_Click once per change.
    if (on) OPT_Agree_Click(0);
  });
  connect(OPT_Agree_1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OPT_Agree_Click(1);
  });
  connect(CMD_Back, &QPushButton::clicked, this, &TermsPage::CMD_Back_Click);
  connect(CMD_Next, &QPushButton::clicked, this, &TermsPage::CMD_Next_Click);
  connect(CMD_Cancel, &QPushButton::clicked, this, &TermsPage::CMD_Cancel_Click);
  SetCaption();
}

QString TermsPage::TermsText(const QString& appName) {
  // The upper-case name is used in the two capitalised paragraphs; the others use the name as
  // given.
  const QString upper = appName.toUpper();
  const QString paragraphs[] = {
      QStringLiteral("BY USING, COPYING OR DISTRIBUTING ") + upper +
          QStringLiteral(" YOU ACCEPT THE FOLLOWING TERMS OF AGREEMENT."),
      QStringLiteral("- ") + appName +
          QStringLiteral(" may be distributed freely, but only as the complete set of files of this "
                         "installation, with nothing left out or added."),
      QStringLiteral("- ") + appName +
          QStringLiteral(" may not be used for any commercial purpose without a commercial licence from the "
                         "author. The price of a licence depends on the purpose for which the program is to "
                         "be used."),
      QStringLiteral("- This free version of ") + appName +
          QStringLiteral(" is complete and has no time limit. If you find it useful, the author would be glad "
                         "to hear from you by e-mail at feedback@example.org."),
      QStringLiteral("- You may not reverse engineer ") + appName +
          QStringLiteral(" in any way, whether by decompiling, disassembling or any other means."),
      QStringLiteral("- You may not alter the software, its messages or its windows."),
      upper + QStringLiteral(" IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND. IN NO EVENT SHALL THE "
                             "AUTHOR OF ") +
          upper +
          QStringLiteral(" BE LIABLE FOR ANY DAMAGE OR LOSS OF DATA ARISING FROM THE USE OF THIS SOFTWARE OR "
                         "FROM BEING UNABLE TO USE IT."),
      QStringLiteral("For commercial licensing, please write to licensing@example.org."),
  };
  QString text;
  for (const QString& paragraph : paragraphs) {
    // Paragraphs are joined by a blank line in CR LF form, with nothing before the first or after
    // the last; DisplayText turns each CR LF into a single newline for the editor.
    if (!text.isEmpty()) text += QStringLiteral("\r\n\r\n");
    text += paragraph;
  }
  return text;
}

void TermsPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  // Runs on every show: the caption is set again each time, but the text is filled only once.
  Form_Activate();
}

void TermsPage::Form_Activate() {
  SetCaption();
  // Filling once keeps the text and its scroll position as they were when the user comes Back to
  // this page.
  if (filled_) return;
  filled_ = true;
  TXT_Terms->setPlainText(DisplayText(TermsText(setup().AppName)));
}

// Index 0 is agreeing and enables Next; choosing index 1 again disables it.
void TermsPage::OPT_Agree_Click(int index) { CMD_Next->setEnabled(index == 0); }

void TermsPage::CMD_Back_Click() { setup().Move(this, setup().FRM_Intro()); }

void TermsPage::CMD_Next_Click() { setup().Move(this, setup().FRM_SaveTo()); }

void TermsPage::CMD_Cancel_Click() { setup().ConfirmAbort(this); }

// ----------------------------------------------------------- destination

const char* const SaveToPage::kDriveMessage =
    "Specified disk drive is either not present or the disk is not properly inserted.";

SaveToPage::SaveToPage(Setup& setup) : Page(setup, QStringLiteral("FRM_SaveTo")) {
  FRA_Info = MakeFrame(this, QStringLiteral("FRA_Info"), QStringLiteral("Installaltion path"), 120, 120, 5055,
                       4695);
  LBL_Captions_1 =
      MakeLabel(FRA_Info, ArrayName(QStringLiteral("LBL_Captions"), 1), QString(), 120, 360, 4815, 495);
  LBL_Captions_3 =
      MakeLabel(FRA_Info, ArrayName(QStringLiteral("LBL_Captions"), 3), QString(), 120, 840, 4815, 495);
  // The note about the added folder gets an explicit black text colour.
  QPalette black = LBL_Captions_3->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  LBL_Captions_3->setPalette(black);

  DIR_Directory = new FolderList(FRA_Info);
  DIR_Directory->setObjectName(QStringLiteral("DIR_Directory"));
  PlaceTwips(DIR_Directory, 120, 1320, 4815, 2340);
  DIR_Drive = new DriveList(FRA_Info);
  DIR_Drive->setObjectName(QStringLiteral("DIR_Drive"));
  PlaceTwips(DIR_Drive, 120, 3720, 4815, 315);

  CMD_Back = MakeButton(FRA_Info, QStringLiteral("CMD_Back"), QStringLiteral("< Back"), kBackLeft, kButtonTop);
  CMD_Next = MakeButton(FRA_Info, QStringLiteral("CMD_Next"), QStringLiteral("Next >"), kNextLeft, kButtonTop);
  CMD_Cancel =
      MakeButton(FRA_Info, QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), kLastLeft, kButtonTop);
  SetForward(CMD_Next);
  // Tab order inside the frame: the folder list, then the drive list, then Back and the other
  // buttons.
  setTabOrder(DIR_Directory, DIR_Drive);
  setTabOrder(DIR_Drive, CMD_Back);

  connect(DIR_Drive, &DriveList::Change, this, &SaveToPage::DIR_Drive_Change);
  connect(CMD_Back, &QPushButton::clicked, this, &SaveToPage::CMD_Back_Click);
  connect(CMD_Next, &QPushButton::clicked, this, &SaveToPage::CMD_Next_Click);
  connect(CMD_Cancel, &QPushButton::clicked, this, &SaveToPage::CMD_Cancel_Click);

  Form_Load();
}

void SaveToPage::Form_Load() {
  SetCaption();
  const QString& name = setup().AppName;
  LBL_Captions_1->setText(QStringLiteral("Setup will now install '") + name +
                          QStringLiteral("'. Please choose an installation path."));
  LBL_Captions_3->setText(QStringLiteral("A folder called '") + name +
                          QStringLiteral("' will be added automatically to the chosen destination."));

  // The lists open on the offered destination, made when it is missing;
  // when it cannot be shown, on the setup's own folder, without a message.
  loading_ = true;
  // While loading_ is set, a failed drive change shows no message, because the page is only
  // choosing its starting folder.
  const QString& wanted = setup().InstallPath;
  // The chain stops at the first failure: a folder that cannot be made is never shown, and a drive
  // or path the lists refuse leads to the fallback.
  bool shown = MakeUserFolder(wanted) && DIR_Drive->SetDrive(wanted) && DIR_Directory->SetPath(wanted);
  if (!shown) {
    // The fallback's results are not checked; the lists show whatever they accept of SourcePath.
    DIR_Drive->SetDrive(setup().SourcePath);
    DIR_Directory->SetPath(setup().SourcePath);
  }
  loading_ = false;
}

void SaveToPage::DIR_Drive_Change() {
  // If SetDrive below raises Change again, restoring_ makes that nested call return at once
  // instead of repeating the check.
  if (restoring_) return;
  // The folder shown before the drive changed, kept so the lists can go back to it.
  const QString remembered = DIR_Directory->Path();
  // The folder list follows the new drive; when it accepts the drive, nothing more is needed.
  if (DIR_Directory->SetPath(DIR_Drive->Drive())) return;

  if (!loading_) setup().Ui().Tell(this, setup().Title(), QString::fromLatin1(kDriveMessage));
  // Back to the drive and folder shown before.
  restoring_ = true;
  DIR_Drive->SetDrive(remembered);
  DIR_Directory->SetPath(remembered);
  restoring_ = false;
}

QString SaveToPage::ChosenFolder(const QString& listPath) {
  // '/opt' becomes '/opt/', while '/' and '/opt/' stay as they are, so the result ends with
  // exactly one '/' whenever the list's path has at most one.
  return listPath.endsWith(QLatin1Char('/')) ? listPath : listPath + QLatin1Char('/');
}

void SaveToPage::CMD_Back_Click() { setup().Move(this, setup().FRM_Terms()); }

void SaveToPage::CMD_Next_Click() {
  // InstallPath is taken from the folder list only here, on Next; Back leaves the earlier value.
  setup().InstallPath = ChosenFolder(DIR_Directory->Path());
  setup().Move(this, setup().FRM_Install());
}

void SaveToPage::CMD_Cancel_Click() { setup().ConfirmAbort(this); }

// ---------------------------------------------------------------- finish

FinalPage::FinalPage(Setup& setup) : Page(setup, QStringLiteral("FRM_Final")) {
  FRA_Final = MakeFrame(this, QStringLiteral("FRA_Final"), QStringLiteral("Complete"), 120, 120, 5055, 4695);
  LBL_Captions_0 =
      MakeLabel(FRA_Final, ArrayName(QStringLiteral("LBL_Captions"), 0), QString(), 120, 360, 4815, 495);
  LBL_Captions_1 = MakeLabel(
      FRA_Final, ArrayName(QStringLiteral("LBL_Captions"), 1),
      QStringLiteral("Please select the desired options and then click 'Finish' to exit the installation."), 120,
      960, 4815, 495);
  CHK_ReadMe = new QCheckBox(FRA_Final);
  CHK_ReadMe->setObjectName(QStringLiteral("CHK_ReadMe"));
  // Both options start unchecked, so Finish alone opens nothing and starts nothing.
  PlaceTwips(CHK_ReadMe, 120, 2160, 3975, 255);
  CHK_RunProg = new QCheckBox(FRA_Final);
  CHK_RunProg->setObjectName(QStringLiteral("CHK_RunProg"));
  PlaceTwips(CHK_RunProg, 120, 2520, 4215, 255);
  LBL_Captions_2 =
      MakeLabel(FRA_Final, ArrayName(QStringLiteral("LBL_Captions"), 2), QString(), 120, 3480, 4815, 495);
  CMD_Finish =
      MakeButton(FRA_Final, QStringLiteral("CMD_Finish"), QStringLiteral("Finish"), kLastLeft, kButtonTop);
  // Finish is the only button on this page, so Enter finishes the setup.
  SetForward(CMD_Finish);
  connect(CMD_Finish, &QPushButton::clicked, this, &FinalPage::CMD_Finish_Click);

  SetCaption();
  const QString& name = setup.AppName;
  LBL_Captions_0->setText(QStringLiteral("The installation of '") + name +
                          QStringLiteral("' is now complete. All program components have been successfully "
                                         "installed."));
  CHK_ReadMe->setText(QStringLiteral("View '") + name + QStringLiteral("' ReadMe."));
  CHK_RunProg->setText(QStringLiteral("Run '") + name + QStringLiteral("' upon exiting installation."));
  LBL_Captions_2->setText(QStringLiteral("Thank you for choosing '") + name + QStringLiteral("'."));
}

void FinalPage::CMD_Finish_Click() {
  Setup& s = setup();
  // The read-me keeps the name it has on the media.
  const QString readMe = s.InstallPath + QStringLiteral("ReadMe.txt");
  // Each option is handled on its own: a failure shows a warning, and the next step still runs.
  if (CHK_ReadMe->isChecked() && !s.Launch().OpenDocument(readMe))
    s.Ui().Tell(this, QString::fromLatin1(Setup::kWarningTitle),
                QStringLiteral("Unable to open '") + readMe + QStringLiteral("'."));
  const QString program = s.InstallPath + QLatin1String(Setup::kProgramFile);
  // The program path and the folder passed with it are both built on InstallPath, the program
  // folder the copy page left there.
  if (CHK_RunProg->isChecked() && !s.Launch().StartProgram(program, s.InstallPath))
    s.Ui().Tell(this, QString::fromLatin1(Setup::kWarningTitle),
                QStringLiteral("Unable to start '") + program + QStringLiteral("'."));
  // Reached whatever the options did, so Finish ends the setup even after a warning.
  s.End();
}

// Closing the finish window ends the setup without opening the read-me or starting the program.
void FinalPage::CloseRequest() { setup().End(); }

}  // namespace halvorn::install
