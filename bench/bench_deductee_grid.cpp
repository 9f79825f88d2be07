// What a user waits for on each edit of a large Annexure I: a Form 26Q
// statement for 2013-14 of 20,000 challans and 100,000 deductee rows,
// regular (argument 0) and a correction prepared from a consolidated file
// (argument 1: the first 99,000 deductee rows imported and marked "Update",
// the last 1,000 added by the user and marked "Add"). Measures
//   - a pick of a challan serial in column 1 of a row in the middle of the
//     grid, in the correction one of the added rows, whose column 1 is open
//     (ComboSelChange and Change: the fill through the challan grid's index
//     of serials, the numbering of the added rows in a correction, and the
//     lock of the picked row), serials 5 and 6 in turn;
//   - a typed amount in column 17 of the same row (Change);
//   - the first pick after a challan serial changed (the index is rebuilt).
//
// Run: kep_bench --benchmark_filter=DeducteeGrid   (Release build)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "QuietDesktop.h"
#include "Statement.h"
#include "entry/CellLocks.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kAdded = 1'000;  // of a correction: the rows after the imported ones
constexpr int kRow = forms::Sheet::kFirstDataRow + kDeductees / 2;
constexpr int kAddedRow = forms::Sheet::kFirstDataRow + kDeductees - kAdded / 2;

// The row the benchmarks pick and type in.
int RowUnderTest(bool correction) { return correction ? kAddedRow : kRow; }

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

std::unique_ptr<Statement> MakeStatement(bool correction) {
  namespace a = kep::col::ann26q;
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, "26Q", "2013-2014");
  if (correction) {
    form.state.statement.gblnCorrectionChosen = true;
    form.state.statement.gintStatementMode = 2;
    form.state.statement.gblnConsImported = true;
    form.txtRevisedRet.SetText("Yes");
  }

  bench::FillChallans(form.sprChallan, kChallans);

  forms::Sheet& deductees = form.sprAnnexure26Q;
  deductees.SetRedraw(false);
  deductees.SetMaxRows(forms::Sheet::kNumberRow + kDeductees);
  const int imported = kDeductees - kAdded;
  for (int i = 0; i < kDeductees; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    deductees.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
    if (correction && i < imported) {
      deductees.SetComboList(r, a::DeducteeUpdateMode, "Update\tPAN Update");
      deductees.SetComboIndex(r, a::DeducteeUpdateMode, 0);
      deductees.SetText(r, a::PanCounter, "0");
    } else if (correction) {
      deductees.SetComboList(r, a::DeducteeUpdateMode, "Add");
      deductees.SetComboIndex(r, a::DeducteeUpdateMode, 0);
    }
    deductees.SetText(r, a::SectionCode, "94C");
    deductees.SetText(r, a::DeducteePan, "ABCPE1234F");
    deductees.SetText(r, a::DeducteeName, "Deductee " + std::to_string(i));
    deductees.SetText(r, a::AmountPaid, "20000.00");
    deductees.SetText(r, a::TdsAmount, "2000.00");
  }
  deductees.SetRedraw(true);
  // The imported rows end where the user's added rows begin.
  if (correction) form.state.statement.gdblAnnexRows = forms::Sheet::kNumberRow + imported;
  form.tabKep.SetTab(kep::tabs::Annexure1);
  if (form.tabKep.Tab() != kep::tabs::Annexure1) return nullptr;
  // The row under test: column 1 open, as an added row's is.
  deductees.SetLock(RowUnderTest(correction), a::ChallanSerialNo, false);
  return s;
}

// Item 4 of the serial list is serial 5, item 5 serial 6.
void BM_DeducteeGridPickSerial(benchmark::State& state) {
  const bool correction = state.range(0) != 0;
  const int row = RowUnderTest(correction);
  auto s = MakeStatement(correction);
  if (!s) {
    state.SkipWithError("Annexure I was not entered");
    return;
  }
  forms::Sheet& grid = s->form.sprAnnexure26Q;
  int item = 4;
  for (auto _ : state) {
    if (!grid.UserPickItem(row, kep::col::deductee::ChallanSerialNo, item))
      state.SkipWithError("the serial could not be picked");
    item = 9 - item;
  }
  if (grid.Text(row, kep::col::deductee::BsrCode) != "0510308") state.SkipWithError("the row was not filled");
}
BENCHMARK(BM_DeducteeGridPickSerial)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DeducteeGridEditAmount(benchmark::State& state) {
  const bool correction = state.range(0) != 0;
  const int row = RowUnderTest(correction);
  auto s = MakeStatement(correction);
  if (!s) {
    state.SkipWithError("Annexure I was not entered");
    return;
  }
  forms::Sheet& grid = s->form.sprAnnexure26Q;
  grid.SetLock(row, kep::col::deductee::AmountPaid, false);
  bool odd = false;
  for (auto _ : state) {
    if (!grid.UserEdit(row, kep::col::deductee::AmountPaid, odd ? "1500.00" : "2500.00"))
      state.SkipWithError("the amount was refused");
    odd = !odd;
  }
}
BENCHMARK(BM_DeducteeGridEditAmount)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DeducteeGridPickAfterSerialChange(benchmark::State& state) {
  auto s = MakeStatement(false);
  if (!s) {
    state.SkipWithError("Annexure I was not entered");
    return;
  }
  forms::Sheet& challans = s->form.sprChallan;
  forms::Sheet& grid = s->form.sprAnnexure26Q;
  const int last = challans.MaxRows();
  int item = 4;
  for (auto _ : state) {
    state.PauseTiming();
    challans.SetText(last, kep::col::challan::ChallanSerialNo, item == 4 ? "x" : std::to_string(kChallans));
    state.ResumeTiming();
    grid.UserPickItem(kRow, kep::col::deductee::ChallanSerialNo, item);
    item = 9 - item;
  }
}
BENCHMARK(BM_DeducteeGridPickAfterSerialChange)->Unit(benchmark::kMillisecond);

}  // namespace
