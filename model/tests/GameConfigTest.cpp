#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AsNobody.h"
#include "AutoexecLinks.h"
#include "ChildProcess.h"
#include "FakeUi.h"
#include "FileSizeLimit.h"
#include "Model.h"
#include "NonFiles.h"
#include "SameBytes.h"
#include "ScriptFixtures.h"
#include "TempDir.h"

using halvorn::Model;
using halvorn::test::AsNobody;
using halvorn::test::FakeUi;
using halvorn::test::FileSizeLimit;
using halvorn::test::HangGuard;
using halvorn::test::NobodyFolder;
using halvorn::test::NonFile;
using halvorn::test::RunInChild;
using halvorn::test::SameBytes;
using halvorn::test::SetRow;
using halvorn::test::TempDir;
using ::testing::ElementsAre;

namespace {

const std::string kDone = "A link to your new script has been added to 'cstrike\\autoexec.cfg'.\r\n\r\nHappy Fraging!";
const std::string kFailed =
    "Unable to execute the script. Your program path does not seem to be pointed at your CSTRIKE folder. Use the "
    "'CONFIG' button on the main screen to locate the proper directory.";

// What a failed write in the game folder says: of the script ...
std::string WriteFailed(const std::string& file) {
  return "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full).\r\n\r\n" +
         "The game's files were left as they were.";
}
// ... and of a link, once the script `script` is saved.
std::string LinkFailed(const std::string& file, const std::string& script = "Untitled.cfg") {
  return "Unable to write '" + file + "' in the game folder (it may be protected, or the disk full).\r\n\r\n" +
         "The script was saved as '" + script + "'. The game's files were left as they were.";
}

// Text with "\n" line ends, as the game's files have "\r\n".
std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Comment lines that make a file larger than any script file of an empty
// document.
std::string Padding() {
  std::string pad;
  for (int i = 0; i < 2000; ++i) pad += "// keep this line\r\n";
  return pad;
}

class ExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.ui = &ui;
    m.FillCatalogues();
    m.ProgramVersion = "2.3";
    m.CstrikePath = game.Path();
    m.ScriptFileName = "Untitled.cfg";
  }
  TempDir game;
  FakeUi ui;
  Model m;
};

// ---- ExecuteScript ----

TEST_F(ExecuteTest, LinksConfigToAutoexecAndAutoexecToTheScript) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n\r\nexec autoexec.cfg\r\n");
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec Untitled.cfg\r\n");
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
}

TEST_F(ExecuteTest, ALastLineWithoutLineEndIsEndedFirst) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"");
  game.Write("autoexec.cfg", "echo hello");
  m.ExecuteScript();
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\nexec autoexec.cfg\r\n");
  EXPECT_EQ(game.Read("autoexec.cfg"), "echo hello\r\nexec Untitled.cfg\r\n");
}

struct LinkCase {
  const char* name;
  std::string config;
  bool linked;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ConfigLink : public ExecuteTest, public ::testing::WithParamInterface<LinkCase> {};

// The link counts when the game's console runs autoexec.cfg from config.cfg:
// a command exec with the name as one word, wherever on its line it stands.
// Execute then leaves config.cfg as it was; otherwise it adds one line.
TEST_P(ConfigLink, CountsWhenTheConsoleRunsIt) {
  game.Write("config.cfg", GetParam().config);
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  const std::string expected = GetParam().linked ? GetParam().config : GetParam().config + "\r\nexec autoexec.cfg\r\n";
  EXPECT_EQ(game.Read("config.cfg"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, ConfigLink,
    ::testing::Values(LinkCase{"lower_case", "exec autoexec.cfg\r\nbind \"w\" \"+forward\"\r\n", true},
                      LinkCase{"upper_case", "EXEC AUTOEXEC.CFG\r\n", true},
                      LinkCase{"last_line_without_end", "sensitivity \"3\"\r\nExec Autoexec.cfg", true},
                      LinkCase{"quoted_name", "exec \"autoexec.cfg\"\r\n", true},
                      LinkCase{"comment_after_it", "exec autoexec.cfg // mine\r\n", true},
                      LinkCase{"blank_before_it", " exec autoexec.cfg\r\n", true},
                      LinkCase{"tab_before_it", "\texec autoexec.cfg\r\n", true},
                      LinkCase{"command_after_it", "exec autoexec.cfg; echo loaded\r\n", true},
                      LinkCase{"command_before_it", "echo loading;exec AUTOEXEC.CFG\r\n", true},
                      LinkCase{"after_a_comment_and_a_semicolon", "// old; exec autoexec.cfg\r\n", true},
                      LinkCase{"byte_order_mark_before_it", "\xEF\xBB\xBF" "exec autoexec.cfg\r\n", true},
                      // The console runs none of these.
                      LinkCase{"commented_out", "// exec autoexec.cfg\r\n", false},
                      LinkCase{"whole_line_quoted", "\"exec autoexec.cfg\"\r\n", false},  // one word: no command
                      LinkCase{"inside_a_quoted_text", "alias go \"exec autoexec.cfg\"\r\n", false},
                      LinkCase{"a_word_more", "exec autoexec.cfg now\r\n", false},
                      LinkCase{"many_words_more", "exec autoexec.cfg a b c d e f g h\r\n", false},
                      LinkCase{"other_file", "exec userconfig.cfg\r\n", false},
                      LinkCase{"empty_file", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecuteTest, TheScriptLinkIgnoresLetterCaseOnBothSides) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  game.Write("autoexec.cfg", "EXEC untitled.CFG\r\n");
  m.ScriptFileName = "UNTITLED.cfg";
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_EQ(game.Read("autoexec.cfg"), "EXEC untitled.CFG\r\n");
  EXPECT_EQ(game.Read("config.cfg"), "exec autoexec.cfg\r\n");
}

TEST_F(ExecuteTest, AnotherScriptsLinkStaysAndOursIsAdded) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  game.Write("autoexec.cfg", "exec buys.cfg\r\n");
  m.ExecuteScript();
  EXPECT_EQ(game.Read("autoexec.cfg"), "exec buys.cfg\r\n\r\nexec Untitled.cfg\r\n");
}

TEST_F(ExecuteTest, RunningTwiceLinksOnce) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  m.ExecuteScript();
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kDone, kDone}));
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n\r\nexec autoexec.cfg\r\n");
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec Untitled.cfg\r\n");
}

// Both readings of the game's files end on any line: here every line of up
// to seven pieces from the bytes that start or end words and commands.
TEST_F(ExecuteTest, TheReadingEndsOnEveryLineOfQuotesSlashesAndSemicolons) {
  const std::vector<std::string> pieces = {"/", "\"", ";", " ", "b", "//"};
  std::vector<std::string> lines = {""};
  std::string config;
  for (int length = 1; length <= 7; ++length) {
    std::vector<std::string> longer;
    for (const std::string& line : lines)
      for (const std::string& piece : pieces) longer.push_back(line + piece);
    lines = std::move(longer);
    for (const std::string& line : lines) config += line + "\r\n";
  }
  game.Write("config.cfg", config);
  m.ReadConfigBinds();
  EXPECT_TRUE(m.ConfigBinds.empty());
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_PRED_FORMAT2(SameBytes, game.Read("config.cfg"), config + "\r\nexec autoexec.cfg\r\n");
}

// ---- a file already under the script's name ----

// Execute's question names the file and says it is another script than the
// open one.
const std::string kReplace = "'Untitled.cfg' in the game folder is not the script you have open. Replace it?";
const std::string kOldScript = "// Product of Halvorn V2.3 (2003)\r\n// an earlier day's buys\r\n";

// What the document did with files in this run before Execute, and whether
// Execute then asks before it writes Untitled.cfg.
struct ReplaceCase {
  const char* name;
  std::function<void(Model&, const TempDir&)> before;
  bool asks;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ExecuteOverAFile : public ExecuteTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Execute replaces only the file the document came from or was written to
// in this run without asking; over anything else it asks first, and No
// leaves every file as it was: no script, no link.
TEST_P(ExecuteOverAFile, AsksUnlessTheFileIsTheDocuments) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  GetParam().before(m, game);
  m.ChatCount = 1;  // the document Execute writes differs from any file before
  SetRow(m.ChatScripts, 1, {"gg", "G", "All"});
  const std::vector<std::string> entries = game.Entries();
  const std::string old = game.Read("Untitled.cfg");
  ui.answers = {"0"};
  ui.events.clear();

