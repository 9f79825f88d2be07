// Writing the Form 26Q statement file of 2013-14, Q4, on 20,000 challans and
// 100,000 deductee rows, regular and correction; beside each, its anchors:
// the same bytes in one buffered write, without and with the writer's sync
// (OneBufferedWrite.h). Reports the peak memory of the write over the
// statement's.
//
// The correction has the batches C5, C2, C3 and C9: one challan in four added
// with its rows, one in four updated; the rows of one challan in four
// unchanged, of the others one in five updated with a new PAN (C5 and C3),
// one in five deleted, one in five a PAN update.
//
// Run: kep_bench --benchmark_filter=Writer26Q   (Release build)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Memory.h"
#include "OneBufferedWrite.h"
#include "QuietDesktop.h"
#include "SampleStatement.h"
#include "Statement.h"
#include "TempFolder.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace {

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;

struct Statement {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

std::unique_ptr<Statement> MakeStatement(bool correction = false) {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann26q;
  auto st = std::make_unique<Statement>();
  kep::frmKep& form = st->form;
  bench::OpenStatement(form, "26Q", "2013-2014", "Q4");
  bench::FillParticulars(form);

  forms::Sheet& c = form.sprChallan;
  c.SetRedraw(false);
  c.SetMaxRows(2 + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = 3 + i;
    kep::sample::FillDepositedChallan(c, r, i + 1, "2500.00");
    if (!correction) continue;
    if (i % 4 == 3) {
      c.SetText(r, cc::ChallanUpdateMode, "Add");
      continue;
    }
    if (i % 8 == 0 || i % 8 == 2) c.SetText(r, cc::ChallanUpdateMode, "Update");
    c.SetText(r, cc::HiddenTotalTaxDeposited, "2500.00");
    c.SetText(r, cc::HiddenBsrCode, "0510032");
    c.SetText(r, cc::HiddenDateOfDeposit, "07062013");
    c.SetText(r, cc::HiddenTransferVoucherNo, "00012");
  }
  forms::Sheet& d = form.sprAnnexure26Q;
  d.SetRedraw(false);
  d.SetMaxRows(2 + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = 3 + i;
    bench::FillContractorRow(d, r, i % kChallans + 1, i / kChallans + 1, i);
    d.SetText(r, a::DeducteeRefNo, std::to_string(100000 + i));
    d.SetText(r, a::ReasonCode, i % 7 == 0 ? "B - In case of 15G/15H" : "");
    if (!correction) continue;
    const int challan = i % kChallans;
    if (challan % 4 == 3) {
      d.SetText(r, a::DeducteeUpdateMode, "Add");
      continue;
    }
    d.SetText(r, a::LastDeducteePan, "ABCPK0000Z");
    d.SetText(r, a::HiddenDeducteePan, "ABCPK0000Z");
    d.SetText(r, a::HiddenDeducteeRefNo, std::to_string(100000 + i));
    for (int col : {a::HiddenTotalTaxDeducted, a::HiddenTotalTaxDeposited, a::HiddenTds})
      d.SetText(r, col, "500.00");
    d.SetText(r, a::HiddenSurcharge, "0.00");
    d.SetText(r, a::HiddenEducationCess, "0.00");
    const char* modes[] = {"Update", "Delete", "PAN Update", "", ""};
    if (challan % 4 != 2) d.SetText(r, a::DeducteeUpdateMode, modes[i % 5]);
  }
  if (correction) form.txtRevisedRet.SetText("Yes");
  return st;
}

// Writes a statement as Create File would, `runs` times, in a folder of its own.
void Write(benchmark::State& state, Statement& st) {
  const bench::TempFolder folder;
  const std::string base = folder / "26q";
  const double before = bench::ResetPeak();
  for (auto _ : state) {
    st.form.state.upload.gdblLineNo = st.form.state.upload.gdblBatchNo = 0;
    if (!kep::basCreateFile::funCreateStatementFile(st.form, base)) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  state.counters["file_MB"] = double(std::filesystem::file_size(base + ".txt")) / (1 << 20);
}

void RawWrite(benchmark::State& state, bool correction, bench::Sync sync) {
  bench::OneBufferedWrite(state, MakeStatement(correction)->form, sync);
}

void BM_Writer26QRegular(benchmark::State& state) {
  auto st = MakeStatement();
  Write(state, *st);
}
BENCHMARK(BM_Writer26QRegular)->Unit(benchmark::kMillisecond);

void BM_Writer26QRegularOneBufferedWrite(benchmark::State& state) { RawWrite(state, false, bench::Sync::No); }
BENCHMARK(BM_Writer26QRegularOneBufferedWrite)->Unit(benchmark::kMillisecond);

void BM_Writer26QRegularOneBufferedWriteSynced(benchmark::State& state) {
  RawWrite(state, false, bench::Sync::AsTheWriter);
}
BENCHMARK(BM_Writer26QRegularOneBufferedWriteSynced)->Unit(benchmark::kMillisecond);

void BM_Writer26QCorrection(benchmark::State& state) {
  auto st = MakeStatement(true);
  Write(state, *st);
}
BENCHMARK(BM_Writer26QCorrection)->Unit(benchmark::kMillisecond);

void BM_Writer26QCorrectionOneBufferedWrite(benchmark::State& state) { RawWrite(state, true, bench::Sync::No); }
BENCHMARK(BM_Writer26QCorrectionOneBufferedWrite)->Unit(benchmark::kMillisecond);

void BM_Writer26QCorrectionOneBufferedWriteSynced(benchmark::State& state) {
  RawWrite(state, true, bench::Sync::AsTheWriter);
}
BENCHMARK(BM_Writer26QCorrectionOneBufferedWriteSynced)->Unit(benchmark::kMillisecond);

}  // namespace
