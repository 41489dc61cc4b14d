/*
 * Tests ScriptDocument's row deletion and row-count clamping, plus two string helpers: splitting
 * catalogue entries of the form "code-text" and normalising a folder's trailing slashes. The
 * deletion tests fill every cell with its own row and column, so after a delete each cell shows
 * where it came from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model.h"
#include "ScriptFixtures.h"

using halvorn::AsFolder;
using halvorn::CatalogueCode;
using halvorn::CatalogueShortForm;
using halvorn::ScriptDocument;
using halvorn::ScriptKind;
using halvorn::test::SetRow;

namespace {

// Three buy rows whose every cell names its row and column.
ScriptDocument ThreeBuyRows() {
  ScriptDocument doc;
  // With BuyCount 3, rows 1 to 3 belong to the document. Row 2, column 7, for example, holds
  // "2.7".
  doc.BuyCount = 3;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 10; ++c) doc.BuyScripts(r, c) = std::to_string(r) + "." + std::to_string(c);
  return doc;
}

// Deleting row 1 of 3 shifts rows 2 and 3 up one place. The old row 3 is not cleared, because only
// rows within the new count are rewritten.
TEST(DeleteRow, LaterRowsMoveUpWithEveryCell) {
  ScriptDocument doc = ThreeBuyRows();
  ASSERT_TRUE(doc.DeleteRow(ScriptKind::Buy, 1));
  EXPECT_EQ(doc.BuyCount, 2);
  for (int c = 1; c <= 10; ++c) {
    EXPECT_EQ(doc.BuyScripts(1, c), "2." + std::to_string(c));
    EXPECT_EQ(doc.BuyScripts(2, c), "3." + std::to_string(c));
    EXPECT_EQ(doc.BuyScripts(3, c), "3." + std::to_string(c));  // past the count, left as it was
  }
}

// Deleting the last row only lowers the count. The whole table is compared, so not one cell may
// change.
TEST(DeleteRow, TheLastRowMovesNothing) {
  ScriptDocument doc = ThreeBuyRows();
  const ScriptDocument before = doc;
  ASSERT_TRUE(doc.DeleteRow(ScriptKind::Buy, 3));
  EXPECT_EQ(doc.BuyCount, 2);
  EXPECT_EQ(doc.BuyScripts, before.BuyScripts);
}

TEST(DeleteRow, ACustomScriptMovesWithItsOwnLines) {
  ScriptDocument doc;
  doc.CustomCount = 2;
  // The third cell gives how many lines follow: 3 for First and 1 for Second.
  SetRow(doc.CustomScripts, 1, {"First", "A", "3", "a1", "a2", "a3"});
  SetRow(doc.CustomScripts, 2, {"Second", "B", "1", "b1"});
  ASSERT_TRUE(doc.DeleteRow(ScriptKind::Custom, 1));
  EXPECT_EQ(doc.CustomCount, 1);
  // Moving Second copies its four cells. Column 5 therefore keeps "a2" from the deleted script.
  const std::vector<std::string> row1 = {doc.CustomScripts(1, 1), doc.CustomScripts(1, 2), doc.CustomScripts(1, 3),
                                         doc.CustomScripts(1, 4)};
  EXPECT_EQ(row1, (std::vector<std::string>{"Second", "B", "1", "b1"}));
  // Only the moved script's own lines are copied.
  EXPECT_EQ(doc.CustomScripts(1, 5), "a2");
}

TEST(DeleteRow, ARowThatIsNotTheDocumentsChangesNothing) {
  // 0 and -1 fall below row 1, 4 lies past BuyCount, and 101 lies past the table. Each must return
  // false and leave the document equal to its copy.
  for (int row : {0, 4, -1, 101}) {
    ScriptDocument doc = ThreeBuyRows();
    const ScriptDocument before = doc;
    EXPECT_FALSE(doc.DeleteRow(ScriptKind::Buy, row)) << row;
    EXPECT_EQ(doc, before) << row;
  }
}

// RowCount holds the stored count to the range 0 to 100: 250 gives 100 and -3 gives 0.
TEST(RowCount, HeldToTheTable) {
  ScriptDocument doc;
  doc.RadioCount = 7;
  EXPECT_EQ(doc.RowCount(ScriptKind::Radio), 7);
  doc.RadioCount = 250;
  EXPECT_EQ(doc.RowCount(ScriptKind::Radio), 100);
  doc.RadioCount = -3;
  EXPECT_EQ(doc.RowCount(ScriptKind::Radio), 0);
}

// The code is the text before the dash and the short form is the text after it, with trailing
// blanks kept. Without a dash the whole text is the code.
TEST(Catalogue, CodeAndShortForm) {
  EXPECT_EQ(CatalogueCode("41-Light Rifle (AK47/Colt)"), "41");
  EXPECT_EQ(CatalogueShortForm("41-Light Rifle (AK47/Colt)"), "Light Rifle (AK47/Colt)");
  EXPECT_EQ(CatalogueShortForm("13-Desert Eagle "), "Desert Eagle ");
  EXPECT_EQ(CatalogueCode("4"), "4");
  EXPECT_EQ(CatalogueShortForm("41-"), "");
  EXPECT_EQ(CatalogueCode(""), "");
}

// Any run of trailing slashes becomes one: "//" gives "/". An empty path stays empty, with no
// slash added.
TEST(AsFolder, EndsWithExactlyOneSlash) {
  EXPECT_EQ(AsFolder("/games/cstrike"), "/games/cstrike/");
  EXPECT_EQ(AsFolder("/games/cstrike/"), "/games/cstrike/");
  EXPECT_EQ(AsFolder("/games/cstrike///"), "/games/cstrike/");
  EXPECT_EQ(AsFolder("/"), "/");
  EXPECT_EQ(AsFolder("//"), "/");
  EXPECT_EQ(AsFolder(""), "");
}

}  // namespace
