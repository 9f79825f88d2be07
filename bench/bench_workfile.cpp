// Saving and opening working files of large statements: a regular Form 26Q
// statement of 2013-14 Q4 with 20,000 challans and 100,000 deductee rows (and
// one with as many deductee rows as the grid holds, for the open), and a
// Form 24Q statement of Q4 with 10,000 salary rows. Each save is the whole
// command's work (header with its line checksum, the grids' files under
// temporary names, the sealed save record, the renames); each open is the
// Open command from the dialog's answer to "File Opened Successfully"
// (checks, restore, grid loads, row locks and the cell-lock pass) in a fresh
// window, and the open's parser alone. Beside
// them, the same bytes written with one buffered write per file, and read back
// whole, through the stream's buffer and in one sized read per file.
//
// Run: kep_bench --benchmark_filter=Workfile   (Release build)

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Memory.h"
#include "QuietDesktop.h"
#include "ReadFile.h"
#include "Statement.h"
#include "TempFolder.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "forms/Files.h"
#include "workfile/ParseWorkfile.h"
#include "workfile/SaveStatement.h"

namespace {

constexpr int kChallans = 20'000;
constexpr int kDeductees = 100'000;
constexpr int kSalaries = 10'000;

// Answers the open dialog with the working file.
class OpenDesktop : public bench::QuietDesktop {
 public:
  std::string path;
  bool ShowFileDialog(forms::FileDialogRequest& r) override {
    r.fileName = path;
    return true;
  }
};

struct Window {
  OpenDesktop desktop;
  kep::KepWindow form{desktop};
};

void FillChallans(kep::frmKep& form, int count) {
  namespace cc = kep::col::challan;
  forms::Sheet& c = form.sprChallan;
  c.SetRedraw(false);
  c.SetMaxRows(2 + count);
  for (int i = 0; i < count; ++i) {
    const int r = 3 + i;
    c.SetText(r, cc::ChallanSerialNo, std::to_string(i + 1));
    c.SetText(r, cc::TdsAmount, "2500.00");
    c.SetText(r, cc::BsrCode, "0510032");
    c.SetText(r, cc::DateOfDeposit, "07/06/2013");
    c.SetText(r, cc::TransferVoucherNo, "00012");
  }
  c.SetRedraw(true);
}

std::unique_ptr<Window> Statement26Q(int deductees) {
  namespace d = kep::col::ann26q;
  auto w = std::make_unique<Window>();
  bench::OpenStatement(w->form, "26Q", "2013-2014", "Q4");
  bench::FillParticulars(w->form);
  FillChallans(w->form, kChallans);
  forms::Sheet& g = w->form.sprAnnexure26Q;
  g.SetRedraw(false);
  g.SetMaxRows(2 + deductees);
  for (int i = 0; i < deductees; ++i) {
    const int r = 3 + i;
    g.SetText(r, d::ChallanSerialNo, std::to_string(i % kChallans + 1));
    g.SetText(r, d::SectionCode, "194C");
    g.SetText(r, d::DeducteePan, "ABCPK1234L");
    g.SetText(r, d::DeducteeName, "CONTRACTOR NUMBER " + std::to_string(i));
    g.SetText(r, d::DateOfPayment, "30/04/2013");
    g.SetText(r, d::AmountPaid, "20000.00");
    g.SetText(r, d::TdsAmount, "400.00");
    g.SetText(r, d::TotalTaxDeducted, "400.00");
    g.SetText(r, d::TotalTaxDeposited, "400.00");
    g.SetText(r, d::DateOfDeduction, "30/04/2013");
  }
  g.SetRedraw(true);
  return w;
}

std::unique_ptr<Window> Statement26Q() { return Statement26Q(kDeductees); }
// As many deductee rows as the grid holds.
std::unique_ptr<Window> Statement26QMillion() { return Statement26Q(forms::Sheet::kMaxRowLimit - 2); }

std::unique_ptr<Window> Statement24Q() {
  namespace s = kep::col::salary;
  auto w = std::make_unique<Window>();
  bench::OpenStatement(w->form, "24Q", "2013-2014", "Q4");
  bench::FillParticulars(w->form);
  FillChallans(w->form, 100);
  forms::Sheet& g = w->form.sprSalary;
  g.SetRedraw(false);
  g.SetMaxRows(2 + kSalaries);
  for (int i = 0; i < kSalaries; ++i) {
    const int r = 3 + i;
    g.SetText(r, s::EmployeePan, "ABCPK1234L");
    g.SetText(r, s::EmployeeName, "EMPLOYEE NUMBER " + std::to_string(i));
    g.SetText(r, s::EmployedFrom, "01/04/2013");
    g.SetText(r, s::EmployedTo, "31/03/2014");
    for (int col = s::SalaryCurrentEmployer; col <= s::TaxShortfall; ++col) g.SetText(r, col, "1000.00");
  }
  g.SetRedraw(true);
  return w;
}

// The files of the working-file set at `path` (none for "").
std::vector<std::string> SetFiles(const std::string& path) {
  std::vector<std::string> files;
  if (path.empty()) return files;
  for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"})
    if (std::filesystem::exists(path + suffix)) files.push_back(path + suffix);
  return files;
}

double SetMB(const std::string& path) {
  double bytes = 0;
  for (const std::string& f : SetFiles(path)) bytes += double(std::filesystem::file_size(f));
  return bytes / (1 << 20);
}

using MakeStatement = std::unique_ptr<Window> (*)();

// Saves the statement `make` builds into the folder; returns the working
// file's path, or "" when it was not saved.
std::string SavedSet(const bench::TempFolder& folder, MakeStatement make) {
  const std::string path = folder / "statement";
  return kep::basSave::funSaveStatement(make()->form, path) ? path : std::string();
}

void Save(benchmark::State& state, MakeStatement make) {
  auto w = make();
  const bench::TempFolder folder;
  const std::string path = folder / "statement";
  const double before = bench::ResetPeak();
  for (auto _ : state)
    if (!kep::basSave::funSaveStatement(w->form, path)) state.SkipWithError("not saved");
  state.counters["statement_MB"] = before;
  state.counters["peak_MB"] = bench::ProcMB("VmHWM:");
  state.counters["files_MB"] = SetMB(path);
}

void Open(benchmark::State& state, MakeStatement make, const char* formNo) {
  const bench::TempFolder folder;
  const std::string path = SavedSet(folder, make);
  if (path.empty()) {
    state.SkipWithError("not saved");
    return;
  }
  ::malloc_trim(0);
  double peak = 0, empty = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    w->desktop.path = path;
    bench::OpenStatement(w->form, formNo, "Select");
    const double before = bench::ResetPeak();
    state.ResumeTiming();
    w->form.cmdOpen.Press();
    state.PauseTiming();
    if (!w->form.state.statement.gblnDataLoaded) {
      state.SkipWithError("not opened");
      break;
    }
    peak = bench::ProcMB("VmHWM:");
    empty = before;
    w.reset();
    state.ResumeTiming();
  }
  // Resident memory is reused from earlier runs, so the peak is given whole,
  // beside what the empty window and the process held before the open.
  state.counters["before_MB"] = empty;
  state.counters["peak_MB"] = peak;
}

