// The editors' drop-down lists: the design text, picking by code and by the
// user, when Click is raised, what typing may and may not do, and the width
// of the open list.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "CatalogueList.h"

using halvorn::windows::CatalogueList;

class TestCatalogueList : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;

  CatalogueList* Make(CatalogueList::Typing typing) {
    window_ = std::make_unique<QWidget>();
    auto* list = new CatalogueList(window_.get(), "CMB_List", "-[Select]-", typing);
    list->AddEntries({"Cover Me", "You Take The Point", "Hold This Position"});
    list->setGeometry(10, 10, 200, 21);
    window_->show();
    return list;
  }

 private slots:
  void cleanup() { window_.reset(); }

  void opensWithNothingPickedAndItsDesignText_data() {
    QTest::addColumn<int>("typing");
    QTest::newRow("free") << int(CatalogueList::Typing::Free);
    QTest::newRow("discarded") << int(CatalogueList::Typing::Discarded);
  }

  void opensWithNothingPickedAndItsDesignText() {
    QFETCH(int, typing);
    CatalogueList* list = Make(CatalogueList::Typing(typing));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->ListIndex(), -1);
    QCOMPARE(list->Text(), QString("-[Select]-"));
    QCOMPARE(list->objectName(), QString("CMB_List"));
  }

  // One Click for every change of entry, by code or by the user, and for the
  // user's pick of the entry already picked; none for typing or filling.
  void clickOncePerPick() {
    CatalogueList* list = Make(CatalogueList::Typing::Free);
    QSignalSpy clicks(list, &CatalogueList::Click);
    list->AddEntries({"Regroup Team"});
    QCOMPARE(clicks.count(), 0);

    QVERIFY(list->PickText("You Take The Point"));
    QCOMPARE(list->ListIndex(), 1);
    QCOMPARE(clicks.count(), 1);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // the user picks the next entry
    QCOMPARE(list->Text(), QString("Hold This Position"));
    QCOMPARE(clicks.count(), 2);

    QTest::keyClicks(list, "x");
    QCOMPARE(clicks.count(), 2);
    emit list->activated(2);  // the user picks the same entry from the open list
    QCOMPARE(clicks.count(), 3);

    QVERIFY(!list->PickText("hold this position"));  // exact text only
    QCOMPARE(list->ListIndex(), -1);
    QCOMPARE(list->Text(), QString("-[Select]-"));
    QCOMPARE(clicks.count(), 4);
    list->SetListIndex(-1);  // no change, no Click
    QCOMPARE(clicks.count(), 4);
  }

  void freeTypingChangesOnlyTheText() {
    CatalogueList* list = Make(CatalogueList::Typing::Free);
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, "Cov");
    QCOMPARE(list->Text(), QString("Cov"));  // no completion
    QTest::keyClicks(list, "er Me");
    // Return picks no entry, not even the one the text names.
    QSignalSpy clicks(list, &CatalogueList::Click);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(list->Text(), QString("Cover Me"));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->ListIndex(), -1);
  }

  // Nothing typed, pasted or deleted reaches a list that discards typing.
  void discardedTypingChangesNothing() {
    CatalogueList* list = Make(CatalogueList::Typing::Discarded);
    list->setFocus();
    QApplication::clipboard()->setText("pasted");
    QTest::keyClicks(list, "abc");
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(list->Text(), QString("-[Select]-"));
    QCOMPARE(list->ListIndex(), -1);
    // Picking still works.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->Text(), QString("Cover Me"));
  }

  // A click on the field opens the list where typing is discarded; where the
  // user may type, it places the cursor and leaves the list closed.
  void clickOnTheFieldOpensAListThatTakesNoTyping() {
    for (auto typing : {CatalogueList::Typing::Discarded, CatalogueList::Typing::Free}) {
      CatalogueList* list = Make(typing);
      QTest::mouseClick(list->lineEdit(), Qt::LeftButton, {}, QPoint(10, 8));
      if (typing == CatalogueList::Typing::Discarded) {
        QTRY_VERIFY(list->view()->isVisible());
        list->hidePopup();
      } else {
        QTest::qWait(50);
        QVERIFY(!list->view()->isVisible());
      }
      QCOMPARE(list->ListIndex(), -1);
    }
  }

  // A picked entry too long for the field shows from its first letter.
  void aLongPickShowsItsStart() {
    CatalogueList* list = Make(CatalogueList::Typing::Discarded);
    list->AddEntries({"Quick-Change Weapon Script (Secondary)"});
    list->setGeometry(10, 10, 80, 21);
    list->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->Text(), QString("Quick-Change Weapon Script (Secondary)"));
    QCOMPARE(list->lineEdit()->cursorPosition(), 0);
    list->SetListIndex(3);
    QCOMPARE(list->lineEdit()->cursorPosition(), 0);
  }

  // The open list shows its longest entry whole, even in a narrow list.
  void openListFitsItsLongestEntry() {
    CatalogueList* list = Make(CatalogueList::Typing::Discarded);
    list->AddEntries({"Quick-Change Weapon Script (Secondary)"});
    list->setGeometry(10, 10, 60, 21);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const int longest = view->sizeHintForIndex(view->model()->index(3, 0)).width();
    QVERIFY2(view->viewport()->width() >= longest,
             qPrintable(QString("%1 < %2").arg(view->viewport()->width()).arg(longest)));
    QCOMPARE(view->textElideMode(), Qt::ElideNone);
    list->hidePopup();
  }
};

QTEST_MAIN(TestCatalogueList)
#include "tst_cataloguelist.moc"
