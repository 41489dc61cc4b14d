/*
 * Tests TextReader on files written to a temporary folder. A table of cases runs each text through
 * AllFields and compares the fields it yields. The cases show that commas and line ends (CRLF, a
 * lone LF or a lone CR) end a field, that a quote opening a field makes a quoted field whose
 * quotes are dropped, and that quotes anywhere else stay. The other tests cover empty and missing
 * files, 16-bit integer reads, whole-line reads and opening a second file.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TextReader.h"

using halvorn::TextReader;
using halvorn::test::TempDir;

namespace {

// Reads the file field by field, asking Eof before each read, so a final line end adds no empty
// field. The check after the loop requires ReadField to give no value once Eof holds.
std::vector<std::string> AllFields(const std::string& path) {
  TextReader f;
  EXPECT_TRUE(f.Open(path));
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

// Lets gtest name a failing case by its name rather than by dumping the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, SplitAsTheRulesSay) {
  TempDir dir;
  const std::string path = dir.Write("f.txt", GetParam().text);
  EXPECT_EQ(AllFields(path), GetParam().fields);
}

// The closing lambda names each test after its case, so a failure reads as
// SplitAsTheRulesSay/quote_then_text. In that case the closing quote ends the quoted field "ab",
// and "cd" becomes a field of its own. In unclosed_quote_runs_to_end, the CRLF inside the open
// quote stays in the field.
INSTANTIATE_TEST_SUITE_P(
    TextReader, FieldRules,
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

// On an empty file Eof holds at once, and all three readers give an empty optional.
TEST(TextReader, ReadingPastTheEndGivesNoValue) {
  TempDir dir;
  TextReader f;
  ASSERT_TRUE(f.Open(dir.Write("e.txt", "")));
  EXPECT_TRUE(f.Eof());
  EXPECT_FALSE(f.ReadField());
  EXPECT_FALSE(f.ReadInt16());
  EXPECT_FALSE(f.ReadLine());
}

// Open fails for both a missing file and a folder. Close on a reader that never opened leaves it
// closed and at Eof.
TEST(TextReader, MissingFileDoesNotOpenAndCloseIsHarmless) {
  TempDir dir;
  TextReader f;
  EXPECT_FALSE(f.Open(dir.Path() + "none.txt"));
  EXPECT_FALSE(f.Open(dir.Path()));  // a folder
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_TRUE(f.Eof());
}

// Each ReadInt16 takes one line's field. "abc" is no number, and 70000 lies above 32767.
TEST(TextReader, ReadsIntegers) {
  TempDir dir;
  TextReader f;
  ASSERT_TRUE(f.Open(dir.Write("n.txt", "1\r\n0\r\n-3\r\nabc\r\n70000\r\n")));
  EXPECT_EQ(f.ReadInt16(), 1);
  EXPECT_EQ(f.ReadInt16(), 0);
  EXPECT_EQ(f.ReadInt16(), -3);
  EXPECT_FALSE(f.ReadInt16());  // not a number
  EXPECT_FALSE(f.ReadInt16());  // out of range
}

// ReadLine keeps the quotes and commas of the line but not its CRLF, and the next read starts on
// the following line.
TEST(TextReader, ReadLineTakesTheWholeLine) {
  TempDir dir;
  TextReader f;
  ASSERT_TRUE(f.Open(dir.Write("l.txt", "\"say\", hi\r\nnext\r\n")));
  EXPECT_EQ(f.ReadLine(), "\"say\", hi");
  EXPECT_EQ(f.ReadField(), "next");
}

// Opening another file starts reading from its beginning.
TEST(TextReader, OpeningAgainReadsTheNewFile) {
  TempDir dir;
  TextReader f;
  ASSERT_TRUE(f.Open(dir.Write("one.txt", "a,b\r\n")));
  EXPECT_EQ(f.ReadField(), "a");
  ASSERT_TRUE(f.Open(dir.Write("two.txt", "c,d\r\n")));
  EXPECT_EQ(f.ReadField(), "c");
  EXPECT_EQ(f.ReadField(), "d");
  EXPECT_TRUE(f.Eof());
}

}  // namespace
