// libFuzzer target for the grid file reader: any bytes must either load or be
// refused with a reason, never crash, hang or read out of bounds (the build
// adds AddressSanitizer and UndefinedBehaviorSanitizer). A file that loads must
// save and load again to the same grid: saving what was loaded is stable.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <string>

#include "forms/Sheet.h"

namespace {

std::string Saved(const forms::Sheet& s) {
  std::ostringstream out;
  if (!s.SaveToStream(out)) {
    std::fputs("a loaded grid could not be saved\n", stderr);
    std::abort();
  }
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  forms::Sheet sheet("spr", 3);
  std::string error;
  if (!sheet.LoadFromStream(in, &error)) {
    if (error.empty()) {
      std::fputs("a refused grid file gave no reason\n", stderr);
      std::abort();
    }
    return 0;
  }
  const std::string once = Saved(sheet);
  std::istringstream again(once);
  forms::Sheet copy("spr", 1);
  if (!copy.LoadFromStream(again, &error) || Saved(copy) != once) {
    std::fprintf(stderr, "a saved grid does not load back the same: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
