#pragma once
// What the upload-file writers share with the rest of the program. The
// records themselves are built from the rows and the particulars
// (writer/BatchHeaderRecord.h, writer/ChallanRecord.h, writer/
// DeducteeRecord.h); the batch header's form number, year and last deductor
// type live with the statement context in KepState.

#include <string>

namespace kep {

struct WriterState {
  // ---- receipt numbers of the statement being corrected and of the previous
  // statement: the receipt-number dialog sets them, each batch header reads
  // them again from the particulars (a save empties them), and the import
  // compares a correction batch's fields 8 and 9 with them
  std::string gstrOrgRRNo, gstrPrevRRNo;

  // ---- matched challans whose deductee deposits exceed the pending amount,
  // serials joined by ","
  std::string gstrExceedChallans;

  // ---- the file being written (the writers find the grids' trailing empty
  // rows themselves, as the checks do: entry/BlankRows.h)
  std::string gstrOutputFilePath;
};

}  // namespace kep
