// The bind listing: the label table, the states and colours worked out from
// the document and the game's bindings, the captions, the legend, and the
// picture under the labels.
#include <QCheckBox>
#include <QLabel>
#include <QRegion>
#include <QTest>

#include "App.h"
#include "BindListing.h"
#include "Fonts.h"
#include "Geometry.h"
#include "KeyboardPicture.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RunningProgram.h"
#include "ScriptFixtures.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using platform::TwipsToPixels;

namespace {

// The text colour of a key nobody binds (state 0).
const QColor kGrey(192, 192, 192);
// The text colour of a key the game binds (state 2).
const QColor kRed(255, 0, 0);

// Labels are coloured through their palette, so the colour is read from the WindowText role.
QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The labels of every index whose key name is `name`.
QList<int> IndexesOf(const BindListing& listing, const QString& name) {
  // Several labels can share one key name. "SHIFT" gives two indexes, and a name with no label
  // gives an empty list.
  QList<int> found;
  for (int i = 0; i < BindListing::kKeyCount; ++i)
    if (listing.KeyNames[i] == name) found << i;
  return found;
}

// Gives each kind's scripts the keys in `keys` (one row per key).
void BindScripts(Model& m, ScriptKind kind, const std::vector<std::string>& keys) {
  int row = 0;
  // Rows are 1-based. {"1", "ESCAPE"} fills rows 1 and 2, sets the count to 2, and leaves later
  // rows as they were.
  for (const std::string& key : keys) m.Key(kind, ++row) = key;
  m.Count(kind) = static_cast<int16_t>(keys.size());
}

}  // namespace

// Each test function must use up every modal action it lines up.
class TestBindListing : public DialogTestCase {
  Q_OBJECT

 private slots:
  void layoutAndNames() {
    RunningProgram p;
    BindListing listing(*p.app);
    QCOMPARE(listing.objectName(), QString("FRM_Bind"));
    QCOMPARE(listing.Frame()->Caption(), QString("Bind Listing"));
    QVERIFY(listing.Frame()->Fixed_Single());
    // 9135 twips make 609 pixels at the fixture's scale.
    QCOMPARE(listing.size(), QSize(609, 353));
    QCOMPARE(listing.Shape1->geometry(), TwipsRect(0, 360, 9135, 4935));
    QCOMPARE(listing.Image1->geometry(), TwipsRect(150, 1035, 8850, 3435));
    // The picture size follows Image1's place: 8850 / 15 = 590 and 3435 / 15 = 229 pixels.
    QCOMPARE(listing.Image1->Picture().size(), QSize(590, 229));
    QCOMPARE(listing.CMD_Continue->geometry(), TwipsRect(7680, 4680, 1215, 375));
    QCOMPARE(listing.CMD_Continue->Caption(), QString("Continue"));
    const QRect m = p.app->Main()->geometry();
    // Halving both centres lets a one-pixel rounding difference in the centring pass. For example,
    // 301 and 300 both halve to 150.
    QCOMPARE(listing.geometry().center().x() / 2, m.center().x() / 2);
    QCOMPARE(listing.geometry().center().y() / 2, m.center().y() / 2);
  }

  void legendAndFixedCaps() {
    RunningProgram p;
    BindListing listing(*p.app);
    const struct {
      const char* text;
      int left;
      int top;
      QColor colour;
      double points;
    } captions[] = {
        {"Still bindable", 240, 600, QColor(128, 128, 128), 9.75},
        {"Binds in current script", 240, 840, Qt::black, 9.75},
        {"Currently in use by Counter-Strike", 240, 1080, kRed, 9.75},
        {"Esc", 345, 1560, kGrey, 8.25},
        {"Tab", 330, 2640, kGrey, 8.25},
        {"Alt", 960, 4080, kGrey, 8.25},
        {"Win", 1410, 4080, kGrey, 8.25},
        {"Alt", 4080, 4080, kGrey, 8.25},
        {"Win", 4530, 4080, kGrey, 8.25},
    };
    for (int i = 0; i < 9; ++i) {
      const QLabel* label = listing.LBL_Captions[i];
      QCOMPARE(label->objectName(), QString("LBL_Captions_%1").arg(i));
      QCOMPARE(label->text(), QString(captions[i].text));
      QCOMPARE(label->pos(), QPoint(TwipsToPixels(captions[i].left), TwipsToPixels(captions[i].top)));
      QCOMPARE(TextColour(label), captions[i].colour);
      QCOMPARE(label->font().pixelSize(), platform::PointsToPixels(captions[i].points));
      // As large as its text.
      QCOMPARE(label->size(), label->sizeHint());
    }
  }

