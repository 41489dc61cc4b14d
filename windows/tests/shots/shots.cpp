// Pictures of Halvorn's windows to look at, not tests: each function below
// saves one or more PNG files into the folder given as the first argument
// (scripts/shots builds this program and runs it on a real X server).
//
//   win_shots <folder> [function...]
//
// The functions run as Qt Test functions do, so a picture whose window did
// not come up is reported and the program ends with a failure.
#include <QDir>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "Artwork.h"
#include "BindListing.h"
#include "BuyEditor.h"
#include "ChatEditor.h"
#include "ColumnNamesLabel.h"
#include "CommaFreeBoxes.h"
#include "FileList.h"
#include "Fonts.h"
#include "LoadDialog.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RadioEditor.h"
#include "RunningProgram.h"
#include "SaveAsDialog.h"
#include "ScriptFixtures.h"
#include "ShotsMain.h"
#include "TestCases.h"
#include "TextBox.h"

using namespace halvorn;
using namespace halvorn::windows;
using namespace halvorn::windows::test;
using halvorn::test::SetRow;

namespace art = halvorn::windows;

namespace {

QString g_folder;  // where the pictures go

// QDir::filePath joins the name onto the folder, so a folder of "out" and "artwork.png" give
// "out/artwork.png"; a name that is already absolute is returned unchanged.
QString Shot(const QString& name) { return QDir(g_folder).filePath(name); }

// ---- the contact sheet: each picture of Artwork.h alone and as it stands
// in its window ----

void Caption(QPainter& p, int x, int y, const QString& text) {
  p.setFont(halvorn::platform::TahomaFont(8.25, true));
  p.setPen(QColor(40, 40, 40));
  p.drawText(x, y, text);
}

// save() and restore() bracket the drawing so that the antialiasing, gradient brush, pen and font
// set here do not leak into whatever the caller paints next on the same painter.
void FakeButton(QPainter& p, const QRect& r, const QString& text) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(226, 226, 220));
  p.setBrush(g);
  p.setPen(QColor(0, 60, 116));
  // The half-pixel inset puts the one-pixel antialiased outline on pixel centres inside r, so the
  // border is crisp and is not clipped at the rectangle's right and bottom edges.
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setFont(halvorn::platform::SansSerifFont());
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

// The whole rectangle is filled in the frame blue first, and then the top 24 pixels get a
// lighter-to-blue gradient as the title bar; callers draw their window contents from y = 24 down,
// as SplashMock does at 26 and MainMock at 24.
void FakeFrame(QPainter& p, const QRect& r, const QString& caption) {
  p.fillRect(r, QColor(0, 84, 227));
  QLinearGradient g(r.topLeft(), QPoint(r.left(), r.top() + 24));
  g.setColorAt(0, QColor(60, 140, 250));
  g.setColorAt(1, QColor(0, 84, 227));
  p.fillRect(QRect(r.left(), r.top(), r.width(), 24), g);
  p.setFont(halvorn::platform::TahomaFont(8.25, true));
  p.setPen(Qt::white);
  p.drawText(QRect(r.left() + 8, r.top(), r.width(), 24), Qt::AlignVCenter, caption);
}

QImage SplashMock() {
  QImage w(265, 313, QImage::Format_RGB32);
  QPainter p(&w);
  FakeFrame(p, w.rect(), "Halvorn       V2.3");
  p.drawImage(3, 26, art::SplashPicture());
  p.setFont(halvorn::platform::TahomaFont(48, true));
  p.setPen(QColor::fromRgb(art::kSplashTitleColour));
  p.drawText(QRect(16, 72, 233, 81), Qt::AlignHCenter | Qt::AlignTop, "HLVN");
  p.setFont(halvorn::platform::TahomaFont());
  p.setPen(Qt::black);
  p.drawText(QRect(152, 176, 96, 13), Qt::AlignLeft, "Made with Halvorn");
  p.setFont(halvorn::platform::SansSerifFont(8.25, true));
  p.drawText(QRect(24, 200, 105, 17), Qt::AlignLeft, "Loading...");
  p.setFont(halvorn::platform::TahomaFont());
  p.drawText(QRect(24, 224, 209, 73), Qt::AlignLeft | Qt::TextWordWrap,
             "...Forms...\n...Graphics...\n...Detecting Counter-Strike Executable...\n"
             "...Initializing Script...\n...Complete.");
  return w;
}

