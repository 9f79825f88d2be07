// Every whole-statement operation at the grid's limit: a Form 26Q statement
// of 2013-14, Q4, with 20,000 challans and 1,000,000 deductee rows, fifty
// rows to a challan.
//   - import of its consolidated file (146 MB) into a fresh window, as a
//     correction, with each challan's deductee lines together (argument 0)
//     or going round the challans (argument 1);
//   - save and open of the working file, of the regular statement and of the
//     imported correction;
//   - Create File of the regular statement: the pre-creation checks and the
//     write;
//   - the cell-lock pass, over the regular statement and over the imported
//     correction;
//   - entering Annexure I on the regular statement.
// Each runs once; beside its time it reports the process's peak memory
// (VmHWM) during the operation, the statement included (peak_MB), and what
// was resident before it (before_MB). The goal is under 10 s and 2 GB each.
//
// Run: kep_bench_million [--benchmark_filter=Import|Save|...]   (Release build;
// a few minutes, up to a few GB)

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Memory.h"
#include "QuietDesktop.h"
#include "SampleConsolidated.h"
#include "SampleStatement.h"
#include "Statement.h"
#include "Statement24Q.h"
#include "TempFolder.h"
#include "app/ConsolidatedImport.h"
#include "app/KepWindow.h"
#include "create/ValidateFile.h"
#include "entry/CellLocks.h"
#include "model/Columns.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "workfile/SaveStatement.h"
#include "writer/CreateFile.h"

