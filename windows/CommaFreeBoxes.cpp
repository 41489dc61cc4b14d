#include "CommaFreeBoxes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

#include "WindowKit.h"

namespace halvorn::windows {

namespace {

constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kPeriod = QLatin1Char('.');

// Hands `event` to `pass`, or a copy of it that types periods for commas.
// Typed text keeps the box's own undo steps this way.
template <class Pass>
void PassKey(QKeyEvent* event, Pass pass) {
  if (!event->text().contains(kComma)) {
    pass(event);
    return;
  }
  QKeyEvent filtered(event->type(), event->key() == Qt::Key_Comma ? Qt::Key_Period : event->key(),
                     event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                     event->nativeModifiers(), CommasToPeriods(event->text()), event->isAutoRepeat(),
                     event->count());
  pass(&filtered);
  event->setAccepted(filtered.isAccepted());
}

// The same for the text an input method commits; what it shows while
// composing is not the box's text yet.
template <class Pass>
void PassInput(QInputMethodEvent* event, Pass pass) {
  if (!event->commitString().contains(kComma)) {
    pass(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(CommasToPeriods(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  pass(&filtered);
  event->setAccepted(filtered.isAccepted());
}

// Every change of a one-line box's text passes here, however it came: a
// comma becomes a period and a line break a blank.
class OneLineFilter : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& c : input) {
      if (c == kComma)
        c = kPeriod;
      else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        c = QLatin1Char(' ');
    }
    return Acceptable;
  }
};

}  // namespace

QString CommasToPeriods(QString text) {
  text.replace(kComma, kPeriod);
  return text;
}

// ---------------------------------------------------------------- one line

CommaFreeLineEdit::CommaFreeLineEdit(QWidget* parent) : platform::TextBox(parent) {
  SetTextBoxLook(this);
  setValidator(new OneLineFilter(this));
}

void CommaFreeLineEdit::keyPressEvent(QKeyEvent* event) {
  PassKey(event, [this](QKeyEvent* e) { platform::TextBox::keyPressEvent(e); });
}

void CommaFreeLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  PassInput(event, [this](QInputMethodEvent* e) { platform::TextBox::inputMethodEvent(e); });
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
  PassKey(event, [this](QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); });
}

void CommaFreeTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  PassInput(event, [this](QInputMethodEvent* e) { QPlainTextEdit::inputMethodEvent(e); });
}

void CommaFreeTextEdit::insertFromMimeData(const QMimeData* source) {
  // Only the plain text goes in, without its commas.
  QMimeData plain;
  plain.setText(CommasToPeriods(source->text()));
  QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace halvorn::windows
