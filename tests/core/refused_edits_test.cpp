// A refused edit of a grid cell, typed or pasted, leaves the cell as it was:
// its earlier text, its lock and its colour, in the challan, deductee and
// salary grids alike. Whatever refuses it (the column's kind, or the grid's
// own check of free text and codes), a message tells why: for the kind, what
// the column takes (a date column's own tip where it has one), or that a
// date's day does not exist.

#include <gtest/gtest.h>

#include <string>

#include "model/Columns.h"
#include "row_commands_window.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace cc = col::challan;
namespace dc = col::deductee;
namespace sc = col::salary;

enum class Grid { Challan, Deductee, Salary };

struct RefusedEdit {
  const char* form;
  Grid grid;
  int col;
  const char* earlier;  // typed first, and taken
  std::string typed;    // refused
  const char* message;
};

constexpr const char* kAmountRule = "Amount should be from 0.00 to 999999999999.99, with at most two decimals";
constexpr const char* kSignedAmountRule =
    "Amount should be from -999999999999.99 to 999999999999.99, with at most two decimals";
constexpr const char* kChallanDateRule =
    "Date should be of format DD/MM/YYYY eg 13/08/2005, from 01/01/1900 to 31/12/2100";
const std::string kTwentyThreeDigits(23, '9');

const std::string kLongName = "KRISHNA ^ CONSTRUCTIONS " + std::string(276, 'K');  // 300 characters

const RefusedEdit kRefused[] = {
    // The column's kind.
    {"26Q", Grid::Challan, cc::BsrCode, "0510308", "05103O8", "Digits only. Maximum Length = 7."},
    {"26Q", Grid::Challan, cc::BsrCode, "0510308", "05103081", "Digits only. Maximum Length = 7."},
    {"24Q", Grid::Challan, cc::TdsAmount, "15000", "15,000", kAmountRule},
    {"24Q", Grid::Challan, cc::TdsAmount, "15000", kTwentyThreeDigits, kAmountRule},
    {"26Q", Grid::Challan, cc::FeeAmount, "200", kTwentyThreeDigits.substr(0, 20), kSignedAmountRule},
    {"27Q", Grid::Challan, cc::DateOfDeposit, "07/05/2013", "31/02/2013",
     "31/02/2013 is not a date: February 2013 has no day 31."},
    {"26Q", Grid::Challan, cc::DateOfDeposit, "07/05/2013", "31/02/2014",
     "31/02/2014 is not a date: February 2014 has no day 31."},
    {"26Q", Grid::Challan, cc::DateOfDeposit, "07/05/2013", "01/01/2101", kChallanDateRule},
    {"24Q", Grid::Challan, cc::DateOfDeposit, "07/05/2013", "7/5/2013", kChallanDateRule},
    {"27EQ", Grid::Challan, cc::TransferVoucherNo, "11021", "1102A", "Digits only. Maximum Length = 9."},
    {"26Q", Grid::Challan, cc::ChallanSerialNo, "1", "0", "Should be a whole number from 1 to 999999999"},
    {"26Q", Grid::Deductee, dc::AmountPaid, "125000", "12.345", kSignedAmountRule},
    {"27EQ", Grid::Deductee, dc::TdsAmount, "1250", kTwentyThreeDigits, kSignedAmountRule},
    {"24Q", Grid::Deductee, dc::DeducteeName, "KRISHNA CONSTRUCTIONS", std::string(76, 'K'), "Maximum Length = 75."},
    {"27Q", Grid::Deductee, col::ann27q::RateOfDeduction, "10", "100",
     "Rate should be from -99.9999 to 99.9999, with at most four decimals"},
    // A date column with a tip of its own is refused in its words, but for a
    // day that does not exist.
    {"26Q", Grid::Deductee, dc::DateOfPayment, "30/04/2013", "13/13/2014",
     "Cannot Be Future Date.Date should be of format DD/MM/YYYY eg 13/08/2005"},
    {"24Q", Grid::Deductee, dc::DateOfDeduction, "30/04/2013", "31/12/1989",
     "Cannot be Future Date.Should be of format DD/MM/YYYY eg 13/08/2005"},
    {"24Q", Grid::Salary, sc::EmployedFrom, "01/04/2013", "31/4/2013",
     "Date Should be of Format DD/MM/YYYY eg 13/08/2005"},
    {"26Q", Grid::Deductee, dc::DateOfPayment, "30/04/2013", "31/02/2014",
     "31/02/2014 is not a date: February 2014 has no day 31."},
    {"24Q", Grid::Deductee, dc::DateOfDeduction, "30/04/2013", "29/02/2014",
     "29/02/2014 is not a date: February 2014 has no day 29."},
    {"24Q", Grid::Salary, sc::EmployedFrom, "01/04/2013", "31/04/2013",
     "31/04/2013 is not a date: April 2013 has no day 31."},
    {"24Q", Grid::Salary, sc::SalaryCurrentEmployer, "840000", "84O000", kSignedAmountRule},
    {"24Q", Grid::Salary, sc::SalaryCurrentEmployer, "840000", kTwentyThreeDigits, kSignedAmountRule},
    {"24Q", Grid::Salary, sc::EmployeeName, "Anita Rao", std::string(76, 'A'), "Maximum Length = 75."},
    // The grid's check of free text and codes.
    {"26Q", Grid::Deductee, dc::DeducteeName, "KRISHNA CONSTRUCTIONS", kLongName.substr(0, 75),
     "The character ^ is not allowed"},
    {"24Q", Grid::Deductee, dc::DeducteeName, "KRISHNA CONSTRUCTIONS", "KRISHNA\nCONSTRUCTIONS",
     "Control characters are not allowed"},
    {"27Q", Grid::Deductee, dc::DeducteePan, "ABCPE1234F", "ABC E1234F", "Space not allowed"},
    {"27EQ", Grid::Deductee, dc::DeducteeRefNo, "REF1", "REF-1", "Special Characters not allowed"},
    {"27Q", Grid::Deductee, col::ann27q::Form15CaAckNo, "ACK1", "ACK\x01", "Control characters are not allowed"},
    {"26Q", Grid::Deductee, col::ann26q::Certificate197No, "C197X0001", "C197/0001", "Special Characters not allowed"},
    {"24Q", Grid::Salary, sc::EmployeeName, "Anita Rao", "Anita^Rao", "The character ^ is not allowed"},
    {"24Q", Grid::Salary, sc::EmployeeName, "Anita Rao", "Anita\tRao", "Control characters are not allowed"},
    {"24Q", Grid::Salary, sc::EmployeePan, "ABKPR1234C", "ABKPR^234C", "The character ^ is not allowed"},
};

