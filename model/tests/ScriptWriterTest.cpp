#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"
#include "ScriptFixtures.h"
#include "TempDir.h"

using halvorn::kWholeReadBytes;
using halvorn::Model;
using halvorn::PlainLetters;
using halvorn::ScriptDocument;
using halvorn::test::DataFile;
using halvorn::test::FakeUi;
using halvorn::test::FillExampleDocument;
using halvorn::test::SetRow;
using halvorn::test::SplitLines;
using halvorn::test::StartUp;
using halvorn::test::TempDir;
using ::testing::ElementsAre;

namespace {

// Line 5 is the buy header, 6..32 the fixed aliases, so a buy document's
// rows start at line 33 (index 32).
constexpr std::size_t kFirstBuyRowLine = 32;

class ScriptWriter : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(m); }

  std::vector<std::string> Lines() { return SplitLines(m.ScriptFileText()); }

  // The lines between a section header and the empty line that ends the
  // section (the one before the next header or at the end of the file).
  std::vector<std::string> Section(const std::string& title) {
    const auto lines = Lines();
    std::vector<std::string> body;
    std::size_t i = 0;
    while (i < lines.size() && !lines[i].starts_with(title)) ++i;
    for (++i; i < lines.size(); ++i) {
      const bool sectionEnd =
          lines[i].empty() && (i + 1 == lines.size() || lines[i + 1].find(" Scripts -") != std::string::npos);
      if (sectionEnd) break;
      body.push_back(lines[i]);
    }
    return body;
  }

  Model m;
};

TEST_F(ScriptWriter, ExampleDocumentGivesTheExampleFile) {
  FillExampleDocument(m);
  const std::string expected = DataFile("example-document.cfg");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(m.ScriptFileText(), expected);
  // Line for line, for a readable report when it differs.
  EXPECT_EQ(SplitLines(m.ScriptFileText()), SplitLines(expected));
}

TEST_F(ScriptWriter, EmptyDocumentIsFortyOneLines) {
  m.BuyScripts(1, 1) = "41-Light Rifle (AK47/Colt)";  // above the count: not written
  const std::string text = m.ScriptFileText();
  const auto lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_TRUE(text.ends_with("\r\n\r\n"));
  EXPECT_EQ(lines[0], "// Product of Halvorn V2.3 (2003)");
  EXPECT_EQ(lines[1], "// Created by the Halvorn team (halvorn@example.org)");
  EXPECT_EQ(lines[2], "// Homepage: http://halvorn.example.org/");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "// Buy Scripts -000");
  EXPECT_EQ(lines[5], "alias ammo1 \"buy; menuselect 6\"");
  EXPECT_EQ(lines[31], "alias gun87 \"buy; menuselect 8; menuselect 7\"");
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 32, lines.end()),
              ElementsAre("", "// Radio Scripts -000", "", "// Chat Scripts -000", "", "// Specialty Scripts -000",
                          "", "// Custom Scripts -000", ""));
  // Every line ends with CR LF; there is no bare CR or LF.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << i;
    }
    if (text[i] == '\r') {
      EXPECT_EQ(text[i + 1], '\n') << i;
    }
  }
}

TEST_F(ScriptWriter, HeaderLinesHoldNoCommaOrQuote) {
  for (int i = 0; i < 3; ++i) {
    const std::string line = Lines()[static_cast<std::size_t>(i)];
    EXPECT_EQ(line.find(','), std::string::npos) << line;
    EXPECT_EQ(line.find('"'), std::string::npos) << line;
  }
  m.ProgramVersion = "9.1";
  EXPECT_EQ(Lines()[0], "// Product of Halvorn V9.1 (2003)");
}

