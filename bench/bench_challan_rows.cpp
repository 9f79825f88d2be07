// "Insert Row" at its limit: 20,000 challans appended in one command to an
// empty 26Q statement for 2013-14, regular and correction (prepared from a
// consolidated file, where every new row reads "Add"), with the peak memory
// (VmHWM) of each.
//
// Run: kep_bench --benchmark_filter=InsertChallans   (Release build)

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

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

std::unique_ptr<Statement> MakeStatement(bool correction) {
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, "26Q", "2013-2014");
  if (correction) {
    form.state.statement.gblnCorrectionChosen = true;
    form.state.statement.gintStatementMode = 2;
    form.state.statement.gblnConsImported = true;
    form.txtRevisedRet.SetText("Yes");
  }
  bench::AnswerAddRows(s->desktop, "20000");
  return s;
}

void InsertChallans(benchmark::State& state, bool correction) {
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = MakeStatement(correction);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    s->form.cmdInsert1.Press();
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    if (s->form.sprChallan.DataRowCount() != 20'000) {
      state.SkipWithError("the challans were not appended");
      break;
    }
    s.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_statement_MB"] = peak - base;
}

void BM_InsertChallansRegular(benchmark::State& state) { InsertChallans(state, false); }
void BM_InsertChallansCorrection(benchmark::State& state) { InsertChallans(state, true); }
BENCHMARK(BM_InsertChallansRegular)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsertChallansCorrection)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
