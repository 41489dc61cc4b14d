#include "KeyCaptureBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "KeyCodes.h"
#include "Model.h"
#include "MouseArgs.h"
#include "QtText.h"
#include "WindowKit.h"

namespace halvorn::windows {

using platform::FromQString;
using platform::ToQString;

namespace {

bool IsLetter(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

// The punctuation and digit characters the game binds as typed: ' * + , - . /
// 0-9 ; = [ \ ] and `.
bool IsAcceptedCharacter(int k) {
  return k == 39 || (k >= 42 && k <= 57) || k == 59 || k == 61 || (k >= 91 && k <= 93) || k == 96;
}

// The game's number of a mouse button mask bit, 0 for none.
int GameButtonNumber(int button) {
  switch (button) {
    case xp::kLeftButton: return 1;
    case xp::kRightButton: return 2;
    case xp::kMiddleButton: return 3;
    default: return 0;
  }
}

// Counts the box's own questions in and out.
class Asking {
 public:
  explicit Asking(int& depth) : depth_(depth) { ++depth_; }
  ~Asking() { --depth_; }
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;

 private:
  int& depth_;
};

}  // namespace

KeyCaptureBox::KeyCaptureBox(Model& model, QWidget* parent) : QLineEdit(parent), model_(model), tag_() {
  SetTextBoxLook(this);
  designFont_ = font();
  setAlignment(Qt::AlignCenter);
  connect(this, &QLineEdit::textChanged, this, &KeyCaptureBox::FitText);
  // Nothing but the box's handlers writes the text.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAcceptDrops(false);
  setDragEnabled(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);

  releaseTimer_ = new QTimer(this);
  releaseTimer_->setSingleShot(true);
  releaseTimer_->setInterval(kRepeatWaitMs);
  connect(releaseTimer_, &QTimer::timeout, this, &KeyCaptureBox::TakePendingRelease);
}

// ---------------------------------------------------------------- handlers

void KeyCaptureBox::KeyPress(int& KeyAscii) {
  const int k = KeyAscii;
  if (IsLetter(k))
    setText(QString(QChar(k).toUpper()));
  else if (IsAcceptedCharacter(k))
    setText(QString(QChar(k)));
  // Every other character leaves the text as it was.

  if (checkOnKeyPress_) {
    const Asking asking(asking_);
    CheckKey();
  }
  KeyAscii = 0;
}

void KeyCaptureBox::KeyUp(int& KeyCode, int, bool Keypad) {
  const Asking asking(asking_);
  // F1 and F2 warn before they give their names.
  const std::string name = model_.KeyCodeToName(static_cast<int16_t>(KeyCode), Keypad);
  if (!name.empty()) setText(ToQString(name));
  // Every release checks what the box shows, whether or not it changed.
  CheckKey();
  KeyCode = 0;
}

void KeyCaptureBox::MouseDown(int Button, int, float, float) {
  if (tag_ == QLatin1String("1")) {
    if (const int number = GameButtonNumber(Button)) setText(QStringLiteral("MOUSE") + QString::number(number));
  }
  tag_ = QStringLiteral("1");
}

void KeyCaptureBox::LostFocus() { tag_ = QStringLiteral("0"); }

void KeyCaptureBox::TakePendingRelease() {
  releaseTimer_->stop();
  if (!pending_) return;
  const Release release = *pending_;
  pending_.reset();
  int code = release.code;
  KeyUp(code, release.shift, release.keypad);
}

void KeyCaptureBox::CheckKey() {
  if (model_.CheckBindKey(FromQString(text())) == 0) clear();
}

void KeyCaptureBox::FitText() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
  // The line edit keeps 2 pixels clear on either side and one for the cursor.
  const int room = contents.width() - 2 * 2 - 1;
  const QFont face = NarrowedToFit(designFont_, kNarrowestStretch, [this, room](const QFont& tried) {
    return QFontMetrics(tried).horizontalAdvance(text()) <= room;
  });
  if (face != font()) setFont(face);
}

// ---------------------------------------------------------------- events

bool KeyCaptureBox::event(QEvent* event) {
  // Every key belongs to the box while it has the focus: no shortcut of the
  // window takes one away.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  // Tab and Shift+Tab still move the focus on (QWidget::event).
  return QLineEdit::event(event);
}

void KeyCaptureBox::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (pending_) {
    // A repeat's press comes at the very moment of its release.
    const bool repeat =
        pending_->timestamp != 0 && event->timestamp() == pending_->timestamp && event->key() == pending_->key;
    if (repeat) {
      releaseTimer_->stop();
      pending_.reset();
    } else {
      TakePendingRelease();
    }
  }
  // Alt with a key is a command of the window system, not a character.
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier)) return;
  // A keypad key is a key of its own, whatever Num Lock makes it type: it is
  // named on release.
  if (platform::IsKeypadKey(*event)) return;
  int ascii = xp::KeyAscii(*event);
  if (ascii == 0) return;  // a key that types no character
  KeyPress(ascii);
}

void KeyCaptureBox::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  // A held key repeats its press and release; only the last release counts.
  if (event->isAutoRepeat()) return;
  TakePendingRelease();
  pending_ = Release{event->key(), event->timestamp(), platform::VirtualKeyCode(*event),
                     xp::ShiftMask(event->modifiers()), platform::IsKeypadKey(*event)};
  releaseTimer_->start();
}

void KeyCaptureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  TakePendingRelease();
  // Only the left, right and middle buttons reach the box; the others
  // neither name a button nor arm it.
  const xp::MouseArgs a = xp::ButtonArgs(*event);
  if (a.Button == 0) return;
  MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void KeyCaptureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a quick double click is a press like the first.
  mousePressEvent(event);
}

void KeyCaptureBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void KeyCaptureBox::mouseReleaseEvent(QMouseEvent* event) {
  // No selection and no middle-button paste.
  event->accept();
}

void KeyCaptureBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (FocusTakenByQuestion()) return;
  // A key let go just before the focus moved still counts, here.
  TakePendingRelease();
  LostFocus();
}

bool KeyCaptureBox::FocusTakenByQuestion() const {
  if (asking_ > 0) return true;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != window() && modal->isVisible();
}

void KeyCaptureBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

void KeyCaptureBox::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace halvorn::windows
