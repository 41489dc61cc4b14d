// The buy-script editor: its layout and lists, the cost label, the checks of
// "Add" and what it stores, the restore of a stored row, the table limit, and
// the way from the main window's buttons into the editor and back.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "App.h"
#include "BuyEditor.h"
#include "CatalogueList.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "QtText.h"
#include "ReportListView.h"
#include "ScriptFixtures.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::SetRow;

namespace {

const std::string kSelect = "Please select weapon/equipment.";
const std::string kNoKey = "Please specify the key to which the script will be bound.";

// The picked state of the nine clip boxes as "0"/"1" characters.
QString Ticks(const BuyEditor& editor) {
  QString ticks;
  for (const QCheckBox* box : editor.CHK_Extras) ticks += box->isChecked() ? '1' : '0';
  return ticks;
}

}  // namespace

class TestBuyEditor : public EditorTestCase {
  Q_OBJECT

  // Types `text` into a list's field over what it shows.
  static void TypeInto(CatalogueList* list, const QString& text) {
    list->lineEdit()->selectAll();
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClicks(list, text);
    QCOMPARE(list->Text(), text);
  }

  // A full purchase: AWP with four extra clips, USP with two, and three
  // items in slots 1, 3 and 5; bound to the comma key.
  static void ChooseFullPurchase(BuyEditor& e) {
    Pick(e.CMB_Gun, "Arctic Warfare Magnum");
    for (int i : {0, 1, 2, 3}) e.CHK_Extras[i]->setChecked(true);
    Pick(e.CMB_Pistol, ".45 USP Tactical");
    for (int i : {5, 6}) e.CHK_Extras[i]->setChecked(true);
    Pick(e.CMB_Equipment[0], "Kevlar Vest & Helmet");
    Pick(e.CMB_Equipment[2], "HE Grenade");
    Pick(e.CMB_Equipment[4], "Defuse Kit");
    QVERIFY(Tap(e.TXT_BindKey, Qt::Key_Comma, ","));
  }

  // Fills buy row `row` with text that no editor would store.
  void FillJunk(int row) {
    for (int c = 1; c <= 10; ++c) model_->BuyScripts(row, c) = "junk" + std::to_string(c);
  }

