// The help viewer: the reading rule of the help files, the topics, a missing
// file, scrolling, and closing.
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "App.h"
#include "Artwork.h"
#include "HelpWindow.h"
#include "ModalDriver.h"
#include "OnScreen.h"
#include "StartupFixture.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;

namespace {

// Holds the fixture by reference and builds an App on its model. The constructor points AppPath at
// the program folder, the same folder under which the fixture's Help writes the topic files.
struct Viewer {
  explicit Viewer(StartupFolders& f) : folders(f) { f.model.AppPath = f.model.ProgramFolder; }
  StartupFolders& folders;
  App app{folders.model};
};

// Reads the label's text, not what is painted. The label shows line ends as "\n", while
// ReadHelpText returns "\r\n".
QString Shown(const HelpWindow& help) { return help.LBL_Help->text(); }

}  // namespace

class TestHelp : public DialogTestCase {
  Q_OBJECT

 private slots:
  void readingRule_data();
  void readingRule();
  void layoutAndNames();
  void opensOnTheFirstTopic();
  void topicsReplaceTheText();
  void topicSwitchLeavesNoTrace();
  void missingTopicIsEmpty();
  void textIsPlain();
  void longTextScrolls();
  void continueCloses();
  void escapeCloses();
  void shippedTextsShowNoHomeTilde();
  void opensFromTheProgram();
};

// Each row pairs the bytes written to a help file with the bytes ReadHelpText must return.
// Example: "a~b~c\r\n" comes back as "a,b,c\r\n", because a tilde stands for a comma. A real comma
// instead splits the line into two. A quoted field keeps its comma and loses the quotes. Bytes
// above 127 pass through unchanged, and a last line with no line end still gets "\r\n".
void TestHelp::readingRule_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("shown");

  QTest::newRow("tildes become commas") << QByteArray("a~b~c\r\n") << QByteArray("a,b,c\r\n");
  QTest::newRow("a real comma splits the line")
      << QByteArray("first part,second part\r\n") << QByteArray("first part\r\nsecond part\r\n");
  QTest::newRow("empty line kept") << QByteArray("one\r\n\r\ntwo\r\n") << QByteArray("one\r\n\r\ntwo\r\n");
  QTest::newRow("last line without line end") << QByteArray("abc") << QByteArray("abc\r\n");
  QTest::newRow("quoted field loses its quotes")
      << QByteArray("\"say, hello\"\r\nnext\r\n") << QByteArray("say, hello\r\nnext\r\n");
  QTest::newRow("bytes of the code page kept") << QByteArray("caf\xe9~ na\xefve\r\n") << QByteArray("caf\xe9, na\xefve\r\n");
  QTest::newRow("empty file") << QByteArray() << QByteArray();
}

// Calls the static reader directly on the file path, without building any window. It then compares
// raw bytes, so the line ends and code-page bytes are checked exactly.
void TestHelp::readingRule() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, shown);
  StartupFolders f;
  f.Help(QStringLiteral("topic.txt"), file);

  const std::string text = HelpWindow::ReadHelpText(f.model.ProgramFolder + "help/topic.txt");
  QCOMPARE(QByteArray::fromStdString(text), shown);
}

void TestHelp::layoutAndNames() {
  StartupFolders f;
  Viewer v(f);
  HelpWindow help(v.app);

  QCOMPARE(help.objectName(), QStringLiteral("FRM_Help"));
  // The window size is in pixels, while GeometryTwips gives the design rectangles in twips.
  QCOMPARE(help.size(), QSize(529, 449));
  QCOMPARE(help.Frame()->Caption(), QStringLiteral("Help"));
  QVERIFY(help.Frame()->Fixed_Single());
  QCOMPARE(help.Shape1->Colour(), QColor(Qt::white));
  QCOMPARE(GeometryTwips(help.Shape1), QRect(2160, 240, 5775, 6495));
  QCOMPARE(help.Image1->Picture().size(), kHelpSidebarSize);
  const QStringList captions{QStringLiteral("About"), QStringLiteral("Script Types"), QStringLiteral("Configuring CS"),
                             QStringLiteral("Credits")};
  // The four topic buttons are stacked 480 twips apart from a top of 1080. For example,
  // CMD_Topics_2 sits at 1080 + 2 * 480 = 2040.
  for (int i = 0; i < 4; ++i) {
    auto* button = help.findChild<xp::XpCmdButton*>(QStringLiteral("CMD_Topics_%1").arg(i));
    QVERIFY(button);
    QCOMPARE(button->Caption(), captions[i]);
    QCOMPARE(GeometryTwips(button), QRect(360, 1080 + 480 * i, 1455, 375));
  }
  auto* cont = help.findChild<xp::XpCmdButton*>(QStringLiteral("CMD_Continue"));
  QVERIFY(cont);
  QCOMPARE(GeometryTwips(cont), QRect(6480, 6120, 1215, 375));
  // The label's design rectangle is what shows the text.
  QVERIFY(help.findChild<QLabel*>(QStringLiteral("LBL_Help")));
  QCOMPARE(GeometryTwips(help.HelpScroll), QRect(2280, 600, 5415, 5415));
}

