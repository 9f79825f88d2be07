#pragma once
// The window the Create File tests start from: a regular statement of one
// form, year and quarter whose particulars, one challan and one deductee row
// (and, for Form 24Q in Q4, one salary row) pass every pre-creation check.
// Each test then breaks what it is about.

#include <gtest/gtest.h>

#include <string>

#include "model/Columns.h"
#include "writer_window.h"

namespace kep::test {

struct CreateWindow : WriterWindow {
  CreateWindow(const std::string& formNo, const std::string& year, const std::string& quarter)
      : WriterWindow(year, quarter, formNo) {
    FillParticulars();
    form.cboMinistryName.SetListIndex(1);
    FillChallan(3, "1");
    FillDeductee(3, "1", "1");
    if (formNo == "24Q" && quarter == "Q4") FillSalary(3);
  }

  forms::Sheet& Deductees() { return *form.AnnexureOf(form.cboform.Text()); }

  void FillChallan(int row, const char* serial) {
    namespace c = col::challan;
    SetRow(form.sprChallan, row,
           {{c::ChallanSerialNo, serial}, {c::ChallanSectionCode, "192"}, {c::TdsAmount, "1000.00"},
            {c::SurchargeAmount, "0.00"}, {c::CessAmount, "30.00"}, {c::InterestAmount, "0.00"},
            {c::FeeAmount, "0.00"}, {c::OtherAmount, "0.00"}, {c::TotalTaxDeposited, "1030.00"},
            {c::BsrCode, "0510032"}, {c::DateOfDeposit, "07/06/2013"}, {c::TransferVoucherNo, "00012"},
            {c::BookEntry, "No"}, {c::InterestToAllocate, "0.00"}, {c::OthersToAllocate, "0.00"},
            {c::MinorHead, "200"}});
  }

  // Every column some form requires, so that one row passes in all four.
  void FillDeductee(int row, const char* challan, const char* serial) {
    namespace d = col::deductee;
    forms::Sheet& g = Deductees();
    SetRow(g, row,
           {{d::ChallanSerialNo, challan}, {d::SectionCode, "192"}, {d::InterestToAllocate, "0.00"},
            {d::OthersToAllocate, "0.00"}, {d::AllocationTotal, "515.00"}, {d::DeducteeSerialNo, serial},
            {d::DeducteeRefNo, "E001"}, {d::DeducteePan, "ABCPK1234L"}, {d::DeducteeName, "ANIL KUMAR"},
            {d::DateOfPayment, "30/04/2013"}, {d::AmountPaid, "20000.00"}, {d::TdsAmount, "500.00"},
            {d::SurchargeAmount, "0.00"}, {d::CessAmount, "15.00"}, {d::TotalTaxDeducted, "515.00"},
            {d::TotalTaxDeposited, "515.00"}, {d::DateOfDeduction, "30/04/2013"}});
    if (form.cboform.Text() != "24Q") SetRow(g, row, {{28, "01"}, {29, "10.00"}, {30, "1.00"}});
  }

  void FillSalary(int row) {
    forms::Sheet& s = form.sprSalary;
    if (s.MaxRows() < row) s.SetMaxRows(row);
    s.SetText(row, col::salary::SalarySerialNo, "1");
    s.SetText(row, col::salary::EmployeePan, "ABCPK1234L");
    s.SetText(row, col::salary::EmployeeName, "ANIL KUMAR");
    s.SetText(row, col::salary::EmployeeCategory, "Others");
    s.SetText(row, col::salary::EmployedFrom, "01/04/2013");
    s.SetText(row, col::salary::EmployedTo, "31/03/2014");
    for (int c = col::salary::SalaryCurrentEmployer; c <= col::salary::TotalTds; ++c) s.SetText(row, c, "0.00");
  }

  // Makes the statement a correction, prepared from a consolidated file or
  // not, with its receipt numbers and last TAN.
  void MakeCorrection(bool consolidated) {
    form.state.statement.gintStatementMode = 2;
    form.state.statement.gblnConsImported = consolidated;
    form.txtRevisedRet.SetText("Yes");
    form.txtRcptNo.SetText("123456789012345");
    form.txtPreRcptNo.SetText("123456789012346");
    form.txtLastTaxDedAcc.SetText("DELA12345B");
  }

  // The name of the control that has the focus; "" for none.
  std::string Focused() const {
    const forms::Control* c = form.ActiveControl();
    return c ? c->Name() : "";
  }
};

}  // namespace kep::test