 private slots:
  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 360, 3735, 6855);
    QTest::newRow("LBL_Captions_4") << "LBL_Captions_4" << QRect(840, 600, 915, 195);
    QTest::newRow("LBL_Cost") << "LBL_Cost" << QRect(1800, 600, 1695, 285);
    QTest::newRow("LBL_Captions_0") << "LBL_Captions_0" << QRect(240, 960, 2295, 255);
    QTest::newRow("CMB_Gun") << "CMB_Gun" << QRect(240, 1200, 3255, 315);
    QTest::newRow("CHK_Extras_0") << "CHK_Extras_0" << QRect(240, 1560, 1455, 255);
    QTest::newRow("CHK_Extras_3") << "CHK_Extras_3" << QRect(2040, 1560, 1455, 255);
    QTest::newRow("CHK_Extras_1") << "CHK_Extras_1" << QRect(240, 1800, 1455, 255);
    QTest::newRow("CHK_Extras_2") << "CHK_Extras_2" << QRect(240, 2040, 1455, 255);
    QTest::newRow("CHK_Extras_4") << "CHK_Extras_4" << QRect(2040, 2040, 1455, 255);
    QTest::newRow("LBL_Captions_1") << "LBL_Captions_1" << QRect(240, 2520, 2295, 255);
    QTest::newRow("CMB_Pistol") << "CMB_Pistol" << QRect(240, 2760, 3255, 315);
    QTest::newRow("CHK_Extras_5") << "CHK_Extras_5" << QRect(240, 3120, 1455, 255);
    QTest::newRow("CHK_Extras_7") << "CHK_Extras_7" << QRect(2040, 3120, 1455, 255);
    QTest::newRow("CHK_Extras_6") << "CHK_Extras_6" << QRect(240, 3360, 1455, 255);
    QTest::newRow("CHK_Extras_8") << "CHK_Extras_8" << QRect(2040, 3360, 1455, 255);
    QTest::newRow("LBL_Captions_5") << "LBL_Captions_5" << QRect(240, 3720, 2295, 255);
    QTest::newRow("CMB_Equipment_0") << "CMB_Equipment_0" << QRect(240, 3960, 3255, 315);
    QTest::newRow("CMB_Equipment_4") << "CMB_Equipment_4" << QRect(240, 5400, 3255, 315);
    QTest::newRow("LBL_Captions_2") << "LBL_Captions_2" << QRect(240, 6000, 1455, 255);
    QTest::newRow("TXT_BindKey") << "TXT_BindKey" << QRect(1680, 6000, 1335, 285);
    QTest::newRow("CMD_Add") << "CMD_Add" << QRect(840, 6600, 975, 375);
    QTest::newRow("CMD_Cancel") << "CMD_Cancel" << QRect(1920, 6600, 975, 375);
  }

  void controlsStandAtTheirDesignPlaces() { CheckDesignPlace<BuyEditor>(); }

  void windowTextsAndPlace() {
    BuyEditor editor(*app_);
    CheckWindow(editor, "FRM_Buy", "Buy Script", QSize(249, 481));

    QCOMPARE(editor.LBL_Captions[4]->text(), QString("Total Cost:"));
    QCOMPARE(editor.LBL_Captions[0]->text(), QString("Primary Weapons:"));
    QCOMPARE(editor.LBL_Captions[1]->text(), QString("Pistols:"));
    QCOMPARE(editor.LBL_Captions[5]->text(), QString("Equipment:"));
    QCOMPARE(editor.LBL_Captions[2]->text(), QString("Bind script to (key):"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$0"));
    for (int i = 0; i < 9; ++i)
      QCOMPARE(editor.CHK_Extras[i]->text(), QString(i == 4 ? "Max Ammo" : "Extra Ammo"));
    QCOMPARE(editor.TXT_BindKey->alignment(), Qt::AlignCenter);
  }

  void listsHoldTheirGroupsWithNothingPicked() {
    BuyEditor editor(*app_);
    const auto entries = [](const CatalogueList* list) {
      QStringList texts;
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
      return texts;
    };
    QCOMPARE(entries(editor.CMB_Gun),
             QStringList({"[-None-]", "M3 Super 90 Combat", "xm1014 Auto", "MP5 Navy", "Team Special Issue (TMP/Mac10)",
                          "FN P90", "UMP", "Light Rifle (AK47/Colt)", "Heavy (zoom) Rifle (SSG/AUG)",
                          "Steyr Scout Sniper Rifle", "Arctic Warfare Magnum", "Heavy Sniper Rifle (G3SG-1/SIG)",
                          "FN M249 PARA"}));
    QCOMPARE(entries(editor.CMB_Pistol), QStringList({"[-None-]", ".45 USP Tactical", "Glock 18", "Desert Eagle ",
                                                      "Sig p228 ", "Team Special Issue (Dual/5-7)"}));
    const QStringList equipment{"[-None-]",   "Kevlar Vest", "Kevlar Vest & Helmet", "Flashbang", "HE Grenade",
                                "Smoke Grenade", "Defuse Kit", "Night Vision Goggles"};
    for (const CatalogueList* list : editor.CMB_Equipment) QCOMPARE(entries(list), equipment);
    for (const CatalogueList* list : {editor.CMB_Gun, editor.CMB_Pistol}) {
      QCOMPARE(list->ListIndex(), -1);
      QCOMPARE(list->Text(), QString("[-None-]"));
      QVERIFY(list->isEditable());
    }
  }

  // ------------------------------------------------------------ cost

  void costLabel_data() {
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("pistol");
    QTest::addColumn<QStringList>("equipment");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QString>("cost");
    const QStringList none;
    QTest::newRow("nothing") << "" << "" << none << QList<int>{} << "$0";
    QTest::newRow("AK/Colt, two sides") << "Light Rifle (AK47/Colt)" << "" << none << QList<int>{}
                                        << "T-$2500 / Ct-$3100";
    QTest::newRow("AK/Colt and Desert Eagle") << "Light Rifle (AK47/Colt)" << "Desert Eagle " << none
                                              << QList<int>{} << "T-$3150 / Ct-$3750";
    QTest::newRow("AK/Colt, two clips") << "Light Rifle (AK47/Colt)" << "" << none << QList<int>{0, 3}
                                        << "T-$2660 / Ct-$3220";
    QTest::newRow("Max Ammo is six clips") << "Light Rifle (AK47/Colt)" << "" << none << QList<int>{4}
                                           << "T-$2980 / Ct-$3460";
    QTest::newRow("Max Ammo over extra boxes") << "Light Rifle (AK47/Colt)" << "" << none
                                               << QList<int>{0, 1, 2, 3, 4} << "T-$2980 / Ct-$3460";
    QTest::newRow("Glock, two clips") << "" << "Glock 18" << none << QList<int>{5, 8} << "$440";
    QTest::newRow("Scout, three clips") << "Steyr Scout Sniper Rifle" << "" << none << QList<int>{0, 1, 2}
                                        << "$2990";
    QTest::newRow("Dual/5-7, two clips") << "" << "Team Special Issue (Dual/5-7)" << none << QList<int>{5, 6}
                                         << "T-$1040 / Ct-$850";
    QTest::newRow("TMP/Mac10") << "Team Special Issue (TMP/Mac10)" << "" << none << QList<int>{} << "T-$1400 / Ct-$1250";
    QTest::newRow("SSG/AUG, same on both sides") << "Heavy (zoom) Rifle (SSG/AUG)" << "" << none << QList<int>{1}
                                                  << "T-$3560 / Ct-$3560";
    QTest::newRow("G3SG-1/SIG and USP") << "Heavy Sniper Rifle (G3SG-1/SIG)" << ".45 USP Tactical" << none
                                        << QList<int>{0, 5} << "T-$5605 / Ct-$4785";
    QTest::newRow("equipment only, one item twice")
        << "" << "" << QStringList{"Kevlar Vest & Helmet", "HE Grenade", "", "HE Grenade"} << QList<int>{}
        << "$1600";
    QTest::newRow("full purchase") << "Arctic Warfare Magnum" << ".45 USP Tactical"
                                   << QStringList{"Kevlar Vest & Helmet", "Flashbang", "HE Grenade", "Smoke Grenade",
                                                  "Defuse Kit"}
                                   << QList<int>{0, 1, 2, 3, 5, 6} << "$7800";
    QTest::newRow("clips without weapons cost nothing") << "" << "" << none << QList<int>{0, 1, 4, 5} << "$0";
  }

  void costLabel() {
    QFETCH(QString, gun);
    QFETCH(QString, pistol);
    QFETCH(QStringList, equipment);
    QFETCH(QList<int>, ticks);
    QFETCH(QString, cost);
    BuyEditor editor(*app_);
    if (!gun.isEmpty()) Pick(editor.CMB_Gun, gun);
    if (!pistol.isEmpty()) Pick(editor.CMB_Pistol, pistol);
    for (int e = 0; e < equipment.size(); ++e)
      if (!equipment[e].isEmpty()) Pick(editor.CMB_Equipment[e], equipment[e]);
    for (int i : ticks) editor.CHK_Extras[i]->click();
    QCOMPARE(editor.LBL_Cost->text(), cost);
    // Unticking and ticking again comes back to the same total.
    if (!ticks.isEmpty()) {
      editor.CHK_Extras[ticks.first()]->click();
      editor.CHK_Extras[ticks.first()]->click();
      QCOMPARE(editor.LBL_Cost->text(), cost);
    }
  }

  // Typing changes no total; the next pick or tick counts what the field names.
  void typingRecomputesNothingUntilTheNextClick() {
    BuyEditor editor(*app_);
    TypeInto(editor.CMB_Gun, "FN P90");
    QCOMPARE(editor.LBL_Cost->text(), QString("$0"));
    QCOMPARE(editor.CMB_Gun->ListIndex(), -1);
    editor.CHK_Extras[0]->click();
    QCOMPARE(editor.LBL_Cost->text(), QString("$2400"));
    // An equipment name typed as primary weapon is no primary weapon.
    TypeInto(editor.CMB_Gun, "HE Grenade");
    editor.CHK_Extras[0]->click();
    QCOMPARE(editor.LBL_Cost->text(), QString("$0"));
  }

  // Return in a list's field neither adds the typed text nor picks an entry.
  void returnInAListDoesNothing() {
    BuyEditor editor(*app_);
    TypeInto(editor.CMB_Gun, "FN P90");
    QTest::keyClick(editor.CMB_Gun, Qt::Key_Return);
    QTest::keyClick(editor.CMB_Gun->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(editor.CMB_Gun->count(), 13);
    QCOMPARE(editor.CMB_Gun->ListIndex(), -1);
    QCOMPARE(editor.CMB_Gun->Text(), QString("FN P90"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$0"));
  }

  // The user's picks: by the keyboard, and from the open list, also of the
  // entry already picked after typing over it.
  void userPicksRecompute() {
    BuyEditor editor(*app_);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    CatalogueList* gun = editor.CMB_Gun;
    gun->setFocus();
    QTest::keyClick(gun, Qt::Key_Down);
    QTest::keyClick(gun, Qt::Key_Down);
    QCOMPARE(gun->Text(), QString("M3 Super 90 Combat"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$1700"));

    TypeInto(gun, "UMP");
    QCOMPARE(editor.LBL_Cost->text(), QString("$1700"));
    gun->showPopup();
    QAbstractItemView* view = gun->view();
    QTRY_VERIFY(view->isVisible());
    // A freshly opened list takes no release for a moment.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex same = view->model()->index(1, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(same).center());
    QTRY_COMPARE(gun->Text(), QString("M3 Super 90 Combat"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$1700"));
    TypeInto(gun, "UMP");
    editor.CHK_Extras[0]->click();
    QCOMPARE(editor.LBL_Cost->text(), QString("$1725"));
    gun->showPopup();
    QTRY_VERIFY(view->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(same).center());
    QTRY_COMPARE(gun->Text(), QString("M3 Super 90 Combat"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$1765"));
    editor.hide();
  }

  // ------------------------------------------------------------ add

  // The first failing check shows its message; nothing is stored, the list is
  // not rebuilt and the editor stays open.
  void addChecksInOrder_data() {
    QTest::addColumn<QString>("pistol");
    QTest::addColumn<QString>("typedGun");  // a null text types nothing
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("message");
    const QString untyped;
    QTest::newRow("nothing, no key") << "" << untyped << false << QString::fromStdString(kSelect);
    QTest::newRow("nothing, a key") << "" << untyped << true << QString::fromStdString(kSelect);
    QTest::newRow("a pistol, no key") << "Glock 18" << untyped << false << QString::fromStdString(kNoKey);
    QTest::newRow("primary cleared by typing") << "" << "" << true << QString::fromStdString(kSelect);
    QTest::newRow("equipment typed as primary") << "" << "HE Grenade" << true << QString::fromStdString(kSelect);
    QTest::newRow("primary typed in another case") << "" << "fn p90" << true << QString::fromStdString(kSelect);
    QTest::newRow("primary typed exactly, no key") << "" << "FN P90" << false << QString::fromStdString(kNoKey);
  }

  void addChecksInOrder() {
    QFETCH(QString, pistol);
    QFETCH(QString, typedGun);
    QFETCH(bool, key);
    QFETCH(QString, message);
    FillJunk(1);
    model_->BuyEditIndex = 1;
    BuyEditor editor(*app_);
    if (!pistol.isEmpty()) Pick(editor.CMB_Pistol, pistol);
    if (!typedGun.isNull()) TypeInto(editor.CMB_Gun, typedGun);
    if (key) QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F5));
    const ScriptDocument before = *model_;

    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, message.toStdString());

    // Corrected, "Add" goes through.
    Pick(editor.CMB_Equipment[1], "Flashbang");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(ui_.messages.size(), std::size_t(1));
    QCOMPARE(int(model_->BuyCount), 1);
    QCOMPARE(model_->BuyScripts(1, 2), std::string("F6"));
    QCOMPARE(model_->BuyScripts(1, 7), std::string("83-Flashbang"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  void addStoresEveryColumnAndRebuildsTheList() {
    FillJunk(1);
    model_->BuyEditIndex = 1;
    BuyEditor editor(*app_);
    ChooseFullPurchase(editor);
    QVERIFY(Click(&editor, "CMD_Add"));
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->BuyCount), 1);
    const std::vector<std::string> expected = {"46-Arctic Warfare Magnum", ",", "4", "11-.45 USP Tactical", "2",
                                               "82-Kevlar Vest & Helmet", "", "84-HE Grenade", "", "86-Defuse Kit"};
    for (int c = 1; c <= 10; ++c) QCOMPARE(model_->BuyScripts(1, c), expected[static_cast<std::size_t>(c - 1)]);
    QCOMPARE(ui_.listFills, 1);
    QCOMPARE(ui_.list.size(), std::size_t(1));
    QCOMPARE(ui_.list[0].key, std::string(","));
    QCOMPARE(ui_.list[0].details, std::string("Arctic Warfare Magnum (4 Extra Clips) - .45 USP Tactical (2 Extra "
                                              "Clips) - Kevlar Vest & Helmet - HE Grenade - Defuse Kit"));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
  }

  void addWithMaxAmmoAndOnlyEquipment_data() {
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QString>("primaryClips");
    QTest::addColumn<QString>("pistolClips");
    QTest::newRow("max ammo") << "UMP" << QList<int>{4} << "6" << "0";
    QTest::newRow("max ammo over extra boxes") << "UMP" << QList<int>{0, 1, 4} << "6" << "0";
    QTest::newRow("only equipment") << "" << QList<int>{} << "0" << "0";
    QTest::newRow("only equipment, clips ticked") << "" << QList<int>{0, 1, 5} << "2" << "1";
  }

  void addWithMaxAmmoAndOnlyEquipment() {
    QFETCH(QString, gun);
    QFETCH(QList<int>, ticks);
    QFETCH(QString, primaryClips);
    QFETCH(QString, pistolClips);
    model_->BuyEditIndex = 1;
    BuyEditor editor(*app_);
    if (!gun.isEmpty()) Pick(editor.CMB_Gun, gun);
    for (int i : ticks) editor.CHK_Extras[i]->click();
    Pick(editor.CMB_Equipment[3], "Night Vision Goggles");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_N, "n"));
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(model_->BuyScripts(1, 1), gun.isEmpty() ? std::string() : std::string("35-UMP"));
    QCOMPARE(model_->BuyScripts(1, 2), std::string("N"));
    QCOMPARE(model_->BuyScripts(1, 3), primaryClips.toStdString());
    QCOMPARE(model_->BuyScripts(1, 4), std::string());
    QCOMPARE(model_->BuyScripts(1, 5), pistolClips.toStdString());
    QCOMPARE(model_->BuyScripts(1, 9), std::string("87-Night Vision Goggles"));
  }

  // An edited row keeps its place and the count; only its cells change.
  void addOverAnExistingRowKeepsTheCount() {
    for (int r = 1; r <= 3; ++r) FillJunk(r);
    model_->BuyCount = 3;
    model_->BuyEditIndex = 2;
    const ScriptTable<10> before = model_->BuyScripts;
    BuyEditor editor(*app_);
    Pick(editor.CMB_Pistol, "Glock 18");
    TypeInto(editor.CMB_Equipment[0], "Kevlar Vest");
    QVERIFY(Click(&editor, "CMD_Add"));  // the row's key is kept
    QVERIFY(ui_.messages.empty());
    QCOMPARE(int(model_->BuyCount), 3);
    const std::vector<std::string> expected = {"", "junk2", "0", "12-Glock 18", "0", "81-Kevlar Vest", "", "", "", ""};
    for (int c = 1; c <= 10; ++c) {
      QCOMPARE(model_->BuyScripts(2, c), expected[static_cast<std::size_t>(c - 1)]);
      QCOMPARE(model_->BuyScripts(1, c), before(1, c));
      QCOMPARE(model_->BuyScripts(3, c), before(3, c));
    }
  }

  // What the script file says for a stored row.
  void storedRowIsWrittenToTheFile() {
    model_->BuyEditIndex = 1;
    BuyEditor editor(*app_);
    ChooseFullPurchase(editor);
    QVERIFY(Click(&editor, "CMD_Add"));
    model_->BuyEditIndex = 2;
    BuyEditor second(*app_);
    Pick(second.CMB_Gun, "Light Rifle (AK47/Colt)");
    second.CHK_Extras[4]->click();
    QVERIFY(Tap(second.TXT_BindKey, Qt::Key_Q, "q"));
    QVERIFY(Click(&second, "CMD_Add"));

    // The header, the 27 fixed aliases, then the rows.
    CheckScriptFile("// Buy Scripts -002",
                    {"alias buy001 \"gun46; mcl; mcl; mcl; ammo1; ammo1; ammo1; ammo1; gun11; mcl; mcl; mcl; "
                     "ammo2; ammo2; gun82; gun84; gun86; mcl; mcl; mcl\"",
                     "bind \",\" \"buy001\"",
                     "alias buy002 \"gun41; mcl; mcl; mcl; ammo1; ammo1; ammo1; ammo1; ammo1; ammo1; mcl; mcl; "
                     "mcl\"",
                     "bind \"q\" \"buy002\""},
                    27);
    // The AWP the first script buys is an alias of the file.
    CheckScriptFile("alias gun45 \"buy; menuselect 4; menuselect 5\"",
                    {"alias gun46 \"buy; menuselect 4; menuselect 6\""});
  }

  // ------------------------------------------------------------ restore

  void restoreOfClipCounts_data() {
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("pistol");
    QTest::addColumn<QString>("ticks");  // boxes 0 to 8
    QTest::addColumn<QString>("storedAgain");
    QTest::newRow("none") << "0" << "0" << "000000000" << "0/0";
    QTest::newRow("empty cells") << "" << "" << "000000000" << "0/0";
    QTest::newRow("one") << "1" << "1" << "100001000" << "1/1";
    QTest::newRow("two") << "2" << "2" << "110001100" << "2/2";
    QTest::newRow("three") << "3" << "3" << "111001110" << "3/3";
    QTest::newRow("four") << "4" << "4" << "111101111" << "4/4";
    QTest::newRow("five shows four") << "5" << "5" << "111101111" << "4/4";
    QTest::newRow("six is max ammo") << "6" << "6" << "000011111" << "6/4";
    QTest::newRow("three digits") << "006" << "002" << "000011100" << "6/2";
    QTest::newRow("not a number") << "x" << "-1" << "000000000" << "0/0";
  }

  void restoreOfClipCounts() {
    QFETCH(QString, primary);
    QFETCH(QString, pistol);
    QFETCH(QString, ticks);
    QFETCH(QString, storedAgain);
    SetRow(model_->BuyScripts, 1,
           {"33-FN P90", "K", primary.toStdString(), "12-Glock 18", pistol.toStdString(), "83-Flashbang"});
    model_->BuyCount = 1;
    model_->BuyEditIndex = 1;
    BuyEditor editor(*app_);
    QCOMPARE(Ticks(editor), ticks);
    QVERIFY(Click(&editor, "CMD_Add"));
    QCOMPARE(QString::fromStdString(model_->BuyScripts(1, 3) + "/" + model_->BuyScripts(1, 5)), storedAgain);
  }

  void restoreShowsTheRowAsStored() {
    SetRow(model_->BuyScripts, 1, {"41-Light Rifle (AK47/Colt)", "MOUSE2", "2", "13-Desert Eagle ", "1", "",
                                   "85-Smoke Grenade", "", "", "87-Night Vision Goggles"});
    SetRow(model_->BuyScripts, 2, {"84-HE Grenade", "KP_RIGHTARROW", "0", "99-Ray Gun", "0", "81-Kevlar Vest"});
    model_->BuyCount = 2;
    model_->BuyEditIndex = 1;
    {
      BuyEditor editor(*app_);
      QCOMPARE(editor.CMB_Gun->Text(), QString("Light Rifle (AK47/Colt)"));
      QCOMPARE(editor.CMB_Gun->ListIndex(), 7);
      QCOMPARE(editor.CMB_Pistol->Text(), QString("Desert Eagle "));
      QCOMPARE(editor.CMB_Equipment[0]->Text(), QString("[-None-]"));
      QCOMPARE(editor.CMB_Equipment[0]->ListIndex(), -1);
      QCOMPARE(editor.CMB_Equipment[1]->Text(), QString("Smoke Grenade"));
      QCOMPARE(editor.CMB_Equipment[4]->Text(), QString("Night Vision Goggles"));
      QCOMPARE(editor.TXT_BindKey->text(), QString("MOUSE2"));
      QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
      // 2500 + 2 x 80 + 650 + 40 + 300 + 1250, and on the CT side 3100 + 2 x 60.
      QCOMPARE(editor.LBL_Cost->text(), QString("T-$4900 / Ct-$5460"));
      const ScriptTable<10> before = model_->BuyScripts;
      QVERIFY(Click(&editor, "CMD_Add"));
      QVERIFY(model_->BuyScripts == before);
    }
    // Texts that name nothing of their list's group show the list as new.
    model_->BuyEditIndex = 2;
    BuyEditor editor(*app_);
    QCOMPARE(editor.CMB_Gun->ListIndex(), -1);
    QCOMPARE(editor.CMB_Gun->Text(), QString("[-None-]"));
    QCOMPARE(editor.CMB_Pistol->ListIndex(), -1);
    QCOMPARE(editor.CMB_Pistol->Text(), QString("[-None-]"));
    QCOMPARE(editor.CMB_Equipment[0]->Text(), QString("Kevlar Vest"));
    QCOMPARE(editor.TXT_BindKey->text(), QString("KP_RIGHTARROW"));
    QCOMPARE(editor.LBL_Cost->text(), QString("$650"));
  }

  // ------------------------------------------------------------ limits and cancel

  void addPastTheLastRowIsRefused() {
    FillTable(ScriptKind::Buy);
    const ScriptDocument before = *model_;
    BuyEditor editor(*app_);
    Pick(editor.CMB_Gun, "UMP");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F9));
    QVERIFY(Click(&editor, "CMD_Add"));
    CheckRefused(editor, before, "This script already holds 100 buy scripts, the most it can hold.");
  }

  void cancelAndEscapeStoreNothing() {
    FillJunk(1);
    model_->BuyCount = 1;
    model_->BuyEditIndex = 1;
    CheckCancelAndEscape<BuyEditor>([](BuyEditor& editor) -> QWidget* {
      Pick(editor.CMB_Gun, "UMP");
      return editor.CMB_Gun;
    });
  }

  // ------------------------------------------------------------ from the main window

  // Through the program's own windows: "Add Buy Script" opens the editor for
  // a new row, Escape and Return in the key box do not close it, a clash
  // question does not disarm it, "Add" lists the row; Edit on the row opens
  // it again as stored.
  void addAndEditFromTheMainWindow() {
    MainWindow* main = ShowRealMainWindow();
    QVERIFY(main);
    SetRow(model_->RadioScripts, 1, {model_->RadioCatalogue[1], "A"});
    model_->RadioCount = 1;
    model_->RefreshList();

    QString opened;
    int editIndex = 0;
    bool stillOpen = false;
    QString afterReturn;
    QString tagAfterQuestion;
    QString afterSecondClick;
    QString question;
    OnNextModal([&](QWidget* dialog) {
      auto* editor = qobject_cast<BuyEditor*>(dialog);
      if (!editor) return;
      opened = editor->objectName();
      editIndex = model_->BuyEditIndex;
      KeyCaptureBox* box = editor->TXT_BindKey;
      box->setFocus(Qt::MouseFocusReason);
      ClickWidget(box);  // arms
      Tap(box, Qt::Key_Escape, "\x1b");
      Tap(box, Qt::Key_Return, "\r");
      stillOpen = editor->isVisible();
      afterReturn = box->text();
      Tap(box, Qt::Key_A, "a");  // asks: the radio script uses A
      tagAfterQuestion = box->Tag();
      ClickWidget(box);
      afterSecondClick = box->text();
      Tap(box, Qt::Key_G, "g");
      Pick(editor->CMB_Gun, "MP5 Navy");
      Pick(editor->CMB_Equipment[0], "Flashbang");
      Click(editor, "CMD_Add");
    });
    OnNextModal([&](QWidget* prompt) {
      question = prompt->findChild<QLabel*>("LBL_Msg")->text();
      // However the window system moves the focus for the question, the box
      // stays armed.
      if (QWidget* box = FindTopLevel("FRM_Buy")->findChild<QWidget*>("TXT_BindKey")) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &out);
      }
      Click(prompt, "CMD_Yes");
    });
    QVERIFY(Click(main, "CMD_Menu_0"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(opened, QString("FRM_Buy"));
    QCOMPARE(editIndex, 1);
    QVERIFY(stillOpen);
    QCOMPARE(afterReturn, QString("ENTER"));
    QCOMPARE(afterSecondClick, QString("MOUSE1"));
    QVERIFY(question.startsWith("Your current script is already utilizing this key."));
    QCOMPARE(tagAfterQuestion, QString("1"));
    QCOMPARE(int(model_->BuyCount), 1);
    QCOMPARE(main->LST_All->Count(), 2);
    QCOMPARE(MainListRow(main, 1), QStringList({"G", "Buy Script", "MP5 Navy - Flashbang"}));

    QString gun;
    QString item;
    QString key;
    QVERIFY(main->LST_All->SelectRow(1));
    UseEditorFromMain<BuyEditor>(main, "CMD_Edit", 1, [&](BuyEditor& editor) {
      gun = editor.CMB_Gun->Text();
      item = editor.CMB_Equipment[0]->Text();
      key = editor.TXT_BindKey->text();
      Click(&editor, "CMD_Cancel");
    });
    QCOMPARE(gun, QString("MP5 Navy"));
    QCOMPARE(item, QString("Flashbang"));
    QCOMPARE(key, QString("G"));
    QCOMPARE(int(model_->BuyCount), 1);
  }
};

QTEST_MAIN(TestBuyEditor)
#include "tst_buyeditor.moc"
