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
#include <cstring>
#include <string>
#include <string_view>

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

// Room for the lines of one row besides the texts of its cells: the alias
// and bind words, names and quotes, "gunNN; " pieces, line ends. A specialty
// row's fixed lines are the longest.
constexpr std::size_t kRowLines = 160;
constexpr std::size_t kSpecialtyRowLines = 400;
constexpr std::size_t kFixedLines = 2048;  // head, fixed buy aliases, section headers
constexpr std::size_t kAmmoPiece = 7;      // "ammo1; "

// The pieces of a line that go into the file in a form of their own.
// A count, row or specialty number: three digits, leading zeros.
struct Three {
  int n;
};
// A cell's text: a line end in it becomes a blank, so a cell never breaks
// the file into extra lines.
struct Cell {
  std::string_view text;
};
// A chat message: a cell that the game can only say (SayableChar).
struct Said {
  std::string_view text;
};
// A key: the comma key as "<" (a comma would split the line when it is read
// field by field), other one-character keys in lower case, key names
// unchanged.
struct FileKey {
  const std::string& key;
};
// A fixed specialty line, every "~" in it written as a double quote.
struct TildesAsQuotes {
  std::string_view line;
};
struct EndLine {};
constexpr EndLine kEnd;

// The file's text, built in one buffer sized for the whole document before
// the first line goes in; every piece of a line is appended in place.
class FileText {
 public:
  explicit FileText(std::size_t expected) { text_.reserve(expected); }

  FileText& operator<<(std::string_view piece) {
    text_.append(piece);
    return *this;
  }

