/*
 * Runs the copy stage of the setup. When the page is shown or becomes active, Form_Activate makes
 * the program, help and settings folders under the chosen path and starts Timer1. Each 400 ms tick
 * adds 5 to CopyStep, moves the bar and installs the kCopyTable rows whose step equals CopyStep.
 * At 100 the timer stops, the shortcuts are created and Setup moves to the final page. A folder
 * that cannot be made sends the user back to the destination page; a file that cannot be copied
 * ends with Setup::Fail.
 */
#include "InstallPage.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <iterator>

#include "Pages.h"
#include "Setup.h"
#include "ShellLink.h"

namespace halvorn::install {
namespace {

constexpr const char* kSupportAddress = "support@example.org";

bool IsFolder(const QString& path) { return QFileInfo(path).isDir(); }

// Writes a copy of `source` as `target` through a temporary file beside it
// that replaces the target only once it is complete.
bool CopyWhole(const QString& source, const QString& target, bool executable) {
  QFile in(source);
  // A missing or unreadable source fails before the target is touched.
  if (!in.open(QIODevice::ReadOnly)) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  // The copy goes through a 64 KiB buffer; read() returning 0 marks the end of the source.
  char buffer[64 * 1024];
  for (;;) {
    const qint64 got = in.read(buffer, sizeof buffer);
    // A read error cancels the save file, so the target is never replaced by a partial copy.
    if (got < 0) {
      out.cancelWriting();
      return false;
    }
    if (got == 0) break;
    if (out.write(buffer, got) != got) return false;  // the temporary file goes with `out`
  }
  // The last bytes may still wait in the buffer, and a commit that fails to
  // write them would still put the short file in place: write them first.
  if (!out.flush() || !out.commit()) return false;
  // Permissions are set after commit, on the final name. They are owner read and write, and read
  // for group and others; the program file also gets execute for all three, which gives rwxr-xr-x
  // against rw-r--r--.
  QFileDevice::Permissions permissions =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  if (executable) permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  return QFile::setPermissions(target, permissions);
}

}  // namespace

// The settings files hold the user's choices (the game folder, the first
// start): an install over an earlier one keeps them.
const InstallPage::CopyRow InstallPage::kCopyTable[] = {
    {5, "file01.wuz", Setup::kProgramFile, Folder::Program, true},
    {15, "about.txt", "about.txt", Folder::Help, true},
    {25, "types.txt", "types.txt", Folder::Help, true},
    {35, "config.txt", "config.txt", Folder::Help, true},
    {45, "credits.txt", "credits.txt", Folder::Help, true},
    {55, "auto.kt", "auto.kt", Folder::Settings, false},
    {65, "settings.kt", "settings.kt", Folder::Settings, false},
    {75, "ReadMe.txt", "ReadMe.txt", Folder::Program, true},
    {80, "MSCOMCTL.OCX", "MSCOMCTL.OCX", Folder::System, false},
    {85, "Msvbvm60.dll", "Msvbvm60.dll", Folder::System, false},
    {90, "stkit432.dll", "stkit432.dll", Folder::System, false},
    {95, "PICCLP32.OCX", "PICCLP32.OCX", Folder::System, false},
};
// Steps are multiples of 5, from 5 to 95, so each row matches CopyStep on one tick: the first tick
// copies the program file and the nineteenth the last system file. A row with any other step would
// never be copied.
const int InstallPage::kCopyRows = static_cast<int>(std::size(kCopyTable));

InstallPage::InstallPage(Setup& setup) : Page(setup, QStringLiteral("FRM_Install")) {
  FRA_Install =
      MakeFrame(this, QStringLiteral("FRA_Install"), QStringLiteral("Installing..."), 120, 1920, 5055, 975);
  LBL_Info = MakeLabel(FRA_Install, QStringLiteral("LBL_Info"), QStringLiteral("Copying..."), 120, 360, 4815, 255);
  BAR_Install = MakeBar(FRA_Install, QStringLiteral("BAR_Install"), 120, 600, 4815, 255);
  // Timer1 is created stopped; only Form_Activate starts it, once the folders exist.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(400);
  connect(Timer1, &QTimer::timeout, this, &InstallPage::Timer1_Timer);
  SetCaption();
}

void InstallPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  // Let the page paint before the folders are made.
  QMetaObject::invokeMethod(this, &InstallPage::Form_Activate, Qt::QueuedConnection);
}

void InstallPage::changeEvent(QEvent* event) {
  Page::changeEvent(event);
  // Activation can arrive before or after the call queued by showEvent; started_ lets whichever
  // runs first do the work while the other returns.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void InstallPage::Form_Activate() {
  // A hidden page or an ended setup starts nothing, so a stray activation after a failure cannot
  // restart the copy.
  if (started_ || setup().HasEnded() || !isVisible()) return;
  started_ = true;
  if (!MakeFolders()) {
    // Cleared so that the next activation, after the user has come back from the destination page,
    // tries again.
    started_ = false;
    return;
  }
  // CopyStep restarts at 0, so the first tick makes it 5, the step of the first table row.
  CopyStep = 0;
  BAR_Install->setValue(0);
  Timer1->start();
}

