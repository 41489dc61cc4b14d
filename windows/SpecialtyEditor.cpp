/*
 * Builds the specialty-script editor on the shared ScriptEditor frame: a caption, a no-typing
 * CatalogueList, a boxed description label, the key box and the buttons. Form_Load fills the list
 * from catalogue entries 1 to kEntries and, for an existing row, picks the stored name and loads
 * its key. Each list Click maps the list position to kDescriptions. CMD_Add_Click refuses an empty
 * or placeholder text, asks RowForChosenKey for a row, and writes the name to column 1 and the key
 * to column 2 before Finish.
 */
#include "SpecialtyEditor.h"

#include <QLabel>

#include "CatalogueList.h"
#include "KeyCaptureBox.h"

namespace halvorn::windows {

const char* const SpecialtyEditor::kNothingChosenMessage = "Please select weapon/equipment.";
const char* const SpecialtyEditor::kSelectText = "-[Select]-";

// By list position, which is the catalogue's order. The texts are shown as
// they have always read.
const std::array<const char*, SpecialtyEditor::kEntries> SpecialtyEditor::kDescriptions = {
    "This script will draw out the C4 and proceed to plant it while crouching. When the bomb is sucessfully "
    "planted your previous weapon will be drawn.",
    "Auto-Type 'nextmap'.",
    "Auto-Type 'timeleft'.",
    "Automatically draw your primary weapon.",
    "Automatically draw your secondary weapon.",
    "Automatically draw your knife.",
    "Automatically draw a grenade (if you posses one in your inventory).",
    "Automatically draw the bomb (if it's in your inventory).",
    "Toggles the walk action on and off. Press the specified key once to enabled walking. You will continue to "
    "walk until the key is pressed a second time, which will then resume the default running mode.",
    "Toggles the crouching action on and off. Press the specified key once to enabled crouching. You will "
    "continue to crouch until the key is pressed a second time, which will then resume the default standing "
    "mode.",
    "Automatically crouches while jumping, resulting in a higher jumping capability.",
    "Holding the bind key will switch to your knife and proceed to slash repeatedly until the key is released. "
    "Your previous weapon will then automatically be drawn.",
    "Holding the bind key will switch to your knife and proceed to stab repeatedly until the key is released. "
    "Your previous weapon will then automatically be drawn.",
    "Hold down bind key to display your current frames per second.",
    "Toggles on and off the radar.",
    "Automatically selects and draws the next weapon in your inventory.",
    "Automatically selects and draws the previous weapon in your inventory.\"",
    "Cancels the reloading process.",
    "Changes the color of the crosshairs.",
};

namespace {

// The editor window's client size in twips, handed to the frame through WindowSpec.
constexpr int kClientWidth = 3735;
constexpr int kClientHeight = 4335;

}  // namespace

SpecialtyEditor::SpecialtyEditor(App& app, QWidget* parent)
    : ScriptEditor(app, ScriptKind::Specialty,
                   WindowSpec{QStringLiteral("FRM_Special"), QStringLiteral("Specialty Script"), kClientWidth,
                              kClientHeight, true},
                   360, parent) {
  QWidget* f = Frame();
  // Every caption shares left 240 and a size of 2055 x 255 twips; only the index, text and top
  // differ.
  const auto caption = [f](int index, const char* text, int top) {
    return MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), index), QString::fromLatin1(text), 240, top,
                     2055, 255);
  };

  // Captions 0 and 3 are made here, and slot 2 takes the key box's caption after MakeKeyBox. Slot
  // 1 is never set and stays null.
  LBL_Captions[0] = caption(0, "Select Script:", 600);
  CMB_List = new CatalogueList(f, QStringLiteral("CMB_List"), QString::fromLatin1(kSelectText),
                               CatalogueList::Typing::Discarded);
  PlaceTwips(CMB_List, 240, 840, 3255, 315);
  LBL_Captions[3] = caption(3, "Description:", 1320);
  LBL_Info = MakeBoxedLabel(QStringLiteral("LBL_Info"), QString(), 240, 1560, 3255, 1575,
                            Qt::AlignLeft | Qt::AlignTop);

  // The key box is made before the two lines that read LBL_KeyCaption and TXT_BindKey.
  MakeKeyBox(2160, 3240);
  LBL_Captions[2] = LBL_KeyCaption;
  TXT_BindKey->SetCheckOnKeyPress(true);
  MakeButtons(840, 1920, 3720);

  // Connected before Form_Load, so the pick that Form_Load makes for an existing row already fills
  // the description.
  connect(CMB_List, &CatalogueList::Click, this, &SpecialtyEditor::CMB_List_Click);

  Form_Load();
}

// ---------------------------------------------------------------- load

void SpecialtyEditor::Form_Load() {
  StartLoad();
  QStringList names;
  // Entries are read from index 1 to kEntries, so list position p holds catalogue entry p + 1. For
  // example, position 0 shows entry 1, described by kDescriptions[0].
  for (int i = 1; i <= kEntries; ++i) names << ShownText(model().SpecialCatalogue[static_cast<std::size_t>(i)]);
  CMB_List->AddEntries(names);

  if (EditsExistingRow()) {
    // A stored name that matches no entry leaves the list as new; picking
    // one shows its description through the list's Click.
    CMB_List->PickText(ShownText(model().SpecialScripts(EditRow(), 1)));
    LoadKey();
  }
}

void SpecialtyEditor::CMB_List_Click() {
  const int p = CMB_List->ListIndex();
  // The range check keeps the index inside kDescriptions; -1 (nothing picked) or 19 leaves the
  // label as it was.
  if (p >= 0 && p < kEntries) LBL_Info->setText(QString::fromLatin1(kDescriptions[static_cast<std::size_t>(p)]));
}

// ---------------------------------------------------------------- add

void SpecialtyEditor::CMD_Add_Click() {
  const QString name = CMB_List->Text();
  // The placeholder "-[Select]-" starts with '-', so the dash test refuses it, and also any entry
  // text that begins with a dash.
  if (name.isEmpty() || name.startsWith(QLatin1Char('-'))) {
    model().ShowMessage(kNothingChosenMessage);
    return;
  }
  const int r = RowForChosenKey();
  // A row of 0 stops the add before anything is written or Finish runs.
  if (r == 0) return;

  // The name is stored through DocumentText; Form_Load reads it back with ShownText to pick it in
  // the list.
  model().SpecialScripts(r, 1) = DocumentText(name);
  model().SpecialScripts(r, 2) = ChosenKey();
  Finish();
}

}  // namespace halvorn::windows
