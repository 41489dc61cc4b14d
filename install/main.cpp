// The setup program: shows its logo, then walks the user through the pages
// that install Halvorn from the folder it runs from.
#include <QApplication>

#include "Fonts.h"
#include "Setup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the pages come and go; the setup ends on its own
  halvorn::platform::LoadFonts();

  halvorn::install::MessageBoxUi ui;
  halvorn::install::DesktopLauncher launcher;
  halvorn::install::Setup setup(ui, launcher);
  setup.Start();
  return setup.Exec();  // non-zero when Halvorn could not be installed
}
