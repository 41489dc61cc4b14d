/*
 * Tests ReportListView, a three-column list that callers address by 1-based row position and
 * 1-based column, and whose QTreeWidget is reachable through View(). The tests cover append order,
 * reading and writing cells by position, refusal of cells outside the list, text kept as set but
 * shown on one line, and SetRows padding and per-row data. They also cover the selection rules on
 * append, refill and clear, mouse and keyboard selection, refused editing, and column widths given
 * in twips. Tests that send input show the list and wait until it is exposed; the others use the
 * list unshown.
 */
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "ReportListView.h"

using halvorn::platform::ReportListView;

namespace {

// The centre of a row on the view's viewport.
QPoint RowCentre(const ReportListView& list, int position) {
  // Positions are 1-based and the tree's items 0-based, hence the -1. The point is in viewport
  // coordinates, which is what clicks sent to the viewport expect, and it only has real geometry
  // once the list is shown.
  QTreeWidget* view = list.View();
  return view->visualItemRect(view->topLevelItem(position - 1)).center();
}

// Reads one column for every row through ItemText rather than the tree's items, so the comparisons
// check the list's own accessor.
QStringList Column(const ReportListView& list, int column) {
  QStringList texts;
  for (int p = 1; p <= list.Count(); ++p) texts << list.ItemText(p, column);
  return texts;
}

}  // namespace

class TestReportListView : public QObject {
  Q_OBJECT
 private slots:
  void rowsStayInTheOrderAppended() {
    ReportListView list;
    const QStringList keys{"Z", "A", "MOUSE1", "F12", "a"};
    // AddRow returns the new row's position, so the first append gives 1 and the fifth gives 5.
    // Any sorting, by case or by letters, would reorder these keys, which the check below catches.
    for (int i = 0; i < keys.size(); ++i) QCOMPARE(list.AddRow(keys[i]), i + 1);
    QCOMPARE(list.Count(), 5);
    QCOMPARE(Column(list, 1), keys);
    QVERIFY(!list.View()->isSortingEnabled());
  }

  void cellsAreSetAndReadByPosition() {
    ReportListView list;
    const int first = list.AddRow("Q");
    const int second = list.AddRow("E");
    QVERIFY(list.SetItemText(second, 2, "Chat Script"));
    QVERIFY(list.SetItemText(second, 3, "Say To Team: 'go'"));
    QVERIFY(list.SetItemText(first, 2, "Buy Script"));
    QCOMPARE(list.ItemText(1, 1), QString("Q"));
    QCOMPARE(list.ItemText(1, 2), QString("Buy Script"));
    // A cell never set reads back as an empty QString.
    QCOMPARE(list.ItemText(1, 3), QString());
    QCOMPARE(list.ItemText(2, 2), QString("Chat Script"));
    QCOMPARE(list.ItemText(2, 3), QString("Say To Team: 'go'"));
  }

