/*
 * Window steps that set grid headings, hide and renumber a column, open or close the particulars
 * boxes that exist from 2013-14, lock single grid cells and set tool tips. Grids are reached
 * through member pointers into frmKep, so one loop applies a step to several grids. The helpers
 * CloseBox, OpenBox and SetCellLock pair each state with its colour: closed boxes are emptied and
 * greyed, locked cells take the locked colour, and open ones turn white.
 */
#include "model/ColumnLayout.h"

#include <array>
#include <string>

#include "window/frmKep.h"
#include "model/Columns.h"

namespace kep {

namespace {

using Grid = forms::Sheet frmKep::*;

// The grids that carry the adjustment-remark column, in the order they are
// handled.
constexpr Grid kRemarkGrids[] = {&frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q, &frmKep::sprAnnexure27EQ};

// The contact boxes that exist from 2013-14 (the AIN box apart).
std::array<forms::TextBox*, 7> ContactBoxes2013(frmKep& form) {
  // The AIN box is left out because it opens only for some deductor categories, so
  // prcFieldEnableDisable2013 handles it on its own.
  return {&form.txtTANReg,         &form.txtSTDAlternate,    &form.txtPhoneAlternate,   &form.txtEmailAlternate,
          &form.txtSTDResAlternate, &form.txtPhoneResAlternate, &form.txtEmailResAlternate};
}

// Closing also empties the box, so anything typed there is lost.
void CloseBox(forms::TextBox& box) {
  box.SetLocked(true);
  box.SetText("");
  box.SetBackColor(forms::colours::ReadOnlyField);
}

// The text is left as it is; after a CloseBox it is empty.
void OpenBox(forms::TextBox& box) {
  box.SetLocked(false);
  box.SetBackColor(forms::colours::White);
}

// SetLock and SetBackColor act on the grid's current cell, so the row and column are made current
// first. Afterwards the current cell stays at this position. The row is narrowed from long to int.
void SetCellLock(forms::Sheet& grid, long row, int col, bool locked) {
  grid.SetRow(static_cast<int>(row));
  grid.SetCol(col);
  grid.SetLock(locked);
  grid.SetBackColor(locked ? forms::colours::LockedCell : forms::colours::White);
}

}  // namespace

// For example, sprCol 5 and maxCol 7 write "4", "5" and "6" into row sprRow of columns 5, 6 and 7,
// the hidden column included. When maxCol is below sprCol, the column is only hidden.
void prcHideColumn(frmKep& form, int sprCol, int sprRow, int maxCol) {
  for (Grid grid : kRemarkGrids) (form.*grid).SetColHidden(sprCol, true);
  for (int c = sprCol; c <= maxCol; ++c)
    for (Grid grid : kRemarkGrids) (form.*grid).SetText(sprRow, c, std::to_string(c - 1));
}

void prcRenameFields(frmKep& form) {
  namespace cc = col::challan;
  namespace d = col::deductee;
  constexpr int kHeading = forms::Sheet::kHeadingRow;

  form.sprChallan.SetText(kHeading, cc::LastBsrCode, "Last BSR Code/ 24G Receipt No.");
  form.sprChallan.SetText(kHeading, cc::BsrCode, "BSR Code/ 24G Receipt No.");
  form.sprChallan.SetText(kHeading, cc::LastTransferVoucherNo, "Last DDO/ Transfer Voucher/ Challan Serial No.");
  form.sprChallan.SetText(kHeading, cc::TransferVoucherNo, "DDO/ Transfer Voucher/ Challan Serial No.");
  for (Grid grid : {&frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ})
    (form.*grid).SetText(kHeading, d::TransferVoucherNo, "Transfer Voucher/Challan Serial No.");
  // Form 26Q's remark heading also names the threshold case, and Form 27EQ's speaks of collection
  // instead of deduction.
  form.sprAnnexure26Q.SetText(kHeading, d::ReasonCode,
                              "Remarks (Reason for non-deduction / lower deduction / higher deduction / threshold)");
  for (Grid grid : {&frmKep::sprAnnexure24Q, &frmKep::sprAnnexure27Q})
    (form.*grid).SetText(kHeading, d::ReasonCode,
                         "Remarks (Reason for non-deduction/ lower deduction/ higher deduction)");
  form.sprAnnexure27EQ.SetText(kHeading, d::ReasonCode, "Remarks (Reason for non-collection/lower collection)");
  form.sprAnnexure27Q.SetText(kHeading, col::ann27q::RateOfDeduction, "Rate at which Tax deducted");
  for (Grid grid : {&frmKep::sprAnnexure26Q, &frmKep::sprAnnexure24Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ})
    (form.*grid).SetText(kHeading, d::DeducteeUpdateMode,
                         "Updation Mode For Deductee (Add/  Update/  PAN Update)");
}

// Closing shuts every box, AIN included, and returns early. Opening decides AIN by the deductor
// category as it reads at the time of the call.
void prcFieldEnableDisable2013(frmKep& form, bool flgEnable) {
  if (!flgEnable) {
    for (forms::TextBox* box : ContactBoxes2013(form)) CloseBox(*box);
    CloseBox(form.txtAIN);
    return;
  }
  for (forms::TextBox* box : ContactBoxes2013(form)) OpenBox(*box);
  // Only a government deductor has an account office identification number.
  const std::string& category = form.cboDedType.Text();
  // The comparison is exact, so any other spelling of the category keeps the AIN box closed.
  if (category == "State Government" || category == "Central Government")
    OpenBox(form.txtAIN);
  else
    CloseBox(form.txtAIN);
}

// Both procedures pass through to SetCellLock and differ only in the lock flag.
void prcDisableField(frmKep&, forms::Sheet& sprCurrent, long row, int col) {
  SetCellLock(sprCurrent, row, col, true);
}

void prcEnableField(frmKep&, forms::Sheet& sprCurrent, long row, int col) {
  SetCellLock(sprCurrent, row, col, false);
}

namespace basGlobalFunctions {

// Each tip is assembled from shared phrases, so every field ends with the same note on the years
// it applies to.
void prcSetToolTips2013(frmKep& form) {
  const std::string applies = "Field is applicable only from FY 2013-14 onwards";
  // The signs a telephone box refuses: "+" or "-", then a full stop and two blanks.
  const std::string signs = "\" + \" or \" - \".  ";
  const std::string noSpecial = "without using any Special  Characters Like ";
  form.txtAIN.SetToolTipText("Maximum Length = 7. " + applies);
  form.txtTANReg.SetToolTipText(
      "Maximum Length = 12,Only Characters allowed,Special Characters are not allowed. " + applies);
  form.txtSTDAlternate.SetToolTipText("Enter STD Code " + noSpecial + signs + applies);
  form.txtPhoneAlternate.SetToolTipText("Enter Telephone No. " + noSpecial + signs + applies);
  form.txtSTDResAlternate.SetToolTipText("Enter STD Code  " + noSpecial + signs + applies);
  form.txtPhoneResAlternate.SetToolTipText("Enter Telephone No. " + noSpecial + signs + applies);
  form.txtEmailAlternate.SetToolTipText("Maximum Length = 75. " + applies);
  form.txtEmailResAlternate.SetToolTipText("Maximum Length = 75. " + applies);
}

}  // namespace basGlobalFunctions

}  // namespace kep
