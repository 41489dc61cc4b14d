/*
 * Reads the exec commands of autoexec.cfg, notes whether the script is already run, and keeps the
 * links to other scripts that IsHalvornScriptFile accepts. From those links it rewrites the file's
 * text and builds the messages about putting the script's link in their place. ReadAutoexecLinks
 * gathers every exec line first and checks each named file only after the whole file is read,
 * keeping the links in file order. TextWithLinkInPlace and TookPlaceNote both walk that ordered
 * list against the names the player chose, and the offsets they use index `links.text`, so both
 * need the AutoexecLinks read before any change.
 */
#include "AutoexecLinks.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ConsoleReader.h"
#include "Files.h"
#include "Model.h"
#include "TextCase.h"

namespace halvorn {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!Contains(names, name)) names.push_back(name);
}

// "'a'", "'a' and 'b'", "'a', 'b' and 'c'".
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For three names, i=1 adds ", " and i=2 adds " and "; a single name gets no separator.
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += "'" + names[i] + "'";
  }
  return list;
}

// Whether an exec command (`words`, two of them) is all its line holds
// besides blanks: no other command, no comment after it.
bool StandsAlone(const std::vector<std::string_view>& words, const CommandPlace& place) {
  if (place.command.size() != place.line.size()) return false;  // a ";" parts it from another command
  // The pointers are compared, so `words[1]` must view into `place.line`; `end` is where the name
  // stops there.
  const char* end = words[1].data() + words[1].size();
  const char* lineEnd = place.line.data() + place.line.size();
  if (end < lineEnd && *end == '"') ++end;  // the closing quote of a quoted name
  // Every byte up to ' ' counts as blank, so tabs and a trailing '\r' pass, while a "//" comment
  // does not.
  return std::all_of(end, lineEnd, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

bool RunsScript(const std::vector<std::string_view>& words, const std::string& lowerName) {
  // The length check comes first, so names that cannot match skip the lowered copy.
  return words.size() == 2 && IsConsoleWord(words[0], "exec") && words[1].size() == lowerName.size() &&
         Lower1252(std::string(words[1])) == lowerName;
}

std::vector<std::string> AutoexecLinks::OtherNames() const {
  std::vector<std::string> names;
  for (const OtherLink& other : others) AddOnce(names, other.name);
  return names;
}

std::optional<AutoexecLinks> ReadAutoexecLinks(const std::string& folder, const std::string& script) {
  const std::string path = folder + "autoexec.cfg";
  AutoexecLinks links;
  // With no file, the text is empty, so TextWithLinkInPlace yields "\r\n" + link + "\r\n".
  if (!PathExists(path)) return links;
  const std::string wanted = Lower1252(script);
  // The commands that run some other file the game would run; which of
  // those files Halvorn wrote is looked at once the file is read.
  std::vector<OtherLink> execs;
  auto text = ReadConsoleCommands(path, [&](const std::vector<std::string_view>& words, const CommandPlace& place) {
    if (words.size() != 2 || !IsConsoleWord(words[0], "exec")) return;
    if (RunsScript(words, wanted)) {
      links.linked = true;
    } else if (ExecNameFault(words[1]) == NameFault::None) {
      const std::size_t lineEnd = place.lineStart + place.line.size();
      execs.push_back(OtherLink{std::string(words[1]), std::string(place.line), place.lineStart, lineEnd,
                                place.nextLine, StandsAlone(words, place)});
    }
  });
  if (!text) return std::nullopt;
  links.text = std::move(*text);
  std::map<std::string, bool> ours;  // each file looked at once
  for (OtherLink& link : execs) {
    // try_emplace inserts false for a name not seen yet. Two "exec a.cfg" lines check a.cfg once,
    // and both links are kept when it is a Halvorn script.
    const auto [at, fresh] = ours.try_emplace(link.name, false);
    if (fresh) at->second = IsHalvornScriptFile(folder + link.name);
    if (at->second) links.others.push_back(std::move(link));
  }
  return links;
}

std::string TextWithLinkInPlace(const AutoexecLinks& links, const std::vector<std::string>& names,
                                const std::string& link) {
  const std::string& old = links.text;
  std::string text;
  text.reserve(old.size() + link.size() + 4);
  // When the script is linked already, matching lines are only taken out and nothing replaces
  // them.
  bool placed = links.linked;
  std::size_t from = 0;
  for (const OtherLink& other : links.others) {
    if (!other.alone || !Contains(names, other.name)) continue;
    // This copies the bytes between the last removed line and this one. Setting `from` to nextLine
    // drops this line together with its line end, so for "exec a\r\nexec b\r\n" with names {a, b},
    // the result is link + "\r\n".
    text.append(old, from, other.lineStart - from);
    if (!placed) {
      // The line keeps its own line end, or its lack of one.
      text += link;
      text.append(old, other.lineEnd, other.nextLine - other.lineEnd);
      placed = true;
    }
    from = other.nextLine;
  }
  text.append(old, from);
  if (!placed) text += "\r\n" + link + "\r\n";
  return text;
}

std::string TakePlaceQuestion(const std::string& script, const std::vector<std::string>& names) {
  const bool one = names.size() == 1;
  return "'cstrike\\autoexec.cfg' also runs " + NameList(names) +
         (one ? ", another script made with Halvorn." : ", other scripts made with Halvorn.") +
         " Every Halvorn script names its commands alike (buy001, radio001, chat001, ...), so when two of them "
         "run, the one run last takes over the keys of the other.\r\n\r\nLink '" +
         script + "' in " + (one ? "its" : "their") + " place?";
}

std::string NotLinkedMessage(const std::string& script, const std::vector<std::string>& names) {
  return "The script was saved as '" + script + "', but not linked: 'cstrike\\autoexec.cfg' still runs " +
         NameList(names) + ". The game's files were left as they were.";
}

std::string TookPlaceNote(const AutoexecLinks& links, const std::vector<std::string>& names) {
  std::vector<std::string> gone;
  std::vector<std::string> kept;
  std::string keptLines;
  std::size_t lines = 0;
  std::size_t lastLine = std::string::npos;
  for (const OtherLink& other : links.others) {
    if (!Contains(names, other.name)) continue;
    if (other.alone) {
      AddOnce(gone, other.name);
      continue;
    }
    AddOnce(kept, other.name);
    // `lastLine` starts at npos, so the first kept line is always shown. Links on one line sit
    // next to each other in file order, so this comparison is enough to show a shared line once.
    if (other.lineStart != lastLine) {  // a line with two such links is shown once
      keptLines += "\r\n    " + other.line;
      lastLine = other.lineStart;
      ++lines;
    }
  }
  std::string note;
  if (!gone.empty())
    note += std::string(" It takes the place of the link") + (gone.size() > 1 ? "s" : "") + " to " +
            NameList(gone) + ".";
  if (!kept.empty())
    note += "\r\n\r\n'cstrike\\autoexec.cfg' still runs " + NameList(kept) +
            (lines == 1 ? " from a line that holds more than the link, so the line was left as it stands:"
                        : " from lines that hold more than the link, so the lines were left as they stand:") +
            keptLines + "\r\nTake " + (kept.size() == 1 ? "that link" : "those links") +
            " out by hand: while two Halvorn scripts run, the one run last takes over the keys of the other.";
  return note;
}

}  // namespace halvorn
