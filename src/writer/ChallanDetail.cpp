// The challan detail record, the challan buffers and the challan look-ups.

#include <fmt/format.h>

#include <exception>

#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep {

namespace {

namespace ch = col::challan;
namespace dd = col::deductee;
using writer::Cell;
using writer::FormatPaise;
using writer::ReadAmount;

// Every challan buffer.
constexpr std::string KepState::*kChallanBuffers[] = {
    &KepState::gstrCDChallanRecNo, &KepState::gstrCDLastBSR,       &KepState::gstrCDBSR,
    &KepState::gstrCDSection,      &KepState::gstrCDLastChallanNo, &KepState::gstrCDChallanNo,
    &KepState::gstrCDTDS,          &KepState::gstrCDSurcharge,     &KepState::gstrCDCess,
    &KepState::gstrCDInterest,     &KepState::gstrCDOthers,        &KepState::gstrCDTotalDeposit,
    &KepState::gstrCDLastTotalDeposit, &KepState::gstrCDSumTDS,    &KepState::gstrCDSumSurcharge,
    &KepState::gstrCDSumCess,      &KepState::gstrCDInterestAlloc, &KepState::gstrCDOthersAlloc,
    &KepState::gstrCDChequeNo,     &KepState::gstrCDBookEntry,     &KepState::gstrCDFee,
    &KepState::gstrCDMinorHead,
};

// An amount read zero-led: an empty cell is 0 (a hidden copy of an imported
// value is empty in rows that were not imported).
std::int64_t AmountOrZero(const forms::Sheet& g, int r, int c) {
  return g.TextView(r, c).empty() ? 0 : ReadAmount(g, r, c);
}
std::int64_t AmountOrZero(const forms::Sheet::RowTexts& t, const forms::Sheet& g, int r, int c) {
  return t[c].empty() ? 0 : ReadAmount(t[c], g, r, c);
}

// The amounts of a challan's deductee rows, in paise.
struct DeducteeTotals {
  std::int64_t deposited = 0;
  std::int64_t deducted = 0;
  std::int64_t tds = 0;
  std::int64_t surcharge = 0;
  std::int64_t cess = 0;

  // Adds (sign +1) or takes away (sign -1) one row's amounts; the components
  // marked zero-led read an empty cell as 0, every other amount must be there.
  void Add(const forms::Sheet& g, int r, int sign, bool zeroTds, bool zeroSurcharge, bool zeroCess) {
    const forms::Sheet::RowTexts t = g.Texts(r);
    auto read = [&](int c, bool zeroLed) { return zeroLed ? AmountOrZero(t, g, r, c) : ReadAmount(t[c], g, r, c); };
    deposited += sign * ReadAmount(t[dd::TotalTaxDeposited], g, r, dd::TotalTaxDeposited);
    deducted += sign * ReadAmount(t[dd::TotalTaxDeducted], g, r, dd::TotalTaxDeducted);
    tds += sign * read(dd::TdsAmount, zeroTds);
    surcharge += sign * read(dd::SurchargeAmount, zeroSurcharge);
    cess += sign * read(dd::CessAmount, zeroCess);
  }
};

// In a correction's C3 batch a challan's totals are the net change of its
// deductee rows: added rows count, deleted rows count against, updated rows
// count by their difference from the values as imported.
void AddChange(DeducteeTotals& t, const writer::ChallanForm& f, const forms::Sheet& g, int r) {
  const std::string_view mode = g.TextView(r, dd::DeducteeUpdateMode);
  if (mode.empty()) return;
  auto current = [&](int c) { return f.zeroLed ? AmountOrZero(g, r, c) : ReadAmount(g, r, c); };
  switch (mode.front()) {
    case 'A': t.Add(g, r, +1, false, f.zeroLed, false); break;
    case 'D': t.Add(g, r, -1, false, false, false); break;
    case 'U':
      t.deposited += current(dd::TotalTaxDeposited) - AmountOrZero(g, r, f.hiddenDeposited);
      t.tds += current(dd::TdsAmount) - AmountOrZero(g, r, f.hiddenTds);
      t.surcharge += current(dd::SurchargeAmount) - AmountOrZero(g, r, f.hiddenSurcharge);
      t.cess += current(dd::CessAmount) - AmountOrZero(g, r, f.hiddenCess);
      t.deducted = t.tds + t.surcharge + t.cess;
      break;
    default: break;  // "PAN Update" rows go to their own batch
  }
}

// An amount of the challan itself for the NIL test: an empty cell is zero.
bool IsZero(const forms::Sheet& g, int r, int c) { return g.TextView(r, c).empty() || ReadAmount(g, r, c) == 0; }

}  // namespace

namespace basGlobalFunctions {

void prcClearChallanFields(frmKep& form) {
  for (auto buffer : kChallanBuffers) (form.state.*buffer).clear();
  form.state.gstrSection26Q.clear();
}

long funFindChallanRow(frmKep& form, const std::string& serial) {
  forms::Sheet& grid = form.sprChallan;
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    grid.SetPosition(r, ch::ChallanSerialNo);
    if (grid.TextView(r, ch::ChallanSerialNo) == serial) return r;
  }
  return 0;
}

