#include "GameFolderDialog.h"

namespace halvorn::windows {

GameFolderDialog::GameFolderDialog(App& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("FRM_CstrikePath"));
}

}  // namespace halvorn::windows