// The copy returned by SplashPicture is painted on directly, so the result has the picture's own
// size and the title lands at kSplashTitleRect, which is in that picture's coordinates.
QImage SplashTitleOnBlack() {
  // The title in the label's default black, to see that it still reads.
  QImage w = art::SplashPicture();
  QPainter p(&w);
  p.setFont(halvorn::platform::TahomaFont(48, true));
  p.setPen(Qt::black);
  p.drawText(art::kSplashTitleRect, Qt::AlignHCenter | Qt::AlignTop, "HLVN");
  return w;
}

QImage MainMock() {
  QImage w(649, 593, QImage::Format_RGB32);
  QPainter p(&w);
  FakeFrame(p, w.rect(), "Halvorn");
  p.drawImage(4, 24, art::MainSidebar());
  p.fillRect(QRect(2, 576, 161, 17), QColor::fromRgb(art::kSidebarBottomColour));
  p.fillRect(QRect(160, 24, 489, 569), Qt::white);
  // Converts twips to pixels at 15 twips per pixel with integer division, so 660 becomes 44 and
  // 1335 becomes 89; a remainder is dropped, so 255 becomes 17.
  auto tw = [](int twips) { return twips / 15; };
  p.setFont(halvorn::platform::TahomaFont(8.25, true));
  p.setPen(Qt::black);
  for (auto [top, text] : {std::pair{660, "Options Menu"}, {3885, "New Script"}, {7080, "Edit Menu"}})
    p.drawText(QRect(tw(360), tw(top), tw(1335), tw(255)), Qt::AlignLeft, text);
  p.drawText(QRect(tw(2640), tw(660), tw(1455), tw(255)), Qt::AlignLeft, "Script Filename:");
  const char* options[] = {"New / Load", "Save", "Bind Listing", "Execute", "Help"};
  // Buttons step down by 480 twips, which is 32 pixels: the first starts at 1080/15 = 72, and the
  // fifth at (1080 + 4*480)/15 = 200.
  for (int i = 0; i < 5; ++i)
    FakeButton(p, QRect(tw(840), tw(1080 + 480 * i), tw(1215), tw(375)), options[i]);
  const char* adds[] = {"Add Buy Script", "Add Radio Script", "Add Chat Script", "Add Specialty Script",
                        "Add Custom Script"};
  for (int i = 0; i < 5; ++i)
    FakeButton(p, QRect(tw(360), tw(4320 + 480 * i), tw(1695), tw(375)), adds[i]);
  FakeButton(p, QRect(tw(840), tw(7560), tw(1215), tw(375)), "Edit");
  FakeButton(p, QRect(tw(840), tw(8040), tw(1215), tw(375)), "Trash");
  // The same borders feed both the header bar and the name label, so the names start where the
  // bar's columns start: the first at 0, then at borders[0] and borders[1].
  const QList<int> borders = MainWindow::ColumnBorders();
  p.drawImage(tw(2640), tw(1200), art::HeaderBar(borders));
  ColumnNamesLabel names("Bind Key    Script Type             Details");
  names.setFont(halvorn::platform::TahomaFont());
  SetLabelColour(&names, Qt::black);
  names.SetNameStarts({0, borders[0], borders[1]});
  // The label is never shown, so it is given a size by hand before render; without one it would
  // paint at whatever size it was created with. An empty QRegion makes render draw the whole
  // widget.
  names.resize(names.sizeHint().width(), tw(255));
  // The names are drawn at tw(2730) = 182 pixels, six pixels to the right of the header bar at
  // tw(2640) = 176.
  names.render(&p, QPoint(tw(2730), tw(1250)), QRegion(), QWidget::DrawChildren);
  p.setFont(halvorn::platform::TahomaFont());
  p.drawText(QRect(tw(4080), tw(660), tw(2295), tw(255)), Qt::AlignLeft, "Untitled.cfg");
  p.setPen(QColor(127, 157, 185));
  p.drawRect(QRect(tw(2640), tw(1560), tw(6855), tw(7095)));
  return w;
}

