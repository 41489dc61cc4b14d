#include "Model.h"

namespace halvorn {
namespace {

constexpr const char* kQuitQuestion = "Are you sure you would like to quit?";

// What a question says before itself when the document has changed: a
// document that is in no file has never been saved at all.
std::string UnsavedNote(const Model& m) {
  if (m.DocumentFile.empty()) return "The scripts of '" + m.ScriptFileName + "' have never been saved.\r\n\r\n";
  return "The scripts of '" + m.ScriptFileName + "' have changed since they were last saved.\r\n\r\n";
}

}  // namespace

void Model::BeginDocument() {
  for (const ScriptKind kind : kAllKinds) Count(kind) = 0;
  DocumentFile.clear();
  DocumentChanged = false;
}

bool Model::DeleteRow(ScriptKind kind, int row) {
  if (!ScriptDocument::DeleteRow(kind, row)) return false;
  DocumentChanged = true;
  return true;
}

int Model::TakeEditRow(ScriptKind kind) {
  const int row = EditIndex(kind);
  if (row < 1 || row > kTableRows) return 0;
  if (row > Count(kind)) Count(kind) = static_cast<int16_t>(row);
  DocumentChanged = true;
  return row;
}

bool Model::MayDiscardChanges() {
  if (!DocumentChanged) return true;
  const char* question = DocumentFile.empty() ? "Discard them?" : "Discard the changes?";
  return Prompt(UnsavedNote(*this) + question) == "1";
}

std::string Model::QuitQuestion() const {
  return DocumentChanged ? UnsavedNote(*this) + kQuitQuestion : std::string(kQuitQuestion);
}

}  // namespace halvorn
