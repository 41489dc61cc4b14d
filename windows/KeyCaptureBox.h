#pragma once
// The key-capture box of the script editors, TXT_BindKey: a one-line box that
// cannot be typed into. A key press or a mouse click in it shows the game's
// name of that key or button in place of whatever it showed; every key release
// checks the key shown against the game's own bindings and the document's
// scripts (Model::CheckBindKey) and empties the box when the user declines.
//
// What the box shows after any event is one of: an upper-case letter, one
// accepted punctuation or digit character, a key name that
// Model::KeyCodeToName gives, "MOUSE1" to "MOUSE5" (left, right, middle, and
// the side buttons back and forward) or "MWHEELUP" / "MWHEELDOWN". The keys
// of the numeric keypad go by the game's keypad names ("KP_END", "KP_ENTER",
// ...) whatever the state of Num Lock; the character a keypad key types is
// not taken. Nothing else reaches the text: no typing, paste, drop, context
// menu, input method or undo. Escape and Return are keys like any other here
// and never close the editor; Tab still moves the focus on.
//
// Only keys pressed for the box count: a release names and checks its key
// only when the box saw that key go down and kept the focus since. A release
// whose press went to another window (the question the box asked, a message,
// the window that opened the editor) names nothing and asks nothing, and so
// do the repeats of such a key.
//
// A held key makes the window system repeat its press and release; only the
// last release counts. The window system marks the repeats, but may miss one
// when it is busy, so a release waits kRepeatWaitMs for a press of the same
// key at the same moment before it is taken as the key going up. Any other
// key, a mouse press, a wheel step or the focus moving on takes a waiting
// release at once. A release names and asks nothing once the editor has
// begun to close or another window of the program stands over it: the box
// never asks a question that the editor is not there to own
// (ReleaseCounts).
//
// Mouse capture is armed by a first press: Tag "0" (disarmed) makes the next
// press only arm the box, Tag "1" (armed) makes it name its button. Losing the
// focus to another control or window disarms; a window of the program over
// the editor (the box's own questions, the clash prompt and the F1/F2
// warning, above all) does not. A wheel step over the box while it
// has the focus names the wheel's direction, armed or not, and leaves the
// arming as it was. No button and no wheel step asks the clash question.
//
// Every editor places one; the editor's load sets Tag to "0" and, for an
// existing script, puts the stored key into the text.
#include <QFont>
#include <QLineEdit>
#include <QSet>
#include <QString>
#include <optional>

class QTimer;

namespace halvorn {
class Model;
}

namespace halvorn::windows {

class KeyCaptureBox : public QLineEdit {
  Q_OBJECT
 public:
  // Design size in twips.
  static constexpr int kWidthTwips = 1335;
  static constexpr int kHeightTwips = 285;
  // The longest key name ("KP_RIGHTARROW"). Only typing could be held to it,
  // and nothing is typed here; a stored key is shown whole, whatever its
  // length.
  static constexpr int kMaxLength = 13;
  // How long a release waits to be told apart from a repeat.
  static constexpr int kRepeatWaitMs = 50;
  // How far a key name too long for the box ("KP_RIGHTARROW") may be
  // narrowed, in percent of the font's width.
  static constexpr int kNarrowestStretch = 70;

  explicit KeyCaptureBox(Model& model, QWidget* parent = nullptr);

  // The arming flag: "0" disarmed, "1" armed.
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // The specialty editor's box runs the clash check on every key press too.
  void SetCheckOnKeyPress(bool on) { checkOnKeyPress_ = on; }
  bool ChecksOnKeyPress() const { return checkOnKeyPress_; }

  // The box's four handlers, as its events call them. KeyAscii and KeyCode
  // come back as 0: the key never reaches the text.
  // A character was typed (KeyAscii is its Windows-1252 code).
  void KeyPress(int& KeyAscii);
  // A key was released (KeyCode is its Windows key code, platform/KeyCodes;
  // Keypad marks a key of the numeric keypad).
  void KeyUp(int& KeyCode, int Shift, bool Keypad = false);
  // A mouse button went down over the box (1 left, 2 right, 4 middle, 8 the
  // back side button, 16 the forward side button).
  void MouseDown(int Button, int Shift, float X, float Y);
  // The wheel turned a step over the box while it has the focus (Up true:
  // away from the user).
  void WheelStep(bool Up);
  // The box lost the focus.
  void LostFocus();

  // The side buttons' values of MouseDown's Button.
  static constexpr int kBackButton = 8;
  static constexpr int kForwardButton = 16;

  // Whether a key release still waits to be told apart from a repeat, and
  // taking it as the key going up now (dropped, when it no longer counts:
  // ReleaseCounts).
  bool ReleasePending() const { return pending_.has_value(); }
  void TakePendingRelease();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Runs the clash check on the text shown; a declined key empties the box.
  void CheckKey();
  // Draws the text in the box's own font, or, when that is too wide for the
  // box, in the widest narrower face of it that fits, so that the whole name
  // stays in sight.
  void FitText();
  // Whether another window of the program stands over the editor: the
  // modal window on top is not the editor (a question of the box, a message,
  // a dialog). Losing the focus to it does not disarm, and a release settled
  // under it does not count.
  bool EditorCovered() const;
  // The rules for a release the box saw go down and come up, as it is
  // settled: whether it names and checks its key now.
  bool ReleaseCounts() const;
  // Forgets the keys seen going down.
  void ForgetKeysDown();

  // A release that may still turn out to be a repeat.
  struct Release {
    int key;
    quint64 timestamp;
    int code;
    int shift;
    bool keypad;
  };

  // A key as its press and its release both name it: the keyboard's own
  // code for it where the window system gives one.
  static quint64 KeyIdentity(const QKeyEvent& event);

  Model& model_;
  QFont designFont_;
  // The keys that went down in the box and have not come up.
  QSet<quint64> keysDown_;
  // The last release of a key that went down elsewhere, to know its
  // unmarked repeat's press.
  std::optional<std::pair<quint64, quint64>> foreignRelease_;  // key, timestamp
  QTimer* releaseTimer_ = nullptr;
  std::optional<Release> pending_;
  QString tag_;
  bool checkOnKeyPress_ = false;
};

}  // namespace halvorn::windows
