// "Insert Row" of Annexure I at the dialog's limit: 99,999 deductee rows
// appended in one command to a 27Q statement for 2013-14 (the form that opens
// the most cells on a new row) with one challan, regular and correction (every
// new row reads "Add"), with the peak memory (VmHWM) of each.
//
// Run: kep_bench --benchmark_filter=InsertDeductees   (Release build)

#include <benchmark/benchmark.h>

#include <memory>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

using bench::ProcMB;
using bench::ResetPeak;

constexpr int kRows = 99'999;

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

std::unique_ptr<Statement> MakeStatement(bool correction) {
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, "27Q", "2013-2014");
  if (correction) {
    form.state.statement.gblnCorrectionChosen = true;
    form.state.statement.gintStatementMode = 2;
    form.state.statement.gblnConsImported = true;
    form.txtRevisedRet.SetText("Yes");
  }
  form.sprChallan.SetMaxRows(3);
  form.sprChallan.SetText(3, 1, "1");
  bench::AnswerAddRows(s->desktop, "99999");
  return s;
}

void InsertDeductees(benchmark::State& state, bool correction) {
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = MakeStatement(correction);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    s->form.cmdInsert2.Press();
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    if (s->form.sprAnnexure27Q.DataRowCount() != kRows) {
      state.SkipWithError("the rows were not appended");
      break;
    }
    s.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_statement_MB"] = peak - base;
}

void BM_InsertDeducteesRegular(benchmark::State& state) { InsertDeductees(state, false); }
void BM_InsertDeducteesCorrection(benchmark::State& state) { InsertDeductees(state, true); }
BENCHMARK(BM_InsertDeducteesRegular)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertDeducteesCorrection)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
