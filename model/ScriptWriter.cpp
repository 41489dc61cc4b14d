// Writes the document as one game script file: three comment lines, then a
// section per script kind (header with the count, the rows' lines, an empty
// line). Buy, radio and chat rows become an alias and a bind line, specialty
// rows their fixed aliases and a bind line, custom rows a comment line, the
// user's lines and a bind line. Every line ends with CR LF.
//
// Every line the reader takes back is one line of text; the reader reads
// lines whole, so commas and double quotes in free texts come back as they
// are.
#include <algorithm>
#include <cstddef>
#include <string>

#include "Model.h"
#include "TextCase.h"
#include "TextFile.h"

namespace halvorn {
namespace {

// A specialty name that matches no catalogue entry (a file may carry a
// number past the catalogue, which reads back as an empty name) is written
// without alias lines and bound to the first number past the catalogue.
// That number reads back as the same empty name, so such a row survives a
// save and a reload unchanged, and the game finds no alias for the key.
constexpr int16_t kFirstUnusedSpecialty = 20;

// The game's buy menu stops at Max Ammo (6 extra clips); anything a broken
// cell might hold is kept within a sane bound so a line stays a line.
constexpr int kMaxExtraClips = 99;

// Buy aliases written at the head of every buy section. "gun" aliases are
// named after the weapon code (menu digit, item digit); the two-weapon team
// entries buy both items of their menu.
constexpr const char* kFixedBuyAliases[][2] = {
    {"ammo1", "buy; menuselect 6"},
    {"ammo2", "buy; menuselect 7"},
    {"mcl", "slot10; wait; slot10; wait; slot10"},
    {"gun11", "buy; menuselect 1; menuselect 1"},
    {"gun12", "buy; menuselect 1; menuselect 2"},
    {"gun13", "buy; menuselect 1; menuselect 3"},
    {"gun14", "buy; menuselect 1; menuselect 4"},
    {"gun15", "buy; menuselect 1; menuselect 5; buy; menuselect 1; menuselect 6"},
    {"gun21", "buy; menuselect 2; menuselect 1"},
    {"gun22", "buy; menuselect 2; menuselect 2"},
    {"gun31", "buy; menuselect 3; menuselect 1"},
    {"gun32", "buy; menuselect 3; menuselect 2; buy; menuselect 3; menuselect 4"},
    {"gun33", "buy; menuselect 3; menuselect 3"},
    {"gun35", "buy; menuselect 3; menuselect 5"},
    {"gun41", "buy; menuselect 4; menuselect 1; buy; menuselect 4; menuselect 3"},
    {"gun42", "buy; menuselect 4; menuselect 2; buy; menuselect 4; menuselect 4"},
    {"gun45", "buy; menuselect 4; menuselect 5"},
    {"gun47", "buy; menuselect 4; menuselect 7; buy; menuselect 4; menuselect 8"},
    {"gun51", "buy; menuselect 5; menuselect 1"},
    {"gun81", "buy; menuselect 8; menuselect 1"},
    {"gun82", "buy; menuselect 8; menuselect 2"},
    {"gun83", "buy; menuselect 8; menuselect 3"},
    {"gun84", "buy; menuselect 8; menuselect 4"},
    {"gun85", "buy; menuselect 8; menuselect 5"},
    {"gun86", "buy; menuselect 8; menuselect 6"},
    {"gun87", "buy; menuselect 8; menuselect 7"},
};

// Counts, row numbers and specialty numbers: three digits, leading zeros.
std::string ThreeDigits(int n) {
  n = std::clamp(n, 0, 999);
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), '0') + s;
}

// A cell of text never breaks the file into extra lines.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The key as the file holds it: the comma key as "<" (a comma would split the
// line when it is read field by field), other one-character keys in lower
// case, key names unchanged.
std::string FileKey(const std::string& key) {
  if (key == ",") return "<";
  return OneLine(key.size() == 1 ? AsciiLower(key) : key);
}

std::string AliasLine(const std::string& name, const std::string& body) {
  return "alias " + name + " \"" + body + "\"";
}

std::string BindLine(const std::string& key, const std::string& target) {
  return "bind \"" + FileKey(key) + "\" \"" + target + "\"";
}

class Lines {
 public:
  void Add(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
  }
  std::string& Text() { return text_; }

 private:
  std::string text_;
};

}  // namespace

int ExtraClips(const std::string& cell) {
  std::size_t i = 0;
  while (i < cell.size() && cell[i] == ' ') ++i;
  int n = 0;
  for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
    n = n * 10 + (cell[i] - '0');
    if (n > kMaxExtraClips) return kMaxExtraClips;
  }
  return n;
}

