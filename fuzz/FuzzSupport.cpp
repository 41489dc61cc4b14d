// The fuzz targets' own checking work (see FuzzFiles.h); built without the
// fuzzer's coverage.
#include "FuzzFiles.h"

#include <algorithm>

#include "TextCase.h"

namespace halvorn::fuzz {

std::vector<std::string> PlainFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  const auto atLineEnd = [&] { return pos < text.size() && (text[pos] == '\r' || text[pos] == '\n'); };
  const auto skipLineEnd = [&] {
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    ++pos;
  };
  while (pos < text.size()) {
    std::size_t start = pos;
    std::size_t end = pos;
    if (text[pos] == '"') {
      start = ++pos;
      while (pos < text.size() && text[pos] != '"') ++pos;
      end = pos;
      if (pos < text.size()) {
        ++pos;
        if (pos < text.size() && text[pos] == ',') ++pos;
        else if (atLineEnd()) skipLineEnd();
      }
    } else {
      while (pos < text.size() && text[pos] != ',' && !atLineEnd()) ++pos;
      end = pos;
      if (pos < text.size()) {
        if (text[pos] == ',') ++pos;
        else skipLineEnd();
      }
    }
    fields.emplace_back(text.substr(start, end - start));
  }
  return fields;
}

namespace {

// Hands each line of the bytes to `onLine`: CR LF, a lone CR and a lone LF
// each end one.
template <typename OnLine>
void PlainLines(std::string_view text, OnLine&& onLine) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    onLine(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) onLine(text.substr(start));
}

// Hands each command of a line to `onCommand`: the line is cut at every ";"
// with an even number of double quotes before it on the line.
template <typename OnCommand>
void PlainCommands(std::string_view line, OnCommand&& onCommand) {
  std::size_t start = 0;
  int quotes = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') ++quotes;
    if (line[i] == ';' && quotes % 2 == 0) {
      onCommand(line.substr(start, i - start));
      start = i + 1;
    }
  }
  onCommand(line.substr(start));
}

// The words of a command, one character at a time: a quoted word loses its
// quotes and runs to the next quote or the end; "{", "}", "(", ")", "'", ","
// and ":" are words of their own; other words end at a blank (any byte up to
// 32), a quote or one of those; "//" outside quotes ends the words.
void PlainWords(std::string_view command, std::vector<std::string_view>& words) {
  words.clear();
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t wordStart = kNone;
  bool quoted = false;
  const auto endWord = [&](std::size_t end) {
    if (wordStart != kNone) words.push_back(command.substr(wordStart, end - wordStart));
    wordStart = kNone;
  };
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (quoted) {
      if (c == '"') {
        endWord(i);
        quoted = false;
      }
    } else if (c == '/' && i + 1 < command.size() && command[i + 1] == '/') {
      endWord(i);
      return;
    } else if (c == '"') {
      endWord(i);
      quoted = true;
      wordStart = i + 1;
    } else if (static_cast<unsigned char>(c) <= ' ') {
      endWord(i);
    } else if (std::string_view("{}()',:").find(c) != std::string_view::npos) {
      endWord(i);
      words.push_back(command.substr(i, 1));
    } else if (wordStart == kNone) {
      wordStart = i;
    }
  }
  endWord(command.size());
}

std::string PlainLower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

std::vector<std::string> PlainBindKeys(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> keys;
  std::vector<std::string_view> words;
  const auto keyOf = [](std::string_view word) {
    const std::string key = Upper1252(std::string(word));
    return key == "SEMICOLON" ? std::string(";") : key;
  };
  const auto find = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key); };
  PlainLines(text, [&](std::string_view line) {
    PlainCommands(line, [&](std::string_view command) {
      PlainWords(command, words);
      if (words.empty()) return;
      const std::string verb = PlainLower(words[0]);
      if (verb == "unbindall") {
        keys.clear();
      } else if (verb == "unbind" && words.size() == 2 && !words[1].empty()) {
        const auto at = find(keyOf(words[1]));
        if (at != keys.end()) keys.erase(at);
      } else if (verb == "bind" && words.size() >= 3 && !words[1].empty()) {
        const std::string key = keyOf(words[1]);
        const auto at = find(key);
        const bool runsSomething = words.size() > 3 || !words[2].empty();
        if (runsSomething && at == keys.end()) keys.push_back(key);
        if (!runsSomething && at != keys.end()) keys.erase(at);
      }
    });
  });
  return keys;
}

bool SameDocument(const ScriptDocument& a, const ScriptDocument& b) { return a == b; }

}  // namespace halvorn::fuzz