  m.ExecuteScript();

  if (GetParam().asks) {
    EXPECT_THAT(ui.events, ElementsAre("prompt:" + kReplace));
    EXPECT_EQ(game.Entries(), entries);
    EXPECT_EQ(game.Read("Untitled.cfg"), old);
    EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n");
  } else {
    EXPECT_THAT(ui.events, ElementsAre("message:" + kDone));
    EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
    EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec Untitled.cfg\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, ExecuteOverAFile,
    ::testing::Values(
        ReplaceCase{"nothing_there", [](Model&, const TempDir&) {}, false},
        ReplaceCase{"an_earlier_days_file", [](Model&, const TempDir& g) { g.Write("Untitled.cfg", kOldScript); },
                    true},
        ReplaceCase{"loaded_from_it",
                    [](Model& m, const TempDir& g) {
                      g.Write("Untitled.cfg", m.ScriptFileText());
                      ASSERT_TRUE(m.LoadScriptFile());
                    },
                    false},
        ReplaceCase{"written_to_it", [](Model& m, const TempDir&) { ASSERT_TRUE(m.WriteScriptFile()); }, false},
        // New under the name of an existing file: the document came from no file.
        ReplaceCase{"written_to_another_name_then_renamed",
                    [](Model& m, const TempDir& g) {
                      g.Write("Untitled.cfg", kOldScript);
                      m.ScriptFileName = "mine.cfg";
                      ASSERT_TRUE(m.WriteScriptFile());
                      m.ScriptFileName = "Untitled.cfg";
                    },
                    true},
        ReplaceCase{"loaded_from_the_same_name_in_another_folder",
                    [](Model& m, const TempDir& g) {
                      g.Write("Untitled.cfg", kOldScript);
                      const std::string folder = m.CstrikePath;
                      g.Write("old/Untitled.cfg", m.ScriptFileText());
                      m.CstrikePath = folder + "old/";
                      ASSERT_TRUE(m.LoadScriptFile());
                      m.CstrikePath = folder;
                    },
                    true},
        ReplaceCase{"a_link_leading_nowhere",
                    [](Model& m, const TempDir&) {
                      std::filesystem::create_symlink(m.CstrikePath + "gone.cfg", m.CstrikePath + "Untitled.cfg");
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Yes replaces the file, which is the document's from then on: later runs
// ask nothing.
TEST_F(ExecuteTest, YesReplacesAndLaterRunsAskNothing) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  game.Write("Untitled.cfg", kOldScript);
  ui.answers = {"1"};
  m.ExecuteScript();
  m.ExecuteScript();
  EXPECT_THAT(ui.events, ElementsAre("prompt:" + kReplace, "message:" + kDone, "message:" + kDone));
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec Untitled.cfg\r\n");
}

// ---- a script name with a blank ----

// The game's console splits "exec my script.cfg" at the blank and runs "my";
// the name in double quotes is taken whole.
TEST_F(ExecuteTest, ANameWithABlankIsLinkedInQuotesOnce) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  m.ScriptFileName = "my script.cfg";
  m.ExecuteScript();
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kDone, kDone}));
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec \"my script.cfg\"\r\n");
  EXPECT_EQ(game.Read("my script.cfg"), m.ScriptFileText());
}

struct ScriptLinkCase {
  const char* name;
  std::string script;    // ScriptFileName
  std::string autoexec;  // autoexec.cfg before Execute
  std::string appended;  // what Execute adds to it
};

void PrintTo(const ScriptLinkCase& c, std::ostream* os) { *os << c.name; }

class ScriptLink : public ExecuteTest, public ::testing::WithParamInterface<ScriptLinkCase> {};

// A link counts when it runs the script: the quoted form always, the plain
// form only for a name without a blank. What stands in the file is never
// changed or removed; a missing link is appended.
TEST_P(ScriptLink, CountsWhenItRunsTheScript) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  game.Write("autoexec.cfg", GetParam().autoexec);
  m.ScriptFileName = GetParam().script;
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_EQ(game.Read("autoexec.cfg"), GetParam().autoexec + GetParam().appended);
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, ScriptLink,
    ::testing::Values(
        // An older run wrote the plain line, which runs "my": the quoted one is added after it.
        ScriptLinkCase{"plain_line_of_an_older_run", "my script.cfg", "exec my script.cfg\r\n",
                       "\r\nexec \"my script.cfg\"\r\n"},
        ScriptLinkCase{"quoted_in_another_case", "my script.cfg", "EXEC \"My Script.CFG\"\r\n", ""},
        ScriptLinkCase{"quoted_after_the_plain_line", "my script.cfg",
                       "exec my script.cfg\r\n\r\nexec \"my script.cfg\"\r\n", ""},
        ScriptLinkCase{"quoted_with_a_comment_after_it", "my script.cfg", "exec \"my script.cfg\" // mine\r\n", ""},
        ScriptLinkCase{"two_blanks", "a  b.cfg", "exec \"a b.cfg\"\r\n", "\r\nexec \"a  b.cfg\"\r\n"},
        ScriptLinkCase{"no_blank_plain", "buys.cfg", "exec buys.cfg\r\n", ""},
        ScriptLinkCase{"no_blank_quoted_by_hand", "buys.cfg", "exec \"buys.cfg\"\r\n", ""},
        ScriptLinkCase{"no_blank_comment_after_it", "buys.cfg", "exec buys.cfg // mine\r\n", ""},
        ScriptLinkCase{"no_blank_command_after_it", "buys.cfg", "exec buys.cfg; echo loaded\r\n", ""},
        ScriptLinkCase{"no_blank_indented", "buys.cfg", "echo hi\r\n    exec buys.cfg\r\n", ""},
        ScriptLinkCase{"no_blank_commented_out", "buys.cfg", "//exec buys.cfg\r\n", "\r\nexec buys.cfg\r\n"},
        ScriptLinkCase{"no_blank_none", "buys.cfg", "echo hi\r\n", "\r\nexec buys.cfg\r\n"},
        // The console reads an apostrophe, a bracket or a brace as a word of
        // its own: such a name runs in double quotes only.
        ScriptLinkCase{"apostrophe", "bob's.cfg", "", "\r\nexec \"bob's.cfg\"\r\n"},
        ScriptLinkCase{"apostrophe_plain_line_of_an_older_run", "bob's.cfg", "exec bob's.cfg\r\n",
                       "\r\nexec \"bob's.cfg\"\r\n"},
        ScriptLinkCase{"round_brackets_plain_line_of_an_older_run", "buy(1).cfg", "exec buy(1).cfg\r\n",
                       "\r\nexec \"buy(1).cfg\"\r\n"},
        ScriptLinkCase{"braces_quoted", "{awp}.cfg", "exec \"{AWP}.cfg\"\r\n", ""},
        ScriptLinkCase{"braces_none", "{awp}.cfg", "echo hi\r\n", "\r\nexec \"{awp}.cfg\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- game folders named in any letters ----

class ForeignGameFolder : public ::testing::TestWithParam<std::string> {};

TEST_P(ForeignGameFolder, TheScriptIsSavedAndLinked) {
  const TempDir game(GetParam());
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  FakeUi ui;
  Model m;
  m.ui = &ui;
  m.FillCatalogues();
  m.ProgramVersion = "2.3";
  m.CstrikePath = game.ModelPath();
  m.ScriptFileName = "Untitled.cfg";
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n\r\nexec autoexec.cfg\r\n");
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec Untitled.cfg\r\n");
  m.ReadConfigBinds();
  EXPECT_EQ(m.ConfigBinds, std::vector<std::string>{"W"});
  EXPECT_TRUE(m.LoadScriptFile());
}

INSTANTIATE_TEST_SUITE_P(GameConfig, ForeignGameFolder,
                         ::testing::Values("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/cstrike",  // Cyrillic
                                           "\xE7\x8E\xA9\xE5\xAE\xB6/cstrike"),            // CJK
                         [](const auto& info) { return info.index == 0 ? "cyrillic" : "cjk"; });

TEST_F(ExecuteTest, WithoutConfigCfgTheScriptIsWrittenButNothingLinked) {
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_EQ(game.Entries(), std::vector<std::string>{"Untitled.cfg"});
}

TEST_F(ExecuteTest, AMissingFolderFails) {
  m.CstrikePath = game.Path() + "nowhere/";
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_TRUE(game.Entries().empty());
}

TEST_F(ExecuteTest, AnEmptyGameFolderFailsWithoutTouchingTheWorkingFolder) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(game.Path());
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  m.CstrikePath.clear();
  m.ExecuteScript();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_EQ(game.Entries(), std::vector<std::string>{"config.cfg"});
}

TEST_F(ExecuteTest, AScriptThatCannotBeWrittenFailsBeforeAnyLink) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  std::filesystem::create_directory(game.Path() + "Untitled.cfg");  // a folder where the script goes
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{WriteFailed("Untitled.cfg")});
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n");
  EXPECT_FALSE(game.Exists("autoexec.cfg"));
}

