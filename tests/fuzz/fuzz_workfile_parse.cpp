// libFuzzer target for the parser of saved working files, with no window
// written to: a header line and grid files of any bytes must give either a
// parsed statement or a refusal with at least one message, never crash, hang
// or read out of bounds (the build adds AddressSanitizer and
// UndefinedBehaviorSanitizer).
//
// The inputs are those of the open's target (workfile_fuzz_support.h); the
// context is that of a window begun as the input's choice byte says, built
// once for each choice.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/KepWindow.h"
#include "workfile/LineChecksum.h"
#include "workfile/ParseWorkfile.h"
#include "workfile_fuzz_support.h"

namespace {

// The context of a window begun as `choice` says (bits 0-2).
const kep::workfile::OpenContext& ContextOf(std::uint8_t choice) {
  static std::unique_ptr<kep::workfile::OpenContext> contexts[8];
  std::unique_ptr<kep::workfile::OpenContext>& context = contexts[choice & 7];
  if (!context) {
    kep::fuzz::QuietDesktop desktop;
    kep::KepWindow form(desktop);
    kep::fuzz::BeginStatement(form, choice & 7);
    context = std::make_unique<kep::workfile::OpenContext>(kep::workfile::OpenContextOf(form));
  }
  return *context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = kep::fuzz::Unframe(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) return 0;
  kep::workfile::WorkfileSource source;
  source.path = "stmt";
  // Given its line checksum unless the input asks not to be (choice bit 3), as the open's target does.
  source.header = (input->choice & 8) ? input->header : kep::workfile::WithLineChecksum(input->header) + "\r\n";
  source.exists = [](int) { return true; };
  source.read = [&input](int number, int, kep::workfile::WorkfileSource::GridError&) {
    return forms::SheetContent::Read(number == 1 ? input->challans : input->deductees);
  };
  const kep::workfile::OpenParse parsed = kep::workfile::ParseWorkfile(ContextOf(input->choice), source);
  if (!parsed.statement && parsed.refusal.messages.empty()) {
    std::fputs("a refusal without a message\n", stderr);
    std::abort();
  }
  return 0;
}
