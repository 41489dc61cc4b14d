/*
 * Builds the radio-message editor: the constructor lays out the caption, the catalogue list, the
 * shared key box and the buttons, then runs the load. Form_Load fills the list with the short
 * forms of catalogue entries 1 to 21 and, for an existing row, picks the stored message's short
 * form and shows its key. On "Add", ChosenMessage turns the list's text back into the full
 * catalogue entry by comparing short forms, and the row gets that entry and the key.
 */
#include "RadioEditor.h"

#include <QLabel>

#include "CatalogueList.h"

namespace halvorn::windows {

const char* const RadioEditor::kNoMessageMessage = "Please select a radio message.";
const char* const RadioEditor::kSelectText = "-[Select]-";

namespace {

constexpr int kClientWidth = 3255;
constexpr int kClientHeight = 2535;
// The loops read catalogue entries 1 through 21; index 0 is never read here.
constexpr int kRadioMessages = 21;

}  // namespace

RadioEditor::RadioEditor(App& app, QWidget* parent)
    : ScriptEditor(app, ScriptKind::Radio,
                   WindowSpec{QStringLiteral("FRM_Radio"), QStringLiteral("Radio Message Script"), kClientWidth,
                              kClientHeight, true},
                   360, parent) {
  QWidget* f = Frame();
  LBL_Captions[0] = MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), 0),
                              QStringLiteral("Select Radio Message:"), 240, 600, 2055, 255);
  CMB_List = new CatalogueList(f, QStringLiteral("CMB_List"), QString::fromLatin1(kSelectText),
                               CatalogueList::Typing::Discarded);
  PlaceTwips(CMB_List, 240, 840, 2775, 315);
  MakeKeyBox(1680, 1320);
  // The third slot and LBL_KeyCaption name the same label, the one MakeKeyBox has just made.
  LBL_Captions[2] = LBL_KeyCaption;
  MakeButtons(720, 1800, 1920);
  // Runs last, once the list and the key box it fills exist.
  Form_Load();
}

void RadioEditor::Form_Load() {
  StartLoad();
  QStringList entries;
  for (int i = 1; i <= kRadioMessages; ++i)
    entries << ShownText(CatalogueShortForm(model().RadioCatalogue[static_cast<std::size_t>(i)]));
  CMB_List->AddEntries(entries);

  if (EditsExistingRow()) {
    const std::string& stored = model().RadioScripts(EditRow(), 1);
    // A message the catalogue does not know shows the list as new.
    if (!stored.empty()) CMB_List->PickText(ShownText(CatalogueShortForm(stored)));
    LoadKey();
  }
}

std::string RadioEditor::ChosenMessage() const {
  const std::string text = DocumentText(CMB_List->Text());
  for (int i = 1; i <= kRadioMessages; ++i) {
    const std::string& entry = model().RadioCatalogue[static_cast<std::size_t>(i)];
    // The first entry whose short form matches wins, so if two entries shared a short form the
    // earlier one would be stored.
    if (CatalogueShortForm(entry) == text) return entry;
  }
  return {};
}

void RadioEditor::CMD_Add_Click() {
  // Only a message of the catalogue can be sent: the design text, and any
  // text that names no message, asks for one.
  const std::string message = ChosenMessage();
  if (message.empty()) {
    model().ShowMessage(kNoMessageMessage);
    return;
  }
  // 0 after the key message or the table-full message; the radio table is not touched.
  const int r = RowForChosenKey();
  if (r == 0) return;

  ScriptTable<2>& row = model().RadioScripts;
  // Column 1 holds the full catalogue entry, not the short form the list shows.
  row(r, 1) = message;
  row(r, 2) = ChosenKey();
  Finish();
}

}  // namespace halvorn::windows
