#pragma once
// The deductee (for Form 27EQ, collectee) record of each form as data: which
// grid column each field of the record carries, and the few rules in which
// the forms differ. The record writer builds its lines from these tables;
// the columns come from the two-way tables of DeducteeTable.h.

#include <cstddef>
#include <span>
#include <string_view>

#include "writer/FieldTable.h"

namespace kep::writer {

// The fields of the deductee detail record ("DD"), by number.
namespace dd_field {
inline constexpr int LineNo = 1;
inline constexpr int BatchNo = 3;
inline constexpr int ChallanSerial = 4;
inline constexpr int DeducteeSerial = 5;
inline constexpr int Mode = 6;
inline constexpr int EmployeeRefNo = 7;   // Form 24Q
inline constexpr int DeducteeCode = 8;
inline constexpr int LastPan = 9;
inline constexpr int Pan = 10;
inline constexpr int LastRefNo = 11;
inline constexpr int RefNo = 12;
inline constexpr int Name = 13;
inline constexpr int Tds = 14;
inline constexpr int Surcharge = 15;
inline constexpr int Cess = 16;
inline constexpr int TotalDeducted = 17;
inline constexpr int LastTotalDeducted = 18;
inline constexpr int TotalDeposited = 19;
inline constexpr int LastTotalDeposited = 20;
inline constexpr int PurchaseValue = 21;  // Form 27EQ
inline constexpr int AmountPaid = 22;
inline constexpr int DateOfPayment = 23;
inline constexpr int DateOfDeduction = 24;
inline constexpr int DateOfDeposit = 25;  // Form 24Q: the challan's
inline constexpr int Rate = 26;
inline constexpr int GrossingUp = 27;     // Form 27Q
inline constexpr int BookEntry = 28;
inline constexpr int Reason = 30;
inline constexpr int Remark = 31;
inline constexpr int Section = 33;
inline constexpr int Certificate = 34;
inline constexpr int RateBasis = 35;      // Form 27Q: act or DTAA
inline constexpr int Remittance = 36;     // Form 27Q: nature of remittance code
inline constexpr int Ack15CA = 37;        // Form 27Q
inline constexpr int Country = 38;        // Form 27Q: country of residence code
}  // namespace dd_field

// How a form's deductee record differs from the others'.
struct DeducteeRules {
  // A row marked "PAN Update" writes the PAN-update layout with an empty mode
  // (Forms 26Q, 27Q, 27EQ); otherwise the full line with mode "P" (24Q).
  bool panUpdateLayout;
  // Field 25 carries the date of deposit of the row's challan (Form 24Q).
  bool challanDepositDate;
  // A reference number as filed shorter than this is not carried (Form 27Q:
  // 10 characters); 0 carries any.
  std::size_t minFiledRefNo;
  // The 15G/15H reason is written "B" without its explanation (Form 26Q).
  bool reasonLetterB;
  // A deleted row names its reference number as filed in any batch (Form
  // 27Q), not only in a correction's C3 batch.
  bool deletedNamesFiledRefNoAlways;
  // A row of an added challan (C9) keeps its reference number (Forms 26Q,
  // 27EQ); otherwise it is left empty with the other values as filed.
  bool addedChallanKeepsRefNo;
};

struct DeducteeForm {
  std::string_view formNo;
  std::span<const FieldColumn> columns;  // in field order, from DeducteeTable.h
  DeducteeRules rules;
};

// The tables of Forms 24Q, 26Q, 27Q and 27EQ.
const DeducteeForm& DeducteeForm24Q();
const DeducteeForm& DeducteeForm26Q();
const DeducteeForm& DeducteeForm27Q();
const DeducteeForm& DeducteeForm27EQ();

}  // namespace kep::writer
