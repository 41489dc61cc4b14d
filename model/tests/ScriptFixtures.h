#pragma once
// Documents and files shared by the script writer and reader tests, and the
// filling of script rows that the tests of the list and the main window use too.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "Model.h"

namespace halvorn::test {

// Bytes of a file under model/tests/data/.
inline std::string DataFile(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a CR LF text, without their line ends. A text ending with
// CR LF gives no extra empty line after the last one.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Sets the cells of row `row` of `table` from column 1 on to `cells`; the
// columns after them keep what they hold.
template <int Columns>
void SetRow(ScriptTable<Columns>& table, int row, std::initializer_list<std::string> cells) {
  int column = 1;
  for (const std::string& cell : cells) table(row, column++) = cell;
}

// A model with its catalogues and version, as after start-up.
inline void StartUp(Model& m) {
  m.FillCatalogues();
  m.ProgramVersion = "2.3";
}

// One script of each kind: a buy script with both weapons, extra clips and
// two items (in columns 6 and 8), a radio, a team chat on the comma key, the
// crouch jump and a two-line custom script. Its file is
// data/example-document.cfg.
inline void FillExampleDocument(Model& m) {
  m.BuyCount = 1;
  SetRow(m.BuyScripts, 1, {"41-Light Rifle (AK47/Colt)", "B", "2", "12-Glock 18", "1", "82-Kevlar Vest & Helmet"});
  m.BuyScripts(1, 8) = "84-HE Grenade";
  m.RadioCount = 1;
  SetRow(m.RadioScripts, 1, {"21-Go Go Go!", "F5"});
  m.ChatCount = 1;
  SetRow(m.ChatScripts, 1, {"need backup", ",", "Team"});
  m.SpecialCount = 1;
  SetRow(m.SpecialScripts, 1, {"Crouch Jump Script", "SPACE"});
  m.CustomCount = 1;
  SetRow(m.CustomScripts, 1, {"Jump Throw", "MOUSE2", "2", "+jump", "-jump"});
}

}  // namespace halvorn::test
