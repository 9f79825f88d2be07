// The grid at statement size: 100,000 data rows of 49 columns of short texts
// (10-20 characters). Measures the fill, inserting and deleting rows in bulk,
// saving to and loading from a file, and the peak memory (VmHWM) of the fill
// and of the load; and the load of files made of list cells that choose a
// duplicate item, at two sizes, for time and memory per file byte.
//
// Run: kep_bench --benchmark_filter=Sheet   (Release build)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Memory.h"
#include "TempFolder.h"
#include "forms/Sheet.h"

namespace {

using bench::ProcMB;
using bench::ResetPeak;

constexpr int kRows = 100'000;
constexpr int kCols = 49;

// 4,096 different texts of 10 to 20 characters.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
      x = x * 1103515245u + 12345u;
      std::size_t len = 10 + (x >> 16) % 11;
      std::string s;
      for (std::size_t k = 0; k < len; ++k) {
        x = x * 1103515245u + 12345u;
        s.push_back(static_cast<char>('A' + (x >> 16) % 26));
      }
      t.push_back(std::move(s));
    }
    return t;
  }();
  return texts;
}

void Fill(forms::Sheet& s) {
  const auto& texts = Texts();
  s.SetRedraw(false);
  s.SetMaxRows(forms::Sheet::kNumberRow + kRows);
  std::size_t k = 0;
  for (int r = forms::Sheet::kFirstDataRow; r <= s.MaxRows(); ++r)
    for (int c = 1; c <= kCols; ++c) s.SetText(r, c, texts[k++ & 4095]);
  s.SetRedraw(true);
}

// One filled sheet shared by the benchmarks that only need one to work on.
forms::Sheet& Shared() {
  static std::unique_ptr<forms::Sheet> sheet = [] {
    auto s = std::make_unique<forms::Sheet>("spr", kCols);
    Fill(*s);
    return s;
  }();
  return *sheet;
}

