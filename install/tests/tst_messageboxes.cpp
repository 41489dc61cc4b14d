// The system message boxes the setup shows: title, buttons, no icon, line
// breaks from CR and LF, and the pages' look.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Fonts.h"
#include "Setup.h"

using namespace halvorn::install;

namespace {

// Runs `act` on the next message box once it shows.
void OnNextBox(std::function<void(QMessageBox*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(box);
  });
  timer->start();
}

// Runs `look` on the next message box once it shows, then presses `button`.
void OnNextBox(std::function<void(QMessageBox*)> look, QMessageBox::StandardButton button) {
  OnNextBox([look, button](QMessageBox* box) {
    look(box);
    box->button(button)->click();
  });
}

// A style that puts its icons on the buttons of dialogs, as some desktops'
// styles do.
class IconButtonsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// What a box looks like against the pages: its text's font, and the buttons
// that carry an icon.
struct Look {
  QFont font;
  QStringList iconButtons;
  void Take(QMessageBox* box) {
    font = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
    for (QAbstractButton* button : box->buttons())
      if (!button->icon().isNull()) iconButtons << button->text();
  }
  void Check() const {
    const QFont pages = halvorn::platform::SansSerifFont();
    QCOMPARE(font.family(), pages.family());
    QCOMPARE(font.pixelSize(), pages.pixelSize());
    QCOMPARE(iconButtons, QStringList());
  }
};

}  // namespace

class TestMessageBoxes : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    halvorn::platform::LoadFonts();
    QApplication::setStyle(new IconButtonsStyle);
  }
  void question_data();
  void question();
  void enterAnswersNo();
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
  Look look;
  OnNextBox(
      [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        look.Take(box);
      },
      QMessageBox::StandardButton(button));
  QCOMPARE(ui.AskYesNo(nullptr, "Warning!", "one\rtwo\r\rthree"), yes);
  QCOMPARE(title, QStringLiteral("Warning!"));
  QCOMPARE(text, QStringLiteral("one\ntwo\n\nthree"));
  QCOMPARE(icon, QMessageBox::NoIcon);
  QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
  look.Check();
}

// The setup's question is whether to end it: Enter, which a player may
// press once too often, keeps it going.
void TestMessageBoxes::enterAnswersNo() {
  MessageBoxUi ui;
  bool onNo = false;
  OnNextBox([&onNo](QMessageBox* box) {
    QWidget* focus = QApplication::focusWidget();
    onNo = focus == box->button(QMessageBox::No);
    QTest::keyClick(focus && focus->window() == box ? focus : box, Qt::Key_Return);
  });
  QVERIFY(!ui.AskYesNo(nullptr, "Warning!", "Abort?"));
  QVERIFY(onNo);
}

void TestMessageBoxes::message() {
  MessageBoxUi ui;
  QString text;
  QMessageBox::StandardButtons buttons;
  Look look;
  OnNextBox(
      [&](QMessageBox* box) {
        text = box->text();
        buttons = box->standardButtons();
        look.Take(box);
      },
      QMessageBox::Ok);
  ui.Tell(nullptr, "Warning!", "a <b>file</b>\n\nend\r\nline");
  QCOMPARE(text, QStringLiteral("a <b>file</b>\n\nend\nline"));  // shown as plain text
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  look.Check();
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
