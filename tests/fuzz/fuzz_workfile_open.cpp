// libFuzzer target for the Open command of working files: a header line and
// grid files of any bytes must be opened or refused, never crash, hang or read
// out of bounds (the build adds AddressSanitizer and UndefinedBehaviorSanitizer).
// A refused file must leave the statement empty, as it was before the open.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/StatementReset.h"
#include "scratch_folder.h"
#include "workfile/LineChecksum.h"
#include "workfile_fuzz_support.h"
#include "app/KepWindow.h"

namespace {

// One folder per fuzzing process, in memory where the system has it, removed
// when the process ends.
const std::string& Folder() {
  static const kep::fuzz::ScratchFolder folder("workfile");
  return folder.Path();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = kep::fuzz::Unframe(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) return 0;
  const std::string path = Folder() + "/stmt";
  // The header is given its line checksum here unless it asks not to be
  // (choice bit 3), so that most inputs get past the checksum to the fields.
  Write(path, (input->choice & 8) ? input->header : kep::workfile::WithLineChecksum(input->header) + "\r\n");
  Write(path + "1.ss3", input->challans);
  Write(path + "2.ss3", input->deductees);
  Write(path + "3.ss3", input->deductees);

  kep::fuzz::QuietDesktop desktop;
  desktop.openPath = path;
  kep::KepWindow form(desktop);
  kep::fuzz::BeginStatement(form, input->choice);
  form.cmdOpen.Press();
  if (!form.state.statement.gblnDataLoaded && !kep::basGlobalFunctions::funIsStatementEmpty(form)) {
    std::fputs("a refused working file left data in the window\n", stderr);
    std::abort();
  }
  return 0;
}
