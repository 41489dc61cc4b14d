// The message box and the yes/no prompt: texts, answers, placement and the
// prompt that stays loaded.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "App.h"
#include "MainWindow.h"
#include "MessageWindows.h"
#include "ModalDriver.h"
#include "TestCases.h"
#include "QtText.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

// What a dialog looked like while it was open.
struct Seen {
  QString name;
  QString caption;
  QString message;
  QRect geometry;
  bool fixedSingle = false;
  bool replyVisible = true;
  QPointer<QWidget> window;
};

Seen Look(QWidget* dlg) {
  Seen s;
  s.window = dlg;
  s.name = dlg->objectName();
  s.geometry = dlg->geometry();
  if (auto* frame = dlg->findChild<xp::XpCanvas*>(QStringLiteral("xp_canvas1"))) {
    s.caption = frame->Caption();
    s.fixedSingle = frame->Fixed_Single();
  }
  if (auto* msg = dlg->findChild<QLabel*>(QStringLiteral("LBL_Msg"))) s.message = msg->text();
  if (auto* reply = dlg->findChild<QLabel*>(QStringLiteral("LBL_Reply"))) s.replyVisible = reply->isVisible();
  return s;
}

// Looks at the next modal window into `seen`, then clicks its `button`.
void LookThenClick(Seen& seen, const char* button) {
  OnNextModal([&seen, button](QWidget* dlg) {
    seen = Look(dlg);
    Click(dlg, button);
  });
}

QPoint CentreOver(const QRect& main, QSize own) {
  return QPoint(main.x() + main.width() / 2 - own.width() / 2, main.y() + main.height() / 2 - own.height() / 2);
}

}  // namespace

class TestMessageWindows : public FreshAppTestCase {
  Q_OBJECT

 private slots:
  // The program icon is painted once for the whole run: the main window and
  // every fresh message box and prompt show the very same icon and frame
  // picture, so a window that closes leaves no picture of its own behind.
  void everyWindowSharesTheOneProgramIcon() {
    MainWindow* main = app_->Main();
    const qint64 icon = main->windowIcon().cacheKey();
    const qint64 frameIcon = main->xp_canvas1->Icon().cacheKey();
    QVERIFY(!main->xp_canvas1->Icon().isNull());
    for (int i = 0; i < 3; ++i) {
      MsgBoxWindow box(*app_);
      QCOMPARE(box.windowIcon().cacheKey(), icon);
      QCOMPARE(box.Frame()->Icon().cacheKey(), frameIcon);
      PromptWindow prompt(*app_);
      QCOMPARE(prompt.windowIcon().cacheKey(), icon);
      QCOMPARE(prompt.Frame()->Icon().cacheKey(), frameIcon);
    }
  }

  void messageShowsItsTextOverTheMainWindowAndContinueCloses() {
    QVERIFY(!app_->MainLoaded());
    Seen seen;
    OnNextModal([&](QWidget* dlg) {
      seen = Look(dlg);
      Click(dlg, "CMD_Continue");
    });
    model_->ShowMessage("First line.\r\n\r\nThird line.");

    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(seen.name, QString("FRM_MsgBox"));
    QCOMPARE(seen.caption, QString("Message"));
    QVERIFY(seen.fixedSingle);
    QCOMPARE(seen.message, QString("First line.\n\nThird line."));
    QCOMPARE(seen.geometry.size(), QSize(281, 185));  // 4215 x 2775 twips
    // Loading the box loaded the main window to centre over it.
    QVERIFY(app_->MainLoaded());
    QVERIFY(!app_->Main()->isVisible());
    QCOMPARE(seen.geometry.topLeft(), CentreOver(app_->Main()->geometry(), seen.geometry.size()));
    // Unloaded after Continue.
    QVERIFY(seen.window.isNull());
  }

