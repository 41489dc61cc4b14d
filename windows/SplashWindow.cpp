#include "SplashWindow.h"

namespace halvorn::windows {

SplashWindow::SplashWindow(App& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("FRM_Splash"));
}

}  // namespace halvorn::windows
