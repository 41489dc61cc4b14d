/*
 * Implements the base that every script editor builds on. The building helpers place the panel,
 * the key box with its caption, the Add and Cancel buttons and the dressed choice controls in
 * twips on Frame(). The load helpers find the edited row through the model's edit index for this
 * editor's kind. The add helpers check the key, claim a row, then mark the stored script for
 * selection before the main list is rebuilt and the dialog closes.
 */
#include "ScriptEditor.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "App.h"
#include "Fonts.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "QtText.h"
#include "TextCase.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows {

const char* const ScriptEditor::kNoKeyMessage = "Please specify the key to which the script will be bound.";

namespace {

// The key box's label stands this far left of the box, at the box's top.
constexpr int kKeyCaptionOffset = 1440;
constexpr int kKeyCaptionWidth = 1455;
constexpr int kKeyCaptionHeight = 255;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;

// Dresses a check box or option button for the light-blue panel.
template <class Button>
Button* MakeChoice(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                   int height) {
  auto* button = new Button(caption, parent);
  button->setObjectName(name);
  button->setFont(platform::TahomaFont(8.25));
  // Buttons fill with their Button colour unless told otherwise.
  button->setBackgroundRole(QPalette::Window);
  button->setAutoFillBackground(true);
  QPalette pal = button->palette();
  // The panel colour as the fill, so the control's background blends with the light-blue panel
  // behind it.
  pal.setColor(QPalette::Window, DialogPanelColour());
  pal.setColor(QPalette::WindowText, Qt::black);
  button->setPalette(pal);
  PlaceTwips(button, left, top, width, height);
  return button;
}

}  // namespace

std::string ScriptEditor::TableFullMessage(ScriptKind kind) {
  // For a kind whose text is "Radio" this reads "This script already holds N radios, the most it
  // can hold.", where N is kTableRows.
  return "This script already holds " + std::to_string(kTableRows) + " " + AsciiLower(KindText(kind)) +
         "s, the most it can hold.";
}

ScriptEditor::ScriptEditor(App& app, ScriptKind kind, const WindowSpec& spec, int panelTop, QWidget* parent)
    : FramedDialog(app, spec, parent), kind_(kind) {
  // The panel runs to the bottom: for the radio editor, 2535 - 360 = 2175 twips tall.
  Shape1 = MakeShape(Frame(), QStringLiteral("Shape1"), DialogPanelColour(), 0, panelTop, spec.widthTwips,
                     spec.heightTwips - panelTop);
}

Model& ScriptEditor::model() const { return app().model(); }

// ---------------------------------------------------------------- building

void ScriptEditor::MakeKeyBox(int left, int top) {
  // The radio editor's box at left 1680 puts this caption at 1680 - 1440 = 240, in line with its
  // list.
  LBL_KeyCaption = MakeLabel(Frame(), ArrayName(QStringLiteral("LBL_Captions"), 2),
                             QStringLiteral("Bind script to (key):"), left - kKeyCaptionOffset, top,
                             kKeyCaptionWidth, kKeyCaptionHeight);
  TXT_BindKey = new KeyCaptureBox(model(), Frame());
  TXT_BindKey->setObjectName(QStringLiteral("TXT_BindKey"));
  PlaceTwips(TXT_BindKey, left, top, KeyCaptureBox::kWidthTwips, KeyCaptureBox::kHeightTwips);
}

void ScriptEditor::MakeButtons(int addLeft, int cancelLeft, int top) {
  CMD_Add = MakeButton(Frame(), QStringLiteral("CMD_Add"), QStringLiteral("Add"), addLeft, top, kButtonWidth,
                       kButtonHeight);
  CMD_Cancel = MakeButton(Frame(), QStringLiteral("CMD_Cancel"), QStringLiteral("Cancel"), cancelLeft, top,
                          kButtonWidth, kButtonHeight);
  // Goes through the virtual call, so the derived editor's own "Add" runs.
  connect(CMD_Add, &xp::XpCmdButton::Click, this, [this] { CMD_Add_Click(); });
  connect(CMD_Cancel, &xp::XpCmdButton::Click, this, &ScriptEditor::CMD_Cancel_Click);
}

QCheckBox* ScriptEditor::MakeCheck(const QString& name, const QString& caption, int left, int top, int width,
                                   int height) {
  return MakeChoice<QCheckBox>(Frame(), name, caption, left, top, width, height);
}

QRadioButton* ScriptEditor::MakeOption(const QString& name, const QString& caption, int left, int top, int width,
                                       int height) {
  return MakeChoice<QRadioButton>(Frame(), name, caption, left, top, width, height);
}

QLabel* ScriptEditor::MakeBoxedLabel(const QString& name, const QString& text, int left, int top, int width,
                                     int height, Qt::Alignment alignment) {
  // A right-aligned label does not wrap, so its text stays on one line.
  QLabel* label = MakeLabel(Frame(), name, text, left, top, width, height,
                            LabelStyle{.wrap = !(alignment & Qt::AlignRight), .alignment = alignment});
  // Opaque: a new text paints over the old one.
  label->setAttribute(Qt::WA_TranslucentBackground, false);
  label->setAttribute(Qt::WA_NoSystemBackground, false);
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::white);
  label->setPalette(pal);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setMargin(2);
  return label;
}

// ---------------------------------------------------------------- load

void ScriptEditor::StartLoad() {
  PlaceOverMain();
  TXT_BindKey->SetTag(QStringLiteral("0"));
}

int ScriptEditor::EditRow() const { return model().EditIndex(kind_); }

bool ScriptEditor::EditsExistingRow() const {
  const int row = EditRow();
  // With 3 rows stored, an edit index of 2 is an existing row, while 4 is a new script; 0 is never
  // one.
  return row >= 1 && row <= model().RowCount(kind_);
}

void ScriptEditor::LoadKey() {
  // For a new script the box stays empty, so "Add" asks for a key unless one is entered.
  if (EditsExistingRow()) TXT_BindKey->setText(ShownText(model().Key(kind_, EditRow())));
}

// ---------------------------------------------------------------- add

bool ScriptEditor::KeyChosen() {
  if (!TXT_BindKey->text().isEmpty()) return true;
  model().ShowMessage(kNoKeyMessage);
  return false;
}

int ScriptEditor::TakeRow() {
  const int row = model().TakeEditRow(kind_);
  // A return of 0 means the edit position lies past the table's last row.
  if (row == 0) model().ShowMessage(TableFullMessage(kind_));
  return row;
}

// The && order matters: with no key, TakeRow never runs, so the document is left unchanged.
int ScriptEditor::RowForChosenKey() { return KeyChosen() ? TakeRow() : 0; }

std::string ScriptEditor::ChosenKey() const { return DocumentText(TXT_BindKey->text()); }

void ScriptEditor::Finish() {
  // The stored script is the one the list then shows selected.
  app().Main()->SelectOnRefill(ListedScript{kind_, EditRow()});
  model().RefreshList();
  accept();
}

// Calls QDialog::reject by name, because reject() below calls this method and would otherwise loop
// forever.
void ScriptEditor::CMD_Cancel_Click() { QDialog::reject(); }

void ScriptEditor::reject() { CMD_Cancel_Click(); }

std::string ScriptEditor::DocumentText(const QString& text) { return platform::FromQString(text); }

QString ScriptEditor::ShownText(const std::string& text) { return platform::ToQString(text); }

}  // namespace halvorn::windows
