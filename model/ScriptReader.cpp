// Reads a script file written by the script writer back into the document.
// The file is walked line by line at the places where the writer put its
// lines: the section headers give the counts, and each row is rebuilt from
// its alias and bind lines (the fixed buy aliases and the specialty aliases
// are skipped). Lines are read whole, so a chat message or custom line that
// holds a comma or starts with a double quote comes back as it was written.
//
// The file is read into a copy of the document, which replaces the document
// only when the whole file has been read. Anything unexpected (a short line,
// a count that is not three digits or above 100, a custom script of more than
// 97 lines, a specialty number of 000 or above 100, the file ending early)
// abandons the load with one message and leaves the document as it was.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Model.h"
#include "TextCase.h"
#include "TextFile.h"

namespace halvorn {
namespace {

constexpr const char* kLoadFailed =
    "Cannot load specified file. Either no file is currently selected, else it was not created using the "
    "current version of this program.";

constexpr std::string_view kFirstLineStart = "// Product of Halvorn V";
constexpr std::string_view kBindStart = "bind \"";

constexpr const char* kPistolCodes[] = {"11", "12", "13", "14", "15"};
// When a line names several primary weapons, the last of this order wins.
constexpr const char* kPrimaryCodes[] = {"21", "22", "31", "32", "33", "35", "41", "42", "45", "46", "47", "51"};
constexpr const char* kEquipmentCodes[] = {"81", "82", "83", "84", "85", "86", "87"};
constexpr int kEquipmentColumns = 5;  // columns 6 to 10

// Weapon catalogue entries in use, radio catalogue entries in use.
constexpr int kWeaponEntries = 24;
constexpr int kRadioEntries = 21;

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

// Keys as the key-capture box gives them: the file's "<" is the comma key,
// single letters are upper case.
void KeyFromFileForm(std::string& key) {
  key = key == "<" ? std::string(",") : AsciiUpper(key);
}

class Reader {
 public:
  Reader(const Model& model, ScriptDocument& doc, TextFile& file) : model_(model), doc_(doc), file_(file) {}

  void ReadAll() {
    const std::string first = Line();
    if (first.compare(0, kFirstLineStart.size(), kFirstLineStart) != 0) Fail();
    Line();  // credit
    Line();  // home page
    Line();  // empty
    ReadBuy();
    ReadRadio();
    ReadChat();
    ReadSpecialty();
    ReadCustom();
    for (ScriptKind kind : kAllKinds) {
      for (int r = 1; r <= doc_.Count(kind); ++r) KeyFromFileForm(doc_.Key(kind, r));
    }
  }

 private:
  std::string Line() {
    auto line = file_.ReadLine();
    if (!line) Fail();
    return std::move(*line);
  }

  // A section header is its title and the count as three digits, 0 to 100.
  int16_t SectionCount(std::string_view title) {
    const std::string header = Line();
    if (header.size() != title.size() + 3 || header.compare(0, title.size(), title) != 0) Fail();
    const int count = ThreeDigits(std::string_view(header).substr(title.size()));
    if (count > kTableRows) Fail();
    return static_cast<int16_t>(count);
  }

  // The section's empty line, then its header.
  int16_t NextSectionCount(std::string_view title) {
    Line();
    return SectionCount(title);
  }

  // The key of a bind line: the text between its first two double quotes.
  // A bind line without a closing quote gives no key.
  std::string BindKey() {
    const std::string line = Line();
    if (line.compare(0, kBindStart.size(), kBindStart) != 0) Fail();
    const std::string rest = line.substr(kBindStart.size());
    const std::size_t quote = rest.find('"');
    return quote == std::string::npos ? std::string() : rest.substr(0, quote);
  }

  // The full weapon catalogue text of a code; the code itself when the
  // catalogue does not know it.
  std::string WeaponText(const std::string& code) const {
    for (int i = 1; i <= kWeaponEntries; ++i) {
      if (CatalogueCode(model_.WeaponCatalogue[static_cast<std::size_t>(i)]) == code)
        return model_.WeaponCatalogue[static_cast<std::size_t>(i)];
    }
    return code;
  }

  void ReadBuy() {
    doc_.BuyCount = SectionCount("// Buy Scripts -");
    for (int i = 0; i < 26; ++i) Line();  // the fixed buy aliases
    for (int r = 1; r <= doc_.BuyCount; ++r) {
      const std::string alias = Line();
      auto& t = doc_.BuyScripts;
      t.ClearRow(r);
      for (const char* code : kPistolCodes) {
        if (Contains(alias, std::string("gun") + code)) t(r, 4) = code;
      }
      for (const char* code : kPrimaryCodes) {
        if (Contains(alias, std::string("gun") + code)) t(r, 1) = code;
      }
      // Equipment in catalogue order, an item bought twice kept twice, as
      // many as the five columns hold.
      int column = 6;
      for (const char* code : kEquipmentCodes) {
        for (int n = Occurrences(alias, std::string("gun") + code); n > 0 && column < 6 + kEquipmentColumns; --n)
          t(r, column++) = code;
      }
      t(r, 3) = std::to_string(Occurrences(alias, "ammo1"));
      t(r, 5) = std::to_string(Occurrences(alias, "ammo2"));
      for (int c : {1, 4, 6, 7, 8, 9, 10}) {
        if (!t(r, c).empty()) t(r, c) = WeaponText(t(r, c));
      }
      t(r, 2) = BindKey();
    }
  }

