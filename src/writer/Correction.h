#pragma once
// The correction statement of every form: a scan of the challan grid, the
// form's deductee grid and, for Form 24Q, the salary grid decides which
// batches changed (C1 deductor, C5 PAN updates, C2 challans, C3 deductees, C4
// salary rows, C9 added challans; writer/CorrectionScan.h, with no window);
// then one file holds them in the order C1, C5, C2, C3, then the deposit
// check, then C4, C9, each a batch header with its records, written through
// the form's record writers.
//
// How a form plugs in: its funCreateCorrectionFile gives WriteCorrectionStatement
// a CorrectionStatement naming its deductee grid and its record writers (each
// returns false after showing its own trap's message; the engine then shows
// the record-kind message and stops). A form with salary rows (Form 24Q) also
// names its salary grid and its two salary writers: its rows marked "Add" or
// "Delete" make the C4 batch, those marked "PAN Update" end the C5 batch.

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
  // The form's salary rows, or none (then no C4 batch and no salary line in C5).
  forms::Sheet frmKep::*salaries = nullptr;
  bool (*salary)(frmKep& form, RecordWriter& out, int row) = nullptr;          // the salary detail line
  bool (*salarySections)(frmKep& form, RecordWriter& out, int row) = nullptr;  // its S16 and C6A lines
};

// Writes path + ".txt" whole, through a temporary file. False after its
// messages: nothing changed, a record that failed, or challans whose deductee
// deposits exceed their pending amount (then no file is written).
bool WriteCorrectionStatement(frmKep& form, const std::string& path, const CorrectionStatement& statement);

}  // namespace writer

}  // namespace kep