  // A text longer than the label's design height is shown whole: the label,
  // the panel and the window grow by as much as the wrapped text needs, the
  // button moves down with them, and the box stays centred over the main
  // window.
  void aLongMessageMakesTheWindowTallerAndShowsEveryWord() {
    std::string longText;
    for (int i = 0; i < 200; ++i) longText += "word ";
    QSize labelSize;
    bool wraps = false;
    int neededHeight = 0;
    QRect button;
    QRect geometry;
    OnNextModal([&](QWidget* dlg) {
      auto* label = dlg->findChild<QLabel*>("LBL_Msg");
      labelSize = label->size();
      wraps = label->wordWrap();
      neededHeight = label->fontMetrics()
                         .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text())
                         .height();
      button = Find(dlg, "CMD_Continue")->geometry();
      geometry = dlg->geometry();
      QCOMPARE(label->textFormat(), Qt::PlainText);
      Click(dlg, "CMD_Continue");
    });
    model_->ShowMessage("<b>not bold</b> " + longText);
    QVERIFY(wraps);
    QCOMPARE(labelSize.width(), 201);  // 3015 twips
    QVERIFY(neededHeight > 105);        // more than the design's 1575 twips
    QVERIFY(labelSize.height() >= neededHeight);
    const int grow = labelSize.height() - 105;
    QCOMPARE(geometry.size(), QSize(281, 185 + grow));
    QCOMPARE(button.top(), 144 + grow);  // 2160 twips, below the text
    QCOMPARE(geometry.topLeft(), CentreOver(app_->Main()->geometry(), geometry.size()));
  }

  // The prompt that stays loaded fits each question: a long one makes it
  // taller about its centre, a short one gives it its design size and place
  // again.
  void thePromptFitsEachQuestion() {
    std::string longText;
    for (int i = 0; i < 120; ++i) longText += "word ";
    Seen first, second, third;
    LookThenClick(first, "CMD_Yes");
    LookThenClick(second, "CMD_No");
    LookThenClick(third, "CMD_Yes");
    QCOMPARE(model_->Prompt("short"), std::string("1"));
    QCOMPARE(model_->Prompt(longText), std::string("0"));
    QCOMPARE(model_->Prompt("short again"), std::string("1"));
    QCOMPARE(first.geometry.size(), QSize(281, 185));
    QVERIFY(second.geometry.height() > 185);
    QVERIFY(qAbs(second.geometry.center().y() - first.geometry.center().y()) <= 1);
    QCOMPARE(third.geometry, first.geometry);
  }

  void everyMessageIsAFreshWindowPlacedOverTheMainWindowWhereItIsNow() {
    MainWindow* main = app_->Main();
    main->move(40, 30);
    Seen first, second;
    OnNextModal([&](QWidget* dlg) {
      first = Look(dlg);
      Click(dlg, "CMD_Continue");
    });
    model_->ShowMessage("one");
    main->move(300, 200);
    OnNextModal([&](QWidget* dlg) {
      second = Look(dlg);
      Click(dlg, "CMD_Continue");
    });
    model_->ShowMessage("two");
    QCOMPARE(first.geometry.topLeft(), CentreOver(QRect(QPoint(40, 30), main->size()), first.geometry.size()));
    QCOMPARE(second.geometry.topLeft(), CentreOver(main->geometry(), second.geometry.size()));
    QCOMPARE(second.message, QString("two"));
  }

  void messageClosedByTheWindowSystemSimplyEnds() {
    OnNextModal([](QWidget* dlg) { CloseByWindowSystem(dlg); });
    model_->ShowMessage("bye");
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY(!QApplication::activeModalWidget());
  }

  void promptAnswersYesThenNo() {
    Seen first, second;
    LookThenClick(first, "CMD_Yes");
    LookThenClick(second, "CMD_No");
    QCOMPARE(model_->Prompt("Save?\r\nReally?"), std::string("1"));
    QCOMPARE(model_->Prompt("Again?"), std::string("0"));

    QCOMPARE(first.name, QString("FRM_PromptBox"));
    QCOMPARE(first.caption, QString("Prompt"));
    QVERIFY(first.fixedSingle);
    QVERIFY(!first.replyVisible);
    QCOMPARE(first.message, QString("Save?\nReally?"));
    QCOMPARE(second.message, QString("Again?"));
    // One window, kept loaded and hidden after each answer.
    QCOMPARE(first.window.data(), second.window.data());
    QVERIFY(app_->Prompt() != nullptr);
    QCOMPARE(static_cast<QWidget*>(app_->Prompt()), first.window.data());
    QVERIFY(!app_->Prompt()->isVisible());
    QCOMPARE(app_->Prompt()->Reply(), QString("0"));
  }

  void promptAnswersNoThenYes() {
    ClickOnNextModal("CMD_No");
    ClickOnNextModal("CMD_Yes");
    QCOMPARE(model_->Prompt("a"), std::string("0"));
    QCOMPARE(model_->Prompt("b"), std::string("1"));
  }

  void promptKeepsWhereItWasFirstPlaced() {
    MainWindow* main = app_->Main();
    main->move(50, 60);
    Seen first, second;
    OnNextModal([&](QWidget* dlg) {
      first = Look(dlg);
      Click(dlg, "CMD_Yes");
    });
    model_->Prompt("first");
    main->move(400, 300);
    OnNextModal([&](QWidget* dlg) {
      second = Look(dlg);
      Click(dlg, "CMD_Yes");
    });
    model_->Prompt("second");
    QCOMPARE(first.geometry.topLeft(), CentreOver(QRect(QPoint(50, 60), main->size()), first.geometry.size()));
    QCOMPARE(second.geometry.topLeft(), first.geometry.topLeft());
  }

  void promptClosedByTheWindowSystemAnswersNo() {
    ClickOnNextModal("CMD_Yes");
    QCOMPARE(model_->Prompt("yes first"), std::string("1"));
    OnNextModal([](QWidget* dlg) { CloseByWindowSystem(dlg); });
    QCOMPARE(model_->Prompt("then closed"), std::string("0"));
    // The prompt is there again, hidden, with its first answer, and still answers.
    QVERIFY(app_->Prompt() != nullptr);
    QVERIFY(!app_->Prompt()->isVisible());
    ClickOnNextModal("CMD_Yes");
    QCOMPARE(model_->Prompt("and again"), std::string("1"));
  }

  // Escape stands for the button that changes nothing: Continue in the
  // message box, No in the prompt. The buttons take keys of their own, so
  // it holds wherever the focus is.
  void escapeAnswersWithTheCautiousButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("on the first button") << "first";
    QTest::newRow("on the frame") << "xp_canvas1";
  }

  void escapeAnswersWithTheCautiousButton() {
    QFETCH(QString, focus);
    // Presses Escape on the focused control; a window still open afterwards
    // is closed by its first button, so a wrong answer shows.
    const auto escape = [focus](const QString& first, bool& closed) {
      OnNextModal([focus, first, &closed](QWidget* dlg) {
        // A key reaches the window that has the focus, which the window
        // system may give it some time after it shows.
        QVERIFY(WaitForFocus(dlg));
        QWidget* target = Find(dlg, focus == "first" ? first : focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        closed = !dlg->isVisible();
        if (!closed) Click(dlg, first);
      });
    };
    bool messageClosed = false;
    escape("CMD_Continue", messageClosed);
    model_->ShowMessage("Escape me");
    QVERIFY(messageClosed);

    ClickOnNextModal("CMD_Yes");
    QCOMPARE(model_->Prompt("yes first"), std::string("1"));
    bool promptClosed = false;
    escape("CMD_Yes", promptClosed);
    QCOMPARE(model_->Prompt("then Escape"), std::string("0"));
    QVERIFY(promptClosed);
    // Hidden, not closed: the one prompt of the run is kept.
    QVERIFY(app_->Prompt() != nullptr);
    QVERIFY(!app_->Prompt()->isVisible());
  }

  void promptAnswerTakesCodePageText() {
    Seen seen;
    OnNextModal([&](QWidget* dlg) {
      seen = Look(dlg);
      Click(dlg, "CMD_No");
    });
    model_->Prompt("Caf\xe9?");
    QCOMPARE(seen.message, QString::fromUtf8("Café?"));
  }
};

QTEST_MAIN(TestMessageWindows)
#include "tst_messagewindows.moc"
