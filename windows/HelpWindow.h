#pragma once
// The help viewer.
#include <QDialog>

namespace halvorn::windows {

class App;

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(App& app, QWidget* parent = nullptr);

 private:
  App& app_;
};

}  // namespace halvorn::windows
