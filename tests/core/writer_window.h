#pragma once
// The window the writer tests start from: a regular statement (Form 24Q unless
// named) on a fixed day, the particulars filled, and helpers that run a record writer into
// memory. Expected lines in the tests are written by hand from the record
// layouts, never produced by the writers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "SampleStatement.h"
#include "year_window.h"
#include "model/Columns.h"
#include "writer/Records.h"

namespace kep::test {

// An expected upload file of tests/data/golden/ (see the README there), as
// bytes.
inline std::string GoldenFile(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(KEP_TEST_DATA) / "golden" / name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "no golden file " << name;
  return ReadFile(path);
}

struct WriterWindow : YearWindow {
  explicit WriterWindow(const std::string& year = "2013-2014", const std::string& quarter = "Q4",
                        const std::string& formNo = "24Q")
      : YearWindow(formNo) {
    desktop.SetToday(std::chrono::year_month_day{std::chrono::year{2015}, std::chrono::month{5}, std::chrono::day{7}});
    ChooseYear(year);
    ChooseQuarter(quarter);
  }

  // The particulars every batch header of these tests carries: the sample
  // statement's, the deductor's name typed with stray blanks around it, which
  // every writer trims.
  void FillParticulars() {
    ASSERT_EQ(sample::FillParticulars(form), "") << "took no text";
    form.txtName.SetText("  ACME  TRADERS ");
  }

  // Sets a row of a grid from (column, text) pairs, growing the grid as needed.
  static void SetRow(forms::Sheet& grid, int row, std::initializer_list<std::pair<int, const char*>> cells) {
    if (grid.MaxRows() < row) grid.SetMaxRows(row);
    for (const auto& [c, text] : cells) grid.SetText(row, c, text);
  }

  // Adds at the bottom of the challan, deductee and salary grids rows of each
  // kind the pre-creation checks pass over as empty (nothing but column 1
  // filled): a deductee row holding only the serial of each challan row of the
  // grid, a challan and a salary row holding only a serial, and in each grid a
  // row holding nothing. A file must come out as without them.
  void AddRowsTheChecksSkip() {
    forms::Sheet& challans = form.sprChallan;
    std::vector<std::string> serials;
    for (int r = forms::Sheet::kFirstDataRow; r <= challans.MaxRows(); ++r)
      if (!challans.TextView(r, col::challan::ChallanSerialNo).empty())
        serials.emplace_back(challans.TextView(r, col::challan::ChallanSerialNo));
    forms::Sheet& deductees = Annexure();
    for (const std::string& serial : serials) AddRow(deductees, serial);
    AddRow(deductees, "");
    AddRow(challans, "98");
    AddRow(challans, "");
    AddRow(form.sprSalary, "99");
    AddRow(form.sprSalary, "");
  }
  static void AddRow(forms::Sheet& grid, const std::string& column1) {
    grid.SetMaxRows(grid.MaxRows() + 1);
    grid.SetText(grid.MaxRows(), 1, column1);
  }

  // What a record writer writes, run on an in-memory stream.
  std::string Written(const std::function<bool(basCreateFile::RecordWriter&)>& write, bool expected = true) {
    std::ostringstream out;
    {
      basCreateFile::RecordWriter writer(out);
      EXPECT_EQ(write(writer), expected);
      if (writer.IsOpen()) writer.Flush();
    }
    return out.str();
  }
};

}  // namespace kep::test
