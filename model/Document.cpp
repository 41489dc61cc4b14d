#include <charconv>

#include "Model.h"

namespace halvorn {

const char* KindText(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return "Buy Script";
    case ScriptKind::Radio: return "Radio Script";
    case ScriptKind::Chat: return "Chat Script";
    case ScriptKind::Specialty: return "Specialty Script";
    case ScriptKind::Custom: return "Custom Script";
  }
  return "";
}

int16_t& ScriptDocument::Count(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return BuyCount;
    case ScriptKind::Radio: return RadioCount;
    case ScriptKind::Chat: return ChatCount;
    case ScriptKind::Specialty: return SpecialCount;
    case ScriptKind::Custom: break;
  }
  return CustomCount;
}

int16_t ScriptDocument::Count(ScriptKind kind) const {
  return const_cast<ScriptDocument*>(this)->Count(kind);
}

int16_t& ScriptDocument::EditIndex(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: return BuyEditIndex;
    case ScriptKind::Radio: return RadioEditIndex;
    case ScriptKind::Chat: return ChatEditIndex;
    case ScriptKind::Specialty: return SpecialEditIndex;
    case ScriptKind::Custom: break;
  }
  return CustomEditIndex;
}

const std::string& ScriptDocument::Key(ScriptKind kind, int row) const {
  switch (kind) {
    case ScriptKind::Buy: return BuyScripts(row, 2);
    case ScriptKind::Radio: return RadioScripts(row, 2);
    case ScriptKind::Chat: return ChatScripts(row, 2);
    case ScriptKind::Specialty: return SpecialScripts(row, 2);
    case ScriptKind::Custom: break;
  }
  return CustomScripts(row, 2);
}

int ScriptDocument::CustomLineCount(int row) const {
  const std::string& text = CustomScripts(row, 3);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

bool ScriptDocument::CanAddRow(ScriptKind kind) const { return Count(kind) < kTableRows; }

}  // namespace halvorn
