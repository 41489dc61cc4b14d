#pragma once
// The start-up splash.
#include <QWidget>

namespace halvorn::windows {

class App;

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(App& app, QWidget* parent = nullptr);

 private:
  App& app_;
};

}  // namespace halvorn::windows
