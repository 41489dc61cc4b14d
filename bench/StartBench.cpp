// One start of a program, to be timed from outside as a player sees it:
//   bench_start splash   starts as Halvorn does (the application, its fonts,
//                        the splash window) and ends once the splash painted
//   bench_start bare     shows a bare Qt window of the splash's size instead
// Both end at once after that first paint, without tearing anything down.
// scripts/bench runs both in turn and compares their times.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "App.h"
#include "Fonts.h"
#include "ModalDriver.h"
#include "Model.h"
#include "PaintWatch.h"
#include "SplashWindow.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  halvorn::windows::test::QuietWindowMaskWarnings();
  const bool splash = argc > 1 && std::string_view(argv[1]) == "splash";

  QApplication application(argc, argv);
  halvorn::Model model;
  std::unique_ptr<halvorn::windows::App> app;
  std::unique_ptr<QWidget> window;
  if (splash) {
    halvorn::platform::LoadFonts();
    app = std::make_unique<halvorn::windows::App>(model);
    window = std::make_unique<halvorn::windows::SplashWindow>(*app);
  } else {
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(3975 / 15, 4695 / 15);  // the splash's size
  }
  halvorn::bench::PaintWatch watch(window.get());
  window->show();
  const bool painted = watch.WaitForPaint();
  std::fflush(nullptr);
  std::_Exit(painted ? 0 : 1);
}
