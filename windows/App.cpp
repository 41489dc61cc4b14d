#include "App.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QWidget>

#include "GameFolderDialog.h"
#include "HelpWindow.h"
#include "LoadDialog.h"
#include "MainWindow.h"
#include "MessageWindows.h"
#include "QtText.h"
#include "ReportListView.h"
#include "SplashWindow.h"

namespace halvorn::windows {

using platform::FromQString;
using platform::PathToQString;
using platform::ToQString;

App::App(Model& model) : model_(model) { model_.ui = this; }

App::~App() {
  if (model_.ui == this) model_.ui = nullptr;
}

MainWindow* App::Main() {
  if (!main_) {
    // Built first and kept, then loaded: anything its load step reaches may
    // already ask for it.
    main_ = std::make_unique<MainWindow>(*this);
    main_->Form_Load();
  }
  return main_.get();
}

void App::Start() {
  auto* splash = new SplashWindow(*this);
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
}

QWidget* App::Owner(const QWidget& dialog) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != &dialog && modal->isVisible()) return modal;
  if (main_ && main_->isVisible()) return main_.get();
  QWidget* active = QApplication::activeWindow();
  return active != &dialog ? active : nullptr;
}

void App::ShowModal(QDialog& dialog) {
  // Stacked above its owner for as long as it shows, by the window system
  // itself: a question can never end up behind the editor it blocks. Set
  // at every showing, as the kept prompt serves one owner after another.
  QPointer<QWidget> owner = Owner(dialog);
  if (owner && owner->windowHandle()) {
    dialog.winId();  // gives the dialog its window
    dialog.windowHandle()->setTransientParent(owner->windowHandle());
  }
  dialog.exec();
  // Its owner takes the keyboard back. The window manager does so by itself,
  // unless the owner closes right after too (the New / Load dialog once its
  // question is answered Yes): then the focus may fall to no window at all.
  if (owner && owner->isVisible() && !ending_) owner->activateWindow();
}

void App::Quit() {
  if (ending_) return;
  ending_ = true;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) w->close();
  }
  emit Ended();
  // Ends the running event loop (the program's); with none running (the
  // windows driven directly) there is nothing more to end.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// A loaded script keeps the file system's name for it, in the model's path
// form (see Codepage.h); the label shows the name the file list showed.
void App::SetMainFileName(const std::string& name) { Main()->LBL_FileName->setText(PathToQString(name)); }

// ---------------------------------------------------------------- the seam

QList<QStringList> MainListTexts(const std::vector<ListRow>& rows) {
  QList<QStringList> texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const ListRow& row : rows) texts.append({ToQString(row.key), ToQString(row.kind), ToQString(row.details)});
  return texts;
}

void App::FillMainList(const std::vector<ListRow>& rows) { Main()->FillList(rows); }

// Messages and questions may name a file or a folder, which the model keeps
// in its path form; every other text reads the same either way.
void App::ShowMessageBox(const std::string& text) {
  MsgBoxWindow box(*this);
  box.SetMessage(PathToQString(text));
  ShowModal(box);
}

std::string App::ShowPromptBox(const std::string& text) {
  if (!prompt_) prompt_ = std::make_unique<PromptWindow>(*this);
  prompt_->SetMessage(PathToQString(text));
  prompt_->setResult(QDialog::Rejected);
  ShowModal(*prompt_);
  if (prompt_->result() != QDialog::Accepted) {
    // Closed without Yes or No: the window is gone, and reading its answer
    // loads it afresh with its first answer, "0".
    prompt_.reset();
    prompt_ = std::make_unique<PromptWindow>(*this);
  }
  return FromQString(prompt_->Reply());
}

void App::ShowGameFolderDialog() {
  GameFolderDialog dialog(*this);
  ShowModal(dialog);
}

void App::ShowHelpViewer() {
  HelpWindow dialog(*this);
  ShowModal(dialog);
}

int App::IncludeBindsValue() { return Main()->CHK_Config->isChecked() ? 1 : 0; }

void App::CloseLoadDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<LoadDialog*>(w);
    if (dialog) dialog->accept();
  }
}

}  // namespace halvorn::windows
