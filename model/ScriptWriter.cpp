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
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "Model.h"
#include "TextCase.h"
#include "ReplacedFile.h"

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
// A chat message or a custom script's name: a cell the console never runs
// any part of (SayableChar), in plain letters in a file the game may read
// line by line (PlainLetters).
struct Said {
  std::string_view text;
};
// A key: one-character keys in lower case, key names unchanged. The comma
// key stays a comma, the name the game binds it by; our reader takes bind
// lines whole, so the comma between the quotes splits nothing.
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
  FileText(std::size_t expected, bool plainLetters) : plainLetters_(plainLetters) { text_.reserve(expected); }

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
    if (plainLetters_ && HasBytesPastAscii(std::string_view(text_).substr(from))) {
      const std::string plain = PlainLetters(std::string_view(text_).substr(from));
      text_.replace(from, std::string::npos, plain);
    }
    return *this;
  }

  FileText& operator<<(FileKey file) {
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
  bool plainLetters_;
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

// Writes the document section by section, each kind's rows the way the
// script reader takes them back, one function per section on both sides.
class Writer {
 public:
  // The model is not changed, apart from its SpecialtyLines, which the
  // specialty section fills row by row.
  Writer(Model& model, FileText& out) : m_(model), out_(out) {}

  void WriteAll() {
    out_ << kScriptHead[0] << m_.ProgramVersion << " (2003)" << kEnd;
    out_ << kScriptHead[1] << "the Halvorn team (halvorn@example.org)" << kEnd;
    out_ << kScriptHead[2] << "http://halvorn.example.org/" << kEnd;
    out_ << kEnd;
    WriteBuy();
    WriteRadio();
    WriteChat();
    WriteSpecialty();
    WriteCustom();
  }

 private:
  // A section's header: its title and the count as three digits; gives the
  // count. Each section writes its rows after it and ends with an empty line.
  int SectionHeader(std::string_view title, ScriptKind kind) {
    const int rows = m_.RowCount(kind);
    out_ << title << Three{rows} << kEnd;
    return rows;
  }

  // bind "<key>" "<target><nnn>"
  void BindLine(const std::string& key, std::string_view target, int number) {
    out_ << "bind \"" << FileKey{key} << "\" \"" << target << Three{number} << "\"" << kEnd;
  }

  // A weapon of a buy row, when it has one: the weapon, the menus closed,
  // then `ammo` once per extra clip.
  void WeaponWithClips(const std::string& weapon, const std::string& clips, std::string_view ammo) {
    if (weapon.empty()) return;
    out_ << "gun" << Cell{CatalogueCode(weapon)} << "; mcl; mcl; mcl; ";
    for (int i = ExtraClips(clips); i > 0; --i) out_ << ammo;
  }

  // The fixed aliases, then per row the items it buys and mcl to close the
  // menus.
  void WriteBuy() {
    const auto& t = m_.BuyScripts;
    const int rows = SectionHeader("// Buy Scripts -", ScriptKind::Buy);
    for (const BuyAlias& alias : kFixedBuyAliases)
      out_ << "alias " << alias.name << " \"" << alias.body << "\"" << kEnd;
    for (int r = 1; r <= rows; ++r) {
      out_ << "alias buy" << Three{r} << " \"";
      WeaponWithClips(t(r, 1), t(r, 3), "ammo1; ");
      WeaponWithClips(t(r, 4), t(r, 5), "ammo2; ");
      for (int c = 6; c <= 10; ++c) {
        if (!t(r, c).empty()) out_ << "gun" << Cell{CatalogueCode(t(r, c))} << "; ";
      }
      out_ << "mcl; mcl; mcl\"" << kEnd;
      BindLine(t(r, 2), "buy", r);
    }
    out_ << kEnd;
  }

  // The first code digit opens the radio menu, the second picks the message.
  void WriteRadio() {
    const auto& t = m_.RadioScripts;
    const int rows = SectionHeader("// Radio Scripts -", ScriptKind::Radio);
    for (int r = 1; r <= rows; ++r) {
      const std::string code = CatalogueCode(t(r, 1));
      const std::string_view menu = std::string_view(code).substr(0, 1);
      const std::string_view item = code.size() > 1 ? std::string_view(code).substr(1, 1) : std::string_view();
      out_ << "alias radio" << Three{r} << " \"radio" << Cell{menu} << "; menuselect " << Cell{item} << "; mcl\""
           << kEnd;
      BindLine(t(r, 2), "radio", r);
    }
    out_ << kEnd;
  }

  void WriteChat() {
    const auto& t = m_.ChatScripts;
    const int rows = SectionHeader("// Chat Scripts -", ScriptKind::Chat);
    for (int r = 1; r <= rows; ++r) {
      out_ << "alias chat" << Three{r} << " \"" << (t(r, 3) == "Team" ? "say_team " : "say ") << Said{t(r, 1)}
           << "\"" << kEnd;
      BindLine(t(r, 2), "chat", r);
    }
    out_ << kEnd;
  }

  // The specialty's fixed alias lines, then the bind line to its number.
  void WriteSpecialty() {
    const auto& t = m_.SpecialScripts;
    const int rows = SectionHeader("// Specialty Scripts -", ScriptKind::Specialty);
    for (int r = 1; r <= rows; ++r) {
      int16_t number = static_cast<int16_t>(m_.SpecialtyNumber(t(r, 1)));
      if (number == 0) number = kFirstUnusedSpecialty;
      // Start each row afresh, so a row without lines of its own never
      // repeats the lines of the row before it.
      int16_t lineCount = 0;
      bool holdPair = false;
      m_.BuildSpecialtyLines(number, lineCount, holdPair);
      for (int i = 1; i <= lineCount; ++i)
        out_ << TildesAsQuotes{m_.SpecialtyLines[static_cast<std::size_t>(i)]} << kEnd;
      BindLine(t(r, 2), holdPair ? "+special" : "special", number);
    }
    out_ << kEnd;
  }

  // A comment with the name and the line count, the user's lines, and the
  // bind line. The lines themselves are the script; no alias of the bind
  // target is written.
  void WriteCustom() {
    const auto& t = m_.CustomScripts;
    const int rows = SectionHeader("// Custom Scripts -", ScriptKind::Custom);
    for (int r = 1; r <= rows; ++r) {
      const int lines = m_.CustomTableLines(r);
      // The console splits the comment line at a ";" before it sees the
      // "//", so the name is kept from running like a chat message.
      out_ << "// " << Said{t(r, 1)} << " -" << Three{lines} << kEnd;
      for (int i = 1; i <= lines; ++i) out_ << Cell{t(r, 3 + i)} << kEnd;
      BindLine(t(r, 2), "custom", r);
    }
    out_ << kEnd;
  }

  Model& m_;
  FileText& out_;
};

}  // namespace

