#include "Model.h"

namespace halvorn {

namespace {

// The keypad's keys as the game names them, whatever the state of Num Lock:
// its digits 0 to 9 (codes 96 to 105) by their navigation keys, then * + - .
// and / (codes 106 to 111, 108 being no key).
std::string KeypadKeyName(int16_t keyCode) {
  switch (keyCode) {
    case 13: return "KP_ENTER";
    case 96: return "KP_INS";
    case 97: return "KP_END";
    case 98: return "KP_DOWNARROW";
    case 99: return "KP_PGDN";
    case 100: return "KP_LEFTARROW";
    case 101: return "KP_5";
    case 102: return "KP_RIGHTARROW";
    case 103: return "KP_HOME";
    case 104: return "KP_UPARROW";
    case 105: return "KP_PGUP";
    case 106: return "*";
    case 107: return "KP_PLUS";
    case 109: return "KP_MINUS";
    case 110: return "KP_DEL";
    case 111: return "KP_SLASH";
    default: return {};
  }
}

}  // namespace

std::string Model::KeyCodeToName(int16_t keyCode, bool keypad) {
  if (keypad) return KeypadKeyName(keyCode);
  switch (keyCode) {
    case 8: return "BACKSPACE";
    case 13: return "ENTER";
    case 16: return "SHIFT";
    case 17: return "CTRL";
    case 19: return "PAUSE";
    case 20: return "CAPSLOCK";
    case 27: return "ESCAPE";
    case 32: return "SPACE";
    case 33: return "PGUP";
    case 34: return "PGDN";
    case 35: return "END";
    case 36: return "HOME";
    case 37: return "LEFTARROW";
    case 38: return "UPARROW";
    case 39: return "RIGHTARROW";
    case 40: return "DOWNARROW";
    case 45: return "INS";
    case 46: return "DEL";
    default: break;
  }
  if (keyCode >= 112 && keyCode <= 123) {
    // The game reserves F1 and F2 for itself; the user may still choose them.
    if (keyCode <= 113) ShowMessage("Warning: As of CS 1.5 this key is unbindable.");
    return "F" + std::to_string(keyCode - 111);
  }
  return {};
}

int16_t Model::CheckBindKey(const std::string& key) {
  // An empty box holds no key, so nothing can clash with it.
  if (key.empty()) return 1;
  int16_t result = 1;

  const bool includeGameBinds = ui != nullptr && ui->IncludeBindsValue() == 1;
  if (includeGameBinds) {
    for (const auto& bound : ConfigBinds) {
      if (bound != key) continue;
      if (Prompt("The bind key you have chosen is currently being used by your original Counter-Strike "
                 "configuration.\r\n\r\nReplace the existing key configuration?") == "0")
        result = 0;
      break;
    }
  }

  for (const ScriptKind kind : kAllKinds) {
    for (int row = 1; row <= RowCount(kind); ++row) {
      if (Key(kind, row) != key) continue;
      if (Prompt("Your current script is already utilizing this key. Using it again will cause problems when "
                 "executing the script. Use this key anyways?") == "0")
        result = 0;
      return result;
    }
  }
  return result;
}

}  // namespace halvorn
