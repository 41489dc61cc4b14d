// Any bytes loaded as a script file. A load that fails changes nothing. A
// load that succeeds gives a document that can be written, and the written
// file loads again into the same document, apart from what a script file
// cannot hold, and is written again byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "FakeUi.h"
#include "FuzzFiles.h"
#include "Model.h"
#include "ScriptFixtures.h"

namespace {

using namespace halvorn;

// A document as a fresh model holds it.
const ScriptDocument& Fresh() {
  static const ScriptDocument fresh;
  return fresh;
}

// A model as after start-up, its game folder the fuzz folder, made once for
// the run.
struct Program {
  Program() {
    test::StartUp(model);
    model.CstrikePath = fuzz::Folder().Path();
    model.ui = &ui;
  }

  // Puts back what an input changed: the file name, what the windows were
  // told, and after a load that took the file, the document, its unsaved
  // state and the specialty lines that writing it filled. A load fills the rows up to the
  // counts it reads and no row above them; the check makes sure of that, so
  // nothing of one input reaches the next. (A failed load changes nothing,
  // which the target checks on its own.)
  void Reset(bool loaded) {
    model.ScriptFileName.clear();
    ui = test::FakeUi{};
    if (!loaded) return;
    for (const ScriptKind kind : kAllKinds) {
      for (int r = 1; r <= model.RowCount(kind); ++r) ClearRow(kind, r);
      model.Count(kind) = 0;
      model.EditIndex(kind) = 0;
    }
    model.SpecialtyLines = {};
    model.DocumentChanged = false;
    fuzz::Require(fuzz::SameDocument(model, Fresh()), "a load changes no row above the counts it reads");
  }

  void ClearRow(ScriptKind kind, int row) {
    switch (kind) {
      case ScriptKind::Buy: model.BuyScripts.ClearRow(row); break;
      case ScriptKind::Radio: model.RadioScripts.ClearRow(row); break;
      case ScriptKind::Chat: model.ChatScripts.ClearRow(row); break;
      case ScriptKind::Specialty: model.SpecialScripts.ClearRow(row); break;
      case ScriptKind::Custom: model.CustomScripts.ClearRow(row); break;
    }
  }

  test::FakeUi ui;
  Model model;
};

// Turns a document into what its script file holds of it: a weapon's extra
// clips are written only with the weapon, and at most 99 of them. (Chat
// messages and custom names are read as the writer writes them already.)
void AsTheFileHoldsIt(ScriptDocument& doc) {
  for (int r = 1; r <= doc.RowCount(ScriptKind::Buy); ++r) {
    for (const auto& [weapon, clips] : {std::pair{1, 3}, std::pair{4, 5}}) {
      std::string& cell = doc.BuyScripts(r, clips);
      cell = doc.BuyScripts(r, weapon).empty() ? "0" : std::to_string(ExtraClips(cell));
    }
  }
}

// The checks on one input, `loaded` and `again` fresh at the start; true
// when `loaded` took the input (and so both documents were loaded).
bool LoadWriteAndLoadAgain(Model& loaded, Model& again, const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("in.cfg", data, size);
  loaded.ScriptFileName = "in.cfg";
  if (!loaded.LoadScriptFile()) {
    fuzz::Require(fuzz::SameDocument(loaded, Fresh()), "a failed load leaves the document as it was");
    return false;
  }

  loaded.ScriptFileName = "out.cfg";
  fuzz::Require(loaded.WriteScriptFile(), "a loaded document can be written");
  again.ScriptFileName = "out.cfg";
  fuzz::Require(again.LoadScriptFile(), "a written document loads");
  fuzz::Require(again.ScriptFileText() == loaded.ScriptFileText(), "a document read back writes the same file");
  AsTheFileHoldsIt(loaded);
  fuzz::Require(fuzz::SameDocument(again, loaded), "a written document loads as it was written");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program first;
  static Program second;
  const bool loaded = LoadWriteAndLoadAgain(first.model, second.model, data, size);
  first.Reset(loaded);
  second.Reset(loaded);
  return 0;
}