  void keyLabelsStandAtTheTablesPlaces() {
    RunningProgram p;
    BindListing listing(*p.app);
    QCOMPARE(BindListing::kKeyLabels[0].name, "F1");
    QCOMPARE(BindListing::kKeyLabels[36].name, "`");
    QCOMPARE(BindListing::kKeyLabels[48].name, "\\");
    QCOMPARE(BindListing::kKeyLabels[99].name, "MOUSE2");
    // In each pair, the first point's x is the label index and the second point is the label's
    // place in twips. The first point's y is unused.
    const QPoint places[][2] = {{{0, 0}, {1080, 1560}},   {{11, 0}, {5280, 1560}}, {{36, 0}, {360, 2160}},
                                {{61, 0}, {5160, 2160}},  {{68, 0}, {6360, 3720}}, {{89, 0}, {5160, 2640}},
                                {{92, 0}, {8640, 2880}},  {{93, 0}, {8640, 3840}}, {{97, 0}, {8400, 1200}}};
    for (const auto& place : places) {
      const QLabel* label = listing.LBL_Keys[place[0].x()];
      QCOMPARE(label->pos(), QPoint(TwipsToPixels(place[1].x()), TwipsToPixels(place[1].y())));
    }
    for (int i = 0; i < BindListing::kKeyCount; ++i) {
      const QLabel* label = listing.LBL_Keys[i];
      QCOMPARE(label->objectName(), QString("LBL_Keys_%1").arg(i));
      QCOMPARE(label->size(), label->sizeHint());
      // The alignment is masked, so only the horizontal centring is required.
      QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
      QCOMPARE(label->font().pixelSize(), platform::PointsToPixels(8.25));
      QCOMPARE(label->isHidden(), i == 89);  // the upper half of the main Enter key
    }
  }

  void everyLabelLiesOnAKeyCap() {
    RunningProgram p;
    BindListing listing(*p.app);
    QRegion caps;
    // The union of every cap outline, in picture pixels, is the area that labels may cover.
    for (const QPolygon& cap : KeyboardCaps()) caps += QRegion(cap);
    // Labels in picture pixels.
    const QPoint origin = listing.Image1->pos();
    QList<const QLabel*> labels;
    for (const QLabel* label : listing.LBL_Keys) labels << label;
    // Only the fixed-cap captions are added here, because the three legend lines stand outside the
    // picture.
    for (int i = 3; i < 9; ++i) labels << listing.LBL_Captions[i];
    for (const QLabel* label : labels) {
      const QRect onPicture = label->geometry().translated(-origin);
      QVERIFY2(QRegion(onPicture).subtracted(caps).isEmpty(), qPrintable(label->objectName() + " " + label->text()));
    }
    // Each label has its own cap; only the two halves of the main Enter key
    // share one.
    for (const QPolygon& cap : KeyboardCaps()) {
      int on = 0;
      // A cap counts the labels whose centre lies on it. The limit of 2 allows the two halves of
      // the main Enter key, including the hidden one.
      for (const QLabel* label : labels) on += QRegion(cap).contains(label->geometry().translated(-origin).center());
      QVERIFY(on <= 2);
    }
  }

