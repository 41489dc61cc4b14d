#pragma once
// What the setup's windows are built from: fixed-size dialogs with the
// system's own look, and the standard controls placed in twips (15 to the
// pixel) inside their parent, each named as in the window's layout
// ("Name_<index>" for a member of a control array).
#include <QDialog>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace halvorn::install {

class Setup;

// A page of the wizard: a fixed dialog border, a title bar with a close
// button only, the setup's icon, a client area of 5280 x 4935 twips centred
// on the screen. A close request from the window system (or Escape) does
// what the page's CloseRequest() says. A page cannot be minimised: the
// wizard has no other window to come back from, so a page that the window
// manager minimises anyway comes straight back.
class Page : public QDialog {
  Q_OBJECT
 public:
  Page(Setup& setup, const QString& name);

  Setup& setup() const { return setup_; }
  // Gives the focus back to where Enter goes on: the forward button, or,
  // while that is disabled, the page's first control (never the button that
  // asked a question).
  void FocusForward();

 public slots:
  void reject() override;

 protected:
  // What closing the window asks for; by default nothing happens.
  virtual void CloseRequest() {}
  // Sets the caption every page shows: the product name and " - Setup".
  void SetCaption();
  // The button that takes the user on ("Next >", "Finish"): Enter presses
  // it (nothing happens while it is disabled), and it has the focus when
  // the page shows, unless disabled.
  void SetForward(QPushButton* button);

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Setup& setup_;
  QPushButton* forward_ = nullptr;
};

// Gives a top-level window its fixed client size in twips and centres it on
// the screen.
void SizeAndCentre(QWidget* window, int widthTwips, int heightTwips);

// "LBL_Captions", 3 -> "LBL_Captions_3".
QString ArrayName(const QString& name, int index);
// Places `control` at a rectangle given in twips inside its parent.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);
// A box text as a label shows it: CR LF, and a lone CR or LF, break lines.
QString DisplayText(const QString& text);

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height);
// The face of bold labels: the plain face has no bold, and the bold of the
// label face draws no heavier than its regular at this size.
QFont BoldFont();
// A plain-text label that wraps at its width.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, bool bold = false);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width = 1095, int height = 350);
// A progress bar from 0 to 100, at 0, without a percentage text.
QProgressBar* MakeBar(QWidget* parent, const QString& name, int left, int top, int width, int height);

}  // namespace halvorn::install