// The parser alone: the set read and checked whole into a parsed statement,
// against the context of a fresh window; nothing is written onto a window.
void Parse(benchmark::State& state, MakeStatement make, const char* formNo) {
  const bench::TempFolder folder;
  const std::string path = SavedSet(folder, make);
  if (path.empty()) {
    state.SkipWithError("not saved");
    return;
  }
  Window w;
  bench::OpenStatement(w.form, formNo, "Select");
  const kep::workfile::OpenContext context = kep::workfile::OpenContextOf(w.form);
  for (auto _ : state) {
    const kep::workfile::OpenParse parsed =
        kep::workfile::ParseWorkfile(context, kep::workfile::FilesAt(path, forms::RealFileSystem()));
    if (!parsed.statement) {
      state.SkipWithError("refused");
      break;
    }
  }
}

// The same bytes in one buffered write per file, to a temporary renamed over
// the target; and read back whole.
void RawWrite(benchmark::State& state, MakeStatement make) {
  const bench::TempFolder folder;
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& f : SetFiles(SavedSet(folder, make))) files.emplace_back(f + "_copy", kep::test::ReadFile(f));
  if (files.empty()) {
    state.SkipWithError("not saved");
    return;
  }
  for (auto _ : state)
    for (const auto& [target, bytes] : files) {
      {
        std::ofstream out(target + ".tmp", std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
      }
      std::filesystem::rename(target + ".tmp", target);
    }
}

void RawRead(benchmark::State& state, MakeStatement make) {
  const bench::TempFolder folder;
  const std::vector<std::string> files = SetFiles(SavedSet(folder, make));
  if (files.empty()) {
    state.SkipWithError("not saved");
    return;
  }
  for (auto _ : state)
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      benchmark::DoNotOptimize(bytes);
    }
}

// The same bytes in one sized read per file: its size asked, a buffer of
// that size, one read.
void SizedRead(benchmark::State& state, MakeStatement make) {
  const bench::TempFolder folder;
  const std::vector<std::string> files = SetFiles(SavedSet(folder, make));
  if (files.empty()) {
    state.SkipWithError("not saved");
    return;
  }
  for (auto _ : state)
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::string bytes(std::filesystem::file_size(f), '\0');
      in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      benchmark::DoNotOptimize(bytes);
    }
}

void BM_WorkfileSave26Q(benchmark::State& s) { Save(s, Statement26Q); }
void BM_WorkfileRawWrite26Q(benchmark::State& s) { RawWrite(s, Statement26Q); }
void BM_WorkfileOpen26Q(benchmark::State& s) { Open(s, Statement26Q, "26Q"); }
void BM_WorkfileRawRead26Q(benchmark::State& s) { RawRead(s, Statement26Q); }
void BM_WorkfileParse26Q(benchmark::State& s) { Parse(s, Statement26Q, "26Q"); }
void BM_WorkfileSizedRead26Q(benchmark::State& s) { SizedRead(s, Statement26Q); }
void BM_WorkfileSizedRead26QMillion(benchmark::State& s) { SizedRead(s, Statement26QMillion); }
void BM_WorkfileOpen26QMillion(benchmark::State& s) { Open(s, Statement26QMillion, "26Q"); }
void BM_WorkfileRawRead26QMillion(benchmark::State& s) { RawRead(s, Statement26QMillion); }
void BM_WorkfileSave24QSalaries(benchmark::State& s) { Save(s, Statement24Q); }
void BM_WorkfileRawWrite24QSalaries(benchmark::State& s) { RawWrite(s, Statement24Q); }
void BM_WorkfileOpen24QSalaries(benchmark::State& s) { Open(s, Statement24Q, "24Q"); }
void BM_WorkfileRawRead24QSalaries(benchmark::State& s) { RawRead(s, Statement24Q); }

BENCHMARK(BM_WorkfileSave26Q)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileRawWrite26Q)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileOpen26Q)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkfileRawRead26Q)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileParse26Q)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileSizedRead26Q)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileSizedRead26QMillion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkfileOpen26QMillion)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WorkfileRawRead26QMillion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkfileSave24QSalaries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileRawWrite24QSalaries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkfileOpen24QSalaries)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkfileRawRead24QSalaries)->Unit(benchmark::kMillisecond);

}  // namespace
