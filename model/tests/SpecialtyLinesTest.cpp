/*
 * Tests Model::BuildSpecialtyLines. For a specialty number, it fills SpecialtyLines from slot 1
 * with alias lines, reports how many it wrote through its second argument, and reports through its
 * third whether the bind is a "+"/"-" hold pair. One parameterised case per number from 1 to 19
 * checks the count, the binding style and the alias names. Further tests pin the exact text of
 * three specialties and show that the nineteen first lines all differ. They also show that numbers
 * outside 1 to 19 change nothing, and that a shorter specialty overwrites only its own slots.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "Model.h"

using halvorn::Model;

namespace {

// Pads a number to three digits, as the alias names use them: 9 gives "009" and 15 gives "015".
std::string Nnn(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), '0') + s;
}

// One expected shape: the specialty number, how many lines it builds and whether it binds as a
// hold pair.
struct ShapeCase {
  int16_t number;
  int16_t lines;
  bool holdPair;
};

// Names each parameterised case in gtest output by its specialty number.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "specialty " << c.number; }

class SpecialtyShapes : public ::testing::TestWithParam<ShapeCase> {};

// Each specialty gives its number of lines and binding style, and its lines
// define the aliases its bind target names: "+specialNNN"/"-specialNNN" for
// a hold pair, "specialNNN" otherwise.
TEST_P(SpecialtyShapes, LinesDefineTheBindTarget) {
  const ShapeCase& c = GetParam();
  Model m;
  // k starts at -1 and hold starts at the opposite of the expected value, so the test fails unless
  // BuildSpecialtyLines writes both outputs.
  int16_t k = -1;
  bool hold = !c.holdPair;
  m.BuildSpecialtyLines(c.number, k, hold);
  EXPECT_EQ(k, c.lines);
  EXPECT_EQ(hold, c.holdPair);
  const std::string nnn = Nnn(c.number);
  if (c.holdPair) {
    // A hold pair puts the press alias in slot 1 and the release alias in slot 2, each body
    // opening with "~", the stored quote.
    EXPECT_TRUE(m.SpecialtyLines[1].starts_with("alias +special" + nnn + " ~")) << m.SpecialtyLines[1];
    EXPECT_TRUE(m.SpecialtyLines[2].starts_with("alias -special" + nnn + " ~")) << m.SpecialtyLines[2];
  } else {
    EXPECT_TRUE(m.SpecialtyLines[1].starts_with("alias special" + nnn + " ")) << m.SpecialtyLines[1];
  }
  // The written slots run from 1 to k inclusive; slot 0 is not part of the output.
  for (int i = 1; i <= k; ++i) {
    const std::string& line = m.SpecialtyLines[static_cast<std::size_t>(i)];
    EXPECT_EQ(line.find('"'), std::string::npos) << line;  // quotes are stored as "~"
    EXPECT_TRUE(line.starts_with("alias ")) << line;
  }
  // In a fresh Model every slot past the count stays empty, so the count matches what was actually
  // written.
  for (std::size_t i = static_cast<std::size_t>(k) + 1; i < m.SpecialtyLines.size(); ++i)
    EXPECT_TRUE(m.SpecialtyLines[i].empty()) << i;
}

INSTANTIATE_TEST_SUITE_P(SpecialtyLines, SpecialtyShapes,
                         ::testing::Values(ShapeCase{1, 2, true}, ShapeCase{2, 1, false}, ShapeCase{3, 1, false},
                                           ShapeCase{4, 1, false}, ShapeCase{5, 1, false}, ShapeCase{6, 1, false},
                                           ShapeCase{7, 1, false}, ShapeCase{8, 1, false}, ShapeCase{9, 3, false},
                                           ShapeCase{10, 3, false}, ShapeCase{11, 2, true}, ShapeCase{12, 2, true},
                                           ShapeCase{13, 2, true}, ShapeCase{14, 2, true}, ShapeCase{15, 3, false},
                                           ShapeCase{16, 1, false}, ShapeCase{17, 1, false}, ShapeCase{18, 1, false},
                                           ShapeCase{19, 1, false}));

// One Model is reused for three specialties; each slot checked is one that the latest call wrote.
TEST(SpecialtyLines, TogglesAndTheirExactLines) {
  Model m;
  int16_t k = 0;
  bool hold = true;
  m.BuildSpecialtyLines(9, k, hold);
  // Specialty 9 is a toggle: slot 1 points the bind at one state, and each state alias re-points
  // special009 at the other state before running its commands.
  EXPECT_EQ(m.SpecialtyLines[1], "alias special009 ~walk_on~");
  EXPECT_EQ(m.SpecialtyLines[2],
            "alias walk_on ~alias special009 walk_off; +speed; developer 1; echo Walking enabled; developer 0~");
  EXPECT_EQ(m.SpecialtyLines[3],
            "alias walk_off ~alias special009 walk_on; -speed; developer 1; echo Running enabled; developer 0~");

  // The radar toggle names its first state without quotes.
  m.BuildSpecialtyLines(15, k, hold);
  EXPECT_EQ(m.SpecialtyLines[1], "alias special015 radar_off");
  EXPECT_EQ(m.SpecialtyLines[2], "alias radar_off ~alias special015 radar_on; hideradar~");
  EXPECT_EQ(m.SpecialtyLines[3], "alias radar_on ~alias special015 radar_off; drawradar~");

  // The C4 planter's chat line holds a comma.
  m.BuildSpecialtyLines(1, k, hold);
  EXPECT_EQ(m.SpecialtyLines[1],
            "alias +special001 ~weapon_c4; wait; wait; +attack; +duck; say_team Cover me, I'm planting the C4!~");
  EXPECT_EQ(m.SpecialtyLines[2], "alias -special001 ~-attack; -duck; lastinv~");
}

// The Model is reused across the loop, so a distinct slot 1 each time also shows that every call
// rewrites slot 1.
TEST(SpecialtyLines, AllNineteenAreDifferent) {
  Model m;
  std::set<std::string> firstLines;
  for (int16_t n = 1; n <= 19; ++n) {
    int16_t k = 0;
    bool hold = false;
    m.BuildSpecialtyLines(n, k, hold);
    EXPECT_TRUE(firstLines.insert(m.SpecialtyLines[1]).second) << n;
  }
}

class OutsideTheCatalogue : public ::testing::TestWithParam<int16_t> {};

TEST_P(OutsideTheCatalogue, ChangesNothing) {
  Model m;
  int16_t k = 0;
  bool hold = false;
  // Building 14 first gives a known state (2 lines, a hold pair) that an out-of-range number must
  // leave untouched in the lines, in k and in hold.
  m.BuildSpecialtyLines(14, k, hold);
  const auto linesBefore = m.SpecialtyLines;
  m.BuildSpecialtyLines(GetParam(), k, hold);
  EXPECT_EQ(m.SpecialtyLines, linesBefore);
  EXPECT_EQ(k, 2);
  EXPECT_TRUE(hold);
}

// Covers zero, negatives and the extremes of int16_t as well as the first number past 19.
INSTANTIATE_TEST_SUITE_P(SpecialtyLines, OutsideTheCatalogue, ::testing::Values(0, 20, 100, -1, 32767, -32768));

TEST(SpecialtyLines, ShorterSpecialtyLeavesLaterSlotsAndCountsOnlyItsOwn) {
  Model m;
  int16_t k = 0;
  bool hold = false;
  m.BuildSpecialtyLines(9, k, hold);
  const std::string walkOn = m.SpecialtyLines[2];
  const std::string walkOff = m.SpecialtyLines[3];
  // Specialty 9 wrote three lines, while 2 writes only slot 1 and reports 1, so slots 2 and 3
  // still hold walk_on and walk_off; a reader of the lines must go by k, not by which slots are
  // filled.
  m.BuildSpecialtyLines(2, k, hold);
  EXPECT_EQ(k, 1);
  EXPECT_FALSE(hold);
  EXPECT_EQ(m.SpecialtyLines[1], "alias special002 ~say nextmap~");
  EXPECT_EQ(m.SpecialtyLines[2], walkOn);
  EXPECT_EQ(m.SpecialtyLines[3], walkOff);
}

}  // namespace