  void captionsFollowTheKeyNames() {
    // CaptionOf keeps the first character, lowercases the rest, and leaves digits and punctuation
    // unchanged.
    QCOMPARE(BindListing::CaptionOf("SHIFT"), QString("Shift"));
    QCOMPARE(BindListing::CaptionOf("PGUP"), QString("Pgup"));
    QCOMPARE(BindListing::CaptionOf("MOUSE1"), QString("Mouse1"));
    QCOMPARE(BindListing::CaptionOf("F12"), QString("F12"));
    QCOMPARE(BindListing::CaptionOf("`"), QString("`"));
    RunningProgram p;
    BindListing listing(*p.app);
    const QStringList expected = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "=",
                                  "-", "0", "9", "8", "7", "6", "5", "4", "3", "2", "1", "]", "[", "P", "O", "I",
                                  "U", "Y", "T", "R", "E", "W", "Q", "`", "'", ";", "L", "K", "J", "H", "G", "F",
                                  "D", "S", "A", "\\", "/", ".", ",", "M", "N", "B", "V", "C", "X", "Z", "Ctrl",
                                  "Ctrl", "Back", "Pgup", "Home", "Ins", "Pgdn", "End", "Del", "Up", "Right",
                                  "Down", "Left", "9", "8", "7", "6", "5", "4", "3", "2", "1", "-", "*", "/", ".",
                                  "Shift", "Caps", "Shift", "Space", "Enter", "Enter", "0", "+", "Ent", "Mouse1",
                                  "Wheel Dn", "Mouse3", "Wheel Up", "Mouse4", "Mouse2"};
    // The length is checked first, so the loop below cannot read past the expected list.
    QCOMPARE(expected.size(), BindListing::kKeyCount);
    for (int i = 0; i < BindListing::kKeyCount; ++i) QCOMPARE(listing.LBL_Keys[i]->text(), expected[i]);
  }

  void anEmptyDocumentShowsEveryKeyFree() {
    // The game binds keys here, but the box is left untouched and no script has keys, so every
    // label must stay free.
    RunningProgram p({"w", "mouse1", "space"});
    BindListing listing(*p.app);
    for (int i = 0; i < BindListing::kKeyCount; ++i) {
      QCOMPARE(listing.KeyStates[i], 0);
      QCOMPARE(TextColour(listing.LBL_Keys[i]), kGrey);
    }
    QVERIFY(listing.LBL_Captions[0]->isVisibleTo(&listing));
    QVERIFY(listing.LBL_Captions[1]->isVisibleTo(&listing));
    // The legend line for the game's keys is shown only while the box is ticked. statesAndColours
    // checks this both ways.
    QVERIFY(!listing.LBL_Captions[2]->isVisibleTo(&listing));
  }

  void statesAndColours_data() {
    QTest::addColumn<bool>("include");
    QTest::addColumn<QStringList>("black");
    QTest::addColumn<QStringList>("red");
    QTest::newRow("box unticked: the game's keys stay free") << false << QStringList{"W", "SHIFT", "1", ",", "MOUSE2"}
                                                             << QStringList{};
    // W is bound by both the game and a script, and it shows black. The document's own use
    // outranks the game's.
    QTest::newRow("box ticked: the game's keys are red, the script's win")
        << true << QStringList{"W", "SHIFT", "1", ",", "MOUSE2"} << QStringList{"MOUSE1", "SPACE", "F12"};
  }

  void statesAndColours() {
    QFETCH(bool, include);
    QFETCH(QStringList, black);
    QFETCH(QStringList, red);
    // The game binds W (also a script's), MOUSE1, SPACE and F12, and ESCAPE,
    // which has no label.
    RunningProgram p({"w", "mouse1", "space", "f12", "escape"});
    Model& m = p.model;
    BindScripts(m, ScriptKind::Buy, {"W"});
    BindScripts(m, ScriptKind::Radio, {"SHIFT"});
    BindScripts(m, ScriptKind::Chat, {","});
    BindScripts(m, ScriptKind::Specialty, {"1", "ESCAPE"});
    BindScripts(m, ScriptKind::Custom, {"MOUSE2"});
    // Rows past the counts are not the document.
    m.Key(ScriptKind::Custom, 2) = "Q";
    m.Key(ScriptKind::Buy, 2) = "E";
    // The listing is built after the tick, because it reads the main window's box when it opens.
    if (include) p.app->Main()->CHK_Config->setChecked(true);

    BindListing listing(*p.app);
    QCOMPARE(listing.LBL_Captions[2]->isVisibleTo(&listing), include);
    QSet<int> seen;
    for (const QString& key : black)
      for (int i : IndexesOf(listing, key)) {
        QCOMPARE(listing.KeyStates[i], 1);
        QCOMPARE(TextColour(listing.LBL_Keys[i]), QColor(Qt::black));
        seen << i;
      }
    for (const QString& key : red)
      for (int i : IndexesOf(listing, key)) {
        QCOMPARE(listing.KeyStates[i], 2);
        QCOMPARE(TextColour(listing.LBL_Keys[i]), kRed);
        seen << i;
      }
    // Shared names colour every label: both Shift keys.
    QCOMPARE(IndexesOf(listing, "SHIFT").size(), 2);
    // Any label not named above must be free. This catches stray marks from rows past the counts
    // and from ESCAPE.
    for (int i = 0; i < BindListing::kKeyCount; ++i) {
      if (seen.contains(i)) continue;
      QCOMPARE(listing.KeyStates[i], 0);
      QCOMPARE(TextColour(listing.LBL_Keys[i]), kGrey);
    }
  }

  // Every keypad cap and Caps Lock stand for the key the game names: a
  // script on the main block's 1 leaves the keypad's 1 alone, and the game's
  // KP_END marks the keypad's 1. Their captions stay short.
  void keypadCapsAndCapsLockGoByTheGamesNames() {
    // Lowercase names given to RunningProgram do mark keys. Lowercase text put straight into
    // ConfigBinds (see keyNamesCompareWithTheirExactCase) marks nothing.
    RunningProgram p({"kp_end", "kp_enter", "capslock", "kp_plus", "1"});
    BindScripts(p.model, ScriptKind::Buy, {"1", "KP_PGUP", "*", "ENTER", "-", "KP_5"});
    p.app->Main()->CHK_Config->setChecked(true);
    BindListing listing(*p.app);
    const struct {
      int index;
      const char* caption;
      int state;
    } caps[] = {
        {23, "1", 1},     {80, "1", 2},   {72, "9", 1},     {15, "9", 0},   {82, "*", 1},
        {90, "Enter", 1}, {93, "Ent", 2}, {86, "Caps", 2},  {92, "+", 2},   {13, "-", 1},
        {81, "-", 0},     {76, "5", 1},   {19, "5", 0},     {74, "7", 0},   {83, "/", 0},
        {84, ".", 0},     {91, "0", 0},   {73, "8", 0},     {79, "2", 0},   {49, "/", 0},
    };
    // Each pair compares a main-block cap with its keypad twin. Index 23, the main 1, is the
    // script's (state 1), while index 80, the keypad 1, is the game's KP_END (state 2). Likewise
    // 13 "-" is the script's and 81 "-" stays free.
    for (const auto& cap : caps) {
      const QLabel* label = listing.LBL_Keys[cap.index];
      QCOMPARE(label->text(), QString(cap.caption));
      QVERIFY2(listing.KeyStates[cap.index] == cap.state, qPrintable(QString::number(cap.index)));
      // StateColour maps 0, 1 and 2 to the same colours the other tests spell out.
      QCOMPARE(TextColour(label), BindListing::StateColour(cap.state));
    }
  }

  void keyNamesCompareWithTheirExactCase() {
    RunningProgram p;
    // A game binding and a script key in the wrong case mark nothing.
    p.model.ConfigBinds = {"pgup", "Mouse1"};
    p.app->Main()->CHK_Config->setChecked(true);
    BindScripts(p.model, ScriptKind::Buy, {"a", "Space", "f1"});
    BindListing listing(*p.app);
    for (int i = 0; i < BindListing::kKeyCount; ++i) QCOMPARE(listing.KeyStates[i], 0);
  }

  void eachOpeningShowsTheDocumentAsItIsThen() {
    RunningProgram p;
    BindScripts(p.model, ScriptKind::Radio, {"ENTER"});
    {
      BindListing listing(*p.app);
      for (int i : IndexesOf(listing, "ENTER")) QCOMPARE(listing.KeyStates[i], 1);
    }
    // The second listing must see the emptied document. The listing takes its states when it is
    // built, not from the first listing.
    p.model.RadioCount = 0;
    BindListing listing(*p.app);
    for (int i : IndexesOf(listing, "ENTER")) QCOMPARE(listing.KeyStates[i], 0);
  }

  void continueClosesAndChangesNothing() {
    RunningProgram p;
    BindScripts(p.model, ScriptKind::Buy, {"W"});
    const ScriptDocument before = p.model;
    QString opened;
    OnNextModal([&](QWidget* dlg) {
      opened = dlg->objectName();
      Click(dlg, QStringLiteral("CMD_Continue"));
    });
    // CMD_Menu_7 is the main window's way into the listing, and the action lined up above answers
    // it.
    QVERIFY(Click(p.app->Main(), "CMD_Menu_7"));
    QCOMPARE(opened, QString("FRM_Bind"));
    QVERIFY(static_cast<const ScriptDocument&>(p.model) == before);
  }

  void escapeClosesLikeContinue() {
    RunningProgram p;
    bool closed = false;
    OnNextModal([&](QWidget* dlg) {
      // The key goes to the focused control, because that is where a user's Escape arrives.
      QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Escape);
      closed = !dlg->isVisible();
      // If Escape failed, Continue still closes the dialog so the modal loop ends. closed stays
      // false and the test fails.
      if (!closed) Click(dlg, QStringLiteral("CMD_Continue"));
    });
    QVERIFY(Click(p.app->Main(), "CMD_Menu_7"));
    QVERIFY(closed);
  }

  // Every caption ends inside its own cap, clear of the next cap's outline
  // (the wheel keys at the picture's right edge, "Home" beside "Pgup"), and no
  // two captions touch; a narrowed caption keeps its face and size.
  // Every cap shows whole: its outline lies inside the picture with the
  // keyboard's case or the mouse pad around it, the wheel keys at the
  // picture's right edge included.
  void everyCapShowsWholeInsideThePicture() {
    // The picture rectangle shrunk by one pixel, with each cap's box grown by one, leaves two
    // pixels of ground on every side. A cap may span x = 2 to width - 3 at most.
    const QRect inside = QRect(QPoint(0, 0), kKeyboardSize).adjusted(1, 1, -1, -1);
    for (const QPolygon& cap : KeyboardCaps()) {
      const QRect painted = QRegion(cap).boundingRect();
      QVERIFY2(inside.contains(painted.adjusted(-1, -1, 1, 1)),
               qPrintable(QStringLiteral("cap at %1,%2").arg(painted.x()).arg(painted.y())));
    }
  }

  void captionsStayOnTheirCaps() {
    RunningProgram p;
    BindListing listing(*p.app);
    const QPoint origin = listing.Image1->pos();
    QList<const QLabel*> shown;
    for (const QLabel* label : listing.LBL_Keys)
      if (!label->isHidden()) shown << label;
    for (const QLabel* label : shown) {
      const QRect onPicture = label->geometry().translated(-origin);
      // A point one pixel in from the label's left edge, at mid-height, picks the cap the caption
      // starts on. If several outlines contain it, the last one wins.
      const QPoint first = onPicture.topLeft() + QPoint(1, onPicture.height() / 2);
      QRect cap;
      for (const QPolygon& c : KeyboardCaps())
        if (c.containsPoint(first, Qt::OddEvenFill)) cap = c.boundingRect();
      QVERIFY2(!cap.isNull(), qPrintable(label->text()));
      // The caption must end at least two pixels before its cap's right edge, so it clears the
      // outline.
      QVERIFY2(onPicture.right() < cap.right() - 1, qPrintable(label->text()));
      // A caption narrowed to fit must keep the same font family as every other key label.
      QCOMPARE(label->font().family(), listing.LBL_Keys[0]->font().family());
      for (const QLabel* other : shown)
        if (other != label) QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(label->text()));
    }
    // Indexes 95 and 97 are "Wheel Dn" and "Wheel Up", the caps at the picture's right edge.
    for (int i : {95, 97}) QVERIFY(listing.LBL_Keys[i]->geometry().right() < listing.Image1->geometry().right());
  }
};

QTEST_MAIN(TestBindListing)
#include "tst_bindlisting.moc"
