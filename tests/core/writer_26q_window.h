/*
 * Builds a Form 26Q statement in a WriterWindow and runs the statement writer on it. The
 * constructor fills the particulars, then the challan and deductee grids row by row. Create zeroes
 * the upload line and batch counters, notes how many messages were already shown and calls
 * funCreateStatementFile with the test's own base path. Message then reads only the messages shown
 * from that call on, so Create must come first. The destructor removes the base path with ".txt"
 * added.
 */
#pragma once
// A Form 26Q statement for the writer tests: two challans (the second a NIL
// challan paid by book entry) and a trailing empty challan row as the checks
// count it, three deductee rows out of challan order. Expected lines in the
// tests are written by hand from the record tables.

#include <filesystem>
#include <string>

#include "writer/CreateFile.h"
#include "writer_window.h"

namespace kep::test {

struct Statement26Q : WriterWindow {
  Statement26Q(const std::string& year, const std::string& quarter) : WriterWindow(year, quarter, "26Q") {
    namespace ch = col::challan;
    namespace dd = col::ann26q;
    FillParticulars();
    forms::Sheet& c = form.sprChallan;
    // Challan 1 matches its deductee rows 3 and 5: TDS 500 + 500 = 1000.00, cess 15 + 15 = 30.00,
    // and 515 + 515 = 1030.00 deposited.
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "194C"}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, ""}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "1030.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    // Every amount is zero, as in deductee row 4, the only row under challan 2.
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, "Select"}, {ch::TdsAmount, "0.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                  {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                  {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                  {ch::MinorHead, "Select"}});
    SetRow(c, 5, {{ch::ChallanSerialNo, "3"}});

    forms::Sheet& d = form.sprAnnexure26Q;
    // Surcharge left empty: the challan's sum reads it as 0.
    SetRow(d, 3, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "194C"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "R001"}, {dd::DeducteePan, "ABCPK1234L"}, {dd::DeducteeName, "ANIL KUMAR"},
                  {dd::DateOfPayment, "30/04/2013"}, {dd::AmountPaid, "20000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, ""}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "30/04/2013"}, {dd::ReasonCode, " "},
                  {dd::AdjustmentRemark, "X"}, {dd::DeducteeCode, "02"}, {dd::RateOfDeduction, "2.50"},
                  {dd::BookEntryOrCash, "No"}});
    // Sits between two rows of challan 1, so the deductee rows are not grouped by challan.
    SetRow(d, 4, {{dd::ChallanSerialNo, "2"}, {dd::SectionCode, "194J"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteePan, "AAAPZ9999Q"}, {dd::DeducteeName, "ZAHEER"}, {dd::DateOfPayment, "30/06/2013"},
                  {dd::AmountPaid, "10000.00"}, {dd::TdsAmount, "0.00"}, {dd::SurchargeAmount, "0.00"},
                  {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "0.00"}, {dd::TotalTaxDeposited, "0.00"},
                  {dd::DateOfDeduction, "30/06/2013"}, {dd::ReasonCode, "B - In case of 15G/15H"},
                  {dd::DeducteeCode, "01"}, {dd::RateOfDeduction, "0.00"}, {dd::BookEntryOrCash, "Yes"},
                  {dd::Certificate197No, "CERT197X"}});
    // The second deductee of challan 1, with "PANNOTAVBL" in place of a PAN.
    SetRow(d, 5, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "194C"}, {dd::DeducteeSerialNo, "2"},
                  {dd::DeducteeRefNo, "R002"}, {dd::DeducteePan, "PANNOTAVBL"}, {dd::DeducteeName, "SUNITA RAO"},
                  {dd::DateOfPayment, "31/05/2013"}, {dd::AmountPaid, "15000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "31/05/2013"}, {dd::ReasonCode, "C"},
                  {dd::AdjustmentRemark, "Y"}, {dd::DeducteeCode, "01"}, {dd::RateOfDeduction, "3.33"},
                  {dd::Certificate197No, "CERT197Y"}});
  }

  // What the Create File command does before it calls the dispatcher: zero the
  // counters.
  bool Create() {
    // Zeroed on each call, so counters left by an earlier Create do not carry into the next.
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 0;
    // Messages shown before this call, such as those of filling the window, are skipped by
    // Message.
    shown = desktop.Messages().size();
    return basCreateFile::funCreateStatementFile(form, base);
  }
  // `i` counts from the first message of the last Create; at() throws std::out_of_range when fewer
  // were shown.
  const forms::MessageRequest& Message(std::size_t i) { return desktop.Messages().at(shown + i); }
  std::size_t shown = 0;

  // A path under the gtest temporary folder, named after the running test, so tests do not share
  // output.
  std::string base = (std::filesystem::path(::testing::TempDir()) /
                      ("kep_26q_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  // Declared after base, which it is built from, because members are initialised in declaration
  // order.
  std::string target = base + ".txt";
  // std::filesystem::remove returns false without throwing when the file was never written.
  ~Statement26Q() { std::filesystem::remove(target); }
};

}  // namespace kep::test
