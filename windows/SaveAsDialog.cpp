#include "SaveAsDialog.h"

#include "App.h"
#include "FileList.h"
#include "QtText.h"
#include "ScriptNames.h"
#include "TextBox.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

std::string SaveAsDialog::WriteFailedMessage(const std::string& name) {
  return UnableToWrite(name) + "Nothing was changed.";
}

SaveAsDialog::SaveAsDialog(App& app, QWidget* parent)
    : FramedDialog(app,
                   WindowSpec{QStringLiteral("FRM_SaveAs"), QStringLiteral("Save As..."), kDesignWidth,
                              kDesignHeight, true},
                   parent) {
  QWidget* f = Frame();
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), DialogPanelColour(), 0, 360, 2775, 2775);
  TXT_FileName = MakeNameBox(f, 240, 600, 2295, 285);
  TXT_FileName->SetMaxLength(kTypedNameLength);
  FILE_Box = MakeScriptList(f, 240, 900, 2295, 1455);
  CMD_Save = MakeButton(f, QStringLiteral("CMD_Save"), QStringLiteral("Save"), 360, 2520, 975, 375);
  CMD_Cancel = MakeButton(f, QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), 1440, 2520, 975, 375);

  connect(FILE_Box, &platform::FileList::Click, this, &SaveAsDialog::FILE_Box_Click);
  connect(CMD_Save, &xp::XpCmdButton::Click, this, &SaveAsDialog::CMD_Save_Click);
  connect(CMD_Cancel, &xp::XpCmdButton::Click, this, &SaveAsDialog::CMD_Cancel_Click);
  ConfirmFromBoxAndList(this, TXT_FileName, FILE_Box, [this] { CMD_Save_Click(); });

  Form_Load();
}

void SaveAsDialog::Form_Load() {
  PlaceOverMain();
  ListGameFolder(FILE_Box, app().model());
  // Put in by the program, so a longer current name is shown whole; a
  // loaded script's name as the file list shows it.
  TXT_FileName->setText(platform::PathToQString(app().model().ScriptFileName));
  TXT_FileName->setFocus();
}

void SaveAsDialog::FILE_Box_Click() {
  const QString name = FILE_Box->FileName();
  if (!name.isEmpty()) TXT_FileName->setText(name);
}

void SaveAsDialog::CMD_Save_Click() {
  if (!Save()) BackToNameBox(this, TXT_FileName);
}

bool SaveAsDialog::Save() {
  Model& model = app().model();
  if (TXT_FileName->text().isEmpty()) {
    model.ShowMessage(kEnterNameMessage);
    return false;
  }
  // Appended by the program: the name may now pass the typing limit.
  TXT_FileName->setText(WithScriptExtension(TXT_FileName->text()));
  const std::optional<std::string> name = TakeScriptName(model, TXT_FileName->text());
  if (!name) return false;

  // Anything standing under the name counts, a link (even a broken one) or a
  // file that cannot be read included.
  if (!model.ConfirmReplace(*name)) return false;

  // The writer writes the file of the document's name; the document keeps
  // its old name unless the new file is complete.
  const std::string previous = model.ScriptFileName;
  model.ScriptFileName = *name;
  if (model.CstrikePath.empty() || !model.WriteScriptFile()) {
    model.ScriptFileName = previous;
    model.ShowMessage(WriteFailedMessage(*name));
    return false;
  }
  app().SetMainFileName(model.ScriptFileName);
  accept();
  // What the writing did to the document, once the dialog has gone.
  if (!model.PlainLettersNote.empty()) model.ShowMessage(model.PlainLettersNote);
  return true;
}

void SaveAsDialog::CMD_Cancel_Click() { reject(); }

}  // namespace halvorn::windows
