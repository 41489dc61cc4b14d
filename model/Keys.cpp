#include "Model.h"

namespace halvorn {

std::string Model::KeyCodeToName(int16_t keyCode) {
  switch (keyCode) {
    case 8: return "BACKSPACE";
    case 13: return "ENTER";
    case 16: return "SHIFT";
    case 17: return "CTRL";
    case 20: return "CAPS";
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
