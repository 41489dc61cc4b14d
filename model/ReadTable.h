#pragma once
// The rows of one script kind as the script reader takes them from a file,
// before they become the document's. Rows and columns are numbered from 1
// like the document's tables, and every address is checked the same way: one
// outside the rows read so far throws std::out_of_range, which fails the
// load instead of reaching past the cells.
#include <stdexcept>
#include <string>
#include <vector>

#include "Model.h"

namespace halvorn {

template <int Columns>
class ReadTable {
 public:
  // `rows` empty rows, at most a script table's.
  void SetRows(int rows) {
    if (rows < 0 || rows > kTableRows) throw std::out_of_range("read table row count out of range");
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(rows) * Columns, std::string());
  }
  int Rows() const { return rows_; }
  std::string& operator()(int row, int column) { return cells_[TableCellIndex(row, rows_, column, Columns)]; }

  // Hands every row over to rows 1.. of `table`, all columns of each.
  void MoveInto(ScriptTable<Columns>& table) {
    for (int r = 1; r <= Rows(); ++r)
      for (int c = 1; c <= Columns; ++c) table(r, c).swap((*this)(r, c));
  }

 private:
  int rows_ = 0;
  std::vector<std::string> cells_;
};

}  // namespace halvorn
