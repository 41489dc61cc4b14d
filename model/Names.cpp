#include <array>
#include <string>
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
    // The console reads a comma as a word of its own, and every file of
    // this program is read back field by field, a comma ending a field.
    if (ch == '/' || ch == '\\' || ch == ';' || ch == '"' || ch == ',' || IsControlByte(c)) return false;
  }
  return true;
}

bool Model::IsAsciiName(const std::string& name) { return !HasBytesPastAscii(name); }

NameFault ScriptNameFault(const std::string& name) {
  if (name.empty()) return NameFault::Empty;
  if (Model::IsRefusedGameFile(name)) return NameFault::GameFile;
  if (AsciiLower(name) == ".cfg") return NameFault::BareExtension;
  // The link in autoexec.cfg names the file in the code page's bytes, the
  // file system in UTF-8: past ASCII the game looks for another name. This
  // comes first, as it is the whole fault of a name in letters the code page
  // lacks (kept in the path form, whose escape byte is no plain name's).
  if (!Model::IsAsciiName(name)) return NameFault::NotAscii;
  if (!Model::IsPlainFileName(name)) return NameFault::NotPlain;
  return ExecNameFault(name);
}

NameFault ExecNameFault(std::string_view name) {
  // Paths the game will not open, in double quotes or not; ".." has two
  // periods as well.
  if (name.find_first_of(":~") != std::string_view::npos) return NameFault::PathSign;
  if (name.find('\\') != std::string_view::npos || name.starts_with('/')) return NameFault::NotPlain;
  // The extension is what follows the first period: "cs1.6.cfg" has "6.cfg".
  const std::size_t period = name.find('.');
  if (period == std::string_view::npos) return NameFault::Periods;
  const std::string extension = AsciiLower(std::string(name.substr(period + 1)));
  if (extension != "cfg" && extension != "rc") return NameFault::Periods;
  return NameFault::None;
}

std::string NameFaultReason(NameFault fault) {
  switch (fault) {
    case NameFault::BareExtension: return "A filename needs a name before '.cfg'.";
    case NameFault::NotPlain:
      return "A filename cannot begin with a period (the file would be hidden), nor hold a slash, a backslash, a "
             "semicolon, a comma, a double quote or a line break.";
    case NameFault::NotAscii:
      return "The game would not find it: it looks for a script by a name in plain letters (A to Z), digits and "
             "punctuation only, without accents or letters of other alphabets.";
    case NameFault::Periods:
      return "The game would never run it: it runs a script only when the one period in its name is the one "
             "before 'cfg' ('cs16.cfg' or 'cs1-6.cfg' runs, 'cs1.6.cfg' does not).";
    case NameFault::PathSign:
      return "The game would never run it: it refuses a script whose name holds a colon (:) or a tilde (~). "
             "Letters, digits, blanks, dashes and brackets are fine.";
    case NameFault::None:
    case NameFault::Empty:
    case NameFault::GameFile: break;
  }
  return {};
}

std::string GameFileMessage(const std::string& name) {
  return "Unable to modify '" + name + "'. It is necessary in order to run Counter Strike properly.";
}

std::string UnableToWrite(const std::string& file) {
  return "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full).\r\n\r\n";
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
