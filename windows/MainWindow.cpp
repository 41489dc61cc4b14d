#include "MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QVariant>
#include <algorithm>

#include "App.h"
#include "Artwork.h"
#include "BindListing.h"
#include "BuyEditor.h"
#include "ChatEditor.h"
#include "ColumnNamesLabel.h"
#include "CustomEditor.h"
#include "Fonts.h"
#include "GameFolderDialog.h"
#include "Geometry.h"
#include "LoadDialog.h"
#include "QtText.h"
#include "RadioEditor.h"
#include "ReportListView.h"
#include "SaveAsDialog.h"
#include "SpecialtyEditor.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"
#include "XpTopButtons.h"

namespace halvorn::windows {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace {

constexpr const char* kNoConfigMessage =
    "'Config.cfg' was not found in the current load/save directory.\r\n\r\n"
    "Use the 'CONFIG' button on the main screen to locate the proper directory.";
constexpr const char* kChoiceNotStoredMessage =
    "Unable to save your settings: the file 'settings/settings.kt' in the program folder could not be "
    "written.\r\n\r\nThe 'Include Binds From' choice holds until Halvorn is closed.";

// Loads a dialog afresh and shows it modally; returns when it has closed.
template <class Dialog>
void ShowDialog(App& app) {
  Dialog dialog(app);
  app.ShowModal(dialog);
}

}  // namespace

MainWindow::MainWindow(App& app, QWidget* parent)
    : QWidget(parent, FramelessWindowFlags()), app_(app), model_(app.model()) {
  xp_canvas1 = DressWindow(this, WindowSpec{QStringLiteral("FRM_Main"), QStringLiteral("Halvorn"), kDesignWidth,
                                            kDesignHeight, false});
  setMinimumSize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));

  // A zero-size picture box on the window itself, first in the tab order.
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(0, 0, 0, 0);

  QWidget* f = xp_canvas1;
  const LabelStyle heading{.bold = true};

  // The left column.
  Image2 = MakePicture(f, QStringLiteral("Image2"), MainSidebar(), 60, 360, 2385, 8565);
  Shape2 = MakeShape(f, QStringLiteral("Shape2"), QColor(kSidebarBottomColour), 30, 8640, 2415, 255);

  Label1[1] = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 1), QStringLiteral("Options Menu"), 360, 660, 1335,
                        255, heading);
  const char* const options[] = {"New / Load", "Save", "Bind Listing", "Execute", "Help"};
  for (int i = 5; i <= 9; ++i)
    CMD_Menu[i] = MakeButton(f, ArrayName(QStringLiteral("CMD_Menu"), i), QString::fromLatin1(options[i - 5]), 840,
                             1080 + (i - 5) * 480, 1215, 375);

  Label1[0] = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 0), QStringLiteral("New Script"), 360, 3885, 1335,
                        255, heading);
  const char* const adds[] = {"Add Buy Script", "Add Radio Script", "Add Chat Script", "Add Specialty Script",
                              "Add Custom Script"};
  for (int i = 0; i <= 4; ++i)
    CMD_Menu[i] = MakeButton(f, ArrayName(QStringLiteral("CMD_Menu"), i), QString::fromLatin1(adds[i]), 360,
                             4320 + i * 480, 1695, 375);

  Label1[3] = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 3), QStringLiteral("Edit Menu"), 360, 7080, 1335,
                        255, heading);
  CMD_Edit = MakeButton(f, QStringLiteral("CMD_Edit"), QStringLiteral("Edit"), 840, 7560, 1215, 375);
  CMD_Trash = MakeButton(f, QStringLiteral("CMD_Trash"), QStringLiteral("Trash"), 840, 8040, 1215, 375);

  // The right-hand panel; it lies under the left column's right edge.
  Shape1 = MakeShape(f, QStringLiteral("Shape1"), Qt::white, 2400, 360, 7335, 8535);
  Shape1->stackUnder(Image2);
  Shape2->stackUnder(Image2);

  Label1[2] = MakeLabel(f, ArrayName(QStringLiteral("Label1"), 2), QStringLiteral("Script Filename:"), 2640, 660,
                        1455, 255, heading);
  LBL_FileName = MakeLabel(f, QStringLiteral("LBL_FileName"), QStringLiteral("FileName"), 4080, 660, 2295, 255,
                           LabelStyle{.wrap = false});

  CHK_Config = new QCheckBox(QStringLiteral("Include Binds From"), f);
  CHK_Config->setObjectName(QStringLiteral("CHK_Config"));
  CHK_Config->setFont(platform::TahomaFont(8.25));
  // A white box on the white panel: a check box fills its background with
  // its button colour, so that is white too.
  CHK_Config->setAutoFillBackground(true);
  {
    QPalette pal = CHK_Config->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    CHK_Config->setPalette(pal);
  }
  PlaceTwips(CHK_Config, 6720, 660, 1695, 255);
  CMD_Find = MakeButton(f, QStringLiteral("CMD_Find"), QStringLiteral("Config"), 8400, 600, 1095, 375);

  const QList<int> borders = ColumnBorders();
  Image1 = MakePicture(f, QStringLiteral("Image1"), HeaderBar(borders), 2640, 1200, 6855, 300);
  auto* columnNames = new ColumnNamesLabel(f);
  Label1[4] = SetUpLabel(columnNames, ArrayName(QStringLiteral("Label1"), 4),
                         QStringLiteral("Bind Key    Script Type             Details"), 2730, 1250, 2775, 255,
                         platform::TahomaFont(8.25), LabelStyle{.wrap = false});
  // The label stands a little way into the first column; each name stands
  // as far into its own.
  columnNames->SetNameStarts({0, borders[0], borders[1]});
  // The names run past the label's design width; the label reaches right
  // as far as its text, so "Details" shows whole.
  Label1[4]->resize(std::max(Label1[4]->width(), Label1[4]->sizeHint().width()), Label1[4]->height());

  LST_All = new platform::ReportListView(f);
  LST_All->setObjectName(QStringLiteral("LST_All"));
  LST_All->setFont(platform::TahomaFont(8.25));
  PlaceTwips(LST_All, 2640, 1560, 6855, 7095);
  LST_All->SetColumnWidthTwips(1, kKeyColumnWidth);
  LST_All->SetColumnWidthTwips(2, kKindColumnWidth);
  LST_All->SetColumnWidthTwips(3, kDetailsColumnWidth);

  CMD_Minimize = MakeGlyph(f, QStringLiteral("CMD_Minimize"), xp::XpTopButtons::kMinimise, 8520, 60);
  CMD_Maximize = MakeGlyph(f, QStringLiteral("CMD_Maximize"), xp::XpTopButtons::kMaximise, 8880, 60);
  CMD_Quit = MakeGlyph(f, QStringLiteral("CMD_Quit"), xp::XpTopButtons::kClose, 9285, 60);

  setTabOrder(Picture1, xp_canvas1);

  for (int i = 0; i < static_cast<int>(CMD_Menu.size()); ++i)
    connect(CMD_Menu[i], &xp::XpCmdButton::Click, this, [this, i] { CMD_Menu_Click(i); });
  connect(CMD_Edit, &xp::XpCmdButton::Click, this, &MainWindow::CMD_Edit_Click);
  connect(CMD_Trash, &xp::XpCmdButton::Click, this, &MainWindow::CMD_Trash_Click);
  connect(CMD_Find, &xp::XpCmdButton::Click, this, &MainWindow::CMD_Find_Click);
  connect(CMD_Minimize, &xp::XpTopButtons::Click, this, &MainWindow::CMD_Minimize_Click);
  connect(CMD_Maximize, &xp::XpTopButtons::Click, this, &MainWindow::CMD_Maximize_Click);
  connect(CMD_Quit, &xp::XpTopButtons::Click, this, &MainWindow::CMD_Quit_Click);
  // Only the user's own change runs the handler; the program setting the box
  // (at start-up, or the game-folder dialog clearing it) stores nothing.
  connect(CHK_Config, &QCheckBox::clicked, this, [this] { CHK_Config_Click(); });

  CentreOnScreen(this);
  Form_Resize();
}

