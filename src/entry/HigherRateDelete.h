#pragma once
// A correction may not delete a deductee row on which tax was deducted (or
// collected) at a higher rate.

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace basGlobalFunctions {

// True, after its message, when row `row` of `grid` is marked "Delete"
// (column 2) and its remark (column remarkCol) is "C". Changes no cell; the
// grid's addressed cell is left on that row and the remark column.
bool funRefuseHigherRateDelete(frmKep& form, int remarkCol, int row, forms::Sheet& grid);

}  // namespace basGlobalFunctions

}  // namespace kep
