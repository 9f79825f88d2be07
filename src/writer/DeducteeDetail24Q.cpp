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
    basGlobalFunctions::prcClearDeducteeFields(form);
    s.gdblLineNo += 1;
    forms::Sheet& grid = form.sprAnnexure24Q;
    grid.SetPosition(row, dd::ChallanSerialNo);
    auto cell = [&](int c) { return grid.TextView(row, c); };
    s.gstrDDChallanRecNo = cell(dd::ChallanSerialNo);

    const bool c3 = correctionType == "C3", c9 = correctionType == "C9";
    const std::string_view updateMode = cell(dd::DeducteeUpdateMode);
    char mode = updateMode.empty() ? 'O' : forms::ToUpperAscii(updateMode.substr(0, 1)).front();
    if (c9) mode = 'O';
    const std::string modeText(1, mode);

    s.gstrDDDeducteeRecNo = cell(dd::DeducteeSerialNo);
    s.gstrDDEmployeeSrNo = cell(dd::DeducteeRefNo);
    s.gstrDDLastPAN = cell(dd::HiddenDeducteePan);
    s.gstrPAN = cell(dd::DeducteePan);
    s.gstrDDSectionCode = cell(dd::SectionCode);
    s.gstrDDCertificate197 = cell(dd::Certificate197No);
    // The PAN as filed stays when it was one of the status words (or none);
    // a real PAN as filed is written as the PAN now in the row.
    if (!s.gstrDDLastPAN.empty() && !IsPanStatus(s.gstrDDLastPAN)) s.gstrDDLastPAN = s.gstrPAN;
    s.gstrName = cell(dd::DeducteeName);
    s.gstrDDTDS = cell(dd::TdsAmount);
    s.gstrDDSurcharge = cell(dd::SurchargeAmount);
    s.gstrDDCess = cell(dd::CessAmount);
    s.gstrDDTotalDeducted = cell(dd::TotalTaxDeducted);
    s.gstrDDLastTotalDeducted = cell(dd::HiddenTotalTaxDeducted);
    s.gstrDDTotalDeposited = cell(dd::TotalTaxDeposited);
    std::string_view lastDeposited = cell(dd::HiddenTotalTaxDeposited);
    std::string_view lastRefNo = cell(dd::HiddenDeducteeRefNo);
    std::string_view refNo = lastRefNo;

    if (mode != 'D') {
      const int challanRow = index.ChallanRowOf(row);
      if (challanRow == 0)
        throw forms::RuntimeError(
            5, fmt::format("Deductee record {} names challan serial number \"{}\", which no challan row holds",
                           row - 2, s.gstrDDChallanRecNo));
      s.gstrDDDateDeposit = writer::DateField(form.sprChallan, challanRow, col::challan::DateOfDeposit);
      s.gstrDDDateDeduction = writer::DateField(grid, row, dd::DateOfDeduction);
      s.gstrDDDatePayment = writer::DateField(grid, row, dd::DateOfPayment);
    }
    s.gstrDDRemarks1 = forms::Trim(cell(dd::ReasonCode));
    const int year = writer::ChosenYear(form);

    if (c3 && updateMode == "Delete") {
      s.gstrDDEmployeeSrNo.clear();
      refNo = {};
      s.gstrDDSectionCode.clear();
      s.gstrDDCertificate197.clear();
      if (year < 2010) s.gstrDDRemarks1.clear();
    }
    if (c3 && updateMode == "Add") lastRefNo = refNo = {};
    if (c3 && mode == 'A') {
      s.gstrDDLastTotalDeducted.clear();
      lastDeposited = {};
      lastRefNo = {};
      s.gstrDDLastPAN.clear();
    } else if (c9) {
      lastRefNo = refNo = lastDeposited = {};
      s.gstrDDLastTotalDeducted.clear();
      s.gstrDDLastPAN.clear();
    }

    const std::string line = writer::Whole(s.gdblLineNo);
    const std::string batch = writer::Whole(s.gdblBatchNo);
    writer::Values v{};
    v[1] = {line};
    v[3] = {batch};
    v[4] = {s.gstrDDChallanRecNo, Cell(grid, row, dd::ChallanSerialNo)};
    v[5] = {s.gstrDDDeducteeRecNo, Cell(grid, row, dd::DeducteeSerialNo)};
    v[6] = {modeText, Cell(grid, row, dd::DeducteeUpdateMode)};
    v[7] = {s.gstrDDEmployeeSrNo, Cell(grid, row, dd::DeducteeRefNo)};
    v[9] = {s.gstrDDLastPAN, Cell(grid, row, dd::HiddenDeducteePan)};
    v[10] = {s.gstrPAN, Cell(grid, row, dd::DeducteePan)};
    v[11] = {lastRefNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    v[12] = {refNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    v[13] = {s.gstrName, Cell(grid, row, dd::DeducteeName)};
    v[14] = {s.gstrDDTDS, Cell(grid, row, dd::TdsAmount)};
    v[15] = {s.gstrDDSurcharge, Cell(grid, row, dd::SurchargeAmount)};
    v[16] = {s.gstrDDCess, Cell(grid, row, dd::CessAmount)};
    v[17] = {s.gstrDDTotalDeducted, Cell(grid, row, dd::TotalTaxDeducted)};
    v[18] = {s.gstrDDLastTotalDeducted, Cell(grid, row, dd::HiddenTotalTaxDeducted)};
    v[19] = {s.gstrDDTotalDeposited, Cell(grid, row, dd::TotalTaxDeposited)};
    v[20] = {lastDeposited, Cell(grid, row, dd::HiddenTotalTaxDeposited)};
    v[22] = {cell(dd::AmountPaid), Cell(grid, row, dd::AmountPaid)};
    v[23] = {s.gstrDDDatePayment};
    v[24] = {s.gstrDDDateDeduction};
    v[25] = {s.gstrDDDateDeposit};
    v[30] = {s.gstrDDRemarks1, Cell(grid, row, dd::ReasonCode)};
    v[33] = {s.gstrDDSectionCode, Cell(grid, row, dd::SectionCode)};
    v[34] = {s.gstrDDCertificate197, Cell(grid, row, dd::Certificate197No)};
    thread_local writer::Record record;  // reused: its field texts keep their storage
    record.Start(writer::RecordKind::DeducteeDetail);
    writer::Compose<2>(record, writer::DeducteeDetail24QLayout(),
                       mode == 'D' ? writer::kDeducteeDeleted : writer::kDeducteeWritten, year, v);
    gobjOutFile.Write(record);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace basCreateFile

}  // namespace kep
