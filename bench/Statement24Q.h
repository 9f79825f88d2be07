/*
 * Builds the large regular Form 24Q statement that several benchmarks share. Make24QStatement
 * opens the main window on Form 24Q, 2013-2014, Q4, and types the sample particulars, which throw
 * if refused. It then fills the challan, deductee and salary grids with fixed texts, each grid
 * with redraw off. The caller owns the result and may reuse it across iterations.
 */
#pragma once
// The regular Form 24Q statement of 2013-14, Q4, that the Create File and
// writer benchmarks share: 20,000 challans, 100,000 deductee rows and 10,000
// salary rows, with the particulars the checks ask for.

#include <memory>
#include <string>

#include "QuietDesktop.h"
#include "SampleStatement.h"
#include "Statement.h"
#include "model/Columns.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace bench {

inline constexpr int kChallans = 20'000;
inline constexpr int kDeductees = 100'000;
inline constexpr int kSalaries = 10'000;

// desktop is declared before form, so it is built first and is ready when form is constructed with
// it.
struct Statement24Q {
  bench::QuietDesktop desktop;
  kep::KepWindow form{desktop};
};

inline std::unique_ptr<Statement24Q> Make24QStatement() {
  namespace a = kep::col::ann24q;
  namespace s = kep::col::salary;
  auto st = std::make_unique<Statement24Q>();
  kep::frmKep& form = st->form;
  bench::OpenStatement(form, "24Q", "2013-2014", "Q4");
  FillParticulars(form);

  forms::Sheet& c = form.sprChallan;
  // Redraw stays off on all three grids when this returns; nothing here turns it back on.
  c.SetRedraw(false);
  // Rows 1 and 2 are not data: with 20,000 challans the grid has 20,002 rows, and data sits in
  // rows 3 to 20,002.
  c.SetMaxRows(2 + kChallans);
  for (int i = 0; i < kChallans; ++i) {
    const int r = 3 + i;
    kep::sample::FillDepositedChallan(c, r, i + 1, "2500.00");
  }
  forms::Sheet& d = form.sprAnnexure24Q;
  d.SetRedraw(false);
  d.SetMaxRows(2 + kDeductees);
  for (int i = 0; i < kDeductees; ++i) {
    const int r = 3 + i;
    // Deductees go round the challans in turn: i = 0 takes challan 1, i = 19,999 challan 20,000, i
    // = 20,000 challan 1 again.
    d.SetText(r, a::ChallanSerialNo, std::to_string(i % kChallans + 1));
    d.SetText(r, a::SectionCode, "192");
    d.SetText(r, a::InterestToAllocate, "0.00");
    d.SetText(r, a::OthersToAllocate, "0.00");
    d.SetText(r, a::AllocationTotal, "500.00");
    // Counts each challan's deductees: i = 0 is serial 1 of challan 1 and i = 20,000 serial 2, so
    // each challan gets serials 1 to 5.
    d.SetText(r, a::DeducteeSerialNo, std::to_string(i / kChallans + 1));
    d.SetText(r, a::DeducteeRefNo, std::to_string(100000 + i));
    d.SetText(r, a::DeducteePan, "ABCPK1234L");
    d.SetText(r, a::DeducteeName, "EMPLOYEE NUMBER " + std::to_string(i));
    d.SetText(r, a::DateOfPayment, "30/04/2013");
    d.SetText(r, a::AmountPaid, "20000.00");
    d.SetText(r, a::TdsAmount, "500.00");
    d.SetText(r, a::SurchargeAmount, "0.00");
    d.SetText(r, a::CessAmount, "0.00");
    d.SetText(r, a::TotalTaxDeducted, "500.00");
    d.SetText(r, a::TotalTaxDeposited, "500.00");
    d.SetText(r, a::DateOfDeduction, "30/04/2013");
  }
  forms::Sheet& sg = form.sprSalary;
  sg.SetRedraw(false);
  sg.SetMaxRows(2 + kSalaries);
  for (int i = 0; i < kSalaries; ++i) {
    const int r = 3 + i;
    sg.SetText(r, s::SalarySerialNo, std::to_string(i + 1));
    sg.SetText(r, s::EmployeePan, "ABCPK1234L");
    sg.SetText(r, s::EmployeeName, "EMPLOYEE NUMBER " + std::to_string(i));
    sg.SetText(r, s::EmployeeCategory, "Others");
    sg.SetText(r, s::EmployedFrom, "01/04/2013");
    sg.SetText(r, s::EmployedTo, "31/03/2014");
    // Every amount column in this range gets 1000.00; the three texts after it are set later, so
    // they replace it wherever they fall inside the range.
    for (int col = s::SalaryCurrentEmployer; col <= s::TaxShortfall; ++col) sg.SetText(r, col, "1000.00");
    sg.SetText(r, s::Deduction16ii, "0.00");
    sg.SetText(r, s::Deduction80CCF, "0.00");
    sg.SetText(r, s::HigherRateNoPan, "N");
  }
  return st;
}

}  // namespace bench
