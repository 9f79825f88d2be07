// The deductee rows a correction batch changes: a deductee line in mode "U"
// is written over the row that holds its challan and deductee serials, a
// line in mode "A" (and every deductee line under an added challan) is
// appended as a new row. The line goes to the deductee grid of its batch's
// form, through that form's columns.
//
// The fields read here are fewer than the consolidated import reads, and a
// few go elsewhere: the last-value columns take the line's own last-value
// fields, and nothing after the reason (field 30) is read. The deductee
// tables (writer/DeducteeTable.h) say so for each column, by form; where a
// field means something else in a form's record, the form's meaning decides
// (the reference number is field 7 in Form 24Q and field 12 in the others;
// the deductee code shows as "01"/"02" outside Form 24Q).

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "entry/DeducteeFromChallan.h"
#include "import/CorrectionUpdaters.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::import {

namespace {

using model::FormKind;
using T = Take;

// The grid a batch's deductee lines change, and the map they go through.
struct Target {
  forms::Sheet& grid;
  FieldMap map;
  const char* formNo;
};

Target TargetOf(frmKep& form, FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return {form.sprAnnexure24Q, DeducteeUpdateMap(kind), "24Q"};
    case FormKind::F26Q:
      return {form.sprAnnexure26Q, DeducteeUpdateMap(kind), "26Q"};
    case FormKind::F27Q:
      return {form.sprAnnexure27Q, DeducteeUpdateMap(kind), "27Q"};
    case FormKind::F27EQ:
      break;
  }
  return {form.sprAnnexure27EQ, DeducteeUpdateMap(kind), "27EQ"};
}

// A refusal with the updater's own message.
struct Refused {
  std::string text;
};

void RequireDeducteeLine(const RecordLine& line) {
  const std::string_view kind = line.Kind();
  if (kind != "DD")
    line.Refuse(kKindField, refusal::BadValue, fmt::format("a deductee record (\"DD\") belongs here, not \"{}\"", kind));
}

void FillFromChallan(frmKep& form, FormKind kind, const RecordLine& line, int row, std::string_view serial) {
  const int challanRow = form.sprChallan.FindRows(col::challan::ChallanSerialNo, serial).last;
  if (challanRow == 0 || !basGlobalFunctions::funFillDeducteeFromChallanAt(form, kind, row, challanRow))
    throw Refused{fmt::format("challan updation failed\r\nLine {}, field 4: no challan \"{}\" could fill the row.",
                              line.LineNo(), serial)};
}

// Writes the line into `row` of the batch form's grid. The challan fill runs
// as soon as the challan serial is written, so the reason written later
// lands in the list the fill has set.
void WriteDeductee(frmKep& form, FormKind kind, const Target& target, const RecordLine& line, int row) {
  WalkMap(line, target.map, target.grid, row, [&](const FieldMapEntry& e, std::string_view text) {
    switch (e.take) {
      case T::ChallanSerial:
        Put(target.grid, row, e, text);
        FillFromChallan(form, kind, line, row, text);
        return false;
      case T::Reason:
        // Form 26Q's list spells the reason "B" out, as its import does.
        if (kind != FormKind::F26Q || text != "B") return true;
        Put(target.grid, row, e, "B - In case of 15G/15H");
        return false;
      default:
        return true;
    }
  });
}

}  // namespace

}  // namespace kep::import

namespace kep::basGlobalFunctions {

using import::RecordLine;

bool funUpdateDeductee24Q(frmKep& form, model::FormKind kind, const RecordLine& line, std::string_view challanSerial,
                          std::string_view deducteeSerial, import::RowIndex& rows) {
  try {
    import::RequireDeducteeLine(line);
    const import::Target target = import::TargetOf(form, kind);
    import::RequireFields(line, target.map);
    const int row = rows.Last(challanSerial, deducteeSerial);
    if (row == 0) {
      ShowMessage(form,
                  fmt::format("Cannot find the deductee to be updated,Cannot Update.\r\nLine {}: no row of the "
                              "Form {} deductee grid holds challan serial \"{}\" with deductee serial \"{}\".",
                              line.LineNo(), target.formNo, challanSerial, deducteeSerial),
                  forms::MsgIcon::Critical);
      return false;
    }
    target.grid.SetRow(row);
    import::WriteDeductee(form, kind, target, line, row);
    // The line may have given the row other serials, moving it to another
    // challan. (A write that stops part way stops the batch and the import
    // with it: the index is not used again.)
    rows.Rewritten(row, challanSerial, deducteeSerial);
    return true;
  } catch (const import::Refused& r) {
    ShowMessage(form, r.text, forms::MsgIcon::Critical);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
  return false;
}

bool funImportDeducteeUpdate(frmKep& form, model::FormKind kind, const RecordLine& line, bool listShown) {
  try {
    import::RequireDeducteeLine(line);
    import::RequireFields(line, import::TargetOf(form, kind).map);
    // The challan serials become column 1's list and Annexure I shows. With
    // the challans as they were at the batch's last press and Annexure I
    // showing, a press would rebuild the same list (20,000 serials on a
    // large statement) and leave the tab: once per batch is enough.
    if (!listShown || form.tabKep.Tab() != tabs::Annexure1) form.cmdNext1.Press();
    const import::Target target = import::TargetOf(form, kind);
    const int row = target.grid.MaxRows() + 1;
    target.grid.SetMaxRows(row);
    target.grid.SetRow(row);
    // An added row shows no mode; it may later be updated like an imported one.
    target.grid.SetComboList(row, col::deductee::DeducteeUpdateMode, "Update\tPAN Update");
    import::WriteDeductee(form, kind, target, line, row);
    return true;
  } catch (const import::Refused& r) {
    ShowMessage(form, r.text, forms::MsgIcon::Critical);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
  return false;
}

}  // namespace kep::basGlobalFunctions