QImage MessageMock() {
  QImage w(281, 185, QImage::Format_RGB32);
  QPainter p(&w);
  FakeFrame(p, w.rect(), "Message");
  p.fillRect(QRect(3, 24, 275, 158), QColor::fromRgb(art::kDialogPanelColour));
  p.drawImage(16, 40, art::InfoSign());
  p.setFont(halvorn::platform::TahomaFont());
  p.setPen(Qt::black);
  p.drawText(QRect(64, 40, 201, 105), Qt::AlignLeft | Qt::TextWordWrap,
             "A link to your new script has been added to 'cstrike\\autoexec.cfg'.");
  FakeButton(p, QRect(88, 144, 97, 25), "Continue");
  return w;
}

QImage HelpMock() {
  QImage w(529, 449, QImage::Format_RGB32);
  QPainter p(&w);
  FakeFrame(p, w.rect(), "Help");
  p.drawImage(4, 24, art::HelpSidebar());
  p.fillRect(QRect(144, 16 + 8, 385, 433 - 8), Qt::white);
  const char* topics[] = {"About", "Script Types", "Configuring CS", "Credits"};
  for (int i = 0; i < 4; ++i) FakeButton(p, QRect(24, 72 + 32 * i, 97, 25), topics[i]);
  FakeButton(p, QRect(432, 408, 81, 25), "Continue");
  p.setFont(halvorn::platform::TahomaFont());
  p.setPen(Qt::black);
  p.drawText(QRect(152, 40, 361, 361), Qt::AlignLeft | Qt::TextWordWrap,
             "Halvorn composes key-binding scripts.\n\nChoose a topic on the left.");
  return w;
}

QImage ContactSheet() {
  QImage sheet(1460, 1450, QImage::Format_RGB32);
  sheet.fill(QColor(238, 238, 238));
  QPainter p(&sheet);
  // Each caption goes 6 pixels above its picture, so the y passed in is the picture's top and the
  // caption's baseline sits just above it.
  auto place = [&](int x, int y, const QString& title, const QImage& img) {
    Caption(p, x, y - 6, title);
    p.drawImage(x, y, img);
  };
  place(16, 24, "Splash in its window", SplashMock());
  place(300, 24, "Splash picture 258x283", art::SplashPicture());
  place(576, 24, "Title in black", SplashTitleOnBlack());
  place(860, 24, "Message box", MessageMock());
  place(1160, 24, "Info sign", art::InfoSign());
  place(1210, 24, "x4", art::InfoSign().scaled(140, 148));

  place(16, 360, "Main window", MainMock());
  place(690, 360, "Sidebar 159x571", art::MainSidebar());
  place(870, 360, "Help sidebar 139x458", art::HelpSidebar());
  int x = 1040;
  // Each icon size is drawn twice: once plain, and once centred on a dark square 8 pixels larger
  // with a 4-pixel margin, to show its edges against a dark background. With a step of size + 24,
  // x goes 1040, 1112, 1168.
  for (const int size : {48, 32, 16}) {
    place(x, 380, QString::number(size), art::ProgramIconImage(size));
    QImage dark(size + 8, size + 8, QImage::Format_RGB32);
    dark.fill(QColor(40, 40, 60));
    QPainter(&dark).drawImage(4, 4, art::ProgramIconImage(size));
    place(x, 450, "", dark);
    x += size + 24;
  }
  x = 1040;
  // The four-times enlargements step by size*4 + 12, so they start at 1040, 1244 and 1384.
  for (const int size : {48, 32, 16}) {
    place(x, 540, QString("x4 %1").arg(size), art::ProgramIconImage(size).scaled(size * 4, size * 4));
    x += size * 4 + 12;
  }

  place(16, 980, "Help window", HelpMock());
  place(570, 980, "Header bar 457x20", art::HeaderBar(MainWindow::ColumnBorders()));
  return sheet;
}


