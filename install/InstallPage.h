#pragma once
// The copy page: when it first becomes active it makes the program folder
// with its help and settings folders, then copies one file of the copy table
// per 400 ms tick while its bar fills, creates the two shortcuts and hands
// over to the finish page. Once copying has begun there is no way back.
#include <QTimer>

#include "Controls.h"

class QGroupBox;
class QLabel;
class QProgressBar;

namespace halvorn::install {

class InstallPage : public Page {
  Q_OBJECT
 public:
  explicit InstallPage(Setup& setup);

  // Where a file of the copy table goes.
  enum class Folder { Program, Help, Settings, System };
  struct CopyRow {
    int step;
    const char* source;    // its name on the media
    const char* destName;  // its name once installed
    Folder folder;
    bool overwrite;  // false: a file already there is kept
  };
  static const CopyRow kCopyTable[];
  static const int kCopyRows;

  QGroupBox* FRA_Install = nullptr;
  QLabel* LBL_Info = nullptr;
  QProgressBar* BAR_Install = nullptr;
  QTimer* Timer1 = nullptr;
  int CopyStep = 0;

  // Makes the folders and starts the copy, the first time the page becomes
  // active after being shown by the destination page. A folder that cannot
  // be made sends the user back there.
  void Form_Activate();
  void Timer1_Timer();

  // Copies SourcePath + `source` to `destFolder` + `destName`: a file that
  // is there already is replaced when `overwrite`, else kept. The copy is
  // written beside the target and renamed over it, so a failed copy leaves
  // what was there. False when it failed; the setup has then ended.
  bool InstallFile(const QString& source, const QString& destName, const QString& destFolder, bool overwrite,
                   bool executable = false);
  // Creates the desktop and menu shortcuts to `target`.
  void CreateShortcuts(const QString& target);

  // The message for a file that could not be copied.
  static QString CopyFailedText(const QString& destName);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Makes the program folder and its sub-folders; false (with the message
  // shown) when one cannot be made.
  bool MakeFolders();

  bool started_ = false;
};

}  // namespace halvorn::install
