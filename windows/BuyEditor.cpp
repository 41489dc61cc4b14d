/*
 * Edits one row of the buy script through lists for a primary weapon, a pistol and five equipment
 * slots, each filled from a range of the model's weapon catalogue, plus eight Extra Ammo ticks, a
 * Max Ammo tick, a key box and a running cost. Form_Load fills the lists and, for an existing row,
 * restores them from the row's cells. After that, every list pick and every tick reruns
 * UpdateCost, which maps each chosen entry to its catalogue code and prices it from kPrices.
 * CMD_Add_Click writes the chosen entries, the key and both clip counts back into the row's ten
 * cells, in the same columns Form_Load reads.
 */
#include "BuyEditor.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "CatalogueList.h"
#include "KeyCaptureBox.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

const char* const BuyEditor::kNothingChosenMessage = "Please select weapon/equipment.";
const char* const BuyEditor::kNoneText = "[-None-]";

namespace {

constexpr int kClientWidth = 3735;
constexpr int kClientHeight = 7215;
// Max Ammo stands for six primary clips, so a stored clip count of 6 reloads as that tick rather
// than as four Extra Ammo ticks.
constexpr int kMaxAmmoClips = 6;
// Index in CHK_Extras of the Max Ammo tick; indices 0 to 3 are the primary's Extra Ammo ticks and
// 5 to 8 the pistol's.
constexpr int kMaxAmmoBox = 4;

// What an item costs in game dollars, by its catalogue code. A CT price or
// clip price of -1: the item costs the same on both sides. Equipment has no
// clips.
struct Price {
  const char* code;
  int t;
  int ct;
  int tClip;
  int ctClip;
};

constexpr Price kPrices[] = {
    {"11", 500, -1, 25, -1},   {"12", 400, -1, 20, -1},    {"13", 650, -1, 40, -1},
    {"14", 600, -1, 50, -1},   {"15", 1000, 750, 20, 50},  {"21", 1700, -1, 65, -1},
    {"22", 3000, -1, 65, -1},  {"31", 1500, -1, 20, -1},   {"32", 1400, 1250, 25, 20},
    {"33", 2350, -1, 50, -1},  {"35", 1700, -1, 25, -1},   {"41", 2500, 3100, 80, 60},
    {"42", 3500, 3500, 60, 60}, {"45", 2750, -1, 80, -1},  {"46", 4750, -1, 125, -1},
    {"47", 5000, 4200, 80, 60}, {"51", 5750, -1, 60, -1},  {"81", 650, -1, 0, -1},
    {"82", 1000, -1, 0, -1},   {"83", 200, -1, 0, -1},     {"84", 300, -1, 0, -1},
    {"85", 300, -1, 0, -1},    {"86", 200, -1, 0, -1},     {"87", 1250, -1, 0, -1},
};

// Searches the table in order for an exact code match; a code not in the table, an empty one
// included, gives null.
const Price* FindPrice(const std::string& code) {
  const auto it = std::find_if(std::begin(kPrices), std::end(kPrices), [&](const Price& p) { return code == p.code; });
  return it == std::end(kPrices) ? nullptr : it;
}

// An item with `clips` extra clips on one side; nothing chosen costs nothing.
int ItemCost(const std::string& code, int clips, bool ct) {
  const Price* p = FindPrice(code);
  // An empty or unpriced code adds nothing, so empty slots need no special case in the totals.
  if (!p) return 0;
  // Example: code "15" with two clips costs 20 * 2 + 1000 = 1040 on the T side and 50 * 2 + 750 =
  // 850 on the CT side.
  const int price = ct && p->ct >= 0 ? p->ct : p->t;
  const int clip = ct && p->ctClip >= 0 ? p->ctClip : p->tClip;
  return clip * clips + price;
}

// True for the weapons with a CT price of their own.
bool HasCtPrice(const std::string& code) {
  const Price* p = FindPrice(code);
  return p && p->ct >= 0;
}

}  // namespace

QString BuyEditor::CostText(const std::string& primary, const std::string& pistol,
                            const std::array<std::string, 5>& equipment, int primaryClips, int secondaryClips) {
  const auto total = [&](bool ct) {
    int sum = ItemCost(primary, primaryClips, ct) + ItemCost(pistol, secondaryClips, ct);
    for (const std::string& item : equipment) sum += ItemCost(item, 0, ct);
    return sum;
  };
  const QString t = QStringLiteral("$") + QString::number(total(false));
  // Only the primary and the pistol can split the text, since no equipment row has a CT price.
  // Example: primary "15" with two clips plus equipment "81" totals 1690 for T and 1500 for CT,
  // shown as "T-$1690 / Ct-$1500".
  if (!HasCtPrice(primary) && !HasCtPrice(pistol)) return t;
  return QStringLiteral("T-") + t + QStringLiteral(" / Ct-$") + QString::number(total(true));
}

