/*
 * Cuts equal cells from one picture; sizes round down, so leftover edge pixels belong to no cell.
 */
#include "PictureStrip.h"

#include <utility>

namespace halvorn::xp {

PictureStrip::PictureStrip(QImage picture, int rows, int columns)
    : picture_(std::move(picture)), rows_(rows > 0 ? rows : 0), columns_(columns > 0 ? columns : 0) {}

QImage PictureStrip::CellPicture(int index) const {
  if (index < 0 || index >= CellCount() || picture_.isNull()) return {};
  const int w = CellWidth();
  const int h = CellHeight();
  // Index 5 with 3 columns is column 2, row 1.
  return picture_.copy((index % columns_) * w, (index / columns_) * h, w, h);
}

}  // namespace halvorn::xp
