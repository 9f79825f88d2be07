// libFuzzer target for the Open command of working files: a header line and
// grid files of any bytes must be opened or refused, never crash, hang or read
// out of bounds (the build adds AddressSanitizer and UndefinedBehaviorSanitizer).
// A refused file must leave the statement empty, as it was before the open.
//
// A file that opens makes a round trip: the window saves it under a new name,
// a fresh window opens that and saves it under another, and the two saved
// sets must be the same, byte for byte, header and grid files alike. What
// the first open took in is so what the program writes, and what it writes
// it reads back whole.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The names of a saved set at `path`: the header, then the grid files.
const char* const kSetSuffixes[] = {"", "1.ss3", "2.ss3", "3.ss3"};

// The bytes of the file at `path`; nothing where there is none.
std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Presses Save in `form`, its dialog choosing `path`: false when it did not
// save.
bool SaveAs(kep::KepWindow& form, kep::fuzz::QuietDesktop& desktop, const std::string& path) {
  desktop.savePath = path;
  form.cmdSave.Press();
  return form.state.files.saveResult == kep::SaveResult::Saved;
}

// The round trip of a statement that `form` opened, begun with `choice`:
// saved as "first", opened in a fresh window, saved again as "second"; the
// two sets must hold the same files with the same bytes.
void RoundTrip(kep::KepWindow& form, kep::fuzz::QuietDesktop& desktop, std::uint8_t choice) {
  namespace fs = std::filesystem;
  const std::string trip = Folder() + "/trip";
  fs::remove_all(trip);
  fs::create_directories(trip);
  const std::string first = trip + "/first";
  const std::string second = trip + "/second";
  // A statement that cannot be saved as it was opened (a text the header
  // cannot hold, say) says so and writes nothing: there is nothing to
  // compare then.
  if (!SaveAs(form, desktop, first)) return;

  kep::fuzz::QuietDesktop again;
  again.openPath = first;
  kep::KepWindow reopened(again);
  kep::fuzz::BeginStatement(reopened, choice);
  reopened.cmdOpen.Press();
  if (!reopened.state.statement.gblnDataLoaded) Fail("a statement the program saved did not open again");
  if (!SaveAs(reopened, again, second)) Fail("a statement opened from the program's own save could not be saved");

  for (const char* suffix : kSetSuffixes) {
    const std::optional<std::string> a = Read(first + suffix);
    const std::optional<std::string> b = Read(second + suffix);
    if (a == b) continue;
    const std::string name = *suffix ? std::string("the grid file ") + suffix : std::string("the header");
    if (!a || !b)
      Fail("the round trip's first save " + std::string(a ? "wrote" : "did not write") + " " + name +
           ", its second " + (b ? "did" : "did not"));
    std::size_t at = 0;
    while (at < a->size() && at < b->size() && (*a)[at] == (*b)[at]) ++at;
    Fail("the round trip changed " + name + " at byte " + std::to_string(at) + " of " + std::to_string(a->size()) +
         " (first) and " + std::to_string(b->size()) + " (second): \"" + a->substr(at, 60) + "\" became \"" +
         b->substr(at, 60) + "\"");
  }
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
  if (form.state.statement.gblnDataLoaded) RoundTrip(form, desktop, input->choice);
  return 0;
}
