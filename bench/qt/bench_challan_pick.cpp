// A pick in a challan list cell on screen: the main window over a Form 26Q
// statement for 2013-14 of 20,000 challans and 100,000 deductee rows, its
// Challan tab shown; the book entry of a challan in the middle of the grid
// is picked, "Yes" and "No" in turn. Each pick runs the grid's rules and the
// cell-lock pass over every grid with redraw off; redraw back on tells each
// grid's view what changed, and the window repaints.
//
// Run: kep_qt_bench --benchmark_filter=ChallanPick   (Release build; offscreen platform)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "QuietDesktop.h"
#include "Screens.h"
#include "Statement.h"
#include "app/KepWindow.h"
#include "entry/CellLocks.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "window/frmKep.h"

namespace {

namespace cc = kep::col::challan;
namespace a = kep::col::ann26q;

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kRow = forms::Sheet::kFirstDataRow + kChallans / 2;

struct PickScreen {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
  std::unique_ptr<kepqt::MainWindow> window;

  PickScreen() {
    bench::OpenStatement(form, "26Q", "2013-2014", "Q4");
    bench::FillChallans(form.sprChallan, kChallans);
    forms::Sheet& deductees = form.sprAnnexure26Q;
    deductees.SetRedraw(false);
    deductees.SetMaxRows(forms::Sheet::kNumberRow + kDeductees);
    for (int i = 0; i < kDeductees; ++i) {
      const int r = forms::Sheet::kFirstDataRow + i;
      deductees.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
      deductees.SetText(r, a::SectionCode, "94C");
      deductees.SetText(r, a::DeducteePan, "ABCPE1234F");
      deductees.SetText(r, a::DeducteeName, "Deductee " + std::to_string(i));
      deductees.SetText(r, a::AmountPaid, "20000.00");
      deductees.SetText(r, a::TdsAmount, "2000.00");
    }
    deductees.SetRedraw(true);
    kep::basGlobalFunctions::prcLockGridCells(form);

    window = std::make_unique<kepqt::MainWindow>(form);
    window->resize(1366, 768);
    window->show();
    form.tabKep.SetTab(kep::tabs::Challan);
    QApplication::processEvents();
  }
};

void BM_ChallanPickOnScreen(benchmark::State& state) {
  PickScreen& s = bench::SharedScreen<PickScreen>();
  forms::Sheet& grid = s.form.sprChallan;
  int item = 1;  // "Yes"
  for (auto _ : state) {
    if (!grid.UserPickItem(kRow, cc::BookEntry, item)) {
      state.SkipWithError("the book entry could not be picked");
      break;
    }
    QApplication::processEvents();
    item = 3 - item;
  }
}
BENCHMARK(BM_ChallanPickOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
