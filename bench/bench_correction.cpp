// The correction rules on large statements:
// - numbering the added deductee rows after a mode pick (funArrangeSerialNo)
//   in a 26Q correction of 20,000 challans and 100,000 deductee rows, 20,000
//   of them added, with no base recorded (a reopened file: the whole grid is
//   scanned);
// - Insert Row of 10,000 deductee rows in one command in a 26Q and a 27EQ
//   consolidated correction (every row "Add"), the forms whose added-row
//   locks end with the cell-lock pass.
//
// Run: kep_bench --benchmark_filter=Correction   (Release build)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

namespace d = kep::col::deductee;
namespace cc = kep::col::challan;

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kAddedEvery = 5;  // one row in five is added

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

std::unique_ptr<Statement> MakeCorrection(const char* formNo) {
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, formNo, "2013-2014");
  form.state.statement.gblnCorrectionChosen = true;
  form.state.statement.gintStatementMode = 2;
  form.state.statement.gblnConsImported = true;
  form.txtRevisedRet.SetText("Yes");
  return s;
}

void AddChallans(kep::frmKep& form, int count) {
  forms::Sheet& challans = form.sprChallan;
  challans.SetMaxRows(2 + count);
  for (int i = 1; i <= count; ++i) {
    challans.SetText(2 + i, cc::ChallanSerialNo, std::to_string(i));
    challans.SetText(2 + i, cc::NextDeducteeSerialNo, std::to_string(10 + i % 7));
  }
}

// Deductee rows spread over the challans; one in five is added.
void AddDeductees(kep::frmKep& form) {
  forms::Sheet& grid = form.sprAnnexure26Q;
  grid.SetMaxRows(2 + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int row = 3 + i;
    grid.SetText(row, d::ChallanSerialNo, std::to_string(1 + (i * 7919) % kChallans));
    grid.SetText(row, d::DeducteeUpdateMode, i % kAddedEvery == 0 ? "Add" : "Update");
  }
  // The row whose mode was just picked.
  grid.SetComboList(3, d::DeducteeUpdateMode, "Add");
  grid.SetComboIndex(3, d::DeducteeUpdateMode, 0);
}

void BM_CorrectionNumbering(benchmark::State& state) {
  auto s = MakeCorrection("26Q");
  AddChallans(s->form, kChallans);
  AddDeductees(s->form);
  forms::Sheet& grid = s->form.sprAnnexure26Q;
  for (auto _ : state) {
    grid.SetPosition(3, d::DeducteeUpdateMode);
    kep::funArrangeSerialNo(s->form, grid);
  }
  if (grid.Text(3, d::DeducteeSerialNo).empty()) state.SkipWithError("the added rows were not numbered");
}
BENCHMARK(BM_CorrectionNumbering)->Unit(benchmark::kMillisecond);

void InsertAddedRows(benchmark::State& state, const char* formNo) {
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = MakeCorrection(formNo);
    AddChallans(s->form, 1);
    bench::AnswerAddRows(s->desktop, "10000");
    bench::ResetPeak();
    base = bench::ProcMB("VmRSS:");
    state.ResumeTiming();
    s->form.cmdInsert2.Press();
    state.PauseTiming();
    peak = bench::ProcMB("VmHWM:");
    if (s->form.AnnexureOf(formNo)->DataRowCount() != 10'000) {
      state.SkipWithError("the rows were not appended");
      break;
    }
    s.reset();
    state.ResumeTiming();
  }
  state.counters["peak_over_statement_MB"] = peak - base;
}

void BM_CorrectionInsert26Q(benchmark::State& state) { InsertAddedRows(state, "26Q"); }
void BM_CorrectionInsert27EQ(benchmark::State& state) { InsertAddedRows(state, "27EQ"); }
BENCHMARK(BM_CorrectionInsert26Q)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CorrectionInsert27EQ)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
