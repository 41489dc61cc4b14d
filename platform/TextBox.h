#pragma once
// A single-line text box whose length limit holds for what the user types,
// pastes or drops only. Text the program puts in with setText() is kept
// whole, however long; the user can then shorten it but not lengthen it past
// the limit.
#include <QLineEdit>

namespace halvorn::platform {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // The most characters the user can bring the text to; 0 means no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;  // the selection paste
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Runs one piece of user input and takes it back when it made the text
  // longer than both the limit and the text before it.
  template <typename Input>
  void Limited(Input&& input);

  int maxLength_ = 0;
};

}  // namespace halvorn::platform
