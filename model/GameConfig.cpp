#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AppendedFile.h"
#include "Files.h"
#include "Model.h"
#include "TextCase.h"
#include "TextReader.h"

namespace halvorn {
namespace {

constexpr const char* kExecuteFailed =
    "Unable to execute the script. Your program path does not seem to be pointed at your CSTRIKE folder. Use the "
    "'CONFIG' button on the main screen to locate the proper directory.";
constexpr const char* kExecuteDone =
    "A link to your new script has been added to 'cstrike\\autoexec.cfg'.\r\n\r\nHappy Fraging!";

// In the game folder a failed write is no sign of a wrong folder: the
// message names the file instead, and says what was written and what not.
std::string UnableToWrite(const std::string& file) {
  return "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full).\r\n\r\n";
}
constexpr const char* kGameFilesKept = "The game's files were left as they were.";
std::string WriteFailedMessage(const std::string& file) { return UnableToWrite(file) + kGameFilesKept; }
// Once the script is saved, a link that cannot be made leaves it saved.
std::string LinkFailedMessage(const std::string& file, const std::string& script) {
  return UnableToWrite(file) + "The script was saved as '" + script + "'. " + kGameFilesKept;
}
// ... and when config.cfg's new line cannot be taken back, it stays there.
std::string LineLeftMessage(const std::string& file, const std::string& script, const std::string& changed,
                            const std::string& line) {
  return UnableToWrite(file) + "The script was saved as '" + script + "'. '" + changed +
         "' could not be put back as it was: it now holds an extra line at its end, '" + line + "'.";
}

// Whether a file holds one of `lines` as one whole field, letter case aside.
// No value when the file cannot be read.
std::optional<bool> HasLink(const std::string& path, std::vector<std::string> lines) {
  TextReader file;
  if (!file.Open(path)) return std::nullopt;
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
std::optional<AppendMark> AppendLink(const std::string& path, const std::string& line) {
  AppendedFile file;
  if (!file.Open(path)) return std::nullopt;
  const AppendMark mark = file.Mark();
  file.Write("\r\n");
  file.WriteLine(line);
  if (!file.Close()) return std::nullopt;
  return mark;
}

// Whether `path` holds one of `lines`, a missing file holding none; no value
// when something stands there that cannot be read.
std::optional<bool> HasLinkOrIsMissing(const std::string& path, const std::vector<std::string>& lines) {
  if (!PathExists(path)) return false;
  return HasLink(path, lines);
}

// Blanks, tabs and the other control characters part the words of a
// console command.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads one line of a config file as the game's console does and hands each
// of its commands, as its words, to `onCommand`. A ";" outside double quotes
// ends a command and a "//" outside double quotes ends the line. A word in
// double quotes runs to the next double quote (or the end of the line) and
// loses its quotes; any other word runs to the next blank, ";", double quote
// or "//". `words` is the room the words are gathered in.
template <typename OnCommand>
void ForEachCommand(std::string_view line, std::vector<std::string_view>& words, OnCommand&& onCommand) {
  const auto commentAt = [line](std::size_t at) { return line.compare(at, 2, "//") == 0; };
  words.clear();
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size() || commentAt(i)) break;
    if (line[i] == ';') {
      onCommand(words);
      words.clear();
      ++i;
    } else if (line[i] == '"') {
      const std::size_t close = std::min(line.find('"', i + 1), line.size());
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i]) && line[i] != ';' && line[i] != '"' && !commentAt(i)) ++i;
      words.push_back(line.substr(start, i - start));
    }
  }
  onCommand(words);
}

// The keys bound so far, in the order they were first bound. A key bound
// again keeps its place; a key bound to nothing is free again.
class BoundKeys {
 public:
  void Bind(const std::string& key) {
    if (at_.contains(key)) return;
    at_.emplace(key, keys_.size());
    keys_.push_back(key);
  }
  void Free(const std::string& key) {
    const auto found = at_.find(key);
    if (found == at_.end()) return;
    keys_[found->second].reset();
    at_.erase(found);
  }
  std::vector<std::string> Keys() && {
    std::vector<std::string> keys;
    keys.reserve(at_.size());
    for (auto& key : keys_)
      if (key) keys.push_back(std::move(*key));
    return keys;
  }

 private:
  std::vector<std::optional<std::string>> keys_;  // a freed key leaves an empty place
  std::unordered_map<std::string, std::size_t> at_;
};

// The word bind, in any letter case.
bool IsBindWord(std::string_view word) {
  constexpr std::string_view kBind = "bind";
  if (word.size() != kBind.size()) return false;
  for (std::size_t i = 0; i < kBind.size(); ++i)
    if ((word[i] | 0x20) != kBind[i]) return false;  // A-Z as a-z
  return true;
}