struct BuyCase {
  const char* name;
  std::vector<std::string> cells;  // columns 1, 3, 4, 5, 6..10
  std::string body;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class BuyBodies : public ScriptWriter, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyBodies, BuyWhatTheRowHolds) {
  const auto& cells = GetParam().cells;
  const int columns[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
  m.BuyCount = 1;
  m.BuyScripts(1, 2) = "X";
  for (std::size_t i = 0; i < cells.size(); ++i) m.BuyScripts(1, columns[i]) = cells[i];
  const auto lines = Lines();
  EXPECT_EQ(lines[kFirstBuyRowLine], "alias buy001 \"" + GetParam().body + "\"");
  EXPECT_EQ(lines[kFirstBuyRowLine + 1], "bind \"x\" \"buy001\"");
  EXPECT_EQ(lines[kFirstBuyRowLine + 2], "");
}

INSTANTIATE_TEST_SUITE_P(
    ScriptWriter, BuyBodies,
    ::testing::Values(
        BuyCase{"nothing", {}, "mcl; mcl; mcl"},
        BuyCase{"primary_no_clips", {"21-M3 Super 90 Combat", "0"}, "gun21; mcl; mcl; mcl; mcl; mcl; mcl"},
        BuyCase{"primary_max_ammo",
                {"51-FN M249 PARA", "6"},
                "gun51; mcl; mcl; mcl; ammo1; ammo1; ammo1; ammo1; ammo1; ammo1; mcl; mcl; mcl"},
        BuyCase{"pistol_only", {"", "0", "13-Desert Eagle ", "3"},
                "gun13; mcl; mcl; mcl; ammo2; ammo2; ammo2; mcl; mcl; mcl"},
        BuyCase{"equipment_only_with_gaps",
                {"", "0", "", "0", "", "81-Kevlar Vest", "", "", "87-Night Vision Goggles"},
                "gun81; gun87; mcl; mcl; mcl"},
        BuyCase{"equipment_in_column_order", {"", "", "", "", "85-Smoke Grenade", "83-Flashbang", "85-Smoke Grenade"},
                "gun85; gun83; gun85; mcl; mcl; mcl"},
        BuyCase{"arctic_warfare_magnum", {"46-Arctic Warfare Magnum", "1"}, "gun46; mcl; mcl; mcl; ammo1; mcl; mcl; mcl"},
        BuyCase{"clips_without_weapon_are_not_bought", {"", "4", "", "2", "84-HE Grenade"}, "gun84; mcl; mcl; mcl"},
        BuyCase{"broken_clip_cells", {"31-MP5 Navy", "x", "11-.45 USP Tactical", ""},
                "gun31; mcl; mcl; mcl; gun11; mcl; mcl; mcl; mcl; mcl; mcl"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every weapon a row can hold is bought by a fixed alias of the file: the
// AWP (code 46) sits in the rifle menu at item 6, between the Scout (45) and
// the auto-snipers (47), and its alias stands between theirs.
TEST_F(ScriptWriter, EveryCatalogueItemHasItsFixedAlias) {
  const auto lines = Lines();
  const std::vector<std::string> fixed(lines.begin() + 5, lines.begin() + static_cast<long>(kFirstBuyRowLine));
  ASSERT_EQ(fixed.size(), 27u);
  EXPECT_EQ(fixed[16], "alias gun45 \"buy; menuselect 4; menuselect 5\"");
  EXPECT_EQ(fixed[17], "alias gun46 \"buy; menuselect 4; menuselect 6\"");
  EXPECT_EQ(fixed[18], "alias gun47 \"buy; menuselect 4; menuselect 7; buy; menuselect 4; menuselect 8\"");
  for (int entry = 1; entry <= 24; ++entry) {
    const std::string code = halvorn::CatalogueCode(m.WeaponCatalogue[static_cast<std::size_t>(entry)]);
    const std::string defined = "alias gun" + code + " \"buy; menuselect " + code.substr(0, 1) + "; menuselect " +
                                code.substr(1, 1);
    EXPECT_EQ(std::count_if(fixed.begin(), fixed.end(), [&](const std::string& l) { return l.starts_with(defined); }),
              1)
        << code;
  }

  // A buy script with the AWP calls the alias the file defines.
  m.BuyCount = 1;
  SetRow(m.BuyScripts, 1, {"46-Arctic Warfare Magnum", "A", "0"});
  const auto withRow = Lines();
  EXPECT_EQ(withRow[kFirstBuyRowLine], "alias buy001 \"gun46; mcl; mcl; mcl; mcl; mcl; mcl\"");
  EXPECT_EQ(withRow[5 + 17], "alias gun46 \"buy; menuselect 4; menuselect 6\"");
}

struct KeyCase {
  std::string key;
  std::string fileForm;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "\"" << c.key << "\""; }

class KeyForms : public ScriptWriter, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyForms, BindLinesCarryTheFileFormAndTheTableKeepsItsKey) {
  m.RadioCount = 1;
  SetRow(m.RadioScripts, 1, {"33-Need Backup", GetParam().key});
  const ScriptDocument before = m;
  EXPECT_THAT(Section("// Radio Scripts -"),
              ElementsAre("alias radio001 \"radio3; menuselect 3; mcl\"",
                          "bind \"" + GetParam().fileForm + "\" \"radio001\""));
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == before);
}

INSTANTIATE_TEST_SUITE_P(ScriptWriter, KeyForms,
                         ::testing::Values(KeyCase{"A", "a"}, KeyCase{"Z", "z"}, KeyCase{",", ","},
                                           KeyCase{".", "."}, KeyCase{"5", "5"}, KeyCase{"MOUSE2", "MOUSE2"},
                                           KeyCase{"F12", "F12"}, KeyCase{"SPACE", "SPACE"},
                                           KeyCase{"UPARROW", "UPARROW"}));

// A message is only ever said: a ";" would end the say command and run the
// rest, a double quote would end the alias early. Whatever the table holds
// (a file written elsewhere loads them), neither reaches the file; commas
// and everything else stay.
TEST_F(ScriptWriter, ChatMessagesAreOnlySaid) {
  m.ChatCount = 4;
  SetRow(m.ChatScripts, 1, {"say \"hello\" to my \"little\" friend", "H", "All"});
  SetRow(m.ChatScripts, 2, {"rush B, no stopping", "F1", "Team"});
  SetRow(m.ChatScripts, 3, {"", "F2", "Team"});
  SetRow(m.ChatScripts, 4, {"gg; quit \"now\";", "F3", "All"});
  EXPECT_THAT(Section("// Chat Scripts -004"),
              ElementsAre("alias chat001 \"say say 'hello' to my 'little' friend\"", "bind \"h\" \"chat001\"",
                          "alias chat002 \"say_team rush B, no stopping\"", "bind \"F1\" \"chat002\"",
                          "alias chat003 \"say_team \"", "bind \"F2\" \"chat003\"",
                          "alias chat004 \"say gg. quit 'now'.\"", "bind \"F3\" \"chat004\""));
  // The document keeps what it held.
  EXPECT_EQ(m.ChatScripts(4, 1), "gg; quit \"now\";");
}

TEST_F(ScriptWriter, RowNumbersAreThreeDigits) {
  m.RadioCount = 100;
  for (int r = 1; r <= 100; ++r) SetRow(m.RadioScripts, r, {"11-Cover Me", "F" + std::to_string(r)});
  const auto body = Section("// Radio Scripts -100");
  ASSERT_EQ(body.size(), 200u);
  EXPECT_EQ(body[12], "alias radio007 \"radio1; menuselect 1; mcl\"");
  EXPECT_EQ(body[199], "bind \"F100\" \"radio100\"");
}

// A file can load a radio message the catalogue does not know, which leaves
// the cell empty; such a row still writes whole lines.
TEST_F(ScriptWriter, ARadioRowWithoutMessageWritesEmptyDigits) {
  m.RadioCount = 2;
  SetRow(m.RadioScripts, 1, {"", "F1"});
  SetRow(m.RadioScripts, 2, {"3", "F2"});
  EXPECT_THAT(Section("// Radio Scripts -002"),
              ElementsAre("alias radio001 \"radio; menuselect ; mcl\"", "bind \"F1\" \"radio001\"",
                          "alias radio002 \"radio3; menuselect ; mcl\"", "bind \"F2\" \"radio002\""));
}

TEST_F(ScriptWriter, SpecialtyRowsWriteTheirLinesAndTarget) {
  m.SpecialCount = 4;
  SetRow(m.SpecialScripts, 1, {"C4 Planter", "E"});
  SetRow(m.SpecialScripts, 2, {"Radar Toggle Script", "F3"});
  SetRow(m.SpecialScripts, 3, {"C4 Planter", "MOUSE3"});  // the same specialty twice: the same lines twice
  SetRow(m.SpecialScripts, 4, {"Quick Draw Next Weapon", "MWHEELUP"});
  const std::string c4a =
      "alias +special001 \"weapon_c4; wait; wait; +attack; +duck; say_team Cover me, I'm planting the C4!\"";
  const std::string c4b = "alias -special001 \"-attack; -duck; lastinv\"";
  EXPECT_THAT(Section("// Specialty Scripts -004"),
              ElementsAre(c4a, c4b, "bind \"e\" \"+special001\"",  //
                          "alias special015 radar_off", "alias radar_off \"alias special015 radar_on; hideradar\"",
                          "alias radar_on \"alias special015 radar_off; drawradar\"", "bind \"F3\" \"special015\"",
                          c4a, c4b, "bind \"MOUSE3\" \"+special001\"",
                          "alias special016 \"invnext; +attack; wait; -attack\"", "bind \"MWHEELUP\" \"special016\""));
}

// A row whose name is no specialty (a file can bring one in) must not repeat
// the lines of the row before it; it is bound to the first number past the
// catalogue, which reads back as the same empty name.
TEST_F(ScriptWriter, UnknownSpecialtyWritesNoLines) {
  m.SpecialCount = 3;
  SetRow(m.SpecialScripts, 1, {"Crouch Toggle Script", "CTRL"});
  SetRow(m.SpecialScripts, 2, {"", "K"});
  SetRow(m.SpecialScripts, 3, {"No Such Trick", "L"});
  const auto body = Section("// Specialty Scripts -003");
  ASSERT_EQ(body.size(), 6u);
  EXPECT_EQ(body[3], "bind \"CTRL\" \"special010\"");
  EXPECT_EQ(body[4], "bind \"k\" \"special020\"");
  EXPECT_EQ(body[5], "bind \"l\" \"special020\"");
}

// The console splits a line at every ";" outside double quotes before it
// sees a "//" comment: a name's ";" would run the rest of the comment line
// as a command each time the game runs the file. Like a chat message, the
// name is written with "." for ";" and "'" for a double quote; the lines
// themselves are the user's commands and stay as they are.
TEST_F(ScriptWriter, CustomNamesNeverRun) {
  m.CustomCount = 2;
  SetRow(m.CustomScripts, 1, {"a; quit", "Q", "1", "echo a; echo b"});
  SetRow(m.CustomScripts, 2, {"x; bind \"w\" \"kill\"", "W", "1", "bind \"w\" \"+forward\""});
  EXPECT_THAT(Section("// Custom Scripts -002"),
              ElementsAre("// a. quit -001", "echo a; echo b", "bind \"q\" \"custom001\"",
                          "// x. bind 'w' 'kill' -001", "bind \"w\" \"+forward\"", "bind \"w\" \"custom002\""));
  // The document keeps what it held.
  EXPECT_EQ(m.CustomScripts(1, 1), "a; quit");
}

// A control character would end the line where the game reads a file line
// by line; in a chat message or a name it is a blank. The user's lines stay.
TEST_F(ScriptWriter, AControlCharacterInAMessageOrNameIsABlank) {
  m.ChatCount = 1;
  SetRow(m.ChatScripts, 1, {"a\tb\x01" "c", "Q", "All"});
  m.CustomCount = 1;
  SetRow(m.CustomScripts, 1, {"x\ty", "W", "1", "echo\t1"});
  EXPECT_THAT(Section("// Chat Scripts -001"), ElementsAre("alias chat001 \"say a b c\"", "bind \"q\" \"chat001\""));
  EXPECT_THAT(Section("// Custom Scripts -001"), ElementsAre("// x y -001", "echo\t1", "bind \"w\" \"custom001\""));
}

TEST_F(ScriptWriter, CustomRowsWriteNameCountLinesAndBind) {
  m.CustomCount = 2;
  // The line count as a loaded file stores it ("003"), then as the editor does ("1").
  SetRow(m.CustomScripts, 1, {"Jump-", "J", "003", "+jump", "", "\"quoted\", with comma", "beyond the count"});
  SetRow(m.CustomScripts, 2, {"", "MOUSE1", "1", "wait"});
  EXPECT_THAT(Section("// Custom Scripts -002"),
              ElementsAre("// Jump- -003", "+jump", "", "\"quoted\", with comma", "bind \"j\" \"custom001\"",
                          "//  -001", "wait", "bind \"MOUSE1\" \"custom002\""));
}

// Line breaks inside a cell would split one line of the file into two and
// throw every later line out of step when the file is read back.
TEST_F(ScriptWriter, CellsNeverBreakTheirLine) {
  m.ChatCount = 1;
  SetRow(m.ChatScripts, 1, {"one\r\ntwo", "Q", "All"});
  m.CustomCount = 1;
  SetRow(m.CustomScripts, 1, {"na\nme", "W", "1", "a\nb\rc"});
  EXPECT_THAT(Section("// Chat Scripts -001"), ElementsAre("alias chat001 \"say one  two\"", "bind \"q\" \"chat001\""));
  EXPECT_THAT(Section("// Custom Scripts -001"), ElementsAre("// na me -001", "a b c", "bind \"w\" \"custom001\""));
}

// Counts come from memory the windows can reach; a broken one writes what
// the tables can hold instead of reading past them.
TEST_F(ScriptWriter, CountsOutsideTheTablesAreClamped) {
  m.BuyCount = 150;
  m.RadioCount = -3;
  m.ChatCount = 32767;
  m.SpecialCount = -32768;
  m.CustomCount = 1;
  m.CustomScripts(1, 1) = "long";
  m.CustomScripts(1, 3) = "250";
  std::string text;
  ASSERT_NO_THROW(text = m.ScriptFileText());
  const auto lines = SplitLines(text);
  EXPECT_EQ(lines[4], "// Buy Scripts -100");
  EXPECT_THAT(lines, ::testing::Contains("// Radio Scripts -000"));
  EXPECT_THAT(lines, ::testing::Contains("// Chat Scripts -100"));
  EXPECT_THAT(lines, ::testing::Contains("// Specialty Scripts -000"));
  EXPECT_THAT(lines, ::testing::Contains("// long -097"));
  EXPECT_THAT(lines, ::testing::Contains("bind \"\" \"buy100\""));
  EXPECT_THAT(lines, ::testing::Not(::testing::Contains("bind \"\" \"buy101\"")));

  m.CustomScripts(1, 3) = "-4";
  EXPECT_THAT(SplitLines(m.ScriptFileText()), ::testing::Contains("// long -000"));
}

TEST_F(ScriptWriter, WritesTheFileAndReplacesAnOldOne) {
  TempDir dir;
  m.CstrikePath = dir.Path();
  m.ScriptFileName = "mine.cfg";
  dir.Write("mine.cfg", "an old and much longer file that must be gone afterwards\r\n");
  FillExampleDocument(m);
  const ScriptDocument before = m;
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_EQ(dir.Read("mine.cfg"), DataFile("example-document.cfg"));
  EXPECT_THAT(dir.Entries(), ElementsAre("mine.cfg"));  // no temporary file left behind
  EXPECT_TRUE(static_cast<const ScriptDocument&>(m) == before);
  EXPECT_EQ(m.ScriptFileName, "mine.cfg");

  // The same document twice gives the same bytes.
  const std::string first = dir.Read("mine.cfg");
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_EQ(dir.Read("mine.cfg"), first);
}

TEST_F(ScriptWriter, FailedWriteReportsFailureAndKeepsTheOldFile) {
  TempDir dir;
  FillExampleDocument(m);

  m.CstrikePath = dir.Path() + "missing/";
  m.ScriptFileName = "a.cfg";
  EXPECT_FALSE(m.WriteScriptFile());
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "missing"));

  // A folder of that name cannot be replaced by the file.
  m.CstrikePath = dir.Path();
  std::filesystem::create_directory(dir.Path() + "taken.cfg");
  dir.Write("taken.cfg/inside.txt", "keep\r\n");
  m.ScriptFileName = "taken.cfg";
  EXPECT_FALSE(m.WriteScriptFile());
  EXPECT_EQ(dir.Read("taken.cfg/inside.txt"), "keep\r\n");

  m.ScriptFileName = "";
  EXPECT_FALSE(m.WriteScriptFile());

  const std::string old = dir.Write("ro.cfg", "old script\r\n");
  ::chmod(old.c_str(), 0444);
  m.ScriptFileName = "ro.cfg";
  if (::access(old.c_str(), W_OK) != 0) {
    EXPECT_FALSE(m.WriteScriptFile());
    EXPECT_EQ(dir.Read("ro.cfg"), "old script\r\n");
  }
  // No temporary file is left behind by any of the failures.
  EXPECT_THAT(dir.Entries(), ElementsAre("ro.cfg", "taken.cfg"));
}

