/*
 * Turns one grid row into a deductee record's values and layout, driven by a DeducteeForm. Every
 * mapped field is first filled from its column, then rewritten by the batch, the mode letter and
 * the form's rule flags. Texts that need storage (mode, dates, codes) live in the DeducteeLine's
 * own buffers, so the values may point into the line. Missing challans and bad dates surface as
 * forms::RuntimeError.
 */
#include "writer/DeducteeRecord.h"

#include <fmt/format.h>

#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"

namespace kep::writer {

namespace f = dd_field;

bool IsPanStatus(std::string_view pan) {
  return pan == "PANINVALID" || pan == "PANAPPLIED" || pan == "PANNOTAVBL";
}

std::string_view LastPan(std::string_view filed, std::string_view current) {
  return filed.empty() || IsPanStatus(filed) ? filed : current;
}

void BuildDeductee(const DeducteeForm& form, const forms::Sheet& grid, int row, const forms::Sheet::RowTexts& texts,
                   Batch batch, int year, const ChallanOfRow& challan, DeducteeLine& line) {
  const DeducteeRules& rules = form.rules;
  Values& v = line.values;
  // Each mapped field takes its column's text and remembers its cell, so later errors can name the
  // cell.
  for (const FieldColumn& fc : form.columns)
    v.Set(std::size_t(fc.field), {texts[fc.column], Cell(grid, row, fc.column)});
  // text returns a reference, so assigning through it rewrites the field's text in place.
  auto text = [&](int field) -> std::string_view& { return v[std::size_t(field)].text; };
  auto has = [&](int field) { return v.Given(std::size_t(field)); };

  // The mode: every row of an added challan is written as filed ("O").
  const bool c3 = batch == Batch::C3, c9 = batch == Batch::C9;
  const std::string_view modeText = c9 ? std::string_view() : text(f::Mode);
  const char letter = ModeLetter(modeText);
  // Only forms whose rules set panUpdateLayout get a separate PAN-update line. Form 24Q writes
  // such a row as a full line with its mode letter.
  const bool panLine = rules.panUpdateLayout && ModeOf(modeText) == Mode::PanUpdate;
  line.mode[0] = letter;
  // The mode text points at line.mode, one character long. A PAN-update line writes its mode
  // empty.
  text(f::Mode) = panLine ? std::string_view() : std::string_view(line.mode, 1);
  line.layout = letter == 'D' ? kDeducteeDeleted : panLine ? kDeducteePanUpdate : kDeducteeWritten;

  // Fields written otherwise than as typed.
  if (has(f::DeducteeCode) && !text(f::DeducteeCode).empty())  // "01" is "1"
    text(f::DeducteeCode) = text(f::DeducteeCode).substr(text(f::DeducteeCode).size() - 1);
  text(f::LastPan) = LastPan(text(f::LastPan), text(f::Pan));
  // For Form 27Q (minFiledRefNo 10), a 6-character filed reference is dropped. With 0 no size is
  // smaller, so every form keeps any length.
  if (text(f::LastRefNo).size() < rules.minFiledRefNo) text(f::LastRefNo) = {};
  for (int first : {f::GrossingUp, f::BookEntry})
    if (has(first)) text(first) = text(first).substr(0, 1);
  text(f::Reason) = Trimmed(text(f::Reason));
  // Only the exact long text is shortened to "B"; any other reason is written as trimmed.
  if (rules.reasonLetterB && text(f::Reason) == "B - In case of 15G/15H") text(f::Reason) = "B";
  if (has(f::RateBasis) && text(f::RateBasis) == "Select") text(f::RateBasis) = {};
  if (has(f::Remittance)) {
    line.remittance = basGlobalFunctions::funGetRemittanceCode(text(f::Remittance));
    v[f::Remittance] = {line.remittance};
  }
  if (has(f::Country)) {
    line.country = basGlobalFunctions::funGetCountryCode(Trimmed(text(f::Country)));
    v[f::Country] = {line.country};
  }

  // The dates, read only for a line that carries them.
  const bool dated = batch != Batch::C5 && letter != 'D' && !panLine;
  if (dated && rules.challanDepositDate) {
    // A form that writes the challan's deposit date needs the row's challan in a grid row;
    // otherwise the record cannot be built.
    if (!challan.grid || challan.row == 0)
      throw forms::RuntimeError(
          5, fmt::format("Deductee record {} names challan serial number \"{}\", which no challan row holds", row - 2,
                         text(f::ChallanSerial)));
    v[f::DateOfDeposit] = {DateText(challan.grid->Texts(challan.row)[col::challan::DateOfDeposit], line.deposit,
                                    *challan.grid, challan.row, col::challan::DateOfDeposit)};
  }
  // DateText writes each date into the line's 8-character buffer and the field views it.
  for (auto [field, buffer] : {std::pair{f::DateOfPayment, &line.payment}, {f::DateOfDeduction, &line.deduction}})
    text(field) = dated ? DateText(text(field), *buffer, grid, row, v[std::size_t(field)].origin.col)
                        : std::string_view();

  // What a correction leaves out. A row added in C3, and every row of an
  // added challan, has nothing as filed; a deleted row names its reference
  // number as filed and no section or certificate.
  const bool added = c3 && letter == 'A';
  if (added || c9) {
    for (int field : {f::LastPan, f::LastRefNo, f::LastTotalDeducted, f::LastTotalDeposited}) text(field) = {};
    // Under C9, Forms 26Q and 27EQ keep the current reference number. A row added in C3 always
    // loses it.
    if (added || !rules.addedChallanKeepsRefNo) text(f::RefNo) = {};
  }
  if (letter == 'D' && (c3 || rules.deletedNamesFiledRefNoAlways)) {
    // The whole value is copied, source cell included, so errors name the filed reference's cell.
    // For Form 27Q it may already be empty from the length rule above.
    v[f::RefNo] = v[f::LastRefNo];
    text(f::Section) = text(f::Certificate) = {};
    if (year < 2010) text(f::Reason) = {};
  }
}

}  // namespace kep::writer
