#pragma once
// The specialty-script editor: the user picks one of the nineteen ready-made
// scripts of the specialty catalogue, reads what it does and binds it to a
// key. "Add" stores the pick's name and the key in row SpecialEditIndex of
// the specialty table.
//
// The list takes no typing: its text is "-[Select]-" until an entry is
// picked, and every pick shows the entry's description. Its key box also
// runs the clash check as a key goes down.
#include <QString>
#include <array>

#include "ScriptEditor.h"

class QLabel;

namespace halvorn::windows {

class CatalogueList;

class SpecialtyEditor : public ScriptEditor {
  Q_OBJECT
 public:
  // Builds and loads the editor for row SpecialEditIndex.
  explicit SpecialtyEditor(App& app, QWidget* parent = nullptr);

  static const char* const kNothingChosenMessage;  // "Please select weapon/equipment."
  static const char* const kSelectText;            // "-[Select]-"
  static constexpr int kEntries = 19;
  // What each list position's script does, as the description label shows it.
  static const std::array<const char*, kEntries> kDescriptions;

  // The controls, by their names (LBL_Captions(2) is LBL_KeyCaption).
  std::array<QLabel*, 4> LBL_Captions{};
  CatalogueList* CMB_List = nullptr;
  QLabel* LBL_Info = nullptr;

  // Shows the description of the picked entry; with none picked the label
  // keeps its text.
  void CMB_List_Click();
  void CMD_Add_Click() override;

 private:
  void Form_Load();
};

}  // namespace halvorn::windows