QList<int> MainWindow::ColumnBorders() {
  const int key = TwipsToPixels(kKeyColumnWidth);
  return {key, key + TwipsToPixels(kKindColumnWidth)};
}

// ---------------------------------------------------------------- lifecycle

void MainWindow::Form_Load() {
  if (model_.ConfigBindCount() == 0) model_.IncludeConfigBinds = 0;
  // The box shows the stored choice; nothing is written back.
  CHK_Config->setChecked(model_.IncludeConfigBinds != 0);
}

void MainWindow::Form_Activate() { xp_canvas1->SetFocus(); }

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void MainWindow::Form_Resize() {
  // The layout is for the normal and maximised states, once the controls are made.
  if (!LST_All || (windowState() & Qt::WindowMinimized)) return;

  const int W = PixelsToTwips(width());
  if (W < kDesignWidth) {
    resize(TwipsToPixels(kDesignWidth), height());
    return;
  }
  const int H = PixelsToTwips(height());
  if (H < kDesignHeight) {
    resize(width(), TwipsToPixels(kDesignHeight));
    return;
  }

  xp_canvas1->setGeometry(0, 0, width(), height());
  PlaceTwips(Shape1, 2400, 360, W - 2000, H);
  PlaceTwips(Shape2, 30, 8640, 2415, H - 8650);
  const int quitLeft = W - 500;
  const int maximizeLeft = quitLeft - 350;
  const int minimizeLeft = maximizeLeft - 370;
  CMD_Quit->move(TwipsToPixels(quitLeft), TwipsToPixels(60));
  CMD_Maximize->move(TwipsToPixels(maximizeLeft), TwipsToPixels(60));
  CMD_Minimize->move(TwipsToPixels(minimizeLeft), TwipsToPixels(60));
  PlaceTwips(CMD_Find, W - 1315, 600, 1095, 375);
  PlaceTwips(CHK_Config, W - 3075, 660, 1695, 255);
  PlaceTwips(LST_All, 2640, 1560, W - 2900, H - 1750);
  LST_All->SetColumnWidthTwips(3, W - kDesignWidth + kDetailsColumnWidth);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closed by the window system: the same question as the close glyph; the
  // program never goes on without its main window.
  if (app_.Ending()) {
    event->accept();
    return;
  }
  CMD_Quit_Click();
  if (app_.Ending())
    event->accept();
  else
    event->ignore();
}

