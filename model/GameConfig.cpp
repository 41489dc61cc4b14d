#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AppendedFile.h"
#include "AutoexecLinks.h"
#include "ConsoleReader.h"
#include "Files.h"
#include "Model.h"
#include "ReplacedFile.h"
#include "TextCase.h"

namespace halvorn {
namespace {

constexpr const char* kExecuteFailed =
    "Unable to execute the script. Your program path does not seem to be pointed at your CSTRIKE folder. Use the "
    "'CONFIG' button on the main screen to locate the proper directory.";
// Done: the link is there, and `more` says what else was done.
std::string ExecuteDone(const std::string& more = {}) {
  return "A link to your new script has been added to 'cstrike\\autoexec.cfg'." + more + "\r\n\r\nHappy Fraging!";
}

// In the game folder a failed write is no sign of a wrong folder: the
// message names the file instead (UnableToWrite), and says what was written
// and what not.
constexpr const char* kGameFilesKept = "The game's files were left as they were.";
std::string WriteFailedMessage(const std::string& file) { return UnableToWrite(file) + kGameFilesKept; }
// A game file that a failed link could not cut back to what it was, and
// what our append left in it past its old end.
struct LeftInFile {
  std::string file;  // its name in the game folder
  std::string bytes;
};
// What such a file now holds at its end: a whole line, a part of one, or
// line ends alone.
std::string WhatIsLeft(const std::string& bytes) {
  const auto first = bytes.find_first_not_of("\r\n");
  if (first == std::string::npos) return "an extra line break at its end";
  const std::string text = bytes.substr(first, bytes.find_last_not_of("\r\n") + 1 - first);
  return (bytes.ends_with("\r\n") ? "an extra line at its end, '" : "a part of a line at its end, '") + text + "'";
}
// Once the script is saved, a link that cannot be made leaves it saved, and
// the message names every game file it could not put back as it was.
std::string LinkFailedMessage(const std::string& file, const std::string& script,
                              const std::vector<LeftInFile>& left = {}) {
  std::string message = UnableToWrite(file) + "The script was saved as '" + script + "'.";
  if (left.empty()) return message + " " + kGameFilesKept;
  for (const LeftInFile& changed : left)
    message +=
        " '" + changed.file + "' could not be put back as it was: it now holds " + WhatIsLeft(changed.bytes) + ".";
  return message;
}

// Whether the file at `path` runs the file `name`: some command of it is
// exec and the name as one word, in double quotes or not, letter case aside
// (RunsScript). The console splits a command at blanks and at the
// characters it reads as words of their own, so a name with one of those is
// one word only in double quotes: its plain line runs something else and
// does not count. No value when the file cannot be read.
std::optional<bool> HasLink(const std::string& path, const std::string& name) {
  const std::string wanted = Lower1252(name);
  bool linked = false;
  const bool read = ForEachConsoleCommand(path, [&](const std::vector<std::string_view>& words) {
    if (RunsScript(words, wanted)) linked = true;
  });
  if (!read) return std::nullopt;
  return linked;
}

// The line that runs a script: a name that is one word only in double quotes
// (a blank, a bracket, a brace or an apostrophe in it) in them, every other
// name plain.
std::string ScriptLink(const std::string& name) {
  return NeedsQuotes(name) ? "exec \"" + name + "\"" : "exec " + name;
}

// Adds a link line at the end of a file, creating a missing file. The
// leading line end closes a last line that had none. All or nothing: no
// value when it fails, the file then as it was or, when what got there
// could not be cut back, named in `left`; otherwise what takes the line
// back.
std::optional<AppendMark> AppendLink(const std::string& path, const std::string& line, std::vector<LeftInFile>& left) {
  AppendedFile file;
  if (!file.Open(path)) return std::nullopt;
  file.Write("\r\n");
  file.WriteLine(line);
  const AppendResult result = file.Close();
  if (result == AppendResult::Written) return file.Mark();
  if (result == AppendResult::Left) left.push_back({path.substr(path.find_last_of('/') + 1), file.Mark().appended});
  return std::nullopt;
}

// Links the script at the end of autoexec.cfg (`autoexec`) unless the file
// runs it already (`links`, what it ran when Execute began), creating a
// missing file; false when that could not be done (the file is then as it
// was, or named in `left`, as AppendLink says), or when the file could not
// be read (no `links`).
bool LinkAtEnd(const std::string& autoexec, const std::optional<AutoexecLinks>& links, const std::string& script,
               std::vector<LeftInFile>& left) {
  return links && (links->linked || AppendLink(autoexec, ScriptLink(script), left));
}

// Gives the script's link the place of the links to the scripts `others` in
// autoexec.cfg in `folder`, replacing the file whole or not at all; false
// when it could not be written. The file is read afresh, so what changed in
// it since the question stays. `more` receives what the message adds.
bool LinkInPlaceOf(const std::string& folder, const std::string& script, const std::vector<std::string>& others,
                   std::string& more) {
  const auto links = ReadAutoexecLinks(folder, script);
  if (!links) return false;
  const std::string text = TextWithLinkInPlace(*links, others, ScriptLink(script));
  if (text != links->text) {
    ReplacedFile file;
    if (!file.Open(folder + "autoexec.cfg")) return false;
    file.Write(text);
    if (!file.Commit()) return false;
  }
  more = TookPlaceNote(*links, others);
  return true;
}

// The keys bound so far, in the order they were first bound. A key bound
// again keeps its place; a freed key is free until it is bound again.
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
  void FreeAll() {
    keys_.clear();
    at_.clear();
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

// A key as the console names it, by the name the key box gives the same
// key: letters in upper case, and the ";" key, which the console cannot take
// bare and names SEMICOLON, as ";".
std::string KeyName(std::string_view word) {
  std::string key = Upper1252(std::string(word));
  if (key == "SEMICOLON") key = ";";
  return key;
}

// The commands that bind and free keys:
//  - bind, the key, then the command the key runs. Without a command it only
//    shows the key's binding; an empty command leaves the key free.
//  - unbind and the key alone frees that key.
//  - unbindall frees every key bound so far.
void TakeBindings(const std::vector<std::string_view>& words, BoundKeys& bound) {
  if (words.empty()) return;
  if (IsConsoleWord(words[0], "unbindall")) {
    bound.FreeAll();
  } else if (IsConsoleWord(words[0], "unbind")) {
    if (words.size() == 2 && !words[1].empty()) bound.Free(KeyName(words[1]));
  } else if (IsConsoleWord(words[0], "bind") && words.size() >= 3 && !words[1].empty()) {
    const bool runsSomething = words.size() > 3 || !words[2].empty();
    if (runsSomething)
      bound.Bind(KeyName(words[1]));
    else
      bound.Free(KeyName(words[1]));
  }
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
    case NameFault::NotAscii:
    case NameFault::Periods:
    case NameFault::PathSign: break;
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
  // What autoexec.cfg runs is read before anything is written, and other
  // scripts of ours there are asked about then. No saves the script and
  // leaves the game's files as they were. An autoexec.cfg that cannot be
  // read makes Execute fail at its link.
  const std::optional<AutoexecLinks> links =
      gameFolder ? ReadAutoexecLinks(CstrikePath, ScriptFileName) : std::nullopt;
  const std::vector<std::string> others = links ? links->OtherNames() : std::vector<std::string>{};
  const bool link = others.empty() || Prompt(TakePlaceQuestion(ScriptFileName, others)) == "1";
  if (!WriteScriptFile()) {
    ShowMessage(gameFolder ? WriteFailedMessage(ScriptFileName) : kExecuteFailed);
    return;
  }
  // Once the script is written, every message tells what the writing did to
  // the document.
  const auto tell = [this](const std::string& text) {
    ShowMessage(PlainLettersNote.empty() ? text : text + "\r\n\r\n" + PlainLettersNote);
  };
  if (!gameFolder) {
    tell(kExecuteFailed);
    return;
  }
  if (!link) {
    tell(NotLinkedMessage(ScriptFileName, others));
    return;
  }

  std::vector<LeftInFile> left;  // what failed appends could not cut back
  std::optional<AppendMark> configLink;
  const auto configLinked = HasLink(config, "autoexec.cfg");
  if (configLinked && !*configLinked) configLink = AppendLink(config, "exec autoexec.cfg", left);
  if (!configLinked || (!*configLinked && !configLink)) {
    tell(LinkFailedMessage("config.cfg", ScriptFileName, left));
    return;
  }

  std::string more;
  const bool linked = others.empty() ? LinkAtEnd(CstrikePath + "autoexec.cfg", links, ScriptFileName, left)
                                     : LinkInPlaceOf(CstrikePath, ScriptFileName, others, more);
  if (!linked) {
    if (configLink && !AppendedFile::TakeBack(*configLink)) left.push_back({"config.cfg", configLink->appended});
    tell(LinkFailedMessage("autoexec.cfg", ScriptFileName, left));
    return;
  }

  tell(ExecuteDone(more));
}

void Model::ReadConfigBinds() {
  ConfigBinds.clear();
  if (CstrikePath.empty()) return;

  BoundKeys bound;
  const bool read = ForEachConsoleCommand(
      CstrikePath + "config.cfg", [&bound](const std::vector<std::string_view>& words) { TakeBindings(words, bound); });
  if (read) ConfigBinds = std::move(bound).Keys();
}

}  // namespace halvorn
