#include "LoadDialog.h"

#include <QLabel>

#include "App.h"
#include "FileList.h"
#include "Geometry.h"
#include "MainWindow.h"
#include "QtText.h"
#include "ScriptNames.h"
#include "TextBox.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

using platform::ToQString;
using platform::TwipsToPixels;

namespace {

// The frame of the compact dialog reaches one pixel below the window.
constexpr int kCompactFramePixels = 114;

}  // namespace

LoadDialog::LoadDialog(App& app, QWidget* parent)
    : FramedDialog(app,
                   WindowSpec{QStringLiteral("FRM_Load"), QStringLiteral("New / Load"), kDesignWidth,
                              kDesignHeight, true},
                   parent) {
  QWidget* f = Frame();
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), DialogPanelColour(), 0, 360, 2775, 3255);
  LBL_Labels_1 = MakeLabel(f, ArrayName(QStringLiteral("LBL_Labels"), 1),
                           QStringLiteral("Load an existing script, or begin a new script?"), 240, 600, 2295, 495);
  CMD_New = MakeButton(f, QStringLiteral("CMD_New"), QStringLiteral("New"), 360, 1080, 975, 375);
  CMD_Load = MakeButton(f, QStringLiteral("CMD_Load"), QStringLiteral("Load"), 1440, 1080, 975, 375);
  const LabelStyle centred{.alignment = Qt::AlignHCenter | Qt::AlignTop};
  LBL_New = MakeLabel(f, QStringLiteral("LBL_New"), QStringLiteral("Enter a name for this script:"), 0, 1680, 2895,
                      495, centred);
  LBL_Load = MakeLabel(f, QStringLiteral("LBL_Load"), QStringLiteral("Select the file you wish to load:"), 240,
                       1680, 2295, 495, centred);
  TXT_FileName = MakeNameBox(f, 600, 1920, 1575, 285);
  FILE_Box = MakeScriptList(f, 240, 1920, 2295, 870);
  CMD_Yes = MakeButton(f, QStringLiteral("CMD_Yes"), QStringLiteral("Yes"), 360, 3000, 975, 375);
  CMD_Cancel = MakeButton(f, QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), 1440, 3000, 975, 375);

  connect(CMD_New, &xp::XpCmdButton::Click, this, &LoadDialog::CMD_New_Click);
  connect(CMD_Load, &xp::XpCmdButton::Click, this, &LoadDialog::CMD_Load_Click);
  connect(CMD_Yes, &xp::XpCmdButton::Click, this, &LoadDialog::CMD_Yes_Click);
  connect(CMD_Cancel, &xp::XpCmdButton::Click, this, &LoadDialog::CMD_Cancel_Click);
  ConfirmFromBoxAndList(this, TXT_FileName, FILE_Box, [this] { CMD_Yes_Click(); });

  Form_Load();
}

void LoadDialog::Form_Load() {
  PlaceOverMain();
  resize(width(), TwipsToPixels(kCompactHeight));
  xp_canvas1->resize(xp_canvas1->width(), kCompactFramePixels);
  LBL_New->hide();
  LBL_Load->hide();
  TXT_FileName->hide();
  FILE_Box->hide();
  // Below the compact dialog's visible part; nothing may reach them there,
  // not even the keyboard.
  CMD_Yes->hide();
  CMD_Cancel->hide();
  RecenterOnMain();
}

void LoadDialog::RecenterOnMain() {
  const QWidget* main = app().Main();
  move(x(), main->y() + main->height() / 2 - height() / 2);
}

void LoadDialog::Grow(Mode mode) {
  resize(width(), TwipsToPixels(kDesignHeight));
  xp_canvas1->resize(xp_canvas1->width(), TwipsToPixels(kDesignHeight));
  RecenterOnMain();
  mode_ = mode;
  const bool isNew = mode == Mode::New;
  LBL_New->setVisible(isNew);
  TXT_FileName->setVisible(isNew);
  LBL_Load->setVisible(!isNew);
  FILE_Box->setVisible(!isNew);
  CMD_Yes->show();
  CMD_Cancel->show();
}

void LoadDialog::CMD_New_Click() {
  Grow(Mode::New);
  TXT_FileName->clear();
  TXT_FileName->setFocus();
}

void LoadDialog::CMD_Load_Click() {
  Grow(Mode::Load);
  ListGameFolder(FILE_Box, app().model());
  FILE_Box->setFocus();
}

void LoadDialog::CMD_Yes_Click() {
  switch (mode_) {
    case Mode::New:
      if (!NewDocument()) BackToNameBox(this, TXT_FileName);
      break;
    case Mode::Load:
      if (!LoadDocument()) BackToNameBox(this, FILE_Box);
      break;
    case Mode::Compact: break;  // Yes is out of reach until a mode is chosen
  }
}

bool LoadDialog::NewDocument() {
  Model& model = app().model();
  if (TXT_FileName->text().isEmpty()) {
    model.ShowMessage(kEnterNameMessage);
    return false;
  }
  TXT_FileName->setText(WithScriptExtension(TXT_FileName->text()));
  const std::optional<std::string> name = TakeScriptName(model, TXT_FileName->text());
  if (!name) return false;
  // Unsaved scripts go only when the user says so; otherwise the dialog
  // stays as it is.
  if (!model.MayDiscardChanges()) return false;

  model.ScriptFileName = *name;
  app().SetMainFileName(model.ScriptFileName);
  model.BeginDocument();
  model.RefreshList();
  // Nothing is written: the document lives in memory until it is saved or
  // executed.
  accept();
  app().Main()->show();
  return true;
}

bool LoadDialog::LoadDocument() {
  Model& model = app().model();
  const QString chosen = FILE_Box->FileName();
  std::string name;
  if (!chosen.isEmpty()) {
    // Load opens any script the list shows, by the file system's own name
    // for it, so an existing script under a name no new one could have can
    // be opened and saved again under another (the name rules hold where a
    // name is given: New, Save As, and Execute's link). Only the game's own
    // files are refused.
    name = platform::PathFromQString(chosen);
    if (ScriptNameFault(name) == NameFault::GameFile) {
      model.ShowMessage(GameFileMessage(name));
      return false;
    }
    if (!model.MayDiscardChanges()) return false;
  }
  // The reader reads the file of the document's name; the name stays only
  // when the file was read, so that a later Save or Execute never puts the
  // old document over the chosen file. Nothing selected reads nothing and
  // gives the reader's message.
  const std::string previous = model.ScriptFileName;
  model.ScriptFileName = name;
  if (!model.LoadScriptFile()) {
    model.ScriptFileName = previous;
    return false;
  }
  app().SetMainFileName(model.ScriptFileName);
  return true;
}

void LoadDialog::CMD_Cancel_Click() {
  if (mode_ != Mode::Compact) reject();
}

}  // namespace halvorn::windows
