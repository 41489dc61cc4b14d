#pragma once
// The setup's start window and the wizard pages around the copy page: the
// logo with its progress bar, welcome, terms, destination and finish. Each
// page is loaded once, when the logo window loads, and is then only shown
// and hidden, so it keeps what the user chose while the setup runs.
#include <QDialog>
#include <QTimer>

#include "Controls.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace halvorn::platform {
class DriveList;
class FolderList;
}  // namespace halvorn::platform

namespace halvorn::install {

// The start window: the logo, "Loading Installation..." and a bar that fills
// in twenty ticks of 100 ms before the welcome page shows. It has no title
// bar; closing it by other means does nothing.
class LogoWindow : public QDialog {
  Q_OBJECT
 public:
  // Runs the load step: sets the global values, loads the pages, starts the timer.
  explicit LogoWindow(Setup& setup);

  QLabel* Picture1 = nullptr;
  QLabel* LBL_Version = nullptr;
  QLabel* LBL_Captions = nullptr;
  QProgressBar* BAR_Load = nullptr;
  QTimer* TME_Timer = nullptr;

  void TME_Timer_Timer();

 public slots:
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();
  Setup& setup_;
};

class IntroPage : public Page {
  Q_OBJECT
 public:
  explicit IntroPage(Setup& setup);

  QGroupBox* FRA_Intro = nullptr;
  QLabel* PIC_Install = nullptr;
  QLabel* LBL_Labels_0 = nullptr;
  QPushButton* CMD_Next = nullptr;
  QPushButton* CMD_Cancel = nullptr;

  void CMD_Next_Click();
  void CMD_Cancel_Click();

 protected:
  void CloseRequest() override { CMD_Cancel_Click(); }
};

class TermsPage : public Page {
  Q_OBJECT
 public:
  explicit TermsPage(Setup& setup);

  // The terms, a heading and paragraphs with one empty line between them
  // (CR LF line ends).
  static QString TermsText(const QString& appName);

  QGroupBox* FRA_Terms = nullptr;
  QPlainTextEdit* TXT_Terms = nullptr;
  QRadioButton* OPT_Agree_0 = nullptr;
  QRadioButton* OPT_Agree_1 = nullptr;
  QPushButton* CMD_Back = nullptr;
  QPushButton* CMD_Next = nullptr;
  QPushButton* CMD_Cancel = nullptr;

  // Sets the caption; the first time also fills the terms box.
  void Form_Activate();
  void OPT_Agree_Click(int index);
  void CMD_Back_Click();
  void CMD_Next_Click();
  void CMD_Cancel_Click();

 protected:
  void CloseRequest() override { CMD_Cancel_Click(); }
  void showEvent(QShowEvent* event) override;

 private:
  bool filled_ = false;
};

class SaveToPage : public Page {
  Q_OBJECT
 public:
  explicit SaveToPage(Setup& setup);

  // The message for a drive that cannot be opened.
  static const char* const kDriveMessage;

  QGroupBox* FRA_Info = nullptr;
  QLabel* LBL_Captions_1 = nullptr;
  QLabel* LBL_Captions_3 = nullptr;
  platform::FolderList* DIR_Directory = nullptr;
  platform::DriveList* DIR_Drive = nullptr;
  QPushButton* CMD_Back = nullptr;
  QPushButton* CMD_Next = nullptr;
  QPushButton* CMD_Cancel = nullptr;

  // The install path for a folder the list shows: the folder with a "/".
  static QString ChosenFolder(const QString& listPath);

  void DIR_Drive_Change();
  void CMD_Back_Click();
  void CMD_Next_Click();
  void CMD_Cancel_Click();

 protected:
  void CloseRequest() override { CMD_Cancel_Click(); }

 private:
  void Form_Load();
  bool loading_ = false;
  bool restoring_ = false;
};

class FinalPage : public Page {
  Q_OBJECT
 public:
  explicit FinalPage(Setup& setup);

  QGroupBox* FRA_Final = nullptr;
  QLabel* LBL_Captions_0 = nullptr;
  QLabel* LBL_Captions_1 = nullptr;
  QCheckBox* CHK_ReadMe = nullptr;
  QCheckBox* CHK_RunProg = nullptr;
  QLabel* LBL_Captions_2 = nullptr;
  QPushButton* CMD_Finish = nullptr;

  // Opens the read-me and starts the program as the boxes say, then ends
  // the setup.
  void CMD_Finish_Click();

 protected:
  // Closing the last page finishes the setup without starting anything.
  void CloseRequest() override;
};

}  // namespace halvorn::install
