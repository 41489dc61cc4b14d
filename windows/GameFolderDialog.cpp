#include "GameFolderDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include "App.h"
#include "DriveList.h"
#include "FolderList.h"
#include "MainWindow.h"
#include "QtText.h"
#include "Files.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

using platform::DriveList;
using platform::FolderList;
using platform::PathFromQString;
using platform::PathToQString;

const char* const GameFolderDialog::kDriveMessage = "Unable to access specified drive.";
const char* const GameFolderDialog::kNoConfigQuestion =
    "This directory does not appear to contain your Counter-Strike 'config.cfg' file. Use this directory "
    "anyway?";
const char* const GameFolderDialog::kSettingsMessage =
    "Unable to save your settings: the file 'settings/settings.kt' in the program folder could not be "
    "written.\r\n\r\nThe chosen folder is used until Halvorn is closed.";

namespace {

constexpr int kClientWidth = 3855;
constexpr int kClientHeight = 4455;

// True when `folder` lies in `drive` (a drive entry, ending with "/").
bool OnDrive(const QString& folder, const QString& drive) {
  return !drive.isEmpty() && (folder + QLatin1Char('/')).startsWith(drive);
}

}  // namespace

QStringList GameFolderDialog::SteamFolders(const QString& home) {
  const QString game = QStringLiteral("/steamapps/common/Half-Life/cstrike");
  return {home + QStringLiteral("/.steam/steam") + game, home + QStringLiteral("/.local/share/Steam") + game,
          home + QStringLiteral("/.steam/debian-installation") + game};
}

QString GameFolderDialog::StartFolder(const std::string& cstrikePath, const QString& home) {
  const QString stored = FolderList::Normalized(PathToQString(cstrikePath));
  if (!stored.isEmpty() && FolderList::CanRead(stored)) return stored;
  for (const QString& folder : SteamFolders(home))
    if (FolderList::CanRead(folder)) return FolderList::Normalized(folder);
  return home;
}

GameFolderDialog::GameFolderDialog(App& app, Opened opened, QWidget* parent)
    : FramedDialog(app,
                   WindowSpec{QStringLiteral("FRM_CstrikePath"), QStringLiteral("Counter-Strike.exe"),
                              kClientWidth, kClientHeight, true},
                   parent),
      opened_(opened) {
  QWidget* f = Frame();
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), DialogPanelColour(), 0, 360, 3855, 4095);
  Label1_0 = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 0),
                       QStringLiteral("Unable to automatically locate your CS configuration files. Please "
                                      "locate your CSTRIKE folder."),
                       240, 600, 3375, 615);
  Label1_1 = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 1),
                       QStringLiteral("If you do not have Counter-Strike installed on your computer, choose "
                                      "instead the temporary directory where your scripts will be kept."),
                       240, 1320, 3495, 735);

  DIR_Folder = new FolderList(f);
  DIR_Folder->setObjectName(QStringLiteral("DIR_Folder"));
  PlaceTwips(DIR_Folder, 240, 2040, 3375, 1215);
  DIR_Drive = new DriveList(f);
  DIR_Drive->setObjectName(QStringLiteral("DIR_Drive"));
  PlaceTwips(DIR_Drive, 240, 3360, 3375, 360);
  CMD_Continue = MakeButton(f, QStringLiteral("CMD_Continue"), QStringLiteral("Continue"), 1320, 3840, 1335, 375);

  setTabOrder(DIR_Drive, DIR_Folder);
  setTabOrder(DIR_Folder, CMD_Continue);

  // Every folder shown becomes the current folder of the drive it lies in,
  // so going back to a drive finds the folder left there.
  connect(DIR_Folder, &FolderList::Change, this, [this] {
    const QString drive = DIR_Drive->Drive();
    if (OnDrive(DIR_Folder->Path(), drive)) driveFolders_[drive] = DIR_Folder->Path();
  });
  connect(DIR_Drive, &DriveList::Change, this, &GameFolderDialog::DIR_Drive_Change);
  connect(CMD_Continue, &xp::XpCmdButton::Click, this, &GameFolderDialog::CMD_Continue_Click);
  OnEscape(this, [this] { reject(); });

  Form_Load();
}

void GameFolderDialog::Form_Load() {
  PlaceOverMain();
  // A stored folder that is gone leaves the lists at the most likely place.
  const QString start = StartFolder(app().model().CstrikePath, QDir::homePath());
  DIR_Drive->SetDrive(start);
  DIR_Folder->SetPath(start);
  const QString drive = DIR_Drive->Drive();
  if (OnDrive(DIR_Folder->Path(), drive)) driveFolders_[drive] = DIR_Folder->Path();
}

void GameFolderDialog::DIR_Drive_Change() {
  const QString remembered = DIR_Folder->Path();
  const QString drive = DIR_Drive->Drive();
  const QString folder = driveFolders_.value(drive, drive);
  if (DIR_Folder->SetPath(folder)) return;
  if (folder != drive && DIR_Folder->SetPath(drive)) return;  // its folder went away; the drive is there

  app().model().ShowMessage(kDriveMessage);
  // Back to the drive of the folder shown before; that drive's change finds
  // the folder again.
  DIR_Drive->SetDrive(remembered);
}

void GameFolderDialog::CMD_Continue_Click() {
  Model& model = app().model();
  const QString path = DIR_Folder->Path();
  if (path.isEmpty()) return;  // no folder is shown: not even the root could be read
  const std::string folderLine = PathFromQString(path);

  if (CanReadFile(AsFolder(folderLine) + "config.cfg")) {
    Accept(folderLine, false);
    return;
  }
  if (model.Prompt(kNoConfigQuestion) != "1") return;  // another choice, nothing stored
  Accept(folderLine, true);
}

void GameFolderDialog::Accept(const std::string& folderLine, bool withoutConfig) {
  Model& model = app().model();
  // Without config.cfg there are no bindings to include.
  if (withoutConfig) model.IncludeConfigBinds = 0;
  if (!model.WriteSettingsFile(folderLine, model.IncludeConfigBinds)) model.ShowMessage(kSettingsMessage);
  model.CstrikePath = AsFolder(folderLine);
  model.ReadConfigBinds();
  if (withoutConfig) app().Main()->CHK_Config->setChecked(false);
  accept();
}

void GameFolderDialog::reject() {
  // Nothing is stored or used before a folder is accepted: leaving changes nothing.
  if (opened_ == Opened::FromConfig || app().Ending()) QDialog::reject();
}

}  // namespace halvorn::windows