// ---- a file too large for the game to read whole ----

TEST(PlainLetters, LettersLoseTheirAccentsAndSignsAreSpelled) {
  EXPECT_EQ(PlainLetters("caf\xE9 au lait"), "cafe au lait");
  EXPECT_EQ(PlainLetters("Stra\xDF" "e \xC6sop \xD8re"), "Strasse AEsop Ore");
  EXPECT_EQ(PlainLetters("\x80" "5 na\xEFve \x8Cuvre \xA9"), "EUR5 naive OEuvre (c)");
  EXPECT_EQ(PlainLetters("\x93hi\x94 \x85"), "'hi' ...");
  EXPECT_EQ(PlainLetters("plain; \"text\", kept"), "plain; \"text\", kept");
}

// Whatever the byte, its plain form is printable ASCII that the script file
// may hold in a message: no comma, semicolon or double quote.
TEST(PlainLetters, EveryByteGivesPrintableAsciiTheFileMayHold) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string plain = PlainLetters(std::string(1, static_cast<char>(byte)));
    EXPECT_FALSE(plain.empty()) << byte;
    for (const char c : plain) {
      EXPECT_TRUE(c >= ' ' && c < 0x7F) << byte;
      EXPECT_EQ(std::string(",;\"").find(c), std::string::npos) << byte;
    }
  }
}

