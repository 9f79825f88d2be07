// Importing a consolidated file: a Form 26Q file of 20,000 challans and
// 100,000 deductee lines, and a Form 24Q fourth-quarter file of 10,000 salary
// lines with three section lines each (and a few hundred deductees), and
// Form 24Q files of 50,000 deductee and 50,000 salary lines, in turns and
// grouped. Each run imports into a fresh window through the command's own
// steps (read, checks, "as on" box, import, notice); beside it, reading the
// same bytes raw. Reports the peak memory of the import over the empty window's.
// Then a correction file imported onto the Form 26Q statement: 5,000
// challans overwritten (C2), 37,500 deductees' PANs corrected (C5) and as many
// marked deleted (C3); and one whose C3 updates 15,000 deductee rows and
// adds as many, and whose C9 adds 2,000 challans with 4,000 deductees (on a
// statement listing each challan's deductees together, and on the one above).
//
// Also a Form 26Q file of 20,000 challans and 1,000,000 deductee lines, and
// the parser alone (the file read and checked, nothing written onto the
// window) on both Form 26Q files.
//
// Run: kep_bench --benchmark_filter=Import   (Release build)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

#include "Memory.h"
#include "QuietDesktop.h"
#include "SampleConsolidated.h"
#include "TempFolder.h"
#include "app/ConsolidatedImport.h"
#include "app/KepWindow.h"
#include "import/ImportContext.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace {

namespace sample = kep::sample;

// The challans deposit 2,500.00 each, the deductee lines 500.00 each: five
// deductees to a challan.
std::string Challan(int serial, const std::string& deductees = "") {
  return sample::Challan(std::to_string(serial), deductees, "2500.00").Set(9, serial % 50 ? "M" : "U").Unnumbered();
}

// A deductee line of `fields` fields, each one's payee named apart; `mode` is
// a correction's "U", "A" or "D".
std::string Deductee(int serial, int index, std::size_t fields, const std::string& mode = "",
                     const std::string& pan = "ABCPK1234L") {
  return sample::Deductee("26Q", std::to_string(serial), std::to_string(index), mode, "500.00", fields)
      .Set(10, pan)
      .Set(13, "PAYEE NUMBER " + std::to_string(index))
      .Unnumbered();
}

std::string BatchHeader(const char* form) { return sample::BatchHeader(form).Unnumbered(); }

std::string SalaryLine(int serial) { return sample::Salary(std::to_string(serial)).Unnumbered(); }

std::string SectionLine(const char* kind, int serial, const char* name, const char* amount) {
  return sample::Section(kind, std::to_string(serial), name, amount).Unnumbered();
}

// Numbers the lines and puts the count into the file header.
std::string Numbered(const std::vector<std::string>& lines, bool correction = false) {
  std::string text = sample::FileHeader(correction, std::to_string(lines.size() + 1));
  for (std::size_t i = 0; i < lines.size(); ++i) text += std::to_string(i + 2) + lines[i];
  return text;
}

// `grouped`: each challan's five deductee lines one after another, as a
// statement lists them; otherwise the challans' lines interleave.
std::string File26Q(bool grouped = false, int deductees = 100'000, int challans = 20'000) {
  std::vector<std::string> lines = {BatchHeader("26Q")};
  for (int c = 1; c <= challans; ++c) lines.push_back(Challan(c));
  for (int d = 0; d < deductees; ++d)
    lines.push_back(grouped ? Deductee(d / 5 + 1, d % 5 + 1, 36) : Deductee(d % challans + 1, d / challans + 1, 36));
  return Numbered(lines);
}

std::string File24Q() {
  std::vector<std::string> lines = {BatchHeader("24Q")};
  for (int c = 1; c <= 100; ++c) lines.push_back(Challan(c));
  for (int d = 0; d < 500; ++d) lines.push_back(Deductee(d % 100 + 1, d / 100 + 1, 35));
  for (int s = 1; s <= 10'000; ++s) {
    lines.push_back(SalaryLine(s));
    lines.push_back(SectionLine("S16", s, "16(iii)", "2500.00"));
    lines.push_back(SectionLine("C6A", s, "80CCE", "50000.00"));
    lines.push_back(SectionLine("C6A", s, "OTHERS", "0.00"));
  }
  return Numbered(lines);
}

// 50,000 deductee and 50,000 salary lines under 100 challans, one after the
// other in turns (`alternating`) or each kind together.
std::string File24QLines(bool alternating) {
  std::vector<std::string> lines = {BatchHeader("24Q")};
  for (int c = 1; c <= 100; ++c) lines.push_back(Challan(c));
  for (int i = 0; i < 100'000; ++i) {
    const bool deductee = alternating ? i % 2 == 0 : i < 50'000;
    const int n = alternating ? i / 2 : i % 50'000;
    lines.push_back(deductee ? Deductee(n % 100 + 1, n / 100 + 1, 35) : SalaryLine(n + 1));
  }
  return Numbered(lines);
}

