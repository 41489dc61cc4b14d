#pragma once
// Test-only: the set-up several window test programs share. A test class
// derives from one of these instead of QObject and gets its initTestCase(),
// init() and cleanup().
//
// DialogTestCase: every test function starts with no actions lined up for
// the modal dialogs and must use up all it lines up.
//
// FreshAppTestCase: every test function gets a fresh model whose program
// folder is an empty temporary folder, and the program object on it.
//
// EditorTestCase: for the script editors. Every test function gets a fresh
// program whose model has its catalogues and version, in a temporary folder
// that is its program and game folder; the model reaches the fake user
// interface ui_ unless the test calls MakeProgram(true) for the real windows.
// Like DialogTestCase it must use up the actions it lines up. Its checks and
// its driver through the main window are the ones every editor's tests use.
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "CatalogueList.h"
#include "FakeUi.h"
#include "KeyCaptureBox.h"
#include "MainWindow.h"
#include "Model.h"
#include "ModalDriver.h"
#include "QtText.h"
#include "ReportListView.h"
#include "ScriptEditor.h"
#include "ScriptFixtures.h"
#include "WindowKit.h"
#include "XpCanvas.h"
#include "XpCmdButton.h"

namespace halvorn::windows::test {

class DialogTestCase : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QuietWindowMaskWarnings(); }
  void init() { ClearModalActions(); }
  void cleanup() {
    QCOMPARE(PendingModalActions(), 0);
    ClearModalActions();
  }
};

class FreshAppTestCase : public QObject {
  Q_OBJECT

 protected:
  QTemporaryDir dir_;
  std::unique_ptr<Model> model_;
  std::unique_ptr<App> app_;

 private slots:
  void initTestCase() { QuietWindowMaskWarnings(); }
  void init() {
    model_ = std::make_unique<Model>();
    model_->ProgramFolder = platform::PathFromQString(dir_.path() + "/");
    model_->AppPath = model_->ProgramFolder;
    app_ = std::make_unique<App>(*model_);
  }
  void cleanup() {
    ClearModalActions();
    app_.reset();
    model_.reset();
  }
};

