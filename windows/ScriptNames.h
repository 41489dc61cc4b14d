#pragma once
// What the New / Load and Save As dialogs share: the rules for the script
// file name a user gives, and the name box and file list they are built with.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "Model.h"

namespace halvorn::platform {
class FileList;
class TextBox;
}  // namespace halvorn::platform

namespace halvorn::windows {

// Shown when the name box is empty.
extern const char* const kEnterNameMessage;
// The refusal of a name that is nothing but the extension.
extern const char* const kBareExtensionMessage;
// The dialogs' refusal of a name with `fault` (not NameFault::None), naming
// it.
std::string NameRefusal(NameFault fault, const std::string& name);

// `name` with ".cfg" appended, unless its last four characters already are
// ".cfg" in any letter case.
QString WithScriptExtension(const QString& name);

// Checks `name` (as the dialog shows it, extension included) as the name of
// a new script file in the game folder (ScriptNameFault): it becomes a path
// in the game folder and the text after "exec" in autoexec.cfg. A refused
// name has its message shown and gives no value; an accepted one gives its
// model bytes.
std::optional<std::string> TakeScriptName(Model& model, const QString& name);

// The white name box of both dialogs, in Tahoma 8.25 pt.
platform::TextBox* MakeNameBox(QWidget* parent, int left, int top, int width, int height);
// The file list of both dialogs ("*.cfg"), in Tahoma 8.25 pt.
platform::FileList* MakeScriptList(QWidget* parent, int left, int top, int width, int height);
// Puts the name box before the file list in the tab order; Enter in the box
// and a double-click on a file run `confirm` (the dialog's Yes or Save).
void ConfirmFromBoxAndList(QWidget* dialog, platform::TextBox* box, platform::FileList* list,
                           const std::function<void()>& confirm);
// After a refusal: the dialog active again and the focus in `box` (the name
// box, or the file list), a name box's text selected, so the user can type
// the next name at once.
void BackToNameBox(QWidget* dialog, QWidget* box);
// Lists the script files of the model's game folder; a folder that is gone
// or unreadable lists nothing.
void ListGameFolder(platform::FileList* list, const Model& model);

}  // namespace halvorn::windows
