// Any bytes as settings/settings.kt and settings/auto.kt. After the settings
// are read the game folder is empty or ends with "/" and the include choice
// is 0 or 1; the first-run question is asked only for a flag that is set, and
// once asked the flag is cleared.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FakeUi.h"
#include "FuzzFiles.h"
#include "Model.h"
#include "Files.h"

namespace {

using namespace halvorn;

// The model, made once; Reset puts back what reading the settings and the
// first-run question change.
struct Program {
  Program() {
    model.ui = &ui;
    model.ProgramFolder = fuzz::Folder().Path() + "program/";
  }

  void Reset() {
    model.AppPath.clear();
    model.CstrikePath.clear();
    model.IncludeConfigBinds = 0;
    model.HelpRequested = 0;
    ui = test::FakeUi{};
    ui.answers = {"0"};
  }

  test::FakeUi ui;
  Model model;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string settings = input.ConsumeRandomLengthString();
  const std::string flag = input.ConsumeRemainingBytesAsString();
  const test::TempDir& folder = fuzz::Folder();
  folder.Write("program/settings/settings.kt", settings);
  folder.Write("program/settings/auto.kt", flag);

  static Program program;
  program.Reset();
  Model& model = program.model;
  test::FakeUi& ui = program.ui;
  model.LoadSettings();
  fuzz::Require(model.AppPath == model.ProgramFolder, "the program folder is where the program runs from");
  fuzz::Require(model.CstrikePath.empty() || model.CstrikePath.back() == '/', "a game folder ends with /");
  fuzz::Require(model.IncludeConfigBinds == 0 || model.IncludeConfigBinds == 1, "the include choice is 0 or 1");

  model.FirstRunCheck();
  const std::string after = folder.Read("program/settings/auto.kt");
  const auto fields = fuzz::PlainFields(flag);
  const auto stored = fields.empty() ? std::nullopt : ParseInt16(fields.front());
  if (stored && *stored != 0) {
    fuzz::Require(ui.prompts.size() == 1, "a set flag asks the question");
    fuzz::Require(after == "0\r\n", "the question clears the flag");
  } else {
    fuzz::Require(after == flag, "without the question the flag file stays as it was");
  }
  return 0;
}
