// The system message boxes the setup shows: title, buttons, no icon, and
// line breaks from CR and LF.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Setup.h"

using namespace halvorn::install;

namespace {

// Runs `look` on the next message box once it shows, then presses `button`.
void OnNextBox(std::function<void(QMessageBox*)> look, QMessageBox::StandardButton button) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, look, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    look(box);
    box->button(button)->click();
  });
  timer->start();
}

}  // namespace

class TestMessageBoxes : public QObject {
  Q_OBJECT

 private slots:
  void question_data();
  void question();
  void message();
};

void TestMessageBoxes::question_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("yes");
  QTest::addRow("Yes") << int(QMessageBox::Yes) << true;
  QTest::addRow("No") << int(QMessageBox::No) << false;
}

void TestMessageBoxes::question() {
  QFETCH(int, button);
  QFETCH(bool, yes);
  MessageBoxUi ui;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Critical;
  QMessageBox::StandardButtons buttons;
  OnNextBox(
      [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
      },
      QMessageBox::StandardButton(button));
  QCOMPARE(ui.AskYesNo(nullptr, "Warning!", "one\rtwo\r\rthree"), yes);
  QCOMPARE(title, QStringLiteral("Warning!"));
  QCOMPARE(text, QStringLiteral("one\ntwo\n\nthree"));
  QCOMPARE(icon, QMessageBox::NoIcon);
  QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
}

void TestMessageBoxes::message() {
  MessageBoxUi ui;
  QString text;
  QMessageBox::StandardButtons buttons;
  OnNextBox(
      [&](QMessageBox* box) {
        text = box->text();
        buttons = box->standardButtons();
      },
      QMessageBox::Ok);
  ui.Tell(nullptr, "Warning!", "a <b>file</b>\n\nend\r\nline");
  QCOMPARE(text, QStringLiteral("a <b>file</b>\n\nend\nline"));  // shown as plain text
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
