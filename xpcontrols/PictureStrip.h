#pragma once
// One picture cut into rows x columns equal cells. The skinned controls keep
// all their looks in one strip and show one cell at a time.
#include <QImage>

namespace halvorn::xp {

class PictureStrip {
 public:
  PictureStrip() = default;
  PictureStrip(QImage picture, int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  int CellCount() const { return rows_ * columns_; }
  int CellWidth() const { return columns_ > 0 ? picture_.width() / columns_ : 0; }
  int CellHeight() const { return rows_ > 0 ? picture_.height() / rows_ : 0; }
  const QImage& Picture() const { return picture_; }

  // A fresh copy of cell `index`, numbered from 0 in row-major order. An index
  // outside the grid gives a null image.
  QImage CellPicture(int index) const;

 private:
  QImage picture_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace halvorn::xp
