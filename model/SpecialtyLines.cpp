// The fixed game script of each of the nineteen specialty scripts. In the
// stored lines "~" stands for a double quote; the script writer turns it
// back as it writes.
//
// A hold pair defines "+specialNNN" and "-specialNNN" (the game runs the
// first while the key is held and the second when it is let go) and its key
// is bound to the "+" alias; every other specialty is bound to "specialNNN".
// The toggles (9, 10, 15) re-point their numbered alias between two state
// aliases, so each key press switches the state.
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "Model.h"

namespace halvorn {
namespace {

struct Specialty {
  bool holdPair;
  std::initializer_list<const char*> lines;
};

const Specialty kSpecialtyScripts[] = {
    // 1 C4 Planter
    {true,
     {"alias +special001 ~weapon_c4; wait; wait; +attack; +duck; say_team Cover me, I'm planting the C4!~",
      "alias -special001 ~-attack; -duck; lastinv~"}},
    // 2 Auto Type 'nextmap'
    {false, {"alias special002 ~say nextmap~"}},
    // 3 Auto Type 'timeleft'
    {false, {"alias special003 ~say timeleft~"}},
    // 4-8 Quick-Change Weapon Script (Primary, Secondary, Knife, Grenade, Bomb)
    {false, {"alias special004 ~hud_fastswitch 1; slot1; hud_fastswitch 0~"}},
    {false, {"alias special005 ~hud_fastswitch 1; slot2; hud_fastswitch 0~"}},
    {false, {"alias special006 ~hud_fastswitch 1; slot3; hud_fastswitch 0~"}},
    {false, {"alias special007 ~hud_fastswitch 1; slot4; hud_fastswitch 0~"}},
    {false, {"alias special008 ~hud_fastswitch 1; slot5; hud_fastswitch 0~"}},
    // 9 Walk Toggle Script
    {false,
     {"alias special009 ~walk_on~",
      "alias walk_on ~alias special009 walk_off; +speed; developer 1; echo Walking enabled; developer 0~",
      "alias walk_off ~alias special009 walk_on; -speed; developer 1; echo Running enabled; developer 0~"}},
    // 10 Crouch Toggle Script
    {false,
     {"alias special010 ~duck_on~",
      "alias duck_on ~alias special010 duck_off; +duck; developer 1; echo Ducking enabled; developer 0~",
      "alias duck_off ~alias special010 duck_on; -duck; developer 1; echo Standing enabled; developer 0~"}},
    // 11 Crouch Jump Script
    {true, {"alias +special011 ~+jump; +duck~", "alias -special011 ~-jump; -duck~"}},
    // 12 Quick Knife Slash
    {true, {"alias +special012 ~weapon_knife; wait; +attack~", "alias -special012 ~-attack; lastinv~"}},
    // 13 Quick Knife Stab
    {true, {"alias +special013 ~weapon_knife; wait; +attack2~", "alias -special013 ~-attack2; lastinv~"}},
    // 14 FPS Toggle Script
    {true, {"alias +special014 ~cl_showfps 1~", "alias -special014 ~cl_showfps 0~"}},
    // 15 Radar Toggle Script (its first line names the state without quotes)
    {false,
     {"alias special015 radar_off",
      "alias radar_off ~alias special015 radar_on; hideradar~",
      "alias radar_on ~alias special015 radar_off; drawradar~"}},
    // 16 Quick Draw Next Weapon
    {false, {"alias special016 ~invnext; +attack; wait; -attack~"}},
    // 17 Quick Draw Previous Weapon
    {false, {"alias special017 ~invprev; +attack; wait; -attack~"}},
    // 18 Stop Reload Script
    {false, {"alias special018 ~weapon_knife; wait; wait; wait; lastinv~"}},
    // 19 Crosshair color changer
    {false, {"alias special019 ~adjust_crosshair~"}},
};

constexpr int kSpecialtyCount = static_cast<int>(std::size(kSpecialtyScripts));

}  // namespace

void Model::BuildSpecialtyLines(const int16_t& number, int16_t& lineCount, bool& holdPair) {
  // Anything outside the catalogue leaves the lines, the count and the flag
  // exactly as they were; the caller decides what such a row gets.
  if (number < 1 || number > kSpecialtyCount) return;
  const Specialty& s = kSpecialtyScripts[number - 1];
  int16_t k = 0;
  for (const char* line : s.lines) SpecialtyLines[static_cast<std::size_t>(++k)] = line;
  lineCount = k;
  holdPair = s.holdPair;
}

}  // namespace halvorn
