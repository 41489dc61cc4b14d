// Any bytes as the game's config.cfg. The fields the text file reader hands
// out are those of the field rules, and the keys the scan finds are those
// the game's console would bind, read here the plain way: line by line,
// character by character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFiles.h"
#include "Model.h"
#include "TextCase.h"
#include "TextFile.h"

namespace {

using namespace halvorn;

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

std::vector<std::string> PlainKeys(std::string_view text) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("config.cfg", data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> fields = fuzz::PlainFields(bytes);

  TextFile file;
  fuzz::Require(file.Open(path, TextFile::Mode::Read), "a file that is there opens");
  std::vector<std::string> read;
  while (const auto field = file.ReadFieldView()) read.emplace_back(*field);
  fuzz::Require(file.Eof(), "the fields run to the end of the file");
  file.Close();
  fuzz::Require(read == fields, "the reader's fields are the field rules' fields");

  Model model;
  model.CstrikePath = fuzz::Folder().Path();
  model.ReadConfigBinds();
  fuzz::Require(model.ConfigBinds == PlainKeys(bytes), "the scan finds the keys the console binds");
  return 0;
}