const std::array<std::string_view, 3> kScriptHead = {"// Product of Halvorn V", "// Created by ", "// Homepage: "};

// The two-weapon team entries (15, 32, 41, 42, 47) buy both items of their
// menu.
const std::array<BuyAlias, 27> kFixedBuyAliases = {{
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
    {"gun46", "buy; menuselect 4; menuselect 6"},
    {"gun47", "buy; menuselect 4; menuselect 7; buy; menuselect 4; menuselect 8"},
    {"gun51", "buy; menuselect 5; menuselect 1"},
    {"gun81", "buy; menuselect 8; menuselect 1"},
    {"gun82", "buy; menuselect 8; menuselect 2"},
    {"gun83", "buy; menuselect 8; menuselect 3"},
    {"gun84", "buy; menuselect 8; menuselect 4"},
    {"gun85", "buy; menuselect 8; menuselect 5"},
    {"gun86", "buy; menuselect 8; menuselect 6"},
    {"gun87", "buy; menuselect 8; menuselect 7"},
}};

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

namespace {

std::string WrittenText(Model& m, bool plainLetters) {
  FileText out(ExpectedFileSize(m), plainLetters);
  Writer(m, out).WriteAll();
  return out.Take();
}

// The texts that the file says or shows and the game must never run: the
// chat messages and the custom scripts' names, each handed to `visit` with
// its kind, row and cell.
template <class Visit>
void ForEachSaidText(Model& m, const Visit& visit) {
  for (int r = 1; r <= m.RowCount(ScriptKind::Chat); ++r) visit(ScriptKind::Chat, r, m.ChatScripts(r, 1));
  for (int r = 1; r <= m.RowCount(ScriptKind::Custom); ++r) visit(ScriptKind::Custom, r, m.CustomScripts(r, 1));
}

// The file's text; `plainLetters` tells whether its said texts are written
// in plain letters, as they are when the file is too large to be read whole
// and one of them has a letter past ASCII.
std::string FileTextOf(Model& m, bool& plainLetters) {
  std::string text = WrittenText(m, false);
  plainLetters = false;
  if (text.size() <= kWholeReadBytes) return text;
  ForEachSaidText(m, [&](ScriptKind, int, const std::string& said) {
    plainLetters = plainLetters || HasBytesPastAscii(said);
  });
  return plainLetters ? WrittenText(m, true) : text;
}

// The scripts listed by name in the note; the others are counted.
constexpr int kNotedScripts = 6;

// Gives the document's said texts the plain letters the file was written
// with; tells which scripts changed, and why.
std::string TakePlainLetters(Model& m) {
  std::string list;
  int changed = 0;
  ForEachSaidText(m, [&](ScriptKind kind, int row, std::string& said) {
    if (!HasBytesPastAscii(said)) return;
    std::string plain = PlainLetters(said);
    if (++changed <= kNotedScripts)
      list +=
          "\r\n" + std::string(KindText(kind)) + " on " + m.Key(kind, row) + ": '" + said + "' is now '" + plain + "'";
    said = std::move(plain);
  });
  if (changed > kNotedScripts) list += "\r\nand " + std::to_string(changed - kNotedScripts) + " more.";
  m.RefreshList();
  static_assert(kWholeReadBytes == 12288, "the note names the size");
  return "The script file is larger than the game is sure to read in one piece (12,288 bytes). A larger file it "
         "reads line by line, ending a line at every letter outside plain A to Z and running the rest of the line "
         "as a command. So chat messages and custom script names are now written in plain letters:\r\n" +
         list;
}

}  // namespace

std::string Model::ScriptFileText() {
  bool plainLetters = false;
  return FileTextOf(*this, plainLetters);
}

bool Model::WriteScriptFile() {
  PlainLettersNote.clear();
  if (ScriptFileName.empty()) return false;
  bool plainLetters = false;
  const std::string text = FileTextOf(*this, plainLetters);
  ReplacedFile file;
  const std::string path = CstrikePath + ScriptFileName;
  if (!file.Open(path)) return false;
  file.Write(text);
  if (!file.Commit()) return false;
  DocumentChanged = false;
  DocumentFile = path;
  if (plainLetters) PlainLettersNote = TakePlainLetters(*this);
  return true;
}

}  // namespace halvorn
