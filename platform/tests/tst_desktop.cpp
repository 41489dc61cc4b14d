// Which of the program's windows counts as active.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "Desktop.h"

using namespace halvorn::platform;

namespace {

QWidget* ActivatedWindow(QWidget& w, const char* name, bool modal) {
  w.setObjectName(name);
  if (modal) w.setWindowModality(Qt::ApplicationModal);
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w) ? &w : nullptr;
}

}  // namespace

class TstDesktop : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { Desktop::ResetProviders(); }

  // A question asked from an editor closes: until the window system hands
  // activation back, the editor under it is still the window the user is in,
  // not "no window at all".
  void closingQuestionLeavesTheEditorUnderItActive() {
    QWidget main, editor, question;
    QVERIFY(ActivatedWindow(main, "main", false));
    QVERIFY(ActivatedWindow(editor, "editor", true));
    QVERIFY(ActivatedWindow(question, "question", true));
    QCOMPARE(Desktop::ActiveWindow(), &question);

    question.hide();
    QCOMPARE(Desktop::ActiveWindow(), &editor);
    QCoreApplication::processEvents();
    QCOMPARE(Desktop::ActiveWindow(), &editor);

    // With no modal window left and none active there is none.
    editor.hide();
    main.hide();
    QCoreApplication::processEvents();
    QCOMPARE(Desktop::ActiveWindow(), nullptr);
  }

  void aProviderDecides() {
    QWidget w;
    Desktop::SetActiveWindowProvider([&w] { return &w; });
    QCOMPARE(Desktop::ActiveWindow(), &w);
    Desktop::SetActiveWindowProvider([] { return nullptr; });
    QCOMPARE(Desktop::ActiveWindow(), nullptr);
  }
};

QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
