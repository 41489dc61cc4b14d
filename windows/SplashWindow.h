#pragma once
// The start-up splash: the first window of a run. It shows the program's
// picture and version and, through its 500 ms timer, drives the start-up:
// four progress lines on the first four ticks, then on the fifth the settings,
// the game's bindings, the first-run question, the main window with the empty
// document "Untitled.cfg", and the splash closes. Later ticks do nothing, so
// the dialogs of the fifth tick (which run nested inside it while the timer
// keeps firing) never start a second start-up.
#include <QWidget>

class QLabel;
class QTimer;

namespace halvorn::xp {
class XpCanvas;
}

namespace halvorn::windows {

class App;
class PictureBox;

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds and loads the window (version, caption) and starts its timer. The
  // window is centred on the screen; the caller shows it.
  explicit SplashWindow(App& app, QWidget* parent = nullptr);

  // The ticks counted so far.
  int SplashTicks() const { return splashTicks_; }

  xp::XpCanvas* xp_canvas1 = nullptr;
  PictureBox* Image1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LBL_Msg = nullptr;
  QTimer* TIME = nullptr;

 public slots:
  // One tick of the timer; tests call it to step the start-up.
  void TIME_Timer();

 protected:
  // While the fifth tick runs its dialogs the splash cannot be closed: the
  // start-up is still working in it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void StartUp();

  App& app_;
  int splashTicks_ = 0;
  bool startingUp_ = false;
};

}  // namespace halvorn::windows
