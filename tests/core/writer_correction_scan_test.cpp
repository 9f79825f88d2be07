// The correction scan without a window: which rows of the challan, deductee
// and salary grids go into which batch, with the batches' totals, or the row
// that refuses the correction.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "forms/Sheet.h"
#include "model/Columns.h"
#include "writer/CorrectionScan.h"

using namespace kep;
using namespace kep::writer;

namespace {

namespace ch = col::challan;
namespace dd = col::ann26q;
namespace sal = col::salary;

struct Grids {
  forms::Sheet challans{"sprChallan", 34};
  forms::Sheet deductees{"sprAnnexure26Q", 45};
  forms::Sheet salaries{"sprSalary", 36};

  // A challan row: serial, mode and deposit.
  void Challan(const char* serial, const char* mode, const char* deposited) {
    Add(challans, {{ch::ChallanSerialNo, serial}, {ch::ChallanUpdateMode, mode}, {ch::TotalTaxDeposited, deposited}});
  }
  // A deductee row: its challan's serial, mode, PAN as filed and now.
  void Deductee(const char* serial, const char* mode, const char* filedPan = "ABCPK1234L",
                const char* pan = "ABCPK1234L") {
    Add(deductees, {{dd::ChallanSerialNo, serial}, {dd::DeducteeUpdateMode, mode}, {dd::LastDeducteePan, filedPan},
                    {dd::DeducteePan, pan}, {dd::DeducteeName, "X"}});
  }
  void Salary(const char* mode, const char* gross) {
    Add(salaries, {{sal::SalarySerialNo, "1"}, {sal::SalaryUpdateMode, mode}, {sal::GrossTotalIncome, gross}});
  }
  static void Add(forms::Sheet& g, std::initializer_list<std::pair<int, const char*>> cells) {
    const int row = g.MaxRows() + 1;
    g.SetMaxRows(row);
    for (const auto& [c, text] : cells) g.SetText(row, c, text);
  }

