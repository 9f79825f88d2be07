// The record writers of Form 26Q: its batch header, challan and deductee
// records on the shared writers.

#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/CreateFile26Q.h"
#include "writer/DeducteeFields.h"
#include "writer/Records.h"
#include "writer/Tables26Q.h"

namespace kep::basCreateFile26Q {

namespace {

namespace dd = col::ann26q;

}  // namespace

// Writes the Form 26Q batch header, challan and deductee records by passing the shared writers in
// writer:: the Form 26Q layouts and the Form 26Q deductee grid. The batch header rules are built
// once, on the first call, from BatchHeader26QLayout. The challan record names the grid's hidden
// total deposited, TDS, surcharge and education cess columns, with zeroLed set. Both deductee
// writers pass the same field set, layout and grid with a null last argument. The C5 variant
// ignores its correction type and PAN flag and always writes the type "C5". Each function returns
// whatever the shared writer returns.
bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  static const writer::BatchHeaderRules kRules{writer::BatchHeader26QLayout()};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& correctionType) {
  const writer::ChallanForm form26Q{&frmKep::sprAnnexure26Q,  dd::HiddenTotalTaxDeposited,
                                    dd::HiddenTds,            dd::HiddenSurcharge,
                                    dd::HiddenEducationCess,  writer::ChallanDetail26QLayout(),
                                    /*zeroLed=*/true};
  return writer::WriteChallanDetail(form, gobjOutFile, index, form26Q, row, updationFlag, deducteeCount,
                                    correctionType);
}

bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm26Q(), writer::DeducteeDetail26QLayout(),
                               form.sprAnnexure26Q, row, correctionType, nullptr);
}

bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*panChanged*/) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm26Q(), writer::DeducteeDetail26QLayout(),
                               form.sprAnnexure26Q, row, "C5", nullptr);
}

}  // namespace kep::basCreateFile26Q
