#pragma once
// The scan of a correction statement: which rows of the challan, deductee and
// salary grids go into which batch, with the batches' counts and totals. A
// pure function of the grids and of whether the deductor's particulars
// changed; the correction writer then writes what it found, batch by batch.
//
// The batches: C1 the deductor's particulars alone (when no C2 or C3 batch
// carries them); C5 PAN updates, per challan its PAN-updated deductee rows,
// then the salary rows marked "PAN Update"; C2 updated challans with no
// changed deductee; C3 per challan (ascending serial) its added, updated and
// deleted deductee rows; C4 salary rows added or deleted; C9 added challans,
// each with all its deductee rows. Serials match as numbers, and a serial's
// challan is its first challan row.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "forms/Sheet.h"
#include "writer/Modes.h"
#include "writer/UploadFile.h"

namespace kep::writer {

// A challan of a batch and the deductee rows it carries, in grid order.
struct ChallanGroup {
  int challanRow = 0;
  std::vector<int> deductees;
};

// A PAN-updated deductee row: marked "PAN Update", or marked "Update" with a
// PAN other than its real PAN as filed (`implicit`).
struct PanUpdateRow {
  int row = 0;
  bool implicit = false;
};

struct CorrectionScan {
  // `eachDeductee` reads each deductee row in the walk that indexes it.
  CorrectionScan(const forms::Sheet& challans, const forms::Sheet& deductees,
                 const StatementIndex::RowReader& eachDeductee)
      : index(challans, deductees, SerialMatch::Number, eachDeductee) {}

  StatementIndex index;  // the grids' rows, serials matched as numbers
  bool c1 = false;
  // C5: each challan once, in the order its first PAN-updated row comes.
  std::vector<int> c5Challans;
  std::vector<std::vector<PanUpdateRow>> c5Deductees;  // by c5Challans' position
  std::vector<int> c5Salaries;
  std::vector<int> c2Challans;
  std::int64_t c2Total = 0;
  // C3: each challan once, in ascending serial order; `updated` when the
  // challan row itself is marked (its updation indicator "1").
  std::vector<ChallanGroup> c3;
  std::vector<char> c3Updated;  // by c3's position
  std::int64_t c3Total = 0;
  // C4: salary rows marked "Add" or "Delete", and which were deleted.
  std::vector<int> c4Salaries;
  std::vector<char> c4Deleted;  // by c4Salaries' position
  std::int64_t c4Gross = 0;     // the deleted rows counted too
  std::vector<int> c9Challans;
  std::int64_t c9Total = 0;

  bool HasC5() const { return !c5Challans.empty() || !c5Salaries.empty(); }
  // The number of batches to write (0 to 6).
  int Batches() const {
    return int(c1) + int(HasC5()) + int(!c2Challans.empty()) + int(!c3.empty()) + int(!c4Salaries.empty()) +
           int(!c9Challans.empty());
  }
};

// Why a correction cannot be written: the message naming the row.
struct ScanRefusal {
  int row = 0;  // the deductee grid's row
  std::string message;
};

// Scans the statement. `salaries` is the salary grid of a form that has one
// (Form 24Q), else null. Throws forms::RuntimeError for an amount that is no
// amount and for a C3 challan whose serial is no number, naming its cell.
std::variant<CorrectionScan, ScanRefusal> ScanCorrection(const forms::Sheet& challans,
                                                         const forms::Sheet& deductees,
                                                         const forms::Sheet* salaries, bool particularsChanged);

}  // namespace kep::writer
