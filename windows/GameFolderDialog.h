#pragma once
// The dialog that picks the game's cstrike folder: a drive list, a folder
// list and "Continue". It opens at the stored folder (or, when that is gone,
// at the usual Steam folders or the home folder) and takes a folder only
// once it is accepted: either it holds the game's config.cfg, or the user
// agrees to use it anyway. An accepted folder is stored in settings.kt,
// becomes the game folder and has its bindings read. At start-up a folder is
// needed, so only "Continue" closes it; opened from the main window's
// "Config", Escape and the window's close leave it with nothing changed.
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

#include "WindowKit.h"

class QLabel;

namespace halvorn::platform {
class DriveList;
class FolderList;
}  // namespace halvorn::platform

namespace halvorn::windows {

class GameFolderDialog : public FramedDialog {
  Q_OBJECT
 public:
  // Where the dialog is opened: at start-up, or by the main window's "Config".
  enum class Opened { AtStartUp, FromConfig };

  // Builds and loads the dialog: placed over the main window (loading it when
  // needed), lists at the current game folder.
  explicit GameFolderDialog(App& app, Opened opened = Opened::AtStartUp, QWidget* parent = nullptr);

  // The message shown when a drive cannot be opened.
  static const char* const kDriveMessage;
  // The question asked for a folder without config.cfg.
  static const char* const kNoConfigQuestion;
  // The message shown when settings.kt cannot be written.
  static const char* const kSettingsMessage;

  // The Steam cstrike folders under `home` that a first start looks at, most
  // usual first.
  static QStringList SteamFolders(const QString& home);
  // Where the lists open for a stored game folder (model bytes): the folder
  // itself when it can be read, else the first readable Steam folder under
  // `home`, else `home`.
  static QString StartFolder(const std::string& cstrikePath, const QString& home);

  FilledShape* Shape1 = nullptr;
  QLabel* Label1_0 = nullptr;
  QLabel* Label1_1 = nullptr;
  platform::FolderList* DIR_Folder = nullptr;
  platform::DriveList* DIR_Drive = nullptr;
  xp::XpCmdButton* CMD_Continue = nullptr;

  void DIR_Drive_Change();
  void CMD_Continue_Click();

 public slots:
  // Opened from "Config", Escape and the window's close leave the dialog;
  // at start-up only "Continue" closes it (and the end of the program).
  void reject() override;

 private:
  void Form_Load();
  // Takes the folder list's folder (`folderLine`, model bytes) as the game
  // folder: stores it, uses it, reads its bindings and closes the dialog.
  // `withoutConfig`: the user chose it although it has no config.cfg.
  void Accept(const std::string& folderLine, bool withoutConfig);

  Opened opened_;
  // Each drive's current folder: the folder last shown on it.
  QMap<QString, QString> driveFolders_;
};

}  // namespace halvorn::windows
