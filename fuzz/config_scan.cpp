// Any bytes as the game's config.cfg. The fields the text file reader hands
// out are those of the field rules, and the keys the scan finds are those the
// plain reading of the rules gives: every field that begins with "bind "
// names a key, and a comma-key line cut at its comma is mended first.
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

std::vector<std::string> PlainKeys(std::vector<std::string> fields) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] == "bind \"") {
      if (i + 2 >= fields.size()) break;  // the file ends inside the line
      fields[i] += ",\" \"" + fields[i + 2];
      lines.push_back(fields[i]);
      i += 2;
      continue;
    }
    lines.push_back(fields[i]);
  }
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    if (line.compare(0, 5, "bind ") != 0 || line.size() <= 5) continue;
    const std::string keyText = line.substr(6);
    const std::size_t quote = keyText.find('"');
    keys.push_back(quote == std::string::npos ? keyText : Upper1252(keyText.substr(0, quote)));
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
  fuzz::Require(model.ConfigBinds == PlainKeys(fields), "the scan finds the keys of the bind lines");
  return 0;
}
