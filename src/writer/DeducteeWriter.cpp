// The deductee record writer that every form's funWriteDeducteeDetail and
// funWriteDeducteeDetailC5 call: the line is counted and numbered here, built
// by BuildDeductee.

#include <exception>

#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/DeducteeRecord.h"
#include "writer/LayoutsNonResident.h"
#include "writer/Records.h"

namespace kep {

namespace writer {

bool WriteDeductee(frmKep& form, RecordWriter& out, const DeducteeForm& table,
                   std::span<const FieldRule<3>> layout, forms::Sheet& grid, int row, const std::string& batchText,
                   const StatementIndex* index) {
  KepState& s = form.state;
  try {
    s.upload.gdblLineNo += 1;
    grid.SetPosition(row, col::deductee::ChallanSerialNo);
    const forms::Sheet::RowTexts texts = grid.Texts(row);
    const Batch batch = BatchOf(batchText);
    const int year = batch == Batch::C5 ? 0 : ChosenYear(form);
    ChallanOfRow challan;
    if (table.rules.challanDepositDate && index) challan = {&form.sprChallan, index->ChallanRowOf(row)};

    DeducteeLine line;
    BuildDeductee(table, grid, row, texts, batch, year, challan, line);
    char lineNo[24], batchNo[24];
    line.values[dd_field::LineNo] = {WholeText(s.upload.gdblLineNo, lineNo)};
    line.values[dd_field::BatchNo] = {WholeText(s.upload.gdblBatchNo, batchNo)};
    if (batch == Batch::C5)
      out.Write<1>(RecordKind::DeducteeDetail, PanUpdateDeducteeLayout(), 0, 0, line.values);
    else
      out.Write<3>(RecordKind::DeducteeDetail, layout, line.layout, year, line.values);
    return true;
  } catch (const std::exception& e) {
    // The file is not written on; closing it lets nothing more reach it.
    out.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

}  // namespace kep
