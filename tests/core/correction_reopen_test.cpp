// A correction saved and opened again looks and locks as it did when it was
// imported: every box and list of the window keeps its lock, colour and
// enabled state, and every cell of every grid its lock and colour. Each form
// is imported from a consolidated file with matched, unmatched, overbooked
// and booked challans and invalid PANs, of a deductor whose particulars stay
// locked and of one for which the import opens them for updating (and leaves
// the receipt-number boxes open, the file holding no receipt numbers).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_window.h"
#include "workfile_window.h"

namespace {

using namespace kep::test;
using kep::frmKep;

// The deductor of type "O" comes without receipt numbers, whose boxes the
// import leaves open.
std::string ConsolidatedFile(const std::string& formNo, const std::string& deductorType) {
  Record batch = BatchHeader(formNo);
  batch[32] = deductorType;
  if (deductorType == "O") batch[8] = batch[9] = "";
  std::vector<Record> file = {FileHeader(), batch, Challan("1", "M"), Challan("2", "U"), Challan("3", "O"),
                              Challan("4", "P")};
  const char* serials[] = {"1", "2", "3", "4"};
  for (const char* challan : serials) {
    Record valid = Deductee(formNo, challan);
    Record invalid = Deductee(formNo, challan).Set(5, "2").Set(10, "PANNOTAVBL").Set(31, "N");
    file.push_back(valid);
    file.push_back(invalid);
  }
  if (formNo == "24Q") {
    file.push_back(Salary("1"));
    file.push_back(Salary("2").Set(7, "PANNOTAVBL").Set(31, "N"));
  }
  return FileText(file);
}

void Import(ImportWindow& w, const std::string& text) {
  w.Write(text);
  w.desktop.ExpectFileDialog(w.path);
  w.desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); });
  w.desktop.ExpectAnyMessage();  // the closing notice
  w.form.cmdImpCons.Press();
  ASSERT_TRUE(w.desktop.AllExpectationsMet());
  ASSERT_EQ(w.form.txtRevisedRet.Text(), "Yes");
}

// Locks, colours and enabled states of `b` as in `a`, control by control and
// cell by cell; a few differences of each grid are named.
void ExpectSameLocksAndColours(frmKep& a, frmKep& b) {
  for (std::size_t i = 0; i < a.Controls().size(); ++i) {
    forms::Control* ca = a.Controls()[i];
    forms::Control* cb = b.Controls()[i];
    if (dynamic_cast<forms::Sheet*>(ca) || dynamic_cast<forms::TabStrip*>(ca)) continue;
    SCOPED_TRACE(ca->Name());
    EXPECT_EQ(ca->Locked(), cb->Locked());
    EXPECT_EQ(ca->Enabled(), cb->Enabled());
    EXPECT_EQ(ca->BackColor(), cb->BackColor());
  }
  for (auto grid : {&frmKep::sprChallan, &frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ, &frmKep::sprSalary}) {
    const forms::Sheet& ga = a.*grid;
    const forms::Sheet& gb = b.*grid;
    SCOPED_TRACE(ga.Name());
    EXPECT_EQ(ga.Enabled(), gb.Enabled());
    ASSERT_EQ(ga.MaxRows(), gb.MaxRows());
    int differences = 0;
    for (int r = 0; r <= ga.MaxRows(); ++r)
      for (int c = 0; c <= ga.MaxCols(); ++c) {
        if (ga.Lock(r, c) == gb.Lock(r, c) && ga.BackColor(r, c) == gb.BackColor(r, c)) continue;
        if (++differences > 8) continue;
        ADD_FAILURE() << "cell " << r << "," << c << ": imported lock " << ga.Lock(r, c) << " colour " << std::hex
                      << ga.BackColor(r, c) << ", reopened lock " << gb.Lock(r, c) << " colour " << gb.BackColor(r, c);
      }
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace

TEST(ReopenedCorrection, KeepsTheLocksAndColoursOfItsImport) {
  ScratchFolder folder;
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"})
    for (const std::string deductorType : {"K", "O"}) {
      SCOPED_TRACE(formNo + " deductor type " + deductorType);
      ImportWindow imported(formNo);
      Import(imported, ConsolidatedFile(formNo, deductorType));
      const std::string path = folder.File(formNo + deductorType);
      imported.desktop.ExpectFileDialog(path);
      imported.desktop.ExpectMessage("File saved successfully at " + path);
      imported.form.cmdSave.Press();
      ASSERT_TRUE(imported.desktop.AllExpectationsMet());

      StatementWindow reopened(formNo, StatementWindow::Kind::Correction);
      reopened.desktop.ExpectFileDialog(path);
      reopened.desktop.ExpectMessage("File Opened Successfully");
      reopened.form.cmdOpentab.Press();
      ASSERT_TRUE(reopened.desktop.AllExpectationsMet());
      ExpectSameLocksAndColours(imported.form, reopened.form);
    }
}

// The same after the user has worked on the imported statement: a challan and
// a deductee taken up for update, a PAN corrected, and a challan and a
// deductee added.
TEST(ReopenedCorrection, KeepsTheLocksAndColoursOfTheRowsTheUserChanged) {
  ScratchFolder folder;
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    ImportWindow imported(formNo);
    Import(imported, ConsolidatedFile(formNo, "K"));
    frmKep& f = imported.form;
    constexpr int kRow = forms::Sheet::kFirstDataRow;
    f.tabKep.SetTab(kep::tabs::Challan);
    ASSERT_TRUE(f.sprChallan.UserPickItem(kRow, kep::col::challan::ChallanUpdateMode, 0));
    StatementWindow::InsertRowsOn(imported.desktop, f.cmdInsert1, 1);
    f.tabKep.SetTab(kep::tabs::Annexure1);
    forms::Sheet& annexure = imported.Annexure();
    const std::vector<std::string> modes = annexure.ComboItems(kRow, kep::col::deductee::DeducteeUpdateMode);
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const int row = kRow + static_cast<int>(i);
      ASSERT_TRUE(annexure.UserPickItem(row, kep::col::deductee::DeducteeUpdateMode, static_cast<int>(i)));
    }
    StatementWindow::InsertRowsOn(imported.desktop, f.cmdInsert2, 1);
    ASSERT_TRUE(imported.desktop.AllExpectationsMet());

    const std::string path = folder.File(formNo);
    imported.desktop.ExpectFileDialog(path);
    imported.desktop.ExpectMessage("File saved successfully at " + path);
    f.cmdSave.Press();
    ASSERT_TRUE(imported.desktop.AllExpectationsMet());

    StatementWindow reopened(formNo, StatementWindow::Kind::Correction);
    reopened.desktop.ExpectFileDialog(path);
    reopened.desktop.ExpectMessage("File Opened Successfully");
    reopened.form.cmdOpentab.Press();
    ASSERT_TRUE(reopened.desktop.AllExpectationsMet());
    ExpectSameLocksAndColours(f, reopened.form);
  }
}
