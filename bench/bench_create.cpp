// Create File without its dialogs: the pre-creation checks of the whole
// statement and the write of the file, on a regular Form 24Q statement of
// 2013-14, Q4: 20,000 challans, 100,000 deductee rows, 10,000 salary rows.
// The checks are also measured alone.
//
// Run: kep_bench --benchmark_filter=Create   (Release build)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "Statement24Q.h"
#include "TempFolder.h"
#include "create/ValidateFile.h"
#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace {

void BM_CreateChecks(benchmark::State& state) {
  auto st = bench::Make24QStatement();
  for (auto _ : state)
    if (!kep::basValidateFile::funValidateStatement(st->form)) state.SkipWithError("refused");
}
BENCHMARK(BM_CreateChecks)->Unit(benchmark::kMillisecond);

void BM_CreateChecksAndWrite(benchmark::State& state) {
  auto st = bench::Make24QStatement();
  const bench::TempFolder folder;
  const std::string base = folder / "create_24q";
  const double before = bench::ResetPeak();
  for (auto _ : state) {
    st->form.state.upload.gdblLineNo = st->form.state.upload.gdblBatchNo = 0;
    if (!kep::basValidateFile::funValidateStatement(st->form)) state.SkipWithError("refused");
    if (!kep::basCreateFile::funCreateStatementFile(st->form, base)) state.SkipWithError("not written");
  }
  state.counters["peak_MB_over_statement"] = bench::ProcMB("VmHWM:") - before;
}
BENCHMARK(BM_CreateChecksAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
