// The Form 24Q deductee detail record and the deductee buffers.

#include <fmt/format.h>

#include <exception>

#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep {

namespace {

namespace dd = col::ann24q;
using writer::Cell;

// The deductee buffers a deductee writer empties first, in order; gstrPAN and
// gstrDDDeducteeRefNo are set by every writer that uses them.
constexpr std::string KepState::*kDeducteeBuffers[] = {
    &KepState::gstrDDChallanRecNo,   &KepState::gstrDDDeducteeRecNo,   &KepState::gstrDDEmployeeSrNo,
    &KepState::gstrDDLastPAN,        &KepState::gstrName,              &KepState::gstrDDTDS,
    &KepState::gstrDDSurcharge,      &KepState::gstrDDCess,            &KepState::gstrDDTotalDeducted,
    &KepState::gstrDDLastTotalDeducted, &KepState::gstrDDTotalDeposited, &KepState::gstrDDDatePayment,
    &KepState::gstrDDDateDeduction,  &KepState::gstrDDDateDeposit,     &KepState::gstrDDDeducteeCode,
    &KepState::gstrDDValuePurchase,  &KepState::gstrDDRemarks1,        &KepState::gstrDDRemarks2,
    &KepState::gstrDDSectionCode,    &KepState::gstrDDCertificate197,  &KepState::gstrDDDTAA,
    &KepState::gstrDDRemittanceNature, &KepState::gstrDD15CAAck,       &KepState::gstrDDCountryCode,
};

bool IsPanStatus(std::string_view pan) {
  return pan == "PANINVALID" || pan == "PANAPPLIED" || pan == "PANNOTAVBL";
}

}  // namespace

namespace basGlobalFunctions {

void prcClearDeducteeFields(frmKep& form) {
  for (auto buffer : kDeducteeBuffers) (form.state.*buffer).clear();
}

}  // namespace basGlobalFunctions

namespace basCreateFile {

bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                            const std::string& correctionType) {
  KepState& s = form.state;
  try {
    // The record is built straight from the row's texts; of the deductee
    // buffers only the PAN and the name, which the batch header shares, are
    // left holding this row's values.
    basGlobalFunctions::prcClearDeducteeFields(form);
    s.gdblLineNo += 1;
    forms::Sheet& grid = form.sprAnnexure24Q;
    grid.SetPosition(row, dd::ChallanSerialNo);
    const forms::Sheet::RowTexts cell = grid.Texts(row);
    const std::string_view challanSerial = cell[dd::ChallanSerialNo];

    const bool c3 = correctionType == "C3", c9 = correctionType == "C9";
    const std::string_view updateMode = cell[dd::DeducteeUpdateMode];
    char mode = updateMode.empty() ? 'O' : forms::ToUpperAscii(updateMode.substr(0, 1)).front();
    if (c9) mode = 'O';
    const char modeText[1] = {mode};

    std::string_view employeeRef = cell[dd::DeducteeRefNo];
    std::string_view lastPan = cell[dd::HiddenDeducteePan];
    const std::string_view pan = cell[dd::DeducteePan];
    std::string_view section = cell[dd::SectionCode];
    std::string_view certificate = cell[dd::Certificate197No];
    // The PAN as filed stays when it was one of the status words (or none);
    // a real PAN as filed is written as the PAN now in the row.
    if (!lastPan.empty() && !IsPanStatus(lastPan)) lastPan = pan;
    s.gstrPAN = pan;
    s.gstrName = cell[dd::DeducteeName];
    std::string_view lastDeducted = cell[dd::HiddenTotalTaxDeducted];
    std::string_view lastDeposited = cell[dd::HiddenTotalTaxDeposited];
    std::string_view lastRefNo = cell[dd::HiddenDeducteeRefNo];
    std::string_view refNo = lastRefNo;

    char depositBuffer[8], deductionBuffer[8], paymentBuffer[8];
    std::string_view dateDeposit, dateDeduction, datePayment;
    if (mode != 'D') {
      const int challanRow = index.ChallanRowOf(row);
      if (challanRow == 0)
        throw forms::RuntimeError(
            5, fmt::format("Deductee record {} names challan serial number \"{}\", which no challan row holds",
                           row - 2, challanSerial));
      const forms::Sheet& challans = form.sprChallan;
      dateDeposit = writer::DateText(challans.Texts(challanRow)[col::challan::DateOfDeposit], depositBuffer, challans,
                                     challanRow, col::challan::DateOfDeposit);
      dateDeduction = writer::DateText(cell[dd::DateOfDeduction], deductionBuffer, grid, row, dd::DateOfDeduction);
      datePayment = writer::DateText(cell[dd::DateOfPayment], paymentBuffer, grid, row, dd::DateOfPayment);
    }
    std::string_view remarks = writer::Trimmed(cell[dd::ReasonCode]);
    const int year = writer::ChosenYear(form);

    if (c3 && updateMode == "Delete") {
      employeeRef = refNo = section = certificate = {};
      if (year < 2010) remarks = {};
    }
    if (c3 && updateMode == "Add") lastRefNo = refNo = {};
    if ((c3 && mode == 'A') || c9) {
      lastDeducted = lastDeposited = lastRefNo = lastPan = {};
      if (c9) refNo = {};
    }

    char line[24], batch[24];
    auto at = [&](int c) { return writer::Value{cell[c], Cell(grid, row, c)}; };
    writer::Values v{};
    v[1] = {writer::WholeText(s.gdblLineNo, line)};
    v[3] = {writer::WholeText(s.gdblBatchNo, batch)};
    v[4] = at(dd::ChallanSerialNo);
    v[5] = at(dd::DeducteeSerialNo);
    v[6] = {std::string_view(modeText, 1), Cell(grid, row, dd::DeducteeUpdateMode)};
    v[7] = {employeeRef, Cell(grid, row, dd::DeducteeRefNo)};
    v[9] = {lastPan, Cell(grid, row, dd::HiddenDeducteePan)};
    v[10] = at(dd::DeducteePan);
    v[11] = {lastRefNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    v[12] = {refNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    v[13] = at(dd::DeducteeName);
    v[14] = at(dd::TdsAmount);
    v[15] = at(dd::SurchargeAmount);
    v[16] = at(dd::CessAmount);
    v[17] = at(dd::TotalTaxDeducted);
    v[18] = {lastDeducted, Cell(grid, row, dd::HiddenTotalTaxDeducted)};
    v[19] = at(dd::TotalTaxDeposited);
    v[20] = {lastDeposited, Cell(grid, row, dd::HiddenTotalTaxDeposited)};
    v[22] = at(dd::AmountPaid);
    v[23] = {datePayment};
    v[24] = {dateDeduction};
    v[25] = {dateDeposit};
    v[30] = {remarks, Cell(grid, row, dd::ReasonCode)};
    v[33] = {section, Cell(grid, row, dd::SectionCode)};
    v[34] = {certificate, Cell(grid, row, dd::Certificate197No)};
    gobjOutFile.Write<2>(writer::RecordKind::DeducteeDetail, writer::DeducteeDetail24QLayout(),
                       mode == 'D' ? writer::kDeducteeDeleted : writer::kDeducteeWritten, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace basCreateFile

}  // namespace kep
