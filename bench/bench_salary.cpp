// One edit of a salary amount on a Form 24Q statement of 10,000 salary rows:
// the user's edit of column 8 of the middle row, with the Change it raises
// (column 10) and the formula columns that follow (14, 16, 22).
//
// Run: kep_bench --benchmark_filter=SalaryEdit   (Release build)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "QuietDesktop.h"
#include "Statement.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

namespace sc = kep::col::salary;

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

void SalaryEdit(benchmark::State& state) {
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, "24Q", "2013-2014");
  forms::Sheet& grid = form.sprSalary;
  constexpr int kRows = 10'000;
  grid.SetRedraw(false);
  grid.SetMaxRows(kRows + 2);
  for (int row = forms::Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row) {
    grid.SetText(row, sc::SalarySerialNo, std::to_string(row - 2));
    grid.SetText(row, sc::SalaryCurrentEmployer, "500000.00");
    grid.SetText(row, sc::TotalSalary, "500000.00");
    grid.SetText(row, sc::Deduction16ii, "2500.00");
    grid.SetText(row, sc::OtherIncome, "-1500.00");
    grid.SetText(row, sc::Deduction80CCE, "100000.00");
    grid.SetText(row, sc::IncomeTax, "20000.00");
    grid.SetText(row, sc::TdsCurrentEmployer, "20000.00");
  }
  grid.SetRedraw(true);
  const int row = kRows / 2 + 2;
  for (int col = 1; col <= grid.MaxCols(); ++col) grid.SetLock(row, col, false);
  long i = 0;
  for (auto _ : state) {
    const bool done = grid.UserEdit(row, sc::SalaryCurrentEmployer, (++i & 1) ? "612345.67" : "-12.30");
    benchmark::DoNotOptimize(done);
  }
  if (grid.Text(row, sc::TotalTaxableIncome).empty()) state.SkipWithError("formula columns not kept");
}

}  // namespace

BENCHMARK(SalaryEdit)->Unit(benchmark::kMicrosecond);
