// Grey means locked: no cell of a grid is drawn in the locked grey while the
// user may type or pick in it. Checked over the challan grid, the form's
// deductee grid and the salary grid of every form, in regular statements and
// in corrections prepared from a consolidated file, after each row command
// and the list picks that change a row's locks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_window.h"
#include "year_window.h"
#include "model/Columns.h"
#include "window/frmDialog.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace cc = col::challan;
namespace dc = col::deductee;
namespace sc = col::salary;
using forms::Sheet;

// The cells of a grid that the user sees grey yet may change: "grid row col".
std::vector<std::string> GreyOpenCells(const Sheet& g) {
  std::vector<std::string> found;
  for (int r = Sheet::kFirstDataRow; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c)
      if (!g.ColHidden(c) && g.BackColor(r, c) == forms::colours::LockedCell && !g.Lock(r, c))
        found.push_back(g.Name() + " row " + std::to_string(r) + " column " + std::to_string(c));
  return found;
}

void ExpectGreyIsLocked(frmKep& form, const std::string& after) {
  SCOPED_TRACE("after " + after);
  for (const Sheet* g : {&form.sprChallan, form.AnnexureOf(form.cboform.Text()), &form.sprSalary})
    EXPECT_EQ(GreyOpenCells(*g), std::vector<std::string>()) << g->Name();
}

// Types a row command's entry into its dialog and presses OK.
template <typename Dialog>
void Type(Dialog& dialog, const std::string& keys) {
  for (char key : keys) dialog.txtRows.UserKey(static_cast<std::int16_t>(key));
}

