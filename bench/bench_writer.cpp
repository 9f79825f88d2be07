// Writing the regular Form 24Q statement file of 2013-14, Q4: 20,000 challans,
// 100,000 deductee rows and 10,000 salary rows with their section lines.
// Measures the whole write (records, checks, temporary file, sync and rename)
// and, in the same run, its anchors: the same bytes in one buffered write,
// without and with the writer's sync (OneBufferedWrite.h); reports the peak
// memory of the write over the statement's.
//
// Run: kep_bench --benchmark_filter=Writer   (Release build)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Memory.h"
#include "OneBufferedWrite.h"
#include "QuietDesktop.h"
#include "Statement24Q.h"
#include "TempFolder.h"
#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/CorrectionScan.h"
#include "writer/CreateFile.h"

namespace {

using bench::kChallans;
using bench::kDeductees;
using bench::kSalaries;

void BM_WriterRegular24Q(benchmark::State& state) {
  auto st = bench::Make24QStatement();
  const bench::TempFolder folder;
  const std::string base = folder / "24q";
  const double before = bench::ResetPeak();
  for (auto _ : state) {
    st->form.state.upload.gdblLineNo = st->form.state.upload.gdblBatchNo = 0;
    if (!kep::basCreateFile::funCreateStatementFile(st->form, base)) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  state.counters["file_MB"] = double(std::filesystem::file_size(base + ".txt")) / (1 << 20);
}
BENCHMARK(BM_WriterRegular24Q)->Unit(benchmark::kMillisecond);

// A correction of the same statement with a tenth of the rows marked in each
// mode: challans added (each with its rows added) and updated; deductee rows
// updated, deleted, PAN-updated and added; salary rows added and deleted.
std::unique_ptr<bench::Statement24Q> Make24QCorrection() {
  namespace cc = kep::col::challan;
  namespace a = kep::col::ann24q;
  namespace s = kep::col::salary;
  auto st = bench::Make24QStatement();
  kep::frmKep& form = st->form;
  form.txtRevisedRet.SetText("Yes");
  for (int i = 0; i < kChallans; ++i) {
    if (i % 10 == 0) form.sprChallan.SetText(3 + i, cc::ChallanUpdateMode, "Add");
    if (i % 10 == 1) form.sprChallan.SetText(3 + i, cc::ChallanUpdateMode, "Update");
  }
  const char* modes[] = {"Update", "Delete", "PAN Update", "Add"};
  for (int i = 0; i < kDeductees; ++i) {
    forms::Sheet& d = form.sprAnnexure24Q;
    d.SetText(3 + i, a::LastDeducteePan, "ABCPK1234L");
    if ((i % kChallans) % 10 == 0)
      d.SetText(3 + i, a::DeducteeUpdateMode, "Add");  // under an added challan
    else if (i % 10 < 4)
      d.SetText(3 + i, a::DeducteeUpdateMode, modes[i % 10]);
  }
  for (int i = 0; i < kSalaries; ++i)
    if (i % 10 < 2) form.sprSalary.SetText(3 + i, s::SalaryUpdateMode, i % 10 == 0 ? "Add" : "Delete");
  return st;
}

void BM_WriterCorrection24Q(benchmark::State& state) {
  auto st = Make24QCorrection();
  kep::frmKep& form = st->form;
  const bench::TempFolder folder;
  const std::string base = folder / "24q_c";
  const double before = bench::ResetPeak();
  for (auto _ : state) {
    form.state.upload.gdblLineNo = form.state.upload.gdblBatchNo = 0;
    if (!kep::basCreateFile::funCreateStatementFile(form, base)) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
  state.counters["file_MB"] = double(std::filesystem::file_size(base + ".txt")) / (1 << 20);
}
BENCHMARK(BM_WriterCorrection24Q)->Unit(benchmark::kMillisecond);

using bench::OneBufferedWrite;
using bench::Sync;

void BM_WriterOneBufferedWrite(benchmark::State& state) {
  OneBufferedWrite(state, bench::Make24QStatement()->form, Sync::No);
}
BENCHMARK(BM_WriterOneBufferedWrite)->Unit(benchmark::kMillisecond);

void BM_WriterOneBufferedWriteSynced(benchmark::State& state) {
  OneBufferedWrite(state, bench::Make24QStatement()->form, Sync::AsTheWriter);
}
BENCHMARK(BM_WriterOneBufferedWriteSynced)->Unit(benchmark::kMillisecond);

void BM_WriterCorrection24QOneBufferedWrite(benchmark::State& state) {
  OneBufferedWrite(state, Make24QCorrection()->form, Sync::No);
}
BENCHMARK(BM_WriterCorrection24QOneBufferedWrite)->Unit(benchmark::kMillisecond);

void BM_WriterCorrection24QOneBufferedWriteSynced(benchmark::State& state) {
  OneBufferedWrite(state, Make24QCorrection()->form, Sync::AsTheWriter);
}
BENCHMARK(BM_WriterCorrection24QOneBufferedWriteSynced)->Unit(benchmark::kMillisecond);

// The scan alone that the correction's writing starts with: which rows go to
// which batch, with the batches' totals.
void BM_WriterCorrection24QScan(benchmark::State& state) {
  auto st = Make24QCorrection();
  kep::frmKep& form = st->form;
  for (auto _ : state) {
    auto scan = kep::writer::ScanCorrection(form.sprChallan, form.sprAnnexure24Q, &form.sprSalary, false);
    benchmark::DoNotOptimize(scan);
  }
}
BENCHMARK(BM_WriterCorrection24QScan)->Unit(benchmark::kMillisecond);

}  // namespace
