#include "HelpWindow.h"

namespace halvorn::windows {

HelpWindow::HelpWindow(App& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("FRM_Help"));
}

}  // namespace halvorn::windows
