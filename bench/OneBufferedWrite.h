#pragma once
// The anchors the writer benchmarks are read against: the bytes of the
// statement file, written with one buffered write to a temporary file that is
// then renamed over the target. Unsynced, plainly through a file stream; or
// synced, through the program's own file replacement (forms/FileReplace.h),
// which syncs the temporary's data before the rename and the folder after it,
// as every writer does. What a writer takes over the synced anchor is the
// work of making its records.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "ReadFile.h"
#include "TempFolder.h"
#include "forms/FileReplace.h"
#include "forms/Files.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace bench {

enum class Sync { No, AsTheWriter };

// Writes `form`'s statement file once, then times writing its bytes again.
inline void OneBufferedWrite(benchmark::State& state, kep::frmKep& form, Sync sync) {
  const TempFolder folder;
  const std::string base = folder / "statement";
  if (!kep::basCreateFile::funCreateStatementFile(form, base)) {
    state.SkipWithError("not written");
    return;
  }
  const std::string text = kep::test::ReadFile(base + ".txt");
  const std::string copy = folder / "copy.txt";
  for (auto _ : state) {
    if (sync == Sync::No) {
      {
        std::ofstream out(copy + ".out", std::ios::binary);
        out.write(text.data(), std::streamsize(text.size()));
      }
      std::filesystem::rename(copy + ".out", copy);
    } else {
      forms::FileFailure failure;
      const auto write = [&text](std::ostream& out) {
        out.write(text.data(), std::streamsize(text.size()));
        return bool(out);
      };
      if (!forms::ReplaceFile(forms::RealFileSystem(), copy, write, &failure)) {
        state.SkipWithError("not written");
        break;
      }
    }
  }
  state.counters["file_MB"] = double(text.size()) / (1 << 20);
}

}  // namespace bench
