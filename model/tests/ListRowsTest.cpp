/*
 * Tests ListRows and RefreshList, which turn each counted script row into a ListRow of key, kind
 * text, details, kind and row index. Kinds come in a fixed order and rows within a kind in table
 * order. RefreshList hands the whole list to the FakeUi, which records each fill. ShowMessage and
 * Prompt pass text to the fake and return its answers. With no ui attached, nothing is shown and
 * Prompt answers "0".
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"
#include "ScriptFixtures.h"

using halvorn::ListRow;
using halvorn::Model;
using halvorn::ScriptKind;
using halvorn::test::FakeUi;
using halvorn::test::SetRow;

namespace {

// ---- buy details ----

struct BuyCase {
  const char* name;
  // Entry c-1 holds column c: 1 is the primary weapon, 3 its extra clips, 4 the pistol, 5 its
  // clips and 6 to 10 equipment, as the "everything" case shows.
  std::array<std::string, 10> row;  // columns 1..10 (column 2, the key, is "B")
  std::string details;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class BuyDetails : public ::testing::TestWithParam<BuyCase> {};

TEST_P(BuyDetails, JoinedFromTheRow) {
  Model m;
  m.BuyCount = 1;
  for (int c = 1; c <= 10; ++c) m.BuyScripts(1, c) = GetParam().row[c - 1];
  const auto rows = m.ListRows();
  ASSERT_EQ(rows.size(), 1u);
  // Details join the present parts with " - "; a clip count of "1" reads "Clip" and larger counts
  // read "Clips", while "0" or empty leaves the count out.
  EXPECT_EQ(rows[0], (ListRow{"B", "Buy Script", GetParam().details, ScriptKind::Buy, 1}));
}

// The dash and the number before it are dropped from the details, e.g. "41-Light Rifle
// (AK47/Colt)" shows as "Light Rifle (AK47/Colt)"; the trailing blank of kDeagle is kept.
const std::string kAk = "41-Light Rifle (AK47/Colt)";
const std::string kGlock = "12-Glock 18";
const std::string kDeagle = "13-Desert Eagle ";
const std::string kVest = "81-Kevlar Vest";
const std::string kHe = "84-HE Grenade";
const std::string kNvg = "87-Night Vision Goggles";

// In equipment_with_gaps the empty columns 7, 8 and 10 add no separator, giving "... - Kevlar Vest
// - Night Vision Goggles".
INSTANTIATE_TEST_SUITE_P(
    ListRows, BuyDetails,
    ::testing::Values(
        BuyCase{"everything", {kAk, "B", "2", kGlock, "1", kHe, "", "", "", ""},
                "Light Rifle (AK47/Colt) (2 Extra Clips) - Glock 18 (1 Extra Clip) - HE Grenade"},
        BuyCase{"pistol_only", {"", "B", "0", kDeagle, "0", "", "", "", "", ""}, "Desert Eagle "},
        BuyCase{"max_ammo", {kAk, "B", "6", "", "0", "", "", "", "", ""}, "Light Rifle (AK47/Colt) (6 Extra Clips)"},
        BuyCase{"equipment_with_gaps", {kAk, "B", "0", "", "0", kVest, "", "", kNvg, ""},
                "Light Rifle (AK47/Colt) - Kevlar Vest - Night Vision Goggles"},
        BuyCase{"equipment_only", {"", "B", "0", "", "0", "", "", kHe, "", kVest}, "HE Grenade - Kevlar Vest"},
        BuyCase{"pistol_clips_without_primary", {"", "B", "", kGlock, "4", "", "", "", "", ""},
                "Glock 18 (4 Extra Clips)"},
        // Only a leading " - " is dropped; clips of an absent primary still show.
        BuyCase{"clips_without_primary", {"", "B", "2", kGlock, "0", "", "", "", "", ""},
                " (2 Extra Clips) - Glock 18"},
        BuyCase{"empty_row", {"", "B", "", "", "", "", "", "", "", ""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the other kinds and the order ----

class ListRowsTest : public ::testing::Test {
 protected:
  // Attaches the fake so RefreshList, ShowMessage and Prompt reach it.
  void SetUp() override { m.ui = &ui; }
  FakeUi ui;
  Model m;
};

TEST_F(ListRowsTest, AnEmptyDocumentGivesAnEmptyList) {
  // BuyCount is still 0, so the row is ignored, but RefreshList still fills the list once, with
  // nothing in it.
  m.BuyScripts(1, 2) = "LEFTOVER";  // above the count: not shown
  m.RefreshList();
  EXPECT_EQ(ui.listFills, 1);
  EXPECT_TRUE(ui.list.empty());
}

// Kinds are filled in reverse so the expected Buy, Radio, Chat, Specialty, Custom order cannot
// come from the setup order.
TEST_F(ListRowsTest, KindsInOrderThenTableOrder) {
  m.CustomCount = 1;
  // As the expected rows show, the second value lands in the key column and the first supplies the
  // details.
  SetRow(m.CustomScripts, 1, {"Spam", "K"});
  m.ChatCount = 1;
  SetRow(m.ChatScripts, 1, {"gl hf", "H", "Team"});
  m.SpecialCount = 1;
  SetRow(m.SpecialScripts, 1, {"Crouch Jump Script", "SPACE"});
  m.RadioCount = 1;
  SetRow(m.RadioScripts, 1, {"37-She's Gonna Blow!", "MOUSE3"});
  m.BuyCount = 2;
  SetRow(m.BuyScripts, 1, {kAk, "F5", "0"});
  SetRow(m.BuyScripts, 2, {"51-FN M249 PARA", ",", "1"});

  m.RefreshList();
  const std::vector<ListRow> expected = {
      {"F5", "Buy Script", "Light Rifle (AK47/Colt)", ScriptKind::Buy, 1},
      {",", "Buy Script", "FN M249 PARA (1 Extra Clip)", ScriptKind::Buy, 2},
      {"MOUSE3", "Radio Script", "She's Gonna Blow!", ScriptKind::Radio, 1},
      {"H", "Chat Script", "Say To Team: 'gl hf'", ScriptKind::Chat, 1},
      {"SPACE", "Specialty Script", "Crouch Jump Script", ScriptKind::Specialty, 1},
      {"K", "Custom Script", "Script Name: Spam", ScriptKind::Custom, 1},
  };
  EXPECT_EQ(ui.list, expected);
  // ListRows returns the same rows RefreshList handed to the fake.
  EXPECT_EQ(m.ListRows(), expected);
}

TEST_F(ListRowsTest, RefreshingReplacesTheWholeList) {
  m.ChatCount = 2;
  m.ChatScripts(1, 3) = "All";
  m.ChatScripts(2, 3) = "All";
  m.RefreshList();
  ASSERT_EQ(ui.list.size(), 2u);
  m.ChatCount = 1;
  m.RefreshList();
  EXPECT_EQ(ui.listFills, 2);
  // The second fill replaces the first rather than appending; a chat row with empty text shows
  // "Say To All: ''".
  EXPECT_EQ(ui.list, (std::vector<ListRow>{{"", "Chat Script", "Say To All: ''", ScriptKind::Chat, 1}}));
}

// ---- message and prompt ----

TEST_F(ListRowsTest, MessagesGoOutVerbatim) {
  m.ShowMessage("one\r\n\r\ntwo");
  // Line ends reach the fake unchanged; the fake records each message with a "message:" prefix.
  EXPECT_EQ(ui.events, std::vector<std::string>{"message:one\r\n\r\ntwo"});
}

TEST_F(ListRowsTest, EachPromptReturnsItsOwnAnswer) {
  // The fake hands out answers in order, one per prompt.
  ui.answers = {"0", "1", "0"};
  EXPECT_EQ(m.Prompt("a?"), "0");
  EXPECT_EQ(m.Prompt("b?"), "1");
  EXPECT_EQ(m.Prompt("c?"), "0");
  EXPECT_EQ(ui.prompts, (std::vector<std::string>{"a?", "b?", "c?"}));
}

// No ui is attached: RefreshList and ShowMessage must still return normally, and Prompt answers
// "0", a No.
TEST(ListRowsNoWindows, WithoutWindowsNothingIsShownAndTheAnswerIsNo) {
  Model m;
  m.BuyCount = 1;
  m.RefreshList();
  m.ShowMessage("x");
  EXPECT_EQ(m.Prompt("y?"), "0");
}

}  // namespace