class LargeFile : public ScriptWriter {
 protected:
  void SetUp() override {
    ScriptWriter::SetUp();
    m.ui = &ui;
    m.CstrikePath = dir.Path();
    m.ScriptFileName = "big.cfg";
    // 99 chat scripts of a long message pass the size by far; row 7 says
    // something with an accent, and the custom script has one in its name
    // and in its own line.
    m.ChatCount = 99;
    for (int r = 1; r <= 99; ++r) SetRow(m.ChatScripts, r, {std::string(150, 'x'), "K", "All"});
    m.ChatScripts(7, 1) = "caf\xE9 quit";
    m.CustomCount = 1;
    SetRow(m.CustomScripts, 1, {"Caf\xE9 quit", "Q", "1", "say caf\xE9"});
    m.DocumentChanged = true;
  }
  TempDir dir;
  FakeUi ui;
};

// Read line by line, the game ends a line at every byte past ASCII and at
// every control byte, and runs what follows as a command: in a file above
// the size no line of ours holds one. Messages and names are written in
// plain letters, and the document takes them too, so the list, the editors
// and the file show one text and nothing is left unsaved. The user's own
// lines stay as typed.
TEST_F(LargeFile, SaysOnlyPlainLetters) {
  ASSERT_TRUE(m.WriteScriptFile());
  const std::string file = dir.Read("big.cfg");
  ASSERT_GT(file.size(), kWholeReadBytes);
  for (const std::string& line : SplitLines(file)) {
    if (line == "say caf\xE9") continue;
    for (const char c : line) EXPECT_TRUE(c >= ' ' && static_cast<unsigned char>(c) < 0x80) << line;
  }
  const auto lines = SplitLines(file);
  EXPECT_THAT(lines, ::testing::Contains("alias chat007 \"say cafe quit\""));
  EXPECT_THAT(lines, ::testing::Contains("// Cafe quit -001"));
  EXPECT_THAT(lines, ::testing::Contains("say caf\xE9"));

  EXPECT_EQ(m.ChatScripts(7, 1), "cafe quit");
  EXPECT_EQ(m.CustomScripts(1, 1), "Cafe quit");
  EXPECT_EQ(m.CustomScripts(1, 4), "say caf\xE9");
  EXPECT_FALSE(m.DocumentChanged);
  EXPECT_EQ(m.ScriptFileText(), file);
  EXPECT_EQ(ui.list, m.ListRows());
  EXPECT_EQ(m.PlainLettersNote,
            "The script file is larger than the game is sure to read in one piece (12,288 bytes). A larger file it "
            "reads line by line, ending a line at every letter outside plain A to Z and running the rest of the "
            "line as a command. So chat messages and custom script names are now written in plain letters:\r\n\r\n"
            "Chat Script on K: 'caf\xE9 quit' is now 'cafe quit'\r\n"
            "Custom Script on Q: 'Caf\xE9 quit' is now 'Cafe quit'");

  // The next write finds nothing to change.
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_EQ(dir.Read("big.cfg"), file);
  EXPECT_EQ(m.PlainLettersNote, "");
}

