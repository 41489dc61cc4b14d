// The main list's refill and the splash's start, each beside plain Qt doing
// the same: a list view filled in one go with a row kept selected, and a bare
// window built and painted. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>
#include <chrono>
#include <memory>

#include "App.h"
#include "BenchDocument.h"
#include "BenchMain.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "Model.h"
#include "PaintWatch.h"
#include "ReportListView.h"
#include "SplashWindow.h"

namespace halvorn::bench {
namespace {

using Clock = std::chrono::steady_clock;
using windows::App;

// The row the user had selected before a refill.
constexpr int kKeptRow = 400;

// Reports the time from `start` to now as the iteration's time.
void ReportSince(benchmark::State& state, Clock::time_point start) {
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

// A model holding `perKind` scripts of each kind (up to 100).
void FillDocument(Model& model, int perKind) {
  FillFullDocument(model);
  model.BuyCount = model.RadioCount = model.ChatCount = model.SpecialCount = model.CustomCount =
      static_cast<int16_t>(perKind);
}

// ------------------------------------------------------------ the main list

// The program with its main window shown over a document of `perKind`
// scripts of each kind.
struct ShownProgram {
  explicit ShownProgram(int perKind) : app(model) {
    FillDocument(model, perKind);
    main = app.Main();
    main->show();
    PaintWatch(main).WaitForPaint();
  }
  Model model;
  App app;
  windows::MainWindow* main = nullptr;
};

// Times `refill` up to the list's next paint, each time after `keep` has put
// the selection on the row the user had selected.
template <typename Keep, typename Refill>
void TimeRefills(benchmark::State& state, QWidget* list, Keep keep, Refill refill) {
  refill();
  PaintWatch watch(list);
  watch.WaitForPaint();
  for (auto _ : state) {
    keep();
    watch.Settle();
    const auto start = Clock::now();
    refill();
    if (!watch.WaitForPaint()) state.SkipWithError("the list did not paint");
    ReportSince(state, start);
  }
}

// The main list's rows of a full document, repeated up to `rows` rows.
QList<QStringList> RowTexts(const Model& model, int rows) {
  QList<QStringList> texts;
  while (texts.size() < rows) texts += windows::MainListTexts(model.ListRows());
  texts.resize(rows);
  return texts;
}

// Refills the main list as every change of the document does.
template <int PerKind>
void RefillHalvorn(benchmark::State& state) {
  ShownProgram program(PerKind);
  platform::ReportListView* list = program.main->LST_All;
  TimeRefills(
      state, list, [list] { list->SelectRow(std::min(kKeptRow, list->Count())); },
      [&program, list] {
        // As after an editor's Add: the stored script's line is selected.
        program.main->SelectOnRefill(list->RowData(list->SelectedPosition()).value<windows::ListedScript>());
        program.model.RefreshList();
      });
}

// The same rows through the list control alone, for lists longer than the
// document can hold.
template <int Rows>
void SetRowsHalvorn(benchmark::State& state) {
  ShownProgram program(kTableRows);
  const QList<QStringList> texts = RowTexts(program.model, Rows);
  platform::ReportListView* list = program.main->LST_All;
  TimeRefills(
      state, list, [list] { list->SelectRow(std::min(kKeptRow, list->Count())); },
      [list, &texts] { list->SetRows(texts, {}, std::min(kKeptRow, static_cast<int>(texts.size()))); });
}

// A plain three-column list view of the main list's size and font, filled in
// one go and the kept row selected again.
template <int Rows>
void BulkFillBaseline(benchmark::State& state) {
  Model model;
  FillDocument(model, kTableRows);
  const QList<QStringList> texts = RowTexts(model, Rows);
  QTreeWidget view;
  view.setColumnCount(3);
  view.setHeaderHidden(true);
  view.setRootIsDecorated(false);
  view.setUniformRowHeights(true);
  view.setFont(platform::TahomaFont(8.25));
  view.resize(457, 473);
  view.show();
  const int kept = std::min(kKeptRow, Rows);
  TimeRefills(
      state, &view, [&view, kept] { view.setCurrentItem(view.topLevelItem(kept - 1)); },
      [&view, &texts, kept] {
        view.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(texts.size());
        for (const QStringList& row : texts) items.append(new QTreeWidgetItem(row));
        view.addTopLevelItems(items);
        view.setCurrentItem(items[kept - 1]);
      });
}

// ------------------------------------------------------------ the splash

void SplashHalvorn(benchmark::State& state) {
  Model model;
  App app(model);
  for (auto _ : state) {
    const auto start = Clock::now();
    auto splash = std::make_unique<windows::SplashWindow>(app);
    PaintWatch watch(splash.get());
    splash->show();
    if (!watch.WaitForPaint()) state.SkipWithError("the splash did not paint");
    ReportSince(state, start);
  }
}

void SplashBaseline(benchmark::State& state) {
  // The splash's size: its client area in twips, 15 to the pixel.
  const QSize size(3975 / 15, 4695 / 15);
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(size);
    PaintWatch watch(window.get());
    window->show();
    if (!watch.WaitForPaint()) state.SkipWithError("the window did not paint");
    ReportSince(state, start);
  }
}

void Register() {
  RegisterPair("list100", RefillHalvorn<20>, BulkFillBaseline<100>, Timing::kReported);
  RegisterPair("list500", RefillHalvorn<100>, BulkFillBaseline<500>, Timing::kReported);
  RegisterPair("list1000", SetRowsHalvorn<1000>, BulkFillBaseline<1000>, Timing::kReported);
  RegisterPair("splash", SplashHalvorn, SplashBaseline, Timing::kReported);
}

}  // namespace
}  // namespace halvorn::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  halvorn::windows::test::QuietWindowMaskWarnings();
  QApplication application(argc, argv);
  halvorn::platform::LoadFonts();
  halvorn::bench::Register();
  return halvorn::bench::RunPairs(argc, argv);
}
