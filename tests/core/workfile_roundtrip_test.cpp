// Saving a statement and opening it again in a fresh window: every control and
// every cell comes back.

#include <gtest/gtest.h>

#include "entry/DeductorFields.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;

namespace {

// Each test gets its own scratch folder; `folder` is declared before `path` because members are
// set up in declaration order, and `path` needs `folder` to be built first.
struct RoundTrip : ::testing::Test {
  ScratchFolder folder;
  std::string path = folder.File("q4stmt");
};

// A fresh regular window of the same form opens the file.
void OpenRegular(StatementWindow& w, const std::string& path) {
  // The dialog and message are expected before the press, because pressing Open shows both at
  // once; the caller checks AllExpectationsMet afterwards.
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage("File Opened Successfully");
  w.form.cmdOpen.Press();
}

}  // namespace

TEST_F(RoundTrip, RegularStatementOfEveryForm) {
  // All four forms reuse the same `path`, so each pass overwrites the header that the previous
  // form saved.
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    StatementWindow a(formNo);
    a.ChooseYear("2013-2014");
    ASSERT_TRUE(a.form.cboQuarter.SetText("Q4"));
    a.FillParticulars();
    a.FillGrids(3, 2);
    a.form.cmdNext1.Press();  // the user is on Annexure I
    a.Save(path);

    StatementWindow b(formNo);
    OpenRegular(b, path);
    ASSERT_TRUE(b.desktop.AllExpectationsMet());
    EXPECT_EQ(b.form.tabKep.Tab(), tabs::Annexure1);
    ExpectSameWindow(a.form, b.form, true);

    // What was opened saves to the same header and opens to the same window.
    const std::string again = folder.File("again");
    // Saving what was just opened must give the same bytes as the first save, so an open followed
    // by a save loses or adds nothing.
    b.Save(again);
    EXPECT_EQ(ReadFile(again), ReadFile(path));
    StatementWindow c(formNo);
    OpenRegular(c, again);
    ExpectSameWindow(b.form, c.form);
  }
}

