/*
 * Builds the frameless windows and the controls they share. DressWindow gives a top-level its
 * name, title, icon, system palette and twip size, then covers it with an XpCanvas frame;
 * FramedDialog wraps this into a modal dialog. CentreOverMain and CentreOnScreen position windows.
 * Each control maker sets the objectName, lets StackGraphic put graphical controls beneath the
 * frame's own parts, and places the control in twips through PlaceTwips. Labels go through
 * SetUpLabel for plain text, transparent drawing and colour. DisplayText turns model line breaks
 * into the ones a label shows.
 */
#include "WindowKit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "App.h"
#include "Artwork.h"
#include "MainWindow.h"
#include "Fonts.h"
#include "Geometry.h"
#include "PropertyBag.h"
#include "QtText.h"
#include "SystemColours.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"
#include "XpTopButtons.h"

namespace halvorn::windows {

using platform::PixelsToTwips;
using platform::PropertyBag;
using platform::TwipsToPixels;

// ------------------------------------------------------------------ windows

Qt::WindowFlags FramelessWindowFlags() { return Qt::Window | Qt::FramelessWindowHint; }

Qt::WindowFlags FramelessDialogFlags() { return Qt::Dialog | Qt::FramelessWindowHint; }

xp::XpCanvas* DressWindow(QWidget* window, const WindowSpec& spec) {
  window->setObjectName(spec.name);
  window->setWindowTitle(spec.caption);
  window->setWindowIcon(ProgramIcon());
  // The window and the standard widgets on it take the fixed system colours,
  // not the desktop's palette or theme.
  window->setPalette(platform::SystemPalette());
  // The window is sized before the frame is made, so the frame can copy window->width() and
  // height() in pixels.
  window->resize(TwipsToPixels(spec.widthTwips), TwipsToPixels(spec.heightTwips));

  auto* frame = new xp::XpCanvas(window);
  frame->ReadProperties(PropertyBag{{QStringLiteral("Caption"), spec.caption},
                                    {QStringLiteral("Icon"), ProgramFrameIcon()},
                                    {QStringLiteral("Fixed_Single"), spec.fixedSingle}});
  frame->setGeometry(0, 0, window->width(), window->height());
  // Rounded top corners, kept as the window changes size and state.
  frame->make_trans(window);
  return frame;
}

FramedDialog::FramedDialog(App& app, const WindowSpec& spec, QWidget* parent)
    : QDialog(parent, FramelessDialogFlags()), app_(app) {
  xp_canvas1 = DressWindow(this, spec);
  // setModal(true) makes the dialog application-modal even when it is shown with show() rather
  // than exec().
  setModal(true);
}

void FramedDialog::PlaceOverMain() { CentreOverMain(app_, this); }

void CentreOverMain(App& app, QWidget* dialog) {
  const QWidget* main = app.Main();
  const QRect m = main->geometry();
  // Example: a main window at x 100 and 800 wide, with a dialog 300 wide, gives left = 100 + 400 -
  // 150 = 350. Integer division drops any half pixel.
  const int left = m.x() + m.width() / 2 - dialog->width() / 2;
  const int top = m.y() + m.height() / 2 - dialog->height() / 2;
  dialog->move(left, top);
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  // With no screen of its own the primary screen is used; with no screen at all the window is not
  // moved.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Uses the available area, which leaves out taskbars. For example, an area of 0,0 1920 x 1040
  // and a window of 265 x 313 give (827, 363), since the halves are truncated.
  window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

// ----------------------------------------------------------------- controls

namespace {

// Pictures, panels and labels are painted on the frame's own surface, under
// its title bar and borders; the frame's parts lie under the windowed
// controls (buttons, glyphs, lists) made after them. A graphical control made
// later stands above the graphical controls made before it.
void StackGraphic(QWidget* parent, QWidget* control) {
  // Only children of the skinned frame are restacked. On any other parent, the control keeps Qt's
  // default order, above the siblings made before it.
  if (!qobject_cast<xp::XpCanvas*>(parent)) return;
  // The frame's lowest part.
  if (QWidget* lowest = parent->findChild<QWidget*>(QStringLiteral("picright"), Qt::FindDirectChildrenOnly))
    control->stackUnder(lowest);
}

}  // namespace

void OnEscape(QWidget* window, const std::function<void()>& act) {
  // A QShortcut's default context is the whole window, so it fires from whichever control in the
  // window has the focus. Using the window as the connection context ends the connection together
  // with it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, window, act);
}

QFont NarrowedToFit(QFont face, int narrowest, const std::function<bool(const QFont&)>& fits) {
  // The face is tried as given first, then narrowed while fits fails. For example, with narrowest
  // 80 the faces tried are the given one, then 95, 90, 85 and 80. The loop stops at 75 without
  // setting it, leaving 80. If narrowest is above 95, the face comes back unchanged.
  for (int stretch = 95; !fits(face) && stretch >= narrowest; stretch -= 5) face.setStretch(stretch);
  return face;
}

QString ArrayName(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsRect(left, top, width, height));
}

QRect GeometryTwips(const QWidget* control) {
  const QRect g = control->geometry();
  return QRect(PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height()));
}