void TestHelp::opensOnTheFirstTopic() {
  StartupFolders f;
  f.Help(QStringLiteral("about.txt"), "About Halvorn\r\n\r\nIt writes scripts~ fast.\r\n");
  Viewer v(f);

  HelpWindow help(v.app);

  // Only about.txt exists here, yet the text shows at construction with no click. That means the
  // first topic is loaded on opening. The tilde shows as a comma, and each "\r\n" as "\n".
  QCOMPARE(Shown(help), QStringLiteral("About Halvorn\n\nIt writes scripts, fast.\n"));
  QVERIFY(v.app.MainLoaded());  // placed over the main window
}

void TestHelp::topicsReplaceTheText() {
  StartupFolders f;
  const QStringList files{QStringLiteral("about.txt"), QStringLiteral("types.txt"), QStringLiteral("config.txt"),
                          QStringLiteral("credits.txt")};
  for (const QString& file : files) f.Help(file, "Topic " + file.toUtf8() + "\r\n");
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();

  // The buttons are clicked out of their order, so every click changes the topic. files[i] maps a
  // button to its file; for example, button 2 shows "Topic config.txt".
  for (int i : {2, 1, 3, 0}) {
    QVERIFY(Click(&help, QStringLiteral("CMD_Topics_%1").arg(i)));
    QCOMPARE(Shown(help), QStringLiteral("Topic ") + files[i] + QStringLiteral("\n"));
  }
  // Pressing the shown topic again shows it once.
  QVERIFY(Click(&help, QStringLiteral("CMD_Topics_0")));
  QCOMPARE(Shown(help), QStringLiteral("Topic about.txt\n"));
}

// Each topic's text replaces the one before on the screen too: what the
// panel showed of the old text is painted over, not drawn upon.
void TestHelp::topicSwitchLeavesNoTrace() {
  StartupFolders f;
  f.Help(QStringLiteral("about.txt"),
         "About Halvorn\r\n\r\nIt composes key-binding scripts~ saves them\r\nand links them into the game.\r\n");
  f.Help(QStringLiteral("credits.txt"), "Credits\r\n\r\nWritten by the Halvorn team~ with thanks\r\nto every tester.\r\nMore\r\n");
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();
  // Waits until the window is painted, so OnScreen grabs real pixels of the scroll area.
  QVERIFY(QTest::qWaitForWindowExposed(&help));

  const QImage about = xp::test::OnScreen(help.HelpScroll);
  QVERIFY(Click(&help, QStringLiteral("CMD_Topics_3")));
  const QImage credits = xp::test::OnScreen(help.HelpScroll);
  // Two different texts must paint differently. Without this, the final equality could pass even
  // if nothing were ever repainted.
  QVERIFY(credits != about);
  QVERIFY(Click(&help, QStringLiteral("CMD_Topics_0")));
  QVERIFY2(xp::test::OnScreen(help.HelpScroll) == about, "About, Credits, About does not show the first About");
}

void TestHelp::missingTopicIsEmpty() {
  StartupFolders f;
  f.Help(QStringLiteral("about.txt"), "About\r\n");
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();
  QCOMPARE(Shown(help), QStringLiteral("About\n"));

  // credits.txt was never written, so button 3 reads a missing file. The label then empties and
  // the viewer stays open.
  QVERIFY(Click(&help, QStringLiteral("CMD_Topics_3")));
  QCOMPARE(Shown(help), QString());
  QVERIFY(help.isVisible());
}

void TestHelp::textIsPlain() {
  StartupFolders f;
  f.Help(QStringLiteral("about.txt"), "<b>bold</b> &amp; <a href=x>link</a>\r\n");
  Viewer v(f);
  HelpWindow help(v.app);

  // Plain text format makes tags and entities show literally instead of being rendered.
  QCOMPARE(help.LBL_Help->textFormat(), Qt::PlainText);
  QCOMPARE(Shown(help), QStringLiteral("<b>bold</b> &amp; <a href=x>link</a>\n"));
}