// The note names a few scripts and counts the rest.
TEST_F(LargeFile, TheNoteCountsWhatItDoesNotName) {
  for (int r = 1; r <= 9; ++r) m.ChatScripts(r, 1) = "\xE9t\xE9";
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_EQ(std::count(m.PlainLettersNote.begin(), m.PlainLettersNote.end(), '\n'), 8);
  EXPECT_TRUE(m.PlainLettersNote.ends_with("\r\nand 4 more.")) << m.PlainLettersNote;
}

// Up to the size the game reads the file whole, and letters stay as typed.
TEST_F(LargeFile, UpToTheSizeLettersStay) {
  m.ChatCount = 1;
  m.CustomCount = 0;
  m.ChatScripts(1, 1) = "";
  const std::size_t base = m.ScriptFileText().size();
  m.ChatScripts(1, 1) = "caf\xE9" + std::string(kWholeReadBytes - base - 4, 'x');
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_EQ(dir.Read("big.cfg").size(), kWholeReadBytes);
  EXPECT_TRUE(m.ChatScripts(1, 1).starts_with("caf\xE9"));
  EXPECT_EQ(m.PlainLettersNote, "");

  m.ChatScripts(1, 1) += "x";
  ASSERT_TRUE(m.WriteScriptFile());
  EXPECT_TRUE(m.ChatScripts(1, 1).starts_with("cafe"));
  EXPECT_NE(m.PlainLettersNote, "");
}

// A write that fails changes nothing: the document keeps its letters and
// its unsaved changes.
TEST_F(LargeFile, AFailedWriteChangesNothing) {
  m.CstrikePath = dir.Path() + "missing/";
  ui.listFills = 0;
  EXPECT_FALSE(m.WriteScriptFile());
  EXPECT_EQ(m.ChatScripts(7, 1), "caf\xE9 quit");
  EXPECT_EQ(m.CustomScripts(1, 1), "Caf\xE9 quit");
  EXPECT_TRUE(m.DocumentChanged);
  EXPECT_EQ(m.PlainLettersNote, "");
  EXPECT_EQ(ui.listFills, 0);
}

}  // namespace
