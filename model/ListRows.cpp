/*
 * Turns the five script tables into the main list's rows, and passes messages and yes/no questions
 * to the windows when a UserInterface is set. ListRows walks the kinds in kAllKinds order and each
 * kind's rows 1 to RowCount; RefreshList hands the result to FillMainList.
 */
#include "Model.h"
#include "Files.h"

namespace halvorn {
namespace {

// " (1 Extra Clip)", " (n Extra Clips)" or nothing, from a clips cell.
std::string ClipsText(const std::string& clips) {
  // A cell that is no number counts as 0 and adds nothing; "2" gives " (2 Extra Clips)".
  const int value = ParseInt16(clips).value_or(0);
  if (value == 1) return " (1 Extra Clip)";
  if (value > 1) return " (" + clips + " Extra Clips)";
  return {};
}

std::string BuyDetails(const ScriptTable<10>& table, int row) {
  std::string text;
  if (!table(row, 1).empty()) text += CatalogueShortForm(table(row, 1));
  text += ClipsText(table(row, 3));
  if (!table(row, 4).empty()) text += " - " + CatalogueShortForm(table(row, 4));
  text += ClipsText(table(row, 5));
  for (int column = 6; column <= 10; ++column)
    if (!table(row, column).empty()) text += " - " + CatalogueShortForm(table(row, column));
  // With no primary weapon the text starts at the pistol or an item, so the leading " - " is
  // dropped.
  if (text.starts_with(" - ")) text.erase(0, 3);
  return text;
}

}  // namespace

std::vector<ListRow> Model::ListRows() const {
  std::vector<ListRow> rows;
  for (const ScriptKind kind : kAllKinds) {
    for (int row = 1; row <= RowCount(kind); ++row) {
      // The details stay empty until the switch fills them; the kind and row let a picked row name
      // its script.
      ListRow item{Key(kind, row), KindText(kind), {}, kind, row};
      switch (kind) {
        case ScriptKind::Buy: item.details = BuyDetails(BuyScripts, row); break;
        case ScriptKind::Radio: item.details = CatalogueShortForm(RadioScripts(row, 1)); break;
        case ScriptKind::Chat:
          item.details = "Say To " + ChatScripts(row, 3) + ": '" + ChatScripts(row, 1) + "'";
          break;
        case ScriptKind::Specialty: item.details = SpecialScripts(row, 1); break;
        case ScriptKind::Custom: item.details = "Script Name: " + CustomScripts(row, 1); break;
      }
      rows.push_back(std::move(item));
    }
  }
  return rows;
}

void Model::RefreshList() {
  if (ui != nullptr) ui->FillMainList(ListRows());
}

void Model::ShowMessage(const std::string& text) {
  if (ui != nullptr) ui->ShowMessageBox(text);
}

std::string Model::Prompt(const std::string& text) {
  // Without a window to ask, the answer is No: nothing is done on the user's
  // behalf.
  if (ui == nullptr) return "0";
  return ui->ShowPromptBox(text);
}

}  // namespace halvorn
