/*
 * Refuses, with a critical message, a correction's deletion of a deductee row whose remark column
 * holds "C".
 */
#include "entry/HigherRateDelete.h"

#include <string>

#include "forms/Sheet.h"
#include "model/Columns.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

bool funRefuseHigherRateDelete(frmKep& form, int remarkCol, int row, forms::Sheet& grid) {
  grid.SetPosition(row, col::deductee::DeducteeUpdateMode);
  const bool deleted = grid.Text() == "Delete";
  grid.SetCol(remarkCol);
  // The update mode is read before the remark, and the addressed cell stays on the remark column
  // whether or not the row is refused.
  if (!deleted || grid.Text() != "C") return false;
  // Grid row 5 is reported as Row Number 3.
  form.desktop().MsgBox(" Annexure I : Row Number " + std::to_string(row - 2) +
                            " can not be deleted in case of Tax deducted/collected at higher rate.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, std::string(kTitle) + " " + kVersion);
  return true;
}

}  // namespace kep::basGlobalFunctions
