#include "SaveAsDialog.h"

#include <QFileInfo>

#include "App.h"
#include "FileList.h"
#include "QtText.h"
#include "ScriptNames.h"
#include "TextBox.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

using platform::ToQString;

const char* const SaveAsDialog::kReplaceQuestion = "File already exists. Replace?";

std::string SaveAsDialog::WriteFailedMessage(const std::string& name) {
  return "Unable to save '" + name +
         "'.\r\n\r\nThe game folder may be missing or write-protected, or the file may be read-only. Nothing "
         "was changed.";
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
  // Put in by the program, so a longer current name is shown whole.
  TXT_FileName->setText(ToQString(app().model().ScriptFileName));
  TXT_FileName->setFocus();
}

void SaveAsDialog::FILE_Box_Click() {
  const QString name = FILE_Box->FileName();
  if (!name.isEmpty()) TXT_FileName->setText(name);
}

void SaveAsDialog::CMD_Save_Click() {
  Model& model = app().model();
  if (TXT_FileName->text().isEmpty()) {
    model.ShowMessage(kEnterNameMessage);
    return;
  }
  // Appended by the program: the name may now pass the typing limit.
  TXT_FileName->setText(WithScriptExtension(TXT_FileName->text()));
  const std::optional<std::string> name = TakeScriptName(model, TXT_FileName->text());
  if (!name) return;

  // Anything standing under the name counts, a link (even a broken one) or a
  // file that cannot be read included.
  const QFileInfo target(platform::PathToQString(model.CstrikePath + *name));
  if (target.exists() || target.isSymLink()) {
    if (model.Prompt(kReplaceQuestion) != "1") return;
  }

  // The writer writes the file of the document's name; the document keeps
  // its old name unless the new file is complete.
  const std::string previous = model.ScriptFileName;
  model.ScriptFileName = *name;
  if (model.CstrikePath.empty() || !model.WriteScriptFile()) {
    model.ScriptFileName = previous;
    model.ShowMessage(WriteFailedMessage(*name));
    return;
  }
  app().SetMainFileName(model.ScriptFileName);
  accept();
}

void SaveAsDialog::CMD_Cancel_Click() { reject(); }

}  // namespace halvorn::windows
