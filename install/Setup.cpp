/*
 * Implements the setup's services and the lifetime of its windows. The message boxes and launcher
 * are thin Qt wrappers. Setup owns the logo and the five pages, which Start and LoadPages create
 * once and which are later only hidden. End and Fail share the ended_ guard, so whichever comes
 * first stops the timers, hides the windows and emits Ended once; Exec turns this into the exit
 * status.
 */
#include "Setup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <string>

#include "Controls.h"
#include "Fonts.h"
#include "InstallPage.h"
#include "Pages.h"
#include "SystemFolder.h"

namespace halvorn::install {

// ------------------------------------------------------------- services

namespace {

// A box without an icon, in the pages' font, its buttons bearing their
// captions alone; returns the button pressed.
int ShowBox(QWidget* over, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton) {
  QMessageBox box(QMessageBox::NoIcon, title, DisplayText(text), buttons, over);
  box.setTextFormat(Qt::PlainText);
  box.setFont(platform::SansSerifFont());
  // Clears the icons QMessageBox puts on standard buttons, so each button shows only its caption.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

bool MessageBoxUi::AskYesNo(QWidget* over, const QString& title, const QString& text) {
  // No is the default button, so Enter does not end the setup by accident.
  return ShowBox(over, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxUi::Tell(QWidget* over, const QString& title, const QString& text) {
  ShowBox(over, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DesktopLauncher::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopLauncher::StartProgram(const QString& path, const QString& folder) {
  return QProcess::startDetached(path, {}, folder);
}

// ---------------------------------------------------------------- setup

Setup::Setup(SetupUi& ui, Launcher& launcher)
    : SetupFolder(QCoreApplication::applicationDirPath()),
      DefaultInstallFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QLatin1Char('/')),
      SystemFolderQuery(platform::QuerySystemFolder),
      ShortcutRoots(platform::LinkRoots::ForUser()),
      ui_(ui),
      launcher_(launcher) {}

// Defined here, where the page headers make the page types complete, so the unique_ptr members can
// destroy them.
Setup::~Setup() = default;

QString Setup::Title() const { return AppName + QStringLiteral(" Setup"); }

void Setup::Start() {
  logo_ = std::make_unique<LogoWindow>(*this);
  logo_->show();
}

int Setup::Exec() {
  // If the setup has already ended, Ended was already emitted and quit would never come, so the
  // loop is skipped. The queued connection lets End return before the loop quits.
  if (!ended_) {
    const QMetaObject::Connection quit =
        connect(this, &Setup::Ended, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    QCoreApplication::exec();
    disconnect(quit);
  }
  return ended_ && !failed_ ? 0 : 1;
}

void Setup::LoadPages() {
  intro_ = std::make_unique<IntroPage>(*this);
  terms_ = std::make_unique<TermsPage>(*this);
  saveTo_ = std::make_unique<SaveToPage>(*this);
  install_ = std::make_unique<InstallPage>(*this);
  final_ = std::make_unique<FinalPage>(*this);
}

void Setup::ConfirmAbort(Page* over) {
  const QString text = QStringLiteral("Warning, the components necessary to run '") + AppName +
                       QStringLiteral("'\rhave not been installed.\r\rAre you sure you would like to abort the "
                                      "installation?");
  if (ui_.AskYesNo(over, QString::fromLatin1(kWarningTitle), text)) {
    End();
    return;
  }
  // Cancel had the focus, and Enter would ask again.
  over->FocusForward();
}

QString Setup::GetSystemDir() const {
  if (!SystemFolderQuery) return {};
  std::string buffer(512, '\0');
  unsigned n = SystemFolderQuery(buffer.data(), static_cast<unsigned>(buffer.size()));
  // A result larger than the buffer is taken as the size it needs, and the call is repeated once
  // with one more byte. If the first call returns 601, the second gets 602 bytes.
  if (n > buffer.size()) {
    buffer.assign(n + 1, ' ');
    n = SystemFolderQuery(buffer.data(), static_cast<unsigned>(buffer.size()));
  }
  if (n == 0 || n > buffer.size()) return {};
  // Only the first n bytes are decoded, which leaves out the terminator and the padding.
  return QFile::decodeName(QByteArray(buffer.data(), static_cast<qsizetype>(n)));
}

void Setup::Move(QWidget* from, QWidget* to) {
  // Once the setup has ended, a late click or tick cannot bring a page back.
  if (ended_) return;
  from->hide();
  to->show();
  to->activateWindow();
}

void Setup::End() {
  if (ended_) return;
  ended_ = true;
  if (logo_) logo_->TME_Timer->stop();
  if (install_) install_->Timer1->stop();
  // Windows are hidden, not destroyed. Each one is checked for null because End may come before
  // all of them have been made.
  for (QWidget* window : std::initializer_list<QWidget*>{logo_.get(), intro_.get(), terms_.get(), saveTo_.get(),
                                                          install_.get(), final_.get()})
    if (window) window->hide();
  emit Ended();
}

void Setup::Fail() {
  if (ended_) return;
  // Set before End so that Exec reports 1. The guard above stops a failure that comes after an
  // abort from changing the status.
  failed_ = true;
  End();
}

}  // namespace halvorn::install
