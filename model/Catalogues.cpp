// The three fixed catalogues: weapons and equipment, radio messages and
// specialty scripts. Weapon and radio texts start with their two-digit code
// and a dash; only that code goes into a script file. The texts are kept
// exactly as players know them, trailing blanks included.
#include <cstddef>

#include "Model.h"

namespace halvorn {
namespace {

// Entries 1-5 pistols, 6-17 primary weapons, 18-24 equipment. The first
// digit of a code is the buy menu, the second the item in it.
constexpr const char* kWeapons[] = {
    "11-.45 USP Tactical",
    "12-Glock 18",
    "13-Desert Eagle ",
    "14-Sig p228 ",
    "15-Team Special Issue (Dual/5-7)",
    "21-M3 Super 90 Combat",
    "22-xm1014 Auto",
    "31-MP5 Navy",
    "32-Team Special Issue (TMP/Mac10)",
    "33-FN P90",
    "35-UMP",
    "41-Light Rifle (AK47/Colt)",
    "42-Heavy (zoom) Rifle (SSG/AUG)",
    "45-Steyr Scout Sniper Rifle",
    "46-Arctic Warfare Magnum",
    "47-Heavy Sniper Rifle (G3SG-1/SIG)",
    "51-FN M249 PARA",
    "81-Kevlar Vest",
    "82-Kevlar Vest & Helmet",
    "83-Flashbang",
    "84-HE Grenade",
    "85-Smoke Grenade",
    "86-Defuse Kit",
    "87-Night Vision Goggles",
};

// The first digit is the radio menu, the second the item chosen in it.
constexpr const char* kRadioMessages[] = {
    "11-Cover Me",
    "12-You Take The Point",
    "13-Hold This Position",
    "14-Regroup Team",
    "15-Follow Me",
    "16-Taking Fire, Need Assistance",
    "21-Go Go Go!",
    "22-Fall Back",
    "23-Stick Together Team",
    "24-Get In Position",
    "25-Storm The Front",
    "26-Report In",
    "31-Affirmative/Roger That",
    "32-Enemy Spotted",
    "33-Need Backup",
    "34-Sector Clear",
    "35-Im In Position",
    "36-Reporting In",
    "37-She's Gonna Blow!",
    "38-Negative",
    "39-Enemy Down",
};

// The entry number is the specialty number that names the script's aliases.
constexpr const char* kSpecialties[] = {
    "C4 Planter",
    "Auto Type 'nextmap'",
    "Auto Type 'timeleft'",
    "Quick-Change Weapon Script (Primary)",
    "Quick-Change Weapon Script (Secondary)",
    "Quick-Change Weapon Script (Knife)",
    "Quick-Change Weapon Script (Grenade)",
    "Quick-Change Weapon Script (Bomb)",
    "Walk Toggle Script",
    "Crouch Toggle Script",
    "Crouch Jump Script",
    "Quick Knife Slash",
    "Quick Knife Stab",
    "FPS Toggle Script",
    "Radar Toggle Script",
    "Quick Draw Next Weapon",
    "Quick Draw Previous Weapon",
    "Stop Reload Script",
    "Crosshair color changer",
};

// Stores `texts` into entries 1 onward; slot 0 and the slots after the last
// entry stay as they are (empty at start).
template <std::size_t Slots, std::size_t N>
void Fill(std::array<std::string, Slots>& catalogue, const char* const (&texts)[N]) {
  static_assert(N < Slots, "catalogue too small");
  for (std::size_t i = 0; i < N; ++i) catalogue[i + 1] = texts[i];
}

}  // namespace

void Model::FillCatalogues() {
  Fill(WeaponCatalogue, kWeapons);
  Fill(RadioCatalogue, kRadioMessages);
  Fill(SpecialCatalogue, kSpecialties);
}

int Model::SpecialtyNumber(const std::string& text) const {
  // Unused slots are empty; an empty name is no specialty.
  if (text.empty()) return 0;
  for (std::size_t i = 1; i < SpecialCatalogue.size(); ++i) {
    if (SpecialCatalogue[i] == text) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace halvorn
