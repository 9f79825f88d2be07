#pragma once
// The correction statement of a form without salary records: a scan of the
// challan grid and the form's deductee grid decides which batches changed
// (C1 deductor, C5 PAN updates, C2 challans, C3 deductees, C9 added
// challans), then one file holds them in that order, each a batch header with
// its records, written through the form's record writers.

#include <string>

#include "writer/Records.h"

namespace kep {

class frmKep;

namespace writer {

struct CorrectionStatement {
  forms::Sheet frmKep::*deductees;
  bool (*batchHeader)(frmKep& form, RecordWriter& out, const std::string& challanCount,
                      const std::string& updationFlag, const std::string& correctionType,
                      const std::string& salaryCount, const std::string& grossTotal, const std::string& depositTotal);
  bool (*challan)(frmKep& form, RecordWriter& out, const StatementIndex& index, int row,
                  const std::string& updationFlag, const std::string& deducteeCount, const std::string& batchKind);
  bool (*deductee)(frmKep& form, RecordWriter& out, const StatementIndex& index, int row,
                   const std::string& correctionType);
  bool (*deducteeC5)(frmKep& form, RecordWriter& out, int row, const std::string& correctionType,
                     bool implicitUpdate);
};

// Writes path + ".txt" whole, through a temporary file. False after its
// messages: nothing changed, a record that failed, or challans whose deductee
// deposits exceed their pending amount (then no file is written).
bool WriteCorrectionStatement(frmKep& form, const std::string& path, const CorrectionStatement& statement);

}  // namespace writer

}  // namespace kep