// A bind command: the word bind, the key, then the command the key runs.
// Without a command it only shows the key's binding; an empty command leaves
// the key free.
void TakeBind(const std::vector<std::string_view>& words, BoundKeys& bound) {
  if (words.size() < 3 || !IsBindWord(words[0]) || words[1].empty()) return;
  const std::string key = Upper1252(std::string(words[1]));
  const bool runsSomething = words.size() > 3 || !words[2].empty();
  if (runsSomething)
    bound.Bind(key);
  else
    bound.Free(key);
}

}  // namespace

const char* const kReplaceQuestion = "File already exists. Replace?";

std::string ExecuteReplaceQuestion(const std::string& name) {
  return "'" + name + "' in the game folder is not the script you have open. Replace it?";
}

bool Model::ConfirmReplace(const std::string& name, const std::string& question) {
  if (!PathExists(CstrikePath + name)) return true;
  return Prompt(question) == "1";
}

namespace {

// Why Execute refuses the document's name. A loaded script may bear a name
// no new one can have; the way on is to save it under another.
std::string ExecuteNameMessage(NameFault fault, const std::string& name) {
  constexpr const char* kSaveFirst = "\r\n\r\nPress 'Save' to save the script under another name, then 'Execute'.";
  switch (fault) {
    case NameFault::Empty:
      return "Unable to execute the script: it has no filename.\r\n\r\nPress 'Save' to give it one, then "
             "'Execute'.";
    case NameFault::GameFile: return GameFileMessage(name);
    case NameFault::None:
    case NameFault::BareExtension:
    case NameFault::NotPlain:
    case NameFault::NotAscii: break;
  }
  return "Unable to execute '" + name + "'.\r\n\r\n" + NameFaultReason(fault) + kSaveFirst;
}

}  // namespace

void Model::ExecuteScript() {
  // The script's name ends up in a line of autoexec.cfg, and the script must
  // never take the place of one of the game's own files.
  const NameFault fault = ScriptNameFault(ScriptFileName);
  if (fault != NameFault::None) {
    ShowMessage(ExecuteNameMessage(fault, ScriptFileName));
    return;
  }
  if (CstrikePath.empty()) {
    ShowMessage(kExecuteFailed);
    return;
  }
  // A file this document neither came from nor was written to in this run
  // is another one of the same name (an earlier day's script, or a new
  // document named after an existing file): it is replaced only when the
  // user says so. No changes nothing, the links included.
  if (CstrikePath + ScriptFileName != DocumentFile &&
      !ConfirmReplace(ScriptFileName, ExecuteReplaceQuestion(ScriptFileName)))
    return;

  // A folder whose config.cfg can be read is the game's folder; any other
  // failure there is a file that could not be written, and the game's files
  // are left as they were: config.cfg's link is taken back when
  // autoexec.cfg's cannot be made, and the message says so when even that
  // fails.
  const std::string config = CstrikePath + "config.cfg";
  const bool gameFolder = CanReadFile(config);
  if (!WriteScriptFile()) {
    ShowMessage(gameFolder ? WriteFailedMessage(ScriptFileName) : kExecuteFailed);
    return;
  }
  if (!gameFolder) {
    ShowMessage(kExecuteFailed);
    return;
  }

  constexpr const char* kConfigLink = "exec autoexec.cfg";
  std::optional<AppendMark> configLink;
  const auto configLinked = HasLink(config, {"exec autoexec.cfg"});
  if (configLinked && !*configLinked) configLink = AppendLink(config, kConfigLink);
  if (!configLinked || (!*configLinked && !configLink)) {
    ShowMessage(LinkFailedMessage("config.cfg", ScriptFileName));
    return;
  }

  const std::string autoexec = CstrikePath + "autoexec.cfg";
  const auto scriptLinked = HasLinkOrIsMissing(autoexec, ScriptLinksThatRun(ScriptFileName));
  if (!scriptLinked || (!*scriptLinked && !AppendLink(autoexec, ScriptLink(ScriptFileName)))) {
    if (!configLink || AppendedFile::TakeBack(*configLink))
      ShowMessage(LinkFailedMessage("autoexec.cfg", ScriptFileName));
    else
      ShowMessage(LineLeftMessage("autoexec.cfg", ScriptFileName, "config.cfg", kConfigLink));
    return;
  }

  ShowMessage(kExecuteDone);
}

void Model::ReadConfigBinds() {
  ConfigBinds.clear();
  if (CstrikePath.empty()) return;

  TextReader file;
  if (!file.Open(CstrikePath + "config.cfg")) return;
  BoundKeys bound;
  std::vector<std::string_view> words;
  while (const auto line = file.ReadLineView())
    ForEachCommand(*line, words, [&bound](const std::vector<std::string_view>& command) { TakeBind(command, bound); });
  file.Close();
  ConfigBinds = std::move(bound).Keys();
}

}  // namespace halvorn
