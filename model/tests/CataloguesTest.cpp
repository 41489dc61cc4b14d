/*
 * Checks the three catalogues that Model::FillCatalogues fills. The tests cover the exact texts at
 * chosen indexes, the code-and-dash layout of weapon and radio entries, that a second fill changes
 * nothing, and that SpecialtyNumber matches only the exact text. Index 0 and the slots past each
 * list's last entry are expected to be empty. Entry reads through at(), so an index beyond a
 * vector's size is an error, not an out-of-range read.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>

#include "Model.h"

using halvorn::Model;

namespace {

enum class Catalogue { Weapon, Radio, Special };

struct EntryCase {
  Catalogue catalogue;
  int entry;
  std::string text;
};

// The text is printed in quotes, so a trailing blank in a failing case shows.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << static_cast<int>(c.catalogue) << "/" << c.entry << " \"" << c.text << "\"";
}

const std::string& Entry(const Model& m, Catalogue c, int entry) {
  const auto i = static_cast<std::size_t>(entry);
  switch (c) {
    case Catalogue::Weapon: return m.WeaponCatalogue.at(i);
    case Catalogue::Radio: return m.RadioCatalogue.at(i);
    // The Special case leaves the switch for the return below it, so every path returns a
    // reference.
    case Catalogue::Special: break;
  }
  return m.SpecialCatalogue.at(i);
}

class CatalogueEntries : public ::testing::TestWithParam<EntryCase> {};

// The texts go into script files and the editors' lists byte for byte:
// trailing blanks, odd spellings and the ends of each catalogue matter.
TEST_P(CatalogueEntries, HoldTheirTextsByteForByte) {
  Model m;
  m.FillCatalogues();
  EXPECT_EQ(Entry(m, GetParam().catalogue, GetParam().entry), GetParam().text);
}

// Weapon entries end at 24, radio entries at 21 and specials at 19, so indexes 25, 22 and 20 test
// each list's end. "13-Desert Eagle " keeps its trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueEntries,
    ::testing::Values(EntryCase{Catalogue::Weapon, 0, ""},
                      EntryCase{Catalogue::Weapon, 1, "11-.45 USP Tactical"},
                      EntryCase{Catalogue::Weapon, 3, "13-Desert Eagle "},
                      EntryCase{Catalogue::Weapon, 4, "14-Sig p228 "},
                      EntryCase{Catalogue::Weapon, 5, "15-Team Special Issue (Dual/5-7)"},
                      EntryCase{Catalogue::Weapon, 7, "22-xm1014 Auto"},
                      EntryCase{Catalogue::Weapon, 15, "46-Arctic Warfare Magnum"},
                      EntryCase{Catalogue::Weapon, 16, "47-Heavy Sniper Rifle (G3SG-1/SIG)"},
                      EntryCase{Catalogue::Weapon, 19, "82-Kevlar Vest & Helmet"},
                      EntryCase{Catalogue::Weapon, 24, "87-Night Vision Goggles"},
                      EntryCase{Catalogue::Weapon, 25, ""},
                      EntryCase{Catalogue::Weapon, 50, ""},
                      EntryCase{Catalogue::Radio, 1, "11-Cover Me"},
                      EntryCase{Catalogue::Radio, 6, "16-Taking Fire, Need Assistance"},
                      EntryCase{Catalogue::Radio, 17, "35-Im In Position"},
                      EntryCase{Catalogue::Radio, 19, "37-She's Gonna Blow!"},
                      EntryCase{Catalogue::Radio, 21, "39-Enemy Down"},
                      EntryCase{Catalogue::Radio, 22, ""},
                      EntryCase{Catalogue::Special, 1, "C4 Planter"},
                      EntryCase{Catalogue::Special, 2, "Auto Type 'nextmap'"},
                      EntryCase{Catalogue::Special, 4, "Quick-Change Weapon Script (Primary)"},
                      EntryCase{Catalogue::Special, 11, "Crouch Jump Script"},
                      EntryCase{Catalogue::Special, 19, "Crosshair color changer"},
                      EntryCase{Catalogue::Special, 20, ""},
                      EntryCase{Catalogue::Special, 100, ""}));

// Every weapon and radio entry starts with a code of its own and a dash; the
// weapon groups sit where the buy editor takes them from.
TEST(Catalogues, CodesAreUniqueAndGrouped) {
  Model m;
  m.FillCatalogues();
  std::set<std::string> weaponCodes;
  // Entries 1 to 24 are the filled weapon slots; slot 0 is the empty entry.
  for (int i = 1; i <= 24; ++i) {
    const std::string& text = m.WeaponCatalogue[static_cast<std::size_t>(i)];
    // An ASSERT stops this test, so text[2] and substr(0, 2) below always fall within the text.
    ASSERT_GE(text.size(), 4u) << i;
    EXPECT_EQ(text[2], '-') << text;
    // insert() reports false when the two-digit code was already seen, for example two entries
    // starting "11".
    EXPECT_TRUE(weaponCodes.insert(text.substr(0, 2)).second) << text;
    // The first digit is the buy menu: indexes 1 to 5 use menu 1, 6 to 17 use menus 2 to 5, and 18
    // to 24 use menu 8. "46-Arctic Warfare Magnum" at index 15 falls in the middle group.
    const char menu = text[0];
    if (i <= 5) {
      EXPECT_EQ(menu, '1') << text;  // pistols
    } else if (i <= 17) {
      EXPECT_TRUE(menu >= '2' && menu <= '5') << text;  // primary weapons
    } else {
      EXPECT_EQ(menu, '8') << text;  // equipment
    }
  }
  std::set<std::string> radioCodes;
  for (int i = 1; i <= 21; ++i) {
    const std::string& text = m.RadioCatalogue[static_cast<std::size_t>(i)];
    ASSERT_GE(text.size(), 4u) << i;
    EXPECT_EQ(text[2], '-') << text;
    EXPECT_TRUE(text[0] >= '1' && text[0] <= '3') << text;  // the three radio menus
    EXPECT_TRUE(radioCodes.insert(text.substr(0, 2)).second) << text;
  }
  // Specials 1 to 19 need only be non-empty; they carry no codes.
  for (int i = 1; i <= 19; ++i) EXPECT_FALSE(m.SpecialCatalogue[static_cast<std::size_t>(i)].empty()) << i;
}

// Whole vectors are compared, sizes included, so a second fill that added entries instead of
// replacing them would fail.
TEST(Catalogues, FillingTwiceChangesNothing) {
  Model once;
  once.FillCatalogues();
  Model twice;
  twice.FillCatalogues();
  twice.FillCatalogues();
  EXPECT_EQ(once.WeaponCatalogue, twice.WeaponCatalogue);
  EXPECT_EQ(once.RadioCatalogue, twice.RadioCatalogue);
  EXPECT_EQ(once.SpecialCatalogue, twice.SpecialCatalogue);
}

struct NumberCase {
  std::string name;
  int number;
};

// The name is quoted, so "Crouch Jump Script " shows its trailing blank.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "\"" << c.name << "\" -> " << c.number; }

class SpecialtyNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SpecialtyNumbers, FindTheExactEntry) {
  Model m;
  m.FillCatalogues();
  EXPECT_EQ(m.SpecialtyNumber(GetParam().name), GetParam().number);
}

// The numbers are catalogue indexes. The empty name gives 0 even though the slots past the
// catalogue hold empty text, so the lookup must not match those slots.
INSTANTIATE_TEST_SUITE_P(Catalogues, SpecialtyNumbers,
                         ::testing::Values(NumberCase{"C4 Planter", 1},
                                           NumberCase{"Walk Toggle Script", 9},
                                           NumberCase{"Crouch Jump Script", 11},
                                           NumberCase{"Crosshair color changer", 19},
                                           // Only the exact text counts.
                                           NumberCase{"crouch jump script", 0},
                                           NumberCase{"Crouch Jump Script ", 0},
                                           NumberCase{"Crosshair Color Changer", 0},
                                           // The empty slots past the catalogue are no specialty.
                                           NumberCase{"", 0}));

// An unfilled Model has no specialties, so both the empty name and a real entry's text give 0.
TEST(Catalogues, NoSpecialtyBeforeTheCataloguesAreFilled) {
  Model m;
  EXPECT_EQ(m.SpecialtyNumber(""), 0);
  EXPECT_EQ(m.SpecialtyNumber("C4 Planter"), 0);
}

}  // namespace
