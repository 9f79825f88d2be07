// The Print button: what the current tab shows goes to the printer chosen in
// the print dialog. The Form tab prints as an image of the window, one job
// with the printer making the copies; a grid tab prints its grid (or the
// block of it the user selected) once per copy, one job each.
//
// The dialog's orientation and copies apply to this command only: nothing is
// written back to the system's printer settings. A cancelled dialog ends the
// command silently; a job the desktop could not print is reported by name.

#include <algorithm>
#include <exception>
#include <string>

#include "window/ErrorTrap.h"
#include "app/HelpAndPrinting.h"
#include "window/frmKep.h"

namespace kep::app {

namespace {

// The grid a tab shows; nullptr for the Form tab, the start screen, and tab 3
// while no form is chosen.
const forms::Sheet* GridOfTab(frmKep& form, int tab) {
  switch (tab) {
    case tabs::Challan: return &form.sprChallan;
    case tabs::Annexure1: return form.AnnexureOf(form.cboform.Text());
    case tabs::Annexure2: return &form.sprSalary;
    default: return nullptr;
  }
}

std::string JobTitle(const frmKep& form, int tab) {
  std::string title = kTitle;
  if (const std::string& formNo = form.cboform.Text(); !formNo.empty() && formNo != "Select") title += " " + formNo;
  return title + " - " + form.tabKep.TabCaption(tab);
}

void ReportFailure(frmKep& form, int tab, int copy, int copies, const std::string& reason) {
  std::string text = "The " + form.tabKep.TabCaption(tab) + " tab could not be printed";
  if (copies > 1) text += " (copy " + std::to_string(copy) + " of " + std::to_string(copies) + ")";
  text += ": " + (reason.empty() ? std::string("the printer gave no reason.") : reason);
  form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

void cmdPrint_Click(frmKep& form) {
  const int tab = form.tabKep.Tab();
  int copy = 1, copies = 1;
  std::string error;
  try {
    forms::PrintRequest request;  // landscape and one copy, until the user says otherwise
    request.orientation = forms::Orientation::Landscape;
    request.copies = 1;
    if (!form.desktop().ShowPrintDialog(request)) return;
    copies = std::max(1, request.copies);
    if (tab == tabs::Particulars) {
      forms::PrintJob job;
      job.title = JobTitle(form, tab);
      job.orientation = request.orientation;
      job.copies = copies;
      job.windowImage = true;
      if (!form.desktop().Print(job, &error)) ReportFailure(form, tab, copy, 1, error);
      return;
    }
    const forms::Sheet* sheet = GridOfTab(form, tab);
    if (!sheet) return;
    forms::PrintJob job = GridPrintJob(*sheet, request.orientation);
    job.title = JobTitle(form, tab);
    for (; copy <= copies; ++copy) {
      if (!form.desktop().Print(job, &error)) {
        ReportFailure(form, tab, copy, copies, error);
        return;
      }
    }
  } catch (const std::exception& e) {
    ReportFailure(form, tab, copy, tab == tabs::Particulars ? 1 : copies, ErrorDescription(e));
  }
}

}  // namespace

forms::PrintJob GridPrintJob(const forms::Sheet& sheet, forms::Orientation orientation) {
  forms::PrintJob job;
  job.source = sheet.Name();
  job.orientation = orientation;
  // Landscape fits the grid to the page's width; portrait prints it at its
  // natural size, its further columns on further pages.
  job.layout = orientation == forms::Orientation::Landscape ? forms::PrintLayout::FitToWidth
                                                            : forms::PrintLayout::NaturalSize;

  int row1 = forms::Sheet::kFirstDataRow, row2 = sheet.MaxRows();
  int col1 = 1, col2 = sheet.MaxCols();
  if (const auto& block = sheet.SelectedBlock()) {
    row1 = std::max(row1, std::min(block->row1, block->row2));
    row2 = std::min(row2, std::max(block->row1, block->row2));
    col1 = std::max(col1, std::min(block->col1, block->col2));
    col2 = std::min(col2, std::max(block->col1, block->col2));
  }

  job.rowHeaders = !sheet.ColHidden(0);
  std::vector<int> cols;
  for (int c = col1; c <= col2; ++c)
    if (!sheet.ColHidden(c)) cols.push_back(c);
  if (job.rowHeaders) job.columnWidths.push_back(sheet.ColWidth(0));
  for (int c : cols) job.columnWidths.push_back(sheet.ColWidth(c));

  auto addRow = [&](int r, std::string rowHeader) {
    std::vector<std::string>& line = job.cells.emplace_back();
    line.reserve(cols.size() + 1);
    if (job.rowHeaders) line.push_back(std::move(rowHeader));
    for (int c : cols) line.emplace_back(sheet.TextView(r, c));
  };
  // Above the row numbers, the grid's own corner heading ("Row Number").
  for (int r = forms::Sheet::kHeadingRow; r < forms::Sheet::kFirstDataRow; ++r)
    addRow(r, std::string(sheet.TextView(r, 0)));
  job.headingRows = forms::Sheet::kFirstDataRow;
  if (row2 >= row1) job.cells.reserve(job.cells.size() + static_cast<std::size_t>(row2 - row1 + 1));
  for (int r = row1; r <= row2; ++r) {
    // The row header shows its own text, or else the record number.
    std::string own(sheet.TextView(r, 0));
    addRow(r, own.empty() ? std::to_string(r - 2) : std::move(own));
  }
  return job;
}

void AttachPrinting(frmKep& form) {
  form.cmdPrint.Click.Connect([&form] { cmdPrint_Click(form); });
}

}  // namespace kep::app