// A regular statement of the case's form, 2013-14 Q4, with one challan, one
// deductee row linked to it and (24Q) one salary row, each made by its
// Insert Row command.
struct EditWindow : RowCommandsWindow {
  explicit EditWindow(const std::string& formNo) : RowCommandsWindow(formNo) {
    ChooseQuarter("Q4");
    Insert(form.cmdInsert1, "1");
    EXPECT_TRUE(grid().UserEdit(kRow, cc::TdsAmount, "1000"));
    Insert(form.cmdInsert2, "1");
    form.tabKep.SetTab(tabs::Annexure1);
    Pick(annexure(), kRow, dc::ChallanSerialNo, "1");
    if (formNo == "24Q") Insert(form.cmdInsert3, "1");
  }
  forms::Sheet& Of(Grid g) {
    if (g == Grid::Challan) return grid();
    return g == Grid::Deductee ? annexure() : salary();
  }
  static constexpr int kRow = forms::Sheet::kFirstDataRow;
};

TEST(RefusedEdits, LeaveTheCellAsItWas) {
  for (const RefusedEdit& c : kRefused) {
    SCOPED_TRACE(std::string(c.form) + " grid " + std::to_string(int(c.grid)) + " column " + std::to_string(c.col) +
                 ": " + c.typed);
    EditWindow w(c.form);
    forms::Sheet& g = w.Of(c.grid);
    const int row = EditWindow::kRow;
    ASSERT_TRUE(g.UserEdit(row, c.col, c.earlier));
    const CellState before = StateOf(g, row, c.col);
    ASSERT_FALSE(before.text.empty());
    int changes = 0;
    g.Change.Connect([&changes](int, int) { ++changes; });
    w.desktop.ExpectMessage(c.message);
    EXPECT_FALSE(g.UserEdit(row, c.col, c.typed));
    EXPECT_EQ(StateOf(g, row, c.col), before);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

// A code is kept in capitals as it is taken; other characters are refused
// before the cell takes anything.
TEST(RefusedEdits, ATakenCodeIsStoredInCapitals) {
  EditWindow w("26Q");
  forms::Sheet& g = w.annexure();
  ASSERT_TRUE(g.UserEdit(EditWindow::kRow, dc::DeducteePan, "abcpe1234f"));
  EXPECT_EQ(g.Text(EditWindow::kRow, dc::DeducteePan), "ABCPE1234F");
  ASSERT_TRUE(g.UserEdit(EditWindow::kRow, dc::DeducteeRefNo, "ref1"));
  EXPECT_EQ(g.Text(EditWindow::kRow, dc::DeducteeRefNo), "ref1");
}

}  // namespace
