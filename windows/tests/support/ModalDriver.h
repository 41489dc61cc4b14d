#pragma once
// Test-only: answering the program's modal dialogs. A test lines up what the
// user does in each dialog that will open, then runs the code that opens
// them; every action runs on the next modal dialog that appears, in order.
//
//   OnNextModal([](QWidget* dlg) { Click(dlg, "CMD_Yes"); });
//   const std::string answer = app.ShowPromptBox("Quit?");
//
// Click() presses and releases the left mouse button at the centre of a named
// control, so the control's own press/release handling decides the click.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace halvorn::windows::test {

// The control named `name` in `root` (or `root` itself); fails the test when
// there is none.
inline QWidget* Find(QWidget* root, const QString& name) {
  if (!root) return nullptr;
  if (root->objectName() == name) return root;
  return root->findChild<QWidget*>(name);
}

// The top-level window named `name`, or nullptr.
inline QWidget* FindTopLevel(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

// Presses and releases the left mouse button at the centre of `control`.
inline void ClickWidget(QWidget* control) {
  if (!control) return;
  QPointer<QWidget> w(control);
  const QPointF centre(control->width() / 2.0, control->height() / 2.0);
  {
    QMouseEvent press(QEvent::MouseButtonPress, centre, QPointF(control->mapToGlobal(centre)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
  }
  if (!w) return;
  QMouseEvent release(QEvent::MouseButtonRelease, centre, QPointF(w->mapToGlobal(centre)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Clicks the control named `name` inside `root`; false when there is none.
inline bool Click(QWidget* root, const QString& name) {
  QWidget* control = Find(root, name);
  if (!control) {
    qWarning("no control named %s", qPrintable(name));
    return false;
  }
  ClickWidget(control);
  return true;
}

// Waits until the window system has given `window` the focus, so that the
// keys a person presses go to it; false when it has not within `ms`. (A
// window is "active" to QWindow already while the window it belongs to has
// the focus.)
inline bool WaitForFocus(QWidget* window, int ms = 5000) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, ms);
}

// Closes a window the way the window system's close command does.
inline void CloseByWindowSystem(QWidget* window) {
  if (window) window->close();
}

// The offscreen platform cannot shape windows and says so on every reshape
// of a skinned window; this drops that one warning and passes on the rest.
inline void QuietWindowMaskWarnings() {
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support setting window masks"))) return;
    if (previous) previous(type, context, text);
  });
}

// Runs queued actions on modal dialogs as they open. One driver serves the
// whole test program.
class ModalDriver : public QObject {
 public:
  using Action = std::function<void(QWidget*)>;

  static ModalDriver& Instance() {
    static ModalDriver* driver = new ModalDriver;
    return *driver;
  }

  // `action` runs on the next modal dialog that opens: one that is not the
  // dialog active when this is called, nor one an earlier action ran on while
  // it is still showing.
  void Add(Action action) {
    if (queue_.empty()) Watch(skip_, QApplication::activeModalWidget());
    queue_.push_back(std::move(action));
    if (!timer_.isActive()) timer_.start();
  }

  int Pending() const { return static_cast<int>(queue_.size()); }
  // Actions run so far.
  int Done() const { return done_; }

  void Clear() {
    queue_.clear();
    timer_.stop();
    Watch(handled_, nullptr);
    Watch(skip_, nullptr);
  }

 protected:
  // A dialog that hides is done with: when it shows again (the kept prompt),
  // it counts as a new one.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      if (watched == handled_) Watch(handled_, nullptr);
      if (watched == skip_) Watch(skip_, nullptr);
    }
    return false;
  }

 private:
  ModalDriver() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  }

  // Remembers `widget` in `slot` and hears when it hides (installing the
  // filter again on the same widget keeps one).
  void Watch(QPointer<QWidget>& slot, QWidget* widget) {
    slot = widget;
    if (widget) widget->installEventFilter(this);
  }

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == handled_ || modal == skip_ || queue_.empty()) return;

    Watch(handled_, modal);
    Action action = std::move(queue_.front());
    queue_.pop_front();
    if (queue_.empty()) timer_.stop();
    ++done_;
    // Run outside this timer's slot, so that a dialog the action opens (and
    // that blocks in its own loop) is still seen by the next poll.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [this, target, action = std::move(action)] {
      if (target) action(target);
      if (!queue_.empty() && !timer_.isActive()) timer_.start();
    });
  }

  QTimer timer_;
  std::deque<Action> queue_;
  QPointer<QWidget> handled_;
  QPointer<QWidget> skip_;
  int done_ = 0;
};

// Runs `action` on the next modal dialog that opens.
inline void OnNextModal(ModalDriver::Action action) { ModalDriver::Instance().Add(std::move(action)); }

// Clicks the named button on the next modal dialog that opens.
inline void ClickOnNextModal(const QString& name) {
  OnNextModal([name](QWidget* dialog) { Click(dialog, name); });
}

// Lines up: note the text of the next message box or prompt (its LBL_Msg),
// then press `button` on it.
inline void NoteNextModal(QString& text, const QString& button) {
  OnNextModal([&text, button](QWidget* box) {
    if (QWidget* label = Find(box, QStringLiteral("LBL_Msg"))) text = label->property("text").toString();
    Click(box, button);
  });
}
// The same for a message box, closed with "Continue".
inline void NoteNextMessage(QString& text) { NoteNextModal(text, QStringLiteral("CMD_Continue")); }
// The same for the yes/no prompt, answered Yes or No.
inline void AnswerNextPrompt(QString& text, bool yes) {
  NoteNextModal(text, yes ? QStringLiteral("CMD_Yes") : QStringLiteral("CMD_No"));
}

// Actions still waiting for their dialog.
inline int PendingModalActions() { return ModalDriver::Instance().Pending(); }
inline void ClearModalActions() { ModalDriver::Instance().Clear(); }

}  // namespace halvorn::windows::test
