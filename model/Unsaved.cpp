#include "Model.h"

namespace halvorn {
namespace {

constexpr const char* kQuitQuestion = "Are you sure you would like to quit?";

// What a question says before itself when the document has changed.
std::string UnsavedNote(const std::string& fileName) {
  return "The scripts of '" + fileName + "' have changed since they were last saved.\r\n\r\n";
}

}  // namespace

void Model::BeginDocument() {
  for (const ScriptKind kind : kAllKinds) Count(kind) = 0;
  DocumentFile.clear();
  DocumentChanged = false;
}

bool Model::MayDiscardChanges() {
  if (!DocumentChanged) return true;
  return Prompt(UnsavedNote(ScriptFileName) + "Discard the changes?") == "1";
}

std::string Model::QuitQuestion() const {
  return DocumentChanged ? UnsavedNote(ScriptFileName) + kQuitQuestion : std::string(kQuitQuestion);
}

}  // namespace halvorn
