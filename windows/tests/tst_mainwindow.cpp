// The main window: its layout and minimum size, Edit and Trash on the list,
// the add buttons, "Include Binds From", Execute, Help, Config and Bind
// Listing, the glyphs and quitting. New / Load and Save are tested with
// their dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>

#include "App.h"
#include "BindListing.h"
#include "ColumnNamesLabel.h"
#include "Fonts.h"
#include "Geometry.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "OnScreen.h"
#include "QtText.h"
#include "ReportListView.h"
#include "ScriptFixtures.h"
#include "TestCases.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"
#include "XpTopButtons.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::SetRow;
using platform::TwipsToPixels;

namespace {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Fills the buy table's row with ten recognisable cells.
// Notes the text of the next message box or prompt and closes it: a prompt
// with Yes or No, a message box with Continue.
void AnswerNext(QString& text, bool yes) {
  OnNextModal([&text, yes](QWidget* box) {
    text = box->findChild<QLabel*>("LBL_Msg")->text();
    if (!Click(box, yes ? "CMD_Yes" : "CMD_No")) Click(box, "CMD_Continue");
  });
}

void FillBuyRow(Model& m, int row, const std::string& tag) {
  SetRow(m.BuyScripts, row, {"41-Light Rifle (AK47/Colt)", tag, std::to_string(row), "13-Pistol " + tag, "1"});
  for (int c = 6; c <= 10; ++c) m.BuyScripts(row, c) = "7" + std::to_string(c) + "-Item " + tag;
}

// Two buy scripts on B and C, three radio scripts on E, F and G, a chat on
// H, a specialty on J and two custom scripts on L and M.
void FillEveryKind(Model& m) {
  FillBuyRow(m, 1, "B");
  FillBuyRow(m, 2, "C");
  m.BuyCount = 2;
  for (int r = 1; r <= 3; ++r) SetRow(m.RadioScripts, r, {m.RadioCatalogue[r], std::string(1, char('D' + r))});
  m.RadioCount = 3;
  SetRow(m.ChatScripts, 1, {"hi", "H", "All"});
  m.ChatCount = 1;
  SetRow(m.SpecialScripts, 1, {m.SpecialCatalogue[1], "J"});
  m.SpecialCount = 1;
  for (int r = 1; r <= 2; ++r) SetRow(m.CustomScripts, r, {"custom" + std::to_string(r), std::string(1, char('K' + r)), "0"});
  m.CustomCount = 2;
}

// Every text the key box can show: each character typed, each key released
// (on the keypad and off it), each mouse button pressed once armed and each
// wheel step.
QSet<QString> KeyBoxNames() {
  Model bare;  // no windows: the F1 and F2 warning and the clash questions stay silent
  KeyCaptureBox box(bare);
  QSet<QString> names;
  auto take = [&] {
    if (!box.text().isEmpty()) names.insert(box.text());
    box.clear();
  };
  for (int c = 0; c < 256; ++c) {
    int ascii = c;
    box.KeyPress(ascii);
    take();
  }
  for (const bool keypad : {false, true})
    for (int code = 0; code < 256; ++code) {
      int keyCode = code;
      box.KeyUp(keyCode, 0, keypad);
      take();
    }
  for (const int button : {1, 2, 4, KeyCaptureBox::kBackButton, KeyCaptureBox::kForwardButton}) {
    box.SetTag("1");
    box.MouseDown(button, 0, 0, 0);
    take();
  }
  for (const bool up : {true, false}) {
    box.WheelStep(up);
    take();
  }
  return names;
}

// The key names the list may show: the key box's, and those of the bind
// listing's keyboard.
QStringList ListedKeyNames() {
  QSet<QString> names = KeyBoxNames();
  for (const auto& key : BindListing::kKeyLabels) names.insert(QString::fromLatin1(key.name));
  return names.values();
}

// The x of every pixel column of `image` that holds ink, a pixel darker than
// `ground`, in rows `top` to `bottom`.
QList<int> InkColumns(const QImage& image, int top, int bottom, int ground) {
  QList<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = top; y <= bottom; ++y)
      if (qGray(image.pixel(x, y)) < ground) {
        columns.append(x);
        break;
      }
  return columns;
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> program_;
  std::unique_ptr<QTemporaryDir> game_;
  std::unique_ptr<Model> model_;
  std::unique_ptr<App> app_;

  QString SettingsPath() const { return program_->path() + "/settings/settings.kt"; }
  std::string GameFolder() const { return platform::PathFromQString(game_->path() + "/"); }

  // A model whose game folder has a config.cfg with `binds` bindings.
  void MakeModel(int binds) {
    app_.reset();  // the program goes before the model it works on
    model_ = std::make_unique<Model>();
    model_->ProgramFolder = platform::PathFromQString(program_->path() + "/");
    model_->AppPath = model_->ProgramFolder;
    model_->CstrikePath = GameFolder();
    model_->FillCatalogues();
    QByteArray config = "// game settings\r\n";
    for (int i = 0; i < binds; ++i) config += "bind \"" + QByteArray(1, char('a' + i)) + "\" \"+jump\"\r\n";
    WriteFile(game_->path() + "/config.cfg", config);
    model_->ReadConfigBinds();
    QCOMPARE(model_->ConfigBindCount(), binds);
    app_ = std::make_unique<App>(*model_);
  }

  MainWindow* Main() { return app_->Main(); }

  template <typename T = QWidget>
  T* Part(const QString& name) {
    return Main()->findChild<T*>(name);
  }

