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
#include "TextReader.h"

using namespace halvorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("config.cfg", data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> fields = fuzz::PlainFields(bytes);

  TextReader file;
  fuzz::Require(file.Open(path), "a file that is there opens");
  std::vector<std::string> read;
  while (const auto field = file.ReadFieldView()) read.emplace_back(*field);
  fuzz::Require(file.Eof(), "the fields run to the end of the file");
  file.Close();
  fuzz::Require(read == fields, "the reader's fields are the field rules' fields");

  // Made once; the scan changes nothing but the bindings it finds.
  static Model model = [] {
    Model m;
    m.CstrikePath = fuzz::Folder().Path();
    return m;
  }();
  model.ConfigBinds.clear();
  model.ReadConfigBinds();
  fuzz::Require(model.ConfigBinds == fuzz::PlainBindKeys(bytes), "the scan finds the keys the console binds");
  return 0;
}