BuyEditor::BuyEditor(App& app, QWidget* parent)
    : ScriptEditor(app, ScriptKind::Buy,
                   WindowSpec{QStringLiteral("FRM_Buy"), QStringLiteral("Buy Script"), kClientWidth, kClientHeight,
                              true},
                   360, parent) {
  QWidget* f = Frame();
  const auto caption = [f](int index, const char* text, int left, int top, int width, int height,
                           const LabelStyle& style = {}) {
    return MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), index), QString::fromLatin1(text), left, top,
                     width, height, style);
  };
  // The index, not the place on screen, decides which count a tick adds to: index 3 stands beside
  // index 0 yet counts toward the primary, and 5 to 8 toward the pistol.
  const auto extras = [this](int index, const char* text, int left, int top) {
    CHK_Extras[index] =
        MakeCheck(ArrayName(QStringLiteral("CHK_Extras"), index), QString::fromLatin1(text), left, top, 1455, 255);
  };
  const auto list = [f](const QString& name, int top) {
    auto* l = new CatalogueList(f, name, QString::fromLatin1(kNoneText), CatalogueList::Typing::Free);
    PlaceTwips(l, 240, top, 3255, 315);
    return l;
  };

  LBL_Captions[4] = caption(4, "Total Cost:", 840, 600, 915, 195,
                            LabelStyle{.wrap = false, .alignment = Qt::AlignRight | Qt::AlignTop});
  LBL_Cost = MakeBoxedLabel(QStringLiteral("LBL_Cost"), QStringLiteral("$0"), 1800, 600, 1695, 285,
                            Qt::AlignRight | Qt::AlignVCenter);

  LBL_Captions[0] = caption(0, "Primary Weapons:", 240, 960, 2295, 255);
  CMB_Gun = list(QStringLiteral("CMB_Gun"), 1200);
  extras(0, "Extra Ammo", 240, 1560);
  extras(3, "Extra Ammo", 2040, 1560);
  extras(1, "Extra Ammo", 240, 1800);
  extras(2, "Extra Ammo", 240, 2040);
  extras(4, "Max Ammo", 2040, 2040);

  LBL_Captions[1] = caption(1, "Pistols:", 240, 2520, 2295, 255);
  CMB_Pistol = list(QStringLiteral("CMB_Pistol"), 2760);
  extras(5, "Extra Ammo", 240, 3120);
  extras(7, "Extra Ammo", 2040, 3120);
  extras(6, "Extra Ammo", 240, 3360);
  extras(8, "Extra Ammo", 2040, 3360);

  LBL_Captions[5] = caption(5, "Equipment:", 240, 3720, 2295, 255);
  // The five equipment lists stack 360 twips apart, with tops at 3960, 4320, 4680, 5040 and 5400.
  for (int e = 0; e < 5; ++e) CMB_Equipment[e] = list(ArrayName(QStringLiteral("CMB_Equipment"), e), 3960 + 360 * e);

  MakeKeyBox(1680, 6000);
  // Slot 2 of LBL_Captions is the key box's own caption label, so it is read only after
  // MakeKeyBox.
  LBL_Captions[2] = LBL_KeyCaption;
  MakeButtons(840, 1920, 6600);

  // Every pick and every tick recomputes the cost; typing does not.
  for (CatalogueList* l : {CMB_Gun, CMB_Pistol}) connect(l, &CatalogueList::Click, this, &BuyEditor::UpdateCost);
  for (CatalogueList* l : CMB_Equipment) connect(l, &CatalogueList::Click, this, &BuyEditor::UpdateCost);
  for (QCheckBox* box : CHK_Extras) connect(box, &QCheckBox::toggled, this, &BuyEditor::UpdateCost);

  // Runs after the connections, so the ticks set while restoring a row already recompute the cost
  // as they change.
  Form_Load();
}

// ---------------------------------------------------------------- load