 private slots:
  void initTestCase() { QuietWindowMaskWarnings(); }

  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    game_ = std::make_unique<QTemporaryDir>();
    QDir(program_->path()).mkpath("settings");
    MakeModel(2);
  }

  void cleanup() {
    ClearModalActions();
    app_.reset();
    model_.reset();
    game_.reset();
    program_.reset();
  }

  // ------------------------------------------------------------ layout

  void controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Image2") << "Image2" << QRect(60, 360, 2385, 8565);
    QTest::newRow("Label1_1") << "Label1_1" << QRect(360, 660, 1335, 255);
    QTest::newRow("CMD_Menu_5") << "CMD_Menu_5" << QRect(840, 1080, 1215, 375);
    QTest::newRow("CMD_Menu_9") << "CMD_Menu_9" << QRect(840, 3000, 1215, 375);
    QTest::newRow("Label1_0") << "Label1_0" << QRect(360, 3885, 1335, 255);
    QTest::newRow("CMD_Menu_0") << "CMD_Menu_0" << QRect(360, 4320, 1695, 375);
    QTest::newRow("CMD_Menu_4") << "CMD_Menu_4" << QRect(360, 6240, 1695, 375);
    QTest::newRow("Label1_3") << "Label1_3" << QRect(360, 7080, 1335, 255);
    QTest::newRow("CMD_Edit") << "CMD_Edit" << QRect(840, 7560, 1215, 375);
    QTest::newRow("CMD_Trash") << "CMD_Trash" << QRect(840, 8040, 1215, 375);
    QTest::newRow("Label1_2") << "Label1_2" << QRect(2640, 660, 1455, 255);
    QTest::newRow("LBL_FileName") << "LBL_FileName" << QRect(4080, 660, 2295, 255);
    QTest::newRow("Image1") << "Image1" << QRect(2640, 1200, 6855, 300);
  }

  void controlsStandAtTheirDesignPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget* w = Part(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget(), static_cast<QWidget*>(Main()->xp_canvas1));
    QCOMPARE(w->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  }

  void captionsAndTexts() {
    QCOMPARE(Main()->objectName(), QString("FRM_Main"));
    QCOMPARE(Main()->xp_canvas1->Caption(), QString("Halvorn"));
    QVERIFY(!Main()->xp_canvas1->Fixed_Single());
    QCOMPARE(Part<QLabel>("Label1_4")->text(), QString("Bind Key    Script Type             Details"));
    QCOMPARE(Part<QLabel>("LBL_FileName")->textFormat(), Qt::PlainText);
    QCOMPARE(Part<QCheckBox>("CHK_Config")->text(), QString("Include Binds From"));
    QCOMPARE(Part<xp::XpCmdButton>("CMD_Find")->Caption(), QString("Config"));
    const QStringList menu = {"Add Buy Script", "Add Radio Script", "Add Chat Script", "Add Specialty Script",
                              "Add Custom Script", "New / Load", "Save", "Bind Listing", "Execute", "Help"};
    for (int i = 0; i < menu.size(); ++i)
      QCOMPARE(Part<xp::XpCmdButton>(QString("CMD_Menu_%1").arg(i))->Caption(), menu[i]);
    QCOMPARE(Part<xp::XpTopButtons>("CMD_Maximize")->Value(), 1);
    QCOMPARE(Part<xp::XpTopButtons>("CMD_Minimize")->Value(), 2);
    QCOMPARE(Part<xp::XpTopButtons>("CMD_Quit")->Value(), 0);
    // Widths in whole pixels: 1500 and 1400 twips.
    QCOMPARE(Main()->LST_All->ColumnWidthTwips(1), 100 * 15);
    QCOMPARE(Main()->LST_All->ColumnWidthTwips(2), 93 * 15);
  }

  // The headings are bold, and still fit their labels.
  void headingsAreBoldAndFit() {
    for (const char* name : {"Label1_0", "Label1_1", "Label1_2", "Label1_3"}) {
      auto* label = Part<QLabel>(name);
      QVERIFY2(label->font().bold(), name);
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), name);
    }
    QVERIFY(!Part<QLabel>("LBL_FileName")->font().bold());
  }

  // The column names' label stands where the design puts it, at least its
  // design width, and reaches as far right as its last name, "Details".
  void columnNamesShowWhole() {
    auto* label = Part<ColumnNamesLabel>("Label1_4");
    QVERIFY(label);
    const QRect design = TwipsRect(2730, 1250, 2775, 255);
    QCOMPARE(label->geometry().topLeft(), design.topLeft());
    QCOMPARE(label->height(), design.height());
    QVERIFY(label->width() >= design.width());
    QCOMPARE(label->Names(), QStringList({"Bind Key", "Script Type", "Details"}));
    QCOMPARE(label->NameStarts().size(), 3);
    QVERIFY(label->NameStarts().last() + QFontMetrics(label->font()).horizontalAdvance("Details") <=
            label->contentsRect().width());
  }

  // Every key name the list may show fits its column whole in the list's
  // face: the name drawn in a column as wide as any text has all its ink
  // inside the real column's width, and there the real cell shows the same
  // pixels (a name too long would end in "...").
  void everyKeyNameShowsWholeInTheList() {
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTreeWidget* view = main->LST_All->View();
    QCOMPARE(QFontInfo(view->font()).family(), QString("Tahoma"));
    const int width = view->columnWidth(0);
    const QStringList names = ListedKeyNames();
    for (const QString& widest : QStringList{"KP_DOWNARROW", "KP_RIGHTARROW", "MWHEELDOWN", "CAPSLOCK", "MOUSE3"})
      QVERIFY2(names.contains(widest), qPrintable(widest));
    for (const QString& name : names) {
      main->LST_All->SetRows({{name}});
      main->LST_All->SelectRow(0);  // black on white
      const QRect cell = view->visualRect(view->model()->index(0, 0));
      QCOMPARE(cell.width(), width);
      const QImage shown = view->viewport()->grab(cell).toImage();
      view->header()->resizeSection(0, 400);
      const QImage wide = view->viewport()->grab(cell.adjusted(0, 0, 400 - width, 0)).toImage();
      view->header()->resizeSection(0, width);
      const QList<int> ink = InkColumns(wide, 0, wide.height() - 1, 255);  // all but white
      QVERIFY2(!ink.isEmpty() && ink.last() < width - 1, qPrintable(name));
      QVERIFY2(wide.copy(0, 0, width, wide.height()) == shown, qPrintable(name));
    }
  }

  // The header bar's separators stand at the list's column borders, and each
  // column name stands a few pixels into its own column: no name reaches
  // into the next one.
  void columnNamesStandOverTheirColumns() {
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTreeWidget* view = main->LST_All->View();
    PictureBox* bar = main->Image1;
    // Where each column starts, in the bar's pixels.
    QList<int> starts;
    for (int c = 0; c < 3; ++c) {
      const QPoint start(view->header()->sectionViewportPosition(c), 0);
      starts.append(view->viewport()->mapTo(bar->parentWidget(), start).x() - bar->x());
    }

    // An etched separator: a white line with a dark one on its left.
    const QImage picture = bar->Picture();
    QList<int> separators;
    for (int x = 1; x < picture.width(); ++x)
      if (picture.pixel(x, 10) == qRgb(255, 255, 255) && picture.pixel(x - 1, 10) == qRgb(168, 180, 226))
        separators.append(x);
    QCOMPARE(separators.size(), 2);
    for (int i = 0; i < 2; ++i)
      QVERIFY2(std::abs(separators[i] - starts[i + 1]) <= 1,
               qPrintable(QString("separator %1, column start %2").arg(separators[i]).arg(starts[i + 1])));

    // The names as the screen shows them over the bar.
    const QImage shown = xp::test::OnScreen(bar);
    // The letters are black; the bar and its separators are light.
    const QList<int> ink = InkColumns(shown, 0, shown.height() - 3, 100);
    const QStringList names{"Bind Key", "Script Type", "Details"};
    const QFontMetrics metrics(main->Label1[4]->font());
    for (int c = 0; c < 3; ++c) {
      const int end = c < 2 ? starts[c + 1] : shown.width();
      QList<int> inColumn;
      for (const int x : ink)
        if (x >= starts[c] && x < end) inColumn.append(x);
      const QString where = QString("%1: ink from %2 to %3, column from %4 to %5")
                                .arg(names[c]).arg(inColumn.value(0)).arg(inColumn.value(inColumn.size() - 1))
                                .arg(starts[c]).arg(end);
      QVERIFY2(!inColumn.isEmpty(), qPrintable(where));
      QVERIFY2(inColumn.first() - starts[c] >= 2 && inColumn.first() - starts[c] <= 10, qPrintable(where));
      const int inkWidth = inColumn.last() - inColumn.first() + 1;
      QVERIFY2(std::abs(inkWidth - metrics.horizontalAdvance(names[c])) <= 3, qPrintable(where));
    }
  }

  // The window keeps the fixed system colours on a dark desktop, and
  // "Include Binds From" stands white on the white panel, with dark text.
  void coloursIgnoreTheDesktop() {
    const QPalette desktop = QGuiApplication::palette();
    QApplication::setPalette(QPalette(QColor(240, 240, 240), QColor(30, 30, 30)));
    MainWindow* main = Main();
    const QImage box = main->CHK_Config->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QApplication::setPalette(desktop);

    QCOMPARE(main->palette().color(QPalette::Window), QColor(236, 233, 216));
    QCOMPARE(main->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < box.width(); ++x) {
      QCOMPARE(box.pixel(x, 0), white);
      QCOMPARE(box.pixel(x, box.height() - 1), white);
    }
    for (int y = 0; y < box.height(); ++y) QCOMPARE(box.pixel(box.width() - 1, y), white);
    int dark = 0;
    for (int y = 0; y < box.height(); ++y)
      for (int x = 20; x < box.width(); ++x) dark += qGray(box.pixel(x, y)) < 96;
    QVERIFY(dark > 20);  // the caption's text
  }

  // A new file name replaces the old one on the screen: nothing of a longer
  // name stays beside a shorter one.
  void fileNameLeavesNoTrace() {
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    app_->SetMainFileName("Untitled.cfg");
    const QImage first = xp::test::OnScreen(main->LBL_FileName);
    app_->SetMainFileName("A much longer script name.cfg");
    QVERIFY(xp::test::OnScreen(main->LBL_FileName) != first);
    app_->SetMainFileName("Untitled.cfg");
    QVERIFY(xp::test::OnScreen(main->LBL_FileName) == first);
  }

  void layoutFollowsTheWindowSize_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("minimum") << QSize(649, 593);
    QTest::newRow("larger") << QSize(900, 720);
  }

  void layoutFollowsTheWindowSize() {
    QFETCH(QSize, pixels);
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->resize(pixels);
    QTRY_COMPARE(main->size(), pixels);
    const int W = pixels.width() * 15;
    const int H = pixels.height() * 15;

    QTRY_COMPARE(main->xp_canvas1->geometry(), QRect(QPoint(0, 0), pixels));
    QCOMPARE(main->LST_All->geometry(), TwipsRect(2640, 1560, W - 2900, H - 1750));
    QCOMPARE(main->LST_All->ColumnWidthTwips(1), 100 * 15);
    QCOMPARE(main->LST_All->ColumnWidthTwips(2), 93 * 15);
    QCOMPARE(main->LST_All->ColumnWidthTwips(3), TwipsToPixels(W - 9735 + 3700) * 15);
    QCOMPARE(main->CMD_Quit->pos(), QPoint(TwipsToPixels(W - 500), 4));
    QCOMPARE(main->CMD_Maximize->pos(), QPoint(TwipsToPixels(W - 850), 4));
    QCOMPARE(main->CMD_Minimize->pos(), QPoint(TwipsToPixels(W - 1220), 4));
    QCOMPARE(main->CMD_Find->geometry(), TwipsRect(W - 1315, 600, 1095, 375));
    QCOMPARE(main->CHK_Config->geometry(), TwipsRect(W - 3075, 660, 1695, 255));
    QCOMPARE(main->Shape1->geometry(), TwipsRect(2400, 360, W - 2000, H));
    QCOMPARE(main->Shape2->geometry(), TwipsRect(30, 8640, 2415, H - 8650));
    // The header bar and its names do not stretch.
    QCOMPARE(main->Image1->geometry(), TwipsRect(2640, 1200, 6855, 300));
  }

  void windowOpensCentredAtItsDesignSize() {
    MainWindow* main = Main();
    QCOMPARE(main->size(), QSize(649, 593));
    const QRect screen = main->screen()->availableGeometry();
    QCOMPARE(main->geometry().center().x() / 2, screen.center().x() / 2);
    QCOMPARE(main->geometry().center().y() / 2, screen.center().y() / 2);
  }

  void windowNeverGetsSmallerThanItsDesign_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("narrower and lower") << QSize(300, 200) << QSize(649, 593);
    QTest::newRow("narrower") << QSize(500, 800) << QSize(649, 800);
    QTest::newRow("lower") << QSize(800, 500) << QSize(800, 593);
  }

  void windowNeverGetsSmallerThanItsDesign() {
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->resize(asked);
    QTRY_COMPARE(main->size(), expected);
    QCOMPARE(main->LST_All->geometry().size(), TwipsRect(0, 0, expected.width() * 15 - 2900,
                                                         expected.height() * 15 - 1750).size());
  }

  void maximiseGlyphTwiceRestores() {
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(Click(main, "CMD_Maximize"));
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(main->CMD_Maximize->Value(), 3);
    QVERIFY(Click(main, "CMD_Maximize"));
    QVERIFY(!(main->windowState() & Qt::WindowMaximized));
    QCOMPARE(main->CMD_Maximize->Value(), 1);
  }

  void minimiseGlyphMinimises() {
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(Click(main, "CMD_Minimize"));
    QVERIFY(main->windowState() & Qt::WindowMinimized);
  }

  void activationShowsTheFrameActive() {
    MainWindow* main = Main();
    main->xp_canvas1->ShowInactiveFrame();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(main, &activate);
    QVERIFY(main->xp_canvas1->IsActiveLook());
  }

  // ------------------------------------------------------------ list

  // The editor each kind opens, by its window name.
  static QString EditorOf(const QString& kind) {
    if (kind == "Buy") return "FRM_Buy";
    if (kind == "Radio") return "FRM_Radio";
    if (kind == "Chat") return "FRM_Chat";
    if (kind == "Specialty") return "FRM_Special";
    if (kind == "Custom") return "FRM_Custom";
    return {};
  }

  // Runs `open` and closes the editor it opens with "Cancel"; gives the
  // editor's name and the kind's edit position it saw, "" when none opened.
  QString OpenAndCancel(ScriptKind kind, const std::function<void()>& open, int* editIndex = nullptr) {
    QString opened;
    OnNextModal([&](QWidget* dlg) {
      opened = dlg->objectName();
      if (editIndex) *editIndex = model_->EditIndex(kind);
      Click(dlg, "CMD_Cancel");
    });
    open();
    if (PendingModalActions() > 0) ClearModalActions();
    return opened;
  }

  void editSetsTheKindsEditPositionFromTheSelectedRow_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("first buy") << 1 << "Buy" << 1;
    QTest::newRow("second buy") << 2 << "Buy" << 2;
    QTest::newRow("first radio") << 3 << "Radio" << 1;
    QTest::newRow("third radio below two buys") << 5 << "Radio" << 3;
    QTest::newRow("chat") << 6 << "Chat" << 1;
    QTest::newRow("specialty") << 7 << "Specialty" << 1;
    QTest::newRow("second custom") << 9 << "Custom" << 2;
  }

  void editSetsTheKindsEditPositionFromTheSelectedRow() {
    QFETCH(int, selected);
    QFETCH(QString, kind);
    QFETCH(int, expected);
    Model& m = *model_;
    FillEveryKind(m);
    m.RefreshList();
    QCOMPARE(Main()->LST_All->Count(), 9);

    const QStringList kinds = {"Buy", "Radio", "Chat", "Specialty", "Custom"};
    const ScriptKind edited = kAllKinds[static_cast<std::size_t>(kinds.indexOf(kind))];
    const int16_t before[] = {m.BuyEditIndex, m.RadioEditIndex, m.ChatEditIndex, m.SpecialEditIndex,
                              m.CustomEditIndex};
    ScriptDocument document = m;
    document.EditIndex(edited) = static_cast<int16_t>(expected);
    QVERIFY(Main()->LST_All->SelectRow(selected));
    int seen = 0;
    const QString opened = OpenAndCancel(edited, [&] { QVERIFY(Click(Main(), "CMD_Edit")); }, &seen);
    QCOMPARE(opened, EditorOf(kind));
    QCOMPARE(seen, expected);

    for (int k = 0; k < kinds.size(); ++k) {
      const int16_t now = m.EditIndex(kAllKinds[static_cast<std::size_t>(k)]);
      if (kinds[k] == kind)
        QCOMPARE(int(now), expected);
      else
        QCOMPARE(now, before[k]);
    }
    // Cancelled: the document is as it was, but for the edit position.
    QVERIFY(static_cast<const ScriptDocument&>(m) == document);
  }

  void trashMovesLaterRowsUpWithEveryColumn() {
    Model& m = *model_;
    FillBuyRow(m, 1, "A");
    FillBuyRow(m, 2, "B");
    FillBuyRow(m, 3, "C");
    m.BuyCount = 3;
    const ScriptTable<10> old = m.BuyScripts;
    m.BuyEditIndex = 2;
    m.RefreshList();
    QVERIFY(Main()->LST_All->SelectRow(1));
    QVERIFY(Click(Main(), "CMD_Trash"));

    QCOMPARE(int(m.BuyCount), 2);
    for (int c = 1; c <= 10; ++c) {
      QCOMPARE(m.BuyScripts(1, c), old(2, c));
      QCOMPARE(m.BuyScripts(2, c), old(3, c));
    }
    QCOMPARE(int(m.BuyEditIndex), 2);  // edit positions stay
    QCOMPARE(Main()->LST_All->Count(), 2);
    QCOMPARE(Main()->LST_All->ItemText(1, 1), QString("B"));
    QCOMPARE(Main()->LST_All->ItemText(2, 1), QString("C"));
  }

  void trashOfTheLastRowOfAKindMovesNothing() {
    Model& m = *model_;
    FillBuyRow(m, 1, "A");
    m.BuyCount = 1;
    for (int r = 1; r <= 2; ++r) SetRow(m.RadioScripts, r, {m.RadioCatalogue[r], std::string(1, char('P' + r))});
    m.RadioCount = 2;
    m.RefreshList();
    QVERIFY(Main()->LST_All->SelectRow(3));
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(int(m.RadioCount), 1);
    QCOMPARE(m.RadioScripts(1, 2), std::string("Q"));
    QCOMPARE(int(m.BuyCount), 1);
    QCOMPARE(Main()->LST_All->Count(), 2);
  }

  void trashOfACustomScriptMovesItsOwnLines() {
    Model& m = *model_;
    SetRow(m.CustomScripts, 1, {"first", "F", "1", "say one"});
    SetRow(m.CustomScripts, 2, {"second", "G", "3", "say a", "say b", "say c"});
    m.CustomCount = 2;
    m.RefreshList();
    QVERIFY(Main()->LST_All->SelectRow(1));
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(int(m.CustomCount), 1);
    QCOMPARE(m.CustomScripts(1, 1), std::string("second"));
    QCOMPARE(m.CustomScripts(1, 2), std::string("G"));
    QCOMPARE(m.CustomLineCount(1), 3);
    QCOMPARE(m.CustomScripts(1, 4), std::string("say a"));
    QCOMPARE(m.CustomScripts(1, 6), std::string("say c"));
    QCOMPARE(Main()->LST_All->ItemText(1, 3), QString("Script Name: second"));
  }

  void editAndTrashWithoutASelectedRowDoNothing() {
    Model& m = *model_;
    // An empty list.
    QVERIFY(Click(Main(), "CMD_Edit"));
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(Main()->LST_All->Count(), 0);
    QCOMPARE(int(m.BuyEditIndex), 0);

    // Rows, none selected.
    FillBuyRow(m, 1, "A");
    m.BuyCount = 1;
    m.RefreshList();
    QVERIFY(Main()->LST_All->SelectRow(0));
    QVERIFY(Click(Main(), "CMD_Edit"));
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(int(m.BuyCount), 1);
    QCOMPARE(int(m.BuyEditIndex), 0);
    QCOMPARE(Main()->LST_All->Count(), 1);
  }

  // Each line of the list names its own script, so Edit and Trash act on the
  // script the line shows, whatever order the lines stand in.
  void editAndTrashActOnTheScriptOfTheSelectedLine() {
    Model& m = *model_;
    FillEveryKind(m);
    std::vector<ListRow> rows = m.ListRows();
    std::reverse(rows.begin(), rows.end());
    app_->FillMainList(rows);
    QCOMPARE(Main()->LST_All->ItemText(1, 1), QString("M"));

    const QStringList kinds = {"Buy", "Radio", "Chat", "Specialty", "Custom"};
    for (int line = 1; line <= static_cast<int>(rows.size()); ++line) {
      const ListRow& shown = rows[static_cast<std::size_t>(line - 1)];
      QVERIFY(Main()->LST_All->SelectRow(line));
      int seen = 0;
      const QString opened =
          OpenAndCancel(shown.scriptKind, [&] { QVERIFY(Click(Main(), "CMD_Edit")); }, &seen);
      QCOMPARE(opened, EditorOf(kinds[static_cast<int>(shown.scriptKind)]));
      QCOMPARE(seen, shown.tableRow);
    }

    // Line 6 shows the second radio script ("F").
    QVERIFY(Main()->LST_All->SelectRow(6));
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(int(m.RadioCount), 2);
    QCOMPARE(m.RadioScripts(1, 2), std::string("E"));
    QCOMPARE(m.RadioScripts(2, 2), std::string("G"));
    QCOMPARE(int(m.BuyCount), 2);
    QCOMPARE(int(m.CustomCount), 2);
  }

  // A line that names no script of the document (a list left from before
  // the document shrank) makes Edit and Trash do nothing.
  void aLineOfAScriptNoLongerThereIsLeftAlone() {
    Model& m = *model_;
    FillBuyRow(m, 1, "A");
    FillBuyRow(m, 2, "B");
    m.BuyCount = 2;
    m.RefreshList();
    m.BuyCount = 1;
    m.BuyEditIndex = 0;
    QVERIFY(Main()->LST_All->SelectRow(2));
    QCOMPARE(OpenAndCancel(ScriptKind::Buy, [&] { QVERIFY(Click(Main(), "CMD_Edit")); }), QString());
    QVERIFY(Click(Main(), "CMD_Trash"));
    QCOMPARE(int(m.BuyCount), 1);
    QCOMPARE(int(m.BuyEditIndex), 0);
    QCOMPARE(m.BuyScripts(1, 2), std::string("A"));
  }

  // After the list is filled again, the selected line is one the player
  // chose: the script just stored by Add or Edit, or after Trash the line
  // that took the trashed one's place; never a line that only slid to where
  // the selection was. So Trash deletes only a script the player chose.
  void theListSelectsWhatThePlayerChose_data() {
    QTest::addColumn<int>("picked");              // the line clicked in the list
    QTest::addColumn<QString>("button");          // then pressed on the main window
    QTest::addColumn<QString>("stored");          // the key the editor that opens stores
    QTest::addColumn<QStringList>("selected");    // key and kind of the line selected then
    QTest::addColumn<QString>("keysAfterTrash");  // the keys listed after Trash on it
    // The list: B C (buy), E F G (radio), H (chat), J (specialty), L M (custom).
    QTest::newRow("radio added above the picked line")
        << 7 << "CMD_Menu_1" << "N" << QStringList{"N", "Radio Script"} << "BCEFGHJLM";
    QTest::newRow("specialty added below the picked line")
        << 2 << "CMD_Menu_3" << "N" << QStringList{"N", "Specialty Script"} << "BCEFGHJLM";
    QTest::newRow("the picked line edited")
        << 7 << "CMD_Edit" << "P" << QStringList{"P", "Specialty Script"} << "BCEFGHLM";
    QTest::newRow("trashed, the next of its kind moves up")
        << 3 << "CMD_Trash" << "" << QStringList{"F", "Radio Script"} << "BCGHJLM";
    QTest::newRow("trashed, the last of its kind")
        << 6 << "CMD_Trash" << "" << QStringList{"J", "Specialty Script"} << "BCEFGLM";
    QTest::newRow("trashed, the last line") << 9 << "CMD_Trash" << "" << QStringList{"L", "Custom Script"}
                                            << "BCEFGHJ";
  }

  void theListSelectsWhatThePlayerChose() {
    QFETCH(int, picked);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    QFETCH(QStringList, selected);
    QFETCH(QString, keysAfterTrash);
    FillEveryKind(*model_);
    model_->RefreshList();
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    platform::ReportListView* list = main->LST_All;
    QTreeWidget* view = list->View();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(view->topLevelItem(picked - 1)).center());
    QCOMPARE(list->SelectedPosition(), picked);

    // An editor picks the first entry of its list when none is chosen,
    // takes the key and stores the script.
    if (!stored.isEmpty())
      OnNextModal([&stored](QWidget* dialog) {
        auto* editor = qobject_cast<ScriptEditor*>(dialog);
        QVERIFY(editor);
        auto* entries = editor->findChild<CatalogueList*>(QStringLiteral("CMB_List"));
        if (entries && entries->ListIndex() < 0) entries->SetListIndex(0);
        const QChar key = stored.at(0);
        QVERIFY(Tap(editor->TXT_BindKey, Qt::Key_A + (key.unicode() - 'A'), key.toLower()));
        QVERIFY(Click(editor, QStringLiteral("CMD_Add")));
      });
    QVERIFY(Click(main, button));
    QCOMPARE(PendingModalActions(), 0);
    const int line = list->SelectedPosition();
    QCOMPARE(QStringList({list->ItemText(line, 1), list->ItemText(line, 2)}), selected);

    QVERIFY(Click(main, "CMD_Trash"));
    QString keys;
    for (int p = 1; p <= list->Count(); ++p) keys += list->ItemText(p, 1);
    QCOMPARE(keys, keysAfterTrash);
  }

  // Save and Execute of a document too large for the game to read whole
  // give its chat messages plain letters, and the list shows them again: the
  // line the player picked stays selected.
  void writingInPlainLettersKeepsThePickedLine_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Save") << "CMD_Menu_6";
    QTest::newRow("Execute") << "CMD_Menu_8";
  }

  void writingInPlainLettersKeepsThePickedLine() {
    QFETCH(QString, button);
    model_->ScriptFileName = "Untitled.cfg";
    for (int r = 1; r <= 99; ++r)
      SetRow(model_->ChatScripts, r, {"caf\xE9 " + std::string(150, 'x'), std::string(1, char('A' + r % 26)), "All"});
    model_->ChatCount = 99;
    model_->RefreshList();
    MainWindow* main = Main();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(main->LST_All->SelectRow(5));
    if (button == "CMD_Menu_6") OnNextModal([](QWidget* dialog) { QVERIFY(Click(dialog, "CMD_Save")); });
    QString message;
    AnswerNext(message, true);
    QVERIFY(Click(main, button));
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY2(message.contains("plain letters"), qPrintable(message));
    QVERIFY(main->LST_All->ItemText(5, 3).startsWith("Say To All: 'cafe x"));
    QCOMPARE(main->LST_All->SelectedPosition(), 5);
  }

  void addButtonsSetTheEditPositionPastTheCount_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kind");
    QTest::newRow("buy") << 0 << "Buy";
    QTest::newRow("radio") << 1 << "Radio";
    QTest::newRow("chat") << 2 << "Chat";
    QTest::newRow("specialty") << 3 << "Specialty";
    QTest::newRow("custom") << 4 << "Custom";
  }

  void addButtonsSetTheEditPositionPastTheCount() {
    QFETCH(int, index);
    QFETCH(QString, kind);
    const ScriptKind k = kAllKinds[static_cast<std::size_t>(index)];
    model_->Count(k) = 4;
    int seen = 0;
    const QString opened =
        OpenAndCancel(k, [&] { QVERIFY(Click(Main(), QString("CMD_Menu_%1").arg(index))); }, &seen);
    QCOMPARE(opened, EditorOf(kind));
    QCOMPARE(seen, 5);
    QCOMPARE(int(model_->EditIndex(k)), 5);
    QCOMPARE(int(model_->Count(k)), 4);  // cancelled
  }

  // A kind with 100 scripts takes no more: the add button says so and opens
  // no editor.
  void addButtonsOfAFullTableOpenNoEditor_data() { addButtonsSetTheEditPositionPastTheCount_data(); }

  void addButtonsOfAFullTableOpenNoEditor() {
    QFETCH(int, index);
    const ScriptKind k = kAllKinds[static_cast<std::size_t>(index)];
    model_->Count(k) = 100;
    model_->EditIndex(k) = 7;
    QStringList opened;
    QString message;
    OnNextModal([&](QWidget* dlg) {
      opened << dlg->objectName();
      message = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, "CMD_Continue");
    });
    OnNextModal([&](QWidget* dlg) {
      opened << dlg->objectName();
      CloseByWindowSystem(dlg);
    });
    QVERIFY(Click(Main(), QString("CMD_Menu_%1").arg(index)));
    QCOMPARE(PendingModalActions(), 1);
    ClearModalActions();
    QCOMPARE(opened, QStringList{"FRM_MsgBox"});
    const QStringList plural = {"buy", "radio", "chat", "specialty", "custom"};
    QCOMPARE(message, QString("This script already holds 100 %1 scripts, the most it can hold.").arg(plural[index]));
    QCOMPARE(int(model_->EditIndex(k)), 7);
    QCOMPARE(int(model_->Count(k)), 100);
  }

  // ------------------------------------------------------------ include box

  void tickingWithoutBindingsWarnsAndStoresUnticked() {
    MakeModel(0);
    model_->IncludeConfigBinds = 0;
    QString message;
    OnNextModal([&](QWidget* dlg) {
      message = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, "CMD_Continue");
    });
    QVERIFY(Click(Main(), "CHK_Config"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(message, QString("'Config.cfg' was not found in the current load/save directory.\n\n"
                              "Use the 'CONFIG' button on the main screen to locate the proper directory."));
    QVERIFY(!Main()->CHK_Config->isChecked());
    QCOMPARE(int(model_->IncludeConfigBinds), 0);
    QCOMPARE(app_->IncludeBindsValue(), 0);
    QCOMPARE(ReadFile(SettingsPath()), QByteArray(GameFolder().c_str()) + "\r\n0\r\n");
  }

  void tickingAndUntickingWithBindingsStoresTheChoice() {
    QVERIFY(Click(Main(), "CHK_Config"));
    QVERIFY(Main()->CHK_Config->isChecked());
    QCOMPARE(int(model_->IncludeConfigBinds), 1);
    QCOMPARE(app_->IncludeBindsValue(), 1);
    QCOMPARE(ReadFile(SettingsPath()), QByteArray(GameFolder().c_str()) + "\r\n1\r\n");
    QVERIFY(Click(Main(), "CHK_Config"));
    QCOMPARE(int(model_->IncludeConfigBinds), 0);
    QCOMPARE(ReadFile(SettingsPath()), QByteArray(GameFolder().c_str()) + "\r\n0\r\n");
  }

  void loadingWithTheChoiceOnAndNoBindingsUnticksSilently() {
    MakeModel(0);
    model_->IncludeConfigBinds = 1;
    OnNextModal([](QWidget* dlg) { CloseByWindowSystem(dlg); });
    MainWindow* main = Main();
    QCOMPARE(PendingModalActions(), 1);  // no window opened
    ClearModalActions();
    QVERIFY(!main->CHK_Config->isChecked());
    QCOMPARE(int(model_->IncludeConfigBinds), 0);
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  void loadingWithTheChoiceOnAndBindingsTicksWithoutWriting() {
    model_->IncludeConfigBinds = 1;
    QVERIFY(Main()->CHK_Config->isChecked());
    QCOMPARE(int(model_->IncludeConfigBinds), 1);
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  void loadingWithTheChoiceOffWritesNothing() {
    model_->IncludeConfigBinds = 0;
    QVERIFY(!Main()->CHK_Config->isChecked());
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  void aSettingsFileThatCannotBeWrittenIsReportedOnce_data() {
    QTest::addColumn<int>("binds");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ticked");
    const QString noConfig = "'Config.cfg' was not found in the current load/save directory.\n\n"
                             "Use the 'CONFIG' button on the main screen to locate the proper directory.";
    const QString notStored = "Unable to save your settings: the file 'settings/settings.kt' in the program folder "
                              "could not be written.\n\nThe 'Include Binds From' choice holds until Halvorn is "
                              "closed.";
    QTest::newRow("ticked with bindings") << 2 << QStringList{notStored} << true;
    QTest::newRow("ticked without bindings, so unticked") << 0 << QStringList{noConfig, notStored} << false;
  }

  void aSettingsFileThatCannotBeWrittenIsReportedOnce() {
    QFETCH(int, binds);
    QFETCH(QStringList, messages);
    QFETCH(bool, ticked);
    MakeModel(binds);
    // A file where the settings folder should be.
    QDir(program_->path()).rmdir("settings");
    WriteFile(program_->path() + "/settings", "not a folder");
    QStringList shown;
    for (int i = 0; i < messages.size() + 1; ++i) {
      OnNextModal([&](QWidget* dlg) {
        shown << dlg->findChild<QLabel*>("LBL_Msg")->text();
        Click(dlg, "CMD_Continue");
      });
    }
    QVERIFY(Click(Main(), "CHK_Config"));
    QCOMPARE(PendingModalActions(), 1);  // one action more than windows opened
    ClearModalActions();
    QCOMPARE(shown, messages);
    QCOMPARE(Main()->CHK_Config->isChecked(), ticked);
    QCOMPARE(int(model_->IncludeConfigBinds), ticked ? 1 : 0);
    QCOMPARE(ReadFile(program_->path() + "/settings"), QByteArray("not a folder"));
  }

  // ------------------------------------------------------------ commands

  void executeWritesTheScriptAndLinksIt() {
    model_->ScriptFileName = "Untitled.cfg";
    model_->RadioScripts(1, 1) = model_->RadioCatalogue[1];
    model_->RadioScripts(1, 2) = "R";
    model_->RadioCount = 1;
    QString message;
    OnNextModal([&](QWidget* dlg) {
      message = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, "CMD_Continue");
    });
    QVERIFY(Click(Main(), "CMD_Menu_8"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(message, QString("A link to your new script has been added to 'cstrike\\autoexec.cfg'.\n\nHappy Fraging!"));
    QVERIFY(QFile::exists(game_->path() + "/Untitled.cfg"));
    QVERIFY(ReadFile(game_->path() + "/config.cfg").contains("exec autoexec.cfg\r\n"));
    QVERIFY(ReadFile(game_->path() + "/autoexec.cfg").contains("exec Untitled.cfg\r\n"));
  }

  // A script file of an earlier day under the document's name: Execute asks
  // first, naming the file and saying it is not the open script. No leaves
  // every file byte for byte and adds no link; Yes replaces it, and the next
  // Execute asks nothing.
  void executeOverAnEarlierFileAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }

  void executeOverAnEarlierFileAsksFirst() {
    QFETCH(bool, yes);
    model_->ScriptFileName = "Untitled.cfg";
    const QByteArray old = "// Product of Halvorn V2.3 (2003)\r\n// yesterday's buys\r\n";
    WriteFile(game_->path() + "/Untitled.cfg", old);
    const QByteArray config = ReadFile(game_->path() + "/config.cfg");
    QString question;
    QString done;
    AnswerNext(question, yes);
    if (yes) AnswerNext(done, true);
    QVERIFY(Click(Main(), "CMD_Menu_8"));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(question, QString("'Untitled.cfg' in the game folder is not the script you have open. Replace it?"));
    if (!yes) {
      QCOMPARE(ReadFile(game_->path() + "/Untitled.cfg"), old);
      QCOMPARE(ReadFile(game_->path() + "/config.cfg"), config);
      QVERIFY(!QFile::exists(game_->path() + "/autoexec.cfg"));
      return;
    }
    QVERIFY(done.startsWith("A link to your new script"));
    QCOMPARE(ReadFile(game_->path() + "/Untitled.cfg"), QByteArray::fromStdString(model_->ScriptFileText()));
    QString again;
    AnswerNext(again, true);
    QVERIFY(Click(Main(), "CMD_Menu_8"));
    QVERIFY(again.startsWith("A link to your new script"));
  }

  // autoexec.cfg runs another script that Halvorn wrote: Execute asks first,
  // naming it. No saves the script and leaves both game files byte for
  // byte; Yes leaves autoexec.cfg running this script only.
  void executeBesideAnotherHalvornScriptAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }

  void executeBesideAnotherHalvornScriptAsksFirst() {
    QFETCH(bool, yes);
    model_->ScriptFileName = "Untitled.cfg";
    WriteFile(game_->path() + "/exec1.cfg", QByteArray::fromStdString(model_->ScriptFileText()));
    WriteFile(game_->path() + "/autoexec.cfg", "exec exec1.cfg\r\n");
    const QByteArray config = ReadFile(game_->path() + "/config.cfg");
    QString question;
    QString message;
    AnswerNext(question, yes);
    AnswerNext(message, true);
    QVERIFY(Click(Main(), "CMD_Menu_8"));
    QCOMPARE(PendingModalActions(), 0);
    QVERIFY2(question.startsWith("'cstrike\\autoexec.cfg' also runs 'exec1.cfg', another script made with Halvorn."),
             qPrintable(question));
    QVERIFY(question.endsWith("Link 'Untitled.cfg' in its place?"));
    QCOMPARE(ReadFile(game_->path() + "/Untitled.cfg"), QByteArray::fromStdString(model_->ScriptFileText()));
    if (!yes) {
      QVERIFY2(message.startsWith("The script was saved as 'Untitled.cfg', but not linked"), qPrintable(message));
      QCOMPARE(ReadFile(game_->path() + "/config.cfg"), config);
      QCOMPARE(ReadFile(game_->path() + "/autoexec.cfg"), QByteArray("exec exec1.cfg\r\n"));
      return;
    }
    QVERIFY2(message.contains("It takes the place of the link to 'exec1.cfg'."), qPrintable(message));
    QCOMPARE(ReadFile(game_->path() + "/autoexec.cfg"), QByteArray("exec Untitled.cfg\r\n"));
  }

  void executeWithoutAGameFolderSaysSo() {
    model_->ScriptFileName = "Untitled.cfg";
    model_->CstrikePath = platform::PathFromQString(game_->path() + "/missing/");
    QString message;
    OnNextModal([&](QWidget* dlg) {
      message = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, "CMD_Continue");
    });
    QVERIFY(Click(Main(), "CMD_Menu_8"));
    QVERIFY(message.startsWith("Unable to execute the script."));
  }

  void menuButtonsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("help") << "CMD_Menu_9" << "FRM_Help";
    QTest::newRow("config") << "CMD_Find" << "FRM_CstrikePath";
    QTest::newRow("bind listing") << "CMD_Menu_7" << "FRM_Bind";
  }

  void menuButtonsOpenTheirDialogs() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QString opened;
    OnNextModal([&](QWidget* dlg) {
      opened = dlg->objectName();
      Click(dlg, "CMD_Continue");
    });
    QVERIFY(Click(Main(), button));
    QCOMPARE(opened, dialog);
  }

  // ------------------------------------------------------------ quitting

  void quitAnsweredNoKeepsEverything() {
    MainWindow* main = Main();
    main->show();
    QString question;
    OnNextModal([&](QWidget* dlg) {
      question = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, "CMD_No");
    });
    QVERIFY(Click(main, "CMD_Quit"));
    QCOMPARE(question, QString("Are you sure you would like to quit?"));
    QVERIFY(main->isVisible());
    QVERIFY(!app_->Ending());
  }

  void quitAnsweredYesEndsAtOnce() {
    MainWindow* main = Main();
    main->show();
    QSignalSpy ended(app_.get(), &App::Ended);
    ClickOnNextModal("CMD_Yes");
    QVERIFY(Click(main, "CMD_Quit"));
    QCOMPARE(ended.count(), 1);
    QVERIFY(app_->Ending());
    QVERIFY(!main->isVisible());
    QVERIFY(!QFile::exists(game_->path() + "/Untitled.cfg"));
  }

  void closingByTheWindowSystemAsksTheSameQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stays");
    QTest::newRow("no") << "CMD_No" << true;
    QTest::newRow("yes") << "CMD_Yes" << false;
  }

  void closingByTheWindowSystemAsksTheSameQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, stays);
    MainWindow* main = Main();
    main->show();
    QString question;
    OnNextModal([&](QWidget* dlg) {
      question = dlg->findChild<QLabel*>("LBL_Msg")->text();
      Click(dlg, answer);
    });
    main->close();
    QCOMPARE(question, QString("Are you sure you would like to quit?"));
    QCOMPARE(main->isVisible(), stays);
    QCOMPARE(app_->Ending(), !stays);
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
