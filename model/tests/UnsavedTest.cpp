// Whether the document holds changes that are in no file, and the questions
// that name them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"
#include "ScriptFixtures.h"
#include "TempDir.h"

using halvorn::Model;
using halvorn::ScriptKind;
using halvorn::test::FakeUi;
using halvorn::test::FillExampleDocument;
using halvorn::test::StartUp;
using halvorn::test::TempDir;

namespace {

const std::string kChangedNote = "The scripts of 'Untitled.cfg' have changed since they were last saved.\r\n\r\n";
const std::string kNeverSavedNote = "The scripts of 'Untitled.cfg' have never been saved.\r\n\r\n";

class Unsaved : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp(m);
    m.ui = &ui;
    m.CstrikePath = game.Path();
    m.ScriptFileName = "Untitled.cfg";
    FillExampleDocument(m);
    m.DocumentChanged = true;
  }
  TempDir game;
  FakeUi ui;
  Model m;
};

TEST_F(Unsaved, AnUnchangedDocumentAsksNothing) {
  m.DocumentChanged = false;
  EXPECT_TRUE(m.MayDiscardChanges());
  EXPECT_EQ(m.QuitQuestion(), "Are you sure you would like to quit?");
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(Unsaved, AChangedDocumentAsksAndTheAnswerDecides) {
  ASSERT_TRUE(m.WriteScriptFile());
  m.DocumentChanged = true;
  ui.answers = {"0", "1"};
  EXPECT_FALSE(m.MayDiscardChanges());
  EXPECT_TRUE(m.MayDiscardChanges());
  EXPECT_EQ(ui.prompts, std::vector<std::string>(2, kChangedNote + "Discard the changes?"));
  // Asking changes nothing.
  EXPECT_TRUE(m.DocumentChanged);
  EXPECT_EQ(m.BuyCount, 1);
  EXPECT_EQ(m.QuitQuestion(), kChangedNote + "Are you sure you would like to quit?");
}

// A document that is in no file (begun, or as after start-up) has never
// been saved: the questions say so instead of speaking of a last save.
TEST_F(Unsaved, ADocumentInNoFileIsAskedAboutAsNeverSaved) {
  ASSERT_EQ(m.DocumentFile, "");
  ui.answers = {"0"};
  EXPECT_FALSE(m.MayDiscardChanges());
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kNeverSavedNote + "Discard them?"});
  EXPECT_EQ(m.QuitQuestion(), kNeverSavedNote + "Are you sure you would like to quit?");
}

struct RowChange {
  const char* name;
  std::function<bool(Model&)> change;  // true when it changed the document
  bool changes;
};

void PrintTo(const RowChange& c, std::ostream* os) { *os << c.name; }

class RowChanges : public Unsaved, public ::testing::WithParamInterface<RowChange> {};

// The model keeps the unsaved state where rows change: every operation that
// changes a row leaves the document changed, one that changes nothing
// leaves it as it was.
TEST_P(RowChanges, SetTheUnsavedStateExactlyWhenTheyChangeRows) {
  m.DocumentChanged = false;
  const halvorn::ScriptDocument before = m;
  EXPECT_EQ(GetParam().change(m), GetParam().changes);
  EXPECT_EQ(m.DocumentChanged, GetParam().changes);
  if (!GetParam().changes) {
    halvorn::ScriptDocument unchanged = before;  // but for the edit position the case sets
    for (const ScriptKind kind : halvorn::kAllKinds) unchanged.EditIndex(kind) = m.EditIndex(kind);
    EXPECT_TRUE(static_cast<const halvorn::ScriptDocument&>(m) == unchanged);
  }
  EXPECT_TRUE(ui.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Unsaved, RowChanges,
    ::testing::Values(
        RowChange{"delete",
                  [](Model& m) { return m.DeleteRow(ScriptKind::Chat, 1) && m.ChatCount == 0; }, true},
        RowChange{"delete_past_the_count", [](Model& m) { return m.DeleteRow(ScriptKind::Chat, 2); }, false},
        RowChange{"delete_row_0", [](Model& m) { return m.DeleteRow(ScriptKind::Buy, 0); }, false},
        RowChange{"store_a_new_script",
                  [](Model& m) {
                    m.RadioEditIndex = 2;
                    return m.TakeEditRow(ScriptKind::Radio) == 2 && m.RadioCount == 2;
                  },
                  true},
        RowChange{"store_over_an_existing_script",
                  [](Model& m) {
                    m.CustomEditIndex = 1;
                    return m.TakeEditRow(ScriptKind::Custom) == 1 && m.CustomCount == 1;
                  },
                  true},
        RowChange{"store_past_a_full_table",
                  [](Model& m) {
                    m.BuyEditIndex = halvorn::kTableRows + 1;
                    return m.TakeEditRow(ScriptKind::Buy) != 0;
                  },
                  false},
        RowChange{"store_at_position_0",
                  [](Model& m) {
                    m.SpecialEditIndex = 0;
                    return m.TakeEditRow(ScriptKind::Specialty) != 0;
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Written whole, by Save or Execute, the document has no unsaved change;
// a write that fails leaves it changed.
TEST_F(Unsaved, AWrittenDocumentIsUnchanged) {
  EXPECT_TRUE(m.WriteScriptFile());
  EXPECT_FALSE(m.DocumentChanged);

  m.DocumentChanged = true;
  std::filesystem::create_directory(game.Path() + "Folder.cfg");
  m.ScriptFileName = "Folder.cfg";
  EXPECT_FALSE(m.WriteScriptFile());
  EXPECT_TRUE(m.DocumentChanged);
}

TEST_F(Unsaved, AnExecutedDocumentIsUnchangedEvenWhenLinkingFails) {
  m.ExecuteScript();  // no config.cfg: written, but not linked
  EXPECT_TRUE(std::filesystem::exists(game.Path() + "Untitled.cfg"));
  EXPECT_FALSE(m.DocumentChanged);
}

TEST_F(Unsaved, ALoadedDocumentIsUnchangedAndAFailedLoadChangesNothing) {
  game.Write("bad.cfg", "not a script\r\n");
  m.ScriptFileName = "bad.cfg";
  EXPECT_FALSE(m.LoadScriptFile());
  EXPECT_TRUE(m.DocumentChanged);

  game.Write("good.cfg", m.ScriptFileText());
  m.ScriptFileName = "good.cfg";
  EXPECT_TRUE(m.LoadScriptFile());
  EXPECT_FALSE(m.DocumentChanged);
}

// New begins an empty document that has come from no file: nothing is asked
// of it, and a file of its name is no longer the document's own.
TEST_F(Unsaved, ABegunDocumentIsEmptyFromNoFileAndUnchanged) {
  ASSERT_TRUE(m.WriteScriptFile());
  m.DocumentChanged = true;
  m.BeginDocument();
  for (const halvorn::ScriptKind kind : halvorn::kAllKinds) EXPECT_EQ(m.Count(kind), 0);
  EXPECT_EQ(m.DocumentFile, "");
  EXPECT_FALSE(m.DocumentChanged);
  EXPECT_TRUE(m.MayDiscardChanges());
  EXPECT_TRUE(ui.prompts.empty());
}

}  // namespace
