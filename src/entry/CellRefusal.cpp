#include "entry/CellRefusal.h"

#include "forms/CellKind.h"
#include "forms/Desktop.h"
#include "forms/Sheet.h"
#include "window/frmKep.h"

namespace kep::entry {

// The tips of the other columns tell from which year a column applies, not
// what it takes.
std::string RefusalText(forms::Sheet& grid, int col, int row) {
  const forms::CellKind& kind = grid.ColumnKind(col);
  std::string tip;
  if (kind.type == forms::CellKind::Type::Date && grid.UserFetchTip(row, col, tip) &&
      tip.find("DD/MM/YYYY") != std::string::npos)
    return tip;
  return forms::KindRule(kind);
}

void AttachCellRefusal(frmKep& form, forms::Sheet& grid) {
  grid.KindRefusal.Connect([&form, &grid](int col, int row) {
    const std::string text = RefusalText(grid, col, row);
    if (!text.empty()) form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  });
}

}  // namespace kep::entry
