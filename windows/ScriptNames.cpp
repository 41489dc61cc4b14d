/*
 * Holds the file-name rules and the controls that the script-file dialogs share. TakeScriptName
 * converts the typed text to model bytes, checks them with ScriptNameFault and shows NameRefusal's
 * message on refusal. The Make functions build the name box and the *.cfg list, and
 * ConfirmFromBoxAndList sends Enter and double-click to one confirm action. BackToNameBox returns
 * the focus after a refusal.
 */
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

// Empty, GameFile and BareExtension get messages of their own; every other fault, None included,
// falls through to the generic text, which names the name and adds NameFaultReason after a blank
// line.
std::string NameRefusal(NameFault fault, const std::string& name) {
  switch (fault) {
    case NameFault::Empty: return kEnterNameMessage;
    case NameFault::GameFile: return GameFileMessage(name);
    case NameFault::BareExtension: return kBareExtensionMessage;
    case NameFault::None:
    case NameFault::NotPlain:
    case NameFault::NotAscii:
    case NameFault::Periods:
    case NameFault::PathSign: break;
  }
  return "Unable to use '" + name + "' as a filename.\r\n\r\n" + NameFaultReason(fault);
}

QString WithScriptExtension(const QString& name) {
  // A name shorter than four characters is compared whole. So "x.CFG" is returned unchanged, while
  // "x.cf" becomes "x.cf.cfg".
  if (name.right(4).toLower() == QLatin1String(".cfg")) return name;
  return name + QStringLiteral(".cfg");
}

std::optional<std::string> TakeScriptName(Model& model, const QString& name) {
  const std::string bytes = FromQString(name);
  NameFault fault = ScriptNameFault(bytes);
  // A character the code page lacks has become "?" on the way.
  if (fault == NameFault::None && ToQString(bytes) != name) fault = NameFault::NotAscii;
  if (fault == NameFault::None) return bytes;
  model.ShowMessage(NameRefusal(fault, bytes));
  return std::nullopt;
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
  // Both connections use the dialog as their context, so they end when the dialog is destroyed.
  QWidget::setTabOrder(box, list);
  QObject::connect(box, &QLineEdit::returnPressed, dialog, confirm);
  QObject::connect(list, &platform::FileList::DblClick, dialog, confirm);
}

void BackToNameBox(QWidget* dialog, QWidget* box) {
  dialog->activateWindow();
  box->setFocus(Qt::OtherFocusReason);
  // Only a line edit has text to select; when the list is passed, it just takes the focus.
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
}

void ListGameFolder(platform::FileList* list, const Model& model) {
  list->SetPath(platform::PathToQString(model.CstrikePath));
}

}  // namespace halvorn::windows