  std::variant<CorrectionScan, ScanRefusal> Scan(bool particularsChanged = false, bool withSalaries = false) {
    return ScanCorrection(challans, deductees, withSalaries ? &salaries : nullptr, particularsChanged);
  }
};

std::vector<int> Rows(const std::vector<PanUpdateRow>& rows) {
  std::vector<int> out;
  for (const PanUpdateRow& r : rows) out.push_back(r.row);
  return out;
}

// Challans 1 to 4 in rows 3 to 6: 1 as filed, 2 updated alone, 3 updated
// with a changed deductee, 4 added. The C3 challans go by serial whatever
// the order of their rows; the C5 challans by their first PAN-updated row.
TEST(CorrectionScan, RowsGoToTheirBatches) {
  Grids g;
  g.Challan("1", "", "100.00");
  g.Challan("2", "Update", "200.00");
  g.Challan("3", "Update", "300.00");
  g.Challan("4", "Add", "400.00");
  g.Deductee("3", "Update");                                  // row 3: C3 under challan 3
  g.Deductee("1", "Delete");                                  // row 4: C3 under challan 1
  g.Deductee("3", "PAN Update");                              // row 5: C5 only
  g.Deductee("1", "Update", "AAAPZ9999Q", "ABCPK1234L");      // row 6: a real PAN changed: C5 and C3
  g.Deductee("1", "Update", "PANNOTAVBL", "ABCPK1234L");      // row 7: a status word replaced: C3 only
  g.Deductee("4", "Add");                                     // row 8: with its added challan
  g.Deductee("1", "");                                        // row 9: as filed
  auto result = g.Scan(/*particularsChanged=*/true);
  ASSERT_TRUE(std::holds_alternative<CorrectionScan>(result));
  const CorrectionScan& s = std::get<CorrectionScan>(result);

  EXPECT_FALSE(s.c1);  // carried by the C2 and C3 batch headers
  EXPECT_EQ(s.c5Challans, (std::vector<int>{5, 3}));
  ASSERT_EQ(s.c5Deductees.size(), 2u);
  EXPECT_EQ(Rows(s.c5Deductees[0]), (std::vector<int>{5}));
  EXPECT_FALSE(s.c5Deductees[0][0].implicit);
  EXPECT_EQ(Rows(s.c5Deductees[1]), (std::vector<int>{6}));
  EXPECT_TRUE(s.c5Deductees[1][0].implicit);
  EXPECT_EQ(s.c2Challans, (std::vector<int>{4}));
  EXPECT_EQ(s.c2Total, 20000);
  ASSERT_EQ(s.c3.size(), 2u);
  EXPECT_EQ(s.c3[0].challanRow, 3);
  EXPECT_EQ(s.c3[0].deductees, (std::vector<int>{4, 6, 7}));
  EXPECT_EQ(s.c3[1].challanRow, 5);
  EXPECT_EQ(s.c3[1].deductees, (std::vector<int>{3}));
  EXPECT_EQ(s.c3Updated, (std::vector<char>{0, 1}));
  EXPECT_EQ(s.c3Total, 40000);
  EXPECT_EQ(s.c9Challans, (std::vector<int>{6}));
  EXPECT_EQ(s.c9Total, 40000);
  EXPECT_TRUE(s.c4Salaries.empty());
  EXPECT_EQ(s.Batches(), 4);
}

// The deductor's particulars alone make a C1 batch; the salary rows make C4
// (the gross counting the deleted rows) and the end of C5.
TEST(CorrectionScan, DeductorAndSalaryBatches) {
  Grids g;
  g.Challan("1", "", "100.00");
  g.Deductee("1", "");
  g.Salary("Add", "1000.00");
  g.Salary("PAN Update", "7.00");
  g.Salary("Delete", "250.50");
  g.Salary("", "9.00");
  auto result = g.Scan(/*particularsChanged=*/true, /*withSalaries=*/true);
  const CorrectionScan& s = std::get<CorrectionScan>(result);
  EXPECT_TRUE(s.c1);
  EXPECT_EQ(s.c4Salaries, (std::vector<int>{3, 5}));
  EXPECT_EQ(s.c4Deleted, (std::vector<char>{0, 1}));
  EXPECT_EQ(s.c4Gross, 125050);
  EXPECT_EQ(s.c5Salaries, (std::vector<int>{4}));
  EXPECT_TRUE(s.c5Challans.empty());
  EXPECT_EQ(s.Batches(), 3);

  Grids nothing;
  nothing.Challan("1", "", "100.00");
  nothing.Deductee("1", "");
  EXPECT_EQ(std::get<CorrectionScan>(nothing.Scan()).Batches(), 0);
}

// Serials match as numbers, and a serial held by two challan rows is its
// first row's.
TEST(CorrectionScan, OneChallanPerSerialNumber) {
  Grids g;
  g.Challan("1", "", "100.00");
  g.Challan("2", "", "200.00");
  g.Challan("01", "", "999.00");
  g.Deductee(" 1", "Delete");
  g.Deductee("002", "PAN Update");
  g.Deductee("1", "Update");
  auto result = g.Scan();
  const CorrectionScan& s = std::get<CorrectionScan>(result);
  ASSERT_EQ(s.c3.size(), 1u);
  EXPECT_EQ(s.c3[0].challanRow, 3);
  EXPECT_EQ(s.c3[0].deductees, (std::vector<int>{3, 5}));
  EXPECT_EQ(s.c3Total, 10000);
  EXPECT_EQ(s.c5Challans, (std::vector<int>{4}));
}

// A change under no challan, and a filed row under an added challan, refuse
// the correction, naming the row.
TEST(CorrectionScan, RowsThatFitNoBatchAreRefused) {
  struct Case {
    const char* serial;
    const char* mode;
    const char* message;
  };
  const Case cases[] = {
      {"7", "PAN Update",
       "Deductee record 2 refers to Challan Serial No. 7, which is not among the challans of the statement. Please "
       "select the challan it belongs to."},
      {"", "Delete", "Deductee record 2 has no Challan Serial No. Please select the challan it belongs to."},
      {"2", "Update",
       "Deductee record 2 is marked \"Update\", but its challan (Challan Serial No. 2) is added in this correction: "
       "a deductee of an added challan can only be added."},
  };
  for (const Case& c : cases) {
    Grids g;
    g.Challan("1", "", "100.00");
    g.Challan("2", "Add", "200.00");
    g.Deductee("1", "Delete");
    g.Deductee(c.serial, c.mode);
    auto result = g.Scan();
    ASSERT_TRUE(std::holds_alternative<ScanRefusal>(result)) << c.message;
    EXPECT_EQ(std::get<ScanRefusal>(result).row, 4);
    EXPECT_EQ(std::get<ScanRefusal>(result).message, c.message);
  }
}

// The index reads each deductee row once, in grid order, for whoever needs
// more of it than its serial; the empty rows at the bottom are not read.
TEST(StatementIndex, EachDeducteeRowIsReadOnceInGridOrder) {
  Grids g;
  g.Challan("1", "", "100.00");
  g.Challan("2", "", "200.00");
  g.Deductee("2", "Add");
  g.Deductee("01", "");
  g.Deductee("9", "Delete");
  g.deductees.SetMaxRows(g.deductees.MaxRows() + 3);  // empty rows at the bottom
  std::vector<std::pair<int, std::string>> read;
  const StatementIndex index(g.challans, g.deductees, SerialMatch::Number,
                             [&](int row, const forms::Sheet::RowTexts& texts) {
                               read.emplace_back(row, std::string(texts[dd::DeducteeUpdateMode]));
                             });
  EXPECT_EQ(read, (std::vector<std::pair<int, std::string>>{{3, "Add"}, {4, ""}, {5, "Delete"}}));
  EXPECT_EQ(index.ChallanRowOf(3), 4);
  EXPECT_EQ(index.ChallanRowOf(4), 3);
  EXPECT_EQ(index.ChallanRowOf(5), 0);
}

}  // namespace