  // Each row names a cell outside a two-row, three-column list: position 0, -1 or 3, or column 0
  // or 4.
  void cellsOutsideTheListAreRefused_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("column");
    QTest::newRow("position 0") << 0 << 1;
    QTest::newRow("past the last row") << 3 << 1;
    QTest::newRow("negative position") << -1 << 2;
    QTest::newRow("column 0") << 1 << 0;
    QTest::newRow("column 4") << 1 << 4;
  }
  void cellsOutsideTheListAreRefused() {
    QFETCH(int, position);
    QFETCH(int, column);
    ReportListView list;
    list.SetRows({{"A", "Buy Script", "x"}, {"B", "Radio Script", "y"}});
    // A refused write returns false, reads back empty and leaves every existing cell as it was.
    QVERIFY(!list.SetItemText(position, column, "changed"));
    QCOMPARE(list.ItemText(position, column), QString());
    QCOMPARE(Column(list, 1), QStringList({"A", "B"}));
    QCOMPARE(Column(list, 2), QStringList({"Buy Script", "Radio Script"}));
    QCOMPARE(Column(list, 3), QStringList({"x", "y"}));
  }

  void textsArePlainAndKeptAsSet() {
    ReportListView list;
    const QString markup = "<b>bold</b> &amp; <i>x</i>";
    list.AddRow(markup);
    // ItemText gives back the line break unchanged, but the tree's cell, column 3 being tree
    // column 2, shows \r and \n as one space each: "one  two" with two spaces. Markup is shown as
    // plain text.
    list.SetItemText(1, 3, "one\r\ntwo");
    QCOMPARE(list.ItemText(1, 1), markup);
    QCOMPARE(list.ItemText(1, 3), QString("one\r\ntwo"));
    // What the row shows is the text itself, on one line.
    QCOMPARE(list.View()->topLevelItem(0)->text(0), markup);
    QCOMPARE(list.View()->topLevelItem(0)->text(2), QString("one  two"));
  }

  void clearEmptiesTheList() {
    ReportListView list;
    list.SetRows({{"A"}, {"B"}});
    list.Clear();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.SelectedPosition(), 0);
    QCOMPARE(list.ItemText(1, 1), QString());
    // After Clear the positions start again from 1, and 0 means no row is selected.
    QCOMPARE(list.AddRow("C"), 1);
  }

  void setRowsFillsMissingColumnsWithNothing() {
    ReportListView list;
    // Cells past the third are dropped and missing cells become empty. An empty row still adds a
    // row of three empty cells.
    list.SetRows({{"A", "Buy Script", "AK", "extra"}, {"B"}, {}});
    QCOMPARE(list.Count(), 3);
    QCOMPARE(Column(list, 1), QStringList({"A", "B", ""}));
    QCOMPARE(Column(list, 2), QStringList({"Buy Script", "", ""}));
    QCOMPARE(Column(list, 3), QStringList({"AK", "", ""}));
  }

  void eachRowKeepsTheDataItWasGiven() {
    ReportListView list;
    // The data list is shorter than the rows, so row 3 gets an invalid QVariant, as do positions 0
    // and 4 outside the list.
    list.SetRows({{"A"}, {"B"}, {"C"}}, {QVariant(10), QVariant(20)});
    QCOMPARE(list.RowData(1), QVariant(10));
    QCOMPARE(list.RowData(2), QVariant(20));
    QVERIFY(!list.RowData(3).isValid());  // given nothing
    QVERIFY(!list.RowData(0).isValid());
    QVERIFY(!list.RowData(4).isValid());
    // A refill replaces the data with the rows; a row appended alone has none.
    list.SetRows({{"D"}}, {QVariant(30)});
    QCOMPARE(list.RowData(1), QVariant(30));
    QVERIFY(!list.RowData(2).isValid());
    list.AddRow("E");
    QVERIFY(!list.RowData(2).isValid());
    list.SetItemText(1, 2, "changed");
    QCOMPARE(list.RowData(1), QVariant(30));
  }

  void anEmptyListHasNoSelection() {
    ReportListView list;
    QCOMPARE(list.SelectedPosition(), 0);
    // SelectRow returns false when no row stands at the position.
    QVERIFY(!list.SelectRow(1));
  }

  void theFirstRowAppendedIsSelected() {
    ReportListView list;
    list.AddRow("A");
    QCOMPARE(list.SelectedPosition(), 1);
    list.AddRow("B");
    list.AddRow("C");
    // Only the first append selects; later appends leave the selection on row 1.
    QCOMPARE(list.SelectedPosition(), 1);
  }

  void selectRowSelectsByPosition() {
    ReportListView list;
    list.SetRows({{"A"}, {"B"}, {"C"}});
    QVERIFY(list.SelectRow(3));
    QCOMPARE(list.SelectedPosition(), 3);
    // Exactly one tree item is selected.
    QCOMPARE(list.View()->selectedItems().size(), 1);
    // Row 4 does not exist, so the call is refused and the selection stays on 3. SelectRow(0) is
    // accepted and clears the selection.
    QVERIFY(!list.SelectRow(4));
    QCOMPARE(list.SelectedPosition(), 3);
    QVERIFY(list.SelectRow(0));
    QCOMPARE(list.SelectedPosition(), 0);
  }

  // A refill selects the row it is told: the last row when the list got
  // shorter, the first when told nothing.
  void aRefilledListSelectsTheRowItIsTold_data() {
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("expected");
    // Five rows with row 4 selected before each refill. For example, select 5 with 4 rows gives
    // row 4. Select 0 gives row 1, unlike SelectRow(0), which clears. The overload without a row
    // gives 1, not the old 4, even though row 4 still exists.
    QTest::newRow("within the rows") << 3 << 5 << 3;
    QTest::newRow("one row fewer, middle") << 2 << 4 << 2;
    QTest::newRow("past the last row") << 5 << 4 << 4;
    QTest::newRow("first row") << 1 << 4 << 1;
    QTest::newRow("below the first row") << 0 << 4 << 1;
    QTest::newRow("told nothing") << -1 << 4 << 1;
  }
  void aRefilledListSelectsTheRowItIsTold() {
    QFETCH(int, select);
    QFETCH(int, rowsAfter);
    QFETCH(int, expected);
    ReportListView list;
    list.SetRows({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    list.SelectRow(4);
    QList<QStringList> rows;
    for (int i = 0; i < rowsAfter; ++i) rows.append({QString::number(i)});
    // A negative select stands for calling SetRows without a row, to test its default.
    if (select < 0)
      list.SetRows(rows);
    else
      list.SetRows(rows, {}, select);
    QCOMPARE(list.SelectedPosition(), expected);
  }

  // The rows of a cleared list may stand for other things: the row at the
  // old selection's place is not selected again just because it is there.
  void aClearedListForgetsItsSelection() {
    ReportListView list;
    list.SetRows({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    list.SelectRow(3);
    list.Clear();
    for (const char* key : {"F", "G", "H", "J"}) list.AddRow(key);
    // Row 3 exists again after four appends, yet the first appended row gets the selection, as in
    // a new list.
    QCOMPARE(list.SelectedPosition(), 1);
  }

  void clickingARowSelectsIt() {
    ReportListView list;
    // A fixed 400 x 200 size leaves room below three rows, so (10, 190) falls on empty viewport.
    list.resize(400, 200);
    list.SetRows({{"A"}, {"B"}, {"C"}});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
    QCOMPARE(list.SelectedPosition(), 2);
    // Neither empty space nor a control-click takes the selection away.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, QPoint(10, 190));
    QCOMPARE(list.SelectedPosition(), 2);
    // A control-click on the selected row leaves it selected, and a control-click on another row
    // moves the selection there.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 2));
    QCOMPARE(list.SelectedPosition(), 2);
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 3));
    QCOMPARE(list.SelectedPosition(), 3);
  }

  void theKeyboardMovesTheSelection() {
    ReportListView list;
    list.resize(400, 200);
    list.SetRows({{"A"}, {"B"}, {"C"}, {"D"}});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Starts from the row 1 selection that SetRows made, so two Down presses reach row 3.
    list.setFocus();
    QTest::keyClick(list.View(), Qt::Key_Down);
    QTest::keyClick(list.View(), Qt::Key_Down);
    QCOMPARE(list.SelectedPosition(), 3);
    QTest::keyClick(list.View(), Qt::Key_End);
    QCOMPARE(list.SelectedPosition(), 4);
    QTest::keyClick(list.View(), Qt::Key_Up);
    QCOMPARE(list.SelectedPosition(), 3);
    QTest::keyClick(list.View(), Qt::Key_Home);
    QCOMPARE(list.SelectedPosition(), 1);
  }

  void rowsCannotBeEdited() {
    ReportListView list;
    list.resize(400, 200);
    list.SetRows({{"A", "Buy Script", "x"}});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Click, double-click, F2 and Return do not open an editor, so the typed "zz" never reaches
    // the cell.
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    QTest::mouseDClick(list.View()->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    QTest::keyClick(list.View(), Qt::Key_F2);
    QTest::keyClicks(list.View(), "zz");
    QTest::keyClick(list.View(), Qt::Key_Return);
    QCOMPARE(list.ItemText(1, 1), QString("A"));
    QVERIFY(!(list.View()->topLevelItem(0)->flags() & Qt::ItemIsEditable));
  }

  void columnWidthsAreSetInTwips_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // At 15 twips per pixel, 800 twips is 53.33 pixels and is kept as 53, 1400 as 93, 4400 as 293
    // and 7400 as 493.
    QTest::newRow("bind key") << 1 << 800 << 53;
    QTest::newRow("script type") << 2 << 1400 << 93;
    QTest::newRow("details") << 3 << 4400 << 293;
    QTest::newRow("details, wider window") << 3 << 4400 + 3000 << 493;
    QTest::newRow("zero") << 2 << 0 << 0;
  }
  void columnWidthsAreSetInTwips() {
    QFETCH(int, column);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    ReportListView list;
    list.SetColumnWidthTwips(column, twips);
    QCOMPARE(list.View()->header()->sectionSize(column - 1), pixels);
    // The width reads back from the whole pixels, so 800 twips reads as 795, because the fraction
    // is not kept. Column 1 is header section 0.
    QCOMPARE(list.ColumnWidthTwips(column), pixels * 15);
  }

  void theListShowsNoHeaderOfItsOwn() {
    ReportListView list;
    // The tree keeps its three columns while its header is hidden.
    QCOMPARE(list.View()->columnCount(), 3);
    QVERIFY(list.View()->isHeaderHidden());
  }
};

QTEST_MAIN(TestReportListView)
#include "tst_reportlistview.moc"
