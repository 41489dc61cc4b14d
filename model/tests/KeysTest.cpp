/*
 * Tests how Model turns key codes into the game's key names and how CheckBindKey decides whether a
 * key may be bound. Each test attaches a FakeUi to the model through `ui`, so shown messages,
 * asked prompts and the answers fed back can be checked afterwards. The name tests expect only F1
 * and F2 to raise a warning. The clash tests fill ConfigBinds and the script tables, then count
 * the questions asked and check the returned 1 (key accepted) or 0 (key rejected).
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"

using halvorn::Model;
using halvorn::test::FakeUi;
using halvorn::test::kGameBindQuestion;
using halvorn::test::kScriptKeyQuestion;
using halvorn::test::kUnbindableWarning;

namespace {

// ---- key names ----

struct KeyNameCase {
  // Passed to KeyCodeToName cast to int16_t; the -1 case checks that a negative code yields no
  // name.
  int code;
  bool keypad;       // the key sits on the numeric keypad
  std::string name;  // empty: no name
};

// gtest finds this overload by argument lookup and uses it to print a failing parameter, e.g.
// "keypad 97", instead of the struct's raw bytes.
void PrintTo(const KeyNameCase& c, std::ostream* os) { *os << (c.keypad ? "keypad " : "") << c.code; }

class KeyNames : public ::testing::TestWithParam<KeyNameCase> {};

// No table code is 112 or 113, so any message here would mean a warning was shown for a key that
// has no reason to warn.
TEST_P(KeyNames, NamesOnlyTheTableKeysAndWarnsOfNothing) {
  FakeUi ui;
  Model m;
  // With the fake attached, any message the model shows lands in ui.messages rather than a window.
  m.ui = &ui;
  EXPECT_EQ(m.KeyCodeToName(static_cast<int16_t>(GetParam().code), GetParam().keypad), GetParam().name);
  EXPECT_TRUE(ui.messages.empty());
}

// Named flags so each table entry reads as main block or keypad rather than a bare bool.
constexpr bool kMain = false;
constexpr bool kKeypad = true;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    ::testing::Values(KeyNameCase{8, kMain, "BACKSPACE"}, KeyNameCase{13, kMain, "ENTER"},
                      KeyNameCase{16, kMain, "SHIFT"}, KeyNameCase{17, kMain, "CTRL"},
                      KeyNameCase{19, kMain, "PAUSE"}, KeyNameCase{20, kMain, "CAPSLOCK"},
                      KeyNameCase{27, kMain, "ESCAPE"}, KeyNameCase{32, kMain, "SPACE"},
                      KeyNameCase{33, kMain, "PGUP"}, KeyNameCase{34, kMain, "PGDN"}, KeyNameCase{35, kMain, "END"},
                      KeyNameCase{36, kMain, "HOME"}, KeyNameCase{37, kMain, "LEFTARROW"},
                      KeyNameCase{38, kMain, "UPARROW"}, KeyNameCase{39, kMain, "RIGHTARROW"},
                      KeyNameCase{40, kMain, "DOWNARROW"}, KeyNameCase{45, kMain, "INS"},
                      KeyNameCase{46, kMain, "DEL"}, KeyNameCase{114, kMain, "F3"}, KeyNameCase{121, kMain, "F10"},
                      KeyNameCase{123, kMain, "F12"},
                      // The keypad, by the game's own names: digits 0 to 9, then * + - . /, and its Enter.
                      KeyNameCase{96, kKeypad, "KP_INS"}, KeyNameCase{97, kKeypad, "KP_END"},
                      KeyNameCase{98, kKeypad, "KP_DOWNARROW"}, KeyNameCase{99, kKeypad, "KP_PGDN"},
                      KeyNameCase{100, kKeypad, "KP_LEFTARROW"}, KeyNameCase{101, kKeypad, "KP_5"},
                      KeyNameCase{102, kKeypad, "KP_RIGHTARROW"}, KeyNameCase{103, kKeypad, "KP_HOME"},
                      KeyNameCase{104, kKeypad, "KP_UPARROW"}, KeyNameCase{105, kKeypad, "KP_PGUP"},
                      KeyNameCase{106, kKeypad, "*"}, KeyNameCase{107, kKeypad, "KP_PLUS"},
                      KeyNameCase{109, kKeypad, "KP_MINUS"}, KeyNameCase{110, kKeypad, "KP_DEL"},
                      KeyNameCase{111, kKeypad, "KP_SLASH"}, KeyNameCase{13, kKeypad, "KP_ENTER"},
                      // A keypad mark on a key of the main block, or a keypad code without it, names nothing.
                      KeyNameCase{35, kKeypad, ""}, KeyNameCase{20, kKeypad, ""}, KeyNameCase{97, kMain, ""},
                      // no game name: Tab, Alt, letters, digits, the Windows key, F13, neighbours of the F keys
                      KeyNameCase{0, kMain, ""}, KeyNameCase{9, kMain, ""}, KeyNameCase{18, kMain, ""},
                      KeyNameCase{65, kMain, ""}, KeyNameCase{48, kMain, ""}, KeyNameCase{91, kMain, ""},
                      KeyNameCase{108, kKeypad, ""}, KeyNameCase{111, kMain, ""}, KeyNameCase{124, kMain, ""},
                      KeyNameCase{-1, kMain, ""}),
    [](const auto& info) {
      // gtest test names may hold only letters, digits and underscores and must be unique, so -1
      // becomes "minus1" and keypad entries get a prefix: {13, kMain} gives "code13" and {13,
      // kKeypad} gives "keypad_code13".
      const int code = info.param.code;
      return std::string(info.param.keypad ? "keypad_" : "") +
             (code < 0 ? std::string("minus1") : "code" + std::to_string(code));
    });

// A call with one argument uses the main block; 112 and 113 are the codes expected to warn.
TEST(KeyNames, F1AndF2WarnOnceAndAreStillNamed) {
  FakeUi ui;
  Model m;
  m.ui = &ui;
  EXPECT_EQ(m.KeyCodeToName(112), "F1");
  // Each call appends its own warning: the second call brings the list to two copies, so the
  // warning is not held back after the first time.
  EXPECT_EQ(ui.messages, std::vector<std::string>{kUnbindableWarning});
  EXPECT_EQ(m.KeyCodeToName(113), "F2");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kUnbindableWarning, kUnbindableWarning}));
}

// ---- clash check ----

class ClashCheck : public ::testing::Test {
 protected:
  // Runs before each test; ConfigBinds holds the keys already bound in the game, and a test may
  // replace it.
  void SetUp() override {
    m.ui = &ui;
    m.ConfigBinds = {"W", "MOUSE1", ",", "SPACE"};
  }
  FakeUi ui;
  Model m;
};

TEST_F(ClashCheck, AnEmptyKeyPassesWithoutAQuestion) {
  // includeBinds = 1 ticks the box, so ConfigBinds is checked as well as the script rows.
  ui.includeBinds = 1;
  m.ConfigBinds.push_back("");
  // Both ConfigBinds and buy row 1 now hold the empty string, yet the empty key still passes with
  // no prompt.
  m.BuyCount = 1;  // a row whose key is still empty
  EXPECT_EQ(m.CheckBindKey(""), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(ClashCheck, GameBindingsAreIgnoredWhileTheBoxIsUnticked) {
  ui.includeBinds = 0;
  // W is in ConfigBinds, but with the box unticked it is accepted without a question.
  EXPECT_EQ(m.CheckBindKey("W"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(ClashCheck, AFreeKeyPassesWithoutAQuestion) {
  ui.includeBinds = 1;
  m.RadioCount = 1;
  // Column 2 of a script row is its key; Q is taken, E is not.
  m.RadioScripts(1, 2) = "Q";
  EXPECT_EQ(m.CheckBindKey("E"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

// Matching is whole-string and case-sensitive: "mouse1" against "MOUSE1", "f" against "F", and the
// prefix "MOUSE" all pass.
TEST_F(ClashCheck, OnlyAnExactMatchClashes) {
  ui.includeBinds = 1;
  m.ConfigBinds = {"MOUSE1"};
  m.ChatCount = 1;
  m.ChatScripts(1, 2) = "F";
  EXPECT_EQ(m.CheckBindKey("mouse1"), 1);
  EXPECT_EQ(m.CheckBindKey("f"), 1);
  EXPECT_EQ(m.CheckBindKey("MOUSE"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

// The fake returns game, then script, to the prompts in that order; "1" is a Yes and "0" a No, and
// result is the expected CheckBindKey value.
struct Answers {
  const char* name;
  std::string game;    // answer to the game-binding question
  std::string script;  // answer to the script question
  int16_t result;
};

void PrintTo(const Answers& a, std::ostream* os) { *os << a.name; }

// Combines the ClashCheck fixture with a parameter so each case gets SetUp and GetParam.
class ClashAnswers : public ClashCheck, public ::testing::WithParamInterface<Answers> {};

// A key both in config.cfg and in a buy row asks twice, game binding first;
// a No to either rejects the key.
TEST_P(ClashAnswers, BothQuestionsAreAskedAndEitherNoRejects) {
  ui.includeBinds = 1;
  m.BuyCount = 1;
  m.BuyScripts(1, 2) = "SPACE";
  ui.answers = {GetParam().game, GetParam().script};
  EXPECT_EQ(m.CheckBindKey("SPACE"), GetParam().result);
  // Both prompts appear even in no_yes and no_no, so a No to the game question does not skip the
  // script question.
  EXPECT_EQ(ui.prompts, (std::vector<std::string>{kGameBindQuestion, kScriptKeyQuestion}));
}

// Only yes_yes keeps the key; each other combination rejects it.
INSTANTIATE_TEST_SUITE_P(Keys, ClashAnswers,
                         ::testing::Values(Answers{"yes_yes", "1", "1", 1}, Answers{"no_yes", "0", "1", 0},
                                           Answers{"yes_no", "1", "0", 0}, Answers{"no_no", "0", "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// W is in ConfigBinds twice, yet only one game question is asked.
TEST_F(ClashCheck, AKeyBoundTwiceInTheGameAsksOnce) {
  ui.includeBinds = 1;
  m.ConfigBinds = {"W", "E", "W"};
  ui.answers = {"0"};
  EXPECT_EQ(m.CheckBindKey("W"), 0);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kGameBindQuestion});
}

// The second answer is never used, which shows that a key in both a radio and a custom row raises
// one question.
TEST_F(ClashCheck, AKeyUsedByTwoScriptsAsksOnce) {
  m.RadioCount = 2;
  m.RadioScripts(2, 2) = "G";
  m.CustomCount = 1;
  m.CustomScripts(1, 2) = "G";
  ui.answers = {"1", "0"};
  EXPECT_EQ(m.CheckBindKey("G"), 1);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kScriptKeyQuestion});
}

TEST_F(ClashCheck, EveryKindOfScriptIsLookedAt) {
  // A fresh Model and FakeUi for each kind keep one kind's prompts from counting toward the next;
  // row 3 is the last row within the count of 3.
  for (const auto kind : halvorn::kAllKinds) {
    FakeUi local;
    Model doc;
    doc.ui = &local;
    doc.Count(kind) = 3;
    switch (kind) {
      case halvorn::ScriptKind::Buy: doc.BuyScripts(3, 2) = "HOME"; break;
      case halvorn::ScriptKind::Radio: doc.RadioScripts(3, 2) = "HOME"; break;
      case halvorn::ScriptKind::Chat: doc.ChatScripts(3, 2) = "HOME"; break;
      case halvorn::ScriptKind::Specialty: doc.SpecialScripts(3, 2) = "HOME"; break;
      case halvorn::ScriptKind::Custom: doc.CustomScripts(3, 2) = "HOME"; break;
    }
    local.answers = {"0"};
    // Streaming KindText into the assertion labels a failure with the kind that failed.
    EXPECT_EQ(doc.CheckBindKey("HOME"), 0) << halvorn::KindText(kind);
    EXPECT_EQ(local.prompts.size(), 1u) << halvorn::KindText(kind);
  }
}

TEST_F(ClashCheck, RowsAboveTheCountAreNotLookedAt) {
  m.SpecialCount = 1;
  m.SpecialScripts(1, 2) = "X";
  // Row 2 lies above SpecialCount = 1, so its Z counts as free.
  m.SpecialScripts(2, 2) = "Z";  // left over from a deleted script
  EXPECT_EQ(m.CheckBindKey("Z"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

// The row being edited is not left out: re-entering its own key asks.
TEST_F(ClashCheck, TheEditedRowsOwnKeyAsks) {
  m.ChatCount = 1;
  m.ChatScripts(1, 2) = "T";
  // Row 1 is marked as being edited, yet its own key T still raises the script question.
  m.ChatEditIndex = 1;
  ui.answers = {"1"};
  EXPECT_EQ(m.CheckBindKey("T"), 1);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kScriptKeyQuestion});
}

}  // namespace