void BuyEditor::Form_Load() {
  StartLoad();
  Fill(CMB_Gun, kPrimaries);
  Fill(CMB_Pistol, kPistols);
  for (CatalogueList* l : CMB_Equipment) Fill(l, kEquipment);

  if (EditsExistingRow()) {
    const int r = EditRow();
    const ScriptTable<10>& row = model().BuyScripts;
    Restore(CMB_Gun, row(r, 1));
    // The row's third cell holds the primary clip count written by CMD_Add_Click.
    const int primary = ExtraClips(row(r, 3));
    if (primary == kMaxAmmoClips) {
      CHK_Extras[kMaxAmmoBox]->setChecked(true);
    } else {
      // Five clips or more than four are shown as four.
      for (int i = 0; i < 4; ++i) CHK_Extras[i]->setChecked(primary >= i + 1);
    }
    Restore(CMB_Pistol, row(r, 4));
    const int secondary = ExtraClips(row(r, 5));
    for (int i = 0; i < 4; ++i) CHK_Extras[5 + i]->setChecked(secondary >= i + 1);
    for (int e = 0; e < 5; ++e) Restore(CMB_Equipment[e], row(r, 6 + e));
    LoadKey();
  }
  // Sets the cost label even when nothing was restored or ticked, as for a new row.
  UpdateCost();
}

void BuyEditor::Fill(CatalogueList* list, Group group) {
  QStringList entries{QString::fromLatin1(kNoneText)};
  for (int i = group.first; i <= group.last; ++i)
    entries << ShownText(CatalogueShortForm(model().WeaponCatalogue[static_cast<std::size_t>(i)]));
  list->AddEntries(entries);
}

void BuyEditor::Restore(CatalogueList* list, const std::string& cell) {
  // An empty cell leaves the list as Fill left it.
  if (cell.empty()) return;
  // A stored text that names no entry of the list shows the list as new.
  list->PickText(ShownText(CatalogueShortForm(cell)));
}

// ---------------------------------------------------------------- cost

int BuyEditor::PrimaryClips() const {
  if (CHK_Extras[kMaxAmmoBox]->isChecked()) return kMaxAmmoClips;
  // Counts the ticked boxes 0 to 3, giving 0 to 4 clips; a ticked Max Ammo box overrides them with
  // 6.
  return static_cast<int>(std::count_if(CHK_Extras.begin(), CHK_Extras.begin() + 4,
                                        [](const QCheckBox* box) { return box->isChecked(); }));
}

int BuyEditor::SecondaryClips() const {
  // Counts the pistol's ticks from index 5 on; the pistol has no Max Ammo tick.
  return static_cast<int>(std::count_if(CHK_Extras.begin() + 5, CHK_Extras.end(),
                                        [](const QCheckBox* box) { return box->isChecked(); }));
}

std::string BuyEditor::Chosen(const CatalogueList* list, Group group) const {
  const std::string text = DocumentText(list->Text());
  // Only entries inside the group's range can match, so a primary's name typed into the pistol
  // list chooses nothing.
  for (int i = group.first; i <= group.last; ++i) {
    const std::string& entry = model().WeaponCatalogue[static_cast<std::size_t>(i)];
    if (CatalogueShortForm(entry) == text) return entry;
  }
  return {};
}

void BuyEditor::UpdateCost() {
  std::array<std::string, 5> equipment;
  for (int e = 0; e < 5; ++e) equipment[e] = CatalogueCode(Chosen(CMB_Equipment[e], kEquipment));
  LBL_Cost->setText(CostText(CatalogueCode(Chosen(CMB_Gun, kPrimaries)), CatalogueCode(Chosen(CMB_Pistol, kPistols)),
                             equipment, PrimaryClips(), SecondaryClips()));
}

// ---------------------------------------------------------------- add

void BuyEditor::CMD_Add_Click() {
  const std::string primary = Chosen(CMB_Gun, kPrimaries);
  const std::string pistol = Chosen(CMB_Pistol, kPistols);
  std::array<std::string, 5> equipment;
  for (int e = 0; e < 5; ++e) equipment[e] = Chosen(CMB_Equipment[e], kEquipment);

  // A purchase buys something: a list that names nothing of its group
  // (its design text, a cleared or a mistyped text) buys nothing.
  const bool nothing = primary.empty() && pistol.empty() &&
                       std::all_of(equipment.begin(), equipment.end(), [](const std::string& s) { return s.empty(); });
  if (nothing) {
    model().ShowMessage(kNothingChosenMessage);
    return;
  }
  // A row of 0 from RowForChosenKey stops the add and leaves the table unchanged.
  const int r = RowForChosenKey();
  if (r == 0) return;

  // Cells 1 to 10 hold the primary entry, the key, the primary clips, the pistol entry, the pistol
  // clips and the five equipment entries. These are full catalogue entries rather than codes, in
  // the columns Form_Load reads back.
  ScriptTable<10>& row = model().BuyScripts;
  row(r, 1) = primary;
  row(r, 2) = ChosenKey();
  row(r, 3) = std::to_string(PrimaryClips());
  row(r, 4) = pistol;
  row(r, 5) = std::to_string(SecondaryClips());
  for (int e = 0; e < 5; ++e) row(r, 6 + e) = equipment[e];
  Finish();
}

}  // namespace halvorn::windows
