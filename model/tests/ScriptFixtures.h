#pragma once
// Documents and files shared by the script writer and reader tests.
#include <filesystem>
#include <fstream>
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
  m.BuyScripts(1, 1) = "41-Light Rifle (AK47/Colt)";
  m.BuyScripts(1, 2) = "B";
  m.BuyScripts(1, 3) = "2";
  m.BuyScripts(1, 4) = "12-Glock 18";
  m.BuyScripts(1, 5) = "1";
  m.BuyScripts(1, 6) = "82-Kevlar Vest & Helmet";
  m.BuyScripts(1, 8) = "84-HE Grenade";
  m.RadioCount = 1;
  m.RadioScripts(1, 1) = "21-Go Go Go!";
  m.RadioScripts(1, 2) = "F5";
  m.ChatCount = 1;
  m.ChatScripts(1, 1) = "need backup";
  m.ChatScripts(1, 2) = ",";
  m.ChatScripts(1, 3) = "Team";
  m.SpecialCount = 1;
  m.SpecialScripts(1, 1) = "Crouch Jump Script";
  m.SpecialScripts(1, 2) = "SPACE";
  m.CustomCount = 1;
  m.CustomScripts(1, 1) = "Jump Throw";
  m.CustomScripts(1, 2) = "MOUSE2";
  m.CustomScripts(1, 3) = "2";
  m.CustomScripts(1, 4) = "+jump";
  m.CustomScripts(1, 5) = "-jump";
}

}  // namespace halvorn::test
