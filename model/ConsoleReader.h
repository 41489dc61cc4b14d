#pragma once
// The game's own files (config.cfg, autoexec.cfg) read as the game's console
// reads them, so that what the program finds in them is what the game runs.
//
// The console takes a file line by line. It first cuts a line into commands
// at every ";" that stands outside double quotes, counting every double quote
// of the line, those after a "//" too. Only then are a command's words read:
// blanks (any byte up to 32) part them; a word in double quotes runs to the
// next double quote, or the end of the command, and loses its quotes; "{",
// "}", "(", ")", "'", "," and ":" are words of their own; any other word runs
// to the next blank, double quote, word of its own or "//"; and a "//"
// outside double quotes ends that command's words, not the line. So
// `// old; bind "k" "kill"` binds K, and `bind "a" "+attack" // fire; bind
// "k" "kill"` binds A and K. A UTF-8 byte-order mark at the start of a file
// is no part of its first command.
#include <cstddef>
#include <functional>
#include <optional>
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

// Where a command stands in its file. The views are valid for the call only;
// the offsets count in the file's text that ReadConsoleCommands gives.
struct CommandPlace {
  std::string_view line;      // the command's line, without its line end (or a byte-order mark)
  std::string_view command;   // the command, without the ";" that part it from the others of its line
  std::size_t lineStart = 0;  // where the line starts
  std::size_t nextLine = 0;   // where the line after it starts (past the line end)
};
using PlacedConsoleCommand = std::function<void(const std::vector<std::string_view>& words, const CommandPlace& place)>;

// Hands each command of the file at `path`, with its place, to `onCommand`;
// gives the file's text, or no value when the file cannot be read.
std::optional<std::string> ReadConsoleCommands(const std::string& path, const PlacedConsoleCommand& onCommand);

// True when the console reads `c`, outside double quotes, as a word of its
// own.
bool IsWordOfItsOwn(char c);
// True when `word` is one word of a command only in double quotes: it holds
// a blank (any byte up to 32) or a word of its own.
bool NeedsQuotes(std::string_view word);

// True when `word` is the console's word `lower` (given in lower case) in any
// letter case, as the console takes command names; `lower` is letters only.
bool IsConsoleWord(std::string_view word, std::string_view lower);

}  // namespace halvorn
