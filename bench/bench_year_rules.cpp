// The year rules at statement size: a Form 26Q statement of 20,000 challans
// and 100,000 deductee rows. Measures entering Annexure I (the re-fill of every
// deductee row from its challan through one serial index, the year's cell
// rules of every row and the challan-serial list of column 1) and choosing
// the year again (reason lists by each row's section, column 27, the 94I
// check, the section list), with the peak memory (VmHWM) of each.
//
// Run: kep_bench --benchmark_filter=YearRules   (Release build)

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "forms/Desktop.h"
#include "model/Columns.h"

namespace {

using bench::ProcMB;
using bench::QuietDesktop;
using bench::ResetPeak;

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;

struct Statement {
  QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

// A regular 26Q statement for 2013-14 on the Form tab: every challan row and
// deductee row carries its serial, section, amounts and some text, the
// deductees spread over the challans and over the sections and reasons.
std::unique_ptr<Statement> MakeStatement() {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann26q;
  auto s = std::make_unique<Statement>();
  kep::frmKep& form = s->form;
  bench::OpenStatement(form, "26Q", "2013-2014");

  const char* sections[] = {"94A", "94C", "94J", "94I", "193", "94H", "94F", "194"};
  const char* reasons[] = {"", "A", "C", "Y", "T", "", "", ""};
  forms::Sheet& challans = form.sprChallan;
  challans.SetRedraw(false);
  challans.SetMaxRows(forms::Sheet::kNumberRow + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    challans.SetText(r, cc::ChallanSerialNo, std::to_string(i + 1));
    challans.SetText(r, cc::ChallanSectionCode, sections[i % 8]);
    challans.SetText(r, cc::TdsAmount, "1000.00");
    challans.SetText(r, cc::BsrCode, "0510308");
    challans.SetText(r, cc::DateOfDeposit, "07/06/2013");
    challans.SetText(r, cc::BookEntry, i % 3 == 0 ? "Yes" : "No");
  }
  challans.SetRedraw(true);

  forms::Sheet& deductees = form.sprAnnexure26Q;
  deductees.SetRedraw(false);
  deductees.SetMaxRows(forms::Sheet::kNumberRow + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    deductees.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
    deductees.SetText(r, a::SectionCode, sections[(i / 7) % 8]);
    deductees.SetText(r, a::DeducteePan, "ABCDE1234F");
    deductees.SetText(r, a::DeducteeName, "Deductee " + std::to_string(i));
    deductees.SetText(r, a::AmountPaid, "20000.00");
    deductees.SetText(r, a::TdsAmount, "2000.00");
    deductees.SetText(r, a::ReasonCode, reasons[i % 8]);
    deductees.SetText(r, a::AdjustmentRemark, i % 5 == 0 ? "X" : "");
  }
  deductees.SetRedraw(true);
  return s;
}

void BM_YearRulesEnterAnnexureI(benchmark::State& state) {
  auto s = MakeStatement();
  kep::frmKep& form = s->form;
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    form.tabKep.SetTab(kep::tabs::Particulars);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    form.tabKep.SetTab(kep::tabs::Annexure1);
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    if (form.tabKep.Tab() != kep::tabs::Annexure1) state.SkipWithError("Annexure I was not entered");
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_statement_MB"] = peak - base;
}
BENCHMARK(BM_YearRulesEnterAnnexureI)->Unit(benchmark::kMillisecond)->Iterations(5);

// Alternates between 2012-13 and 2013-14, so that every choice is a change
// (94I is offered in one and not the other).
void BM_YearRulesChooseYearAgain(benchmark::State& state) {
  auto s = MakeStatement();
  kep::frmKep& form = s->form;
  double base = 0, peak = 0;
  bool later = false;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    base = ProcMB("VmRSS:");
    const char* year = later ? "2013-2014" : "2012-2013";
    later = !later;
    state.ResumeTiming();
    form.cboFinYr.SetText(year);
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    if (form.cboFinYr.Text() != year) state.SkipWithError("the year was not taken");
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_statement_MB"] = peak - base;
}
BENCHMARK(BM_YearRulesChooseYearAgain)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