namespace {

using bench::ProcMB;
using bench::ResetPeak;

constexpr int kChallans = 20'000;
constexpr int kDeductees = 1'000'000;
constexpr int kRowsPerChallan = kDeductees / kChallans;

// Answers the Open dialog with `path`, and OK in every message box dialog;
// keeps the last message shown.
class Desktop : public bench::QuietDesktop {
 public:
  Desktop() {
    OnDialog([](forms::Form& f) {
      if (auto* box = dynamic_cast<kep::frmMsgBox*>(&f)) box->OKButton.Press();
    });
  }
  std::string path;
  std::string message;
  bool ShowFileDialog(forms::FileDialogRequest& r) override {
    r.fileName = path;
    return true;
  }
  forms::MsgAnswer MsgBox(const forms::MessageRequest& m) override {
    message = m.text;
    return forms::MsgAnswer::Ok;
  }
  using forms::Desktop::MsgBox;
};

struct Window {
  Desktop desktop;
  kep::KepWindow form{desktop};
};

// ---- the regular statement, typed in --------------------------------------------

std::unique_ptr<Window> Regular26Q() {
  namespace a = kep::col::ann26q;
  auto w = std::make_unique<Window>();
  kep::frmKep& form = w->form;
  bench::OpenStatement(form, "26Q", "2013-2014", "Q4");
  bench::FillParticulars(form);

  forms::Sheet& c = form.sprChallan;
  c.SetRedraw(false);
  c.SetMaxRows(forms::Sheet::kNumberRow + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    kep::sample::FillDepositedChallan(c, r, i + 1, "25000.00");
  }
  c.SetRedraw(true);

  forms::Sheet& d = form.sprAnnexure26Q;
  d.SetRedraw(false);
  d.SetMaxRows(forms::Sheet::kNumberRow + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    bench::FillContractorRow(d, r, i / kRowsPerChallan + 1, i % kRowsPerChallan + 1, i);
    d.SetText(r, a::InterestToAllocate, "0.00");
    d.SetText(r, a::OthersToAllocate, "0.00");
    d.SetText(r, a::AllocationTotal, "500.00");
  }
  d.SetRedraw(true);
  return w;
}

// ---- the consolidated file of the same statement -----------------------------

// Writes the file line by line: its lines are numbered from 2 (the file
// header is line 1 and counts them all). The deductee lines list each
// challan's fifty together or, `interleaved`, go round the challans; each
// challan deposits what its fifty deductee lines deducted.
void WriteConsolidated26Q(const std::string& path, bool interleaved = false) {
  namespace sample = kep::sample;
  std::ofstream out(path, std::ios::binary);
  out << sample::FileHeader(false, std::to_string(1 + 1 + kChallans + kDeductees));
  long number = 2;
  out << sample::BatchHeader("26Q").Line(number++);
  for (int c = 1; c <= kChallans; ++c)
    out << sample::Challan(std::to_string(c), "", "25000.00").Set(8, std::to_string(kRowsPerChallan)).Line(number++);
  for (int i = 0; i < kDeductees; ++i) {
    const int challan = interleaved ? i % kChallans : i / kRowsPerChallan;
    const int index = interleaved ? i / kChallans : i % kRowsPerChallan;
    out << sample::Deductee("26Q", std::to_string(challan + 1), std::to_string(index + 1), "", "500.00", 36)
               .Set(13, "PAYEE NUMBER " + std::to_string(i))
               .Line(number++);
  }
}

// A fresh window on the start screen with Form 26Q and Correction chosen.
std::unique_ptr<Window> CorrectionWindow() {
  auto w = std::make_unique<Window>();
  w->form.FormLoad();
  w->form.cboform.SetText("26Q");
  w->form.OptionCorrection.SetValue(true);
  return w;
}

bool Import(kep::frmKep& form, const std::string& path) {
  const std::optional<kep::import::ImportFile> file = kep::import::ImportFile::Load(path);
  if (!file) return false;
  kep::app::ImportConsolidatedFile(form, *file);
  return form.txtRevisedRet.Text() == "Yes" && form.sprAnnexure26Q.DataRowCount() == kDeductees;
}

// The correction window with the million-row consolidated file written into
// `folder` and imported; none when the import is refused.
std::unique_ptr<Window> ImportedCorrection(const bench::TempFolder& folder) {
  const std::string path = folder / "26Q.tds";
  WriteConsolidated26Q(path);
  auto w = CorrectionWindow();
  if (!Import(w->form, path)) return nullptr;
  return w;
}

// ---- measuring one run ---------------------------------------------------------

// Runs `op` once under the timer, with the peak memory it reaches; `op`
// returns whether it did its work.
template <typename Op>
void Measure(benchmark::State& state, const Desktop& desktop, Op&& op) {
  ::malloc_trim(0);
  ResetPeak();
  const double before = ProcMB("VmRSS:");
  bool done = false;
  for (auto _ : state) done = op();
  state.counters["before_MB"] = before;
  state.counters["peak_MB"] = ProcMB("VmHWM:");
  if (!done) state.SkipWithError(("the operation did not complete: " + desktop.message).c_str());
}

// Argument 1: the deductee lines go round the challans.
void BM_MillionImport(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "26Q.tds";
  WriteConsolidated26Q(path, state.range(0) != 0);
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
  auto w = CorrectionWindow();
  Measure(state, w->desktop, [&] { return Import(w->form, path); });
}

void BM_MillionSave(benchmark::State& state) {
  const bench::TempFolder folder;
  auto w = Regular26Q();
  Measure(state, w->desktop, [&] { return kep::basSave::funSaveStatement(w->form, folder / "statement"); });
}

void BM_MillionOpen(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "statement";
  if (!kep::basSave::funSaveStatement(Regular26Q()->form, path)) {
    state.SkipWithError("not saved");
    return;
  }
  auto w = std::make_unique<Window>();
  w->desktop.path = path;
  bench::OpenStatement(w->form, "26Q", "Select");
  Measure(state, w->desktop, [&] {
    w->form.cmdOpen.Press();
    return w->form.state.statement.gblnDataLoaded && w->form.sprAnnexure26Q.DataRowCount() == kDeductees;
  });
}

void BM_MillionCreateFile(benchmark::State& state) {
  const bench::TempFolder folder;
  auto w = Regular26Q();
  Measure(state, w->desktop, [&] {
    return kep::basValidateFile::funValidateStatement(w->form) &&
           kep::basCreateFile::funCreateStatementFile(w->form, folder / "26Q");
  });
  if (std::filesystem::exists(folder / "26Q.txt"))
    state.counters["file_MB"] = double(std::filesystem::file_size(folder / "26Q.txt")) / (1 << 20);
}

void BM_MillionLockPass(benchmark::State& state) {
  auto w = Regular26Q();
  Measure(state, w->desktop, [&] {
    kep::basGlobalFunctions::prcLockGridCells(w->form);
    return true;
  });
}

void BM_MillionLockPassImportedCorrection(benchmark::State& state) {
  const bench::TempFolder folder;
  auto w = ImportedCorrection(folder);
  if (!w) {
    state.SkipWithError("not imported");
    return;
  }
  Measure(state, w->desktop, [&] {
    kep::basGlobalFunctions::prcLockGridCells(w->form);
    return true;
  });
}

// The imported correction saved, and opened through "Open a Saved Correction
// File" in a fresh window.
void BM_MillionSaveImportedCorrection(benchmark::State& state) {
  const bench::TempFolder folder;
  auto w = ImportedCorrection(folder);
  if (!w) {
    state.SkipWithError("not imported");
    return;
  }
  Measure(state, w->desktop, [&] { return kep::basSave::funSaveStatement(w->form, folder / "correction"); });
}

void BM_MillionOpenImportedCorrection(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "correction";
  {
    auto imported = ImportedCorrection(folder);
    if (!imported || !kep::basSave::funSaveStatement(imported->form, path)) {
      state.SkipWithError("not imported and saved");
      return;
    }
  }
  auto w = CorrectionWindow();
  w->desktop.path = path;
  Measure(state, w->desktop, [&] {
    w->form.cmdOpentab.Press();
    return w->form.state.statement.gblnDataLoaded && w->form.sprAnnexure26Q.DataRowCount() == kDeductees;
  });
}

void BM_MillionEnterAnnexureI(benchmark::State& state) {
  auto w = Regular26Q();
  w->form.tabKep.SetTab(kep::tabs::Particulars);
  Measure(state, w->desktop, [&] {
    w->form.tabKep.SetTab(kep::tabs::Annexure1);
    return w->form.tabKep.Tab() == kep::tabs::Annexure1;
  });
}

BENCHMARK(BM_MillionImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionSave)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionCreateFile)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionLockPass)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionLockPassImportedCorrection)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionSaveImportedCorrection)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionOpenImportedCorrection)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionEnterAnnexureI)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
