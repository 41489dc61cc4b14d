/*
 * Tests of loading a script file into the model and of the reader's bounds-checked table. The
 * ScriptReader fixture gives each test a started-up model wired to a fake UI, with a temporary
 * directory as its game folder. Each load writes bytes to in.cfg there and calls LoadScriptFile.
 * Most cases take a file written by a second model or the example data file, replace one line
 * found by its exact text or fixed index, load it, and compare the tables, counts, UI events and
 * the rewritten text. Failing loads must show the one fixed message and leave the document equal
 * to a snapshot taken before. The parameterized suites reuse the fixture through
 * WithParamInterface.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"
#include "NonFiles.h"
#include "ReadTable.h"
#include "ScriptFixtures.h"
#include "TempDir.h"

using halvorn::Model;
using halvorn::ScriptDocument;
using halvorn::test::DataFile;
using halvorn::test::FakeUi;
using halvorn::test::FillExampleDocument;
using halvorn::test::JoinLines;
using halvorn::test::SetRow;
using halvorn::test::SplitLines;
using halvorn::test::StartUp;
using halvorn::test::TempDir;
using ::testing::ElementsAre;

namespace {

// The index of `line` in `lines`; the end when it is not there.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  // find returns the end iterator when the line is absent, so the difference is then lines.size();
  // every caller asserts the index is below the size before using it.
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The fake UI records a message as "message:" followed by its text, so every failing load here
// expects this exact text once.
const std::string kLoadFailed =
    "Cannot load specified file. Either no file is currently selected, else it was not created using the current "
    "version of this program.";

// Members are declared dir, ui, m, so m is built last and destroyed first, while the fake UI that
// m.ui points at still exists.
class ScriptReader : public ::testing::Test {
 protected:
  // All paths are built by plain concatenation of CstrikePath and a file name, as DocumentFile is
  // checked to be, so every load reads dir.Path() + "in.cfg".
  void SetUp() override {
    StartUp(m);
    m.ui = &ui;
    m.CstrikePath = dir.Path();
    m.ScriptFileName = "in.cfg";
  }

  // Each call overwrites in.cfg, so one test may load several files in turn; the result is
  // LoadScriptFile's own.
  bool Load(const std::string& bytes) {
    dir.Write("in.cfg", bytes);
    return m.LoadScriptFile();
  }

  // Writes the model's document with a second model, so the one under test
  // starts from whatever it held.
  static std::string FileOf(const std::function<void(Model&)>& fill) {
    // The writer model is started up like m, so the catalogue texts it writes and the ones m reads
    // them back into are the same.
    Model w;
    StartUp(w);
    fill(w);
    return w.ScriptFileText();
  }

  // Something in every table, rows and cells, that a load must replace.
  void FillWithOldDocument() {
    // Fills exactly the column ranges the tests read back: 10 buy, 2 radio, 3 chat, 2 special and
    // 100 custom columns. A cell a load fails to write still shows "old".
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 10; ++c) m.BuyScripts(r, c) = "old";
      for (int c = 1; c <= 2; ++c) m.RadioScripts(r, c) = "old";
      for (int c = 1; c <= 3; ++c) m.ChatScripts(r, c) = "old";
      for (int c = 1; c <= 2; ++c) m.SpecialScripts(r, c) = "old";
      for (int c = 1; c <= 100; ++c) m.CustomScripts(r, c) = "old";
    }
    // Counts of 3 force a file with fewer rows to lower them, which the count checks can see.
    m.BuyCount = m.RadioCount = m.ChatCount = m.SpecialCount = m.CustomCount = 3;
    // Nonzero edit positions let the tests see that a load leaves them alone.
    m.BuyEditIndex = 2;
    m.CustomEditIndex = 4;
  }

  TempDir dir;
  FakeUi ui;
  Model m;
};

TEST_F(ScriptReader, ExampleFileGivesTheExampleDocument) {
  m.BuyEditIndex = 2;  // the edit positions are the windows' business
  m.CustomEditIndex = 4;
  // ASSERT, since the comparisons below mean nothing when the load failed.
  ASSERT_TRUE(Load(DataFile("example-document.cfg")));

  // The expected document comes from the same fill that describes the data file, adjusted below by
  // what the file form changes.
  Model expected;
  StartUp(expected);
  FillExampleDocument(expected);
  // What the file form changes: keys upper case, equipment
  // packed from column 6, the line count as three digits.
  expected.BuyScripts(1, 7) = "84-HE Grenade";
  // The grenade moves from column 8 to 7 because items are packed from column 6; column 8 is then
  // empty.
  expected.BuyScripts(1, 8) = "";
  expected.CustomScripts(1, 3) = "002";
  expected.BuyEditIndex = 2;
  expected.CustomEditIndex = 4;
  // The casts compare only the document part, so the UI pointer and file paths of the two models
  // play no part. Both sides carry the same edit positions, so only a change made by the load
  // could differ.
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == static_cast<const ScriptDocument&>(expected));
  // These cells are checked on their own to show the key form: "B" stays upper case and the comma
  // key stays ",".
  EXPECT_EQ(m.BuyScripts(1, 2), "B");
  EXPECT_EQ(m.ChatScripts(1, 2), ",");
  EXPECT_EQ(m.ScriptFileName, "in.cfg");
  // Execute may now replace that file without asking.
  EXPECT_EQ(m.DocumentFile, m.CstrikePath + "in.cfg");

  // A good load refreshes the list once and then closes the load window, in that order, and shows
  // no message.
  EXPECT_THAT(ui.events, ElementsAre("list", "close-load"));
  // Five list rows, one per script kind. Row 2 is the chat row, whose key is the comma.
  ASSERT_EQ(ui.list.size(), 5u);
  EXPECT_EQ(ui.list[0].kind, "Buy Script");
  EXPECT_EQ(ui.list[2].key, ",");
}

// A rich document, as the editors can make it, survives a save and a load.
TEST_F(ScriptReader, RoundTripKeepsEveryTable) {
  Model src;
  StartUp(src);
  src.BuyCount = 100;
  for (int r = 1; r <= 100; ++r) {
    // Primary entries cycle over 6..17; for example r = 12 gives 6 and r = 11 gives 17.
    const int primary = 6 + r % 12;  // entries 6..17, 46 included
    const int pistol = 1 + r % 5;
    // Every seventh row has no primary and then carries ammo "0".
    src.BuyScripts(r, 1) = r % 7 == 0 ? "" : src.WeaponCatalogue[static_cast<std::size_t>(primary)];
    // The key letter cycles from "A"; row 1 gets "B".
    src.BuyScripts(r, 2) = std::string(1, static_cast<char>('A' + r % 26));
    // Primary ammo takes the values 0, 1, 2, 3 and 6: r = 4 gives 6 and r = 5 gives 0.
    src.BuyScripts(r, 3) = r % 7 == 0 ? "0" : std::to_string(r % 5 == 4 ? 6 : r % 5);
    // Every third row has no pistol and pistol ammo "0"; other rows take r % 4, so 0..3.
    src.BuyScripts(r, 4) = r % 3 == 0 ? "" : src.WeaponCatalogue[static_cast<std::size_t>(pistol)];
    src.BuyScripts(r, 5) = r % 3 == 0 ? "0" : std::to_string(r % 4);
    // Up to five items, packed in catalogue order, every other one bought twice.
    int entry = 18 + r % 7;
    // r % 6 items, starting at entry 18 + r % 7 and advancing after each odd i, so entries come in
    // pairs. For r = 5: entry 23, items 23, 23, 24, 24; then entry 25 passes 24 and stops the
    // fifth.
    for (int i = 0; i < r % 6 && entry <= 24; ++i) {
      src.BuyScripts(r, 6 + i) = src.WeaponCatalogue[static_cast<std::size_t>(entry)];
      if (i % 2 == 1) ++entry;
    }
  }
  // 21 radio rows with catalogue entries 1..21 and keys F1..F21.
  src.RadioCount = 21;
  for (int r = 1; r <= 21; ++r) {
    SetRow(src.RadioScripts, r, {src.RadioCatalogue[static_cast<std::size_t>(r)], "F" + std::to_string(r)});
  }
  // Messages with commas, single quotes, say and say_team inside, an empty one and a trailing
  // quote, each of which the reader must tell apart from the say command. Rows 7 and 14 take index
  // 0.
  const char* messages[] = {"I say hi", "say hello", "rush, now", "'quoted' words", "use say_team please",
                            "", "ends with a quote'"};
  src.ChatCount = 14;
  for (int r = 1; r <= 14; ++r) {
    // Row 1 uses the comma key and the others a digit from r % 10. Even rows say to all, odd rows
    // to the team.
    SetRow(src.ChatScripts, r, {messages[r % 7], r == 1 ? "," : std::string(1, static_cast<char>('0' + r % 10)),
                                r % 2 == 0 ? "All" : "Team"});
  }
  src.SpecialCount = 19;
  for (int r = 1; r <= 19; ++r) {
    // Specialty entries run backwards from 19 to 1. Row 3 gets MWHEELDOWN; the others get letters
    // from "A", so row 19 gets "S".
    SetRow(src.SpecialScripts, r, {src.SpecialCatalogue[static_cast<std::size_t>(20 - r)],
                                   r == 3 ? "MWHEELDOWN" : std::string(1, static_cast<char>('A' - 1 + r))});
  }
  src.CustomCount = 3;
  // Names holding "-" and "//", which the "// name -NNN" comment line also uses. The count "004"
  // matches the four lines, one of them empty.
  SetRow(src.CustomScripts, 1, {"Jump Throw-", "MOUSE2", "004", "+jump", "", "\"starts with a quote",
                                "echo one, two, three"});
  // 97 lines fill columns 4..100, the most a custom row holds.
  SetRow(src.CustomScripts, 2, {"// odd -name", "SPACE", "097"});
  for (int i = 1; i <= 97; ++i) src.CustomScripts(2, 3 + i) = "line " + std::to_string(i);
  // An empty name and a line that is itself a bind with quotes.
  SetRow(src.CustomScripts, 3, {"", "KP_END", "001", "bind \"x\" \"custom003\""});

  // m starts full of old cells so any cell the load skips shows.
  FillWithOldDocument();
  ASSERT_TRUE(Load(src.ScriptFileText()));
  // A good load shows no message at all.
  EXPECT_THAT(ui.messages, ElementsAre());
  // Everything but the edit positions, which a load leaves alone.
  m.BuyEditIndex = src.BuyEditIndex;
  m.CustomEditIndex = src.CustomEditIndex;
  // Cell-by-cell checks name the row and column on failure before the whole-document comparison.
  for (int r = 1; r <= 100; ++r) {
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(m.BuyScripts(r, c), src.BuyScripts(r, c)) << r << "," << c;
  }
  for (int r = 1; r <= 14; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.ChatScripts(r, c), src.ChatScripts(r, c)) << r << "," << c;
  }
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 100; ++c) EXPECT_EQ(m.CustomScripts(r, c), src.CustomScripts(r, c)) << r << "," << c;
  }
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == static_cast<const ScriptDocument&>(src));

  // And it writes the same file again.
  EXPECT_EQ(m.ScriptFileText(), src.ScriptFileText());
}

TEST_F(ScriptReader, KeysComeBackInTheCaptureBoxForm) {
  // Four keys of different sorts: a letter, the comma, a mouse button and a bracket.
  const std::string file = FileOf([](Model& w) {
    w.RadioCount = 4;
    const char* keys[] = {"A", ",", "MOUSE1", "]"};
    for (int r = 1; r <= 4; ++r) SetRow(w.RadioScripts, r, {"11-Cover Me", keys[r - 1]});
  });
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(m.RadioScripts(1, 2), "A");
  EXPECT_EQ(m.RadioScripts(2, 2), ",");
  EXPECT_EQ(m.RadioScripts(3, 2), "MOUSE1");
  EXPECT_EQ(m.RadioScripts(4, 2), "]");
  // A key name written in lower case by hand comes back upper case.
  auto lines = SplitLines(file);
  // The writer puts key names in bind lines in lower case, as "a" here for "A".
  const std::size_t bind = IndexOf(lines, "bind \"a\" \"radio001\"");
  ASSERT_LT(bind, lines.size());
  lines[bind] = "bind \"mwheelup\" \"radio001\"";
  ASSERT_TRUE(Load(JoinLines(lines)));
  EXPECT_EQ(m.RadioScripts(1, 2), "MWHEELUP");
}

// The keypad, Caps Lock and Pause as the key box names them go into the file
// under the game's own names and come back unchanged.
TEST_F(ScriptReader, KeypadCapsLockAndPauseKeysKeepTheGamesNames) {
  // The key code and keypad flag go to KeyCodeToName; fileKey is the name both the bind line and
  // the loaded cell must hold.
  struct Pressed {
    int code;
    bool keypad;
    const char* fileKey;
  };
  const Pressed pressed[] = {
      {103, true, "KP_HOME"}, {104, true, "KP_UPARROW"},   {105, true, "KP_PGUP"},      {100, true, "KP_LEFTARROW"},
      {101, true, "KP_5"},    {102, true, "KP_RIGHTARROW"}, {97, true, "KP_END"},       {98, true, "KP_DOWNARROW"},
      {99, true, "KP_PGDN"},  {96, true, "KP_INS"},        {110, true, "KP_DEL"},      {111, true, "KP_SLASH"},
      {106, true, "*"},       {109, true, "KP_MINUS"},     {107, true, "KP_PLUS"},     {13, true, "KP_ENTER"},
      {20, false, "CAPSLOCK"}, {19, false, "PAUSE"},
  };
  Model src;
  StartUp(src);
  // One radio row per entry of pressed, 18 in all.
  src.RadioCount = static_cast<int16_t>(std::size(pressed));
  for (int r = 1; r <= src.RadioCount; ++r) {
    const Pressed& p = pressed[r - 1];
    // The key name comes from KeyCodeToName, as the key box would give it.
    SetRow(src.RadioScripts, r, {"11-Cover Me", src.KeyCodeToName(static_cast<int16_t>(p.code), p.keypad)});
  }
  const std::vector<std::string> lines = SplitLines(src.ScriptFileText());
  for (int r = 1; r <= src.RadioCount; ++r) {
    // Pads the row to three digits: r = 7 gives "radio007" and r = 18 gives "radio018".
    const std::string radio = "radio" + std::string(r < 10 ? "00" : "0") + std::to_string(r);
    // The bind line must hold fileKey exactly as listed, in upper case here unlike letter keys.
    EXPECT_LT(IndexOf(lines, std::string("bind \"") + pressed[r - 1].fileKey + "\" \"" + radio + "\""), lines.size())
        << pressed[r - 1].fileKey;
  }
  // After the load each key cell holds fileKey, so these names pass through both ways unchanged.
  ASSERT_TRUE(Load(src.ScriptFileText()));
  for (int r = 1; r <= src.RadioCount; ++r) EXPECT_EQ(m.RadioScripts(r, 2), pressed[r - 1].fileKey);
}

struct FileKeyCase {
  const char* name;
  std::string fileKey;  // as the bind line holds it
  std::string key;      // as the document gets it
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const FileKeyCase& c, std::ostream* os) { *os << c.name; }

// Each parameterized suite derives from ScriptReader so it gets the same SetUp and load helpers.
class FileKeys : public ScriptReader, public ::testing::WithParamInterface<FileKeyCase> {};

TEST_P(FileKeys, ComeBackAsTheKeyBoxNamesThem) {
  // One chat row on Q, whose bind line the writer writes with "q".
  const std::string file = FileOf([](Model& w) {
    w.ChatCount = 1;
    SetRow(w.ChatScripts, 1, {"hi", "Q", "All"});
  });
  auto lines = SplitLines(file);
  const std::size_t bind = IndexOf(lines, "bind \"q\" \"chat001\"");
  ASSERT_LT(bind, lines.size());
  lines[bind] = "bind \"" + GetParam().fileKey + "\" \"chat001\"";
  ASSERT_TRUE(Load(JoinLines(lines)));
  EXPECT_EQ(m.ChatScripts(1, 2), GetParam().key);
}

// The name field becomes the test name, so it holds only letters, digits and underscores, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(
    ScriptReader, FileKeys,
    ::testing::Values(FileKeyCase{"letter", "a", "A"}, FileKeyCase{"comma", ",", ","},
                      // Older versions wrote the comma key as "<".
                      FileKeyCase{"old_comma", "<", ","},
                      FileKeyCase{"main_row_digit", "1", "1"}, FileKeyCase{"keypad_end", "KP_END", "KP_END"},
                      FileKeyCase{"keypad_by_hand", "kp_end", "KP_END"},
                      // Older files name Caps Lock "CAPS", a name the game does not know.
                      FileKeyCase{"old_caps_lock", "CAPS", "CAPSLOCK"},
                      FileKeyCase{"old_caps_lock_lower", "caps", "CAPSLOCK"},
                      FileKeyCase{"caps_lock", "CAPSLOCK", "CAPSLOCK"}, FileKeyCase{"shift", "SHIFT", "SHIFT"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BuyLineCase {
  const char* name;
  std::string alias;
  std::vector<std::string> cells;  // columns 1, 3, 4, 5, 6..10
};

void PrintTo(const BuyLineCase& c, std::ostream* os) { *os << c.name; }

class BuyLines : public ScriptReader, public ::testing::WithParamInterface<BuyLineCase> {};

TEST_P(BuyLines, GiveTheirItems) {
  // A buy row with only its key; the writer gives such a row the alias "mcl; mcl; mcl".
  auto lines = SplitLines(FileOf([](Model& w) {
    w.BuyCount = 1;
    w.BuyScripts(1, 2) = "B";
  }));
  const std::size_t alias = IndexOf(lines, "alias buy001 \"mcl; mcl; mcl\"");
  ASSERT_LT(alias, lines.size());
  lines[alias] = "alias buy001 \"" + GetParam().alias + "\"";
  FillWithOldDocument();
  ASSERT_TRUE(Load(JoinLines(lines)));
  ASSERT_EQ(m.BuyCount, 1);
  // The columns read back, in the order of the case's cells; column 2, the key, is checked apart.
  const int columns[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<std::string> got;
  for (int c : columns) got.push_back(m.BuyScripts(1, c));
  std::vector<std::string> want = GetParam().cells;
  // Resizing to 9 pads missing trailing cells as empty, so "nothing" compares as {"", "0", "",
  // "0"} and five "".
  want.resize(9);
  EXPECT_EQ(got, want);
  // The key comes from the bind line, which the case leaves as written.
  EXPECT_EQ(m.BuyScripts(1, 2), "B");
}

// Each ammo command after a weapon counts one: two ammo1 give "2" and four ammo2 give "4". Items
// come back in catalogue order whatever their order in the line, so gun85, gun83, gun85 gives 83,
// 85, 85. Catalogue texts keep their trailing blanks, as in "14-Sig p228 ".
INSTANTIATE_TEST_SUITE_P(
    ScriptReader, BuyLines,
    ::testing::Values(
        BuyLineCase{"nothing", "mcl; mcl; mcl", {"", "0", "", "0"}},
        BuyLineCase{"arctic_warfare_magnum",
                    "gun46; mcl; mcl; mcl; ammo1; ammo1; mcl; mcl; mcl",
                    {"46-Arctic Warfare Magnum", "2", "", "0"}},
        BuyLineCase{"trailing_blank_texts",
                    "gun22; mcl; mcl; mcl; gun14; mcl; mcl; mcl; ammo2; mcl; mcl; mcl",
                    {"22-xm1014 Auto", "0", "14-Sig p228 ", "1"}},
        BuyLineCase{"equipment_in_catalogue_order_with_repeats",
                    "gun85; gun83; gun85; mcl; mcl; mcl",
                    {"", "0", "", "0", "83-Flashbang", "85-Smoke Grenade", "85-Smoke Grenade"}},
        BuyLineCase{"five_items_fill_every_column",
                    "gun87; gun81; gun86; gun85; gun81; mcl; mcl; mcl",
                    {"", "0", "", "0", "81-Kevlar Vest", "81-Kevlar Vest", "85-Smoke Grenade", "86-Defuse Kit",
                     "87-Night Vision Goggles"}},
        BuyLineCase{"max_ammo",
                    "gun47; mcl; mcl; mcl; ammo1; ammo1; ammo1; ammo1; ammo1; ammo1; gun15; mcl; mcl; mcl; ammo2; "
                    "ammo2; ammo2; ammo2; mcl; mcl; mcl",
                    {"47-Heavy Sniper Rifle (G3SG-1/SIG)", "6", "15-Team Special Issue (Dual/5-7)", "4"}},
        // Several weapons of a kind: the last of the catalogue order wins.
        BuyLineCase{"last_weapon_of_the_order_wins", "gun51; gun21; gun12; gun11; mcl; mcl; mcl",
                    {"51-FN M249 PARA", "0", "12-Glock 18", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChatCase {
  const char* name;
  std::string alias;
  std::string message;
  std::string audience;
};

void PrintTo(const ChatCase& c, std::ostream* os) { *os << c.name; }

class ChatLines : public ScriptReader, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatLines, GiveTheWholeMessage) {
  // An All message is written as "say x", the line the cases replace.
  auto lines = SplitLines(FileOf([](Model& w) {
    w.ChatCount = 1;
    SetRow(w.ChatScripts, 1, {"x", "T", "All"});
  }));
  const std::size_t alias = IndexOf(lines, "alias chat001 \"say x\"");
  ASSERT_LT(alias, lines.size());
  // The whole alias line is replaced, not just the text inside its quotes.
  lines[alias] = GetParam().alias;
  FillWithOldDocument();
  ASSERT_TRUE(Load(JoinLines(lines)));
  // Message and audience come from the alias, the key from the unchanged bind line.
  EXPECT_EQ(m.ChatScripts(1, 1), GetParam().message);
  EXPECT_EQ(m.ChatScripts(1, 3), GetParam().audience);
  EXPECT_EQ(m.ChatScripts(1, 2), "T");
}

// A message with nothing after "say ", or a line with no say command at all, still loads, with an
// empty message said to all.
INSTANTIATE_TEST_SUITE_P(
    ScriptReader, ChatLines,
    ::testing::Values(ChatCase{"all", "alias chat001 \"say hello there\"", "hello there", "All"},
                      ChatCase{"team", "alias chat001 \"say_team need backup\"", "need backup", "Team"},
                      ChatCase{"say_inside_message", "alias chat001 \"say I say hi\"", "I say hi", "All"},
                      ChatCase{"say_team_inside_all_message", "alias chat001 \"say use say_team now\"",
                               "use say_team now", "All"},
                      ChatCase{"say_inside_team_message", "alias chat001 \"say_team say say_team \"", "say say_team ",
                               "Team"},
                      // Read as the writer writes it: ";" as "." and a double
                      // quote as "'"; commas stay.
                      ChatCase{"comma_and_quotes", "alias chat001 \"say a, \"b\", c\"", "a, 'b', c", "All"},
                      ChatCase{"console_command", "alias chat001 \"say hi; quit \"x\" now\"", "hi. quit 'x' now",
                               "All"},
                      ChatCase{"console_command_to_the_team", "alias chat001 \"say_team go; kill\"", "go. kill",
                               "Team"},
                      ChatCase{"empty_message", "alias chat001 \"say \"", "", "All"},
                      // Lines not written by the program: the text after the last say command.
                      ChatCase{"hand_written", "alias chat001 \"echo x; say_team go\"", "go", "Team"},
                      ChatCase{"no_say_at_all", "alias chat001 \"echo x\"", "", "All"}),
    [](const auto& info) { return std::string(info.param.name); });

// A message that the file holds raw (written by hand or by an older
// version) shows in the main list as the file will say it once written.
TEST_F(ScriptReader, ARawChatLineShowsWhatTheFileWillSay) {
  auto lines = SplitLines(DataFile("example-document.cfg"));
  const std::size_t alias = IndexOf(lines, "alias chat001 \"say_team need backup\"");
  ASSERT_LT(alias, lines.size());
  // A raw line holding ";" and double quotes, as the writer would not write it.
  lines[alias] = "alias chat001 \"say hi; quit \"x\" now\"";
  ASSERT_TRUE(Load(JoinLines(lines)));
  EXPECT_EQ(m.ChatScripts(1, 1), "hi. quit 'x' now");
  ASSERT_EQ(ui.list.size(), 5u);
  // The list shows the message after the same conversion, inside single quotes.
  EXPECT_EQ(ui.list[2].details, "Say To All: 'hi. quit 'x' now'");
  // Writing again gives the converted line, so list, editor and file agree.
  EXPECT_THAT(SplitLines(m.ScriptFileText()), ::testing::Contains("alias chat001 \"say hi. quit 'x' now\""));
}

// Files written before the gun46 line was added to the fixed buy aliases
// load into the same document as the files written with it.
TEST_F(ScriptReader, FilesWithAndWithoutTheGun46LineLoadAlike) {
  ASSERT_TRUE(Load(DataFile("example-document.cfg")));
  // The copy takes only the document part of the model.
  const ScriptDocument withLine = m;
  ASSERT_TRUE(Load(DataFile("example-document-before-gun46.cfg")));
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == withLine);
  // The older file loads to the same document and writes back byte for byte as the newer one.
  EXPECT_EQ(m.ScriptFileText(), DataFile("example-document.cfg"));

  // The AWP in a buy row, and an empty buy section, with and without the line.
  const std::string awp = FileOf([](Model& w) {
    w.BuyCount = 2;
    SetRow(w.BuyScripts, 1, {"46-Arctic Warfare Magnum", "A", "2", "12-Glock 18", "1"});
    SetRow(w.BuyScripts, 2, {"", "B", "0", "", "0", "81-Kevlar Vest"});
  });
  const std::string none = FileOf([](Model& w) {
    w.ChatCount = 1;
    SetRow(w.ChatScripts, 1, {"gg", "G", "All"});
  });
  // Checks one file with the magnum in a buy row and one with no buy rows at all; dropping the
  // line must change neither load.
  for (const std::string& file : {awp, none}) {
    auto older = SplitLines(file);
    // The exact gun46 alias line the writer puts in both files.
    const auto gun46 = std::find(older.begin(), older.end(), "alias gun46 \"buy; menuselect 4; menuselect 6\"");
    ASSERT_NE(gun46, older.end());
    older.erase(gun46);
    // Loads the file with the line first, to get the document the older one must match.
    ASSERT_TRUE(Load(file));
    const ScriptDocument current = m;
    ASSERT_TRUE(Load(JoinLines(older)));
    EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == current);
    EXPECT_EQ(m.ScriptFileText(), file);
  }
  // m now holds the last file loaded in the loop, the one without buy rows.
  EXPECT_EQ(m.ChatScripts(1, 1), "gg");
  ASSERT_TRUE(Load(awp));
  EXPECT_EQ(m.BuyScripts(1, 1), "46-Arctic Warfare Magnum");
  EXPECT_EQ(m.BuyScripts(1, 3), "2");
  EXPECT_EQ(m.BuyScripts(2, 6), "81-Kevlar Vest");
  // ui.messages collects across every load in this test, so none of them showed a message.
  EXPECT_THAT(ui.messages, ElementsAre());
}

TEST_F(ScriptReader, RadioCodesAndUnknownOnes) {
  auto lines = SplitLines(FileOf([](Model& w) {
    w.RadioCount = 3;
    w.RadioScripts(1, 1) = "37-She's Gonna Blow!";
    w.RadioScripts(2, 1) = "16-Taking Fire, Need Assistance";
    w.RadioScripts(3, 1) = "11-Cover Me";
    for (int r = 1; r <= 3; ++r) w.RadioScripts(r, 2) = "F" + std::to_string(r);
  }));
  // The alias the writer gives the third row, "11-Cover Me".
  const std::size_t alias = IndexOf(lines, "alias radio003 \"radio1; menuselect 1; mcl\"");
  ASSERT_LT(alias, lines.size());
  lines[alias] = "alias radio003 \"radio4; menuselect 9; mcl\"";  // no such message
  FillWithOldDocument();
  ASSERT_TRUE(Load(JoinLines(lines)));
  EXPECT_EQ(m.RadioScripts(1, 1), "37-She's Gonna Blow!");
  EXPECT_EQ(m.RadioScripts(2, 1), "16-Taking Fire, Need Assistance");
  EXPECT_EQ(m.RadioScripts(3, 1), "");  // nothing of the old document is left in it
  // The key comes from the bind line, which is unchanged.
  EXPECT_EQ(m.RadioScripts(3, 2), "F3");
}

struct SpecialCase {
  std::string bind;
  std::string name;
  std::string key;
};

// This suite has no name generator, so gtest names its cases by index; the bind line only helps
// failure output.
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.bind; }

class SpecialtyBinds : public ScriptReader, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialtyBinds, NameTheSpecialtyByNumber) {
  // The writer binds this row to "+special001", the line each case replaces.
  auto lines = SplitLines(FileOf([](Model& w) {
    w.SpecialCount = 1;
    SetRow(w.SpecialScripts, 1, {"C4 Planter", "E"});
  }));
  const std::size_t bind = IndexOf(lines, "bind \"e\" \"+special001\"");
  ASSERT_LT(bind, lines.size());
  lines[bind] = GetParam().bind;
  FillWithOldDocument();
  // The message count is printed if the load fails, to tell a rejected file from another failure.
  ASSERT_TRUE(Load(JoinLines(lines))) << ui.messages.size();
  EXPECT_EQ(m.SpecialScripts(1, 1), GetParam().name);
  EXPECT_EQ(m.SpecialScripts(1, 2), GetParam().key);
}

// The number after "special" picks the catalogue entry, with or without a leading "+", and "<"
// reads as the comma key. Numbers 020 to 100 give an empty specialty, while 000 and 101 make the
// load fail.
INSTANTIATE_TEST_SUITE_P(ScriptReader, SpecialtyBinds,
                         ::testing::Values(SpecialCase{"bind \"e\" \"+special011\"", "Crouch Jump Script", "E"},
                                           SpecialCase{"bind \",\" \"special019\"", "Crosshair color changer", ","},
                                           SpecialCase{"bind \"<\" \"special019\"", "Crosshair color changer", ","},
                                           SpecialCase{"bind \"MOUSE4\" \"special002\"", "Auto Type 'nextmap'",
                                                       "MOUSE4"},
                                           // Past the catalogue: a row without a specialty.
                                           SpecialCase{"bind \"q\" \"special020\"", "", "Q"},
                                           SpecialCase{"bind \"q\" \"special100\"", "", "Q"}));

// A row without a specialty is written so that it loads back the same.
TEST_F(ScriptReader, RowWithoutSpecialtySurvivesSaveAndLoad) {
  // Row 1 has no specialty; the file must still load and rewrite the same bytes.
  const std::string file = FileOf([](Model& w) {
    w.SpecialCount = 2;
    SetRow(w.SpecialScripts, 1, {"", "Q"});
    SetRow(w.SpecialScripts, 2, {"Walk Toggle Script", "SHIFT"});
  });
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(m.SpecialScripts(1, 1), "");
  EXPECT_EQ(m.SpecialScripts(1, 2), "Q");
  EXPECT_EQ(m.SpecialScripts(2, 1), "Walk Toggle Script");
  EXPECT_EQ(m.ScriptFileText(), file);
}

TEST_F(ScriptReader, CustomNamesAndLinesComeBackWhole) {
  const std::string file = FileOf([](Model& w) {
    w.CustomCount = 2;
    // The count "3" comes back as "003"; lines with quotes, a comma and a "// -001" look-alike of
    // a name line must stay lines.
    SetRow(w.CustomScripts, 1, {"Throw -", "G", "3", "\"weapon_hegrenade\"", "wait, wait", "// -001"});
    // The count "0" comes back as "000", with no lines after it.
    SetRow(w.CustomScripts, 2, {"a, b", "H", "0"});
  });
  // Old cells show whether the load clears the columns past a row's lines.
  FillWithOldDocument();
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(m.CustomCount, 2);
  EXPECT_EQ(m.CustomScripts(1, 1), "Throw -");
  EXPECT_EQ(m.CustomScripts(1, 3), "003");
  EXPECT_EQ(m.CustomScripts(1, 4), "\"weapon_hegrenade\"");
  EXPECT_EQ(m.CustomScripts(1, 5), "wait, wait");
  EXPECT_EQ(m.CustomScripts(1, 6), "// -001");
  EXPECT_EQ(m.CustomScripts(1, 7), "");  // cleared, not "old"
  EXPECT_EQ(m.CustomScripts(1, 2), "G");
  EXPECT_EQ(m.CustomScripts(2, 1), "a, b");
  EXPECT_EQ(m.CustomScripts(2, 3), "000");
  EXPECT_EQ(m.CustomScripts(2, 4), "");
  EXPECT_EQ(m.CustomScripts(2, 2), "H");
}

// A name whose ";" the game ran as a command comes back as the writer now
// writes it, so the list, the editor and the file agree.
TEST_F(ScriptReader, ACustomNameComesBackAsTheWriterWritesIt) {
  // Index 49 is the custom name line of the example file.
  auto lines = SplitLines(DataFile("example-document.cfg"));
  lines[49] = "// a; quit \"now\" -002";
  ASSERT_TRUE(Load(JoinLines(lines)));
  // ";" becomes "." and double quotes become single ones, while the lines after it load as before.
  EXPECT_EQ(m.CustomScripts(1, 1), "a. quit 'now'");
  EXPECT_EQ(m.CustomScripts(1, 4), "+jump");
  EXPECT_EQ(ui.list[4].details, "Script Name: a. quit 'now'");
  EXPECT_THAT(SplitLines(m.ScriptFileText()), ::testing::Contains("// a. quit 'now' -002"));
}

// A tab or another control character in a message or a name would end the
// line where the game reads the file line by line: it comes back as the
// blank the writer writes.
TEST_F(ScriptReader, AControlCharacterInAMessageOrNameComesBackAsABlank) {
  auto lines = SplitLines(DataFile("example-document.cfg"));
  const auto chat = std::find(lines.begin(), lines.end(), "alias chat001 \"say_team need backup\"");
  ASSERT_NE(chat, lines.end());
  *chat = "alias chat001 \"say_team need\tbackup\"";
  // A tab inside the custom name.
  lines[49] = "// Jump\tThrow -002";
  ASSERT_TRUE(Load(JoinLines(lines)));
  EXPECT_EQ(m.ChatScripts(1, 1), "need backup");
  EXPECT_EQ(m.CustomScripts(1, 1), "Jump Throw");
}

TEST_F(ScriptReader, AnyVersionAfterTheProductNameIsAccepted) {
  auto lines = SplitLines(DataFile("example-document.cfg"));
  // After "V" anything is accepted: a version, nothing, or a non-digit.
  for (const std::string first : {"// Product of Halvorn V9.9 (2011)", "// Product of Halvorn V", "// Product of Halvorn Vx"}) {
    lines[0] = first;
    // Cleared each pass so each check sees only that load's messages.
    ui.messages.clear();
    EXPECT_TRUE(Load(JoinLines(lines))) << first;
    EXPECT_THAT(ui.messages, ElementsAre()) << first;
  }
}

// Rows above the new counts are ignored by everyone; a load leaves them.
TEST_F(ScriptReader, LoadSetsCountsAndLeavesRowsAboveThem) {
  // A file written from a model with nothing in it has every count zero.
  FillWithOldDocument();
  ASSERT_TRUE(Load(FileOf([](Model&) {})));
  EXPECT_EQ(m.BuyCount, 0);
  EXPECT_EQ(m.CustomCount, 0);
  // With a count of 0, row 1 still holds "old": the load does not clear rows above the count.
  EXPECT_EQ(m.BuyScripts(1, 1), "old");
  // The list is still refreshed, now empty, before the load window closes.
  EXPECT_THAT(ui.events, ElementsAre("list", "close-load"));
  EXPECT_THAT(ui.list, ElementsAre());
}

struct BadCase {
  const char* name;
  // Edits the lines of the example file to make it one that must fail.
  std::function<void(std::vector<std::string>&)> spoil;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadFiles : public ScriptReader, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFiles, FailWithTheMessageAndChangeNothing) {
  auto lines = SplitLines(DataFile("example-document.cfg"));
  // The example file has 54 lines, so the fixed indexes below point at the lines they name.
  ASSERT_EQ(lines.size(), 54u);
  GetParam().spoil(lines);
  FillWithOldDocument();
  // The snapshot is taken after the old document, so a partial load would show as a difference.
  const ScriptDocument before = m;
  EXPECT_FALSE(Load(JoinLines(lines)));
  // Only the message event: no list refresh and no closing of the load window.
  EXPECT_THAT(ui.events, ElementsAre("message:" + kLoadFailed));
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == before);
  EXPECT_EQ(m.ScriptFileName, "in.cfg");
  // The fixture never set DocumentFile, and a failed load must not set it.
  EXPECT_EQ(m.DocumentFile, "");
}

// Line indexes of the example file (one script of each kind).
constexpr std::size_t kBuyHeader = 4, kBuyAlias = 32, kBuyBind = 33, kRadioHeader = 35, kRadioAlias = 36, kChatHeader = 39,
                      kChatAlias = 40, kSpecialHeader = 43, kSpecialBind = 46, kCustomHeader = 48, kComment = 49,
                      kCustomBind = 52;

// Header counts must be exactly three digits, at most 100, and match the rows that follow. A
// custom count above 97 fails, 97 being the lines a row holds. More than five items fail. Removing
// the radio alias brings the chat header where a radio line was expected.
INSTANTIATE_TEST_SUITE_P(
    ScriptReader, BadFiles,
    ::testing::Values(
        BadCase{"empty_first_line", [](auto& l) { l[0] = ""; }},
        BadCase{"other_first_line", [](auto& l) { l[0] = "// Product of Someone V2.3 (2003)"; }},
        BadCase{"short_first_line", [](auto& l) { l[0] = "// Product of Halvorn"; }},
        BadCase{"lower_case_first_line", [](auto& l) { l[0] = "// product of halvorn V2.3 (2003)"; }},
        BadCase{"empty_file", [](auto& l) { l.clear(); }},
        BadCase{"ends_in_the_fixed_aliases", [](auto& l) { l.resize(20); }},
        BadCase{"ends_in_a_buy_row", [](auto& l) { l.resize(kBuyBind); }},
        BadCase{"ends_before_the_custom_bind", [](auto& l) { l.resize(kCustomBind); }},
        BadCase{"count_not_digits", [](auto& l) { l[kBuyHeader] = "// Buy Scripts -0x1"; }},
        BadCase{"count_two_digits", [](auto& l) { l[kRadioHeader] = "// Radio Scripts -01"; }},
        BadCase{"count_four_digits", [](auto& l) { l[kChatHeader] = "// Chat Scripts -0001"; }},
        BadCase{"count_above_100", [](auto& l) { l[kSpecialHeader] = "// Specialty Scripts -101"; }},
        BadCase{"count_999", [](auto& l) { l[kCustomHeader] = "// Custom Scripts -999"; }},
        BadCase{"count_negative", [](auto& l) { l[kBuyHeader] = "// Buy Scripts --01"; }},
        BadCase{"header_missing", [](auto& l) { l[kRadioHeader] = "001"; }},
        BadCase{"count_larger_than_the_rows", [](auto& l) { l[kRadioHeader] = "// Radio Scripts -002"; }},
        BadCase{"count_smaller_than_the_rows", [](auto& l) { l[kChatHeader] = "// Chat Scripts -000"; }},
        // The five equipment columns hold no more.
        BadCase{"six_equipment_items",
                [](auto& l) { l[kBuyAlias] = "alias buy001 \"gun81; gun82; gun83; gun84; gun85; gun86; mcl\""; }},
        BadCase{"five_items_and_one_again",
                [](auto& l) { l[kBuyAlias] = "alias buy001 \"gun84; gun82; gun83; gun84; gun85; gun86; mcl\""; }},
        BadCase{"short_bind_line", [](auto& l) { l[kBuyBind] = "bind"; }},
        BadCase{"no_bind_line", [](auto& l) { l[kBuyBind] = "alias x \"y\""; }},
        BadCase{"empty_chat_line", [](auto& l) { l[kChatAlias] = ""; }},
        BadCase{"specialty_number_000", [](auto& l) { l[kSpecialBind] = "bind \"SPACE\" \"+special000\""; }},
        BadCase{"specialty_number_101", [](auto& l) { l[kSpecialBind] = "bind \"SPACE\" \"special101\""; }},
        BadCase{"specialty_number_no_digits", [](auto& l) { l[kSpecialBind] = "bind \"SPACE\" \"specialxyz\""; }},
        BadCase{"specialty_bind_short", [](auto& l) { l[kSpecialBind] = "bind \"x\""; }},
        BadCase{"specialty_without_bind", [](auto& l) { l[kSpecialBind] = "alias x \"y\""; }},
        BadCase{"custom_count_98", [](auto& l) { l[kComment] = "// Jump Throw -098"; }},
        BadCase{"custom_count_not_digits", [](auto& l) { l[kComment] = "// Jump Throw -0a2"; }},
        BadCase{"custom_comment_short", [](auto& l) { l[kComment] = "//-002"; }},
        BadCase{"custom_more_lines_than_the_file", [](auto& l) { l[kComment] = "// Jump Throw -009"; }},
        BadCase{"radio_line_replaced_by_header", [](auto& l) { l.erase(l.begin() + kRadioAlias); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter names a kind of path that is no ordinary script file.
class NonFileToLoad : public ScriptReader, public ::testing::WithParamInterface<halvorn::test::NonFile> {};

// Chosen in Load, something that is no script file, or one far too large,
// fails like any file that cannot be read, at once.
TEST_P(NonFileToLoad, FailsAtOnceAndChangesNothing) {
  // Kept alive for the whole test, as a const local.
  const halvorn::test::HangGuard guard;
  FillWithOldDocument();
  const ScriptDocument before = m;
  // ASSERT, so failing to make the path is not taken for a failed load.
  ASSERT_TRUE(MakeNonFile(GetParam(), dir.Path() + "in.cfg"));
  // Calls LoadScriptFile directly, since Load would write bytes over the path just made.
  EXPECT_FALSE(m.LoadScriptFile());
  EXPECT_THAT(ui.events, ElementsAre("message:" + kLoadFailed));
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == before);
}

// One case per entry of kAllNonFiles, named by NonFileName.
INSTANTIATE_TEST_SUITE_P(ScriptReader, NonFileToLoad, ::testing::ValuesIn(halvorn::test::kAllNonFiles),
                         [](const auto& info) { return std::string(NonFileName(info.param)); });

// rows is what SetRows gets; row and column are the address tried.
struct CellCase {
  const char* name;
  int rows;  // rows read so far
  int row;
  int column;
  bool inside;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

// A plain parameterized test: the table needs no model or fixture.
class ReadTableCells : public ::testing::TestWithParam<CellCase> {};

// The reader's own table takes no address outside the rows read and its
// columns, in any build: such an address throws, and the load fails.
TEST_P(ReadTableCells, AreCheckedInEveryBuild) {
  const CellCase& c = GetParam();
  halvorn::ReadTable<3> table;
  // Only rows 1..rows are addressable after this call.
  table.SetRows(c.rows);
  if (c.inside) {
    table(c.row, c.column) = "x";
    EXPECT_EQ(table(c.row, c.column), "x");
  } else {
    // Even reading a cell outside the bounds throws.
    EXPECT_THROW(table(c.row, c.column), std::out_of_range);
  }
}

// Valid addresses are rows 1..rows and columns 1..3; row 0, column 0, column 4 and row 101 of a
// 100-row table all throw.
INSTANTIATE_TEST_SUITE_P(ScriptReader, ReadTableCells,
                         ::testing::Values(CellCase{"first", 2, 1, 1, true}, CellCase{"last", 2, 2, 3, true},
                                           CellCase{"full_table_last", 100, 100, 3, true},
                                           CellCase{"row_past_the_rows_read", 2, 3, 1, false},
                                           CellCase{"row_0", 2, 0, 1, false}, CellCase{"column_0", 2, 1, 0, false},
                                           CellCase{"column_past_the_last", 2, 2, 4, false},
                                           CellCase{"no_rows_read", 0, 1, 1, false},
                                           CellCase{"row_past_a_full_table", 100, 101, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both a count one past kTableRows and a negative count throw and leave the row count at its
// starting 0.
TEST(ReadTable, HoldsNoMoreRowsThanAScriptTable) {
  halvorn::ReadTable<2> table;
  EXPECT_THROW(table.SetRows(halvorn::kTableRows + 1), std::out_of_range);
  EXPECT_THROW(table.SetRows(-1), std::out_of_range);
  EXPECT_EQ(table.Rows(), 0);
}

TEST_F(ScriptReader, NoFileNoLoad) {
  FillWithOldDocument();
  const ScriptDocument before = m;

  m.ScriptFileName = "";  // nothing selected
  EXPECT_FALSE(m.LoadScriptFile());
  EXPECT_EQ(m.ScriptFileName, "");

  // No file of this name is written in the directory.
  m.ScriptFileName = "missing.cfg";
  EXPECT_FALSE(m.LoadScriptFile());
  // A failed load keeps the chosen name, as with the empty one.
  EXPECT_EQ(m.ScriptFileName, "missing.cfg");

  // Each failed attempt shows the message once, so there are two events.
  EXPECT_THAT(ui.events, ElementsAre("message:" + kLoadFailed, "message:" + kLoadFailed));
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == before);
}

}  // namespace
