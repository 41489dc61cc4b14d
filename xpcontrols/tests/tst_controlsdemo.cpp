// The help button, check boxes, radio buttons and group frames together on a
// dialog's light panel.
#include <QLabel>
#include <QTest>

#include "ControlsDemo.h"
#include "MouseDriver.h"
#include "XpCanvas.h"
#include "XpCheckBox.h"
#include "XpGroupBox.h"
#include "XpHelp.h"
#include "XpRadioButton.h"

using namespace halvorn::xp;
using namespace halvorn::xp::test;

namespace {

QList<int> CheckCells(const QList<XpCheckBox*>& boxes) {
  QList<int> cells;
  for (const auto* b : boxes) cells << b->CurrentCell();
  return cells;
}

QList<int> RadioIndexes(const QList<XpRadioButton*>& radios) {
  QList<int> indexes;
  for (const auto* r : radios) indexes << r->CurrentIndex();
  return indexes;
}

}  // namespace

class TestControlsDemo : public QObject {
  Q_OBJECT

 private slots:
  void everyLookOnOneWindow() {
    FakeCursor cursor;  // away from the window
    ControlsDemo demo;
    QVERIFY(demo.ShowWithLooksHeld());

    QCOMPARE(CheckCells(demo.Checks()), QList<int>({0, 4, 8, 1, 6, 3, 7, 11}));
    QCOMPARE(RadioIndexes(demo.Radios()), QList<int>({0, 4, 1, 2, 3, 7}));
    QList<int> helpCells;
    for (const auto* h : demo.Helps()) helpCells << h->CurrentCell();
    QCOMPARE(helpCells, QList<int>({0, 1, 2, 0}));
    QVERIFY(!demo.Helps()[3]->Enabled());

    // Inside the frames: the disabled frame greys what it holds.
    QCOMPARE(RadioIndexes(demo.FramedRadios()), QList<int>({4, 0, 7}));
    QCOMPARE(CheckCells(demo.FramedChecks()), QList<int>({4, 8, 0, 7}));
    QCOMPARE(demo.Frames()[1]->BackColor(), 65535);
    QCOMPARE(demo.Frames()[2]->CaptionColour(), QColor(161, 161, 146));
    QCOMPARE(demo.Checks()[5]->CaptionColour(), QColor(161, 161, 146));
    QCOMPARE(demo.Checks()[0]->CaptionColour(), QColor(Qt::black));

    // Every caption fits its control.
    for (const auto* b : demo.Checks() + demo.FramedChecks())
      QVERIFY2(b->CaptionLabel()->geometry().right() < b->width(), qPrintable(b->Caption()));
    for (const auto* r : demo.Radios() + demo.FramedRadios())
      QVERIFY2(r->CaptionLabel()->geometry().right() < r->width(), qPrintable(r->Caption()));

    // One group for the whole window, frames and all.
    XpRadioButton* none = demo.FramedRadios()[1];
    Press(none, {4, 4});
    Release(none, {4, 4});
    QCOMPARE(RadioIndexes(demo.Radios()), QList<int>({0, 0, 0, 0, 3, 3}));
    QCOMPARE(RadioIndexes(demo.FramedRadios()), QList<int>({0, 4, 3}));
  }
};

QTEST_MAIN(TestControlsDemo)
#include "tst_controlsdemo.moc"
