#pragma once
// The one place that holds Halvorn's document and settings for the whole run
// of the program: the five script tables with their counts and edit
// positions, the catalogues, the paths, and the game's key bindings. The
// windows read and write the members directly; the operations below are the
// rules that work on them. All text is single-byte (Windows-1252) as the files
// hold it; every folder string ends with "/". Folders are Windows-1252 too,
// except that a character the code page lacks is kept as the escape of
// platform/Codepage.h, so any folder of the file system can be held.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

class UserInterface;

constexpr int kTableRows = 100;       // rows per script table
constexpr int kMaxCustomLines = 97;   // lines of one custom script (columns 4 to 100)

enum class ScriptKind { Buy, Radio, Chat, Specialty, Custom };
constexpr std::array<ScriptKind, 5> kAllKinds = {ScriptKind::Buy, ScriptKind::Radio, ScriptKind::Chat,
                                                 ScriptKind::Specialty, ScriptKind::Custom};

// "Buy Script", "Radio Script", ... as the main list shows them.
const char* KindText(ScriptKind kind);

// Where cell (row, column) of a table of `rows` rows by `columns` columns,
// both numbered from 1, stands in its row-by-row cells. An address outside
// the table is a programming error and throws std::out_of_range, in every
// build; callers check their limits first.
inline std::size_t TableCellIndex(int row, int rows, int column, int columns) {
  if (row < 1 || row > rows || column < 1 || column > columns)
    throw std::out_of_range("table cell out of range");
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column - 1);
}

// A table of 100 rows by `Columns` text cells, rows and columns numbered from
// 1, every address checked (TableCellIndex).
template <int Columns>
class ScriptTable {
 public:
  static constexpr int kColumns = Columns;

  std::string& operator()(int row, int column) { return cells_.at(Index(row, column)); }
  const std::string& operator()(int row, int column) const { return cells_.at(Index(row, column)); }

  // Empties every cell of one row.
  void ClearRow(int row) {
    for (int c = 1; c <= Columns; ++c) (*this)(row, c).clear();
  }

  bool operator==(const ScriptTable&) const = default;

 private:
  static std::size_t Index(int row, int column) { return TableCellIndex(row, kTableRows, column, Columns); }

  std::vector<std::string> cells_ = std::vector<std::string>(kTableRows * Columns);
};

// The script document: the five tables, their counts and edit positions.
// Rows 1 to count are the document; rows above it are ignored by every reader.
struct ScriptDocument {
  // Buy: 1 primary weapon (catalogue text or empty), 2 key, 3 primary extra
  // clips ("0".."4", "6" = Max Ammo), 4 pistol, 5 pistol extra clips,
  // 6..10 equipment items.
  ScriptTable<10> BuyScripts;
  // Radio: 1 radio catalogue text, 2 key.
  ScriptTable<2> RadioScripts;
  // Chat: 1 message, 2 key, 3 "All" or "Team".
  ScriptTable<3> ChatScripts;
  // Specialty: 1 specialty catalogue text, 2 key.
  ScriptTable<2> SpecialScripts;
  // Custom: 1 name, 2 key, 3 line count n (as a number's text, "3" or "003"),
  // 4..3+n the lines.
  ScriptTable<100> CustomScripts;

  int16_t BuyCount = 0;
  int16_t RadioCount = 0;
  int16_t ChatCount = 0;
  int16_t SpecialCount = 0;
  int16_t CustomCount = 0;

  int16_t BuyEditIndex = 0;
  int16_t RadioEditIndex = 0;
  int16_t ChatEditIndex = 0;
  int16_t SpecialEditIndex = 0;
  int16_t CustomEditIndex = 0;

  int16_t& Count(ScriptKind kind);
  int16_t Count(ScriptKind kind) const;
  // The rows of a kind that are the document: its count held to 0..100, so
  // a damaged count never reaches past the table.
  int RowCount(ScriptKind kind) const;
  int16_t& EditIndex(ScriptKind kind);
  // The key (column 2) of row `row` of a kind's table.
  std::string& Key(ScriptKind kind, int row);
  const std::string& Key(ScriptKind kind, int row) const;
  // Column 3 of a custom row as a number (0 when it is no number).
  int CustomLineCount(int row) const;
  // The lines a custom row holds in its table: its line count held to 0..97.
  int CustomTableLines(int row) const;
  // Deletes row `row` of a kind: the later rows move up one, with all their
  // cells (a custom script with its own lines), and the count drops by one.
  // The row just past the new count keeps its old cells. False, and nothing
  // changed, when the row is not one of the document's.
  bool DeleteRow(ScriptKind kind, int row);
  // True while a kind's table has room for one more row. The windows ask this
  // before opening an editor for a new script.
  bool CanAddRow(ScriptKind kind) const;

