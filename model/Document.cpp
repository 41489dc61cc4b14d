/*
 * Ties each ScriptKind to its own count, edit index, key cell and table in ScriptDocument, so
 * callers handle all five kinds through one set of methods, with Custom as the fallback of every
 * switch. Rows are numbered from 1, and the rows in use are the count clamped to 0..kTableRows.
 * DeleteRow moves later rows up one and then lowers the count. A custom row's column 3 holds its
 * line count as text, and that count sets how many more cells the row carries. Free helpers beside
 * it split catalogue entries, make text fit inside a console command, turn Windows-1252 bytes into
 * ASCII and end folder paths with one slash.
 */
#include <algorithm>
#include <charconv>

#include "Model.h"

namespace halvorn {

const char* KindText(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return "Buy Script";
    case ScriptKind::Radio: return "Radio Script";
    case ScriptKind::Chat: return "Chat Script";
    case ScriptKind::Specialty: return "Specialty Script";
    case ScriptKind::Custom: return "Custom Script";
  }
  // Reached only for a value outside the enum.
  return "";
}

int16_t& ScriptDocument::Count(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return BuyCount;
    case ScriptKind::Radio: return RadioCount;
    case ScriptKind::Chat: return ChatCount;
    case ScriptKind::Specialty: return SpecialCount;
    case ScriptKind::Custom: break;
  }
  // Custom, and any value outside the enum, falls through to the custom counter.
  return CustomCount;
}

int16_t ScriptDocument::Count(ScriptKind kind) const {
  // The const form reuses the non-const one, which only hands back a reference and changes
  // nothing.
  return const_cast<ScriptDocument*>(this)->Count(kind);
}

int16_t& ScriptDocument::EditIndex(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return BuyEditIndex;
    case ScriptKind::Radio: return RadioEditIndex;
    case ScriptKind::Chat: return ChatEditIndex;
    case ScriptKind::Specialty: return SpecialEditIndex;
    case ScriptKind::Custom: break;
  }
  return CustomEditIndex;
}

std::string& ScriptDocument::Key(ScriptKind kind, int row) {
  switch (kind) {
    // Column 2 holds the key in all five tables.
    case ScriptKind::Buy: return BuyScripts(row, 2);
    case ScriptKind::Radio: return RadioScripts(row, 2);
    case ScriptKind::Chat: return ChatScripts(row, 2);
    case ScriptKind::Specialty: return SpecialScripts(row, 2);
    case ScriptKind::Custom: break;
  }
  return CustomScripts(row, 2);
}

const std::string& ScriptDocument::Key(ScriptKind kind, int row) const {
  return const_cast<ScriptDocument*>(this)->Key(kind, row);
}

// Count is a stored int16, so a value of -3 gives 0 rows and one above kTableRows gives
// kTableRows.
int ScriptDocument::RowCount(ScriptKind kind) const { return std::clamp<int>(Count(kind), 0, kTableRows); }

