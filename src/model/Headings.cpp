// Writing the heading tables into the grids, and the layout the window's grids
// start with.

#include "model/Headings.h"

#include <initializer_list>
#include <string>

#include "window/frmKep.h"
#include "model/ColumnKinds.h"
#include "model/ColumnWidths.h"
#include "model/Columns.h"
#include "model/HeadingsText.h"

namespace kep::model {

// A cell is written only when it holds a value, so nullopt leaves the cell's current text and an
// empty string clears it.
void WriteHeadings(forms::Sheet& grid, std::span<const HeadingCells> cells) {
  for (const HeadingCells& c : cells) {
    if (c.heading) grid.SetText(forms::Sheet::kHeadingRow, c.col, *c.heading);
    if (c.note) grid.SetText(forms::Sheet::kNoteRow, c.col, *c.note);
    if (c.number) grid.SetText(forms::Sheet::kNumberRow, c.col, *c.number);
  }
}

// Automatic numbering runs first, so a listed cell's number overrides it. With numberThrough 0 the
// loop is skipped and only the cells are written. For example, numberThrough 5 writes "1" to "5"
// into row 2 of columns 1 to 5.
void WriteHeadings(forms::Sheet& grid, const GridHeadings& headings) {
  const int last = headings.numberThrough == GridHeadings::kEveryColumn ? grid.MaxCols() : headings.numberThrough;
  for (int c = 1; c <= last; ++c) grid.SetText(forms::Sheet::kNumberRow, c, std::to_string(c));
  WriteHeadings(grid, headings.cells);
}

GridHeadings AnnexureFormHeadings(FormKind form) {
  switch (form) {
    case FormKind::F24Q:
      return detail::Annexure24QFormHeadings();
    case FormKind::F26Q:
      return detail::Annexure26QFormHeadings();
    case FormKind::F27Q:
      return detail::Annexure27QFormHeadings();
    case FormKind::F27EQ:
      return detail::Annexure27EQFormHeadings();
  }
  // A value outside the four kinds gives numberThrough 0 and no cells, so writing it changes
  // nothing.
  return {};
}

namespace {

// Both ends are included; if first is greater than last, nothing is hidden.
void HideColumns(forms::Sheet& grid, int first, int last) {
  for (int c = first; c <= last; ++c) grid.SetColHidden(c, true);
}

void HideColumns(forms::Sheet& grid, std::initializer_list<int> cols) {
  for (int c : cols) grid.SetColHidden(c, true);
}

}  // namespace

// Headings come first, then column kinds, then widths, and the hiding comes last.
void ApplyLayoutDesign(frmKep& form) {
  WriteHeadings(form.sprChallan, ChallanDesignHeadings());
  WriteHeadings(form.sprAnnexure24Q, Annexure24QDesignHeadings());
  WriteHeadings(form.sprSalary, SalaryDesignHeadings());
  WriteHeadings(form.sprAnnexure26Q, Annexure26QDesignHeadings());
  WriteHeadings(form.sprAnnexure27Q, Annexure27QDesignHeadings());
  WriteHeadings(form.sprAnnexure27EQ, Annexure27EQDesignHeadings());
  ApplyChallanColumnKinds(form.sprChallan);
  ApplySalaryColumnKinds(form.sprSalary);
  ApplyDeducteeColumnKinds(form.sprAnnexure24Q, FormKind::F24Q);
  ApplyDeducteeColumnKinds(form.sprAnnexure26Q, FormKind::F26Q);
  ApplyDeducteeColumnKinds(form.sprAnnexure27Q, FormKind::F27Q);
  ApplyDeducteeColumnKinds(form.sprAnnexure27EQ, FormKind::F27EQ);
  ApplyChallanColumnWidths(form.sprChallan);
  ApplySalaryColumnWidths(form.sprSalary);
  ApplyDeducteeColumnWidths(form.sprAnnexure24Q, FormKind::F24Q);
  ApplyDeducteeColumnWidths(form.sprAnnexure26Q, FormKind::F26Q);
  ApplyDeducteeColumnWidths(form.sprAnnexure27Q, FormKind::F27Q);
  ApplyDeducteeColumnWidths(form.sprAnnexure27EQ, FormKind::F27EQ);

  // Working columns that the user never sees; the form choice hides more.
  HideColumns(form.sprChallan, col::challan::DeducteeDepositTotal, gridcols::Challan);
  {
    namespace a = col::ann24q;
    HideColumns(form.sprAnnexure24Q,
                {a::HiddenDeducteePan, a::HiddenTotalTaxDeducted, a::HiddenTotalTaxDeposited, a::PurchaseAmountPaid,
                 a::HiddenTds, a::HiddenSurcharge, a::HiddenEducationCess, a::LastDeducteeRefNo,
                 a::HiddenDeducteeRefNo, a::PanFlag, a::PanCounter, gridcols::Annexure24Q});
  }
  HideColumns(form.sprAnnexure26Q, col::ann26q::HiddenDeducteePan, gridcols::Annexure26Q);
  // Form 27Q hides HiddenDeducteePan on its own and then the range from HiddenEducationCess to the
  // grid's last column.
  form.sprAnnexure27Q.SetColHidden(col::ann27q::HiddenDeducteePan, true);
  HideColumns(form.sprAnnexure27Q, col::ann27q::HiddenEducationCess, gridcols::Annexure27Q);
  HideColumns(form.sprAnnexure27EQ, col::ann27eq::HiddenDeducteePan, gridcols::Annexure27EQ);
  // Only these two salary columns are hidden here, not the range between them; choosing Form 24Q
  // hides the whole range.
  HideColumns(form.sprSalary, {col::salary::LastGrossTotalIncome, col::salary::PanCounter});
}

}  // namespace kep::model
