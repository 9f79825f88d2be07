#pragma once
// The challan grid's events: the update-mode rules of a correction, the
// booked-challan locks and message of a correction prepared from a
// consolidated file, the minor-head rule from 2013-14, the deductee reason
// lists that follow a challan's section, and the column tips.
//
// A correction statement is one whose revised-return box does not read "No".
// No exception leaves a handler: an unexpected error ends it with the error
// box.

#include <optional>
#include <string>
#include <string_view>

namespace kep {
class frmKep;
}

namespace kep::entry {

// The cell-lock pass a list pick runs: over all grids, or none (Insert Row,
// which runs the whole pass once after its last row).
enum class LockPass { AllGrids, Skip };

// The handlers, as the grid raises them (col, row).
void sprChallan_Change(frmKep& form, int col, int row);
void sprChallan_ComboSelChange(frmKep& form, int col, int row, LockPass pass = LockPass::AllGrids);
void sprChallan_Click(frmKep& form, int col, int row);
// The tip of a challan column, or none when the column shows no tip.
// Columns that are not listed keep the grid's own behaviour (nothing).
std::optional<std::string> ChallanColumnTip(int col);

// The reason list that a challan's new section gives a deductee grid, by
// form ("24Q", ...), start year (0 for none) and section; none when the form
// gets no list (27EQ before 2010-11, an unknown form).
std::optional<std::string> SectionReasonList(std::string_view formNo, int startYear, std::string_view section);

}  // namespace kep::entry
