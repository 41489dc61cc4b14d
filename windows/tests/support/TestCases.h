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
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "App.h"
#include "Model.h"
#include "ModalDriver.h"
#include "QtText.h"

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
    model_->ProgramFolder = platform::FromQString(dir_.path() + "/");
    model_->AppPath = model_->ProgramFolder;
    app_ = std::make_unique<App>(*model_);
  }
  void cleanup() {
    ClearModalActions();
    app_.reset();
    model_.reset();
  }
};

}  // namespace halvorn::windows::test
