// Reads a script file written by the script writer back into the document.
// The file is walked line by line at the places where the writer put its
// lines: the section headers give the counts, and each row is rebuilt from
// its alias and bind lines (the fixed buy aliases and the specialty aliases
// are skipped). Lines are read whole, so a chat message or custom line that
// holds a comma or starts with a double quote comes back as it was written.
// A chat message and a custom script's name come back as the writer writes
// them (SayableChar), so the list, the editors and the file show one text.
//
// The file is read into tables of its own, which take the place of the
// document's rows only when the whole file has been read; rows above the new
// counts keep what they held. Anything unexpected (a short line, a count that
// is not three digits or above 100, a buy line of more than five equipment
// items, a custom script of more than 97 lines, a specialty number of 000 or
// above 100, the file ending early) abandons the
// load with one message and leaves the document as it was.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model.h"
#include "ReadTable.h"
#include "TextCase.h"
#include "TextReader.h"

namespace halvorn {
namespace {

constexpr const char* kLoadFailed =
    "Cannot load specified file. Either no file is currently selected, else it was not created using the "
    "current version of this program.";

constexpr std::string_view kBindStart = "bind \"";

constexpr const char* kPistolCodes[] = {"11", "12", "13", "14", "15"};
// When a line names several primary weapons, the last of this order wins.
constexpr const char* kPrimaryCodes[] = {"21", "22", "31", "32", "33", "35", "41", "42", "45", "46", "47", "51"};
constexpr const char* kEquipmentCodes[] = {"81", "82", "83", "84", "85", "86", "87"};
constexpr int kEquipmentColumns = 5;  // columns 6 to 10

// Weapon catalogue entries in use, radio catalogue entries in use.
constexpr int kWeaponEntries = 24;
constexpr int kRadioEntries = 21;

// A whole file's worth of the five tables.
struct ReadDocument {
  ReadTable<10> BuyScripts;
  ReadTable<2> RadioScripts;
  ReadTable<3> ChatScripts;
  ReadTable<2> SpecialScripts;
  ReadTable<100> CustomScripts;

