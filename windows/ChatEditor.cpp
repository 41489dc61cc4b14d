/*
 * Builds the chat-script window from twip positions, fills it from the chat table when an existing
 * row is being edited, and on Add writes the message, key and audience back to that table. The
 * constructor creates every control before it calls Form_Load, which reads into them, so that
 * order has to stay. CMD_Add_Click checks the message first, then asks for a row for the chosen
 * key, and writes only when it gets one. Column 1 holds the message, column 2 the key and column 3
 * "All" or "Team".
 */
#include "ChatEditor.h"

#include <QLabel>
#include <QRadioButton>

#include "CommaFreeBoxes.h"

namespace halvorn::windows {

const char* const ChatEditor::kNoTextMessage = "Please enter message text.";

namespace {

constexpr int kClientWidth = 3255;
constexpr int kClientHeight = 3615;
constexpr const char* kAll = "All";
constexpr const char* kTeam = "Team";

}  // namespace

ChatEditor::ChatEditor(App& app, QWidget* parent)
    : ScriptEditor(app, ScriptKind::Chat,
                   WindowSpec{QStringLiteral("FRM_Chat"), QStringLiteral("Chat Script"), kClientWidth, kClientHeight,
                              true},
                   240, parent) {
  QWidget* f = Frame();
  LBL_Captions[3] = MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), 3), QStringLiteral("Will be heard by:"),
                              240, 600, 2415, 255);
  OPT_SayTo[0] = MakeOption(ArrayName(QStringLiteral("OPT_SayTo"), 0), QStringLiteral("All"), 1560, 600, 1095, 255);
  OPT_SayTo[1] =
      MakeOption(ArrayName(QStringLiteral("OPT_SayTo"), 1), QStringLiteral("Team Only"), 1560, 840, 1095, 255);
  // "All" is the default; Form_Load switches to "Team Only" only when the stored row says "Team".
  OPT_SayTo[0]->setChecked(true);

  LBL_Captions[0] = MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), 0), QStringLiteral("Text Message:"), 240,
                              1200, 1095, 255);
  TXT_Message = new CommaFreeLineEdit(f, FreeText::Sayable);
  TXT_Message->setObjectName(QStringLiteral("TXT_Message"));
  TXT_Message->SetMaxLength(kMessageMaxLength);
  // One line in a tall box: the text stands at its top.
  TXT_Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(TXT_Message, 240, 1440, 2775, 975);

  MakeKeyBox(1680, 2520);
  // Entry 2 of the caption array is the key box's own caption, so the array covers all four
  // labels.
  LBL_Captions[2] = LBL_KeyCaption;
  MakeButtons(600, 1680, 3000);
  Form_Load();
}

void ChatEditor::Form_Load() {
  StartLoad();
  if (EditsExistingRow()) {
    const int r = EditRow();
    const ScriptTable<3>& row = model().ChatScripts;
    // A longer message read from a file is shown whole.
    TXT_Message->setText(ShownText(row(r, 1)));
    LoadKey();
    // Anything but "Team" is said to all.
    if (row(r, 3) == kTeam) OPT_SayTo[1]->setChecked(true);
  }
}

void ChatEditor::CMD_Add_Click() {
  if (TXT_Message->text().isEmpty()) {
    model().ShowMessage(kNoTextMessage);
    return;
  }
  const int r = RowForChosenKey();
  // A row of 0 means no row was given for the key, so nothing is stored and the window stays open.
  if (r == 0) return;

  ScriptTable<3>& row = model().ChatScripts;
  row(r, 1) = DocumentText(TXT_Message->text());
  row(r, 2) = ChosenKey();
  row(r, 3) = OPT_SayTo[0]->isChecked() ? kAll : kTeam;
  Finish();
}

}  // namespace halvorn::windows