std::string Model::ScriptFileText() {
  Lines out;
  out.Add("// Product of Halvorn V" + ProgramVersion + " (2003)");
  out.Add("// Created by the Halvorn team (halvorn@example.org)");
  out.Add("// Homepage: http://halvorn.example.org/");
  out.Add("");

  // Buy: the fixed aliases, then per row the items it buys and mcl to close
  // the menus.
  const int buyRows = RowCount(ScriptKind::Buy);
  out.Add("// Buy Scripts -" + ThreeDigits(buyRows));
  for (const auto& alias : kFixedBuyAliases) out.Add(AliasLine(alias[0], alias[1]));
  for (int r = 1; r <= buyRows; ++r) {
    std::string body;
    if (!BuyScripts(r, 1).empty()) {
      body += "gun" + CatalogueCode(BuyScripts(r, 1)) + "; mcl; mcl; mcl; ";
      for (int i = ExtraClips(BuyScripts(r, 3)); i > 0; --i) body += "ammo1; ";
    }
    if (!BuyScripts(r, 4).empty()) {
      body += "gun" + CatalogueCode(BuyScripts(r, 4)) + "; mcl; mcl; mcl; ";
      for (int i = ExtraClips(BuyScripts(r, 5)); i > 0; --i) body += "ammo2; ";
    }
    for (int c = 6; c <= 10; ++c) {
      if (!BuyScripts(r, c).empty()) body += "gun" + CatalogueCode(BuyScripts(r, c)) + "; ";
    }
    body += "mcl; mcl; mcl";
    const std::string name = "buy" + ThreeDigits(r);
    out.Add(AliasLine(name, OneLine(body)));
    out.Add(BindLine(BuyScripts(r, 2), name));
  }
  out.Add("");

  // Radio: the first code digit opens the radio menu, the second picks the
  // message.
  const int radioRows = RowCount(ScriptKind::Radio);
  out.Add("// Radio Scripts -" + ThreeDigits(radioRows));
  for (int r = 1; r <= radioRows; ++r) {
    const std::string code = OneLine(CatalogueCode(RadioScripts(r, 1)));
    const std::string m = code.substr(0, std::min<std::size_t>(1, code.size()));
    const std::string n = code.size() > 1 ? code.substr(1, 1) : std::string();
    const std::string name = "radio" + ThreeDigits(r);
    out.Add(AliasLine(name, "radio" + m + "; menuselect " + n + "; mcl"));
    out.Add(BindLine(RadioScripts(r, 2), name));
  }
  out.Add("");

  const int chatRows = RowCount(ScriptKind::Chat);
  out.Add("// Chat Scripts -" + ThreeDigits(chatRows));
  for (int r = 1; r <= chatRows; ++r) {
    const std::string say = ChatScripts(r, 3) == "Team" ? "say_team " : "say ";
    const std::string name = "chat" + ThreeDigits(r);
    out.Add(AliasLine(name, say + OneLine(ChatScripts(r, 1))));
    out.Add(BindLine(ChatScripts(r, 2), name));
  }
  out.Add("");

  const int specialRows = RowCount(ScriptKind::Specialty);
  out.Add("// Specialty Scripts -" + ThreeDigits(specialRows));
  for (int r = 1; r <= specialRows; ++r) {
    int16_t number = static_cast<int16_t>(SpecialtyNumber(SpecialScripts(r, 1)));
    if (number == 0) number = kFirstUnusedSpecialty;
    // Start each row afresh, so a row without lines of its own never
    // repeats the lines of the row before it.
    int16_t lineCount = 0;
    bool holdPair = false;
    BuildSpecialtyLines(number, lineCount, holdPair);
    for (int i = 1; i <= lineCount; ++i) {
      std::string line = SpecialtyLines[static_cast<std::size_t>(i)];
      std::replace(line.begin(), line.end(), '~', '"');
      out.Add(line);
    }
    out.Add(BindLine(SpecialScripts(r, 2), (holdPair ? "+special" : "special") + ThreeDigits(number)));
  }
  out.Add("");

  // Custom: a comment with the name and the line count, the user's lines,
  // and the bind line. The lines themselves are the script; no alias of the
  // bind target is written.
  const int customRows = RowCount(ScriptKind::Custom);
  out.Add("// Custom Scripts -" + ThreeDigits(customRows));
  for (int r = 1; r <= customRows; ++r) {
    const int lines = CustomTableLines(r);
    out.Add("// " + OneLine(CustomScripts(r, 1)) + " -" + ThreeDigits(lines));
    for (int i = 1; i <= lines; ++i) out.Add(OneLine(CustomScripts(r, 3 + i)));
    out.Add(BindLine(CustomScripts(r, 2), "custom" + ThreeDigits(r)));
  }
  out.Add("");

  return std::move(out.Text());
}

bool Model::WriteScriptFile() {
  if (ScriptFileName.empty()) return false;
  const std::string text = ScriptFileText();
  TextFile file;
  if (!file.Open(CstrikePath + ScriptFileName, TextFile::Mode::Write)) return false;
  file.Write(text);
  return file.Close();
}

}  // namespace halvorn
