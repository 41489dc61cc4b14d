#include <array>
#include <string_view>

#include "Model.h"
#include "TextCase.h"

namespace halvorn {
namespace {

// Bytes that would be a control character once the name reaches the file
// system: C0, DEL, and the five bytes Windows-1252 leaves unused (they cross
// over as C1 controls).
bool IsControlByte(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

bool Model::IsPlainFileName(const std::string& name) {
  // A leading "." makes a hidden file, and "." and ".." are folders.
  if (name.empty() || name.front() == '.') return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // A comma would split the name where the game's files are read back field
    // by field, so the link in autoexec.cfg would never be found again.
    if (ch == '/' || ch == '\\' || ch == ';' || ch == '"' || ch == ',' || IsControlByte(c)) return false;
  }
  return true;
}

bool Model::IsAsciiName(const std::string& name) {
  for (const char ch : name)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

bool Model::IsRefusedGameFile(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kGameFiles = {"config.cfg", "listenserver.cfg", "server.cfg",
                                                                 "autoexec.cfg"};
  const std::string lower = AsciiLower(name);
  for (const auto game : kGameFiles)
    if (lower == game) return true;
  return false;
}

}  // namespace halvorn