bool InstallPage::MakeFolders() {
  Setup& s = setup();
  // InstallPath ends with '/', as SaveToPage::ChosenFolder leaves it, so the name is appended
  // directly: '/opt/' and 'App' give '/opt/App', '/opt/App/help' and '/opt/App/settings'.
  const QString chosen = s.InstallPath;
  const QString program = chosen + s.AppName;
  QStringList folders{program, program + QStringLiteral("/help"), program + QStringLiteral("/settings")};
  for (const QString& folder : folders) {
    // mkdir makes one level only. The chosen folder must already exist, and list order makes the
    // program folder before its two sub-folders.
    if (IsFolder(folder) || QDir().mkdir(folder)) continue;
    s.Ui().Tell(this, QString::fromLatin1(Setup::kWarningTitle),
                QStringLiteral("Unable to create the folder '") + folder +
                    QStringLiteral("'.\n\nPlease choose another installation path."));
    // InstallPath goes back to the chosen folder without the program name, so the destination page
    // and a later attempt start from the same place.
    s.InstallPath = chosen;
    s.Move(this, s.FRM_SaveTo());
    return false;
  }
  // From here on InstallPath is the program folder with a trailing '/'; every copy target, the
  // shortcut target and the finish page's paths are built on it.
  s.InstallPath = program + QLatin1Char('/');
  return true;
}

void InstallPage::Timer1_Timer() {
  Setup& s = setup();
  if (s.HasEnded()) return;
  // An empty system folder stays empty, because '/' is added only to a non-empty path; the System
  // rows are then skipped below.
  QString system = s.GetSystemDir();
  if (!system.isEmpty() && !system.endsWith(QLatin1Char('/'))) system += QLatin1Char('/');

  // Each tick adds 5, so the bar reaches 100 on the twentieth tick, about eight seconds at 400 ms.
  CopyStep += 5;
  BAR_Install->setValue(CopyStep);
  for (const CopyRow& row : kCopyTable) {
    if (row.step != CopyStep) continue;
    QString folder;
    switch (row.folder) {
      case Folder::Program: folder = s.InstallPath; break;
      case Folder::Help: folder = s.InstallPath + QStringLiteral("help/"); break;
      case Folder::Settings: folder = s.InstallPath + QStringLiteral("settings/"); break;
      case Folder::System: folder = system; break;
    }
    if (folder.isEmpty()) break;  // no system folder: the shared files are not ours to lay down
    const QString destName = QString::fromLatin1(row.destName);
    // Only the program file is made executable; every other file gets read and write permissions
    // only.
    const bool executable = destName == QLatin1String(Setup::kProgramFile);
    // A failed copy returns with the timer still running; later ticks return at the HasEnded check
    // once the Fail call in InstallFile has ended the setup.
    if (!InstallFile(QString::fromLatin1(row.source), destName, folder, row.overwrite, executable)) return;
  }

  // Ticks 1 to 19 stop here; the twentieth, at 100, copies nothing and finishes.
  if (CopyStep < 100) return;
  Timer1->stop();
  CreateShortcuts(s.InstallPath + QLatin1String(Setup::kProgramFile));
  s.Move(this, s.FRM_Final());
}

bool InstallPage::InstallFile(const QString& source, const QString& destName, const QString& destFolder,
                              bool overwrite, bool executable) {
  Setup& s = setup();
  LBL_Info->setText(QStringLiteral("Copying ") + destName.toLower() + QStringLiteral("..."));
  const QString target = destFolder + destName;
  const QFileInfo info(target);
  // exists() follows a symbolic link and is false for a dangling one, so isSymLink is checked too
  // and such a link also counts as present.
  const bool present = info.exists() || info.isSymLink();
  // A folder, or anything else that is not a file, standing where the file
  // must go cannot be replaced.
  const bool done = present ? info.isFile() && (!overwrite || CopyWhole(s.SourcePath + source, target, executable))
                            : CopyWhole(s.SourcePath + source, target, executable);
  // For a file that is present and not overwritten, as auto.kt and settings.kt on a reinstall,
  // nothing is copied and the row counts as done; a folder in its place fails either way.
  if (done) return true;

  // The message comes before Fail, so the user sees which file stopped the install.
  s.Ui().Tell(this, QString::fromLatin1(Setup::kWarningTitle), CopyFailedText(destName));
  s.Fail();
  return false;
}

QString InstallPage::CopyFailedText(const QString& destName) {
  // The name is lower-cased, as in the progress label: 'MSCOMCTL.OCX' shows as 'mscomctl.ocx'.
  return QStringLiteral("Unable to copy a vital file: ") + destName.toLower() + QStringLiteral("\n\n") +
         QStringLiteral("Please report this error to '") + QLatin1String(kSupportAddress) + QStringLiteral("'.") +
         QStringLiteral("\n\nSetup will now exit.");
}

void InstallPage::CreateShortcuts(const QString& target) {
  Setup& s = setup();
  // Both shortcuts get the product name and version, joined by a space.
  const QString name = s.AppName + QLatin1Char(' ') + s.AppVersion;
  // Each shortcut is tried whether or not the other could be made.
  QStringList failed;
  // The two calls differ only in their second argument: a relative path for the desktop link and
  // an empty one for the menu link.
  if (!platform::CreateShellLink(s.ShortcutRoots, QStringLiteral("../../Desktop"), name, target, {}))
    failed << QStringLiteral("Unable to create desktop shortcut.");
  if (!platform::CreateShellLink(s.ShortcutRoots, QString(), name, target, {}))
    failed << QStringLiteral("Unable to create applications menu shortcut.");
  // Both failures, if any, go into one message, one per line.
  if (!failed.isEmpty())
    s.Ui().Tell(this, QString::fromLatin1(Setup::kWarningTitle), failed.join(QLatin1Char('\n')));
}

}  // namespace halvorn::install