// ---------------------------------------------------------------- menus

void MainWindow::CMD_Menu_Click(int Index) {
  switch (Index) {
    case 0:  // the add buttons, one per kind in kind order: a new script
    case 1:
    case 2:
    case 3:
    case 4: {
      const ScriptKind kind = kAllKinds[static_cast<std::size_t>(Index)];
      // A full table takes no new script: no editor opens.
      if (!model_.CanAddRow(kind)) {
        model_.ShowMessage(ScriptEditor::TableFullMessage(kind));
        break;
      }
      model_.EditIndex(kind) = static_cast<int16_t>(model_.Count(kind) + 1);
      ShowEditor(kind);
      break;
    }
    case 5: ShowDialog<LoadDialog>(app_); break;
    case 6:  // saving always goes through Save As
      KeepSelectionWhile([this] { ShowDialog<SaveAsDialog>(app_); });
      break;
    case 7: ShowDialog<BindListing>(app_); break;
    case 8: KeepSelectionWhile([this] { model_.ExecuteScript(); }); break;
    case 9: app_.ShowHelpViewer(); break;
    default: break;
  }
}

namespace {

// Opens a fresh editor modally; it ends by "Add" or "Cancel".
template <class Editor>
void OpenEditor(App& app) {
  Editor editor(app);
  app.ShowModal(editor);
}

}  // namespace

void MainWindow::ShowEditor(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Buy: OpenEditor<BuyEditor>(app_); break;
    case ScriptKind::Radio: OpenEditor<RadioEditor>(app_); break;
    case ScriptKind::Chat: OpenEditor<ChatEditor>(app_); break;
    case ScriptKind::Specialty: OpenEditor<SpecialtyEditor>(app_); break;
    case ScriptKind::Custom: OpenEditor<CustomEditor>(app_); break;
  }
}

