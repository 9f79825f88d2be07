#pragma once
// Steps that every statement benchmark takes as a user would: open the main
// window on a form and a financial year (and a quarter where given), type the
// particulars, and answer the Add Rows dialog.

#include <stdexcept>
#include <string>

#include "QuietDesktop.h"
#include "SampleStatement.h"
#include "window/frmDialog.h"
#include "forms/Sheet.h"
#include "model/Columns.h"
#include "window/frmKep.h"

namespace bench {

inline void OpenStatement(kep::frmKep& form, const char* formNo, const char* year, const char* quarter = nullptr) {
  form.FormLoad();
  form.cboform.SetText(formNo);
  form.cmdok.Press();
  form.cboFinYr.SetText(year);
  if (quarter) form.cboQuarter.SetText(quarter);
}

// The sample statement's particulars (tests/support/SampleStatement.h), of a
// regular statement.
inline void FillParticulars(kep::frmKep& form) {
  const std::string refused = kep::sample::FillParticulars(form);
  if (!refused.empty()) throw std::runtime_error(refused + " took none of the sample's texts");
}

// Every Add Rows dialog shown from now on asks for `count` rows.
inline void AnswerAddRows(QuietDesktop& desktop, std::string count) {
  desktop.OnDialog([count = std::move(count)](forms::Form& f) {
    auto& dialog = dynamic_cast<kep::frmDialog&>(f);
    dialog.txtRows.SetText(count);
    dialog.OKButton.Press();
  });
}

// `count` challans, each of 1,000.00 deposited in cash on 07/06/2013 at one
// branch, serials 1 to `count`, written with the grid's redraw off.
inline void FillChallans(forms::Sheet& challans, int count) {
  namespace cc = kep::col::challan;
  challans.SetRedraw(false);
  challans.SetMaxRows(forms::Sheet::kNumberRow + count);
  for (int i = 0; i < count; ++i) {
    const int r = forms::Sheet::kFirstDataRow + i;
    challans.SetText(r, cc::ChallanSerialNo, std::to_string(i + 1));
    challans.SetText(r, cc::TdsAmount, "1000.00");
    challans.SetText(r, cc::BsrCode, "0510308");
    challans.SetText(r, cc::DateOfDeposit, "07/06/2013");
    challans.SetText(r, cc::BookEntry, "No");
  }
  challans.SetRedraw(true);
}

// Deductee row `i` of a Form 26Q benchmark statement: a contractor paid
// 25,000.00 with 500.00 deducted at 2%, under challan `challan` as its
// deductee `serial`. Each benchmark adds the columns of its own case.
inline void FillContractorRow(forms::Sheet& d, int row, int challan, int serial, int i) {
  namespace a = kep::col::ann26q;
  d.SetText(row, a::ChallanSerialNo, std::to_string(challan));
  d.SetText(row, a::SectionCode, "194C");
  d.SetText(row, a::DeducteeSerialNo, std::to_string(serial));
  d.SetText(row, a::DeducteePan, "ABCPK1234L");
  d.SetText(row, a::DeducteeName, "CONTRACTOR NUMBER " + std::to_string(i));
  d.SetText(row, a::DateOfPayment, "30/04/2013");
  d.SetText(row, a::AmountPaid, "25000.00");
  d.SetText(row, a::TdsAmount, "500.00");
  d.SetText(row, a::SurchargeAmount, "0.00");
  d.SetText(row, a::CessAmount, "0.00");
  d.SetText(row, a::TotalTaxDeducted, "500.00");
  d.SetText(row, a::TotalTaxDeposited, "500.00");
  d.SetText(row, a::DateOfDeduction, "30/04/2013");
  d.SetText(row, a::DeducteeCode, "02");
  d.SetText(row, a::RateOfDeduction, "2.00");
  d.SetText(row, a::BookEntryOrCash, "No");
}

}  // namespace bench
