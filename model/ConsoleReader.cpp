#include "ConsoleReader.h"

#include <algorithm>

#include "TextReader.h"

namespace halvorn {
namespace {

// What a position of a command, outside double quotes, starts. This is the
// one place that decides it: the word loop asks it for every byte.
enum class Start { Blank, Quote, Comment, Single, Word };

Start StartAt(std::string_view command, std::size_t at) {
  if (static_cast<unsigned char>(command[at]) <= ' ') return Start::Blank;
  if (command[at] == '"') return Start::Quote;
  if (command[at] == '/' && at + 1 < command.size() && command[at + 1] == '/') return Start::Comment;
  if (IsWordOfItsOwn(command[at])) return Start::Single;
  return Start::Word;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first words of one command (see kConsoleWordsKept), into `words`.
// Every turn of the loop moves on by at least one byte: past a blank, past a
// quoted word's closing quote (or to the end), past a word's first byte at
// least (StartAt has just called it a word's, or a word of its own), or to
// the end at a comment.
void SplitWords(std::string_view command, std::vector<std::string_view>& words) {
  words.clear();
  std::size_t at = 0;
  while (at < command.size() && words.size() < kConsoleWordsKept) {
    switch (StartAt(command, at)) {
      case Start::Blank:
        ++at;
        break;
      case Start::Comment:
        at = command.size();
        break;
      case Start::Quote: {
        const std::size_t close = std::min(command.find('"', at + 1), command.size());
        words.push_back(command.substr(at + 1, close - at - 1));
        at = std::min(close + 1, command.size());
        break;
      }
      case Start::Single:
        words.push_back(command.substr(at, 1));
        ++at;
        break;
      case Start::Word: {
        const std::size_t start = at;
        do {
          ++at;
        } while (at < command.size() && StartAt(command, at) == Start::Word);
        words.push_back(command.substr(start, at - start));
        break;
      }
    }
  }
}

// Hands the text of each command of one line to `take`, an empty one too.
template <class Take>
void ForEachCommandOfLine(std::string_view line, const Take& take) {
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == ';' && !quoted) {
      take(line.substr(start, at - start));
      start = at + 1;
    }
  }
  take(line.substr(start));
}

// Opens the file at `path` and hands each command of it to `take`, with its
// words (in `words`) and the line it stands in; false when the file cannot
// be read.
template <class Take>
bool ForEachCommandOfFile(const std::string& path, TextReader& file, std::vector<std::string_view>& words,
                          const Take& take) {
  if (!file.Open(path)) return false;
  words.reserve(kConsoleWordsKept);
  bool first = true;
  while (auto line = file.ReadLineView()) {
    if (first && line->starts_with(kByteOrderMark)) line->remove_prefix(kByteOrderMark.size());
    first = false;
    ForEachCommandOfLine(*line, [&](std::string_view command) {
      SplitWords(command, words);
      take(*line, command);
    });
  }
  return true;
}

}  // namespace

bool ForEachConsoleCommand(const std::string& path, const ConsoleCommand& onCommand) {
  TextReader file;
  std::vector<std::string_view> words;
  return ForEachCommandOfFile(path, file, words, [&](std::string_view, std::string_view) { onCommand(words); });
}

std::optional<std::string> ReadConsoleCommands(const std::string& path, const PlacedConsoleCommand& onCommand) {
  TextReader file;
  std::vector<std::string_view> words;
  const bool read = ForEachCommandOfFile(path, file, words, [&](std::string_view line, std::string_view command) {
    // After a line is read the file stands at the start of the next one.
    const std::size_t start = static_cast<std::size_t>(line.data() - file.Text().data());
    onCommand(words, CommandPlace{line, command, start, file.Position()});
  });
  if (!read) return std::nullopt;
  return std::string(file.Text());
}

bool IsWordOfItsOwn(char c) {
  return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ',' || c == ':';
}

bool NeedsQuotes(std::string_view word) {
  return std::any_of(word.begin(), word.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' ' || IsWordOfItsOwn(c); });
}

bool IsConsoleWord(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i)
    if ((word[i] | 0x20) != lower[i]) return false;  // the letters A-Z as a-z
  return true;
}

}  // namespace halvorn
