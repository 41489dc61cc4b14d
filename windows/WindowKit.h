#pragma once
// What every Halvorn window is built from. A window is a frameless top-level
// (a QWidget for the main window and the splash, a QDialog for the modal
// dialogs) that carries the skinned frame xp_canvas1 over its whole area; its
// own controls are children of the frame, placed in twips from the frame's
// top-left corner (15 twips to the pixel). The helpers below make the
// controls the windows share: filled panels, pictures, plain-text labels,
// push buttons and title-bar glyphs, each with its objectName set to its
// name in the window's layout ("Name_<index>" for a member of a control
// array), so code and tests reach every control by name.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "PictureLayer.h"
#include "XpCanvas.h"

class QLabel;

namespace halvorn::xp {
class XpCmdButton;
class XpTopButtons;
}  // namespace halvorn::xp

namespace halvorn::windows {

class App;

// ------------------------------------------------------------------ windows

// How a window is dressed: its name, caption, client size in twips and
// whether its frame is fixed-size.
struct WindowSpec {
  QString name;
  QString caption;
  int widthTwips = 0;
  int heightTwips = 0;
  bool fixedSingle = true;
};

// Dresses a frameless top-level `window`: objectName, title, program icon,
// the fixed system colours as its palette, client size, and a fresh frame xp_canvas1 over the whole window with the
// caption, the program icon and Fixed_Single. The frame follows the window's
// size from then on. Returns the frame, the parent of the window's controls.
xp::XpCanvas* DressWindow(QWidget* window, const WindowSpec& spec);

// The window flags of a frameless top-level window and of a frameless dialog.
Qt::WindowFlags FramelessWindowFlags();
Qt::WindowFlags FramelessDialogFlags();

// A frameless modal dialog carrying the frame. Derived dialogs create their
// controls on Frame() and place themselves with PlaceOverMain() where their
// load step does it. Run it with exec().
class FramedDialog : public QDialog {
  Q_OBJECT
 public:
  FramedDialog(App& app, const WindowSpec& spec, QWidget* parent = nullptr);

  App& app() const { return app_; }
  xp::XpCanvas* Frame() const { return xp_canvas1; }

 protected:
  // Centres the dialog over the main window (loading the main window first
  // when it is not loaded yet).
  void PlaceOverMain();

  App& app_;
  xp::XpCanvas* xp_canvas1 = nullptr;
};

// The dialog placement rule: Left = main Left + main Width / 2 - own Width / 2,
// and Top likewise. Asks `app` for its main window, so placing a dialog loads
// the main window first when it is not loaded yet.
void CentreOverMain(App& app, QWidget* dialog);
// Centres a top-level window on the screen it will appear on.
void CentreOnScreen(QWidget* window);
// Escape anywhere in `window` runs `act` (the button a window's Escape
// stands for), whichever of its controls has the focus. A control that takes
// every key for itself (the key-capture box) still gets Escape as a key.
void OnEscape(QWidget* window, const std::function<void()>& act);

// ----------------------------------------------------------------- controls

// "CMD_Menu", 5 -> "CMD_Menu_5": the name of a member of a control array.
QString ArrayName(const QString& name, int index);

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// Places `control` at a rectangle given in twips inside its parent.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);
// The rectangle of `control` inside its parent, in twips.
QRect GeometryTwips(const QWidget* control);

// A filled rectangle with no border (the light-blue dialog panel Shape1, the
// white main panel, the sidebar filler).
class FilledShape : public QWidget {
  Q_OBJECT
 public:
  explicit FilledShape(QColor colour, QWidget* parent = nullptr);
  QColor Colour() const { return colour_; }
  void SetColour(QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

// A picture shown at its own size from the control's top-left corner; what
// lies outside the control is cut off. Mouse input passes through to what lies
// underneath.
class PictureBox : public xp::PictureLayer {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
};

// The light blue of the dialogs' client panels.
QColor DialogPanelColour();

FilledShape* MakeShape(QWidget* parent, const QString& name, QColor colour, int left, int top, int width,
                       int height);
PictureBox* MakePicture(QWidget* parent, const QString& name, const QImage& picture, int left, int top,
                        int width, int height);

// How a label shows its text.
struct LabelStyle {
  bool bold = false;
  bool wrap = true;  // wraps at the label's width; what does not fit below is cut
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  QColor colour = Qt::black;
};

// A transparent plain-text label in Tahoma 8.25 pt (bold when asked), black.
// Labels never interpret their text as markup.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, const LabelStyle& style = {});
// The same with a font of its own.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, const QFont& font, const LabelStyle& style = {});

// Makes `label` (made on its parent, of QLabel or a class of its own) such a
// label and returns it.
QLabel* SetUpLabel(QLabel* label, const QString& name, const QString& text, int left, int top, int width,
                   int height, const QFont& font, const LabelStyle& style = {});

// Sets the colour a label's text is drawn in.
void SetLabelColour(QLabel* label, const QColor& colour);

// The look of the editors' text boxes and lists: Tahoma 8.25 pt, black text
// on white.
void SetTextBoxLook(QWidget* box);

// A push button in MS Sans Serif 8.25 pt with its caption.
xp::XpCmdButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                            int width, int height);

// A title-bar glyph button (Value 0 close, 1 maximise, 2 minimise, 3 restore);
// it keeps its own 21 x 21 pixel size.
xp::XpTopButtons* MakeGlyph(QWidget* parent, const QString& name, int value, int left, int top);

// ----------------------------------------------------------------- text

// The widest face of `face` in which `fits` holds, narrowed a step of 5 % of
// its width at a time (95 %, 90 %, ...) down to `narrowest` percent; the
// narrowest step when it holds in none. `fits` is asked of each face tried,
// in that order, the last one included.
QFont NarrowedToFit(QFont face, int narrowest, const std::function<bool(const QFont&)>& fits);


// Model text (Windows-1252 bytes, CR LF line breaks) as a label shows it:
// every CR LF, and any lone CR, becomes a line break.
QString DisplayText(const std::string& cp1252);
// The same for text already in a QString.
QString DisplayText(const QString& text);

}  // namespace halvorn::windows
