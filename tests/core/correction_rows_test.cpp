// Correction files whose batches change deductee and salary rows, imported
// through the handlers onto a statement: the rows a C3, C4 or C9 batch
// updates or appends, in the grid of the batch's own form.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "correction_window.h"
#include "import/CorrectionUpdaters.h"
#include "import/RowIndex.h"
#include "model/Columns.h"
#include "model/Headings.h"

namespace {

using namespace kep::test;
namespace dc = kep::col::deductee;
namespace sc = kep::col::salary;

// Grid rows are addressed from the sheet's first data row, so kRow + n is the (n + 1)th data row.
constexpr int kRow = forms::Sheet::kFirstDataRow;

TEST(CorrectionRows, AForm26QC3UpdatesAndAppendsRowsOfThe26QGrid) {
  CorrectionWindow w("26Q");
  forms::Sheet& grid = w.form.sprAnnexure26Q;
  // The "U" line rewrites the row of challan 1, serial 2 in place, and the "A" line appends a row
  // under challan 2, serial 4.
  w.CorrectionOk({CorrectionBatch("26Q", "C3", "2"), CorrectionChallan("1", "1"),
                  DeducteeOf("26Q", "1", "2").Set(6, "U").Set(13, "Changed Name").Set(14, "150.00"),
                  CorrectionChallan("2", "1"),
                  DeducteeOf("26Q", "2", "4").Set(6, "A").Set(13, "Added Payee").Set(8, "1")});

  EXPECT_EQ(grid.Text(kRow + 1, dc::DeducteeName), "Changed Name");
  EXPECT_EQ(grid.Text(kRow + 1, dc::TdsAmount), "150.00");
  // The row at kRow keeps its name, so the update reached only the row its serials name.
  EXPECT_EQ(grid.Text(kRow, dc::DeducteeName), "Payee Name");
  // One append takes the grid from kRow + 2 to kRow + 3, so the window starts with three data
  // rows.
  ASSERT_EQ(grid.MaxRows(), kRow + 3);
  EXPECT_EQ(grid.Text(kRow + 3, dc::ChallanSerialNo), "2");
  EXPECT_EQ(grid.Text(kRow + 3, dc::DeducteeSerialNo), "4");
  EXPECT_EQ(grid.Text(kRow + 3, dc::DeducteeName), "Added Payee");
  // Field 8 of the added line is "1", and the grid shows it as the two-digit "01".
  EXPECT_EQ(grid.Text(kRow + 3, kep::col::ann26q::DeducteeCode), "01");
  // The appended row's BSR code equals that of the row above it.
  EXPECT_EQ(grid.Text(kRow + 3, dc::BsrCode), grid.Text(kRow + 2, dc::BsrCode));
  // The 24Q grid keeps its two rows, so the batch touched only its own form's grid.
  EXPECT_EQ(w.form.sprAnnexure24Q.MaxRows(), 2);
}

TEST(CorrectionRows, AC4AddedSalaryTakesItsSectionAmountsThe80CCFAnd80CCGOnesIncluded) {
  CorrectionWindow w("24Q");
  forms::Sheet& grid = w.form.sprSalary;
  w.CorrectionOk({CorrectionBatch("24Q", "C4", "0", "1"), Salary("3").Set(5, "A").Set(15, "1").Set(21, "2"),
                  Section("S16", "3", "16(ii)", "2400.00"), Section("C6A", "3", "80CCF", "20000.00"),
                  Section("C6A", "3", "80CCG", "25000.00")});
  // One salary row is appended, taking the grid from kRow + 1 to kRow + 2.
  ASSERT_EQ(grid.MaxRows(), kRow + 2);
  EXPECT_EQ(grid.Text(kRow + 2, sc::SalarySerialNo), "3");
  EXPECT_EQ(grid.Text(kRow + 2, sc::EmployeeName), "Employee 3");
  EXPECT_EQ(grid.Text(kRow + 2, sc::Deduction16ii), "2400.00");
  // A section the batch leaves out reads "0.00" rather than staying empty.
  EXPECT_EQ(grid.Text(kRow + 2, sc::Deduction16iii), "0.00");
  EXPECT_EQ(grid.Text(kRow + 2, sc::Deduction80CCF), "20000.00");
  EXPECT_EQ(grid.Text(kRow + 2, sc::Deduction80CCG), "25000.00");
  EXPECT_EQ(grid.Text(kRow + 2, sc::DeductionOtherChapterVIA), "0.00");
}

TEST(CorrectionRows, AC4SectionOfNoSalaryRowStopsTheImport) {
  CorrectionWindow w("24Q");
  // The section names record "4", which no salary row holds, so both messages are expected and the
  // import stops.
  w.ImportCorrection({CorrectionBatch("24Q", "C4", "0", "1"), Salary("3").Set(5, "A").Set(15, "1").Set(21, "0"),
                      Section("S16", "4", "16(ii)", "2400.00")},
                     {"MSG00000 : 380 : line 4 (S16), field 4: no salary row has the record number \"4\"",
                      "Section updation failed\r\nThe import stops at line 4."});
  w.ExpectAsBefore();
}

TEST(CorrectionRows, AForm27EQC9AppendsItsChallanAndCollecteesToThe27EQGrid) {
  CorrectionWindow w("27EQ");
  forms::Sheet& grid = w.form.sprAnnexure27EQ;
  // Field 16 of the challan line is its BSR code, and the collectee under challan 3 takes it.
  w.CorrectionOk({CorrectionBatch("27EQ", "C9", "1"), CorrectionChallan("3", "1").Set(16, "0510333"),
                  DeducteeOf("27EQ", "3", "1").Set(13, "New Party")});
  ASSERT_EQ(grid.MaxRows(), kRow + 3);
  EXPECT_EQ(grid.Text(kRow + 3, dc::ChallanSerialNo), "3");
  EXPECT_EQ(grid.Text(kRow + 3, dc::DeducteeName), "New Party");
  EXPECT_EQ(grid.Text(kRow + 3, dc::BsrCode), "0510333");
  // The appended row's mode list holds the two items "Update" and "PAN Update", separated by a
  // tab.
  EXPECT_EQ(grid.ComboList(kRow + 3, dc::DeducteeUpdateMode), "Update\tPAN Update");
  EXPECT_EQ(w.form.sprAnnexure24Q.MaxRows(), 2);
}

// The rows a plain scan of the grid finds for each (challan, deductee)
// serial pair, plus a pair no row holds.
std::map<std::pair<std::string, std::string>, std::vector<int>> Scanned(const forms::Sheet& grid) {
  // The map is seeded with ("9", "9") and no rows, so the index is also asked about a pair no row
  // holds.
  std::map<std::pair<std::string, std::string>, std::vector<int>> rows{{{"9", "9"}, {}}};
  // The scan runs from kRow up to and including MaxRows, pushing rows in rising order, so back()
  // is the last matching row.
  for (int r = kRow; r <= grid.MaxRows(); ++r)
    rows[{grid.Text(r, dc::ChallanSerialNo), grid.Text(r, dc::DeducteeSerialNo)}].push_back(r);
  return rows;
}

TEST(CorrectionRows, TheBatchRowIndexAnswersAsAScanOfTheGridAfterRowsMoveAndAreAdded) {
  namespace gf = kep::basGlobalFunctions;
  using kep::model::FormKind;
  for (const auto& [formNo, formKind] : {std::pair{"24Q", FormKind::F24Q}, std::pair{"26Q", FormKind::F26Q},
                                         std::pair{"27Q", FormKind::F27Q}, std::pair{"27EQ", FormKind::F27EQ}}) {
    SCOPED_TRACE(formNo);
    const FormKind kind = formKind;  // a structured binding cannot be captured by every compiler
    CorrectionWindow w(formNo);
    forms::Sheet& grid = *w.form.AnnexureOf(formNo);
    // The index is built once and never rebuilt, and only the update handler is given it, yet
    // after each add it must still answer as a fresh scan does.
    kep::import::RowIndex rows = kep::import::DeducteeRowIndex(grid);
    // Every pair seen at any check is kept, so a pair that later loses all its rows is still asked
    // about.
    std::set<std::pair<std::string, std::string>> asked;
    const auto expectAsScanned = [&](const char* after) {
      SCOPED_TRACE(after);
      for (const auto& [key, found] : Scanned(grid)) {
        asked.insert(key);
        EXPECT_EQ(rows.Rows(key.first, key.second), found) << key.first << "/" << key.second;
        // Last answers 0 when no row holds the pair.
        EXPECT_EQ(rows.Last(key.first, key.second), found.empty() ? 0 : found.back());
      }
      // A pair that has lost its last row answers none.
      const auto scanned = Scanned(grid);
      for (const auto& key : asked) {
        if (!scanned.contains(key)) {
          EXPECT_TRUE(rows.Rows(key.first, key.second).empty());
        }
      }
    };
    const auto update = [&](const std::string& challan, const std::string& serial, const Record& line) {
      const std::string text = LineText(line);
      // The challan and serial passed in locate the row to rewrite, while the line carries the
      // serials the row is given.
      ASSERT_TRUE(gf::funUpdateDeductee24Q(w.form, kind, kep::import::RecordLine(text, 9), challan, serial, rows));
    };
    const auto add = [&](const Record& line) {
      const std::string text = LineText(line);
      ASSERT_TRUE(gf::funImportDeducteeUpdate(w.form, kind, kep::import::RecordLine(text, 9)));
    };
    expectAsScanned("nothing");
    // Row (1, 2) moves to (2, 5), so (1, 2) holds no row until the next add.
    update("1", "2", DeducteeOf(formNo, "2", "5").Set(6, "U"));
    expectAsScanned("a row moved to the other challan");
    add(DeducteeOf(formNo, "1", "2").Set(6, "A"));
    // The two adds give rows kRow + 3 under (1, 2) and kRow + 4 under (2, 5), so (2, 5) now has
    // two rows.
    add(DeducteeOf(formNo, "2", "5").Set(6, "A"));
    expectAsScanned("rows added, one under the serials a moved row left, one beside it");
    update("2", "5", DeducteeOf(formNo, "1", "1").Set(6, "U").Set(13, "Last Of Two"));
    // Of the two (2, 5) rows, kRow + 2 (moved at the first update) and kRow + 4 (added), the
    // update rewrites kRow + 4.
    EXPECT_EQ(grid.Text(kRow + 4, dc::DeducteeName), "Last Of Two") << "the last of two matching rows moves";
    expectAsScanned("the added row moved back under a serial pair another row holds");
    update("1", "1", DeducteeOf(formNo, "1", "1").Set(6, "U"));
    update("2", "1", DeducteeOf(formNo, "2", "1").Set(6, "U"));
    expectAsScanned("rows rewritten under their own serials");
  }
}

// Everything a press of the hidden Next or an added row can change: the
// texts and item lists of the challan grid and of `grid`, column 1's list,
// the challan serials kept for the lists, and the tab.
std::vector<std::string> Shown(CorrectionWindow& w, const forms::Sheet& grid) {
  // The list starts with the kept challan serials, then the tab index, then column 1's list, then
  // every cell from row 0 and column 0 of both grids.
  std::vector<std::string> shown = w.form.state.grids.gstrChallanNos;
  shown.push_back("tab " + std::to_string(w.form.tabKep.Tab()));
  shown.push_back(grid.ColumnComboList(dc::ChallanSerialNo));
  for (const forms::Sheet* g : {static_cast<const forms::Sheet*>(&w.form.sprChallan), &grid})
    for (int r = 0; r <= g->MaxRows(); ++r)
      for (int c = 0; c <= g->MaxCols(); ++c) shown.push_back(g->Text(r, c) + "|" + g->ComboList(r, c));
  return shown;
}

TEST(CorrectionRows, AddedDeducteesShowingTheChallanListOncePerBatchEndAsAPressPerLineDoes) {
  namespace gf = kep::basGlobalFunctions;
  using kep::model::FormKind;
  for (const auto& [formNo, formKind] : {std::pair{"24Q", FormKind::F24Q}, std::pair{"26Q", FormKind::F26Q}}) {
    SCOPED_TRACE(formNo);
    const FormKind kind = formKind;  // a structured binding cannot be captured by every compiler
    // The lines as a C3 batch and a C9 batch bring them, applied with the
    // hidden Next pressed for every added row and, as the handlers do, only
    // for the first since a challan row was written.
    std::vector<std::vector<std::string>> ends;
    // The false run asks for the list on every add; the true run asks only for the first add since
    // the last challan line.
    for (const bool oncePerBatch : {false, true}) {
      CorrectionWindow w(formNo);
      forms::Sheet& grid = *w.form.AnnexureOf(formNo);
      // The tab starts on Challan, so any tab change an add makes shows in the compared state.
      w.form.tabKep.SetTab(kep::tabs::Challan);
      kep::import::RowIndex rows = kep::import::DeducteeRowIndex(grid);
      bool listShown = false;
      const auto add = [&](const Record& line) {
        const std::string text = LineText(line);
        ASSERT_TRUE(gf::funImportDeducteeUpdate(w.form, kind, kep::import::RecordLine(text, 9),
                                                oncePerBatch && listShown));
        listShown = true;
      };
      const auto challan = [&](const Record& line) {
        const std::string text = LineText(line);
        ASSERT_TRUE(gf::funImportChallanUpdate(w.form, kep::import::RecordLine(text, 9)));
        // A written challan row resets the flag, so the next add shows the list again.
        listShown = false;
      };
      add(DeducteeOf(formNo, "1", "5").Set(6, "A"));
      const std::string update = LineText(DeducteeOf(formNo, "2", "1").Set(6, "U").Set(13, "Moved"));
      ASSERT_TRUE(gf::funUpdateDeductee24Q(w.form, kind, kep::import::RecordLine(update, 9), "1", "1", rows));
      add(DeducteeOf(formNo, "2", "6").Set(6, "A"));
      challan(CorrectionChallan("3", "2").Set(16, "0510333"));
      add(DeducteeOf(formNo, "3", "1"));
      add(DeducteeOf(formNo, "3", "2"));
      challan(CorrectionChallan("4", "1").Set(16, "0510444"));
      add(DeducteeOf(formNo, "4", "1"));
      // Five adds on top of the three starting rows give kRow + 7; the update moves a row without
      // adding one.
      ASSERT_EQ(grid.MaxRows(), kRow + 7);
      // Challans 3 and 4 join the two serials already kept.
      ASSERT_EQ(w.form.state.grids.gstrChallanNos.size(), 4u);
      ends.push_back(Shown(w, grid));
    }
    // Both runs must end in the same texts, lists, serials and tab.
    EXPECT_EQ(ends[1], ends[0]);
  }
}

}  // namespace
