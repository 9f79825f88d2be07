// The record writers of Form 26Q: its batch header and challan record on the
// shared writers, and its own deductee records.

#include <exception>

#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile26Q.h"
#include "writer/NonResident.h"
#include "writer/Records.h"
#include "writer/Tables26Q.h"

namespace kep::basCreateFile26Q {

namespace {

namespace dd = col::ann26q;
using writer::Cell;

// The reason as the upload file codes it: the list's "B" entry carries its
// explanation, which the file does not.
std::string ReasonField(std::string_view cell) {
  std::string reason = forms::Trim(cell);
  if (reason == "B - In case of 15G/15H") reason = "B";
  return reason;
}

}  // namespace

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  static const writer::BatchHeaderRules kRules{writer::BatchHeader26QLayout()};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& correctionType) {
  const writer::ChallanForm form26Q{&frmKep::sprAnnexure26Q,  dd::HiddenTotalTaxDeposited,
                                    dd::HiddenTds,            dd::HiddenSurcharge,
                                    dd::HiddenEducationCess,  writer::ChallanDetail26QLayout(),
                                    /*zeroLed=*/true};
  return writer::WriteChallanDetail(form, gobjOutFile, index, form26Q, row, updationFlag, deducteeCount,
                                    correctionType);
}

bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType) {
  KepState& s = form.state;
  try {
    basGlobalFunctions::prcClearDeducteeFields(form);
    s.gdblLineNo += 1;
    forms::Sheet& grid = form.sprAnnexure26Q;
    grid.SetPosition(row, dd::ChallanSerialNo);
    auto cell = [&](int c) { return grid.TextView(row, c); };
    s.gstrDDChallanRecNo = cell(dd::ChallanSerialNo);

    const bool c3 = correctionType == "C3", c9 = correctionType == "C9";
    const std::string_view updateMode = cell(dd::DeducteeUpdateMode);
    const std::string mode = writer::DeducteeMode(updateMode, correctionType);
    // A PAN update has a line of its own (its batch calls the PAN-update
    // writer; no other caller passes such a row).
    if (mode.empty()) return funWriteDeducteeDetailC5(form, gobjOutFile, row, correctionType, false);
    const int year = writer::ChosenYear(form);

    s.gstrDDDeducteeRecNo = cell(dd::DeducteeSerialNo);
    s.gstrPAN = cell(dd::DeducteePan);
    s.gstrDDLastPAN = writer::LastPan(cell(dd::HiddenDeducteePan), s.gstrPAN);
    s.gstrDDSectionCode = cell(dd::SectionCode);
    s.gstrDDDeducteeRefNo = cell(dd::DeducteeRefNo);
    s.gstrDDCertificate197 = cell(dd::Certificate197No);
    s.gstrName = cell(dd::DeducteeName);
    s.gstrDDTDS = cell(dd::TdsAmount);
    s.gstrDDSurcharge = cell(dd::SurchargeAmount);
    s.gstrDDCess = cell(dd::CessAmount);
    s.gstrDDTotalDeducted = cell(dd::TotalTaxDeducted);
    s.gstrDDLastTotalDeducted = cell(dd::HiddenTotalTaxDeducted);
    s.gstrDDTotalDeposited = cell(dd::TotalTaxDeposited);
    std::string_view lastDeposited = cell(dd::HiddenTotalTaxDeposited);
    s.gstrDDDeducteeCode = writer::LastCharacter(cell(dd::DeducteeCode));
    const std::string_view bookEntry = cell(dd::BookEntryOrCash).substr(0, 1);
    std::string_view lastRefNo = cell(dd::HiddenDeducteeRefNo);
    // A deleted row writes no dates: they are read only for a line that has them.
    if (mode != "D") {
      s.gstrDDDateDeduction = writer::DateField(grid, row, dd::DateOfDeduction);
      s.gstrDDDatePayment = writer::DateField(grid, row, dd::DateOfPayment);
    }
    s.gstrDDRemarks1 = ReasonField(cell(dd::ReasonCode));
    s.gstrDDRemarks2 = cell(dd::AdjustmentRemark);

    if (c3 && updateMode == "Delete") {
      if (year < 2010) s.gstrDDRemarks1.clear();
      s.gstrDDSectionCode.clear();
      s.gstrDDCertificate197.clear();
    }
    if (c3 && updateMode == "Add") lastRefNo = {};
    if (year < 2010) s.gstrDDRemarks2.clear();
    if (c3 && mode == "A") {
      s.gstrDDLastPAN.clear();
      lastRefNo = {};
      s.gstrDDDeducteeRefNo.clear();
      s.gstrDDLastTotalDeducted.clear();
      lastDeposited = {};
    } else if (c3 && mode == "D") {
      s.gstrDDDeducteeRefNo = lastRefNo;
    } else if (c9) {
      s.gstrDDLastPAN.clear();
      lastRefNo = {};
      s.gstrDDLastTotalDeducted.clear();
      lastDeposited = {};
    }

    const std::string line = writer::Whole(s.gdblLineNo);
    const std::string batch = writer::Whole(s.gdblBatchNo);
    writer::Values v{};
    v[1] = {line};
    v[3] = {batch};
    v[4] = {s.gstrDDChallanRecNo, Cell(grid, row, dd::ChallanSerialNo)};
    v[5] = {s.gstrDDDeducteeRecNo, Cell(grid, row, dd::DeducteeSerialNo)};
    v[6] = {mode, Cell(grid, row, dd::DeducteeUpdateMode)};
    v[8] = {s.gstrDDDeducteeCode, Cell(grid, row, dd::DeducteeCode)};
    v[9] = {s.gstrDDLastPAN, Cell(grid, row, dd::HiddenDeducteePan)};
    v[10] = {s.gstrPAN, Cell(grid, row, dd::DeducteePan)};
    v[11] = {lastRefNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    v[12] = {s.gstrDDDeducteeRefNo, Cell(grid, row, mode == "D" ? dd::HiddenDeducteeRefNo : dd::DeducteeRefNo)};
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
    v[26] = {cell(dd::RateOfDeduction), Cell(grid, row, dd::RateOfDeduction)};
    v[28] = {bookEntry, Cell(grid, row, dd::BookEntryOrCash)};
    v[30] = {s.gstrDDRemarks1, Cell(grid, row, dd::ReasonCode)};
    v[31] = {s.gstrDDRemarks2, Cell(grid, row, dd::AdjustmentRemark)};
    v[33] = {s.gstrDDSectionCode, Cell(grid, row, dd::SectionCode)};
    v[34] = {s.gstrDDCertificate197, Cell(grid, row, dd::Certificate197No)};
    gobjOutFile.Write<2>(writer::RecordKind::DeducteeDetail, writer::DeducteeDetail26QLayout(),
                         mode == "D" ? writer::kDeductee26QDeleted : writer::kDeductee26QWritten, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*panChanged*/) {
  return writer::WritePanUpdateDeductee(form, gobjOutFile, form.sprAnnexure26Q, row, dd::HiddenTotalTaxDeducted,
                                        dd::HiddenTotalTaxDeposited);
}

}  // namespace kep::basCreateFile26Q
