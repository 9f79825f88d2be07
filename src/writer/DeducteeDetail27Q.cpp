// The Form 27Q deductee record, with the non-resident fields, and the
// deductee line of a PAN-update batch that Forms 27Q and 27EQ share.

#include <exception>

#include "forms/Text.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile27Q.h"
#include "writer/LayoutsNonResident.h"
#include "writer/NonResident.h"

namespace kep {

namespace writer {

// C9 is tested first, so a "PAN Update" row under an added challan still gets "O". For example, ""
// gives "O", "PAN Update" gives "", and "delete" gives "D".
std::string DeducteeMode(std::string_view updateMode, const std::string& correctionType) {
  if (correctionType == "C9" || updateMode.empty()) return "O";
  if (updateMode == "PAN Update") return {};
  return forms::ToUpperAscii(updateMode.substr(0, 1));
}

// The match is exact and case-sensitive, so "panapplied" counts as a PAN.
bool IsPanStatus(std::string_view pan) {
  return pan == "PANINVALID" || pan == "PANAPPLIED" || pan == "PANNOTAVBL";
}

// The result views one of the two arguments, so both must outlive it.
std::string_view LastPan(std::string_view filed, std::string_view current) {
  return filed.empty() || IsPanStatus(filed) ? filed : current;
}

// Writes the PAN-update line of a row of either grid: line and batch numbers, both serial numbers,
// the PAN, and the totals as filed. The totals come from the caller's hidden columns because the
// 27Q and 27EQ grids keep them at different indices. The shared columns come from col::deductee.
// The single layout is written with index 0 and year 0. It returns false after closing the file
// and showing the error if anything throws.
bool WritePanUpdateDeductee(frmKep& form, RecordWriter& out, forms::Sheet& grid, int row, int hiddenDeducted,
                            int hiddenDeposited) {
  namespace dd = col::deductee;
  KepState& s = form.state;
  try {
    basGlobalFunctions::prcClearDeducteeFields(form);
    // The line number is advanced before any read, so every call, even one that fails, uses up a
    // number.
    s.gdblLineNo += 1;
    grid.SetPosition(row, dd::ChallanSerialNo);
    auto cell = [&](int c) { return grid.TextView(row, c); };
    s.gstrDDChallanRecNo = cell(dd::ChallanSerialNo);
    s.gstrDDDeducteeRecNo = cell(dd::DeducteeSerialNo);
    s.gstrPAN = cell(dd::DeducteePan);
    s.gstrName = cell(dd::DeducteeName);
    s.gstrDDLastTotalDeducted = cell(hiddenDeducted);
    const std::string line = Whole(s.gdblLineNo);
    const std::string batch = Whole(s.gdblBatchNo);
    Values v{};
    v[1] = {line};
    v[3] = {batch};
    v[4] = {s.gstrDDChallanRecNo, Cell(grid, row, dd::ChallanSerialNo)};
    v[5] = {s.gstrDDDeducteeRecNo, Cell(grid, row, dd::DeducteeSerialNo)};
    v[10] = {s.gstrPAN, Cell(grid, row, dd::DeducteePan)};
    v[18] = {s.gstrDDLastTotalDeducted, Cell(grid, row, hiddenDeducted)};
    v[20] = {cell(hiddenDeposited), Cell(grid, row, hiddenDeposited)};
    out.Write<1>(RecordKind::DeducteeDetail, PanUpdateDeducteeLayout(), 0, 0, v);
    return true;
  } catch (const std::exception& e) {
    // The file is not written on; closing it lets nothing more reach it.
    out.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

namespace basCreateFile27Q {

namespace {

namespace dd = col::ann27q;
using writer::Cell;

}  // namespace

// Builds Form 27Q's deductee record from the 27Q grid, including the non-resident fields (rate
// basis, remittance nature, 15CA acknowledgement, country). It then blanks what the correction
// type leaves out and writes one line. On error it closes the file, shows the error and returns
// false.
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& /*index*/, int row,
                            const std::string& correctionType) {
  KepState& s = form.state;
  try {
    basGlobalFunctions::prcClearDeducteeFields(form);
    s.gdblLineNo += 1;
    forms::Sheet& grid = form.sprAnnexure27Q;
    grid.SetPosition(row, dd::ChallanSerialNo);
    auto cell = [&](int c) { return grid.TextView(row, c); };
    const bool c3 = correctionType == "C3", c9 = correctionType == "C9";
    const std::string mode = writer::DeducteeMode(cell(dd::DeducteeUpdateMode), correctionType);
    const int year = writer::ChosenYear(form);

    s.gstrDDChallanRecNo = cell(dd::ChallanSerialNo);
    s.gstrDDDeducteeRecNo = cell(dd::DeducteeSerialNo);
    s.gstrDDDeducteeCode = writer::LastCharacter(cell(dd::DeducteeCode));  // "01" is "1"
    s.gstrPAN = cell(dd::DeducteePan);
    s.gstrDDLastPAN = writer::LastPan(cell(dd::HiddenDeducteePan), s.gstrPAN);
    // The reference number as filed is carried only at its full length.
    std::string_view lastRefNo = cell(dd::HiddenDeducteeRefNo);
    // For example, a filed reference "AB12" (4 characters) is carried as empty. This is checked
    // before the deleted row below copies it.
    if (lastRefNo.size() < 10) lastRefNo = {};
    // Unlike Form 27EQ, a deleted row names its filed reference number in every batch, not only in
    // C3.
    s.gstrDDDeducteeRefNo = mode == "D" ? lastRefNo : cell(dd::DeducteeRefNo);
    s.gstrName = cell(dd::DeducteeName);
    s.gstrDDTDS = cell(dd::TdsAmount);
    s.gstrDDSurcharge = cell(dd::SurchargeAmount);
    s.gstrDDCess = cell(dd::CessAmount);
    s.gstrDDTotalDeducted = cell(dd::TotalTaxDeducted);
    s.gstrDDLastTotalDeducted = cell(dd::HiddenTotalTaxDeducted);
    s.gstrDDTotalDeposited = cell(dd::TotalTaxDeposited);
    std::string_view lastDeposited = cell(dd::HiddenTotalTaxDeposited);
    // Unlike Form 27EQ, a PAN-update row (empty mode) still reads its dates here; only "D" skips
    // them.
    if (mode != "D") {
      s.gstrDDDatePayment = writer::DateField(grid, row, dd::DateOfPayment);
      s.gstrDDDateDeduction = writer::DateField(grid, row, dd::DateOfDeduction);
    }
    s.gstrDDRemarks1 = forms::Trim(cell(dd::ReasonCode));
    s.gstrDDRemarks2 = cell(dd::AdjustmentRemark);
    s.gstrDDSectionCode = cell(dd::SectionCode);
    s.gstrDDCertificate197 = cell(dd::Certificate197No);
    // funBlankIfSelect receives the full text of the rate-basis cell.
    s.gstrDDDTAA = basGlobalFunctions::funBlankIfSelect(grid.Text(row, dd::TdsRateBasis));
    // Remittance nature and country are written as codes looked up from the grid's text. Their
    // values therefore have no source cell in the record below.
    s.gstrDDRemittanceNature = basGlobalFunctions::funGetRemittanceCode(cell(dd::RemittanceNature));
    s.gstrDD15CAAck = cell(dd::Form15CaAckNo);
    s.gstrDDCountryCode = basGlobalFunctions::funGetCountryCode(forms::Trim(cell(dd::DeducteeCountry)));
    // Only the first letter of each flag is written; an empty cell gives an empty string.
    const std::string grossingUp(cell(dd::GrossingUp).substr(0, 1));
    const std::string bookEntry(cell(dd::BookEntryOrCash).substr(0, 1));

    // An added row, and every row of an added challan, has nothing as filed.
    if ((c3 && mode == "A") || c9) {
      s.gstrDDLastPAN.clear();
      lastRefNo = {};
      s.gstrDDDeducteeRefNo.clear();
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
    v[6] = {mode};
    v[8] = {s.gstrDDDeducteeCode, Cell(grid, row, dd::DeducteeCode)};
    v[9] = {s.gstrDDLastPAN, Cell(grid, row, dd::HiddenDeducteePan)};
    v[10] = {s.gstrPAN, Cell(grid, row, dd::DeducteePan)};
    v[11] = {lastRefNo, Cell(grid, row, dd::HiddenDeducteeRefNo)};
    // A deleted row's reference number came from the hidden column, so the source cell named for
    // it follows the same choice.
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
    v[27] = {grossingUp, Cell(grid, row, dd::GrossingUp)};
    v[28] = {bookEntry, Cell(grid, row, dd::BookEntryOrCash)};
    v[30] = {s.gstrDDRemarks1, Cell(grid, row, dd::ReasonCode)};
    v[31] = {s.gstrDDRemarks2, Cell(grid, row, dd::AdjustmentRemark)};
    v[33] = {s.gstrDDSectionCode, Cell(grid, row, dd::SectionCode)};
    v[34] = {s.gstrDDCertificate197, Cell(grid, row, dd::Certificate197No)};
    v[35] = {s.gstrDDDTAA, Cell(grid, row, dd::TdsRateBasis)};
    v[36] = {s.gstrDDRemittanceNature};
    v[37] = {s.gstrDD15CAAck, Cell(grid, row, dd::Form15CaAckNo)};
    v[38] = {s.gstrDDCountryCode};
    // The layout follows the mode: "D" is the deleted line, an empty mode the PAN-update line,
    // anything else the full line.
    const writer::Deductee27QLayout layout = mode == "D"  ? writer::k27QDeleted
                                             : mode.empty() ? writer::k27QPanUpdate
                                                            : writer::k27QFull;
    gobjOutFile.Write<3>(writer::RecordKind::DeducteeDetail, writer::DeducteeDetail27QLayout(), layout, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

// Form 27Q's C5 line comes from the shared PAN-update writer, given this grid's hidden total
// columns.
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*implicitUpdate*/) {
  return writer::WritePanUpdateDeductee(form, gobjOutFile, form.sprAnnexure27Q, row, dd::HiddenTotalTaxDeducted,
                                        dd::HiddenTotalTaxDeposited);
}

}  // namespace basCreateFile27Q

}  // namespace kep