  bool operator==(const ScriptDocument&) const = default;
};

// A catalogue text's code, its first two characters ("41" of
// "41-Light Rifle (AK47/Colt)"), and its short form, the text after the code
// and the dash, as the lists show it.
std::string CatalogueCode(const std::string& text);
std::string CatalogueShortForm(const std::string& text);

// The number of extra clips a buy row's clip cell holds ("0".."4", or "6" for
// Max Ammo): its leading digits after any blanks, held to 99; 0 when it
// starts with no digit.
int ExtraClips(const std::string& cell);

// A character of a chat message or a custom script's name as the script
// file holds it. The game's console splits every line at a ";" outside
// double quotes and runs what follows as a command of its own, before it
// looks for a "//" comment; and a double quote ends an alias body early. So
// ";" becomes "." and a double quote "'". A control character (a tab, say)
// becomes a blank: where the game reads a file line by line (see
// kWholeReadBytes) it ends a line there. Every other byte stays.
char SayableChar(char c);
// `text` with every character made a SayableChar.
std::string SayableText(std::string text);

// The largest script file the game is taken to read whole. The console reads
// a file whole when it fits its command buffer, 16,384 bytes less what still
// waits there (the rest of autoexec.cfg and of the files that ran it, for
// which 4,096 bytes are left); a larger file it reads line by line, and then
// it ends a line at every byte past ASCII and runs the rest of the line as a
// command. In a larger file chat messages and custom scripts' names are
// written in PlainLetters.
constexpr std::size_t kWholeReadBytes = 16384 - 4096;
// `text` (Windows-1252) with every byte past ASCII written in its plain form:
// a letter without its accent ("\xE9" as "e", "\xDF" as "ss"), a sign in
// plain characters ("\x80" as "EUR"). The plain forms hold no comma,
// semicolon, double quote or control character.
std::string PlainLetters(std::string_view text);
// True when a byte of `text` lies past ASCII (0x80 or above).
bool HasBytesPastAscii(std::string_view text);

// The buy aliases written at the head of every buy section, in the file's
// order: the two extra-clip aliases, "mcl" (closes the menus), then one
// "gun" alias per weapon catalogue code, named after the code (menu digit,
// item digit). Files of earlier versions lack "gun46".
struct BuyAlias {
  const char* name;
  const char* body;
};
extern const std::array<BuyAlias, 27> kFixedBuyAliases;

// How the three head lines begin that the script writer puts first in every
// script file: the program and its version, the credit, the home page.
extern const std::array<std::string_view, 3> kScriptHead;
// True when the file at `path` begins with those three lines: a script that
// Halvorn wrote. False when it cannot be read.
bool IsHalvornScriptFile(const std::string& path);

// The question Save As asks before a script replaces a file that stands
// under its name.
extern const char* const kReplaceQuestion;  // "File already exists. Replace?"
// The question Execute asks before the script replaces a file of its name
// that the open document neither came from nor was written to: it names the
// file and says that it is another script.
std::string ExecuteReplaceQuestion(const std::string& name);

// What is wrong with a name as the name of a script file in the game folder.
enum class NameFault {
  None,           // a name a script may be saved and linked under
  Empty,          // no name at all
  GameFile,       // one of the game's own configuration files
  BareExtension,  // nothing but ".cfg"
  NotAscii,       // a byte outside ASCII (IsAsciiName)
  NotPlain,       // no plain file name (IsPlainFileName)
  // What the game's exec refuses, in double quotes or not (ExecNameFault):
  Periods,        // a period other than the one before the extension ("cs1.6.cfg")
  PathSign,       // ":" or "~", which make no path the game opens
};
// The first of the faults above, in that order, that `name` has.
NameFault ScriptNameFault(const std::string& name);
// The faults of a name that the game's exec never runs, quoted or not: a
// path it refuses (":" or "~" PathSign, "\" or a leading "/" NotPlain), or a
// name whose extension, taken after its first period, is not "cfg" or "rc"
// (Periods). None for a name that exec runs; it may still need double quotes
// in the exec line (see ConsoleReader.h).
NameFault ExecNameFault(std::string_view name);
// Why a name with `fault` cannot be used, as a paragraph that the messages
// of the dialogs and of Execute share; empty for None, Empty and GameFile,
// whose messages say it themselves.
std::string NameFaultReason(NameFault fault);
// The refusal of one of the game's own configuration files, naming it.
std::string GameFileMessage(const std::string& name);
// The first paragraph of every message about a file of the game folder that
// could not be written: it names the file and the likely causes. Save As and
// Execute go on after it with what they left as it was.
std::string UnableToWrite(const std::string& file);