namespace {

// A correction as an import leaves it: imported rows with their modes and
// booking statuses, and the counts of imported rows.
void FillCorrection(StatementWindow& w, bool consolidated) {
  frmKep& f = w.form;
  KepState& s = f.state;
  s.statement.gblnConsImported = consolidated;
  // A plain correction stands for the older layout, and a consolidated one for the newer, so both
  // load paths are covered.
  s.statement.gblnOldFormat = !consolidated;  // a correction from a file of the older layout
  if (consolidated) {
    s.statement.gstrConsFileRef = "9876543";
    s.statement.gstrConsDedType = "O";
    metadditemsforcons(f, "O");
  }
  ASSERT_TRUE(f.cboFinYr.SetText("2013-2014"));
  ASSERT_TRUE(f.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  f.txtRcptNo.SetText("111111111111111");
  f.txtPreRcptNo.SetText("222222222222222");
  f.txtLastTaxDedAcc.SetText("DELA12345B");
  f.txtLastDedType.SetText("Company");
  f.txtRevisedRet.SetText("Yes");
  namespace cc = col::challan;
  forms::Sheet& ch = f.sprChallan;
  // Rows 3 to 5 get a serial number and an amount, while row 6 gets neither. The pairs are row 3
  // Update/P, row 4 blank/U, row 5 Add/blank and row 6 blank/blank, so row 6 is the blank row
  // checked after the reopen.
  ch.SetMaxRows(6);
  const char* modes[] = {"Update", "", "Add", ""};
  const char* statuses[] = {"P", "U", "", ""};
  for (int r = 3; r <= 6; ++r) {
    if (r < 6) ch.SetText(r, cc::ChallanSerialNo, std::to_string(r - 2));
    if (r < 6) ch.SetText(r, 4, "500.00");
    ch.SetText(r, cc::ChallanUpdateMode, modes[r - 3]);
    ch.SetText(r, cc::BookingStatus, statuses[r - 3]);
  }
  forms::Sheet& an = *f.AnnexureOf(f.cboform.Text());
  an.SetMaxRows(6);
  for (int r = 3; r <= 6; ++r) {
    // The serial is 1+(r-3)/2, which gives 1 for rows 3 and 4 and 2 for rows 5 and 6, so each
    // challan with a serial has two deductees.
    an.SetText(r, col::deductee::ChallanSerialNo, std::to_string(1 + (r - 3) / 2));
    an.SetText(r, 14, "ABCPE1234F");
  }
  an.SetText(4, col::deductee::DeducteeUpdateMode, "Update");
  s.imported.gdblImportedChallans = 2;
  s.imported.gdblImportedDeductees = 4;
  if (f.cboform.Text() == "24Q") {
    forms::Sheet& sa = f.sprSalary;
    sa.SetMaxRows(6);
    // Row 5 ("Add") is the only salary row left without a PAN.
    const char* salaryModes[] = {"PAN Update", "", "Add", "Delete"};
    for (int r = 3; r <= 6; ++r) {
      sa.SetText(r, col::salary::SalaryUpdateMode, salaryModes[r - 3]);
      if (r != 5) sa.SetText(r, col::salary::EmployeePan, "ABCPE1234F");
    }
    // Only 24Q sets a salary count, so the reopen expects 0 for the other forms.
    s.imported.gdblImportedSalaries = 3;
  }
}

void OpenCorrection(StatementWindow& w, const std::string& path) {
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage("File Opened Successfully");
  // Corrections are opened through cmdOpentab, not the regular cmdOpen.
  w.form.cmdOpentab.Press();
}

void SaveCorrection(StatementWindow& w, const std::string& path) {
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage("File saved successfully at " + path);
  w.form.cmdSave.Press();
}

}  // namespace

TEST_F(RoundTrip, CorrectionAndConsolidatedCorrectionOfEveryForm) {
  for (const bool consolidated : {false, true})
    for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
      SCOPED_TRACE(formNo + (consolidated ? " consolidated" : " correction"));
      StatementWindow a(formNo, StatementWindow::Kind::Correction);
      FillCorrection(a, consolidated);
      SaveCorrection(a, path);

      StatementWindow b(formNo, StatementWindow::Kind::Correction);
      OpenCorrection(b, path);
      ASSERT_TRUE(b.desktop.AllExpectationsMet());
      const KepState& s = b.form.state;
      EXPECT_EQ(b.form.txtRevisedRet.Text(), "Yes");
      EXPECT_EQ(s.statement.gblnConsImported, consolidated);
      EXPECT_EQ(s.statement.gstrConsFileRef, consolidated ? "9876543" : "");
      EXPECT_EQ(s.imported.gdblImportedChallans, 2);
      EXPECT_EQ(s.imported.gdblImportedDeductees, 4);
      EXPECT_EQ(s.imported.gdblImportedSalaries, formNo == "24Q" ? 3 : 0);
      if (consolidated) {
        EXPECT_EQ(s.statement.gstrConsDedType, "O");
        EXPECT_EQ(b.form.cboDedType.ListCount(), 15);
      }
      EXPECT_EQ(b.form.txtLastDedType.Text(), "Company");
      // The reopened state holds "K" for the "Company" typed in before the save, while the text
      // box still shows the word.
      EXPECT_EQ(s.statement.gstrLastDedType, "K");
      ExpectSameData(a.form, b.form);
      // Pointers to members let one loop compare each box, and Name() tells which box differed.
      for (auto box : {&frmKep::txtName, &frmKep::txtRcptNo, &frmKep::txtPreRcptNo, &frmKep::txtTaxDedAccNo,
                       &frmKep::txtEmailResAlternate, &frmKep::txtAssessYr})
        EXPECT_EQ((a.form.*box).Text(), (b.form.*box).Text()) << (a.form.*box).Name();

      // The row locks of a reopened correction.
      namespace cc = col::challan;
      const forms::Sheet& ch = b.form.sprChallan;
      // Row 4 was imported with its mode left blank. Its mode list offers only Update, its mode
      // cell stays editable, and column 4 is locked.
      EXPECT_EQ(ch.ComboList(4, cc::ChallanUpdateMode), "Update");  // imported, unmarked
      EXPECT_FALSE(ch.Lock(4, cc::ChallanUpdateMode));
      EXPECT_TRUE(ch.Lock(4, 4));
      // A blank row (its year cells not yet filled by the Challan tab's set-up).
      if (consolidated) {
        EXPECT_EQ(ch.ComboList(6, cc::ChallanUpdateMode), "Add");
      }
      if (formNo == "24Q") {
        const forms::Sheet& sa = b.form.sprSalary;
        // Row 3 is marked "PAN Update", so only its PAN cell is open. Row 4 has no mode and may
        // become either kind, and row 6, marked Delete, has its PAN locked.
        EXPECT_FALSE(sa.Lock(3, col::salary::EmployeePan));  // PAN Update
        EXPECT_TRUE(sa.Lock(3, 4));
        EXPECT_EQ(sa.ComboList(4, col::salary::SalaryUpdateMode), "PAN Update\tDelete");
        EXPECT_TRUE(sa.Lock(6, col::salary::EmployeePan));  // Delete
      }

      const std::string again = folder.File("again");
      // A correction that has been reopened must also save back to the identical bytes and reopen
      // to the same window.
      SaveCorrection(b, again);
      EXPECT_EQ(ReadFile(again), ReadFile(path));
      StatementWindow c(formNo, StatementWindow::Kind::Correction);
      OpenCorrection(c, again);
      ExpectSameWindow(b.form, c.form);
    }
}
