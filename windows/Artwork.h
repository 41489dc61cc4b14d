#pragma once
// The pictures that Halvorn's windows show: the splash picture, the
// information sign of the message and prompt boxes, the main window's sidebar
// and list header, the help viewer's sidebar and the program icon. They are
// painted here in code, at the pixel sizes the windows lay them out at, so the
// program carries no bitmap files.
//
// Every function paints a fresh picture on each call, except the program
// icon's two, which are painted once. Text is lettered with
// the program's fonts, so a QGuiApplication must exist before any is called.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QRect>

namespace halvorn::windows {

// The light blue of every dialog's client panel.
inline constexpr QRgb kDialogPanelColour = qRgb(215, 222, 248);
// The bottom colour of the main sidebar; the main window's filler shape
// below the sidebar is painted in this colour, so the two join seamlessly.
inline constexpr QRgb kSidebarBottomColour = qRgb(112, 112, 208);

// Splash picture, 258 x 283, 24-bit. A blue gradient with a round emblem
// (the short name lettered along a ring that holds a rifle silhouette) and a
// banner across its middle on which the window's big "HLVN" title label
// stands; the banner is a mid blue on which the title reads in white (the
// colour meant for it, kSplashTitleColour) and still in black. The light panel
// at the bottom holds the "Loading..." and progress labels in black; the
// one-line credit label stands on the light end of the gradient just above it.
inline constexpr QSize kSplashSize(258, 283);
inline constexpr QRgb kSplashTitleColour = qRgb(255, 255, 255);
QImage SplashPicture();
// The same picture in two steps, so that the longer one can run on a worker
// thread while the splash window is built: SplashGround() paints everything
// but the lettering in the emblem's ring, draws no text and may run on any
// thread; FinishSplashPicture() letters the ring on that ground, on the GUI
// thread (fonts are the GUI thread's), and gives the finished picture.
QImage SplashGround();
QImage FinishSplashPicture(QImage ground);

// Where the splash picture leaves room for the window's labels, in the
// picture's own pixels (the picture stands 3 pixels right of and 26 below the
// window's client origin).
inline constexpr QRect kSplashTitleRect(13, 46, 233, 81);     // the "HLVN" label
inline constexpr QRect kSplashCreditRect(149, 150, 96, 13);   // the credit line
inline constexpr QRect kSplashPanelRect(12, 166, 235, 111);   // the light panel
inline constexpr QRect kSplashLoadingRect(21, 174, 105, 17);  // "Loading..."
inline constexpr QRect kSplashMessageRect(21, 198, 209, 73);  // the progress text

// Information sign, 35 x 37, with an alpha channel: a white speech bubble with
// a blue letter i on a transparent ground.
inline constexpr QSize kInfoSignSize(35, 37);
QImage InfoSign();

// The main window's left column, 159 x 571, 24-bit: a vertical blue gradient
// that ends in kSidebarBottomColour, with three light group panels behind the
// "Options Menu", "New Script" and "Edit Menu" headings and their buttons. The
// last rows (from kMainSidebarPlainFrom down) are kSidebarBottomColour alone.
inline constexpr QSize kMainSidebarSize(159, 571);
inline constexpr int kMainSidebarPlainFrom = 548;
QImage MainSidebar();

// The bar over the main list's column names, 457 x 20, 24-bit: light, with
// an etched separator at each of `borders` (the list's column borders, in
// pixels from the bar's left edge): a dark line just left of the border and a
// white one on it.
inline constexpr QSize kHeaderBarSize(457, 20);
QImage HeaderBar(const QList<int>& borders);

// The help viewer's left column, 139 x 458, 24-bit: the sidebar's gradient
// with a "Help Topics" panel behind the topic buttons and a faint question
// mark badge below it.
inline constexpr QSize kHelpSidebarSize(139, 458);
QImage HelpSidebar();

// The program icon: one icon holding its 48, 32 and 16 pixel images, and its
// 16 pixel image as the window frames show it. Unlike the other pictures
// these are painted once, the first time they are asked for: every window
// shares them, so opening a window adds no picture that stays.
const QIcon& ProgramIcon();
const QImage& ProgramFrameIcon();
// One image of the icon, size x size pixels with an alpha channel, with the
// detail tuned to the size; a size below 1 gives a null image.
QImage ProgramIconImage(int size);

}  // namespace halvorn::windows
