// The challan detail record: built from the challan row, with its deductee
// rows' totals and the deposit test; and the challan look-ups.

#include <fmt/format.h>

#include <exception>

#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/ChallanRecord.h"
#include "writer/ChallanTable.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep {

namespace {

namespace ch = col::challan;
namespace dd = col::deductee;
using writer::Cell;
using writer::FormatPaise;
using writer::ReadAmount;

// An amount read zero-led: an empty cell is 0 (a hidden copy of an imported
// value is empty in rows that were not imported).
std::int64_t AmountOrZero(const forms::Sheet::RowTexts& t, const forms::Sheet& g, int r, int c) {
  return t[c].empty() ? 0 : ReadAmount(t[c], g, r, c);
}

// Adds (sign +1) or takes away (sign -1) one deductee row's amounts; the
// components marked zero-led read an empty cell as 0, every other amount must
// be there.
void AddRow(writer::ChallanTotals& t, const forms::Sheet& g, int r, int sign, bool zeroTds, bool zeroSurcharge,
            bool zeroCess) {
  const forms::Sheet::RowTexts x = g.Texts(r);
  auto read = [&](int c, bool zeroLed) { return zeroLed ? AmountOrZero(x, g, r, c) : ReadAmount(x[c], g, r, c); };
  t.deposited += sign * ReadAmount(x[dd::TotalTaxDeposited], g, r, dd::TotalTaxDeposited);
  t.deducted += sign * ReadAmount(x[dd::TotalTaxDeducted], g, r, dd::TotalTaxDeducted);
  t.tds += sign * read(dd::TdsAmount, zeroTds);
  t.surcharge += sign * read(dd::SurchargeAmount, zeroSurcharge);
  t.cess += sign * read(dd::CessAmount, zeroCess);
}

// In a correction's C3 batch a challan's totals are the net change of its
// deductee rows: added rows count, deleted rows count against, updated rows
// count by their difference from the values as imported.
void AddChange(writer::ChallanTotals& t, const writer::ChallanForm& f, const forms::Sheet& g, int r) {
  const forms::Sheet::RowTexts x = g.Texts(r);
  const std::string_view mode = x[dd::DeducteeUpdateMode];
  if (mode.empty()) return;
  auto current = [&](int c) { return f.zeroLed ? AmountOrZero(x, g, r, c) : ReadAmount(x[c], g, r, c); };
  auto filed = [&](int c) { return AmountOrZero(x, g, r, c); };
  switch (mode.front()) {
    case 'A': AddRow(t, g, r, +1, false, f.zeroLed, false); break;
    case 'D': AddRow(t, g, r, -1, false, false, false); break;
    case 'U':
      t.deposited += current(dd::TotalTaxDeposited) - filed(f.hiddenDeposited);
      t.tds += current(dd::TdsAmount) - filed(f.hiddenTds);
      t.surcharge += current(dd::SurchargeAmount) - filed(f.hiddenSurcharge);
      t.cess += current(dd::CessAmount) - filed(f.hiddenCess);
      t.deducted = t.tds + t.surcharge + t.cess;
      break;
    default: break;  // "PAN Update" rows go to their own batch
  }
}

}  // namespace

