// Any bytes as the game's config.cfg. The keys the scan finds in the file are
// those the game's console would bind, read here the plain way: line by line,
// character by character. (The field rules of the text file reader are held
// against any bytes by the help text target, whose viewer reads fields.)
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFiles.h"
#include "Model.h"

using namespace halvorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("config.cfg", data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Made once; the scan changes nothing but the bindings it finds.
  static Model model = [] {
    Model m;
    m.CstrikePath = fuzz::Folder().Path();
    return m;
  }();
  model.ReadConfigBinds();
  fuzz::Require(model.ConfigBinds == fuzz::PlainBindKeys(bytes), "the scan finds the keys the console binds");
  // What the input made goes with it: memory kept from one input to the next
  // looks like a leak, and the fuzzer runs the input again to look for one.
  model.ConfigBinds = {};
  return 0;
}
