/*
 * Qt Test suite for PropertyBag: keys match without regard to case, a read of a missing key
 * returns the given default, writing a value equal to the default removes the entry, and each read
 * or write is logged in order as "r:" or "w:" followed by the key as given.
 */
#include <QTest>

#include "PropertyBag.h"

using halvorn::platform::PropertyBag;

class TestPropertyBag : public QObject {
  Q_OBJECT
 private slots:
  void keysMatchWithoutRegardToCase() {
    const PropertyBag bag{{"fixed_single", true}, {"caption", "Main"}};
    QCOMPARE(bag.ReadProperty("Fixed_Single", false).toBool(), true);
    QCOMPARE(bag.ReadProperty("CAPTION", "x").toString(), QString("Main"));
    QCOMPARE(bag.ReadProperty("Icon", 7).toInt(), 7);
  }

  void writingTheDefaultStoresNothing() {
    PropertyBag bag;
    bag.WriteProperty("State", 0, 0);
    QCOMPARE(bag.Count(), 0);
    bag.WriteProperty("State", 1, 0);
    QVERIFY(bag.Contains("state"));
    // A different case of the same key still finds the entry, and writing the default value
    // removes it.
    bag.WriteProperty("STATE", 0, 0);  // back to the default drops the entry
    QCOMPARE(bag.Count(), 0);
  }

  void logsReadsAndWritesInOrder() {
    PropertyBag bag;
    bag.ReadProperty("State", 0);
    bag.WriteProperty("Enabled", true, true);
    bag.ReadProperty("Caption", "");
    QCOMPARE(bag.AccessLog(), QStringList({"r:State", "w:Enabled", "r:Caption"}));
  }
};

QTEST_MAIN(TestPropertyBag)
#include "tst_propertybag.moc"