bool MainWindow::SelectedScript(ScriptKind& kind, int& row) const {
  if (LST_All->Count() == 0) return false;
  const int p = LST_All->SelectedPosition();
  if (p < 1) return false;
  // Each line carries the script it shows; a line without one, or one whose
  // script is no longer in the document, stands for nothing.
  const QVariant data = LST_All->RowData(p);
  if (data.metaType() != QMetaType::fromType<ListedScript>()) return false;
  const ListedScript script = data.value<ListedScript>();
  if (script.row < 1 || script.row > model_.RowCount(script.kind)) return false;
  kind = script.kind;
  row = script.row;
  return true;
}

void MainWindow::KeepSelectionWhile(const std::function<void()>& write) {
  ScriptKind kind{};
  int row = 0;
  if (SelectedScript(kind, row)) SelectOnRefill(ListedScript{kind, row});
  write();
  storedScript_.reset();  // not left for a later fill when this one filled nothing
}

void MainWindow::CMD_Edit_Click() {
  ScriptKind kind{};
  int n = 0;
  if (!SelectedScript(kind, n)) return;
  model_.EditIndex(kind) = static_cast<int16_t>(n);
  ShowEditor(kind);
}

void MainWindow::CMD_Trash_Click() {
  ScriptKind kind{};
  int n = 0;
  if (!SelectedScript(kind, n)) return;
  // A list that no longer matches the table removes nothing.
  if (!model_.DeleteRow(kind, n)) return;
  trashedLine_ = LST_All->SelectedPosition();
  model_.RefreshList();
}

void MainWindow::SelectOnRefill(ListedScript script) { storedScript_ = script; }

void MainWindow::FillList(const std::vector<ListRow>& rows) {
  QList<QVariant> scripts;
  scripts.reserve(static_cast<qsizetype>(rows.size()));
  int select = trashedLine_ > 0 ? trashedLine_ : 1;
  for (const ListRow& row : rows) {
    if (storedScript_ && storedScript_->kind == row.scriptKind && storedScript_->row == row.tableRow)
      select = static_cast<int>(scripts.size()) + 1;
    scripts.append(QVariant::fromValue(ListedScript{row.scriptKind, row.tableRow}));
  }
  storedScript_.reset();
  trashedLine_ = 0;
  LST_All->SetRows(MainListTexts(rows), scripts, select);
}

// ---------------------------------------------------------------- settings

void MainWindow::CHK_Config_Click() {
  if (CHK_Config->isChecked() && model_.ConfigBindCount() == 0) {
    model_.ShowMessage(kNoConfigMessage);
    CHK_Config->setChecked(false);
  }
  const int16_t value = CHK_Config->isChecked() ? 1 : 0;
  model_.IncludeConfigBinds = value;
  // The choice holds for this run even when it cannot be stored.
  if (!model_.WriteSettingsFile(model_.CstrikePath, value)) model_.ShowMessage(kChoiceNotStoredMessage);
}

void MainWindow::CMD_Find_Click() {
  // A player who only looks may leave it as it was.
  GameFolderDialog dialog(app_, GameFolderDialog::Opened::FromConfig);
  app_.ShowModal(dialog);
}

// ---------------------------------------------------------------- glyphs

void MainWindow::CMD_Maximize_Click() {
  if (CMD_Maximize->Value() == xp::XpTopButtons::kMaximise) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    CMD_Maximize->SetValue(xp::XpTopButtons::kRestore);
  } else {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    CMD_Maximize->SetValue(xp::XpTopButtons::kMaximise);
  }
}

void MainWindow::CMD_Minimize_Click() { setWindowState(windowState() | Qt::WindowMinimized); }

void MainWindow::CMD_Quit_Click() {
  if (model_.Prompt(model_.QuitQuestion()) == "1") app_.Quit();
}

}  // namespace halvorn::windows