std::optional<std::string> funExceededChallanNo(frmKep& form, const std::string& amount, long /*row*/) {
  try {
    const forms::Sheet& grid = form.sprChallan;
    const int r = grid.Row();
    const auto deposited = writer::ParsePaise(amount);
    if (!deposited) throw forms::RuntimeError(13, fmt::format("Type mismatch: \"{}\" is not an amount", amount));
    if (*deposited > ReadAmount(grid, r, ch::PendingAmount)) return grid.Text(r, ch::ChallanSerialNo);
    return std::string();
  } catch (const std::exception& e) {
    ShowTrap(form, e, "MSG00001 : ");
    return std::nullopt;
  }
}

}  // namespace basGlobalFunctions

namespace writer {

bool WriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index,
                        const ChallanForm& challanForm, int row, const std::string& updationFlag,
                        const std::string& deducteeCount, const std::string& batchKind) {
  KepState& s = form.state;
  try {
    basGlobalFunctions::prcClearChallanFields(form);
    s.gdblLineNo += 1;
    const bool c2 = batchKind == "C2", c3 = batchKind == "C3", c5 = batchKind == "C5", c9 = batchKind == "C9";
    forms::Sheet& grid = form.sprChallan;
    const forms::Sheet& deductees = form.*challanForm.deductees;
    grid.SetPosition(row, ch::ChallanSerialNo);
    s.gstrCDChallanRecNo = grid.TextView(row, ch::ChallanSerialNo);

    DeducteeTotals totals;
    if (!c2 && !c5) {
      for (int d : index.DeducteeRowsOf(row)) {
        if (c3)
          AddChange(totals, challanForm, deductees, d);
        else
          totals.Add(deductees, d, +1, challanForm.zeroLed, challanForm.zeroLed, challanForm.zeroLed);
      }
      // The deposit test: a matched challan whose deductee deposits exceed
      // its pending amount is listed once.
      if (!grid.TextView(row, ch::PendingAmount).empty() && grid.TextView(row, ch::BookingStatus) == "M") {
        const auto serial = basGlobalFunctions::funExceededChallanNo(form, FormatPaise(totals.deposited), row);
        if (!serial) {
          gobjOutFile.Close();
          return false;
        }
        if (!serial->empty()) {
          std::string& list = s.gstrExceedChallans;
          const std::string padded = "," + list + ",";
          if (padded.find("," + *serial + ",") == std::string::npos) list += (list.empty() ? "" : ",") + *serial;
        }
      }
    }
    s.gstrCDSumTDS = FormatPaise(totals.tds);
    s.gstrCDSumSurcharge = FormatPaise(totals.surcharge);
    s.gstrCDSumCess = FormatPaise(totals.cess);
    const std::string depositedText = FormatPaise(totals.deposited);
    const std::string deductedText = FormatPaise(totals.deducted);

    const forms::Sheet::RowTexts texts = grid.Texts(row);
    auto cell = [&](int c) { return texts[c]; };
    s.gstrCDLastBSR = cell(ch::HiddenBsrCode);
    s.gstrCDBSR = cell(ch::BsrCode);
    s.gstrCDSection = basGlobalFunctions::funBlankIfSelect(grid.Text(row, ch::ChallanSectionCode));
    s.gstrCDBookEntry = basGlobalFunctions::funBlankIfSelect(grid.Text(row, ch::BookEntry));
    std::string_view lastBankChallan, bankChallan;
    if (s.gstrCDBookEntry == "Yes") {
      s.gstrCDLastChallanNo = cell(ch::HiddenTransferVoucherNo);
      if (!c5) s.gstrCDChallanNo = cell(ch::TransferVoucherNo);
    } else {
      lastBankChallan = cell(ch::HiddenTransferVoucherNo);
      bankChallan = cell(ch::TransferVoucherNo);
    }
    s.gstrCDTDS = cell(ch::TdsAmount);
    s.gstrCDSurcharge = cell(ch::SurchargeAmount);
    s.gstrCDCess = cell(ch::CessAmount);
    s.gstrCDInterest = cell(ch::InterestAmount);
    s.gstrCDOthers = cell(ch::OtherAmount);
    if (!c5) s.gstrCDTotalDeposit = FormatPaise(ReadAmount(grid, row, ch::TotalTaxDeposited));
    s.gstrCDLastTotalDeposit = cell(ch::HiddenTotalTaxDeposited);
    s.gstrCDInterestAlloc = cell(ch::InterestToAllocate);
    s.gstrCDOthersAlloc = cell(ch::OthersToAllocate);
    s.gstrCDChequeNo = cell(ch::ChequeDdNo);
    s.gstrCDFee = cell(ch::FeeAmount);
    s.gstrCDMinorHead = basGlobalFunctions::funBlankIfSelect(grid.Text(row, ch::MinorHead));
    const std::string depositDate = c5 ? std::string() : writer::DateField(grid, row, ch::DateOfDeposit);
    if ((c3 || c2) && s.gstrCDFee.empty()) s.gstrCDFee = "0.00";

    // NIL challan: all six amounts zero, an empty amount counting as zero
    // (the fee as step 6 left it).
    bool nil = s.gstrCDFee.empty() || s.gstrCDFee == "0.00" || ReadAmount(grid, row, ch::FeeAmount) == 0;
    for (int c : {ch::TdsAmount, ch::SurchargeAmount, ch::CessAmount, ch::InterestAmount, ch::OtherAmount})
      nil = nil && IsZero(grid, row, c);
    if (c9) {
      s.gstrCDLastTotalDeposit.clear();
      if (nil) bankChallan = {};
    }

    writer::ChallanLayout layout;
    if (c5)
      layout = writer::kChallanC5;
    else if (c2)
      layout = writer::kChallanC2;
    else if (updationFlag.empty() || updationFlag == "1")
      layout = writer::kChallanFull;
    else if (updationFlag == "0")
      layout = writer::kChallanUnchanged;
    else
      throw forms::RuntimeError(5, fmt::format("Invalid procedure call: updation indicator \"{}\"", updationFlag));
    const int year = writer::ChosenYear(form);

    char line[24], batch[24];
    const std::string bookLetter = s.gstrCDBookEntry.substr(0, 1);
    writer::Values v{};
    v[1] = {writer::WholeText(s.gdblLineNo, line)};
    v[3] = {writer::WholeText(s.gdblBatchNo, batch)};
    v[4] = {s.gstrCDChallanRecNo, Cell(grid, row, ch::ChallanSerialNo)};
    v[5] = {deducteeCount};
    v[6] = {nil ? "Y" : "N"};
    v[7] = {updationFlag};
    v[11] = {lastBankChallan, Cell(grid, row, ch::HiddenTransferVoucherNo)};
    v[12] = {bankChallan, Cell(grid, row, ch::TransferVoucherNo)};
    v[13] = {s.gstrCDLastChallanNo, Cell(grid, row, ch::HiddenTransferVoucherNo)};
    v[14] = {s.gstrCDChallanNo, Cell(grid, row, ch::TransferVoucherNo)};
    v[15] = {s.gstrCDLastBSR, Cell(grid, row, ch::HiddenBsrCode)};
    v[16] = {s.gstrCDBSR, Cell(grid, row, ch::BsrCode)};
    v[17] = {cell(ch::HiddenDateOfDeposit), Cell(grid, row, ch::HiddenDateOfDeposit)};
    v[18] = {depositDate};
    v[21] = {s.gstrCDSection, Cell(grid, row, ch::ChallanSectionCode)};
    v[22] = {s.gstrCDTDS, Cell(grid, row, ch::TdsAmount)};
    v[23] = {s.gstrCDSurcharge, Cell(grid, row, ch::SurchargeAmount)};
    v[24] = {s.gstrCDCess, Cell(grid, row, ch::CessAmount)};
    v[25] = {s.gstrCDInterest, Cell(grid, row, ch::InterestAmount)};
    v[26] = {s.gstrCDOthers, Cell(grid, row, ch::OtherAmount)};
    v[27] = {s.gstrCDTotalDeposit};
    v[28] = {s.gstrCDLastTotalDeposit, Cell(grid, row, ch::HiddenTotalTaxDeposited)};
    v[29] = {depositedText};
    v[30] = {s.gstrCDSumTDS};
    v[31] = {s.gstrCDSumSurcharge};
    v[32] = {s.gstrCDSumCess};
    v[33] = {deductedText};
    v[34] = {s.gstrCDInterestAlloc, Cell(grid, row, ch::InterestToAllocate)};
    v[35] = {s.gstrCDOthersAlloc, Cell(grid, row, ch::OthersToAllocate)};
    v[36] = {s.gstrCDChequeNo, Cell(grid, row, ch::ChequeDdNo)};
    v[37] = {bookLetter};
    v[39] = {s.gstrCDFee, Cell(grid, row, ch::FeeAmount)};
    v[40] = {s.gstrCDMinorHead, Cell(grid, row, ch::MinorHead)};
    gobjOutFile.Write<4>(writer::RecordKind::ChallanDetail, challanForm.layout, layout, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

namespace basCreateFile {

bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& batchKind) {
  namespace d24 = col::ann24q;
  const writer::ChallanForm form24Q{&frmKep::sprAnnexure24Q,     d24::HiddenTotalTaxDeposited,
                                    d24::HiddenTds,              d24::HiddenSurcharge,
                                    d24::HiddenEducationCess,    writer::ChallanDetailLayout(),
                                    /*zeroLed=*/false};
  return writer::WriteChallanDetail(form, gobjOutFile, index, form24Q, row, updationFlag, deducteeCount, batchKind);
}

}  // namespace basCreateFile

}  // namespace kep
