#include "KeyCaptureBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWheelEvent>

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
    case KeyCaptureBox::kBackButton: return 4;
    case KeyCaptureBox::kForwardButton: return 5;
    default: return 0;
  }
}

// MouseDown's Button for the button a press is about; 0 for a button the
// box does not take.
int ButtonValue(Qt::MouseButton button) {
  switch (button) {
    case Qt::BackButton: return KeyCaptureBox::kBackButton;
    case Qt::ForwardButton: return KeyCaptureBox::kForwardButton;
    default: return xp::ButtonMask(button);
  }
}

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

  if (checkOnKeyPress_) CheckKey();
  KeyAscii = 0;
}

void KeyCaptureBox::KeyUp(int& KeyCode, int, bool Keypad) {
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

void KeyCaptureBox::WheelStep(bool Up) { setText(Up ? QStringLiteral("MWHEELUP") : QStringLiteral("MWHEELDOWN")); }

void KeyCaptureBox::LostFocus() { tag_ = QStringLiteral("0"); }

void KeyCaptureBox::TakePendingRelease() {
  releaseTimer_->stop();
  if (!pending_) return;
  const Release release = *pending_;
  pending_.reset();
  if (!ReleaseCounts()) return;
  int code = release.code;
  KeyUp(code, release.shift, release.keypad);
}

void KeyCaptureBox::ForgetKeysDown() {
  keysDown_.clear();
  foreignRelease_.reset();
}

bool KeyCaptureBox::EditorCovered() const {
  // The modal window on top blocks the editor from the moment it shows until
  // it hides; the window system may give it the focus only later, or not at
  // all.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != window();
}

bool KeyCaptureBox::ReleaseCounts() const {
  const QWidget* editor = window();
  // The editor was shown and is hidden now: it is closing. The focus leaves
  // the box as the editor hides, before its hide event, and settles a
  // release still waiting then; the key was let go to close the editor, or
  // just before, and a question now would stand over no editor at all.
  const bool editorClosing = editor->testAttribute(Qt::WA_WState_ExplicitShowHide) && editor->isHidden();
  // A window of the program stands over the editor: a message of its "Add",
  // a question, another dialog. The key may have been let go to close that
  // window; a question now would stand over it, about a key its user no
  // longer thinks of, or (were the window system to put it there) behind
  // it, blocking every window of the program.
  const bool editorCovered = EditorCovered();
  return !editorClosing && !editorCovered;
}

quint64 KeyCaptureBox::KeyIdentity(const QKeyEvent& event) {
  // The key code of a shifted key may change between its press and its
  // release (Shift+1 goes down as "!" and may come up as "1"); the
  // keyboard's code does not. Keys made up without one go by their key code.
  if (const quint32 scan = event.nativeScanCode()) return scan;
  return (quint64{1} << 32) | static_cast<quint32>(event.key());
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
  const quint64 identity = KeyIdentity(*event);
  if (event->isAutoRepeat()) {
    // The repeat of a key that went down elsewhere is not the box's.
    if (!keysDown_.contains(identity)) return;
  } else if (foreignRelease_ && foreignRelease_->first == identity && event->timestamp() != 0 &&
             event->timestamp() == foreignRelease_->second) {
    // The unmarked repeat of such a key: its press comes at the moment of
    // the release before it.
    return;
  } else {
    keysDown_.insert(identity);
  }
  foreignRelease_.reset();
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
  const quint64 identity = KeyIdentity(*event);
  if (!keysDown_.remove(identity)) {
    // Its press went to another window: it names and asks nothing.
    foreignRelease_ = std::make_pair(identity, event->timestamp());
    return;
  }
  TakePendingRelease();
  pending_ = Release{event->key(), event->timestamp(), platform::VirtualKeyCode(*event),
                     xp::ShiftMask(event->modifiers()), platform::IsKeypadKey(*event)};
  releaseTimer_->start();
}

void KeyCaptureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  TakePendingRelease();
  // The left, right and middle buttons and the two side buttons reach the
  // box; the others neither name a button nor arm it.
  const int button = ButtonValue(event->button());
  if (button == 0) return;
  const xp::MouseArgs a = xp::ButtonArgs(*event);
  MouseDown(button, a.Shift, a.X, a.Y);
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

void KeyCaptureBox::wheelEvent(QWheelEvent* event) {
  event->accept();
  // Over the box that has the focus only; a sideways step names nothing.
  const int steps = event->angleDelta().y();
  if (!hasFocus() || steps == 0) return;
  TakePendingRelease();
  WheelStep(steps > 0);
}

void KeyCaptureBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Keys still held as the focus leaves are no longer the box's: when they
  // come up, here or after the focus has come back, they name and ask
  // nothing.
  ForgetKeysDown();
  // A key let go just before the focus moved on still counts, here, as far
  // as the rules for a release let it: not as the editor closes, nor once a
  // window of the program covers it.
  TakePendingRelease();
  // A window over the editor (the box's own question above all) takes the
  // focus only until it is answered: the box stays armed for the click that
  // comes back to it.
  if (!EditorCovered()) LostFocus();
}

void KeyCaptureBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

void KeyCaptureBox::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace halvorn::windows
