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

// A model as after start-up, its game folder the fuzz folder.
void StartUp(Model& m, test::FakeUi& ui) {
  test::StartUp(m);
  m.CstrikePath = fuzz::Folder().Path();
  m.ui = &ui;
}

// A document as a fresh model holds it.
const ScriptDocument& Fresh() {
  static const ScriptDocument fresh;
  return fresh;
}

// Turns a document into what its script file holds of it: a weapon's extra
// clips are written only with the weapon, and at most 99 of them.
void AsTheFileHoldsIt(ScriptDocument& doc) {
  for (int r = 1; r <= doc.RowCount(ScriptKind::Buy); ++r) {
    for (const auto& [weapon, clips] : {std::pair{1, 3}, std::pair{4, 5}}) {
      std::string& cell = doc.BuyScripts(r, clips);
      cell = doc.BuyScripts(r, weapon).empty() ? "0" : std::to_string(ExtraClips(cell));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("in.cfg", data, size);
  test::FakeUi ui;
  Model loaded;
  StartUp(loaded, ui);
  loaded.ScriptFileName = "in.cfg";
  if (!loaded.LoadScriptFile()) {
    fuzz::Require(static_cast<const ScriptDocument&>(loaded) == Fresh(), "a failed load leaves the document as it was");
    return 0;
  }

  loaded.ScriptFileName = "out.cfg";
  fuzz::Require(loaded.WriteScriptFile(), "a loaded document can be written");
  test::FakeUi otherUi;
  Model again;
  StartUp(again, otherUi);
  again.ScriptFileName = "out.cfg";
  fuzz::Require(again.LoadScriptFile(), "a written document loads");
  fuzz::Require(again.ScriptFileText() == loaded.ScriptFileText(), "a document read back writes the same file");
  AsTheFileHoldsIt(loaded);
  fuzz::Require(static_cast<const ScriptDocument&>(again) == loaded, "a written document loads as it was written");
  return 0;
}
