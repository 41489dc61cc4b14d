#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model.h"
#include "TextCase.h"
#include "TextFile.h"

namespace halvorn {
namespace {

constexpr const char* kExecuteFailed =
    "Unable to execute the script. Your program path does not seem to be pointed at your CSTRIKE folder. Use the "
    "'CONFIG' button on the main screen to locate the proper directory.";
constexpr const char* kExecuteDone =
    "A link to your new script has been added to 'cstrike\\autoexec.cfg'.\r\n\r\nHappy Fraging!";

// Whether a file holds one of `lines` as one whole field, letter case aside.
// No value when the file cannot be read.
std::optional<bool> HasLink(const std::string& path, std::vector<std::string> lines) {
  TextFile file;
  if (!file.Open(path, TextFile::Mode::Read)) return std::nullopt;
  for (std::string& line : lines) line = Lower1252(line);
  while (const auto field = file.ReadFieldView()) {
    for (const std::string& wanted : lines)
      if (field->size() == wanted.size() && Lower1252(std::string(*field)) == wanted) return true;
  }
  return false;
}

// The game's console splits a command at blanks, so a script name with a
// blank is only run when it stands in double quotes; every other name keeps
// the plain line. A quoted link runs either way, so it counts too; the plain
// line of a name with a blank runs something else and does not.
std::string ScriptLink(const std::string& name) {
  return name.find(' ') == std::string::npos ? "exec " + name : "exec \"" + name + "\"";
}
std::vector<std::string> ScriptLinksThatRun(const std::string& name) {
  std::vector<std::string> links{"exec \"" + name + "\""};
  if (name.find(' ') == std::string::npos) links.push_back("exec " + name);
  return links;
}

// Adds a link line at the end of a file. The leading line end closes a last
// line that had none.
bool AppendLink(const std::string& path, const std::string& line) {
  TextFile file;
  if (!file.Open(path, TextFile::Mode::Append)) return false;
  file.Write("\r\n");
  file.WriteLine(line);
  return file.Close();
}

// The comma key's bind line, cut by the field rules at the comma between its
// quotes, begins with exactly this.
constexpr std::string_view kCutCommaBind = "bind \"";

}  // namespace

void Model::ExecuteScript() {
  // The script's name ends up in a line of autoexec.cfg, and the script must
  // never take the place of one of the game's own files.
  const bool nameOk = IsPlainFileName(ScriptFileName) && !IsRefusedGameFile(ScriptFileName);
  if (!nameOk || CstrikePath.empty() || !WriteScriptFile()) {
    ShowMessage(kExecuteFailed);
    return;
  }

  const std::string config = CstrikePath + "config.cfg";
  const auto configLinked = HasLink(config, {"exec autoexec.cfg"});
  if (!configLinked || (!*configLinked && !AppendLink(config, "exec autoexec.cfg"))) {
    ShowMessage(kExecuteFailed);
    return;
  }

  const std::string autoexec = CstrikePath + "autoexec.cfg";
  if (!TextFile::Exists(autoexec)) {
    TextFile create;
    if (!create.Open(autoexec, TextFile::Mode::Append) || !create.Close()) {
      ShowMessage(kExecuteFailed);
      return;
    }
  }
  const auto scriptLinked = HasLink(autoexec, ScriptLinksThatRun(ScriptFileName));
  if (!scriptLinked || (!*scriptLinked && !AppendLink(autoexec, ScriptLink(ScriptFileName)))) {
    ShowMessage(kExecuteFailed);
    return;
  }

  ShowMessage(kExecuteDone);
}

void Model::ReadConfigBinds() {
  ConfigBinds.clear();
  if (CstrikePath.empty()) return;

  TextFile file;
  if (!file.Open(CstrikePath + "config.cfg", TextFile::Mode::Read)) return;

  // The fields are looked at where they stand in the file; only the keys
  // are kept. A comma-key line that the field rules cut at the comma
  // between its quotes is mended back into one line, whose key is the comma.
  while (const auto field = file.ReadFieldView()) {
    if (*field == kCutCommaBind) {
      const auto between = file.ReadFieldView();
      const auto command = between ? file.ReadFieldView() : std::nullopt;
      if (!command) break;  // the file ends inside the line: keep what was read
      ConfigBinds.emplace_back(",");
      continue;
    }
    if (!field->starts_with("bind ")) continue;
    if (field->size() <= 5) continue;  // nothing after the word: no key
    const std::string_view keyText = field->substr(6);
    const auto quote = keyText.find('"');
    ConfigBinds.push_back(quote == std::string_view::npos ? std::string(keyText)
                                                          : Upper1252(std::string(keyText.substr(0, quote))));
  }
  file.Close();
}

}  // namespace halvorn
