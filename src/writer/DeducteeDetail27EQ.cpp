// The Form 27EQ collectee record and the collectee line of a PAN-update batch.

#include <exception>

#include "forms/Text.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile27EQ.h"
#include "writer/LayoutsNonResident.h"
#include "writer/NonResident.h"

namespace kep::basCreateFile27EQ {

namespace {

namespace dd = col::ann27eq;
using writer::Cell;

}  // namespace

// Reads one row of the Form 27EQ grid into the shared KepState fields, blanks what the correction
// type leaves out, and writes one deductee-detail line. If any step throws, it closes the output
// file, shows the error and returns false.
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& /*index*/, int row,
                            const std::string& correctionType) {
  KepState& s = form.state;
  try {
    // Clearing comes first because some fields, such as the dates of a deleted row, are not
    // assigned below and would otherwise keep the previous row's values.
    basGlobalFunctions::prcClearDeducteeFields(form);
    s.gdblLineNo += 1;
    forms::Sheet& grid = form.sprAnnexure27EQ;
    grid.SetPosition(row, dd::ChallanSerialNo);
    auto cell = [&](int c) { return grid.TextView(row, c); };
    const bool c3 = correctionType == "C3", c9 = correctionType == "C9";
    // DeducteeMode turns the typed update mode into the record's mode. For example, "Update" gives
    // "U", "PAN Update" gives an empty mode, and any row of a C9 batch gives "O".
    const std::string mode = writer::DeducteeMode(cell(dd::DeducteeUpdateMode), correctionType);
    const int year = writer::ChosenYear(form);

    s.gstrDDChallanRecNo = cell(dd::ChallanSerialNo);
    s.gstrDDDeducteeRecNo = cell(dd::DeducteeSerialNo);
    s.gstrDDSectionCode = cell(dd::SectionCode);
    s.gstrDDDeducteeRefNo = cell(dd::DeducteeRefNo);
    s.gstrDDCertificate197 = cell(dd::Certificate197No);
    s.gstrPAN = cell(dd::DeducteePan);
    // A filed PAN that is empty or a status word such as "PANAPPLIED" is carried as it stands. A
    // real filed PAN is replaced by the row's current PAN.
    s.gstrDDLastPAN = writer::LastPan(cell(dd::LastDeducteePan), s.gstrPAN);
    s.gstrName = cell(dd::DeducteeName);
    s.gstrDDTDS = cell(dd::TdsAmount);
    s.gstrDDSurcharge = cell(dd::SurchargeAmount);
    s.gstrDDCess = cell(dd::CessAmount);
    s.gstrDDTotalDeducted = cell(dd::TotalTaxDeducted);
    s.gstrDDLastTotalDeducted = cell(dd::HiddenTotalTaxDeducted);
    s.gstrDDTotalDeposited = cell(dd::TotalTaxDeposited);
    std::string_view lastDeposited = cell(dd::HiddenTotalTaxDeposited);
    std::string_view lastRefNo = cell(dd::HiddenDeducteeRefNo);
    s.gstrDDDeducteeCode = writer::LastCharacter(cell(dd::DeducteeCode));  // "01" is "1"
    s.gstrDDRemarks2 = cell(dd::AdjustmentRemark);
    s.gstrDDValuePurchase = cell(dd::PurchaseValue);
    // Only the first letter of the flag is written; an empty cell yields an empty string.
    const std::string bookEntry(cell(dd::BookEntryOrCash).substr(0, 1));
    // Only lines that carry dates read them. Deleted rows and PAN-update rows (empty mode) keep
    // whatever prcClearDeducteeFields left.
    if (mode != "D" && !mode.empty()) {
      s.gstrDDDatePayment = writer::DateField(grid, row, dd::DateOfPayment);
      s.gstrDDDateDeduction = writer::DateField(grid, row, dd::DateOfDeduction);
    }
    s.gstrDDRemarks1 = forms::Trim(cell(dd::ReasonCode));

    // A row added in C3 has nothing as filed. lastRefNo and lastDeposited are views, so they are
    // reset to empty views rather than cleared.
    if (c3 && mode == "A") {
      s.gstrDDLastPAN.clear();
      lastRefNo = {};
      s.gstrDDDeducteeRefNo.clear();
      s.gstrDDLastTotalDeducted.clear();
      lastDeposited = {};
    } else if (c3 && mode == "D") {
      // A deleted row names its reference number as filed.
      s.gstrDDDeducteeRefNo = lastRefNo;
      s.gstrDDSectionCode.clear();
      s.gstrDDCertificate197.clear();
      // Before 2010 a deleted row also drops its reason code.
      if (year < 2010) s.gstrDDRemarks1.clear();
    } else if (c9) {
      s.gstrDDLastPAN.clear();
      lastRefNo = {};
      s.gstrDDLastTotalDeducted.clear();
      lastDeposited = {};
    }

    const std::string line = writer::Whole(s.gdblLineNo);
    const std::string batch = writer::Whole(s.gdblBatchNo);
    // Values are indexed by the record's field numbers (see dd_field). Each entry pairs the text
    // with its source cell, which is used to name the cell on error.
    writer::Values v{};
    v[1] = {line};
    v[3] = {batch};
    v[4] = {s.gstrDDChallanRecNo, Cell(grid, row, dd::ChallanSerialNo)};
    v[5] = {s.gstrDDDeducteeRecNo, Cell(grid, row, dd::DeducteeSerialNo)};
    v[6] = {mode};
    v[8] = {s.gstrDDDeducteeCode, Cell(grid, row, dd::DeducteeCode)};
    v[9] = {s.gstrDDLastPAN, Cell(grid, row, dd::LastDeducteePan)};
    v[10] = {s.gstrPAN, Cell(grid, row, dd::DeducteePan)};
    v[11] = {lastRefNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    // A deleted C3 row takes its reference number from the hidden column (see the branch above),
    // so its source cell is named there too.
    v[12] = {s.gstrDDDeducteeRefNo, Cell(grid, row, c3 && mode == "D" ? dd::HiddenDeducteeRefNo : dd::DeducteeRefNo)};
    v[13] = {s.gstrName, Cell(grid, row, dd::DeducteeName)};
    v[14] = {s.gstrDDTDS, Cell(grid, row, dd::TdsAmount)};
    v[15] = {s.gstrDDSurcharge, Cell(grid, row, dd::SurchargeAmount)};
    v[16] = {s.gstrDDCess, Cell(grid, row, dd::CessAmount)};
    v[17] = {s.gstrDDTotalDeducted, Cell(grid, row, dd::TotalTaxDeducted)};
    v[18] = {s.gstrDDLastTotalDeducted, Cell(grid, row, dd::HiddenTotalTaxDeducted)};
    v[19] = {s.gstrDDTotalDeposited, Cell(grid, row, dd::TotalTaxDeposited)};
    v[20] = {lastDeposited, Cell(grid, row, dd::HiddenTotalTaxDeposited)};
    v[21] = {s.gstrDDValuePurchase, Cell(grid, row, dd::PurchaseValue)};
    v[22] = {cell(dd::AmountPaid), Cell(grid, row, dd::AmountPaid)};
    v[23] = {s.gstrDDDatePayment};
    v[24] = {s.gstrDDDateDeduction};
    v[26] = {cell(dd::RateOfDeduction), Cell(grid, row, dd::RateOfDeduction)};
    v[28] = {bookEntry, Cell(grid, row, dd::BookEntryOrCash)};
    v[30] = {s.gstrDDRemarks1, Cell(grid, row, dd::ReasonCode)};
    v[31] = {s.gstrDDRemarks2, Cell(grid, row, dd::AdjustmentRemark)};
    v[33] = {s.gstrDDSectionCode, Cell(grid, row, dd::SectionCode)};
    v[34] = {s.gstrDDCertificate197, Cell(grid, row, dd::Certificate197No)};
    // The layout follows the mode: "D" is the deleted line, an empty mode the PAN-update line,
    // anything else the full line.
    const writer::Deductee27EQLayout layout = mode == "D"  ? writer::k27EQDeleted
                                              : mode.empty() ? writer::k27EQPanUpdate
                                                             : writer::k27EQFull;
    gobjOutFile.Write<3>(writer::RecordKind::DeducteeDetail, writer::DeducteeDetail27EQLayout(), layout, year, v);
    return true;
  } catch (const std::exception& e) {
    // The file is closed so that a failed row leaves nothing more written to it.
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*implicitUpdate*/) {
  // The C5 line goes to the writer shared with Form 27Q, given Form 27EQ's hidden columns for the
  // totals as filed.
  return writer::WritePanUpdateDeductee(form, gobjOutFile, form.sprAnnexure27EQ, row, dd::HiddenTotalTaxDeducted,
                                        dd::HiddenTotalTaxDeposited);
}

}  // namespace kep::basCreateFile27EQ