// A folder as the model keeps it: ending with exactly one "/". An empty
// folder stays empty (it names no folder), the root stays "/".
std::string AsFolder(std::string folder);

// One row of the main list: the texts of its three columns, and the script
// it shows, so that a row picked in the list names its script itself.
struct ListRow {
  std::string key;      // "Bind Key"
  std::string kind;     // "Script Type"
  std::string details;  // "Details"
  ScriptKind scriptKind = ScriptKind::Buy;
  int tableRow = 0;     // the row of scriptKind's table, from 1
  bool operator==(const ListRow&) const = default;
};

class Model : public ScriptDocument {
 public:
  // --- catalogues (entries from 1; unused slots are empty) ---
  std::array<std::string, 51> WeaponCatalogue;    // entries 1..24 used
  std::array<std::string, 101> RadioCatalogue;    // entries 1..21 used
  std::array<std::string, 101> SpecialCatalogue;  // entries 1..19 used

  // --- paths, version, settings ---
  std::string ScriptFileName;  // without folder; the file is CstrikePath + ScriptFileName
  // The file (a whole path) the open document was read from or last written
  // to during this run; empty for a document that has been neither, as after
  // start-up or New. Execute replaces only this file without asking.
  std::string DocumentFile;
  std::string AppPath;         // the program folder, ending with "/" (a path: see above)
  std::string CstrikePath;     // the game's cstrike folder, ending with "/" (a path: see above)
  std::string ProgramVersion;  // "2.3"
  int16_t IncludeConfigBinds = 0;
  int16_t HelpRequested = 0;

  // The keys the game's config.cfg binds, upper case, in the order of their
  // first bind commands.
  std::vector<std::string> ConfigBinds;
  int ConfigBindCount() const { return static_cast<int>(ConfigBinds.size()); }

  // Slots 1..3 used: the lines of one specialty script, "~" standing for a
  // double quote.
  std::array<std::string, 101> SpecialtyLines;

  // Where the program runs from; LoadSettings makes AppPath of it. Set by the
  // program at start, by tests to a folder of their own.
  std::string ProgramFolder;

  // The windows, as far as the model needs them. Must be set before any
  // operation that reaches the user.
  UserInterface* ui = nullptr;

  // --- catalogues ---
  void FillCatalogues();
  // The entry number (1..) of `text` in SpecialCatalogue, 0 when none matches.
  int SpecialtyNumber(const std::string& text) const;

  // --- specialty lines ---
  // For number 1..19: stores the lines in SpecialtyLines 1..k and sets k and
  // the hold-pair flag. Any other number changes nothing.
  void BuildSpecialtyLines(const int16_t& number, int16_t& lineCount, bool& holdPair);

  // --- script file ---
  // Writes the whole document to CstrikePath + ScriptFileName. The old file is
  // replaced only by a complete new one; false when the file could not be
  // written (the old one then stays as it was). A written document has no
  // unsaved changes, and the written file becomes the DocumentFile.
  bool WriteScriptFile();
  // The file text WriteScriptFile writes, CR LF line ends. A text longer
  // than kWholeReadBytes has its chat messages and custom scripts' names in
  // PlainLetters.
  std::string ScriptFileText();
  // Set by every WriteScriptFile: when the file was written with plain
  // letters, the document's chat messages and custom names take them too, so
  // that the list, the editors and the file show one text, and this tells
  // the user which scripts changed and why; empty otherwise.
  std::string PlainLettersNote;
  // Reads CstrikePath + ScriptFileName into the document. On success it
  // becomes the DocumentFile, and the main list is rebuilt and the load
  // dialog closed; on failure shows the message and changes nothing. Returns
  // whether it succeeded. A loaded document has no unsaved changes.
  // ScriptFileName is only read here, never changed: the caller sets it to
  // the chosen file before the call and puts the old name back when the
  // load fails.
  bool LoadScriptFile();