// A correction batch header of the Form 26Q statement, which was imported
// and never filed: no receipt numbers.
std::string CorrectionBatch(const char* type, int challans) {
  return sample::BatchHeader("26Q", type).Set(4, std::to_string(challans)).Set(8, "").Set(9, "").Unnumbered();
}

// The import check allows 20,000 challan lines in all: 5,000 in C2, 7,500
// in each of C5 and C3 with the 37,500 deductees under them.
std::string Correction26Q() {
  std::vector<std::string> lines = {CorrectionBatch("C2", 5'000)};
  for (int c = 1; c <= 5'000; ++c) lines.push_back(Challan(c, "0"));
  for (const char* type : {"C5", "C3"}) {
    lines.push_back(CorrectionBatch(type, 7'500));
    for (int c = 1; c <= 7'500; ++c) {
      lines.push_back(Challan(c, "5"));
      // "D" deletes the row in C3; C5 takes the new PAN whatever the mode.
      for (int d = 1; d <= 5; ++d) lines.push_back(Deductee(c, d, 36, "D", "NEWPK1234N"));
    }
  }
  return Numbered(lines, true);
}

// Rows updated and added: a C3 of 7,500 challans, each with two of its
// deductees updated and two added (30,000 lines), and a C9 of 2,000 added
// challans with two deductees each. The statement it goes onto holds 18,000
// challans, so that the added ones fill it to the limit of 20,000.
std::string CorrectionRows26Q() {
  std::vector<std::string> lines = {CorrectionBatch("C3", 7'500)};
  for (int c = 1; c <= 7'500; ++c) {
    lines.push_back(Challan(c, "4"));
    for (int d = 1; d <= 2; ++d) lines.push_back(Deductee(c, d, 36, "U", "NEWPK1234N"));
    for (int d = 6; d <= 7; ++d) lines.push_back(Deductee(c, d, 36, "A"));
  }
  lines.push_back(CorrectionBatch("C9", 2'000));
  for (int c = 18'001; c <= 20'000; ++c) {
    lines.push_back(Challan(c, "2"));
    for (int d = 1; d <= 2; ++d) lines.push_back(Deductee(c, d, 36));
  }
  return Numbered(lines, true);
}

// Writes the consolidated file that `form` names into the folder and returns
// its path: "26Q", "26Qgrouped", "26Qmillion" (1,000,000 deductee lines),
// "26Qroom" and "26Qroomgrouped" (18,000 challans and 90,000 deductee lines:
// room for 2,000 challans more), "24Q", "24Qalternating" or "24Qgrouped".
std::string WriteFile(const bench::TempFolder& folder, const std::string& form) {
  const std::string path = folder / (form + ".tds");
  std::ofstream(path, std::ios::binary) << (form == "26Q"              ? File26Q()
                                            : form == "26Qgrouped"     ? File26Q(true)
                                            : form == "26Qmillion"     ? File26Q(false, 1'000'000)
                                            : form == "26Qroom"        ? File26Q(false, 90'000, 18'000)
                                            : form == "26Qroomgrouped" ? File26Q(true, 90'000, 18'000)
                                            : form == "24Qalternating" ? File24QLines(true)
                                            : form == "24Qgrouped"     ? File24QLines(false)
                                                                       : File24Q());
  return path;
}

struct Window {
  explicit Window(const char* formNo) {
    desktop.OnDialog([](forms::Form& f) {
      if (auto* box = dynamic_cast<kep::frmMsgBox*>(&f)) box->OKButton.Press();
    });
    form.FormLoad();
    form.cboform.SetText(formNo);
    form.OptionCorrection.SetValue(true);
  }
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

void ImportBench(benchmark::State& state, const char* formNo, const char* file = nullptr) {
  const bench::TempFolder folder;
  const std::string path = WriteFile(folder, file ? file : formNo);
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>(formNo);
    // The peak starts from what is resident once freed memory is given
    // back, so that it counts the import alone.
    bench::ResetPeak();
    const double before = bench::ProcMB("VmRSS:");
    state.ResumeTiming();
    const std::optional<kep::import::ImportFile> file = kep::import::ImportFile::Load(path);
    kep::app::ImportConsolidatedFile(w->form, *file);
    state.PauseTiming();
    peak = bench::ProcMB("VmHWM:") - before;
    if (w->form.txtRevisedRet.Text() != "Yes") {
      state.SkipWithError("not imported");
      break;
    }
    w.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB_over_window"] = peak;
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
}

void BM_Import26Q(benchmark::State& state) { ImportBench(state, "26Q"); }
BENCHMARK(BM_Import26Q)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import24QSalaries(benchmark::State& state) { ImportBench(state, "24Q"); }
BENCHMARK(BM_Import24QSalaries)->Unit(benchmark::kMillisecond)->Iterations(3);

// Deductee and salary lines in turns, beside the same lines grouped: each
// change of kind used to walk the whole deductee grid.
void BM_Import24QAlternating(benchmark::State& state) { ImportBench(state, "24Q", "24Qalternating"); }
BENCHMARK(BM_Import24QAlternating)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import24QGrouped(benchmark::State& state) { ImportBench(state, "24Q", "24Qgrouped"); }
BENCHMARK(BM_Import24QGrouped)->Unit(benchmark::kMillisecond)->Iterations(3);

// 20,000 challans and 1,000,000 deductee lines: as many as the grid holds.
void BM_Import26QMillion(benchmark::State& state) { ImportBench(state, "26Q", "26Qmillion"); }
BENCHMARK(BM_Import26QMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

// The file read and checked whole, nothing written onto the window: the
// parser's share of the import.
void ParseBench(benchmark::State& state, const char* file) {
  const bench::TempFolder folder;
  const std::string path = WriteFile(folder, file);
  Window w("26Q");
  w.form.txtFormNo.SetText("26Q");
  const kep::import::ImportContext context = kep::import::ContextOf(w.form, true, true);
  double peak = 0;
  for (auto _ : state) {
    bench::ResetPeak();
    const double before = bench::ProcMB("VmRSS:");
    const std::optional<kep::import::ImportFile> bytes = kep::import::ImportFile::Load(path);
    const kep::import::ParseResult parsed = kep::import::ParseStatementFile(*bytes, context);
    peak = bench::ProcMB("VmHWM:") - before;
    if (!parsed.statement) {
      state.SkipWithError("refused");
      break;
    }
  }
  state.counters["peak_MB"] = peak;
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
}
void BM_ImportParse26Q(benchmark::State& state) { ParseBench(state, "26Q"); }
BENCHMARK(BM_ImportParse26Q)->Unit(benchmark::kMillisecond);
void BM_ImportParse26QMillion(benchmark::State& state) { ParseBench(state, "26Qmillion"); }
BENCHMARK(BM_ImportParse26QMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// A correction file onto the imported Form 26Q statement; only the
// correction's import is timed.
void CorrectionBench(benchmark::State& state, const std::string& correction, const char* name,
                     const char* statement = "26Q") {
  const bench::TempFolder folder;
  const std::string base = WriteFile(folder, statement);
  const std::string path = folder / (std::string(name) + ".tds");
  std::ofstream(path, std::ios::binary) << correction;
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>("26Q");
    kep::app::ImportConsolidatedFile(w->form, *kep::import::ImportFile::Load(base));
    const double before = bench::ResetPeak();
    const double files = w->form.state.imported.gdblImportedFiles;
    state.ResumeTiming();
    kep::app::ImportConsolidatedFile(w->form, *kep::import::ImportFile::Load(path));
    state.PauseTiming();
    peak = bench::ProcMB("VmHWM:") - before;
    if (w->form.state.imported.gdblImportedFiles != files + 1) {
      state.SkipWithError("correction not imported");
      break;
    }
    w.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB_over_statement"] = peak;
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
}

void BM_ImportCorrection26Q(benchmark::State& state) { CorrectionBench(state, Correction26Q(), "correction26Q"); }
BENCHMARK(BM_ImportCorrection26Q)->Unit(benchmark::kMillisecond)->Iterations(1);

// Deductee lines in mode "U" and "A" on a statement that lists each
// challan's deductees together and on one whose challans' rows interleave:
// the batch's row index finds a row alike in both.
void BM_ImportCorrectionRows26Q(benchmark::State& state) {
  CorrectionBench(state, CorrectionRows26Q(), "correctionRows26Q", "26Qroomgrouped");
}
BENCHMARK(BM_ImportCorrectionRows26Q)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportCorrectionRows26QInterleaved(benchmark::State& state) {
  CorrectionBench(state, CorrectionRows26Q(), "correctionRows26Q", "26Qroom");
}
BENCHMARK(BM_ImportCorrectionRows26QInterleaved)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same bytes read raw into memory.
void RawRead(benchmark::State& state, const char* formNo) {
  const bench::TempFolder folder;
  const std::string path = WriteFile(folder, formNo);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    benchmark::DoNotOptimize(bytes.str().size());
  }
}
void BM_ImportRawRead26Q(benchmark::State& state) { RawRead(state, "26Q"); }
BENCHMARK(BM_ImportRawRead26Q)->Unit(benchmark::kMillisecond);
void BM_ImportRawRead24Q(benchmark::State& state) { RawRead(state, "24Q"); }
BENCHMARK(BM_ImportRawRead24Q)->Unit(benchmark::kMillisecond);
void BM_ImportRawRead26QMillion(benchmark::State& state) { RawRead(state, "26Qmillion"); }
BENCHMARK(BM_ImportRawRead26QMillion)->Unit(benchmark::kMillisecond);

}  // namespace
