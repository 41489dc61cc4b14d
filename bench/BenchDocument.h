#pragma once
// What the benchmarks work on: a full document (every table at its 100 rows,
// every custom script at its 97 lines) and game configurations of a given
// length.
#include <array>
#include <cstdio>
#include <string>

#include "Model.h"
#include "ScriptFixtures.h"

namespace halvorn::bench {

// Key names as the key-capture box gives them, the comma key among them.
inline const std::string& KeyOf(int n) {
  static const std::array<std::string, 24> keys = {"A",      "B",     "C",      "F1",     "F5",     "F12",
                                                   "MOUSE1", "MOUSE2", "MOUSE3", "SPACE",  "ENTER",  ",",
                                                   "7",      "UPARROW", "KP_END", "MWHEELUP", "Q", "E",
                                                   "SHIFT",  "CTRL",  "ALT",    "INS",    "PGUP",   "."};
  return keys[static_cast<std::size_t>(n) % keys.size()];
}

// Every table full. Buy scripts hold both weapons with extra clips and five
// items, chat messages are a line of talk, custom scripts 97 lines of
// commands. Written out this is a file of about 600 KB.
inline void FillFullDocument(Model& m) {
  test::StartUp(m);
  const auto weapon = [&m](int entry) { return m.WeaponCatalogue[static_cast<std::size_t>(entry)]; };
  const char* const clips[] = {"0", "1", "2", "3", "4", "6"};
  for (int r = 1; r <= kTableRows; ++r) {
    m.BuyScripts(r, 1) = weapon(6 + r % 12);
    m.BuyScripts(r, 2) = KeyOf(r);
    m.BuyScripts(r, 3) = clips[r % 6];
    m.BuyScripts(r, 4) = weapon(1 + r % 5);
    m.BuyScripts(r, 5) = clips[(r + 3) % 6];
    for (int c = 6; c <= 10; ++c) m.BuyScripts(r, c) = weapon(18 + (r + c) % 7);

    m.RadioScripts(r, 1) = m.RadioCatalogue[static_cast<std::size_t>(1 + r % 21)];
    m.RadioScripts(r, 2) = KeyOf(r + 1);

    m.ChatScripts(r, 1) = "hold the long corridor, I will flank through the tunnels " + std::to_string(r);
    m.ChatScripts(r, 2) = KeyOf(r + 2);
    m.ChatScripts(r, 3) = r % 2 ? "Team" : "All";

    m.SpecialScripts(r, 1) = m.SpecialCatalogue[static_cast<std::size_t>(1 + r % 19)];
    m.SpecialScripts(r, 2) = KeyOf(r + 3);

    m.CustomScripts(r, 1) = "Custom script " + std::to_string(r);
    m.CustomScripts(r, 2) = KeyOf(r + 4);
    m.CustomScripts(r, 3) = std::to_string(kMaxCustomLines);
    for (int i = 1; i <= kMaxCustomLines; ++i) {
      char line[96];
      std::snprintf(line, sizeof line, "alias s%03d%02d \"+moveleft; wait; -moveleft; +jump; -jump\"", r,
                    i);
      m.CustomScripts(r, 3 + i) = line;
    }
  }
  m.BuyCount = m.RadioCount = m.ChatCount = m.SpecialCount = m.CustomCount = kTableRows;
}

// A game config.cfg of `lines` CR LF lines as the game writes them: bind
// lines (the comma key's among them) and settings, about one in four a bind.
inline std::string GameConfig(int lines) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 32);
  for (int i = 0; i < lines; ++i) {
    if (i % 4 == 0) {
      std::string key = KeyOf(i / 4);
      for (char& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      text += "bind \"" + key + "\" \"+command" + std::to_string(i % 97) + "\"\r\n";
    } else {
      text += "setting_" + std::to_string(i) + " \"" + std::to_string(i % 13) + ".5\"\r\n";
    }
  }
  return text;
}

}  // namespace halvorn::bench