class EditorTestCase : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Model> model_;
  std::unique_ptr<App> app_;
  halvorn::test::FakeUi ui_;

  // A fresh program in the test's folder; the model reaches the fake user
  // interface unless `realWindows`.
  void MakeProgram(bool realWindows) {
    app_.reset();
    model_ = std::make_unique<Model>();
    model_->ProgramFolder = platform::PathFromQString(dir_->path() + "/");
    model_->AppPath = model_->ProgramFolder;
    model_->CstrikePath = model_->ProgramFolder;
    model_->FillCatalogues();
    model_->ProgramVersion = "2.3";
    app_ = std::make_unique<App>(*model_);
    ui_ = halvorn::test::FakeUi{};
    if (!realWindows) model_->ui = &ui_;
  }

  // The program with its real windows and the main window shown; nullptr
  // when the main window did not come up.
  MainWindow* ShowRealMainWindow() {
    MakeProgram(true);
    MainWindow* main = app_->Main();
    main->show();
    return QTest::qWaitForWindowExposed(main) ? main : nullptr;
  }

  // For a test whose data gives a control's "name" and its "twips"
  // rectangle: the control stands on a fresh editor's frame at that place.
  template <class Editor>
  void CheckDesignPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Editor editor(*app_);
    QWidget* w = editor.template findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget(), static_cast<QWidget*>(editor.Frame()));
    QCOMPARE(w->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  }

  // The editor's name, caption, fixed frame, modality and size (pixels), its
  // place centred over the main window, and its shared controls as a fresh
  // editor shows them: an empty key box whose tag is "0", and the buttons'
  // captions.
  void CheckWindow(const ScriptEditor& editor, const QString& name, const QString& caption, QSize size) {
    QCOMPARE(editor.objectName(), name);
    QCOMPARE(editor.Frame()->Caption(), caption);
    QVERIFY(editor.Frame()->Fixed_Single());
    QVERIFY(editor.isModal());
    QCOMPARE(editor.size(), size);
    const QRect main = app_->Main()->geometry();
    QCOMPARE(editor.pos(), QPoint(main.x() + main.width() / 2 - size.width() / 2,
                                  main.y() + main.height() / 2 - size.height() / 2));
    QCOMPARE(editor.TXT_BindKey->text(), QString());
    QCOMPARE(editor.TXT_BindKey->Tag(), QString("0"));
    QCOMPARE(editor.CMD_Add->Caption(), QString("Add"));
    QCOMPARE(editor.CMD_Cancel->Caption(), QString("Cancel"));
  }

  // After a refused "Add": `message` was the one thing shown, the document is
  // as `before`, the main list was not rebuilt and the editor is not done.
  void CheckRefused(const ScriptEditor& editor, const ScriptDocument& before, const std::string& message) {
    QCOMPARE(ui_.messages, std::vector<std::string>{message});
    QVERIFY(static_cast<const ScriptDocument&>(*model_) == before);
    QCOMPARE(ui_.listFills, 0);
    QCOMPARE(editor.result(), int(QDialog::Rejected));
  }

  // "Cancel", and Escape in the control that `change` returns, each close a
  // fresh Editor after `change` has changed its form: nothing is stored and
  // the main list is not rebuilt.
  template <class Editor>
  void CheckCancelAndEscape(const std::function<QWidget*(Editor&)>& change) {
    const ScriptDocument before = *model_;
    {
      Editor editor(*app_);
      change(editor);
      QVERIFY(Click(&editor, QStringLiteral("CMD_Cancel")));
      QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
    {
      Editor editor(*app_);
      editor.show();
      QWidget* focus = change(editor);
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Escape);
      QVERIFY(!editor.isVisible());
    }
    QVERIFY(static_cast<const ScriptDocument&>(*model_) == before);
    QCOMPARE(ui_.listFills, 0);
  }

  // The script file as the model writes it holds the line `heading`, then
  // `skipped` lines, then `lines`.
  void CheckScriptFile(const std::string& heading, const std::vector<std::string>& lines, int skipped = 0) {
    const std::vector<std::string> file = halvorn::test::SplitLines(model_->ScriptFileText());
    const auto at = std::find(file.begin(), file.end(), heading);
    QVERIFY2(at != file.end(), heading.c_str());
    QVERIFY(file.end() - at > skipped + static_cast<std::ptrdiff_t>(lines.size()));
    const auto from = at + 1 + skipped;
    QCOMPARE(std::vector<std::string>(from, from + static_cast<std::ptrdiff_t>(lines.size())), lines);
  }

  // Clicks the control `button` of the main window and runs `use` on the
  // Editor that opens; that editor is the only dialog to open, and it opens
  // on row `editRow` of its kind.
  template <class Editor>
  void UseEditorFromMain(MainWindow* main, const QString& button, int editRow,
                         const std::function<void(Editor&)>& use) {
    int opened = 0;
    OnNextModal([&](QWidget* dialog) {
      auto* editor = qobject_cast<Editor*>(dialog);
      if (!editor) return;
      opened = model_->EditIndex(editor->Kind());
      use(*editor);
    });
    QVERIFY(Click(main, button));
    QCOMPARE(PendingModalActions(), 0);
    QCOMPARE(opened, editRow);
  }

  // A kind's table holding 100 scripts, its edit position past the last.
  void FillTable(ScriptKind kind) {
    for (int r = 1; r <= kTableRows; ++r) model_->Key(kind, r) = "K";
    model_->Count(kind) = kTableRows;
    model_->EditIndex(kind) = kTableRows + 1;
  }

 private slots:
  void initTestCase() { QuietWindowMaskWarnings(); }
  void init() {
    ClearModalActions();
    dir_ = std::make_unique<QTemporaryDir>();
    MakeProgram(false);
  }
  void cleanup() {
    QCOMPARE(PendingModalActions(), 0);
    ClearModalActions();
    app_.reset();
    model_.reset();
    dir_.reset();
  }
};

// Presses and releases a key in an editor's key box; true once the box has
// taken the release as the key going up.
inline bool Tap(KeyCaptureBox* box, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
  return QTest::qWaitFor([box] { return !box->ReleasePending(); }, 1000);
}

// The key, the kind and the details that row `row` of the main window's list
// shows.
inline QStringList MainListRow(MainWindow* main, int row) {
  return {main->LST_All->ItemText(row, 1), main->LST_All->ItemText(row, 2), main->LST_All->ItemText(row, 3)};
}

// Picks the entry of `list` that reads `text`; fails the test when none does.
inline void Pick(CatalogueList* list, const QString& text) {
  const int index = list->findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  list->SetListIndex(index);
}

}  // namespace halvorn::windows::test