struct RefusedNameCase {
  const char* label;
  std::string name;
  std::string message;
};

void PrintTo(const RefusedNameCase& c, std::ostream* os) { *os << c.label; }

// Execute's refusal of a name the game could not run: the reason, then the
// way on.
std::string CannotExecute(const std::string& name, const std::string& reason) {
  return "Unable to execute '" + name + "'.\r\n\r\n" + reason +
         "\r\n\r\nPress 'Save' to save the script under another name, then 'Execute'.";
}
const std::string kNotPlain =
    "A filename cannot begin with a period (the file would be hidden), nor hold a slash, a backslash, a semicolon, "
    "a comma, a double quote or a line break.";
const std::string kNotAscii =
    "The game would not find it: it looks for a script by a name in plain letters (A to Z), digits and punctuation "
    "only, without accents or letters of other alphabets.";
const std::string kPeriods =
    "The game would never run it: it runs a script only when the one period in its name is the one before 'cfg' "
    "('cs16.cfg' or 'cs1-6.cfg' runs, 'cs1.6.cfg' does not).";
const std::string kPathSign =
    "The game would never run it: it refuses a script whose name holds a colon (:) or a tilde (~). Letters, "
    "digits, blanks, dashes and brackets are fine.";
std::string GameFile(const std::string& name) {
  return "Unable to modify '" + name + "'. It is necessary in order to run Counter Strike properly.";
}

class RefusedScriptName : public ExecuteTest, public ::testing::WithParamInterface<RefusedNameCase> {};

