#pragma once
// The links in the game's autoexec.cfg, as Execute needs them: whether the
// file runs the script already, and which other scripts that Halvorn wrote
// it runs. Every Halvorn script names its commands alike (buy001, radio001,
// chat001, ...), so when two of them run, the one run last takes over the
// keys of the other: Execute offers the script's link the place of the
// others'. A script of the player's own is never one of them.
//
// Paths are the model's bytes with "/" separators (see Files.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

// True when a command's words run the script `lowerName` (given in
// Lower1252): exec and the name as one word, letter case aside.
bool RunsScript(const std::vector<std::string_view>& words, const std::string& lowerName);

// A command of autoexec.cfg that runs another script Halvorn wrote.
struct OtherLink {
  std::string name;           // the script's name as the command gives it
  std::string line;           // the line it stands in, without its line end
  std::size_t lineStart = 0;  // where that line starts in the file's text
  std::size_t lineEnd = 0;    // where its line end starts
  std::size_t nextLine = 0;   // where the line after it starts
  bool alone = false;         // the line holds that command and blanks only
};

struct AutoexecLinks {
  std::string text;               // the file's bytes; empty when there is no file
  bool linked = false;            // some command runs the script itself
  std::vector<OtherLink> others;  // in the order of the file

  // The other scripts' names, each once, in the order of the file.
  std::vector<std::string> OtherNames() const;
};

// What autoexec.cfg in `folder` (ending with "/") runs, for the script
// `script` in that folder. A missing file runs nothing; no value when
// something stands there that cannot be read.
std::optional<AutoexecLinks> ReadAutoexecLinks(const std::string& folder, const std::string& script);

// The file's text with `link` taking the place of the links to the scripts
// named in `names`: the first line that holds such a link alone becomes
// `link` (unless the script is linked already), the other such lines are
// taken out with their line ends, and when there is no such line `link` is
// added at the end as a line of its own, after a line end that closes the
// last line. Every other byte stays as it was.
std::string TextWithLinkInPlace(const AutoexecLinks& links, const std::vector<std::string>& names,
                                const std::string& link);

// The question Execute asks before the script `script` takes the place of
// the links to `names`, and what it says when the answer is No.
std::string TakePlaceQuestion(const std::string& script, const std::vector<std::string>& names);
std::string NotLinkedMessage(const std::string& script, const std::vector<std::string>& names);
// What Execute adds to its message when the script's link has taken the
// place of the links to `names`, as `links` (autoexec.cfg read before the
// change) shows them: which links went, and which lines were left because
// they hold more than the link. It begins with a blank, after a sentence.
std::string TookPlaceNote(const AutoexecLinks& links, const std::vector<std::string>& names);

}  // namespace halvorn
