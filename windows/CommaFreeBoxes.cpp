#include "CommaFreeBoxes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

#include "Model.h"
#include "WindowKit.h"

namespace halvorn::windows {

namespace {

constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kPeriod = QLatin1Char('.');

// `c` as a box of `rule` takes it. Control characters pass: in a key's text
// they are the key (Return, Backspace, Escape), not text.
QChar Filtered(QChar c, FreeText rule) {
  if (c == kComma) return kPeriod;
  if (rule == FreeText::Sayable && c.unicode() >= 0x20 && c.unicode() < 0x80)
    return QLatin1Char(SayableChar(static_cast<char>(c.unicode())));
  return c;
}

QString Filtered(QString text, FreeText rule) {
  for (QChar& c : text) c = Filtered(c, rule);
  return text;
}

// Hands `event` to `pass`, or a copy of it that types what the rule makes of
// its text. Typed text keeps the box's own undo steps this way.
template <class Pass>
void PassKey(QKeyEvent* event, FreeText rule, Pass pass) {
  const QString text = Filtered(event->text(), rule);
  if (text == event->text()) {
    pass(event);
    return;
  }
  // A single character names its key by its code, as Qt's punctuation keys
  // do ("." is Qt::Key_Period).
  const int key = text.size() == 1 ? text.front().unicode() : event->key();
  QKeyEvent filtered(event->type(), key, event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                     event->nativeModifiers(), text, event->isAutoRepeat(), event->count());
  pass(&filtered);
  event->setAccepted(filtered.isAccepted());
}

// The same for the text an input method commits; what it shows while
// composing is not the box's text yet.
template <class Pass>
void PassInput(QInputMethodEvent* event, FreeText rule, Pass pass) {
  const QString text = Filtered(event->commitString(), rule);
  if (text == event->commitString()) {
    pass(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(text, event->replacementStart(), event->replacementLength());
  pass(&filtered);
  event->setAccepted(filtered.isAccepted());
}

// Every change of a one-line box's text passes here, however it came: the
// box's rule holds, and a line break, a tab or any other control character
// becomes a blank, as the script file would write it.
class OneLineFilter : public QValidator {
 public:
  OneLineFilter(FreeText rule, QObject* parent) : QValidator(parent), rule_(rule) {}

  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& c : input) {
      if (c.unicode() < 0x20)
        c = QLatin1Char(' ');
      else
        c = Filtered(c, rule_);
    }
    return Acceptable;
  }

 private:
  FreeText rule_;
};

}  // namespace

QString CommasToPeriods(QString text) { return Filtered(std::move(text), FreeText::NoCommas); }

// ---------------------------------------------------------------- one line

CommaFreeLineEdit::CommaFreeLineEdit(QWidget* parent, FreeText rule) : platform::TextBox(parent), rule_(rule) {
  SetTextBoxLook(this);
  setValidator(new OneLineFilter(rule, this));
}

void CommaFreeLineEdit::keyPressEvent(QKeyEvent* event) {
  PassKey(event, rule_, [this](QKeyEvent* e) { platform::TextBox::keyPressEvent(e); });
}

void CommaFreeLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  PassInput(event, rule_, [this](QInputMethodEvent* e) { platform::TextBox::inputMethodEvent(e); });
}

// ---------------------------------------------------------------- many lines

CommaFreeTextEdit::CommaFreeTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  SetTextBoxLook(this);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

void CommaFreeTextEdit::keyPressEvent(QKeyEvent* event) {
  PassKey(event, FreeText::NoCommas, [this](QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); });
}

void CommaFreeTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  PassInput(event, FreeText::NoCommas, [this](QInputMethodEvent* e) { QPlainTextEdit::inputMethodEvent(e); });
}

void CommaFreeTextEdit::insertFromMimeData(const QMimeData* source) {
  // Only the plain text goes in, without its commas.
  QMimeData plain;
  plain.setText(CommasToPeriods(source->text()));
  QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace halvorn::windows