void BM_SheetFill(benchmark::State& state) {
  Texts();
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    forms::Sheet s("spr", kCols);
    Fill(s);
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["sheet_MB"] = peak - base;
}
BENCHMARK(BM_SheetFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SheetInsert10kMiddleOneCall(benchmark::State& state) {
  forms::Sheet& s = Shared();
  for (auto _ : state) {
    s.InsertRows(50'000, 10'000);
    state.PauseTiming();
    s.DeleteRows(50'000, 10'000);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SheetInsert10kMiddleOneCall)->Unit(benchmark::kMillisecond);

void BM_SheetInsert10kMiddle1000CallsOf10(benchmark::State& state) {
  forms::Sheet& s = Shared();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) s.InsertRows(50'000 + 10 * i, 10);
    state.PauseTiming();
    s.DeleteRows(50'000, 10'000);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SheetInsert10kMiddle1000CallsOf10)->Unit(benchmark::kMillisecond);

void BM_SheetDelete10kMiddleOneCall(benchmark::State& state) {
  forms::Sheet& s = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    s.InsertRows(50'000, 10'000);
    state.ResumeTiming();
    s.DeleteRows(50'000, 10'000);
  }
}
BENCHMARK(BM_SheetDelete10kMiddleOneCall)->Unit(benchmark::kMillisecond);

void BM_SheetDeleteHalfOneCall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<forms::Sheet>("spr", kCols);
    Fill(*s);
    state.ResumeTiming();
    s->DeleteRows(forms::Sheet::kFirstDataRow, kRows / 2);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SheetDeleteHalfOneCall)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SheetSaveFile(benchmark::State& state) {
  forms::Sheet& s = Shared();
  const bench::TempFolder folder;
  const std::string path = folder / "sheet.ss3";
  for (auto _ : state) {
    std::string error;
    if (!s.SaveToFile(path, &error)) state.SkipWithError(error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(BM_SheetSaveFile)->Unit(benchmark::kMillisecond);

// Loads over a sheet that holds a statement of the same size, as opening a
// working file does: the new content is built beside the old one.
void BM_SheetLoadFile(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "sheet.ss3";
  std::string error;
  if (!Shared().SaveToFile(path, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    if (!Shared().LoadFromFile(path, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_old_MB"] = peak - base;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(BM_SheetLoadFile)->Unit(benchmark::kMillisecond);

// The same load into an empty sheet: the memory the loaded content takes.
void BM_SheetLoadFileIntoEmpty(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "sheet.ss3";
  std::string error;
  if (!Shared().SaveToFile(path, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<forms::Sheet>("spr", 1);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    if (!s->LoadFromFile(path, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    s.reset();
    state.ResumeTiming();
  }
  state.counters["peak_over_base_MB"] = peak - base;
}
BENCHMARK(BM_SheetLoadFileIntoEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SheetClearDataRows(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<forms::Sheet>("spr", kCols);
    Fill(*s);
    state.ResumeTiming();
    s->ClearDataRows();
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SheetClearDataRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- a file made of list cells that name a later one of two equal items --------
//
// Column 1 has one long item list ("d", then filler items, then "d" again) and
// every data row's cell of column 1 chooses the second "d", so each row carries
// a cell record with a chosen item. Half the file is the list, half the rows
// and their records: loading must index the list once, not walk it per record.
// The bytes are written here from docs/grid-file-format.md.

std::uint32_t Crc32(const std::string& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string ListIndexFile(std::size_t bytes) {
  std::string list = "d";
  for (std::uint32_t i = 0; list.size() < bytes / 2; ++i) list += "\titem " + std::to_string(i);
  list += "\td";
  const auto last = static_cast<std::uint32_t>(std::count(list.begin(), list.end(), '\t'));
  // A data row: its record (n 2, total 1, ends 0 and 1, "d", 17 bytes) and its
  // cell record (row, column 1, flags 0x08, index: 11 bytes).
  const auto rows = static_cast<std::uint32_t>((bytes - list.size()) / 28);

  std::string out = "KEPSHEET";
  Put32(out, 1);
  Put32(out, 2 + rows);  // maxRows
  Put32(out, 1);         // maxCols
  const double width = 8.43;
  for (int c = 0; c <= 1; ++c) {
    out.push_back(0);
    Put32(out, 0x00FFFFFF);
    std::uint64_t bits;
    std::memcpy(&bits, &width, 8);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, static_cast<std::uint32_t>(bits >> 32));
    const std::string& l = c == 1 ? list : std::string();
    Put32(out, static_cast<std::uint32_t>(l.size()));
    out += l;
  }
  for (int r = 0; r <= 2; ++r) out.append(8, '\0');  // empty heading rows
  for (std::uint32_t r = 0; r < rows; ++r) {
    Put32(out, 2);
    Put32(out, 1);
    Put32(out, 0);
    Put32(out, 1);
    out += 'd';
  }
  Put32(out, rows);
  for (std::uint32_t r = 0; r < rows; ++r) {
    Put32(out, 3 + r);
    out.push_back(1);  // column 1
    out.push_back(0);
    out.push_back(0x08);
    Put32(out, last);
  }
  Put32(out, Crc32(out));
  return out;
}

// Loads a file of about state.range(0) MB of list cells into an empty sheet.
void BM_SheetLoadListIndexFile(benchmark::State& state) {
  const bench::TempFolder folder;
  const std::string path = folder / "lists.ss3";
  {
    std::ofstream out(path, std::ios::binary);
    out << ListIndexFile(static_cast<std::size_t>(state.range(0)) << 20);
  }
  const auto fileBytes = static_cast<double>(std::filesystem::file_size(path));
  std::string error;
  double peak = 0, base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<forms::Sheet>("spr", 1);
    ResetPeak();
    base = ProcMB("VmRSS:");
    state.ResumeTiming();
    if (!s->LoadFromFile(path, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.PauseTiming();
    peak = ProcMB("VmHWM:");
    s.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = fileBytes / (1024.0 * 1024.0);
  state.counters["peak_bytes_per_file_byte"] = (peak - base) * 1024.0 * 1024.0 / fileBytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * fileBytes));
}
BENCHMARK(BM_SheetLoadListIndexFile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