  // Begins an empty document under the current ScriptFileName: every count
  // goes to 0 (the rows above the counts are never read, and the edit
  // positions are set afresh by every add and edit). It has come from no
  // file, so a file of its name is another one until it is written, and it
  // has no changes. Nothing is written.
  void BeginDocument();

  // --- changing rows ---
  // Deletes a script as ScriptDocument::DeleteRow does; a deleted script is
  // an unsaved change.
  bool DeleteRow(ScriptKind kind, int row);
  // The row an editor's "Add" stores its script in: the kind's edit
  // position, the count raised to it when it is past the count. From here on
  // the document has an unsaved change; the editor then fills the row's
  // cells. 0, with nothing changed, when the position lies outside the
  // table (a full table).
  int TakeEditRow(ScriptKind kind);

  // --- unsaved changes ---
  // True while the document holds changes that are in no file: set by the
  // operations that change rows (TakeEditRow, DeleteRow); cleared when a
  // document is begun ("New") or loaded, and whenever the whole document is
  // written (Save, Execute).
  bool DocumentChanged = false;
  // When the document has changed, asks whether its changes may go; true
  // when they may, or when there are none. Nothing else is done. A document
  // that is in no file at all (begun, never saved) is asked about as such.
  bool MayDiscardChanges();
  // The question before the program ends; it names the unsaved scripts when
  // there are any, as MayDiscardChanges does.
  std::string QuitQuestion() const;

  // --- settings ---
  void LoadSettings();
  void FirstRunCheck();
  // Rewrites settings/settings.kt with the two lines; false when it could not.
  bool WriteSettingsFile(const std::string& folderLine, int16_t include);

  // --- game links ---
  // Writes the script file and links it into the game's start-up files.
  // A name the game could not run (ScriptNameFault) is refused with the
  // reason. Over a file that is not the DocumentFile it first asks
  // ExecuteReplaceQuestion; "No" ends it with nothing written. When
  // autoexec.cfg runs other scripts that Halvorn wrote, it then asks whether
  // this script's link takes their place (AutoexecLinks.h); "No" saves the
  // script and leaves the game's files as they were.
  void ExecuteScript();
  void ReadConfigBinds();

  // --- keys ---
  // The game's name of a key without a character of its own, from its
  // Windows key code; `keypad` marks a key of the numeric keypad (codes 96 to
  // 111, and 13 for its Enter). Empty when the game has no name for it.
  std::string KeyCodeToName(int16_t keyCode, bool keypad = false);
  int16_t CheckBindKey(const std::string& key);

  // --- list rows, message and prompt ---
  std::vector<ListRow> ListRows() const;
  void RefreshList();
  void ShowMessage(const std::string& text);
  std::string Prompt(const std::string& text);
  // True when the script may go to CstrikePath + `name`: nothing stands
  // there (a file, a folder or a link, even one that leads nowhere), or the
  // user answers Yes to `question`.
  bool ConfirmReplace(const std::string& name, const std::string& question = kReplaceQuestion);

  // --- names ---
  // A script file name must be a plain name: not empty, not beginning with
  // "." (a hidden file, which the load list never shows; "." and ".." are
  // folders), and free of "/", "\", control characters, ";", "," and double
  // quotes.
  static bool IsPlainFileName(const std::string& name);
  // True when every byte of the name is ASCII. The game looks a script up by
  // the bytes of its exec line, which are Windows-1252, while the file system
  // names the file in UTF-8; only ASCII is the same in both.
  static bool IsAsciiName(const std::string& name);
  // The game's own configuration files, which no script may replace
  // (config.cfg, listenserver.cfg, server.cfg, autoexec.cfg, any case).
  static bool IsRefusedGameFile(const std::string& name);
};

// What the model needs from the windows. The program's windows implement it;
// tests use a fake.
class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Clears the main window's list and fills it with `rows` in order.
  virtual void FillMainList(const std::vector<ListRow>& rows) = 0;
  // The message box: shows `text` until the user closes it.
  virtual void ShowMessageBox(const std::string& text) = 0;
  // The yes/no prompt: "1" for Yes, "0" for No.
  virtual std::string ShowPromptBox(const std::string& text) = 0;
  // The game-folder dialog, modal.
  virtual void ShowGameFolderDialog() = 0;
  // The help viewer, modal.
  virtual void ShowHelpViewer() = 0;
  // The value of the main window's "Include Binds From" box (1 ticked).
  virtual int IncludeBindsValue() = 0;
  // Closes the New/Load dialog after a successful load.
  virtual void CloseLoadDialog() = 0;
};

}  // namespace halvorn