void TestHelp::longTextScrolls() {
  StartupFolders f;
  QByteArray longText;
  // 120 lines are written so the text is taller than the scroll area, which the check of maximum()
  // > 0 confirms.
  for (int i = 1; i <= 120; ++i) longText += "Line " + QByteArray::number(i) + " of a long help text\r\n";
  f.Help(QStringLiteral("about.txt"), longText);
  f.Help(QStringLiteral("credits.txt"), "Short\r\n");
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();
  QVERIFY(QTest::qWaitForWindowExposed(&help));

  QScrollBar* bar = help.HelpScroll->verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  bar->setValue(bar->maximum());
  // Another topic starts at its top, and a short one needs no scrolling.
  QVERIFY(Click(&help, QStringLiteral("CMD_Topics_3")));
  // The scroll position is checked at once after the click. The new maximum is read only after
  // pending events have let the scroll area lay out the short text.
  QCOMPARE(bar->value(), 0);
  QApplication::processEvents();
  QCOMPARE(bar->maximum(), 0);
}

void TestHelp::continueCloses() {
  StartupFolders f;
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();

  QVERIFY(Click(&help, QStringLiteral("CMD_Continue")));
  QVERIFY(!help.isVisible());
}

// Escape closes the viewer, whichever of its buttons has the focus.
void TestHelp::escapeCloses() {
  StartupFolders f;
  Viewer v(f);
  HelpWindow help(v.app);
  help.show();
  // Waits for the window to be active so the focus set on the topic button actually takes.
  QVERIFY(QTest::qWaitForWindowActive(&help));
  help.CMD_Topics[2]->setFocus();
  // Escape is sent to a topic button rather than the window, so closing must not depend on
  // Continue having the focus.
  QTest::keyClick(help.CMD_Topics[2], Qt::Key_Escape);
  QVERIFY(!help.isVisible());
}

// The help texts that come with the program say what it shows: in the help
// file format "~" stands for a comma, so a "~" meant as the home folder
// shows as "," before a path.
void TestHelp::shippedTextsShowNoHomeTilde() {
  StartupFolders f;
  const QStringList files{QStringLiteral("about.txt"), QStringLiteral("types.txt"), QStringLiteral("config.txt"),
                          QStringLiteral("credits.txt")};
  for (const QString& file : files) {
    // Reads each help text from the shipped source folder named by HALVORN_HELP_SOURCE. It then
    // copies the text into the fixture's help folder, so the viewer shows exactly what is shipped.
    QFile shipped(QStringLiteral(HALVORN_HELP_SOURCE "/") + file);
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(file));
    f.Help(file, shipped.readAll());
  }
  Viewer v(f);
  HelpWindow help(v.app);
  for (int topic = 0; topic < 4; ++topic) {
    QVERIFY(Click(&help, QStringLiteral("CMD_Topics_%1").arg(topic)));
    const QString shown = Shown(help);
    // A home-folder "~" before a path would be read as a comma and show as ",/".
    QVERIFY2(!shown.contains(QStringLiteral(",/")), qPrintable(files[topic]));
    if (topic == 2) {
      // "Configuring CS" names both Steam folders, each as a path of its own.
      for (const QString& path : {QStringLiteral(".steam/steam/steamapps/common/Half-Life/cstrike"),
                                  QStringLiteral(".local/share/Steam/steamapps/common/Half-Life/cstrike")}) {
        bool found = false;
        // The line is trimmed, so indentation is allowed, but the path must be the whole line. A
        // path sharing a line with other words fails.
        for (const QString& line : shown.split(QLatin1Char('\n')))
          if (line.trimmed() == path) found = true;
        QVERIFY2(found, qPrintable(path));
      }
    }
  }
}

void TestHelp::opensFromTheProgram() {
  StartupFolders f;
  f.Help(QStringLiteral("about.txt"), "About\r\n");
  Viewer v(f);

  QString shown;
  // Queues an action for the next modal dialog: it records the label's text, then clicks Continue
  // so the modal call can return.
  OnNextModal([&shown](QWidget* dialog) {
    shown = dialog->findChild<QLabel*>(QStringLiteral("LBL_Help"))->text();
    Click(dialog, QStringLiteral("CMD_Continue"));
  });
  // Blocks until the queued action has closed the viewer, so shown is filled before the
  // comparison.
  v.app.ShowHelpViewer();

  QCOMPARE(shown, QStringLiteral("About\n"));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
