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
  int code;
  std::string name;  // empty: no name
};

void PrintTo(const KeyNameCase& c, std::ostream* os) { *os << c.code; }

class KeyNames : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNames, NamesOnlyTheTableKeysAndWarnsOfNothing) {
  FakeUi ui;
  Model m;
  m.ui = &ui;
  EXPECT_EQ(m.KeyCodeToName(static_cast<int16_t>(GetParam().code)), GetParam().name);
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    ::testing::Values(KeyNameCase{8, "BACKSPACE"}, KeyNameCase{13, "ENTER"}, KeyNameCase{16, "SHIFT"},
                      KeyNameCase{17, "CTRL"}, KeyNameCase{20, "CAPS"}, KeyNameCase{27, "ESCAPE"},
                      KeyNameCase{32, "SPACE"}, KeyNameCase{33, "PGUP"}, KeyNameCase{34, "PGDN"},
                      KeyNameCase{35, "END"}, KeyNameCase{36, "HOME"}, KeyNameCase{37, "LEFTARROW"},
                      KeyNameCase{38, "UPARROW"}, KeyNameCase{39, "RIGHTARROW"}, KeyNameCase{40, "DOWNARROW"},
                      KeyNameCase{45, "INS"}, KeyNameCase{46, "DEL"}, KeyNameCase{114, "F3"},
                      KeyNameCase{121, "F10"}, KeyNameCase{123, "F12"},
                      // no game name: Tab, Alt, Pause, letters, digits, keypad, F13, neighbours of the F keys
                      KeyNameCase{0, ""}, KeyNameCase{9, ""}, KeyNameCase{18, ""}, KeyNameCase{19, ""},
                      KeyNameCase{65, ""}, KeyNameCase{48, ""}, KeyNameCase{96, ""}, KeyNameCase{91, ""},
                      KeyNameCase{111, ""}, KeyNameCase{124, ""}, KeyNameCase{-1, ""}),
    [](const auto& info) {
      const int code = info.param.code;
      return code < 0 ? std::string("minus1") : "code" + std::to_string(code);
    });

TEST(KeyNames, F1AndF2WarnOnceAndAreStillNamed) {
  FakeUi ui;
  Model m;
  m.ui = &ui;
  EXPECT_EQ(m.KeyCodeToName(112), "F1");
  EXPECT_EQ(ui.messages, std::vector<std::string>{kUnbindableWarning});
  EXPECT_EQ(m.KeyCodeToName(113), "F2");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kUnbindableWarning, kUnbindableWarning}));
}

// ---- clash check ----

class ClashCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    m.ui = &ui;
    m.ConfigBinds = {"W", "MOUSE1", ",", "SPACE"};
  }
  FakeUi ui;
  Model m;
};

TEST_F(ClashCheck, AnEmptyKeyPassesWithoutAQuestion) {
  ui.includeBinds = 1;
  m.ConfigBinds.push_back("");
  m.BuyCount = 1;  // a row whose key is still empty
  EXPECT_EQ(m.CheckBindKey(""), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(ClashCheck, GameBindingsAreIgnoredWhileTheBoxIsUnticked) {
  ui.includeBinds = 0;
  EXPECT_EQ(m.CheckBindKey("W"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(ClashCheck, AFreeKeyPassesWithoutAQuestion) {
  ui.includeBinds = 1;
  m.RadioCount = 1;
  m.RadioScripts(1, 2) = "Q";
  EXPECT_EQ(m.CheckBindKey("E"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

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

struct Answers {
  const char* name;
  std::string game;    // answer to the game-binding question
  std::string script;  // answer to the script question
  int16_t result;
};

void PrintTo(const Answers& a, std::ostream* os) { *os << a.name; }

class ClashAnswers : public ClashCheck, public ::testing::WithParamInterface<Answers> {};

// A key both in config.cfg and in a buy row asks twice, game binding first;
// a No to either rejects the key.
TEST_P(ClashAnswers, BothQuestionsAreAskedAndEitherNoRejects) {
  ui.includeBinds = 1;
  m.BuyCount = 1;
  m.BuyScripts(1, 2) = "SPACE";
  ui.answers = {GetParam().game, GetParam().script};
  EXPECT_EQ(m.CheckBindKey("SPACE"), GetParam().result);
  EXPECT_EQ(ui.prompts, (std::vector<std::string>{kGameBindQuestion, kScriptKeyQuestion}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ClashAnswers,
                         ::testing::Values(Answers{"yes_yes", "1", "1", 1}, Answers{"no_yes", "0", "1", 0},
                                           Answers{"yes_no", "1", "0", 0}, Answers{"no_no", "0", "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClashCheck, AKeyBoundTwiceInTheGameAsksOnce) {
  ui.includeBinds = 1;
  m.ConfigBinds = {"W", "E", "W"};
  ui.answers = {"0"};
  EXPECT_EQ(m.CheckBindKey("W"), 0);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kGameBindQuestion});
}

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
    EXPECT_EQ(doc.CheckBindKey("HOME"), 0) << halvorn::KindText(kind);
    EXPECT_EQ(local.prompts.size(), 1u) << halvorn::KindText(kind);
  }
}

TEST_F(ClashCheck, RowsAboveTheCountAreNotLookedAt) {
  m.SpecialCount = 1;
  m.SpecialScripts(1, 2) = "X";
  m.SpecialScripts(2, 2) = "Z";  // left over from a deleted script
  EXPECT_EQ(m.CheckBindKey("Z"), 1);
  EXPECT_TRUE(ui.prompts.empty());
}

// The row being edited is not left out: re-entering its own key asks.
TEST_F(ClashCheck, TheEditedRowsOwnKeyAsks) {
  m.ChatCount = 1;
  m.ChatScripts(1, 2) = "T";
  m.ChatEditIndex = 1;
  ui.answers = {"1"};
  EXPECT_EQ(m.CheckBindKey("T"), 1);
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kScriptKeyQuestion});
}

}  // namespace
