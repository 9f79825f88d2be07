// Typing into the grids as a person does: real mouse clicks on a cell, then
// keys at an ordinary typing speed, every event going through the window as
// the platform would deliver it. Whatever clicks came before (one click, a
// second click on the current cell, a double click), every key typed must
// reach the cell.

#include <QClipboard>
#include <QGuiApplication>
#include <iterator>
#include <string>

#include "GridPerson.h"
#include "model/Columns.h"

namespace {

namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sal = kep::col::salary;
using kep::test::Clicks;

// A Form 24Q statement of the fourth quarter: seven rows in each grid.
class GridTypingTest : public kep::test::GridPersonTest {
 protected:
  GridTypingTest() {
    Start("24Q", "2013-2014", "Q4");
    Insert(kep::tabs::Challan, form.cmdInsert1, "7");
    Insert(kep::tabs::Annexure1, form.cmdInsert2, "7");
    Insert(kep::tabs::Annexure2, form.cmdInsert3, "7");
  }
};

struct TypedCell {
  const char* name;
  int tab;
  forms::Sheet kep::frmKep::*sheet;
  int col;
  const char* typed;
  const char* stored;
};

const TypedCell kTypedCells[] = {
    {"challan amount", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "123456", "123456.00"},
    {"challan list", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::BookEntry, "N", "No"},
    {"deductee name", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DeducteeName, "ABCDEFGHIJKL",
     "ABCDEFGHIJKL"},
    {"salary amount", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::SalaryCurrentEmployer, "840000",
     "840000.00"},
    {"salary list", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployeeCategory, "Se", "Senior Citizen"},
    // A date typed as its eight digits gets its slashes as it is typed.
    {"challan date as digits", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "07052013",
     "07/05/2013"},
    {"deductee date with slashes", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DateOfPayment,
     "30/04/2013", "30/04/2013"},
    {"salary date as digits", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployedFrom, "01042013",
     "01/04/2013"},
};

// Each cell in its own row for each way of clicking (rows 3, 5 and 7: Enter
// moves down a row), so that every try starts on a cell that is not the
// current one. The keys follow the second click on the current cell as soon
// as the window has handled it, within the double-click interval, as they do
// when a person types.
TEST_F(GridTypingTest, EveryKeyTypedAfterClicksReachesTheCell) {
  for (const TypedCell& cell : kTypedCells) {
    for (Clicks clicks : {Clicks::One, Clicks::AgainOnCurrent, Clicks::Double}) {
      SCOPED_TRACE(std::string(cell.name) + ", clicks " + std::to_string(static_cast<int>(clicks)));
      ShowTab(cell.tab);
      forms::Sheet& sheet = form.*cell.sheet;
      const int row = 3 + 2 * static_cast<int>(clicks);
      ClickCell(sheet, row, cell.col, clicks);
      Type(cell.typed);
      PressKey(Qt::Key_Return);
      EXPECT_EQ(sheet.Text(row, cell.col), cell.stored);
    }
  }
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

constexpr const char* kAmountRule = "Amount should be from 0.00 to 999999999999.99, with at most two decimals";
constexpr const char* kChallanDateRule =
    "Date should be of format DD/MM/YYYY eg 13/08/2005, from 01/01/1900 to 31/12/2100";
constexpr const char* kDeducteeDateTip = "Cannot Be Future Date.Date should be of format DD/MM/YYYY eg 13/08/2005";
constexpr const char* kSalaryDateTip = "Date Should be of Format DD/MM/YYYY eg 13/08/2005";

// An entry refused as a whole when the edit ends: the cell keeps what it held
// and a message says what the column takes. The keys the editor drops as they
// are typed (the amount's digits past its length) go without a word.
struct RefusedEntry {
  const char* name;
  int tab;
  forms::Sheet kep::frmKep::*sheet;
  int col;
  const char* earlier;
  const char* typed;
  const char* message;
};

const RefusedEntry kRefusedEntries[] = {
    {"challan date", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "07/05/2013", "31022014",
     "31/02/2014 is not a date: February 2014 has no day 31."},
    {"challan date cut short", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "07/05/2013",
     "3102201", kChallanDateRule},
    {"challan amount of 23 digits", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "15000.00",
     "99999999999999999999999", kAmountRule},
    {"deductee date", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DateOfPayment, "30/04/2013",
     "31022014", "31/02/2014 is not a date: February 2014 has no day 31."},
    {"deductee date out of range", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DateOfPayment,
     "30/04/2013", "31121989", kDeducteeDateTip},
    {"salary date", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployedTo, "31/03/2014", "31/04/2014",
     "31/04/2014 is not a date: April 2014 has no day 31."},
    {"salary date cut short", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployedTo, "31/03/2014", "31/0",
     kSalaryDateTip},
};

TEST_F(GridTypingTest, AnEntryRefusedWhenTheEditEndsIsTold) {
  for (const RefusedEntry& cell : kRefusedEntries) {
    SCOPED_TRACE(cell.name);
    ShowTab(cell.tab);
    forms::Sheet& sheet = form.*cell.sheet;
    sheet.SetText(4, cell.col, cell.earlier);
    ClickCell(sheet, 4, cell.col);
    Type(cell.typed);
    desktop.ExpectMessage(cell.message);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(sheet.Text(4, cell.col), cell.earlier);
    EXPECT_TRUE(desktop.AllExpectationsMet());
  }
}

// Ctrl+V on a cell that is not being edited: the first cell of what the
// clipboard holds goes in as if typed there and the edit ended, through the
// same filter (a letter in a bank code is dropped, a date's slashes come as
// typed), the same checks and the same messages.
struct PastedCell {
  const char* name;
  int tab;
  forms::Sheet kep::frmKep::*sheet;
  int col;
  const char* earlier;
  const char* clipboard;
  const char* stored;
  const char* message;  // nullptr: taken without one
};

const PastedCell kPastedCells[] = {
    {"amount", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "", "1234.5\n", "1234.50", nullptr},
    {"date as digits", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "", "07052013",
     "07/05/2013", nullptr},
    {"bank code with a letter", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::BsrCode, "", "05103O8", "051038",
     nullptr},
    {"list item", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::BookEntry, "", "No", "No", nullptr},
    {"first cell of a block", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DeducteeName, "",
     "KRISHNA\tCONSTRUCTIONS\r\n", "KRISHNA", nullptr},
    {"over an amount", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "15000.00", "250", "250.00",
     nullptr},
    // Characters the filter drops, every one of them: the cell keeps its text.
    {"letters over an amount", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "15000.00", "abc",
     "15000.00", nullptr},
    {"nothing to paste", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployeeName, "Anita Rao", "",
     "Anita Rao", nullptr},
    {"impossible date", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "07/05/2013", "31022014",
     "07/05/2013", "31/02/2014 is not a date: February 2014 has no day 31."},
    {"date cut short", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::DateOfDeposit, "07/05/2013", "0705",
     "07/05/2013", kChallanDateRule},
    {"amount of 23 digits", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::SalaryCurrentEmployer, "",
     "99999999999999999999999", "",
     "Amount should be from -999999999999.99 to 999999999999.99, with at most two decimals"},
    {"name with a caret", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DeducteeName, "", "A^B", "",
     "The character ^ is not allowed"},
};

TEST_F(GridTypingTest, CtrlVPastesAsTyping) {
  for (std::size_t i = 0; i < std::size(kPastedCells); ++i) {
    const PastedCell& cell = kPastedCells[i];
    SCOPED_TRACE(cell.name);
    const int row = 3 + static_cast<int>(i % 7);
    ShowTab(cell.tab);
    forms::Sheet& sheet = form.*cell.sheet;
    sheet.SetText(row, cell.col, cell.earlier);
    ClickCell(sheet, row, cell.col);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(cell.clipboard));
    if (cell.message) desktop.ExpectMessage(cell.message);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet.Text(row, cell.col), cell.stored);
    // No editor is left open: the grid itself keeps the focus.
    EXPECT_EQ(QApplication::focusWidget(), View(sheet));
    EXPECT_TRUE(desktop.AllExpectationsMet());
  }
}

}  // namespace
