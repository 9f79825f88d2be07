#pragma once
// The window the year-rule tests start from: loaded on a fixed day, a form
// chosen and "Click to Continue " pressed, so that every year choice rebuilds
// the quarter list (and shows "Please select quarter." on the fixed day for
// every year up to 2014-15).

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace kep::test {

// The financial years the tables run over.
inline const std::vector<std::string> kYears = {"2009-2010", "2010-2011", "2011-2012",
                                                "2012-2013", "2013-2014", "2014-2015"};
inline const std::vector<std::string> kForms = {"24Q", "26Q", "27Q", "27EQ"};

inline std::string Join(std::initializer_list<const char*> items) {
  std::string text;
  bool first = true;
  for (const char* item : items) {
    if (!first) text += '\t';
    text += item;
    first = false;
  }
  return text;
}

struct YearWindow {
  explicit YearWindow(const std::string& formNo = "26Q",
                      std::chrono::year_month_day today = std::chrono::year_month_day{
                          std::chrono::year{2015}, std::chrono::month{5}, std::chrono::day{10}}) {
    desktop.SetToday(today);
    form.FormLoad();
    EXPECT_TRUE(form.cboform.SetText(formNo)) << formNo;
    form.cmdok.Press();
  }

  // Chooses a year (or "Select"), answering the quarter rules' message.
  void ChooseYear(const std::string& year) {
    if (year != "Select") desktop.ExpectMessage("Please select quarter.");
    ASSERT_TRUE(form.cboFinYr.SetText(year)) << year;
    ASSERT_EQ(form.cboFinYr.Text(), year);
  }

  void ChooseQuarter(const std::string& quarter) { ASSERT_TRUE(form.cboQuarter.SetText(quarter)) << quarter; }

  // Appends `count` data rows to a grid; returns the first new row.
  static int AddRows(forms::Sheet& grid, int count) {
    const int first = grid.MaxRows() + 1;
    grid.SetMaxRows(grid.MaxRows() + count);
    return first;
  }

  forms::Sheet& Annexure() { return *form.AnnexureOf(form.cboform.Text()); }

  ScriptedDesktop desktop;
  KepWindow form{desktop};
};

// A cell's state in one line, so that a table of expectations reads well.
struct CellState {
  bool locked;
  forms::Colour colour;
  std::string text;
  bool operator==(const CellState&) const = default;
};

inline CellState StateOf(const forms::Sheet& grid, int row, int col) {
  return {grid.Lock(row, col), grid.BackColor(row, col), grid.Text(row, col)};
}

inline void PrintTo(const CellState& c, std::ostream* os) {
  *os << (c.locked ? "locked" : "open") << " colour " << std::hex << c.colour << std::dec << " \"" << c.text << "\"";
}

inline CellState Open(std::string text) { return {false, forms::colours::White, std::move(text)}; }
inline CellState Closed(std::string text) { return {true, forms::colours::LockedCell, std::move(text)}; }

}  // namespace kep::test