FilledShape::FilledShape(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  // WA_OpaquePaintEvent tells Qt that the widget paints every pixel itself, so nothing beneath is
  // drawn first. paintEvent keeps that promise by filling the whole rect.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledShape::SetColour(QColor colour) {
  colour_ = colour;
  update();
}

void FilledShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
}

PictureBox::PictureBox(QWidget* parent) : PictureLayer(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor DialogPanelColour() { return QColor(kDialogPanelColour); }

FilledShape* MakeShape(QWidget* parent, const QString& name, QColor colour, int left, int top, int width,
                       int height) {
  auto* shape = new FilledShape(colour, parent);
  shape->setObjectName(name);
  StackGraphic(parent, shape);
  PlaceTwips(shape, left, top, width, height);
  return shape;
}

PictureBox* MakePicture(QWidget* parent, const QString& name, const QImage& picture, int left, int top,
                        int width, int height) {
  auto* box = new PictureBox(parent);
  box->setObjectName(name);
  box->SetPicture(picture);
  StackGraphic(parent, box);
  PlaceTwips(box, left, top, width, height);
  return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, const LabelStyle& style) {
  return MakeLabel(parent, name, text, left, top, width, height, platform::TahomaFont(8.25, style.bold), style);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, const QFont& font, const LabelStyle& style) {
  return SetUpLabel(new QLabel(parent), name, text, left, top, width, height, font, style);
}

QLabel* SetUpLabel(QLabel* label, const QString& name, const QString& text, int left, int top, int width,
                   int height, const QFont& font, const LabelStyle& style) {
  // The parent is taken from the label itself, so the label must already be made on its parent for
  // StackGraphic to see the frame.
  QWidget* parent = label->parentWidget();
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  // Transparent the ordinary way: the label paints only its text, so each
  // time the text changes, what lies beneath (panel, picture, list) is
  // painted again first. A label that claimed to paint its own background
  // would leave its old text standing under the new one.
  label->setAutoFillBackground(false);
  label->setFont(style.bold ? platform::BoldFont(font) : font);
  label->setWordWrap(style.wrap);
  label->setAlignment(style.alignment);
  label->setMargin(0);
  label->setIndent(0);
  SetLabelColour(label, style.colour);
  label->setText(text);
  StackGraphic(parent, label);
  PlaceTwips(label, left, top, width, height);
  return label;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  // Setting WindowText in all three groups keeps the colour when the window is inactive or the
  // label is disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(group, QPalette::WindowText, colour);
  label->setPalette(pal);
}

void SetTextBoxLook(QWidget* box) {
  box->setFont(platform::TahomaFont(8.25));
  QPalette pal = box->palette();
  // Only Active and Inactive are set, so a disabled box keeps the palette's disabled colours.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::Base, Qt::white);
    pal.setColor(group, QPalette::Text, Qt::black);
  }
  box->setPalette(pal);
}

xp::XpCmdButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                            int width, int height) {
  auto* button = new xp::XpCmdButton(parent);
  button->setObjectName(name);
  button->ReadProperties(PropertyBag{{QStringLiteral("Caption"), caption},
                                     {QStringLiteral("Font"), platform::SansSerifFont(8.25)}});
  PlaceTwips(button, left, top, width, height);
  return button;
}

xp::XpTopButtons* MakeGlyph(QWidget* parent, const QString& name, int value, int left, int top) {
  auto* glyph = new xp::XpTopButtons(parent);
  glyph->setObjectName(name);
  glyph->ReadProperties(PropertyBag{{QStringLiteral("Value"), value}});
  glyph->move(TwipsToPixels(left), TwipsToPixels(top));
  return glyph;
}

// ----------------------------------------------------------------- text

QString DisplayText(const QString& text) {
  QString shown = text;
  // CR LF is replaced before a lone CR; otherwise each CR LF would become two breaks. Both
  // "a\r\nb" and "a\rb" give "a\nb".
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// The Windows-1252 bytes are decoded with ToQString, then broken into lines the same way.
QString DisplayText(const std::string& cp1252) { return DisplayText(platform::ToQString(cp1252)); }

}  // namespace halvorn::windows
