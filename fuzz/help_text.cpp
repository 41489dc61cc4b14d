// Any bytes as a help file. The viewer's text is every field of the file on
// a line of its own, each "~" shown as a comma.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFiles.h"
#include "HelpWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = halvorn::fuzz::WriteInput("help.txt", data, size);
  std::string expected;
  for (std::string field : halvorn::fuzz::PlainFields(std::string_view(reinterpret_cast<const char*>(data), size))) {
    for (char& c : field)
      if (c == '~') c = ',';
    expected += field + "\r\n";
  }
  halvorn::fuzz::Require(halvorn::windows::HelpWindow::ReadHelpText(path) == expected,
                         "the help text is the file's fields, one to a line");
  return 0;
}