void Insert(ScriptedDesktop& desktop, forms::CommandButton& button, const std::string& rows) {
  desktop.ExpectDialog("frmDialog", [rows](forms::Form& f) {
    auto& dialog = dynamic_cast<frmDialog&>(f);
    Type(dialog, rows);
    dialog.OKButton.Press();
  });
  button.Press();
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

void Delete(ScriptedDesktop& desktop, forms::CommandButton& button, const std::string& record) {
  desktop.ExpectDialog("frmDialogDel", [record](forms::Form& f) {
    auto& dialog = dynamic_cast<frmDialogDel&>(f);
    Type(dialog, record);
    dialog.cmdOk.Press();
  });
  button.Press();
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// Picks the item that reads `item` in a list cell; false when the cell does
// not offer it.
bool Pick(Sheet& g, int row, int col, const std::string& item) {
  const std::vector<std::string> items = g.ComboItems(row, col);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == item) return g.UserPickItem(row, col, static_cast<int>(i));
  return false;
}

// The row commands and picks of both kinds of statement, each followed by
// the check. `correction`: the imported rows are marked before rows are
// added.
void PlayRowCommands(frmKep& form, ScriptedDesktop& desktop, bool correction) {
  const std::string formNo = form.cboform.Text();
  Sheet& challans = form.sprChallan;
  Sheet& deductees = *form.AnnexureOf(formNo);
  Sheet& salaries = form.sprSalary;
  const bool salaryRows = formNo == "24Q" && form.cboQuarter.Text() == "Q4";

  if (correction) {
    // Challan 1 updated, challan 2 left alone; the deductee rows updated and
    // their PAN updated in turn; salary row 1's PAN updated, row 2 deleted.
    EXPECT_TRUE(Pick(challans, Sheet::kFirstDataRow, cc::ChallanUpdateMode, "Update"));
    ExpectGreyIsLocked(form, "a challan marked Update");
    const char* modes[] = {"Update", "PAN Update"};
    for (int r = Sheet::kFirstDataRow; r <= deductees.MaxRows(); ++r) {
      const char* mode = modes[(r - Sheet::kFirstDataRow) % 2];
      EXPECT_TRUE(Pick(deductees, r, dc::DeducteeUpdateMode, mode));
      ExpectGreyIsLocked(form, std::string("a deductee row marked ") + mode);
    }
    if (salaryRows) {
      EXPECT_TRUE(Pick(salaries, Sheet::kFirstDataRow, sc::SalaryUpdateMode, "PAN Update"));
      EXPECT_TRUE(Pick(salaries, Sheet::kFirstDataRow + 1, sc::SalaryUpdateMode, "Delete"));
      ExpectGreyIsLocked(form, "salary rows marked PAN Update and Delete");
    }
  }

  Insert(desktop, form.cmdInsert1, "3");
  ExpectGreyIsLocked(form, "challan Insert Row");
  // A challan deposited by book entry and one that is not.
  const int added = challans.MaxRows() - 2;
  EXPECT_TRUE(Pick(challans, added, cc::BookEntry, "Yes"));
  EXPECT_TRUE(Pick(challans, added + 1, cc::BookEntry, "No"));
  ExpectGreyIsLocked(form, "book entry Yes and No");
  Insert(desktop, form.cmdInsert1, "1");
  ExpectGreyIsLocked(form, "challan Insert Row after a book entry");

  form.tabKep.SetTab(tabs::Annexure1);
  Insert(desktop, form.cmdInsert2, "2");
  ExpectGreyIsLocked(form, "deductee Insert Row");
  for (int r = deductees.MaxRows() - 1; r <= deductees.MaxRows(); ++r) {
    EXPECT_TRUE(Pick(deductees, r, dc::ChallanSerialNo, challans.Text(added, cc::ChallanSerialNo)));
  }
  ExpectGreyIsLocked(form, "deductee rows linked to their challan");

  if (salaryRows) {
    Insert(desktop, form.cmdInsert3, "2");
    ExpectGreyIsLocked(form, "salary Insert Row");
    // The salary command takes the grid row.
    Delete(desktop, form.cmdDelete3, std::to_string(salaries.MaxRows()));
    ExpectGreyIsLocked(form, "salary Delete Row");
  }
  Delete(desktop, form.cmdDelete2, std::to_string(deductees.MaxRows() - 2));
  ExpectGreyIsLocked(form, "deductee Delete Row");
  Delete(desktop, form.cmdDelete1, std::to_string(challans.MaxRows() - 2));
  ExpectGreyIsLocked(form, "challan Delete Row");
  Insert(desktop, form.cmdInsert1, "1");
  ExpectGreyIsLocked(form, "challan Insert Row after a Delete Row");
}

TEST(GreyCells, AreLockedInEveryGridOfARegularStatement) {
  for (const std::string& formNo : kForms) {
    for (const char* year : {"2012-2013", "2013-2014"}) {
      SCOPED_TRACE(formNo + " " + year);
      YearWindow w(formNo);
      w.ChooseYear(year);
      w.ChooseQuarter("Q4");
      ExpectGreyIsLocked(w.form, "the start");
      PlayRowCommands(w.form, w.desktop, false);
    }
  }
}

TEST(GreyCells, AreLockedInEveryGridOfACorrectionFromAConsolidatedFile) {
  // (financial year, assessment year) of the batch header.
  const std::pair<const char*, const char*> years[] = {{"201213", "201314"}, {"201314", "201415"}};
  for (const std::string& formNo : kForms) {
    for (const auto& [year, assessmentYear] : years) {
      SCOPED_TRACE(formNo + " " + year);
      ImportWindow w(formNo);
      std::vector<Record> file = {FileHeader(),
                                  BatchHeader(formNo).Set(16, assessmentYear).Set(17, year),
                                  Challan("1"),
                                  Challan("2", "P"),
                                  Deductee(formNo, "1"),
                                  Deductee(formNo, "1").Set(5, "2"),
                                  Deductee(formNo, "2"),
                                  Deductee(formNo, "2").Set(5, "2")};
      if (formNo == "24Q") {
        file.push_back(Salary("1"));
        file.push_back(Salary("2"));
      }
      w.ImportOk(FileText(file));
      ASSERT_EQ(w.Annexure().DataRowCount(), 4);
      ExpectGreyIsLocked(w.form, "the import");
      PlayRowCommands(w.form, w.desktop, true);
    }
  }
}

}  // namespace