  // The document takes the counts and rows; nothing else of it changes.
  void MoveInto(ScriptDocument& doc) {
    doc.BuyCount = static_cast<int16_t>(BuyScripts.Rows());
    doc.RadioCount = static_cast<int16_t>(RadioScripts.Rows());
    doc.ChatCount = static_cast<int16_t>(ChatScripts.Rows());
    doc.SpecialCount = static_cast<int16_t>(SpecialScripts.Rows());
    doc.CustomCount = static_cast<int16_t>(CustomScripts.Rows());
    BuyScripts.MoveInto(doc.BuyScripts);
    RadioScripts.MoveInto(doc.RadioScripts);
    ChatScripts.MoveInto(doc.ChatScripts);
    SpecialScripts.MoveInto(doc.SpecialScripts);
    CustomScripts.MoveInto(doc.CustomScripts);
  }
};

// Thrown inside the reader; LoadScriptFile turns it into the one message.
struct BadScriptFile {};

[[noreturn]] void Fail() { throw BadScriptFile{}; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int Occurrences(std::string_view text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The value of exactly three decimal digits.
int ThreeDigits(std::string_view digits) {
  if (digits.size() != 3) Fail();
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') Fail();
    value = value * 10 + (c - '0');
  }
  return value;
}

// The digit right after `at + length`, 0 when there is none or it is no digit.
int DigitAfter(std::string_view text, std::size_t at, std::size_t length) {
  const std::size_t i = at + length;
  if (i < text.size() && text[i] >= '0' && text[i] <= '9') return text[i] - '0';
  return 0;
}

// The digit after the last occurrence of `part`, 0 when there is none.
int DigitAfterLast(std::string_view text, std::string_view part) {
  int digit = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    digit = DigitAfter(text, at, part.size());
  return digit;
}

// The value of a two-digit code, or -1 when `code` is no such code.
int CodeValue(std::string_view code) {
  if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return -1;
  return (code[0] - '0') * 10 + (code[1] - '0');
}

// What a buy alias line names: how often "gun" stands before each two-digit
// code, and how often "ammo1" and "ammo2" stand in it. One walk over the
// line answers every question of the reader.
class BuyPieces {
 public:
  explicit BuyPieces(std::string_view line) {
    for (std::size_t at = line.find("gun"); at != std::string_view::npos; at = line.find("gun", at + 3)) {
      const int code = CodeValue(line.substr(at + 3, 2));
      if (code >= 0) ++guns_[static_cast<std::size_t>(code)];
    }
    ammo1_ = Occurrences(line, "ammo1");
    ammo2_ = Occurrences(line, "ammo2");
  }

  // The times "gun" & code stands in the line.
  int Guns(std::string_view code) const { return guns_.at(static_cast<std::size_t>(CodeValue(code))); }
  int Ammo1() const { return ammo1_; }
  int Ammo2() const { return ammo2_; }

 private:
  std::array<int, 100> guns_{};
  int ammo1_ = 0;
  int ammo2_ = 0;
};

// Keys as the key-capture box gives them: single letters are upper case, "<"
// is the comma key in files of older versions (the key box never gives "<"
// itself), and Caps Lock is "CAPSLOCK", the game's name, also where an older
// file wrote "CAPS", which the game does not know.
void KeyFromFileForm(std::string& key) {
  key = key == "<" ? std::string(",") : AsciiUpper(key);
  if (key == "CAPS") key = "CAPSLOCK";
}

class Reader {
 public:
  Reader(const Model& model, ReadDocument& doc, TextReader& file) : model_(model), doc_(doc), file_(file) {}

  void ReadAll() {
    const std::string_view first = Line();
    if (!first.starts_with(kScriptHead[0])) Fail();
    Line();  // credit
    Line();  // home page
    Line();  // empty
    ReadBuy();
    ReadRadio();
    ReadChat();
    ReadSpecialty();
    ReadCustom();
    KeysFromFileForm(doc_.BuyScripts);
    KeysFromFileForm(doc_.RadioScripts);
    KeysFromFileForm(doc_.ChatScripts);
    KeysFromFileForm(doc_.SpecialScripts);
    KeysFromFileForm(doc_.CustomScripts);
  }

 private:
  // The next line, valid while the file stays open.
  std::string_view Line() {
    if (const auto held = std::exchange(unread_, std::nullopt)) return *held;
    const auto line = file_.ReadLineView();
    if (!line) Fail();
    return *line;
  }

  // Gives `line`, the last one read, to the next Line() again.
  void Unread(std::string_view line) { unread_ = line; }

  // Whether `line` defines one of the fixed buy aliases.
  static bool IsFixedBuyAlias(std::string_view line) {
    if (!line.starts_with("alias ")) return false;
    const std::string_view rest = line.substr(6);
    return std::any_of(kFixedBuyAliases.begin(), kFixedBuyAliases.end(), [rest](const BuyAlias& alias) {
      const std::string_view name = alias.name;
      return rest.starts_with(name) && rest.size() > name.size() && rest[name.size()] == ' ';
    });
  }

  // The fixed buy aliases, dropped unread: every line up to the first that
  // defines none of them. Their number is not fixed: files of earlier
  // versions lack the gun46 line.
  void SkipFixedBuyAliases() {
    std::string_view line = Line();
    while (IsFixedBuyAlias(line)) line = Line();
    Unread(line);
  }

  template <int Columns>
  static void KeysFromFileForm(ReadTable<Columns>& table) {
    for (int r = 1; r <= table.Rows(); ++r) KeyFromFileForm(table(r, 2));
  }

  // A section header is its title and the count as three digits, 0 to 100.
  int SectionCount(std::string_view title) {
    const std::string_view header = Line();
    if (header.size() != title.size() + 3 || !header.starts_with(title)) Fail();
    const int count = ThreeDigits(header.substr(title.size()));
    if (count > kTableRows) Fail();
    return count;
  }

  // The section's empty line, then its header.
  int NextSectionCount(std::string_view title) {
    Line();
    return SectionCount(title);
  }

  // The key of a bind line: the text between its first two double quotes.
  // A bind line without a closing quote gives no key.
  std::string BindKey() {
    const std::string_view line = Line();
    if (!line.starts_with(kBindStart)) Fail();
    const std::string_view rest = line.substr(kBindStart.size());
    const std::size_t quote = rest.find('"');
    return quote == std::string_view::npos ? std::string() : std::string(rest.substr(0, quote));
  }

  // The full weapon catalogue text of a code; the code itself when the
  // catalogue does not know it.
  std::string WeaponText(const std::string& code) {
    if (!weaponsByCode_) {
      weaponsByCode_.emplace();
      for (int i = kWeaponEntries; i >= 1; --i) {  // the first entry of a code wins
        const std::string& entry = model_.WeaponCatalogue[static_cast<std::size_t>(i)];
        const int value = CodeValue(CatalogueCode(entry));
        if (value >= 0) (*weaponsByCode_)[static_cast<std::size_t>(value)] = &entry;
      }
    }
    const int value = CodeValue(code);
    const std::string* entry = value >= 0 ? (*weaponsByCode_)[static_cast<std::size_t>(value)] : nullptr;
    return entry ? *entry : code;
  }

  void ReadBuy() {
    auto& t = doc_.BuyScripts;
    t.SetRows(SectionCount("// Buy Scripts -"));
    SkipFixedBuyAliases();
    for (int r = 1; r <= t.Rows(); ++r) {
      const BuyPieces alias(Line());
      for (const char* code : kPistolCodes) {
        if (alias.Guns(code) > 0) t(r, 4) = code;
      }
      for (const char* code : kPrimaryCodes) {
        if (alias.Guns(code) > 0) t(r, 1) = code;
      }
      // Equipment in catalogue order, an item bought twice kept twice. A
      // line that buys more than the five columns hold is no script of ours.
      int column = 6;
      for (const char* code : kEquipmentCodes) {
        for (int n = alias.Guns(code); n > 0; --n) {
          if (column == 6 + kEquipmentColumns) Fail();
          t(r, column++) = code;
        }
      }
      t(r, 3) = std::to_string(alias.Ammo1());
      t(r, 5) = std::to_string(alias.Ammo2());
      for (int c : {1, 4, 6, 7, 8, 9, 10}) {
        if (!t(r, c).empty()) t(r, c) = WeaponText(t(r, c));
      }
      t(r, 2) = BindKey();
    }
  }

  void ReadRadio() {
    auto& t = doc_.RadioScripts;
    t.SetRows(NextSectionCount("// Radio Scripts -"));
    for (int r = 1; r <= t.Rows(); ++r) {
      const std::string_view alias = Line();
      // The alias name ("radio" and the row number) comes first, the radio
      // command of the body last; the last one of each counts.
      const int menu = DigitAfterLast(alias, "radio");
      const int item = DigitAfterLast(alias, "menuselect ");
      const std::string code = std::to_string(menu) + std::to_string(item);
      for (int i = 1; i <= kRadioEntries; ++i) {
        const std::string& entry = model_.RadioCatalogue[static_cast<std::size_t>(i)];
        if (CatalogueCode(entry) == code) t(r, 1) = entry;
      }
      t(r, 2) = BindKey();
    }
  }

  void ReadChat() {
    auto& t = doc_.ChatScripts;
    t.SetRows(NextSectionCount("// Chat Scripts -"));
    for (int r = 1; r <= t.Rows(); ++r) {
      const std::string_view alias = Line();
      if (alias.empty()) Fail();
      // The body runs from the first double quote to the closing one at the
      // end of the line; it starts with the say command, the rest is the
      // message, whatever it holds.
      const std::string_view trimmed = alias.substr(0, alias.size() - 1);
      const std::size_t open = trimmed.find('"');
      const std::string_view body = open == std::string_view::npos ? std::string_view() : trimmed.substr(open + 1);
      std::optional<std::string_view> message;
      if (body.starts_with("say_team ")) {
        t(r, 3) = "Team";
        message = body.substr(9);
      } else if (body.starts_with("say ")) {
        t(r, 3) = "All";
        message = body.substr(4);
      } else {
        // Not a line of ours: take what follows the last say command.
        const bool team = Contains(alias, "say_team");
        const std::string_view say = team ? "say_team " : "say ";
        t(r, 3) = team ? "Team" : "All";
        const std::size_t at = trimmed.rfind(say);
        if (at != std::string_view::npos) message = trimmed.substr(at + say.size());
      }
      if (message) t(r, 1) = SayableText(std::string(*message));
      t(r, 2) = BindKey();
    }
  }

  void ReadSpecialty() {
    auto& t = doc_.SpecialScripts;
    t.SetRows(NextSectionCount("// Specialty Scripts -"));
    for (int r = 1; r <= t.Rows(); ++r) {
      // Skip the specialty's alias lines up to its bind line; a comment line
      // here means the next section has begun.
      std::string_view line = Line();
      while (!line.starts_with("bind ")) {
        if (line.starts_with("//")) Fail();
        line = Line();
      }
      // bind "<key>" "<target>", the target ending with the three digits of
      // the specialty number.
      const std::string_view rest = line.size() > 6 ? line.substr(6) : std::string_view();
      if (rest.size() < 4) Fail();
      const std::size_t quote = rest.find('"');
      t(r, 2) = quote == std::string_view::npos ? rest : rest.substr(0, quote);
      const int number = ThreeDigits(rest.substr(rest.size() - 4, 3));
      if (number < 1 || number > kTableRows) Fail();
      t(r, 1) = model_.SpecialCatalogue[static_cast<std::size_t>(number)];  // empty past the catalogue
    }
  }

  void ReadCustom() {
    auto& t = doc_.CustomScripts;
    t.SetRows(NextSectionCount("// Custom Scripts -"));
    for (int r = 1; r <= t.Rows(); ++r) {
      // "// <name> -<nnn>"
      const std::string_view comment = Line();
      if (comment.size() < 8) Fail();
      const std::string_view count = comment.substr(comment.size() - 3);
      const int lines = ThreeDigits(count);
      if (lines > kMaxCustomLines) Fail();
      t(r, 3) = count;
      t(r, 1) = SayableText(std::string(comment.substr(3, comment.size() - 8)));
      for (int i = 1; i <= lines; ++i) t(r, 3 + i) = Line();
      t(r, 2) = BindKey();
    }
  }

  const Model& model_;
  ReadDocument& doc_;
  TextReader& file_;
  // The weapon catalogue's entries by their codes' values, made when first
  // needed.
  std::optional<std::array<const std::string*, 100>> weaponsByCode_;
  // A line read and given back (Unread).
  std::optional<std::string_view> unread_;
};

}  // namespace

bool IsHalvornScriptFile(const std::string& path) {
  TextReader file;
  if (!file.Open(path)) return false;
  return std::all_of(kScriptHead.begin(), kScriptHead.end(), [&file](std::string_view start) {
    const auto line = file.ReadLineView();
    return line && line->starts_with(start);
  });
}

bool Model::LoadScriptFile() {
  ReadDocument read;
  bool ok = false;
  if (!ScriptFileName.empty()) {
    TextReader file;
    if (file.Open(CstrikePath + ScriptFileName)) {
      try {
        Reader(*this, read, file).ReadAll();
        ok = true;
      } catch (const BadScriptFile&) {
        ok = false;
      } catch (const std::out_of_range&) {  // a table address gone wrong: the load fails, nothing is harmed
        ok = false;
      }
      file.Close();
    }
  }
  if (!ok) {
    ShowMessage(kLoadFailed);
    return false;
  }
  read.MoveInto(*this);
  DocumentChanged = false;
  DocumentFile = CstrikePath + ScriptFileName;
  RefreshList();
  if (ui != nullptr) ui->CloseLoadDialog();
  return true;
}

}  // namespace halvorn