  void ReadRadio() {
    doc_.RadioCount = NextSectionCount("// Radio Scripts -");
    for (int r = 1; r <= doc_.RadioCount; ++r) {
      const std::string alias = Line();
      auto& t = doc_.RadioScripts;
      t.ClearRow(r);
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
    doc_.ChatCount = NextSectionCount("// Chat Scripts -");
    for (int r = 1; r <= doc_.ChatCount; ++r) {
      const std::string alias = Line();
      if (alias.empty()) Fail();
      auto& t = doc_.ChatScripts;
      t.ClearRow(r);
      // The body runs from the first double quote to the closing one at the
      // end of the line; it starts with the say command, the rest is the
      // message, whatever it holds.
      const std::string trimmed = alias.substr(0, alias.size() - 1);
      const std::size_t open = trimmed.find('"');
      const std::string body = open == std::string::npos ? std::string() : trimmed.substr(open + 1);
      if (body.starts_with("say_team ")) {
        t(r, 3) = "Team";
        t(r, 1) = body.substr(9);
      } else if (body.starts_with("say ")) {
        t(r, 3) = "All";
        t(r, 1) = body.substr(4);
      } else {
        // Not a line of ours: take what follows the last say command.
        const bool team = Contains(alias, "say_team");
        const std::string_view say = team ? "say_team " : "say ";
        t(r, 3) = team ? "Team" : "All";
        const std::size_t at = trimmed.rfind(say);
        if (at != std::string::npos) t(r, 1) = trimmed.substr(at + say.size());
      }
      t(r, 2) = BindKey();
    }
  }

  void ReadSpecialty() {
    doc_.SpecialCount = NextSectionCount("// Specialty Scripts -");
    for (int r = 1; r <= doc_.SpecialCount; ++r) {
      auto& t = doc_.SpecialScripts;
      t.ClearRow(r);
      // Skip the specialty's alias lines up to its bind line; a comment line
      // here means the next section has begun.
      std::string line = Line();
      while (!line.starts_with("bind ")) {
        if (line.starts_with("//")) Fail();
        line = Line();
      }
      // bind "<key>" "<target>", the target ending with the three digits of
      // the specialty number.
      const std::string rest = line.size() > 6 ? line.substr(6) : std::string();
      if (rest.size() < 4) Fail();
      const std::size_t quote = rest.find('"');
      t(r, 2) = quote == std::string::npos ? rest : rest.substr(0, quote);
      const int number = ThreeDigits(std::string_view(rest).substr(rest.size() - 4, 3));
      if (number < 1 || number > kTableRows) Fail();
      t(r, 1) = model_.SpecialCatalogue[static_cast<std::size_t>(number)];  // empty past the catalogue
    }
  }

  void ReadCustom() {
    doc_.CustomCount = NextSectionCount("// Custom Scripts -");
    for (int r = 1; r <= doc_.CustomCount; ++r) {
      // "// <name> -<nnn>"
      const std::string comment = Line();
      if (comment.size() < 8) Fail();
      auto& t = doc_.CustomScripts;
      t.ClearRow(r);
      const std::string count = comment.substr(comment.size() - 3);
      const int lines = ThreeDigits(count);
      if (lines > kMaxCustomLines) Fail();
      t(r, 3) = count;
      t(r, 1) = comment.substr(3, comment.size() - 8);
      for (int i = 1; i <= lines; ++i) t(r, 3 + i) = Line();
      t(r, 2) = BindKey();
    }
  }

  const Model& model_;
  ScriptDocument& doc_;
  TextFile& file_;
};

}  // namespace

bool Model::LoadScriptFile() {
  ScriptDocument scratch = *this;
  bool ok = false;
  if (!ScriptFileName.empty()) {
    TextFile file;
    if (file.Open(CstrikePath + ScriptFileName, TextFile::Mode::Read)) {
      try {
        Reader(*this, scratch, file).ReadAll();
        ok = true;
      } catch (const BadScriptFile&) {
        ok = false;
      }
      file.Close();
    }
  }
  if (!ok) {
    ShowMessage(kLoadFailed);
    return false;
  }
  static_cast<ScriptDocument&>(*this) = std::move(scratch);
  RefreshList();
  if (ui != nullptr) ui->CloseLoadDialog();
  return true;
}

}  // namespace halvorn
