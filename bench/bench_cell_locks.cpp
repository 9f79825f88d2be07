// The cell-lock pass at statement size: a Form 24Q fourth-quarter statement
// for 2013-14 of 20,000 challans, 100,000 deductee rows and 10,000 salary
// rows, regular (argument 0) and a correction prepared from a consolidated
// file (argument 1, a third of the rows marked "Update" or "Add", the
// challans spread over the booking statuses). Measures
//   - the first pass over rows that no pass has settled yet (as after an
//     open), with its peak memory (VmHWM) over the statement's;
//   - a pass over settled rows (what a list choice in a grid runs);
//   - a pick in a challan list cell as the user makes it (the book entry of a
//     challan in the middle of the grid, "Yes" and "No" in turn): the grid's
//     ComboSelChange and Change handlers with the pass they run.
//
// Run: kep_bench --benchmark_filter=LockPass   (Release build)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "entry/CellLocks.h"
#include "model/Columns.h"

namespace {

using bench::ProcMB;
using bench::QuietDesktop;
using bench::ResetPeak;
namespace gf = kep::basGlobalFunctions;

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kSalaries = 10'000;

struct Statement {
  QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

const char* ModeOf(int i, bool correction, const char* marked) {
  if (!correction) return "";
  switch (i % 3) {
    case 0:
      return marked;
    case 1:
      return "Add";
    default:
      return "";
  }
}

std::unique_ptr<Statement> MakeStatement(bool correction) {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann24q;
  namespace s = kep::col::salary;
  auto st = std::make_unique<Statement>();
  kep::frmKep& form = st->form;
  bench::OpenStatement(form, "24Q", "2013-2014", "Q4");
  if (correction) {
    form.txtRevisedRet.SetText("Yes");
    form.state.statement.gblnConsImported = true;
  }

  const char* statuses[] = {"M", "P", "O", "U"};
  forms::Sheet& challans = form.sprChallan;
  challans.SetRedraw(false);
  challans.SetMaxRows(forms::Sheet::kNumberRow + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    challans.SetText(r, cc::ChallanSerialNo, std::to_string(i + 1));
    challans.SetText(r, cc::ChallanUpdateMode, ModeOf(i, correction, "Update"));
    challans.SetText(r, cc::ChallanSectionCode, "92B");
    challans.SetText(r, cc::TdsAmount, "1000.00");
    challans.SetText(r, cc::FeeAmount, "10.00");
    challans.SetText(r, cc::BsrCode, "0510308");
    challans.SetText(r, cc::DateOfDeposit, "07/06/2013");
    challans.SetText(r, cc::BookEntry, i % 3 == 0 ? "Yes" : "No");
    challans.SetText(r, cc::MinorHead, "200");
    if (correction) challans.SetText(r, cc::BookingStatus, statuses[i % 4]);
  }
  challans.SetRedraw(true);

  forms::Sheet& deductees = form.sprAnnexure24Q;
  deductees.SetRedraw(false);
  deductees.SetMaxRows(forms::Sheet::kNumberRow + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    deductees.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
    deductees.SetText(r, a::DeducteeUpdateMode, ModeOf(i, correction, "PAN Update"));
    deductees.SetText(r, a::SectionCode, "92B");
    deductees.SetText(r, a::DeducteePan, "ABCPE1234F");
    deductees.SetText(r, a::DeducteeName, "Deductee " + std::to_string(i));
    deductees.SetText(r, a::AmountPaid, "20000.00");
    deductees.SetText(r, a::TdsAmount, "2000.00");
  }
  deductees.SetRedraw(true);

  forms::Sheet& salaries = form.sprSalary;
  salaries.SetRedraw(false);
  salaries.SetMaxRows(forms::Sheet::kNumberRow + kSalaries);
  for (int i = 0; i < kSalaries; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    salaries.SetText(r, s::SalarySerialNo, std::to_string(i + 1));
    salaries.SetText(r, s::SalaryUpdateMode, ModeOf(i, correction, "PAN Update"));
    salaries.SetText(r, s::EmployeePan, "ABCPE1234F");
    salaries.SetText(r, s::EmployeeName, "Employee " + std::to_string(i));
    salaries.SetText(r, s::SalaryCurrentEmployer, "600000.00");
    salaries.SetText(r, s::TotalSalary, "600000.00");
  }
  salaries.SetRedraw(true);
  return st;
}

void BM_LockPassFirst(benchmark::State& state) {
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto st = MakeStatement(state.range(0) != 0);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    gf::prcLockGridCells(st->form);
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    st.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_statement_MB"] = peak - base;
}
BENCHMARK(BM_LockPassFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LockPassSettled(benchmark::State& state) {
  auto st = MakeStatement(state.range(0) != 0);
  gf::prcLockGridCells(st->form);
  for (auto _ : state) gf::prcLockGridCells(st->form);
}
BENCHMARK(BM_LockPassSettled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LockPassChallanPick(benchmark::State& state) {
  namespace cc = kep::col::challan;
  auto st = MakeStatement(state.range(0) != 0);
  // A challan marked "Add" in a correction, its row unlocked as marking it
  // does.
  const int row = forms::Sheet::kFirstDataRow + kChallans / 2;
  forms::Sheet& grid = st->form.sprChallan;
  for (int c = 1; c <= grid.MaxCols(); ++c) grid.SetLock(row, c, false);
  gf::prcLockGridCells(st->form);
  int item = 1;  // "Yes"
  for (auto _ : state) {
    if (!grid.UserPickItem(row, cc::BookEntry, item)) state.SkipWithError("the book entry could not be picked");
    item = 3 - item;
  }
}
BENCHMARK(BM_LockPassChallanPick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
