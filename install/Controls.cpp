/*
 * Builds the shared base of the wizard's dialogs and the helpers that make their controls. Page
 * gives each dialog a fixed size centred on the screen, the setup icon and font, and a title bar
 * without minimise or maximise buttons. It routes window closing through Setup and the page's
 * CloseRequest, keeps one forward button as the default and the focus target, and restores a
 * minimised page. The free functions convert rectangles from twips to pixels through
 * TwipsToPixels, so every control is placed in the same unit as the page around it.
 */
#include "Controls.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "Fonts.h"
#include "Geometry.h"
#include "Pictures.h"
#include "Setup.h"

namespace halvorn::install {

using platform::TwipsToPixels;

Page::Page(Setup& setup, const QString& name)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      setup_(setup) {
  setObjectName(name);
  setWindowIcon(SetupIcon());
  setFont(platform::SansSerifFont());
  // This is set in the base constructor, so the size is fixed before a subclass adds controls;
  // subclasses place their controls inside this area.
  SizeAndCentre(this, 5280, 4935);
}

void Page::reject() {
  // After the setup has ended, Escape or the close button closes the dialog normally; until then
  // reject() never closes the page by itself.
  if (setup_.HasEnded()) {
    QDialog::reject();
    return;
  }
  CloseRequest();  // the window stays unless the request ends the setup or moves on
}

void Page::SetCaption() { setWindowTitle(setup_.AppName + QStringLiteral(" - Setup")); }

void Page::SetForward(QPushButton* button) {
  forward_ = button;
  // As the default button it is pressed by Enter anywhere in the dialog; a disabled default button
  // ignores Enter.
  forward_->setDefault(true);
}

void Page::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes here only when the button is enabled; a disabled one, as on the terms page before
  // the user agrees, leaves Qt's usual first focus.
  if (forward_ && forward_->isEnabled()) forward_->setFocus();
}

void Page::FocusForward() {
  if (forward_ && forward_->isEnabled()) {
    forward_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Walks the focus chain from the page back round to the page itself. It takes the first control
  // that is visible, enabled, accepts Tab focus and belongs to this window. If none qualifies, the
  // focus stays where it was.
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == this) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Page::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only a change into the minimised state is acted on; restoring, maximising and other events
  // pass straight through.
  if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  // Once the window system has finished minimising, bring the page back.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Checked again when the queued call runs, because the page may have been hidden or
        // already restored in between.
        if (isVisible() && (windowState() & Qt::WindowMinimized)) showNormal();
      },
      Qt::QueuedConnection);
}

void SizeAndCentre(QWidget* window, int widthTwips, int heightTwips) {
  // Both sides are converted separately to pixels. For an available area at x 0 and 1920 wide, a
  // 352-pixel window gets x = (1920 - 352) / 2 = 784.
  const QSize size(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  window->setFixedSize(size);
  // Without a primary screen the fixed size is still set, but the window is left where the window
  // system puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  }
}

QString ArrayName(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QString DisplayText(const QString& text) {
  QString shown = text;
  // CR LF must be replaced before a lone CR. In the other order, CR LF would become two newlines
  // and show an empty line.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height) {
  // The frame is parented, so Qt deletes it with its parent; callers keep the pointer only to
  // place child controls in it.
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  PlaceTwips(frame, left, top, width, height);
  return frame;
}

QFont BoldFont() {
  // The face is requested by name, and the style hint lets Qt fall back to another sans-serif face
  // where it is missing. The size is given in pixels from 8.25 points, to match the pixel-based
  // layout.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(platform::PointsToPixels(8.25));
  font.setBold(true);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Plain text keeps a '<' in a product name from being read as markup; wrapping with top-left
  // alignment lets a long caption fill its fixed rectangle.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bold) label->setFont(BoldFont());
  label->setText(text);
  PlaceTwips(label, left, top, width, height);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  PlaceTwips(button, left, top, width, height);
  return button;
}

QProgressBar* MakeBar(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  // The range is fixed at 0 to 100, so callers step the value in percent.
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  PlaceTwips(bar, left, top, width, height);
  return bar;
}

}  // namespace halvorn::install