int ScriptDocument::CustomLineCount(int row) const {
  const std::string& text = CustomScripts(row, 3);
  int value = 0;
  // Only text that is wholly a number counts: "12" gives 12, while "", "x" or "12 " give 0. A
  // negative number such as "-2" passes, and CustomTableLines clamps it.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

int ScriptDocument::CustomTableLines(int row) const { return std::clamp(CustomLineCount(row), 0, kMaxCustomLines); }

bool ScriptDocument::CanAddRow(ScriptKind kind) const { return Count(kind) < kTableRows; }

namespace {

// Moves rows row+1 .. last of `table` up one, `columns(i)` cells of row i.
template <int Columns, typename ColumnsOf>
void MoveRowsUp(ScriptTable<Columns>& table, int row, int last, ColumnsOf columns) {
  // Copies in rising order, so each row is read before it is overwritten. The last row keeps its
  // old cells, which the lowered count then hides.
  for (int i = row + 1; i <= last; ++i)
    for (int c = 1; c <= columns(i); ++c) table(i - 1, c) = table(i, c);
}

}  // namespace

bool ScriptDocument::DeleteRow(ScriptKind kind, int row) {
  const int last = RowCount(kind);
  if (row < 1 || row > last) return false;
  // all(n) gives a column function that answers n for every row.
  const auto all = [](int columns) { return [columns](int) { return columns; }; };
  switch (kind) {
    case ScriptKind::Buy: MoveRowsUp(BuyScripts, row, last, all(10)); break;
    case ScriptKind::Radio: MoveRowsUp(RadioScripts, row, last, all(2)); break;
    case ScriptKind::Chat: MoveRowsUp(ChatScripts, row, last, all(3)); break;
    case ScriptKind::Specialty: MoveRowsUp(SpecialScripts, row, last, all(2)); break;
    case ScriptKind::Custom:
      // A custom script is its name, key, line count and its own lines.
      MoveRowsUp(CustomScripts, row, last, [this](int i) { return 3 + CustomTableLines(i); });
      break;
  }
  --Count(kind);
  return true;
}

// For "12 Foo" the code is "12" and the short form skips three bytes to give "Foo"; text of three
// bytes or fewer has an empty short form.
std::string CatalogueCode(const std::string& text) { return text.substr(0, std::min<std::size_t>(2, text.size())); }

std::string CatalogueShortForm(const std::string& text) { return text.size() > 3 ? text.substr(3) : std::string(); }

// A ';' would part console commands and a '"' would close a quoted word, so neither may stay in
// text that goes into a command.
char SayableChar(char c) {
  if (c == ';') return '.';
  if (c == '"') return '\'';
  if (static_cast<unsigned char>(c) < ' ') return ' ';
  return c;
}

namespace {

// The plain forms of the bytes 0x80 to 0xFF of Windows-1252, in order; "?"
// for the five bytes the code page leaves unused. None holds a comma, a
// semicolon, a double quote or a control character.
constexpr std::array<const char*, 128> kPlainForms = {
    "EUR", "?",  "'",   "f",   "'",   "...", "+",   "+",   "^",   "%",   "S",  "<",   "OE",  "?",  "Z",   "?",
    "?",   "'",  "'",   "'",   "'",   "*",   "-",   "-",   "~",   "TM",  "s",  ">",   "oe",  "?",  "z",   "Y",
    " ",   "!",  "c",   "GBP", "?",   "JPY", "|",   "S",   "'",   "(c)", "a",  "<<",  "-",   "-",  "(R)", "-",
    "o",   "+-", "2",   "3",   "'",   "u",   "P",   ".",   "'",   "1",   "o",  ">>",  "1/4", "1/2", "3/4", "?",
    "A",   "A",  "A",   "A",   "A",   "A",   "AE",  "C",   "E",   "E",   "E",  "E",   "I",   "I",  "I",   "I",
    "D",   "N",  "O",   "O",   "O",   "O",   "O",   "x",   "O",   "U",   "U",  "U",   "U",   "Y",  "TH",  "ss",
    "a",   "a",  "a",   "a",   "a",   "a",   "ae",  "c",   "e",   "e",   "e",  "e",   "i",   "i",  "i",   "i",
    "d",   "n",  "o",   "o",   "o",   "o",   "o",   "/",   "o",   "u",   "u",  "u",   "u",   "y",  "th",  "y",
};

}  // namespace

std::string PlainLetters(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // One byte may become up to three, so the reserve is only a lower bound.
    if (c < 0x80)
      plain += ch;
    else
      plain += kPlainForms[c - 0x80];
  }
  return plain;
}

bool HasBytesPastAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string SayableText(std::string text) {
  for (char& c : text) c = SayableChar(c);
  return text;
}

std::string AsFolder(std::string folder) {
  // An empty folder stays empty rather than becoming "/".
  if (folder.empty()) return folder;
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') folder.pop_back();
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace halvorn
