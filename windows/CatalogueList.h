#pragma once
// The drop-down lists of the script editors: a list of entries (catalogue
// texts in their short form) over a text field. A list opens with nothing
// picked and its design text ("[-None-]", "-[Select]-") in the field.
//
// Two kinds:
// - Typing::Free: the user may pick an entry or type any text into the field.
//   Typing only changes the field: it picks nothing, and Return does nothing
//   (no entry is added or chosen); there is no completion.
// - Typing::Discarded: the field takes no typed character (nor a paste); the
//   text changes only by picking an entry, and a click on the field opens the
//   list.
//
// The open list is at least as wide as its longest entry, so no entry is cut
// short.
//
// Click is raised whenever the picked entry changes, by the user or by code,
// and when the user picks an entry again (which puts its text back into the
// field after typing). Typing raises nothing.
#include <QComboBox>
#include <QString>
#include <QStringList>

namespace halvorn::windows {

class CatalogueList : public QComboBox {
  Q_OBJECT
 public:
  enum class Typing { Free, Discarded };

  CatalogueList(QWidget* parent, const QString& name, const QString& designText, Typing typing);

  // Appends `entries` in order; nothing is picked and the field keeps what it
  // shows. Raises no Click.
  void AddEntries(const QStringList& entries);

  // The field's text.
  QString Text() const { return currentText(); }
  QString DesignText() const { return designText_; }
  // The picked entry (from 0), -1 for none.
  int ListIndex() const { return currentIndex(); }
  // Picks entry `index`; -1 picks none and shows the design text again.
  void SetListIndex(int index);
  // Picks the first entry whose text equals `text` exactly. When none does,
  // nothing is picked and the design text shows. Returns whether one did.
  bool PickText(const QString& text);

  void showPopup() override;

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString designText_;
  // The entry a change just picked, until the user's pick that made it is
  // reported; -2 when none is pending.
  int pickedNow_ = -2;
};

}  // namespace halvorn::windows
