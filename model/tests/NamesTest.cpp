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

}  // namespace
