#include "entry/CellRefusal.h"

#include "forms/CellKind.h"
#include "forms/Desktop.h"
#include "forms/Sheet.h"
#include "window/frmKep.h"

namespace kep::entry {

// The tips of the other columns tell from which year a column applies, not
// what it takes. A date whose day does not exist is told so: it has the
// format the tip or the rule gives.
std::string RefusalText(forms::Sheet& grid, int col, int row, std::string_view typed) {
  const forms::CellKind& kind = grid.ColumnKind(col);
  if (std::string missing = forms::MissingDay(kind, typed); !missing.empty()) return missing;
  std::string tip;
  if (kind.type == forms::CellKind::Type::Date && grid.UserFetchTip(row, col, tip) &&
      tip.find("DD/MM/YYYY") != std::string::npos)
    return tip;
  return forms::KindRule(kind);
}

void AttachCellRefusal(frmKep& form, forms::Sheet& grid) {
  grid.KindRefusal.Connect([&form, &grid](int col, int row, std::string_view typed) {
    const std::string text = RefusalText(grid, col, row, typed);
    if (!text.empty()) form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  });
}

}  // namespace kep::entry
