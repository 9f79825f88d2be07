// The deductee serial check: under each challan the rows' serials, read in
// grid order, rise strictly and end at the number of rows under it.

#include <charconv>
#include <exception>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "create/CheckText.h"
#include "create/ValidateFile.h"
#include "model/Columns.h"
#include "window/BusyPointer.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basValidateFile {

namespace {

constexpr const char* kInvalidSerials =
    "Invalid deductee serial no. for added records. Deductee serial no. for added records should continue from the "
    "last deductee serial of corresponding challan.";

// A serial as a number, the blanks around it passed over (" 1" is 1); a text
// that is not one (an empty cell included) reads as not-a-number, which no
// test passes.
double SerialValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

bool ChallanPasses(const std::vector<double>& serials) {
  const std::size_t n = serials.size();
  if (!funIsAscending(serials, n)) return false;
  const bool noDuplicate = funHasNoDuplicate(serials, n);
  const bool endsAtCount = serials[n - 1] == static_cast<double>(n);
  return noDuplicate && endsAtCount;
}

}  // namespace

bool funIsAscending(const std::vector<double>& list, std::size_t n) {
  for (std::size_t k = 0; k + 1 < n; ++k)
    if (!(list[k + 1] >= list[k])) return false;
  return true;
}

bool funHasNoDuplicate(const std::vector<double>& list, std::size_t n) {
  for (std::size_t k = n; k-- > 1;)
    if (list[k - 1] == list[k]) return false;
  return true;
}

bool funCheckDeducteeSerials(frmKep& form, const forms::Sheet& grid) {
  const BusyPointer pointer(form.desktop());
  bool result = true;
  try {
    // The serials under each challan serial, in grid order: one walk of the
    // deductee grid, whatever the number of challans.
    std::unordered_map<std::string_view, std::vector<double>> serials;
    for (int row = forms::Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row) {
      const std::string_view challan = grid.TextView(row, col::deductee::ChallanSerialNo);
      if (!challan.empty())
        serials[challan].push_back(SerialValue(grid.TextView(row, col::deductee::DeducteeSerialNo)));
    }
    const forms::Sheet& challans = form.sprChallan;
    for (int row = forms::Sheet::kFirstDataRow; result && row <= challans.MaxRows(); ++row) {
      const auto found = serials.find(challans.TextView(row, col::challan::ChallanSerialNo));
      if (found == serials.end() || ChallanPasses(found->second)) continue;
      create::ShowCheckMessage(form, kInvalidSerials);
      result = false;
    }
  } catch (const std::exception& e) {
    // The error box shows with the default pointer.
    form.desktop().SetMousePointer(forms::MousePointer::Default);
    ShowTrap(form, e);
    return false;
  }
  return result;
}

}  // namespace kep::basValidateFile
