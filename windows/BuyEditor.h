#pragma once
// The buy-script editor: one purchase of a primary weapon, a pistol, extra
// clips for each (or Max Ammo for the primary weapon), up to five equipment
// items, and the key that buys them. While the user chooses, the cost label
// shows what the purchase costs for the T side and, when a chosen weapon has
// a price of its own on the CT side, for both sides. "Add" stores the
// purchase in row BuyEditIndex of the buy table.
//
// Each list names the catalogue entries of its own group only (primary
// weapons, pistols, equipment): a text typed into a list counts when it is
// the short form of an entry of that group, for the cost and for "Add".
#include <QString>
#include <array>
#include <string>

#include "ScriptEditor.h"

class QCheckBox;
class QLabel;

namespace halvorn::windows {

class CatalogueList;

class BuyEditor : public ScriptEditor {
  Q_OBJECT
 public:
  // Builds and loads the editor for row BuyEditIndex.
  explicit BuyEditor(App& app, QWidget* parent = nullptr);

  static const char* const kNothingChosenMessage;  // "Please select weapon/equipment."
  // The design text of every list.
  static const char* const kNoneText;  // "[-None-]"

  // The cost label's text for a purchase: the catalogue codes of the chosen
  // primary weapon and pistol ("" for none), the codes of the five equipment
  // slots and the two clip counts.
  static QString CostText(const std::string& primary, const std::string& pistol,
                          const std::array<std::string, 5>& equipment, int primaryClips, int secondaryClips);

  // The controls, by their names (LBL_Captions(2) is LBL_KeyCaption).
  std::array<QLabel*, 6> LBL_Captions{};
  QLabel* LBL_Cost = nullptr;
  CatalogueList* CMB_Gun = nullptr;
  CatalogueList* CMB_Pistol = nullptr;
  std::array<CatalogueList*, 5> CMB_Equipment{};
  // 0 to 3: the primary weapon's "Extra Ammo", 4: "Max Ammo", 5 to 8: the
  // pistol's "Extra Ammo".
  std::array<QCheckBox*, 9> CHK_Extras{};

  // Clip counts from the boxes: the ticked primary boxes, 6 with Max Ammo;
  // the ticked pistol boxes.
  int PrimaryClips() const;
  int SecondaryClips() const;

  void CMD_Add_Click() override;

 private:
  // Where a list's entries come from in the weapon catalogue.
  struct Group {
    int first;
    int last;
  };
  static constexpr Group kPrimaries{6, 17};
  static constexpr Group kPistols{1, 5};
  static constexpr Group kEquipment{18, 24};

  void Form_Load();
  // Recomputes both totals and shows them.
  void UpdateCost();
  // Fills `list` with "[-None-]" and the short forms of `group`.
  void Fill(CatalogueList* list, Group group);
  // Shows the stored catalogue text `cell` picked in `list` (empty: nothing).
  void Restore(CatalogueList* list, const std::string& cell);
  // The catalogue text of `group` that `list` names, or "".
  std::string Chosen(const CatalogueList* list, Group group) const;
};

}  // namespace halvorn::windows
