#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TextFile.h"

using halvorn::TextFile;
using halvorn::test::TempDir;

namespace {

std::vector<std::string> AllFields(const std::string& path) {
  TextFile f;
  EXPECT_TRUE(f.Open(path, TextFile::Mode::Read));
  std::vector<std::string> fields;
  while (!f.Eof()) fields.push_back(*f.ReadField());
  EXPECT_FALSE(f.ReadField().has_value());
  return fields;
}

struct FieldCase {
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, SplitAsTheRulesSay) {
  TempDir dir;
  const std::string path = dir.Write("f.txt", GetParam().text);
  EXPECT_EQ(AllFields(path), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, FieldRules,
    ::testing::Values(
        FieldCase{"one_line", "abc\r\n", {"abc"}},
        FieldCase{"commas_split", "a,b,c\r\nd\r\n", {"a", "b", "c", "d"}},
        FieldCase{"quotes_inside_stay", "bind \"w\" \"+forward\"\r\n", {"bind \"w\" \"+forward\""}},
        // The comma key's bind line reads as three fields.
        FieldCase{"comma_key_bind", "bind \",\" \"say hi\"\r\n", {"bind \"", " ", "say hi\""}},
        FieldCase{"quoted_field_loses_quotes", "\"C:\\games, here\",1\r\n", {"C:\\games, here", "1"}},
        FieldCase{"empty_line_is_one_field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"file_ends_with_empty_line", "x\r\n\r\n", {"x", ""}},
        FieldCase{"lone_lf_and_cr", "a\nb\rc", {"a", "b", "c"}},
        FieldCase{"blanks_kept", "  a , b \r\n", {"  a ", " b "}},
        FieldCase{"unclosed_quote_runs_to_end", "\"abc\r\ndef", {"abc\r\ndef"}},
        FieldCase{"quote_then_text", "\"ab\"cd\r\n", {"ab", "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, ReadingPastTheEndGivesNoValue) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("e.txt", ""), TextFile::Mode::Read));
  EXPECT_TRUE(f.Eof());
  EXPECT_FALSE(f.ReadField());
  EXPECT_FALSE(f.ReadInt16());
  EXPECT_FALSE(f.ReadLine());
}

TEST(TextFile, MissingFileDoesNotOpenAndCloseIsHarmless) {
  TempDir dir;
  TextFile f;
  EXPECT_FALSE(f.Open(dir.Path() + "none.txt", TextFile::Mode::Read));
  EXPECT_FALSE(f.Open(dir.Path(), TextFile::Mode::Read));  // a folder
  EXPECT_TRUE(f.Close());
}

TEST(TextFile, ReadsIntegers) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("n.txt", "1\r\n0\r\n-3\r\nabc\r\n70000\r\n"), TextFile::Mode::Read));
  EXPECT_EQ(f.ReadInt16(), 1);
  EXPECT_EQ(f.ReadInt16(), 0);
  EXPECT_EQ(f.ReadInt16(), -3);
  EXPECT_FALSE(f.ReadInt16());  // not a number
  EXPECT_FALSE(f.ReadInt16());  // out of range
}

TEST(TextFile, ReadLineTakesTheWholeLine) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Write("l.txt", "\"say\", hi\r\nnext\r\n"), TextFile::Mode::Read));
  EXPECT_EQ(f.ReadLine(), "\"say\", hi");
  EXPECT_EQ(f.ReadField(), "next");
}

TEST(TextFile, WriteProducesCrLfLinesAndReplacesWhole) {
  TempDir dir;
  const std::string path = dir.Write("w.txt", "old content that is longer\r\n");
  TextFile f;
  ASSERT_TRUE(f.Open(path, TextFile::Mode::Write));
  f.Write("a");
  f.WriteLine("b");
  f.WriteLine("");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("w.txt"), "ab\r\n\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"w.txt"});  // no temporary left behind
}

TEST(TextFile, BytesGoOutUnchanged) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "b.txt", TextFile::Mode::Write));
  f.WriteLine("caf\xE9 \x80");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("b.txt"), "caf\xE9 \x80\r\n");
}

TEST(TextFile, UnfinishedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.Write("keep.txt", "precious\r\n");
  {
    TextFile f;
    ASSERT_TRUE(f.Open(path, TextFile::Mode::Write));
    f.WriteLine("half");
  }  // destroyed without Close
  EXPECT_EQ(dir.Read("keep.txt"), "precious\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.txt"});
}

TEST(TextFile, WriteFailsForMissingFolderOrAFolderAsTarget) {
  TempDir dir;
  TextFile f;
  EXPECT_FALSE(f.Open(dir.Path() + "nofolder/x.txt", TextFile::Mode::Write));
  std::filesystem::create_directory(dir.Path() + "sub.cfg");
  EXPECT_FALSE(f.Open(dir.Path() + "sub.cfg", TextFile::Mode::Write));  // a folder is no file
}

TEST(TextFile, WriteFailsForReadOnlyTarget) {
  TempDir dir;
  TextFile f;
  const std::string ro = dir.Write("ro.txt", "old\r\n");
  ::chmod(ro.c_str(), 0444);
  if (::access(ro.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore file modes";
  EXPECT_FALSE(f.Open(ro, TextFile::Mode::Write));
  EXPECT_EQ(dir.Read("ro.txt"), "old\r\n");
}

TEST(TextFile, AppendCreatesOrExtends) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt", TextFile::Mode::Append));
  f.WriteLine("one");
  ASSERT_TRUE(f.Close());
  ASSERT_TRUE(f.Open(dir.Path() + "a.txt", TextFile::Mode::Append));
  f.WriteLine("two");
  ASSERT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("a.txt"), "one\r\ntwo\r\n");
}

TEST(TextFile, PathsAreCp1252) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.Open(dir.Path() + "J\xF6rg.cfg", TextFile::Mode::Write));  // ö in Windows-1252
  f.WriteLine("x");
  ASSERT_TRUE(f.Close());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(dir.Path() + "J\xC3\xB6rg.cfg")));
}

}  // namespace
