#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Model.h"

using halvorn::Model;

namespace {

struct NameCase {
  const char* label;
  std::string name;
  bool plain;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class PlainFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNames, Judged) { EXPECT_EQ(Model::IsPlainFileName(GetParam().name), GetParam().plain); }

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
                      FaultCase{"outside_the_code_page", "snow\x81\xE2\x98\x83.cfg", NameFault::NotAscii}),
    [](const auto& info) { return std::string(info.param.label); });

// Each fault a message can name has its reason; the others say it in their
// own messages.
TEST(NameFaultReasons, NameTheFault) {
  EXPECT_EQ(halvorn::NameFaultReason(NameFault::BareExtension), "A filename needs a name before '.cfg'.");
  EXPECT_NE(halvorn::NameFaultReason(NameFault::NotPlain).find("a semicolon"), std::string::npos);
  EXPECT_NE(halvorn::NameFaultReason(NameFault::NotAscii).find("without accents"), std::string::npos);
  EXPECT_EQ(halvorn::NameFaultReason(NameFault::None), "");
  EXPECT_EQ(halvorn::GameFileMessage("server.cfg"),
            "Unable to modify 'server.cfg'. It is necessary in order to run Counter Strike properly.");
}

}  // namespace
