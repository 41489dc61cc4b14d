#pragma once
// The game's own files (config.cfg, autoexec.cfg) read as the game's console
// reads them, so that what the program finds in them is what the game runs.
//
// The console takes a file line by line. It first cuts a line into commands
// at every ";" that stands outside double quotes, counting every double quote
// of the line, those after a "//" too. Only then are a command's words read:
// blanks (any byte up to 32) part them; a word in double quotes runs to the
// next double quote, or the end of the command, and loses its quotes; any
// other word runs to the next blank, double quote or "//"; and a "//" outside
// double quotes ends that command's words, not the line. So
// `// old; bind "k" "kill"` binds K, and `bind "a" "+attack" // fire; bind
// "k" "kill"` binds A and K. A UTF-8 byte-order mark at the start of a file
// is no part of its first command.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

// A command hands on its first words only: no reader asks about more than
// four, and a file may hold a command of millions of words. A command with
// a fifth word thus still shows as one of more than four.
inline constexpr std::size_t kConsoleWordsKept = 5;

// What a command's words are handed to: views into the line, valid for the
// call only; at most kConsoleWordsKept of them.
using ConsoleCommand = std::function<void(const std::vector<std::string_view>& words)>;

// Hands each command of the file at `path` to `onCommand`; false when the
// file cannot be read.
bool ForEachConsoleCommand(const std::string& path, const ConsoleCommand& onCommand);

// True when `word` is the console's word `lower` (given in lower case) in any
// letter case, as the console takes command names; `lower` is letters only.
bool IsConsoleWord(std::string_view word, std::string_view lower);

}  // namespace halvorn
