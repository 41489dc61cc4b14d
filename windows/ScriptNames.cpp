#include "ScriptNames.h"

#include "FileList.h"
#include "Fonts.h"
#include "QtText.h"
#include "TextBox.h"
#include "WindowKit.h"

namespace halvorn::windows {

using platform::FromQString;
using platform::ToQString;

const char* const kEnterNameMessage = "Please enter a filename.";
const char* const kBareExtensionMessage = "Please enter a name before '.cfg'.";

std::string GameFileMessage(const std::string& name) {
  return "Unable to modify '" + name + "'. It is necessary in order to run Counter Strike properly.";
}

std::string BadNameMessage(const std::string& name) {
  return "Unable to use '" + name +
         "' as a filename.\r\n\r\nA filename cannot begin with a period (the file would be hidden), nor hold a "
         "slash, a backslash, a semicolon, a comma, a double quote or a line break.";
}

std::string NotAsciiMessage(const std::string& name) {
  return "Unable to use '" + name +
         "' as a filename.\r\n\r\nThe game would not find it: it looks for a script by a name in plain letters "
         "(A to Z), digits and punctuation only, without accents or letters of other alphabets.";
}

QString WithScriptExtension(const QString& name) {
  if (name.right(4).toLower() == QLatin1String(".cfg")) return name;
  return name + QStringLiteral(".cfg");
}

bool RefuseGameFile(Model& model, const QString& name) {
  const std::string bytes = FromQString(name);
  if (!Model::IsRefusedGameFile(bytes)) return false;
  model.ShowMessage(GameFileMessage(bytes));
  return true;
}

std::optional<std::string> TakeScriptName(Model& model, const QString& name) {
  if (RefuseGameFile(model, name)) return std::nullopt;
  if (name.compare(QLatin1String(".cfg"), Qt::CaseInsensitive) == 0) {
    model.ShowMessage(kBareExtensionMessage);
    return std::nullopt;
  }
  const std::string bytes = FromQString(name);
  if (!Model::IsPlainFileName(bytes)) {
    model.ShowMessage(BadNameMessage(bytes));
    return std::nullopt;
  }
  // The link in autoexec.cfg names the file in the code page's bytes, the
  // file system in UTF-8: past ASCII the game looks for another name.
  if (!Model::IsAsciiName(bytes) || ToQString(bytes) != name) {
    model.ShowMessage(NotAsciiMessage(bytes));
    return std::nullopt;
  }
  return bytes;
}

platform::TextBox* MakeNameBox(QWidget* parent, int left, int top, int width, int height) {
  auto* box = new platform::TextBox(parent);
  box->setObjectName(QStringLiteral("TXT_FileName"));
  SetTextBoxLook(box);
  PlaceTwips(box, left, top, width, height);
  return box;
}

platform::FileList* MakeScriptList(QWidget* parent, int left, int top, int width, int height) {
  auto* list = new platform::FileList(parent);
  list->setObjectName(QStringLiteral("FILE_Box"));
  list->setFont(platform::TahomaFont(8.25));
  list->SetPattern(QStringLiteral("*.cfg"));
  PlaceTwips(list, left, top, width, height);
  return list;
}

void ConfirmFromBoxAndList(QWidget* dialog, platform::TextBox* box, platform::FileList* list,
                           const std::function<void()>& confirm) {
  QWidget::setTabOrder(box, list);
  QObject::connect(box, &QLineEdit::returnPressed, dialog, confirm);
  QObject::connect(list, &platform::FileList::DblClick, dialog, confirm);
}

void BackToNameBox(QWidget* dialog, QWidget* box) {
  dialog->activateWindow();
  box->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
}

void ListGameFolder(platform::FileList* list, const Model& model) {
  list->SetPath(platform::PathToQString(model.CstrikePath));
}

}  // namespace halvorn::windows
