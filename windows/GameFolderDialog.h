#pragma once
// The dialog that picks the game folder.
#include <QDialog>

namespace halvorn::windows {

class App;

class GameFolderDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GameFolderDialog(App& app, QWidget* parent = nullptr);

 private:
  App& app_;
};

}  // namespace halvorn::windows
