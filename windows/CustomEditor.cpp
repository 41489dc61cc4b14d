/*
 * Builds the custom-script window, loads a stored script for editing, and on Add splits the box's
 * text into lines and writes the name, key, line count and lines to the custom table. Add uses the
 * same ScriptLines split both to check the line count and to write the lines. Form_Load ends every
 * line with a break, and ScriptLines strips trailing breaks again, so loading a script and adding
 * it back keeps its line count. Column 1 holds the name, column 2 the key, column 3 the count and
 * columns 4 onward the lines.
 */
#include "CustomEditor.h"

#include <QLabel>

#include "CommaFreeBoxes.h"
#include "KeyCaptureBox.h"

namespace halvorn::windows {

const char* const CustomEditor::kNoNameMessage = "Please enter a name for this script.";
const char* const CustomEditor::kNoScriptMessage = "No script has been written.";

namespace {

constexpr int kClientWidth = 3255;
constexpr int kClientHeight = 5415;

bool IsLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

std::string CustomEditor::TooManyLinesMessage(int lines) {
  return "This script has " + std::to_string(lines) + " lines; a custom script can hold no more than " +
         std::to_string(kMaxCustomLines) + ".";
}

QStringList CustomEditor::ScriptLines(QString text) {
  while (!text.isEmpty() && IsLineBreak(text.back())) text.chop(1);
  QStringList lines;
  QString line;
  for (qsizetype p = 0; p < text.size(); ++p) {
    const QChar c = text[p];
    if (!IsLineBreak(c)) {
      line += c;
      continue;
    }
    lines << line;
    line.clear();
    // CR LF is one line break.
    if (c == QLatin1Char('\r') && p + 1 < text.size() && text[p + 1] == QLatin1Char('\n')) ++p;
  }
  // The last line is added even when it is empty, so text made only of line breaks yields one
  // empty line.
  lines << line;
  return lines;
}

CustomEditor::CustomEditor(App& app, QWidget* parent)
    : ScriptEditor(app, ScriptKind::Custom,
                   WindowSpec{QStringLiteral("FRM_Custom"), QStringLiteral("Custom Script"), kClientWidth,
                              kClientHeight, true},
                   240, parent) {
  QWidget* f = Frame();
  const auto caption = [f](int index, const char* text, int top) {
    return MakeLabel(f, ArrayName(QStringLiteral("LBL_Captions"), index), QString::fromLatin1(text), 240, top,
                     2775, 255);
  };

  LBL_Captions[3] = caption(3, "Enter a name for this script.", 600);
  // The name goes into a comment line of the script file, which the game's
  // console splits at a ";" like any other line: it is kept from running as
  // a chat message is.
  TXT_Name = new CommaFreeLineEdit(f, FreeText::Sayable);
  TXT_Name->setObjectName(QStringLiteral("TXT_Name"));
  TXT_Name->SetMaxLength(kNameMaxLength);
  PlaceTwips(TXT_Name, 240, 840, 2775, 285);

  LBL_Captions[0] = caption(0, "Write your own custom script here.", 1200);
  TXT_Script = new CommaFreeTextEdit(f);
  TXT_Script->setObjectName(QStringLiteral("TXT_Script"));
  PlaceTwips(TXT_Script, 240, 1440, 2775, 2775);

  MakeKeyBox(1680, 4320);
  LBL_Captions[2] = LBL_KeyCaption;
  MakeButtons(720, 1800, 4800);

  Form_Load();
}

// ---------------------------------------------------------------- load

void CustomEditor::Form_Load() {
  StartLoad();
  if (!EditsExistingRow()) return;

  const int r = EditRow();
  const ScriptTable<100>& row = model().CustomScripts;
  // A stored name is shown whole, whatever its length.
  TXT_Name->setText(ShownText(row(r, 1)));
  LoadKey();
  // Every line followed by its line break, the last one included.
  QString script;
  for (int k = 1; k <= model().CustomTableLines(r); ++k) script += ShownText(row(r, 3 + k)) + QLatin1Char('\n');
  TXT_Script->setPlainText(script);
}

// ---------------------------------------------------------------- add

void CustomEditor::CMD_Add_Click() {
  if (TXT_Name->text().isEmpty()) {
    model().ShowMessage(kNoNameMessage);
    return;
  }
  // Every check runs before TakeRow, so a rejected script writes nothing to the table.
  if (!KeyChosen()) return;
  const QString script = TXT_Script->PlainText();
  if (script.isEmpty()) {
    model().ShowMessage(kNoScriptMessage);
    return;
  }
  const QStringList lines = ScriptLines(script);
  if (lines.size() > kMaxCustomLines) {
    model().ShowMessage(TooManyLinesMessage(static_cast<int>(lines.size())));
    return;
  }
  const int r = TakeRow();
  if (r == 0) return;

  ScriptTable<100>& row = model().CustomScripts;
  row(r, 1) = DocumentText(TXT_Name->text());
  row(r, 2) = ChosenKey();
  // The count is stored as text, taken from the same split that was checked against
  // kMaxCustomLines.
  row(r, 3) = std::to_string(lines.size());
  // Line k goes into column 4 + k, which matches Form_Load reading column 3 + k for k counted from
  // 1.
  for (int k = 0; k < lines.size(); ++k) row(r, 4 + k) = DocumentText(lines[k]);
  Finish();
}

}  // namespace halvorn::windows
