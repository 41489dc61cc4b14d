#pragma once
// A plain widget showing one picture at the picture's own size from its
// top-left corner. What lies outside the widget is cut off; what the picture
// leaves transparent shows what lies behind.
#include <QImage>
#include <QWidget>

namespace halvorn::xp {

class PictureLayer : public QWidget {
  Q_OBJECT
 public:
  explicit PictureLayer(QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }
  void SetPicture(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace halvorn::xp
