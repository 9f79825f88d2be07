// "Insert Row" of Annexure I and II at the most rows a grid holds: a count
// past the rows left adds nothing and says how many rows can still be added,
// at the limit itself as well as near it; a count that fits passes the check
// without a word.
//
// The grids are brought near the limit in one resize. A count that fits is
// checked on RowsFit itself, the check both commands make before a row goes
// in: the command would go on to walk every one of the million rows (row
// numbers, lists, the lock pass), far too slow a test under the sanitizers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "entry/DeducteeRows.h"
#include "row_commands_window.h"

using namespace kep;
using namespace kep::test;

namespace {

using forms::Sheet;

constexpr int kMost = Sheet::kMaxDataRows;

// Which grid's Insert Row is pressed.
enum class Grid { Deductees, Salaries };

struct RefusalCase {
  Grid grid;
  int rows;             // data rows before the command
  std::string typed;    // the Add Rows entry
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << (c.grid == Grid::Deductees ? "Annexure I" : "Annexure II") << ", " << c.rows << " rows, \"" << c.typed
      << "\"";
}

class InsertPastTheRowLimit : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(InsertPastTheRowLimit, AddsNoRowAndSaysHowManyFit) {
  const RefusalCase& c = GetParam();
  RowCommandsWindow w("24Q");
  w.SetSerials({"1"});
  const bool deductees = c.grid == Grid::Deductees;
  Sheet& grid = deductees ? w.annexure() : w.salary();
  grid.SetMaxRows(Sheet::kNumberRow + c.rows);
  grid.SetText(grid.MaxRows(), 1, "last");

  w.desktop.ExpectMessage(c.message);
  w.Insert(deductees ? w.form.cmdInsert2 : w.form.cmdInsert3, c.typed);

  EXPECT_EQ(grid.DataRowCount(), c.rows);
  EXPECT_EQ(grid.Text(grid.MaxRows(), 1), "last");
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
  EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
  EXPECT_TRUE(grid.Redraw());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InsertPastTheRowLimit,
    ::testing::Values(
        // At the limit, one row asked for.
        RefusalCase{Grid::Deductees, kMost, "1",
                    "Annexure I can hold at most 1,000,000 rows; 0 more rows can be added."},
        RefusalCase{Grid::Salaries, kMost, "1",
                    "Annexure II can hold at most 1,000,000 rows; 0 more rows can be added."},
        // Near the limit, more asked for than fit.
        RefusalCase{Grid::Deductees, kMost - 3, "4",
                    "Annexure I can hold at most 1,000,000 rows; 3 more rows can be added."},
        RefusalCase{Grid::Salaries, kMost - 3, "4",
                    "Annexure II can hold at most 1,000,000 rows; 3 more rows can be added."},
        RefusalCase{Grid::Deductees, kMost - 1, "2",
                    "Annexure I can hold at most 1,000,000 rows; 1 more row can be added."},
        RefusalCase{Grid::Salaries, kMost - 1, "12.5",
                    "Annexure II can hold at most 1,000,000 rows; 1 more row can be added."},
        RefusalCase{Grid::Deductees, kMost - 1234, "99999",
                    "Annexure I can hold at most 1,000,000 rows; 1,234 more rows can be added."}));

// A correction's first insertion records the base of its added rows; a
// refused one adds no row and records nothing.
TEST(InsertPastTheRowLimit, RecordsNoBaseOfAddedRows) {
  RowCommandsWindow w("26Q");
  w.MakeCorrection(true);
  w.SetSerials({"1"});
  w.annexure().SetMaxRows(Sheet::kNumberRow + kMost - 1);
  w.desktop.ExpectMessage("Annexure I can hold at most 1,000,000 rows; 1 more row can be added.");
  w.Insert(w.form.cmdInsert2, "2");
  EXPECT_EQ(w.annexure().DataRowCount(), kMost - 1);
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 0);
  EXPECT_EQ(w.form.sprChallan.Text(1, 30), "");
}

// Every count up to the rows left passes, none asked for at the limit
// included, and shows nothing.
struct FitCase {
  int rows;
  long long count;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.rows << " rows, " << c.count << " asked for"; }

class RowsFitTheGrid : public ::testing::TestWithParam<FitCase> {};

TEST_P(RowsFitTheGrid, UpToTheRowsLeftWithoutAWord) {
  const FitCase& c = GetParam();
  RowCommandsWindow w("26Q");
  w.annexure().SetMaxRows(Sheet::kNumberRow + c.rows);
  const std::size_t shown = w.desktop.Messages().size();
  EXPECT_TRUE(entry::RowsFit(w.form, w.annexure(), c.count, "Annexure I"));
  EXPECT_EQ(w.desktop.Messages().size(), shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RowsFitTheGrid,
                         ::testing::Values(FitCase{kMost, 0}, FitCase{kMost - 1, 1}, FitCase{kMost - 3, 3},
                                           FitCase{kMost - 99999, 99999}));

}  // namespace
