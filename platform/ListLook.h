#pragma once
// What our list controls have in common: the order of names, and for the
// file, folder and report lists the framed white look, the selection rule and
// the row spacing. Used by those controls only.
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QEvent;
class QWidget;

namespace halvorn::platform::listlook {

// Lays `view` over `frame` one pixel in from each edge, where PaintBorder
// draws, and gives it the lists' font, colours and the frame's focus.
void Dress(QWidget* frame, QAbstractItemView* view);

// The one-pixel border around a list; call from the frame's paintEvent.
void PaintBorder(QWidget* frame);

// Names in list order: without regard to case, and where that ties, by code.
bool NameBefore(const QString& a, const QString& b);

// A view that keeps its selection: a click on empty space or a control-click
// on the selected row does not take it away.
template <class View>
class KeepSelection : public View {
 public:
  using View::View;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const auto command = View::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    return command;
  }
};

// Keeps each row's text Inset() pixels off its left edge and widens the row
// to match.
class RowDelegate : public QStyledItemDelegate {
 public:
  struct Spacing {
    int inset = 0;        // pixels before the text
    int rightPad = 0;     // pixels the row is widened by besides the inset
    int heightPad = -1;   // rows at least the text's height plus this; below 0, as the style sizes them
    bool markGap = false;  // a selected row is marked under the inset too
  };

  RowDelegate(const Spacing& spacing, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  virtual int Inset(const QModelIndex&) const { return spacing_.inset; }

 private:
  Spacing spacing_;
};

}  // namespace halvorn::platform::listlook
