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

// In the game folder a failed write is no sign of a wrong folder: the
// message names the file instead.
std::string WriteFailedMessage(const std::string& file) {
  return "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full).\r\n\r\n" +
         "The game's files were left as they were.";
}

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

// Adds a link line at the end of a file, creating a missing file. The
// leading line end closes a last line that had none. All or nothing: no
// value, and the file as it was, when it fails; otherwise what takes the
// line back.
std::optional<TextFile::AppendMark> AppendLink(const std::string& path, const std::string& line) {
  TextFile file;
  if (!file.Open(path, TextFile::Mode::Append)) return std::nullopt;
  const TextFile::AppendMark mark = file.Mark();
  file.Write("\r\n");
  file.WriteLine(line);
  if (!file.Close()) return std::nullopt;
  return mark;
}

// Whether `path` holds one of `lines`, a missing file holding none; no value
// when something stands there that cannot be read.
std::optional<bool> HasLinkOrIsMissing(const std::string& path, const std::vector<std::string>& lines) {
  if (!TextFile::Exists(path)) return false;
  return HasLink(path, lines);
}

// The comma key's bind line, cut by the field rules at the comma between its
// quotes, begins with exactly this.
constexpr std::string_view kCutCommaBind = "bind \"";

}  // namespace

void Model::ExecuteScript() {
  // The script's name ends up in a line of autoexec.cfg, and the script must
  // never take the place of one of the game's own files.
  const bool nameOk = IsPlainFileName(ScriptFileName) && !IsRefusedGameFile(ScriptFileName);
  if (!nameOk || CstrikePath.empty()) {
    ShowMessage(kExecuteFailed);
    return;
  }

  // A folder whose config.cfg can be read is the game's folder; any other
  // failure there is a file that could not be written, and the game's files
  // are left as they were: config.cfg's link is taken back when
  // autoexec.cfg's cannot be made.
  const std::string config = CstrikePath + "config.cfg";
  const bool gameFolder = TextFile::CanRead(config);
  if (!WriteScriptFile()) {
    ShowMessage(gameFolder ? WriteFailedMessage(ScriptFileName) : kExecuteFailed);
    return;
  }
  if (!gameFolder) {
    ShowMessage(kExecuteFailed);
    return;
  }

  std::optional<TextFile::AppendMark> configLink;
  const auto configLinked = HasLink(config, {"exec autoexec.cfg"});
  if (configLinked && !*configLinked) configLink = AppendLink(config, "exec autoexec.cfg");
  if (!configLinked || (!*configLinked && !configLink)) {
    ShowMessage(WriteFailedMessage("config.cfg"));
    return;
  }

  const std::string autoexec = CstrikePath + "autoexec.cfg";
  const auto scriptLinked = HasLinkOrIsMissing(autoexec, ScriptLinksThatRun(ScriptFileName));
  if (!scriptLinked || (!*scriptLinked && !AppendLink(autoexec, ScriptLink(ScriptFileName)))) {
    if (configLink) TextFile::Unappend(*configLink);
    ShowMessage(WriteFailedMessage("autoexec.cfg"));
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
