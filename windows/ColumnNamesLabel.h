#pragma once
// The one-line label over a list's columns. Its text holds the column names
// parted by runs of blanks ("Bind Key    Script Type             Details");
// each name is a run of words, the runs parted by two blanks or more. Once
// it is told where each column starts, the label draws every name at its
// column's start, whatever width the blanks between them would take in the
// label's face; until then it draws its text as it stands.
#include <QLabel>
#include <QList>
#include <QStringList>

namespace halvorn::windows {

class ColumnNamesLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Where each name starts, in the order of the names, in pixels from the
  // left of the label's contents. With fewer starts than names the text is
  // drawn as it stands.
  void SetNameStarts(QList<int> starts);
  const QList<int>& NameStarts() const { return starts_; }

  // The column names in the text.
  QStringList Names() const;

  // As wide as the last name reaches.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // True when every name has its start.
  bool Placed() const;

  QList<int> starts_;
};

}  // namespace halvorn::windows