namespace basGlobalFunctions {

void prcClearChallanFields(frmKep& form) { form.state.grids.gstrSection26Q.clear(); }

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

void BuildChallan(const forms::Sheet& grid, int row, const forms::Sheet::RowTexts& texts, Batch batch,
                  std::string_view updationFlag, std::string_view deducteeCount, const ChallanTotals& totals,
                  ChallanLine& line) {
  namespace f = cd_field;
  const bool c2 = batch == Batch::C2, c3 = batch == Batch::C3, c5 = batch == Batch::C5, c9 = batch == Batch::C9;
  Values& v = line.values;
  auto at = [&](int c) { return Value{texts[c], Cell(grid, row, c)}; };
  auto unlessSelect = [&](int c) {
    return Value{texts[c] == "Select" ? std::string_view() : texts[c], Cell(grid, row, c)};
  };

  v[f::DeducteeCount] = {deducteeCount};
  v[f::UpdationFlag] = {updationFlag};
  // A book entry carries transfer voucher numbers, any other deposit bank
  // challan numbers.
  const bool byBookEntry = unlessSelect(ch::BookEntry).text == "Yes";
  // The fields taken from the row, in column order: the total deposited is
  // read before the date of deposit.
  for (const ChallanField& r : ChallanTable()) {
    switch (r.give) {
      case ChallanGive::None: break;
      case ChallanGive::Cell: v[r.upload] = at(r.column); break;
      case ChallanGive::UnlessSelect: v[r.upload] = unlessSelect(r.column); break;
      case ChallanGive::FirstLetter: v[r.upload] = {unlessSelect(r.column).text.substr(0, 1)}; break;
      case ChallanGive::ByBank:
        if (!byBookEntry) v[r.upload] = at(r.column);
        break;
      // A PAN-update batch carries only the voucher number as filed.
      case ChallanGive::ByBookEntry:
        if (byBookEntry && !(c5 && r.upload == f::Voucher)) v[r.upload] = at(r.column);
        break;
      // A PAN-update batch reads neither the total nor the date.
      case ChallanGive::Amount:
        if (c5) break;
        line.totalDeposited = FormatPaise(ReadAmount(texts[r.column], grid, row, r.column));
        v[r.upload] = {line.totalDeposited};
        break;
      case ChallanGive::Date:
        if (c5) break;
        v[r.upload] = {DateText(texts[r.column], line.depositDate, grid, row, r.column)};
        break;
    }
  }
  // An added challan (C9) has no total as filed.
  if (c9) v[f::LastTotalDeposited] = {};
  line.deposited = FormatPaise(totals.deposited);
  line.tds = FormatPaise(totals.tds);
  line.surcharge = FormatPaise(totals.surcharge);
  line.cess = FormatPaise(totals.cess);
  line.deducted = FormatPaise(totals.deducted);
  v[f::DeducteeDeposited] = {line.deposited};
  v[f::DeducteeTds] = {line.tds};
  v[f::DeducteeSurcharge] = {line.surcharge};
  v[f::DeducteeCess] = {line.cess};
  v[f::DeducteeDeducted] = {line.deducted};
  if ((c3 || c2) && v[f::Fee].text.empty()) v[f::Fee].text = "0.00";

  // NIL challan: all six amounts zero, an empty amount counting as zero (the
  // fee as written).
  const std::string_view fee = v[f::Fee].text;
  bool nil = fee.empty() || fee == "0.00" || ReadAmount(texts[ch::FeeAmount], grid, row, ch::FeeAmount) == 0;
  for (int c : {ch::TdsAmount, ch::SurchargeAmount, ch::CessAmount, ch::InterestAmount, ch::OtherAmount})
    nil = nil && (texts[c].empty() || ReadAmount(texts[c], grid, row, c) == 0);
  v[f::Nil] = {nil ? "Y" : "N"};
  if (c9 && nil && v.Given(f::BankChallan)) v[f::BankChallan].text = {};

  if (c5)
    line.layout = kChallanC5;
  else if (c2)
    line.layout = kChallanC2;
  else if (updationFlag.empty() || updationFlag == "1")
    line.layout = kChallanFull;
  else if (updationFlag == "0")
    line.layout = kChallanUnchanged;
  else
    throw forms::RuntimeError(5, fmt::format("Invalid procedure call: updation indicator \"{}\"", updationFlag));
}

bool WriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index,
                        const ChallanForm& challanForm, int row, const std::string& updationFlag,
                        const std::string& deducteeCount, const std::string& batchKind) {
  KepState& s = form.state;
  try {
    basGlobalFunctions::prcClearChallanFields(form);
    s.upload.gdblLineNo += 1;
    const Batch batch = BatchOf(batchKind);
    forms::Sheet& grid = form.sprChallan;
    const forms::Sheet& deductees = form.*challanForm.deductees;
    grid.SetPosition(row, ch::ChallanSerialNo);

    ChallanTotals totals;
    if (batch != Batch::C2 && batch != Batch::C5) {
      for (int d : index.DeducteeRowsOf(row)) {
        if (batch == Batch::C3)
          AddChange(totals, challanForm, deductees, d);
        else
          AddRow(totals, deductees, d, +1, challanForm.zeroLed, challanForm.zeroLed, challanForm.zeroLed);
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

    ChallanLine line;
    BuildChallan(grid, row, grid.Texts(row), batch, updationFlag, deducteeCount, totals, line);
    const int year = ChosenYear(form);
    char lineNo[24], batchNo[24];
    line.values[cd_field::LineNo] = {WholeText(s.upload.gdblLineNo, lineNo)};
    line.values[cd_field::BatchNo] = {WholeText(s.upload.gdblBatchNo, batchNo)};
    gobjOutFile.Write<4>(RecordKind::ChallanDetail, challanForm.layout, line.layout, year, line.values);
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
