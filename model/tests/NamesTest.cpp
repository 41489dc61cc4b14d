/*
 * Tests the model's file-name checks, all called without a Model object. IsPlainFileName,
 * IsRefusedGameFile and IsAsciiName each give a yes or no. ScriptNameFault and ExecNameFault
 * return a NameFault, where the first fault in a fixed order wins. NameFaultReason and
 * GameFileMessage supply the user-facing text for those faults.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Model.h"

using halvorn::Model;

namespace {

// The label becomes the test name; plain is the expected result, and its meaning is set by each
// suite.
struct NameCase {
  const char* label;
  std::string name;
  bool plain;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class PlainFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNames, Judged) { EXPECT_EQ(Model::IsPlainFileName(GetParam().name), GetParam().plain); }

// Accepted are blanks, dashes, a period inside, and the high bytes labelled accented and
// euro_sign. Refused are empty and all-dot names, a leading period, slashes, backslashes,
// semicolons, quotes, commas, control bytes, DEL and the byte labelled unused_code_page_byte.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileNames,
    ::testing::Values(NameCase{"ordinary", "Untitled.cfg", true}, NameCase{"blanks_and_dashes", "my buys - v2.cfg", true},
                      NameCase{"accented", "J\xF6rg.cfg", true}, NameCase{"euro_sign", "\x80.cfg", true},
                      NameCase{"comma", "a,b.cfg", false}, NameCase{"three_dots", "...", false},
                      NameCase{"hidden", ".hidden.cfg", false}, NameCase{"dot_inside", "a.b.cfg", true},
                      NameCase{"empty", "", false}, NameCase{"dot", ".", false}, NameCase{"dotdot", "..", false},
                      NameCase{"slash", "sub/x.cfg", false}, NameCase{"parent", "../x.cfg", false},
                      NameCase{"backslash", "sub\\x.cfg", false}, NameCase{"semicolon", "a;quit.cfg", false},
                      NameCase{"double_quote", "a\".cfg", false}, NameCase{"line_end", "a\r\nexec x.cfg", false},
                      NameCase{"tab", "a\tb.cfg", false}, NameCase{"nul", std::string("a\0b", 3), false},
                      NameCase{"del", "a\x7F.cfg", false}, NameCase{"unused_code_page_byte", "a\x81.cfg", false}),
    [](const auto& info) { return std::string(info.param.label); });

class GameFiles : public ::testing::TestWithParam<NameCase> {};

// A true result means refused, hence the comparison with !plain. The match ignores case but covers
// the whole name: "AutoExec.Cfg" is refused while "myconfig.cfg", "config.txt" and "config.cfg "
// pass.
TEST_P(GameFiles, Judged) { EXPECT_EQ(Model::IsRefusedGameFile(GetParam().name), !GetParam().plain); }

// Here `plain` means "may be used".
INSTANTIATE_TEST_SUITE_P(
    Names, GameFiles,
    ::testing::Values(NameCase{"config", "config.cfg", false}, NameCase{"config_upper", "CONFIG.CFG", false},
                      NameCase{"listenserver", "ListenServer.cfg", false}, NameCase{"server", "server.cfg", false},
                      NameCase{"autoexec", "AutoExec.Cfg", false}, NameCase{"script", "Untitled.cfg", true},
                      NameCase{"prefix", "myconfig.cfg", true}, NameCase{"other_extension", "config.txt", true},
                      NameCase{"trailing_blank", "config.cfg ", true}, NameCase{"empty", "", true}),
    [](const auto& info) { return std::string(info.param.label); });

// The game finds a script by the code page bytes of its exec line, the file
// system by UTF-8: only ASCII names are the same in both.
class AsciiNames : public ::testing::TestWithParam<NameCase> {};

// Every byte must be at or below 0x7F, so "\x7F" passes, and the empty name passes because it has
// no bytes to fail.
TEST_P(AsciiNames, Judged) { EXPECT_EQ(Model::IsAsciiName(GetParam().name), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(
    Names, AsciiNames,
    ::testing::Values(NameCase{"plain", "plain.cfg", true}, NameCase{"punctuation", "a-b_c (2)~!.cfg", true},
                      NameCase{"accented", "caf\xE9.cfg", false}, NameCase{"euro_sign", "\x80.cfg", false},
                      NameCase{"last_ascii", "\x7F", true}, NameCase{"empty", "", true}),
    [](const auto& info) { return std::string(info.param.label); });

struct FaultCase {
  const char* label;
  std::string name;
  halvorn::NameFault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.label; }

class ScriptNameFaults : public ::testing::TestWithParam<FaultCase> {};

// One judgement of a script's name, used by the dialogs and Execute alike;
// where a name has several faults the first of the order counts.
TEST_P(ScriptNameFaults, Judged) { EXPECT_EQ(halvorn::ScriptNameFault(GetParam().name), GetParam().fault); }

using halvorn::NameFault;
// The cases fix the order of faults. ".cfg" is BareExtension rather than NotPlain, ".x.cfg" is
// NotPlain rather than Periods, and "caf\xE9;.cfg" is NotAscii although it also holds a semicolon.
// Apart from ".cfg" itself, only one period followed by "cfg" in any case passes.
INSTANTIATE_TEST_SUITE_P(
    Names, ScriptNameFaults,
    ::testing::Values(FaultCase{"fine", "Untitled.cfg", NameFault::None},
                      FaultCase{"blank_inside", "my buys.cfg", NameFault::None},
                      FaultCase{"empty", "", NameFault::Empty},
                      FaultCase{"game_file", "Config.CFG", NameFault::GameFile},
                      FaultCase{"bare_extension", ".cfg", NameFault::BareExtension},
                      FaultCase{"bare_extension_capitals", ".CFG", NameFault::BareExtension},
                      FaultCase{"hidden", ".x.cfg", NameFault::NotPlain},
                      FaultCase{"console_command", "a;quit.cfg", NameFault::NotPlain},
                      FaultCase{"accented", "caf\xE9.cfg", NameFault::NotAscii},
                      FaultCase{"accented_and_not_plain", "caf\xE9;.cfg", NameFault::NotAscii},
                      // A letter the code page lacks, in the path form.
                      FaultCase{"outside_the_code_page", "snow\x81\xE2\x98\x83.cfg", NameFault::NotAscii},
                      // The game's exec takes the extension after the first
                      // period, and refuses ":", "~" and ".." as paths,
                      // quoted or not.
                      FaultCase{"version_number", "cs1.6.cfg", NameFault::Periods},
                      FaultCase{"two_periods", "my.buys.cfg", NameFault::Periods},
                      FaultCase{"two_periods_together", "a..b.cfg", NameFault::Periods},
                      FaultCase{"no_extension", "buys", NameFault::Periods},
                      FaultCase{"other_extension", "buys.txt", NameFault::Periods},
                      FaultCase{"colon", "x:y.cfg", NameFault::PathSign},
                      FaultCase{"tilde", "a~b.cfg", NameFault::PathSign},
                      FaultCase{"comma", "a,b.cfg", NameFault::NotPlain},
                      // These run, in double quotes where the console would
                      // part them.
                      FaultCase{"plain", "plain.cfg", NameFault::None},
                      FaultCase{"extension_in_capitals", "Plain.CFG", NameFault::None},
                      FaultCase{"apostrophe", "bob's.cfg", NameFault::None},
                      FaultCase{"round_brackets", "buy(1).cfg", NameFault::None},
                      FaultCase{"braces", "{awp}.cfg", NameFault::None},
                      FaultCase{"dashes_and_underscores", "cs1-6_buys.cfg", NameFault::None}),
    [](const auto& info) { return std::string(info.param.label); });

class ExecNameFaults : public ::testing::TestWithParam<FaultCase> {};

// What the game's exec runs at all, as a link in autoexec.cfg may name it:
// a file in a folder below the game folder too, and ".rc" files.
TEST_P(ExecNameFaults, Judged) { EXPECT_EQ(halvorn::ExecNameFault(GetParam().name), GetParam().fault); }

// Unlike ScriptNameFault, a ".rc" extension and a forward slash between folders are allowed. An
// empty name is Periods rather than Empty, a leading slash or any backslash is NotPlain, and "../"
// counts as Periods.
INSTANTIATE_TEST_SUITE_P(
    Names, ExecNameFaults,
    ::testing::Values(FaultCase{"plain", "buys.cfg", NameFault::None},
                      FaultCase{"rc_file", "buys.rc", NameFault::None},
                      FaultCase{"below_the_game_folder", "scripts/buys.cfg", NameFault::None},
                      FaultCase{"blank", "my buys.cfg", NameFault::None},
                      FaultCase{"version_number", "cs1.6.cfg", NameFault::Periods},
                      FaultCase{"in_a_folder_with_a_period", "v1.0/buys.cfg", NameFault::Periods},
                      FaultCase{"parent_folder", "../buys.cfg", NameFault::Periods},
                      FaultCase{"no_extension", "buys", NameFault::Periods},
                      FaultCase{"empty", "", NameFault::Periods},
                      FaultCase{"drive", "c:buys.cfg", NameFault::PathSign},
                      FaultCase{"home", "~/buys.cfg", NameFault::PathSign},
                      FaultCase{"root", "/buys.cfg", NameFault::NotPlain},
                      FaultCase{"backslash", "sub\\buys.cfg", NameFault::NotPlain}),
    [](const auto& info) { return std::string(info.param.label); });

// Each fault a message can name has its reason; the others say it in their
// own messages.
TEST(NameFaultReasons, NameTheFault) {
  // Only BareExtension is checked word for word; the other reasons are checked by a phrase they
  // must hold, and None has no reason at all.
  EXPECT_EQ(halvorn::NameFaultReason(NameFault::BareExtension), "A filename needs a name before '.cfg'.");
  EXPECT_NE(halvorn::NameFaultReason(NameFault::NotPlain).find("a semicolon"), std::string::npos);
  EXPECT_NE(halvorn::NameFaultReason(NameFault::NotAscii).find("without accents"), std::string::npos);
  EXPECT_NE(halvorn::NameFaultReason(NameFault::Periods).find("'cs1.6.cfg' does not"), std::string::npos);
  EXPECT_NE(halvorn::NameFaultReason(NameFault::PathSign).find("a colon (:) or a tilde (~)"), std::string::npos);
  EXPECT_EQ(halvorn::NameFaultReason(NameFault::None), "");
  // GameFileMessage quotes the refused name as given.
  EXPECT_EQ(halvorn::GameFileMessage("server.cfg"),
            "Unable to modify 'server.cfg'. It is necessary in order to run Counter Strike properly.");
}

}  // namespace