// Files in the game folder for the dialogs to list.
void WriteSomeScriptFiles(const RunningProgram& p) {
  // Only the names differ; each file holds the same one line ending in a carriage return and line
  // feed.
  for (const char* name : {"myscript.cfg", "awp.cfg", "Buy Scripts.cfg", "radio.cfg", "userconfig.cfg"})
    p.Write(name, "x\r\n");
}

// Shows `window` and saves it as `name`.
bool Save(QWidget& window, const QString& name) {
  window.show();
  // If the window is not exposed before qWaitForWindowExposed times out, the && stops there,
  // nothing is grabbed and false is returned; a failed PNG write also gives false.
  return QTest::qWaitForWindowExposed(&window) && window.grab().save(Shot(name));
}

}  // namespace

// Its private slots run as Qt Test functions do: initTestCase first, then each picture function in
// declaration order, or only the ones named on the command line.
class Shots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QuietWindowMaskWarnings();
    // mkpath also creates missing parent folders, and it returns true when the folder already
    // exists, so a rerun into the same folder does not fail.
    QVERIFY(QDir().mkpath(g_folder));
  }

  void artwork() { QVERIFY(ContactSheet().save(Shot("artwork.png"))); }

  // The main window with one script of each kind, at its design size and
  // larger.
  void mainWindow() {
    RunningProgram p;
    Model& m = p.model;
    SetRow(m.BuyScripts, 1, {m.WeaponCatalogue[12], "F1", "2", m.WeaponCatalogue[3], "1"});
    // Columns 6 to 10 of row 1 take catalogue entries 18 to 22, since the index is c + 12.
    for (int c = 6; c <= 10; ++c) m.BuyScripts(1, c) = m.WeaponCatalogue[static_cast<std::size_t>(c + 12)];
    // Each count is set to 1 so that the row just filled is counted before RefreshList runs.
    m.BuyCount = 1;
    SetRow(m.RadioScripts, 1, {m.RadioCatalogue[4], "F2"});
    m.RadioCount = 1;
    SetRow(m.ChatScripts, 1, {"Going in!", "T", "Team"});
    m.ChatCount = 1;
    SetRow(m.SpecialScripts, 1, {m.SpecialCatalogue[2], "MOUSE3"});
    m.SpecialCount = 1;
    SetRow(m.CustomScripts, 1, {"Net graph", "N", "1", "net_graph 3"});
    m.CustomCount = 1;
    m.RefreshList();
    MainWindow* main = p.app->Main();
    QVERIFY(Save(*main, "main-window.png"));
    // QTRY_COMPARE retries until the size takes effect or it times out, because a shown window can
    // be resized later than the call. The window is already exposed, so it is grabbed directly
    // without Save.
    main->resize(900, 720);
    QTRY_COMPARE(main->size(), QSize(900, 720));
    QVERIFY(main->grab().save(Shot("main-window-large.png")));
  }

  // The listing with keys of the document (black) and of the game (red).
  void bindListing() {
    RunningProgram p({"w", "a", "s", "d", "mouse1", "space", "ctrl", "r", "e", "mwheelup", "f5", "uparrow"});
    const std::vector<std::pair<ScriptKind, std::vector<std::string>>> keys = {
        {ScriptKind::Buy, {"F1", "F2", "KP"}},
        {ScriptKind::Radio, {"Z", "X", "C"}},
        {ScriptKind::Specialty, {"SHIFT", "MOUSE4", "ENTER"}},
        {ScriptKind::Custom, {"\\", "1"}},
    };
    for (const auto& [kind, names] : keys) {
      // Keys fill rows 1 to n of each kind, and the count is set to n, so Custom gets rows 1 and 2
      // and a count of 2.
      for (std::size_t i = 0; i < names.size(); ++i) p.model.Key(kind, static_cast<int>(i) + 1) = names[i];
      p.model.Count(kind) = static_cast<int16_t>(names.size());
    }
    p.app->Main()->CHK_Config->setChecked(true);
    BindListing listing(*p.app);
    QVERIFY(Save(listing, "bind-listing.png"));
  }

  // The New / Load dialog compact, in New and in Load.
  void loadDialog() {
    RunningProgram p;
    WriteSomeScriptFiles(p);
    // The main window is shown before the dialog is built, so the dialog opens with the main
    // window already on screen.
    p.app->Main()->show();
    LoadDialog dialog(*p.app);
    QVERIFY(Save(dialog, "load-compact.png"));
    QVERIFY(Click(&dialog, "CMD_New"));
    QTest::keyClicks(dialog.TXT_FileName, "myscript");
    QVERIFY(dialog.grab().save(Shot("load-new.png")));
    QVERIFY(Click(&dialog, "CMD_Load"));
    // The dialog is already showing, so after each button the picture is taken with grab alone;
    // item 1 is selected in the file box after Load is pressed.
    dialog.FILE_Box->SelectItem(1);
    QVERIFY(dialog.grab().save(Shot("load-load.png")));
  }

  void saveAsDialog() {
    RunningProgram p;
    halvorn::test::FillExampleDocument(p.model);
    WriteSomeScriptFiles(p);
    SaveAsDialog dialog(*p.app);
    QVERIFY(Save(dialog, "saveas.png"));
  }

  // The buy editor with both weapons, extra clips and equipment.
  void buyEditor() {
    RunningProgram p;
    // The edit index is set before the editor is constructed, so the editor is built with row 1
    // already chosen.
    p.model.BuyEditIndex = 1;
    BuyEditor editor(*p.app);
    Pick(editor.CMB_Gun, "Arctic Warfare Magnum");
    for (int i : {0, 1, 2}) editor.CHK_Extras[i]->setChecked(true);
    Pick(editor.CMB_Pistol, "Desert Eagle ");
    editor.CHK_Extras[5]->setChecked(true);
    Pick(editor.CMB_Equipment[0], "Kevlar Vest & Helmet");
    Pick(editor.CMB_Equipment[1], "Flashbang");
    Pick(editor.CMB_Equipment[3], "Smoke Grenade");
    // The F6 key goes through Tap into the bind key box, and a Tap that returns false fails the
    // function before any picture is saved.
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F6));
    QVERIFY(Save(editor, "buy-editor.png"));
  }

  void radioEditor() {
    RunningProgram p;
    RadioEditor editor(*p.app);
    Pick(editor.CMB_List, "Taking Fire, Need Assistance");
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F7));
    QVERIFY(Save(editor, "radio-editor.png"));
  }

  void chatEditor() {
    RunningProgram p;
    ChatEditor editor(*p.app);
    QTest::keyClicks(editor.TXT_Message, "Cover me, I'm planting");
    // QAbstractButton::click checks the second say-to button and emits its signals without a mouse
    // event, unlike Click(), which presses at the control's centre.
    editor.OPT_SayTo[1]->click();
    QVERIFY(Tap(editor.TXT_BindKey, Qt::Key_F7));
    QVERIFY(Save(editor, "chat-editor.png"));
  }
};

// g_folder is passed by reference, so ShotsMain can fill it before the Shots functions use it
// through Shot().
int main(int argc, char** argv) { return halvorn::xp::test::ShotsMain<Shots>(argc, argv, g_folder); }

#include "shots.moc"