// The game's own files are never replaced by a script, and a name is never
// anything but one plain file name the game can find; the message names
// the reason, not the game folder, which is fine.
TEST_P(RefusedScriptName, FailsWithTheReasonAndChangesNothing) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  game.Write("autoexec.cfg", "exec other.cfg\r\n");
  m.ScriptFileName = GetParam().name;
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{GetParam().message});
  EXPECT_EQ(game.Read("config.cfg"), "bind \"w\" \"+forward\"\r\n");
  EXPECT_EQ(game.Read("autoexec.cfg"), "exec other.cfg\r\n");
  EXPECT_EQ(game.Entries(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, RefusedScriptName,
    ::testing::Values(
        RefusedNameCase{"config", "config.cfg", GameFile("config.cfg")},
        RefusedNameCase{"autoexec", "AUTOEXEC.CFG", GameFile("AUTOEXEC.CFG")},
        RefusedNameCase{"server", "server.cfg", GameFile("server.cfg")},
        RefusedNameCase{"listenserver", "listenserver.cfg", GameFile("listenserver.cfg")},
        RefusedNameCase{"empty", "",
                        "Unable to execute the script: it has no filename.\r\n\r\nPress 'Save' to give it one, "
                        "then 'Execute'."},
        RefusedNameCase{"bare_extension", ".CFG",
                        CannotExecute(".CFG", "A filename needs a name before '.cfg'.")},
        RefusedNameCase{"up", "../up.cfg", CannotExecute("../up.cfg", kNotPlain)},
        RefusedNameCase{"line_end", "a\r\nquit.cfg", CannotExecute("a\r\nquit.cfg", kNotPlain)},
        RefusedNameCase{"console_command", "a;quit.cfg", CannotExecute("a;quit.cfg", kNotPlain)},
        RefusedNameCase{"hidden", ".hidden.cfg", CannotExecute(".hidden.cfg", kNotPlain)},
        RefusedNameCase{"accented", "caf\xE9.cfg", CannotExecute("caf\xE9.cfg", kNotAscii)},
        // The game's exec never runs these, in double quotes or not.
        RefusedNameCase{"version_number", "cs1.6.cfg", CannotExecute("cs1.6.cfg", kPeriods)},
        RefusedNameCase{"two_periods", "my.buys.cfg", CannotExecute("my.buys.cfg", kPeriods)},
        RefusedNameCase{"colon", "x:y.cfg", CannotExecute("x:y.cfg", kPathSign)},
        RefusedNameCase{"tilde", "a~b.cfg", CannotExecute("a~b.cfg", kPathSign)}),
    [](const auto& info) { return std::string(info.param.label); });

struct LoadedNameCase {
  const char* label;
  std::string name;    // as the model holds it
  std::string onDisk;  // the file system's name
  std::string reason;
};

void PrintTo(const LoadedNameCase& c, std::ostream* os) { *os << c.label; }

class LoadedScriptName : public ExecuteTest, public ::testing::WithParamInterface<LoadedNameCase> {};

// A script loaded under a name no new script may have (Load opens what the
// game folder holds) is not linked under it: the game would look for other
// bytes than the file's name, or never run it. The message gives the reason
// and the way out; the file and the game's files stay as they were.
TEST_P(LoadedScriptName, IsNotLinked) {
  const LoadedNameCase& c = GetParam();
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  m.ScriptFileName = c.name;
  ASSERT_TRUE(m.WriteScriptFile());
  ASSERT_TRUE(game.Exists(c.onDisk));
  ASSERT_TRUE(m.LoadScriptFile());
  const std::string file = game.Read(c.onDisk);
  ui.events.clear();
  m.ChatCount = 1;
  SetRow(m.ChatScripts, 1, {"gg", "G", "All"});
  m.ExecuteScript();
  EXPECT_THAT(ui.events, ElementsAre("message:" + CannotExecute(c.name, c.reason)));
  EXPECT_EQ(game.Read(c.onDisk), file);
  EXPECT_FALSE(game.Exists("autoexec.cfg"));
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, LoadedScriptName,
    ::testing::Values(LoadedNameCase{"accented", "J\xF6rg.cfg", "J\xC3\xB6rg.cfg", kNotAscii},
                      LoadedNameCase{"version_number", "cs1.6.cfg", "cs1.6.cfg", kPeriods},
                      LoadedNameCase{"tilde", "a~b.cfg", "a~b.cfg", kPathSign}),
    [](const auto& info) { return std::string(info.param.label); });

struct FullDiskCase {
  const char* name;
  std::string config;    // config.cfg before Execute
  std::string autoexec;  // autoexec.cfg before Execute
  std::string file;      // the file the message names
  std::size_t fits;      // bytes that fit past the larger of the two files
  // Where the game's files may only grow (append-only files), nothing that
  // got there can be cut back: what the message adds of the files left
  // changed, and what they then hold.
  bool appendOnly = false;
  std::string left = {};
  std::string configAfter = {};
  std::string autoexecAfter = {};
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDisk : public ExecuteTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The disk fills up during a link's append (the game's files are larger than
// the script, so the script still fits): the message names the file, and
// both game files are exactly as they were, whatever part of a line fitted;
// or, when a file cannot be cut back, the message names it and what it now
// ends with.
TEST_P(FullDisk, LeavesTheGameFilesAsTheyWereOrSaysWhatIsLeft) {
  const FullDiskCase& c = GetParam();
  game.Write("config.cfg", c.config);
  game.Write("autoexec.cfg", c.autoexec);
  const TempDir out;
  const int status = RunInChild(
      [&] {
        {
          const FileSizeLimit limit(std::max(c.config.size(), c.autoexec.size()) + c.fits);
          m.ExecuteScript();
        }
        out.Write("messages.txt", ui.messages.size() == 1 ? ui.messages.front() : "");
        return 0;
      },
      c.appendOnly ? halvorn::test::RefuseTruncate() : std::vector<halvorn::test::RefusedCall>{});
  EXPECT_EQ(status, 0);
  if (c.appendOnly) {
    EXPECT_EQ(out.Read("messages.txt"), "Unable to write '" + c.file +
                                            "' in the game folder (it may be protected, or the disk full).\r\n\r\n"
                                            "The script was saved as 'Untitled.cfg'." +
                                            c.left);
  } else {
    EXPECT_EQ(out.Read("messages.txt"), LinkFailed(c.file));
  }
  EXPECT_PRED_FORMAT2(SameBytes, game.Read("config.cfg"), c.appendOnly ? c.configAfter : c.config);
  EXPECT_PRED_FORMAT2(SameBytes, game.Read("autoexec.cfg"), c.appendOnly ? c.autoexecAfter : c.autoexec);
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
  EXPECT_EQ(game.Entries(), (std::vector<std::string>{"Untitled.cfg", "autoexec.cfg", "config.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, FullDisk,
    ::testing::Values(
        FullDiskCase{"config_nothing_fits", Padding(), "echo hi\r\n", "config.cfg", 0},
        FullDiskCase{"config_a_piece_fits", Padding(), "echo hi\r\n", "config.cfg", 9},
        FullDiskCase{"autoexec_nothing_fits", "exec autoexec.cfg\r\n", Padding(), "autoexec.cfg", 0},
        FullDiskCase{"autoexec_a_piece_fits", "exec autoexec.cfg\r\n", Padding(), "autoexec.cfg", 9},
        // config.cfg's link fits, autoexec.cfg's does not: config.cfg's goes again.
        FullDiskCase{"config_linked_then_autoexec_full", "unbindall\r\n", Padding(), "autoexec.cfg", 9},
        FullDiskCase{"append_only_config_a_piece_fits", Padding(), "echo hi\r\n", "config.cfg", 9, true,
                     " 'config.cfg' could not be put back as it was: it now holds a part of a line at its end, "
                     "'exec au'.",
                     Padding() + "\r\nexec au", "echo hi\r\n"},
        FullDiskCase{"append_only_autoexec_a_piece_fits", "exec autoexec.cfg\r\n", Padding(), "autoexec.cfg", 9,
                     true,
                     " 'autoexec.cfg' could not be put back as it was: it now holds a part of a line at its end, "
                     "'exec Un'.",
                     "exec autoexec.cfg\r\n", Padding() + "\r\nexec Un"},
        // config.cfg's line was written whole, and cannot go again either.
        FullDiskCase{"append_only_config_linked_then_autoexec_full", "unbindall\r\n", Padding(), "autoexec.cfg", 9,
                     true,
                     " 'autoexec.cfg' could not be put back as it was: it now holds a part of a line at its end, "
                     "'exec Un'. 'config.cfg' could not be put back as it was: it now holds an extra line at its "
                     "end, 'exec autoexec.cfg'.",
                     "unbindall\r\n\r\nexec autoexec.cfg\r\n", Padding() + "\r\nexec Un"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the script is written, a link that cannot be made leaves it written:
// the message names both the file that could not be written and the script.
TEST_F(ExecuteTest, AFailedLinkSaysTheScriptWasSaved) {
  m.ScriptFileName = "mine.cfg";
  game.Write("config.cfg", "unbindall\r\n");
  std::filesystem::create_directory(game.Path() + "autoexec.cfg");  // a folder where autoexec.cfg goes
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{LinkFailed("autoexec.cfg", "mine.cfg")});
  EXPECT_EQ(game.Read("mine.cfg"), m.ScriptFileText());
  EXPECT_EQ(game.Read("config.cfg"), "unbindall\r\n");
}

// autoexec.cfg cannot be written, and config.cfg, which may only grow (an
// append-only file), refuses to give its new line back: the message says
// plainly which file now holds which extra line.
TEST_F(ExecuteTest, ALinkThatCannotBeTakenBackIsNamed) {
  game.Write("config.cfg", "unbindall\r\n");
  std::filesystem::create_directory(game.Path() + "autoexec.cfg");
  const int status = RunInChild(
      [&] {
        m.ExecuteScript();
        game.Write("messages.txt", ui.messages.size() == 1 ? ui.messages.front() : "");
        return 0;
      },
      halvorn::test::RefuseTruncate());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(game.Read("messages.txt"),
            "Unable to write 'autoexec.cfg' in the game folder (it may be protected, or the disk full).\r\n\r\n"
            "The script was saved as 'Untitled.cfg'. 'config.cfg' could not be put back as it was: it now holds "
            "an extra line at its end, 'exec autoexec.cfg'.");
  EXPECT_EQ(game.Read("config.cfg"), "unbindall\r\n\r\nexec autoexec.cfg\r\n");
}

class NonFileInTheGameFolder : public ExecuteTest, public ::testing::WithParamInterface<NonFile> {};

// Something that is no file where autoexec.cfg goes: Execute neither waits
// on it nor writes to it, and config.cfg stays as it was.
TEST_P(NonFileInTheGameFolder, AsAutoexecIsNotWritten) {
  const HangGuard guard;
  game.Write("config.cfg", "unbindall\r\n");
  ASSERT_TRUE(MakeNonFile(GetParam(), game.Path() + "autoexec.cfg"));
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{LinkFailed("autoexec.cfg")});
  EXPECT_EQ(game.Read("config.cfg"), "unbindall\r\n");
}

// In config.cfg's place it makes the folder no game folder: the script is
// written, nothing is linked.
TEST_P(NonFileInTheGameFolder, AsConfigMakesNoGameFolder) {
  const HangGuard guard;
  ASSERT_TRUE(MakeNonFile(GetParam(), game.Path() + "config.cfg"));
  m.ExecuteScript();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
  EXPECT_FALSE(game.Exists("autoexec.cfg"));
}

INSTANTIATE_TEST_SUITE_P(GameConfig, NonFileInTheGameFolder, ::testing::ValuesIn(halvorn::test::kAllNonFiles),
                         [](const auto& info) { return std::string(NonFileName(info.param)); });

TEST_F(ExecuteTest, AReadOnlyAutoexecThatHasTheLinkIsSuccess) {
  const NobodyFolder reachable;
  const TempDir players("", reachable.Path());  // a game folder the player may reach
  m.CstrikePath = players.Path();
  players.Write("config.cfg", "exec autoexec.cfg\r\n");
  const std::string path = players.Write("autoexec.cfg", "exec Untitled.cfg\r\n");
  ::chmod(path.c_str(), 0444);
  AsNobody::HandOver(players.Path());
  {
    AsNobody nobody;
    ASSERT_NE(::access(path.c_str(), W_OK), 0);
    m.ExecuteScript();
  }
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone});
  EXPECT_EQ(players.Read("autoexec.cfg"), "exec Untitled.cfg\r\n");
}

// ---- one Halvorn script linked at a time ----

// Every Halvorn script names its commands alike (buy001, radio001, ...), so
// Execute asks before its link is added beside a link to another script
// that Halvorn wrote, and on Yes puts it in that link's place.
class TakePlaceTest : public ExecuteTest {
 protected:
  void SetUp() override {
    ExecuteTest::SetUp();
    game.Write("config.cfg", kConfig);
    // Scripts Halvorn wrote, a player's own, and one with only the first
    // line of the head.
    const std::string ours = m.ScriptFileText();
    for (const char* name : {"old.cfg", "older.cfg", "sub/old.cfg", "cs1.6.cfg"}) game.Write(name, ours);
    game.Write("mine.cfg", "// my own binds\r\nbind \"k\" \"kill\"\r\n");
    game.Write("half.cfg", "// Product of Halvorn V2.3 (2003)\r\nbind \"k\" \"kill\"\r\n");
  }
  static constexpr const char* kConfig = "bind \"w\" \"+forward\"\r\n";
};

struct TakePlaceCase {
  const char* label;
  std::string autoexec;            // before Execute
  std::vector<std::string> asked;  // the scripts the question names; none: no question
  std::string afterYes;            // autoexec.cfg after Yes (or without a question)
};

void PrintTo(const TakePlaceCase& c, std::ostream* os) { *os << c.label; }

class TakePlace : public TakePlaceTest, public ::testing::WithParamInterface<TakePlaceCase> {};

const std::string kAppended = "\r\nexec Untitled.cfg\r\n";

// Yes: the script's link takes the place of the other links that stand
// alone on their lines; every other byte stays. The question comes before
// anything is written.
TEST_P(TakePlace, YesPutsTheLinkInTheOthersPlace) {
  const TakePlaceCase& c = GetParam();
  game.Write("autoexec.cfg", c.autoexec);
  ui.answers = {"1"};
  ui.onPrompt = [&] { EXPECT_FALSE(game.Exists("Untitled.cfg")); };
  m.ExecuteScript();
  if (c.asked.empty()) {
    EXPECT_THAT(ui.events, ElementsAre("message:" + kDone));
  } else {
    ASSERT_EQ(ui.prompts, std::vector<std::string>{halvorn::TakePlaceQuestion("Untitled.cfg", c.asked)});
    EXPECT_EQ(ui.messages.size(), 1u);
  }
  EXPECT_EQ(game.Read("autoexec.cfg"), c.afterYes);
  EXPECT_EQ(game.Read("config.cfg"), std::string(kConfig) + "\r\nexec autoexec.cfg\r\n");
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
  EXPECT_EQ(game.Entries(), (std::vector<std::string>{"Untitled.cfg", "autoexec.cfg", "config.cfg", "cs1.6.cfg",
                                                      "half.cfg", "mine.cfg", "old.cfg", "older.cfg", "sub"}));
}

class TakePlaceNo : public TakePlace {};

// No: the script is saved, and the game's files stay byte for byte.
TEST_P(TakePlaceNo, SavesTheScriptAndLeavesTheGameFiles) {
  const TakePlaceCase& c = GetParam();
  game.Write("autoexec.cfg", c.autoexec);
  ui.answers = {"0"};
  m.ExecuteScript();
  EXPECT_THAT(ui.events, ElementsAre("prompt:" + halvorn::TakePlaceQuestion("Untitled.cfg", c.asked),
                                     "message:" + halvorn::NotLinkedMessage("Untitled.cfg", c.asked)));
  EXPECT_EQ(game.Read("autoexec.cfg"), c.autoexec);
  EXPECT_EQ(game.Read("config.cfg"), kConfig);
  EXPECT_EQ(game.Read("Untitled.cfg"), m.ScriptFileText());
}

const std::vector<TakePlaceCase> kAskingCases = {
    TakePlaceCase{"one_earlier_link", "exec old.cfg\r\n", {"old.cfg"}, "exec Untitled.cfg\r\n"},
    TakePlaceCase{"two_earlier_links", "exec old.cfg\r\nbind \"k\" \"kill\"\r\nexec older.cfg\r\n",
                  {"old.cfg", "older.cfg"}, "exec Untitled.cfg\r\nbind \"k\" \"kill\"\r\n"},
    TakePlaceCase{"the_same_link_twice", "exec old.cfg\r\necho hi\r\nEXEC old.cfg\r\n", {"old.cfg"},
                  "exec Untitled.cfg\r\necho hi\r\n"},
    TakePlaceCase{"quoted_indented_without_a_last_line_end", "echo a\n\t exec \"older.cfg\" ", {"older.cfg"},
                  "echo a\nexec Untitled.cfg"},
    TakePlaceCase{"after_a_byte_order_mark", "\xEF\xBB\xBF" "exec old.cfg\r\n", {"old.cfg"},
                  "\xEF\xBB\xBF" "exec Untitled.cfg\r\n"},
    TakePlaceCase{"below_the_game_folder", "exec sub/old.cfg\r\n", {"sub/old.cfg"}, "exec Untitled.cfg\r\n"},
    TakePlaceCase{"linked_already", "exec old.cfg\r\nexec Untitled.cfg\r\n", {"old.cfg"},
                  "exec Untitled.cfg\r\n"},
    // A line that holds more than the link stays as it is.
    TakePlaceCase{"a_line_with_another_command", "exec old.cfg; echo hi\r\n", {"old.cfg"},
                  "exec old.cfg; echo hi\r\n" + kAppended},
    TakePlaceCase{"a_line_with_a_comment", "exec old.cfg // my buys\r\n", {"old.cfg"},
                  "exec old.cfg // my buys\r\n" + kAppended},
    TakePlaceCase{"one_line_alone_one_not", "exec older.cfg;echo x\r\nexec old.cfg\r\n",
                  {"older.cfg", "old.cfg"}, "exec older.cfg;echo x\r\nexec Untitled.cfg\r\n"}};

const std::vector<TakePlaceCase> kQuietCases = {
    // No question: a player's own script, files Halvorn did not write
    // or that are not there, and commands the game does not run.
    TakePlaceCase{"a_players_own_script", "exec mine.cfg\r\n", {}, "exec mine.cfg\r\n" + kAppended},
    TakePlaceCase{"only_the_first_head_line", "exec half.cfg\r\n", {}, "exec half.cfg\r\n" + kAppended},
    TakePlaceCase{"no_such_file", "exec gone.cfg\r\n", {}, "exec gone.cfg\r\n" + kAppended},
    TakePlaceCase{"a_name_the_game_never_runs", "exec cs1.6.cfg\r\n", {}, "exec cs1.6.cfg\r\n" + kAppended},
    TakePlaceCase{"a_word_more", "exec old.cfg now\r\n", {}, "exec old.cfg now\r\n" + kAppended},
    TakePlaceCase{"commented_out_or_in_an_alias", "// exec old.cfg\r\nalias o \"exec old.cfg\"\r\n", {},
                  "// exec old.cfg\r\nalias o \"exec old.cfg\"\r\n" + kAppended}};

const auto kCaseLabel = [](const auto& info) { return std::string(info.param.label); };
INSTANTIATE_TEST_SUITE_P(Asking, TakePlace, ::testing::ValuesIn(kAskingCases), kCaseLabel);
INSTANTIATE_TEST_SUITE_P(Quiet, TakePlace, ::testing::ValuesIn(kQuietCases), kCaseLabel);
INSTANTIATE_TEST_SUITE_P(Asking, TakePlaceNo, ::testing::ValuesIn(kAskingCases), kCaseLabel);

// The question names the scripts and says why; the message says what was
// done and which line was left.
TEST_F(TakePlaceTest, TheQuestionAndTheMessagesSayWhatAndWhy) {
  game.Write("autoexec.cfg", "exec older.cfg;echo x\r\nexec old.cfg\r\n");
  ui.answers = {"1"};
  m.ExecuteScript();
  EXPECT_THAT(
      ui.events,
      ElementsAre(
          "prompt:'cstrike\\autoexec.cfg' also runs 'older.cfg' and 'old.cfg', other scripts made with Halvorn. "
          "Every Halvorn script names its commands alike (buy001, radio001, chat001, ...), so when two of them run, "
          "the one run last takes over the keys of the other.\r\n\r\nLink 'Untitled.cfg' in their place?",
          "message:A link to your new script has been added to 'cstrike\\autoexec.cfg'. It takes the place of the "
          "link to 'old.cfg'.\r\n\r\n'cstrike\\autoexec.cfg' still runs 'older.cfg' from a line that holds more "
          "than the link, so the line was left as it stands:\r\n    exec older.cfg;echo x\r\nTake that link out "
          "by hand: while two Halvorn scripts run, the one run last takes over the keys of the other.\r\n\r\n"
          "Happy Fraging!"));

  game.Write("autoexec.cfg", "exec old.cfg\r\n");
  ui.events.clear();
  ui.answers = {"0"};
  m.ExecuteScript();
  EXPECT_THAT(ui.events,
              ElementsAre("prompt:'cstrike\\autoexec.cfg' also runs 'old.cfg', another script made with Halvorn. "
                          "Every Halvorn script names its commands alike (buy001, radio001, chat001, ...), so when "
                          "two of them run, the one run last takes over the keys of the other.\r\n\r\nLink "
                          "'Untitled.cfg' in its place?",
                          "message:The script was saved as 'Untitled.cfg', but not linked: 'cstrike\\autoexec.cfg' "
                          "still runs 'old.cfg'. The game's files were left as they were."));
}

// The road of two documents: the second one's Execute asks, and Yes leaves
// autoexec.cfg running only the second, so the first one's keys no longer
// run the second one's scripts.
TEST_F(ExecuteTest, ASecondDocumentTakesTheFirstOnesPlace) {
  game.Write("config.cfg", "bind \"w\" \"+forward\"\r\n");
  m.ScriptFileName = "exec1.cfg";
  m.RadioCount = 1;
  SetRow(m.RadioScripts, 1, {"11-Cover Me", "J"});
  m.ExecuteScript();
  m.ScriptFileName = "semi test.cfg";
  m.BeginDocument();
  m.RadioCount = 1;
  SetRow(m.RadioScripts, 1, {"12-You Take The Point", ";"});
  ui.answers = {"1"};
  m.ExecuteScript();
  EXPECT_EQ(ui.prompts, std::vector<std::string>{halvorn::TakePlaceQuestion("semi test.cfg", {"exec1.cfg"})});
  EXPECT_EQ(game.Read("autoexec.cfg"), "\r\nexec \"semi test.cfg\"\r\n");
  EXPECT_EQ(ui.messages.back(), "A link to your new script has been added to 'cstrike\\autoexec.cfg'. It takes the "
                                "place of the link to 'exec1.cfg'.\r\n\r\nHappy Fraging!");
}

// A document too large for the game to read whole is written in plain
// letters, and Execute's message says which scripts changed.
TEST_F(ExecuteTest, TheMessageSaysWhichScriptsGotPlainLetters) {
  game.Write("config.cfg", "exec autoexec.cfg\r\n");
  m.ChatCount = 99;
  for (int r = 1; r <= 99; ++r) SetRow(m.ChatScripts, r, {std::string(150, 'x'), "K", "All"});
  m.ChatScripts(3, 1) = "caf\xE9";
  m.ExecuteScript();
  EXPECT_EQ(m.ChatScripts(3, 1), "cafe");
  ASSERT_NE(m.PlainLettersNote, "");
  EXPECT_EQ(ui.messages, std::vector<std::string>{kDone + "\r\n\r\n" + m.PlainLettersNote});
}

// What the player adds to autoexec.cfg while the question is open stays.
TEST_F(TakePlaceTest, WhatChangedDuringTheQuestionStays) {
  game.Write("autoexec.cfg", "exec old.cfg\r\n");
  ui.onPrompt = [&] { game.Write("autoexec.cfg", "exec old.cfg\r\nbind \"q\" \"quit\"\r\n"); };
  m.ExecuteScript();
  EXPECT_EQ(game.Read("autoexec.cfg"), "exec Untitled.cfg\r\nbind \"q\" \"quit\"\r\n");
}

// autoexec.cfg cannot take its new text (the disk fills up): config.cfg's
// new link goes again, both files are as they were, and nothing of ours is
// left behind.
TEST_F(TakePlaceTest, AFailedWriteLeavesBothGameFiles) {
  const std::string autoexec = Padding() + "exec old.cfg\r\n";
  game.Write("autoexec.cfg", autoexec);
  const std::vector<std::string> entries = game.Entries();
  {
    const FileSizeLimit limit(autoexec.size() + 2);  // the new text is 5 bytes longer
    m.ExecuteScript();
  }
  EXPECT_THAT(ui.events, ElementsAre("prompt:" + halvorn::TakePlaceQuestion("Untitled.cfg", {"old.cfg"}),
                                     "message:" + LinkFailed("autoexec.cfg")));
  EXPECT_EQ(game.Read("autoexec.cfg"), autoexec);
  EXPECT_EQ(game.Read("config.cfg"), kConfig);
  std::vector<std::string> after = entries;
  after.insert(after.begin(), "Untitled.cfg");
  EXPECT_EQ(game.Entries(), after);
}

// ---- ReadConfigBinds ----

class ReadBindsTest : public ::testing::Test {
 protected:
  void SetUp() override { m.CstrikePath = game.Path(); }
  std::vector<std::string> BindsOf(const std::string& config) {
    game.Write("config.cfg", config);
    m.ReadConfigBinds();
    return m.ConfigBinds;
  }
  TempDir game;
  Model m;
};

struct BindsCase {
  const char* name;
  std::string config;  // "\n" line ends
  std::vector<std::string> keys;
};

void PrintTo(const BindsCase& c, std::ostream* os) { *os << c.name; }

class BindLines : public ReadBindsTest, public ::testing::WithParamInterface<BindsCase> {};

TEST_P(BindLines, GiveTheirKeys) {
  EXPECT_EQ(BindsOf(Crlf(GetParam().config)), GetParam().keys);
  EXPECT_EQ(m.ConfigBindCount(), static_cast<int>(GetParam().keys.size()));
}

INSTANTIATE_TEST_SUITE_P(
    GameConfig, BindLines,
    ::testing::Values(
        // Lines as the game writes them.
        BindsCase{"letters_upper_cased", "bind \"w\" \"+forward\"\nbind \"mwheelup\" \"invprev\"\n", {"W", "MWHEELUP"}},
        BindsCase{"comma_key", "bind \",\" \"buyammo1\"\nbind \"q\" \"lastinv\"\n", {",", "Q"}},
        BindsCase{"comma_key_at_the_end_without_line_end", "bind \",\" \"buyammo1\"", {","}},
        BindsCase{"semicolon_and_quote_keys", "bind \";\" \"+mlook\"\nbind \"'\" \"+moveup\"\n", {";", "'"}},
        BindsCase{"keypad_and_caps_lock", "bind \"KP_END\" \"buy001\"\nbind \"CAPSLOCK\" \"+duck\"\n",
                  {"KP_END", "CAPSLOCK"}},
        BindsCase{"code_page_letters_upper_cased", "bind \"\xE9\" \"x\"\n", {"\xC9"}},
        // A quoted text that ends in a blank swallows nothing.
        BindsCase{"alias_ending_in_blank", "alias greet \"say hi \"\nbind \"a\" \"x\"\nbind \"b\" \"y\"\n", {"A", "B"}},
        BindsCase{"comma_inside_a_command", "bind \"f3\" \"say hi, all \"\nbind \"f4\" \"y\"\nbind \"f5\" \"z\"\n",
                  {"F3", "F4", "F5"}},
        // Lines written by hand, read as the game's console reads them.
        BindsCase{"unquoted_key", "bind w +forward\nbind mouse1 \"+attack\"\nbind F10 \"+commandmenu\"\n",
                  {"W", "MOUSE1", "F10"}},
        BindsCase{"unquoted_comma_key", "bind , buy_he\nbind kp_end buy001\n", {",", "KP_END"}},
        BindsCase{"word_in_any_case", "BIND \"w\" \"+forward\"\nBind \"e\" \"+use\"\n", {"W", "E"}},
        BindsCase{"blanks_and_tabs",
                  "bind  \"w\" \"+forward\"\nbind\t\"e\"\t\"+use\"\n\tbind \"r\" \"+reload\"\n  bind s +back\n",
                  {"W", "E", "R", "S"}},
        BindsCase{"commands_after_a_semicolon", "bind \"a\" \"+moveleft\"; bind \"d\" \"+moveright\";bind q lastinv\n",
                  {"A", "D", "Q"}},
        BindsCase{"semicolon_inside_quotes", "bind \"l\" \"echo a; bind m x\"\n", {"L"}},
        BindsCase{"comments", "// bind \"h\" \"x\"\nbind \"j\" \"x\" // note\nbind \"u\" \"say http://a.b\"\n", {"J", "U"}},
        // A double quote after a "//" still counts when the line is cut at ";".
        BindsCase{"quote_in_a_comment", "bind \"a\" \"x\" // \"; bind \"k\" \"y\"\n", {"A"}},
        BindsCase{"empty_command_frees_the_key",
                  "bind \"f\" \"impulse 100\"\nbind \"g\" \"drop\"\nbind \"f\" \"\"\n", {"G"}},
        BindsCase{"no_command_binds_nothing", "bind \"f\"\nbind h\n", {}},
        BindsCase{"bound_again_counts_once", "bind \"w\" \"+forward\"\nbind W +jump\n", {"W"}},
        BindsCase{"empty_key_binds_nothing", "bind \"\" \"x\"\nbind \"a\" \"x\"\n", {"A"}},
        BindsCase{"other_commands", "alias b1 \"bind z x\"\necho bind y x\nbindx \"a\" \"b\"\nunbindall\n", {}},
        BindsCase{"unbind_only_with_one_key", "bind a x\nbind b y\nunbind a b\nunbind\nalias u \"unbind b\"\n",
                  {"A", "B"}},
        BindsCase{"byte_order_mark_past_the_start", "bind a x\n\xEF\xBB\xBF" "bind b y\n", {"A"}},
        BindsCase{"bare_word_skipped", "bind \"a\" \"x\"\nbind \nbind \"b\" \"y\"\n", {"A", "B"}},
        // The file ends inside a comma-key line: what came before stays.
        BindsCase{"ends_inside_the_comma_key_line", "bind \"w\" \"+forward\"\nbind \",\"", {"W"}},
        BindsCase{"ends_right_after_the_cut", "bind \"w\" \"+forward\"\nbind \",", {"W"}},
        BindsCase{"no_binds", "name \"me\"\nsensitivity \"3\"\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ConsoleLines : public ReadBindsTest, public ::testing::WithParamInterface<BindsCase> {};

// Lines that free keys, name the ";" key, start with a byte-order mark, or
// hide a command behind a "//" and a ";": the scan finds what the console
// binds.
TEST_P(ConsoleLines, BindWhatTheConsoleBinds) { EXPECT_EQ(BindsOf(Crlf(GetParam().config)), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    GameConfig, ConsoleLines,
    ::testing::Values(
        BindsCase{"unbind_frees_the_key", "bind \"f\" \"impulse 100\"\nbind \"g\" \"drop\"\nunbind \"f\"\n", {"G"}},
        BindsCase{"unbind_in_any_case_unquoted", "bind f x\nbind g y\nbind h z\nUNBIND F\nUnBind g\n", {"H"}},
        BindsCase{"unbindall_frees_what_came_before",
                  "bind \"a\" \"x\"\nbind \"b\" \"y\"\nunbindall\nbind \"c\" \"z\"\nbind \"a\" \"w\"\n", {"C", "A"}},
        BindsCase{"unbindall_in_any_case_between_commands", "bind a x; UnbindAll; bind b y\n", {"B"}},
        BindsCase{"semicolon_by_name", "bind \"SEMICOLON\" \"+mlook\"\n", {";"}},
        BindsCase{"semicolon_by_name_lower_case_unquoted", "bind semicolon +mlook\n", {";"}},
        BindsCase{"semicolon_by_name_and_by_key", "bind \";\" \"x\"\nbind \"SEMICOLON\" \"y\"\n", {";"}},
        BindsCase{"unbind_semicolon_by_name", "bind \";\" \"+mlook\"\nbind \"a\" \"x\"\nunbind \"SEMICOLON\"\n", {"A"}},
        BindsCase{"byte_order_mark", "\xEF\xBB\xBF" "bind \"w\" \"+forward\"\nbind \"a\" \"x\"\n", {"W", "A"}},
        BindsCase{"comment_then_a_command", "// old; bind \"k\" \"kill\"\n", {"K"}},
        // The key runs its remaining words: an empty one and then a command
        // is no empty command.
        BindsCase{"empty_word_then_a_command", "bind \"k\" \"\" \"+jump\"\n", {"K"}},
        BindsCase{"many_words", "bind a \"\" \"\" \"\" \"\" \"\" x\nbind b x\nunbind b c d e f g h\n", {"A", "B"}},
        BindsCase{"bind_comment_then_a_command", "bind \"a\" \"+attack\" // fire; bind \"k\" \"kill\"\n", {"A", "K"}},
        // An apostrophe, a bracket, a brace, a comma or a colon is a word of
        // its own: the key ends before it.
        BindsCase{"words_of_their_own_end_the_key", "bind k'ill x\nbind j(ump) y\nbind m:1 z\n", {"K", "J", "M"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The key box names the ";" key ";": a script on it is asked about when the
// game binds the key by its console name.
TEST_F(ReadBindsTest, TheSemicolonBoundByNameClashesWithTheKeyBoxsKey) {
  FakeUi ui;
  ui.includeBinds = 1;
  m.ui = &ui;
  BindsOf("bind \"SEMICOLON\" \"+mlook\"\r\n");
  EXPECT_EQ(m.CheckBindKey(";"), 1);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{halvorn::test::kGameBindQuestion});
}

TEST_F(ReadBindsTest, AMissingConfigClearsTheOldBindings) {
  m.ConfigBinds = {"W", "E"};
  m.ReadConfigBinds();
  EXPECT_TRUE(m.ConfigBinds.empty());
  m.ConfigBinds = {"W"};
  std::filesystem::create_directory(game.Path() + "config.cfg");
  m.ReadConfigBinds();
  EXPECT_TRUE(m.ConfigBinds.empty());
}

TEST_F(ReadBindsTest, ReadingAgainReplacesTheBindings) {
  EXPECT_EQ(BindsOf("bind \"w\" \"+forward\"\r\n"), std::vector<std::string>{"W"});
  EXPECT_EQ(BindsOf("bind \"e\" \"+use\"\r\n"), std::vector<std::string>{"E"});
}

TEST_F(ReadBindsTest, ManyFieldsAndManyBindsAreAllRead) {
  std::string config;
  std::vector<std::string> expected;
  for (int i = 0; i < 400; ++i) config += "cvar" + std::to_string(i) + " \"1\"\r\n";
  for (int i = 0; i < 150; ++i) {
    config += "bind \"k" + std::to_string(i) + "\" \"say " + std::to_string(i) + "\"\r\n";
    expected.push_back("K" + std::to_string(i));
  }
  EXPECT_EQ(BindsOf(config), expected);
}

// A config.cfg as the game leaves it (binds, then settings), with a few
// lines the player added by hand at the end. 308 lines.
const char* const kRealConfig = R"cfg(// This file is overwritten whenever you change your user settings in the game.
// Add custom configurations to the file "userconfig.cfg".

unbindall
bind "TAB" "+showscores"
bind "ENTER" "+attack"
bind "ESCAPE" "cancelselect"
bind "SPACE" "+jump"
bind "'" "+moveup"
bind "+" "sizeup"
bind "," "buyammo1"
bind "-" "sizedown"
bind "." "buyammo2"
bind "/" "+movedown"
bind "0" "slot10"
bind "1" "slot1"
bind "2" "slot2"
bind "3" "slot3"
bind "4" "slot4"
bind "5" "slot5"
bind "6" "slot6"
bind "7" "slot7"
bind "8" "slot8"
bind "9" "slot9"
bind ";" "+mlook"
bind "=" "sizeup"
bind "[" "invprev"
bind "]" "invnext"
bind "`" "toggleconsole"
bind "a" "+moveleft"
bind "b" "buy"
bind "c" "radio3"
bind "d" "+moveright"
bind "e" "+use"
bind "f" "impulse 100"
bind "g" "drop"
bind "h" "+commandmenu"
bind "i" "showbriefing"
bind "j" "cheer"
bind "k" "+voicerecord"
bind "l" "showbriefing"
bind "m" "chooseteam"
bind "n" "nightvision"
bind "o" "buyequip"
bind "q" "lastinv"
bind "r" "+reload"
bind "s" "+back"
bind "t" "impulse 201"
bind "u" "messagemode2"
bind "w" "+forward"
bind "x" "radio2"
bind "y" "messagemode"
bind "z" "radio1"
bind "~" "toggleconsole"
bind "UPARROW" "+forward"
bind "DOWNARROW" "+back"
bind "LEFTARROW" "+left"
bind "RIGHTARROW" "+right"
bind "ALT" "+strafe"
bind "CTRL" "+duck"
bind "SHIFT" "+speed"
bind "F1" "autobuy"
bind "F2" "rebuy"
bind "F5" "snapshot"
bind "F6" "save quick"
bind "F7" "load quick"
bind "F10" "quit prompt"
bind "INS" "+klook"
bind "DEL" "+lookdown"
bind "PGDN" "+lookdown"
bind "PGUP" "+lookup"
bind "END" "centerview"
bind "MWHEELDOWN" "invnext"
bind "MWHEELUP" "invprev"
bind "MOUSE1" "+attack"
bind "MOUSE2" "+attack2"
bind "MOUSE3" "+duck"
bind "PAUSE" "pause"
_cl_autowepswitch "1"
_snd_mixahead "0.1"
ati_npatch "1.0"
ati_subdiv "2.0"
bgmvolume "1.000000"
bottomcolor "6"
brightness "1"
cl_allowdownload "1"
cl_allowupload "1"
cl_backspeed "400"
cl_cmdbackup "2"
cl_cmdrate "101"
cl_corpsestay "600"
cl_crosshair_color "50 250 50"
cl_crosshair_size "auto"
cl_crosshair_translucent "1"
cl_dlmax "512"
cl_download_ingame "1"
cl_dynamiccrosshair "1"
cl_forwardspeed "400"
cl_himodels "0"
cl_idealpitchscale "0.8"
cl_lc "1"
cl_logocolor "#Valve_Orange"
cl_logofile "lambda"
cl_lw "1"
cl_minmodels "0"
cl_radartype "0"
cl_righthand "1"
cl_shadows "1"
cl_sidespeed "400"
cl_timeout "60"
cl_updaterate "101"
cl_vsmoothing "0.05"
cl_weather "1"
con_color "255 180 30"
console "1.0"
crosshair "1.000000"
fps_max "100"
fps_modem "0.0"
gamma "2.500000"
gl_dither "1"
gl_flipmatrix "0"
gl_fog "1"
gl_monolights "0"
gl_overbright "0"
gl_polyoffset "4"
gl_vsync "0"
hisound "1"
hpk_maxsize "4"
hud_capturemouse "1"
hud_centerid "0"
hud_draw "1"
hud_fastswitch "1"
hud_saytext_internal "1"
hud_takesshots "0"
joystick "0"
lookspring "0.000000"
lookstrafe "0.000000"
m_filter "0"
m_forward "1"
m_pitch "0.022000"
m_side "0.8"
m_yaw "0.022"
model "gordon"
mp3fadetime "2.0"
mp3volume "0.8"
mp_decals "300"
name "Player, the Great"
net_graph "0"
net_graphpos "1"
net_scale "5"
r_bmodelhighfrac "5.0"
r_detailtextures "0"
s_a3d "0.0"
s_automax_distance "30.0"
s_automin_distance "2.0"
s_bloat "2.0"
s_distance "60"
s_doppler "0.0"
s_eax "0.0"
s_leafnum "0"
s_max_distance "1000.0"
s_min_distance "8.0"
s_numpolys "200"
s_polykeep "1000000000"
s_polysize "10000000"
s_refdelay "4"
s_refgain "0.4"
s_rolloff "1.0"
s_verbwet "0.25"
sensitivity "3.500000"
skin ""
spec_autodirector_internal "1"
spec_drawcone_internal "1"
spec_drawnames_internal "1"
spec_drawstatus_internal "1"
spec_mode_internal "1"
spec_pip "0"
suitvolume "0.250000"
sv_aim "0"
sv_voiceenable "1"
team ""
topcolor "30"
viewsize "120.000000"
voice_enable "1"
voice_forcemicrecord "1"
voice_modenable "1"
voice_scale "1"
volume "0.800000"
cl_bob "0.01"
cl_bobcycle "0.8"
cl_bobup "0.5"
cl_observercrosshair "1"
cl_pitchdown "89"
cl_pitchup "89"
cl_showfps "0"
cl_smoothtime "0.1"
cl_solid_players "1"
cl_upspeed "320"
cl_yawspeed "210"
cl_pitchspeed "225"
cl_anglespeedkey "0.67"
cl_movespeedkey "0.52"
default_fov "90"
fastsprites "0"
gl_affinemodels "0"
gl_clear "0"
gl_cull "1"
gl_keeptjunctions "1"
gl_lightholes "1"
gl_max_size "512"
gl_picmip "0"
gl_playermip "0"
gl_round_down "3"
gl_spriteblend "1"
gl_texturemode "GL_LINEAR_MIPMAP_LINEAR"
gl_wateramp "0"
gl_ztrick "0"
lambert "1.5"
max_shells "120"
max_smokepuffs "120"
mp_footsteps "1"
r_decals "4096"
r_drawviewmodel "1"
r_dynamic "1"
r_lightmap "0"
r_mirroralpha "1"
r_mmx "1"
r_novis "0"
r_speeds "0"
r_wateralpha "1"
rate "25000"
room_type "0"
scr_conspeed "600"
scr_connectmsg "0"
scr_ofsx "0"
scr_ofsy "0"
scr_ofsz "0"
showpause "1"
snd_noextraupdate "0"
snd_show "0"
texgamma "2.0"
tracerblue "0.1"
tracergreen "0.1"
traceroffset "30"
tracerred "0.8"
tracerspeed "6000"
v_centermove "0.15"
v_centerspeed "500"
vid_d3d "0"
violence_ablood "1"
violence_agibs "1"
violence_hblood "1"
violence_hgibs "1"
voice_avggain "0.5"
voice_maxgain "5"
voice_profile "0"
voice_loopback "0"
voice_overdrive "2"
voice_overdrivefadetime "0.4"
voice_showchannels "0"
voice_showincoming "0"
zoom_sensitivity_ratio "1.2"
ex_interp "0.01"
cl_nosmooth "0"
cl_fixtimerate "7.5"
cl_gaitestimation "1"
cl_gg "0"
cl_mousegrab "1"
cl_showevents "0"
cl_showmessages "0"
cl_slist "10"
cl_voicecodec "voice_speex"
cl_voicequality "5"
ati_npatch_tess "1"
gl_ansio "16"
gl_d3d "0"
gl_spriteaspect "0"
hostname "My, Server "
motdfile "motd.txt"
mapcyclefile "mapcycle.txt"
mp_autokick "1"
mp_autoteambalance "1"
mp_buytime "1.5"
mp_c4timer "35"
mp_flashlight "0"
mp_forcecamera "0"
mp_forcechasecam "0"
mp_freezetime "6"
mp_friendlyfire "0"
mp_hostagepenalty "13"
mp_limitteams "2"
mp_maxrounds "0"
mp_roundtime "5"
mp_startmoney "800"
mp_timelimit "0"
mp_tkpunish "0"
mp_winlimit "0"
pausable "0"
sv_cheats "0"
sv_maxspeed "320"
sv_password ""
sv_restart "0"
sys_ticrate "100"
maxplayers "16"
// added by hand
bind "F3" "say hi, all "
bind "F4" "say_team rush B"
bind "KP_ENTER" "+jump"
)cfg";

const std::vector<std::string> kRealConfigKeys = {
    "TAB", "ENTER", "ESCAPE", "SPACE", "'", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    ";", "=", "[", "]", "`", "A", "B", "C", "D", "E",
    "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "Q", "R", "S", "T", "U", "W", "X", "Y", "Z", "~",
    "UPARROW", "DOWNARROW", "LEFTARROW", "RIGHTARROW", "ALT", "CTRL", "SHIFT", "F1", "F2", "F5",
    "F6", "F7", "F10", "INS", "DEL", "PGDN", "PGUP", "END", "MWHEELDOWN", "MWHEELUP",
    "MOUSE1", "MOUSE2", "MOUSE3", "PAUSE", "F3", "F4", "KP_ENTER",
};

TEST_F(ReadBindsTest, ARealConfigGivesAllItsKeys) {
  EXPECT_EQ(BindsOf(Crlf(kRealConfig)), kRealConfigKeys);
}

}  // namespace