  FileText& operator<<(Three number) {
    const int n = std::clamp(number.n, 0, 999);
    const char digits[3] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                            static_cast<char>('0' + n % 10)};
    text_.append(digits, 3);
    return *this;
  }

  FileText& operator<<(Cell cell) {
    const std::string_view text = cell.text;
    const std::size_t from = text_.size();
    text_.append(text);
    if (text.empty()) return *this;
    if (std::memchr(text.data(), '\r', text.size()) || std::memchr(text.data(), '\n', text.size())) {
      for (std::size_t i = from; i < text_.size(); ++i)
        if (text_[i] == '\r' || text_[i] == '\n') text_[i] = ' ';
    }
    return *this;
  }

  FileText& operator<<(Said message) {
    const std::size_t from = text_.size();
    *this << Cell{message.text};
    for (std::size_t i = from; i < text_.size(); ++i) text_[i] = SayableChar(text_[i]);
    return *this;
  }

  FileText& operator<<(FileKey file) {
    if (file.key == ",") return *this << "<";
    if (file.key.size() == 1) return *this << Cell{AsciiLower(file.key)};
    return *this << Cell{file.key};
  }

  FileText& operator<<(TildesAsQuotes fixed) {
    const std::size_t from = text_.size();
    text_.append(fixed.line);
    std::replace(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(), '~', '"');
    return *this;
  }

  FileText& operator<<(EndLine) { return *this << "\r\n"; }

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// What the file of the document will take, near enough to size its buffer.
std::size_t ExpectedFileSize(const Model& m) {
  std::size_t size = kFixedLines;
  for (int r = 1; r <= m.RowCount(ScriptKind::Buy); ++r) {
    size += kRowLines + kAmmoPiece * static_cast<std::size_t>(ExtraClips(m.BuyScripts(r, 3)) +
                                                              ExtraClips(m.BuyScripts(r, 5)));
    size += m.BuyScripts(r, 2).size();
  }
  for (int r = 1; r <= m.RowCount(ScriptKind::Radio); ++r) size += kRowLines + m.RadioScripts(r, 2).size();
  for (int r = 1; r <= m.RowCount(ScriptKind::Chat); ++r)
    size += kRowLines + m.ChatScripts(r, 1).size() + m.ChatScripts(r, 2).size();
  for (int r = 1; r <= m.RowCount(ScriptKind::Specialty); ++r)
    size += kSpecialtyRowLines + m.SpecialScripts(r, 2).size();
  for (int r = 1; r <= m.RowCount(ScriptKind::Custom); ++r) {
    size += kRowLines + m.CustomScripts(r, 1).size() + m.CustomScripts(r, 2).size();
    const int lines = m.CustomTableLines(r);
    for (int i = 1; i <= lines; ++i) size += m.CustomScripts(r, 3 + i).size() + 2;
  }
  return size;
}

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
  FileText out(ExpectedFileSize(*this));
  out << "// Product of Halvorn V" << ProgramVersion << " (2003)" << kEnd;
  out << "// Created by the Halvorn team (halvorn@example.org)" << kEnd;
  out << "// Homepage: http://halvorn.example.org/" << kEnd;
  out << kEnd;

  // Buy: the fixed aliases, then per row the items it buys and mcl to close
  // the menus.
  const int buyRows = RowCount(ScriptKind::Buy);
  out << "// Buy Scripts -" << Three{buyRows} << kEnd;
  for (const auto& alias : kFixedBuyAliases) out << "alias " << alias[0] << " \"" << alias[1] << "\"" << kEnd;
  for (int r = 1; r <= buyRows; ++r) {
    out << "alias buy" << Three{r} << " \"";
    if (!BuyScripts(r, 1).empty()) {
      out << "gun" << Cell{CatalogueCode(BuyScripts(r, 1))} << "; mcl; mcl; mcl; ";
      for (int i = ExtraClips(BuyScripts(r, 3)); i > 0; --i) out << "ammo1; ";
    }
    if (!BuyScripts(r, 4).empty()) {
      out << "gun" << Cell{CatalogueCode(BuyScripts(r, 4))} << "; mcl; mcl; mcl; ";
      for (int i = ExtraClips(BuyScripts(r, 5)); i > 0; --i) out << "ammo2; ";
    }
    for (int c = 6; c <= 10; ++c) {
      if (!BuyScripts(r, c).empty()) out << "gun" << Cell{CatalogueCode(BuyScripts(r, c))} << "; ";
    }
    out << "mcl; mcl; mcl\"" << kEnd;
    out << "bind \"" << FileKey{BuyScripts(r, 2)} << "\" \"buy" << Three{r} << "\"" << kEnd;
  }
  out << kEnd;

  // Radio: the first code digit opens the radio menu, the second picks the
  // message.
  const int radioRows = RowCount(ScriptKind::Radio);
  out << "// Radio Scripts -" << Three{radioRows} << kEnd;
  for (int r = 1; r <= radioRows; ++r) {
    const std::string code = CatalogueCode(RadioScripts(r, 1));
    const std::string_view menu = std::string_view(code).substr(0, 1);
    const std::string_view item = code.size() > 1 ? std::string_view(code).substr(1, 1) : std::string_view();
    out << "alias radio" << Three{r} << " \"radio" << Cell{menu} << "; menuselect " << Cell{item} << "; mcl\"" << kEnd;
    out << "bind \"" << FileKey{RadioScripts(r, 2)} << "\" \"radio" << Three{r} << "\"" << kEnd;
  }
  out << kEnd;

  const int chatRows = RowCount(ScriptKind::Chat);
  out << "// Chat Scripts -" << Three{chatRows} << kEnd;
  for (int r = 1; r <= chatRows; ++r) {
    out << "alias chat" << Three{r} << " \"" << (ChatScripts(r, 3) == "Team" ? "say_team " : "say ")
        << Said{ChatScripts(r, 1)} << "\"" << kEnd;
    out << "bind \"" << FileKey{ChatScripts(r, 2)} << "\" \"chat" << Three{r} << "\"" << kEnd;
  }
  out << kEnd;

  const int specialRows = RowCount(ScriptKind::Specialty);
  out << "// Specialty Scripts -" << Three{specialRows} << kEnd;
  for (int r = 1; r <= specialRows; ++r) {
    int16_t number = static_cast<int16_t>(SpecialtyNumber(SpecialScripts(r, 1)));
    if (number == 0) number = kFirstUnusedSpecialty;
    // Start each row afresh, so a row without lines of its own never
    // repeats the lines of the row before it.
    int16_t lineCount = 0;
    bool holdPair = false;
    BuildSpecialtyLines(number, lineCount, holdPair);
    for (int i = 1; i <= lineCount; ++i)
      out << TildesAsQuotes{SpecialtyLines[static_cast<std::size_t>(i)]} << kEnd;
    out << "bind \"" << FileKey{SpecialScripts(r, 2)} << "\" \"" << (holdPair ? "+special" : "special")
        << Three{number} << "\"" << kEnd;
  }
  out << kEnd;

  // Custom: a comment with the name and the line count, the user's lines,
  // and the bind line. The lines themselves are the script; no alias of the
  // bind target is written.
  const int customRows = RowCount(ScriptKind::Custom);
  out << "// Custom Scripts -" << Three{customRows} << kEnd;
  for (int r = 1; r <= customRows; ++r) {
    const int lines = CustomTableLines(r);
    out << "// " << Cell{CustomScripts(r, 1)} << " -" << Three{lines} << kEnd;
    for (int i = 1; i <= lines; ++i) out << Cell{CustomScripts(r, 3 + i)} << kEnd;
    out << "bind \"" << FileKey{CustomScripts(r, 2)} << "\" \"custom" << Three{r} << "\"" << kEnd;
  }
  out << kEnd;

  return out.Take();
}

bool Model::WriteScriptFile() {
  if (ScriptFileName.empty()) return false;
  const std::string text = ScriptFileText();
  TextFile file;
  const std::string path = CstrikePath + ScriptFileName;
  if (!file.Open(path, TextFile::Mode::Write)) return false;
  file.Write(text);
  if (!file.Close()) return false;
  DocumentChanged = false;
  DocumentFile = path;
  return true;
}

}  // namespace halvorn
