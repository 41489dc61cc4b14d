// Halvorn's entry point: the program starts with its splash, which runs the
// start-up and opens the main window; the program ends from the main window.
#include <QApplication>

#include "App.h"
#include "Fonts.h"
#include "Model.h"
#include "QtText.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  halvorn::platform::LoadFonts();

  halvorn::Model model;
  model.ProgramFolder = halvorn::platform::PathFromQString(QCoreApplication::applicationDirPath() + QStringLiteral("/"));

  halvorn::windows::App app(model);
  app.Start();
  return QApplication::exec();
}
