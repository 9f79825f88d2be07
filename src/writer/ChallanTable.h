#pragma once
// The challan detail record ("CD"), both ways: for each column of the challan
// grid, the field of the upload record the writer fills from it, the field of
// a consolidated (or validated) file's line the challan import reads into it,
// and whether a correction batch's challan line gives it. The record is the same for every form; the financial year decides only
// which fields a line carries (writer/Layouts.cpp). The writer's field
// assignments (ChallanRecord.h) and the readers' field maps (import/
// ChallanMap.h) are both drawn from this table, so a field mapped one way
// only, or to another field, is said so here, once, with the markers of
// FieldTable.h. Only `Way::Same` carries a value from the grid to an upload
// file and back into the same cell in every year.

#include <span>

#include "writer/FieldTable.h"

namespace kep::writer {

// The fields of the challan detail record, by number.
namespace cd_field {
inline constexpr int LineNo = 1;
inline constexpr int BatchNo = 3;
inline constexpr int ChallanSerial = 4;
inline constexpr int DeducteeCount = 5;       // the import reads a validated file's
inline constexpr int Nil = 6;
inline constexpr int UpdationFlag = 7;
inline constexpr int NextDeducteeSerial = 8;  // a consolidated file only
inline constexpr int BookingStatus = 9;       // a consolidated file only
inline constexpr int LastBankChallan = 11;
inline constexpr int BankChallan = 12;
inline constexpr int LastVoucher = 13;
inline constexpr int Voucher = 14;
inline constexpr int LastBsr = 15;
inline constexpr int Bsr = 16;
inline constexpr int LastDepositDate = 17;
inline constexpr int DepositDate = 18;
inline constexpr int Section = 21;
inline constexpr int Tds = 22;
inline constexpr int Surcharge = 23;
inline constexpr int Cess = 24;
inline constexpr int Interest = 25;
inline constexpr int Others = 26;
inline constexpr int TotalDeposited = 27;
inline constexpr int LastTotalDeposited = 28;
inline constexpr int DeducteeDeposited = 29;
inline constexpr int DeducteeTds = 30;
inline constexpr int DeducteeSurcharge = 31;
inline constexpr int DeducteeCess = 32;
inline constexpr int DeducteeDeducted = 33;
inline constexpr int InterestToAllocate = 34;
inline constexpr int OthersToAllocate = 35;
inline constexpr int ChequeDd = 36;
inline constexpr int BookEntry = 37;
inline constexpr int Pending = 38;            // a consolidated or validated file
inline constexpr int Fee = 39;
inline constexpr int MinorHead = 40;
}  // namespace cd_field

// How the writer turns the cell into the field's text.
enum class ChallanGive {
  None,          // the writer does not write the column
  Cell,          // the cell's text
  UnlessSelect,  // the cell's text; "Select" gives ""
  Amount,        // the cell read as an amount, written "0.00"
  Date,          // dd/mm/yyyy as ddmmyyyy; empty stays empty
  FirstLetter,   // the first letter of "Yes" or "No"; "Select" gives ""
  ByBank,        // the cell's text, when the book-entry cell is not "Yes"
  ByBookEntry,   // the cell's text, when the book-entry cell is "Yes"
};

// How the readers turn a field into the text of its cells.
enum class ChallanTake {
  AsRead,
  Serial,     // as read; each reader places the row by it first
  Date,       // ddmmyyyy to dd/mm/yyyy, by position
  PlusOne,    // its number plus 1 (a validated file's deductee count)
  Status,     // as read; "U" and "O" also colour the serial's cell
  BookEntry,  // "Y" gives "Yes"; the import: "N" "No", "" "Select", else
              // unchanged; the updaters: anything else "No"
  First,      // held until the book entry is read: this field when it is
              // not empty
  Otherwise,  // held likewise: this field when the `First` one is empty
};

// Which files the challan import reads the field from.
enum class ChallanFiles { Both, Consolidated, Validated };

// A row of the table: `RecordField` (FieldTable.h) with the challan's own
// ways of giving and taking a field.
struct ChallanField {
  int column;
  int upload;        // field of the upload record; 0 for none
  int consolidated;  // field the challan import reads; 0 for none
  Way way;           // a consolidated line carries the fee and the minor
                     // head one field later
  Update update;     // for the challan updaters of a correction batch
  ChallanGive give;
  ChallanTake take = ChallanTake::AsRead;  // for the import and the updaters alike
  ChallanFiles files = ChallanFiles::Both;
  bool last = false;    // the import takes the text after the line's last caret
  int updateField = 0;  // for `Update::Own`
};

// The table, in column order; rows of one column in the order the readers
// write their cells.
std::span<const ChallanField> ChallanTable();

}  // namespace kep::writer
