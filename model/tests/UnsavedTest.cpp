// Whether the document holds changes that are in no file, and the questions
// that name them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "Model.h"
#include "ScriptFixtures.h"
#include "TempDir.h"

using halvorn::Model;
using halvorn::test::FakeUi;
using halvorn::test::FillExampleDocument;
using halvorn::test::StartUp;
using halvorn::test::TempDir;

namespace {

const std::string kChangedNote = "The scripts of 'Untitled.cfg' have changed since they were last saved.\r\n\r\n";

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
  ui.answers = {"0", "1"};
  EXPECT_FALSE(m.MayDiscardChanges());
  EXPECT_TRUE(m.MayDiscardChanges());
  EXPECT_EQ(ui.prompts, std::vector<std::string>(2, kChangedNote + "Discard the changes?"));
  // Asking changes nothing.
  EXPECT_TRUE(m.DocumentChanged);
  EXPECT_EQ(m.BuyCount, 1);
  EXPECT_EQ(m.QuitQuestion(), kChangedNote + "Are you sure you would like to quit?");
}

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
