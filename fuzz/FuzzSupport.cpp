// The fuzz targets' own checking work (see FuzzFiles.h); built without the
// fuzzer's coverage.
#include "FuzzFiles.h"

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

// The lines of the bytes: CR LF, a lone CR and a lone LF each end one.
std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The words of each command of a line: ";" outside quotes ends a command,
// "//" outside quotes ends the line, a quoted word loses its quotes, other
// words end at a blank (any byte up to 32), ";", a quote or "//".
std::vector<std::vector<std::string>> PlainCommands(const std::string& line) {
  std::vector<std::vector<std::string>> commands(1);
  std::string word;
  bool inWord = false;
  bool quoted = false;
  const auto endWord = [&] {
    if (inWord) commands.back().push_back(word);
    word.clear();
    inWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
        endWord();
      } else {
        word += c;
      }
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '"') {
      endWord();
      quoted = true;
      inWord = true;
    } else if (c == ';') {
      endWord();
      commands.emplace_back();
    } else if (static_cast<unsigned char>(c) <= ' ') {
      endWord();
    } else {
      word += c;
      inWord = true;
    }
  }
  endWord();
  return commands;
}

}  // namespace

std::vector<std::string> PlainBindKeys(std::string_view text) {
  std::vector<std::string> keys;
  for (const std::string& line : PlainLines(text)) {
    for (const auto& words : PlainCommands(line)) {
      if (words.size() < 3 || words[1].empty()) continue;
      std::string verb = words[0];
      for (char& c : verb) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (verb != "bind") continue;
      const std::string key = Upper1252(words[1]);
      std::size_t at = 0;
      while (at < keys.size() && keys[at] != key) ++at;
      const bool runsSomething = words.size() > 3 || !words[2].empty();
      if (runsSomething && at == keys.size()) keys.push_back(key);
      if (!runsSomething && at < keys.size()) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  return keys;
}

bool SameDocument(const ScriptDocument& a, const ScriptDocument& b) { return a == b; }

}  // namespace halvorn::fuzz
