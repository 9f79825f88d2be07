// A deductee row filled from its challan: by row (the pass on entering
// Annexure I) and by serial (a serial picked in column 1, an imported row).
// The copied columns by form and year, which challan row a repeated serial
// gives, a serial no challan carries, a challan amount that is not a number,
// and the reason lists the fill and the row's section give column 26.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/DeducteeFromChallan.h"
#include "model/Columns.h"
#include "model/ReasonLists.h"
#include "window/frmKep.h"
#include "year_window.h"

namespace {

using kep::test::YearWindow;
namespace col = kep::col;
namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace gf = kep::basGlobalFunctions;
namespace tabs = kep::tabs;

enum class Family { ByRow, BySerial };

const char* Name(Family f) { return f == Family::ByRow ? "by row" : "by serial"; }

// One challan's cells as the challan grid shows them.
struct Challan {
  std::string serial = "1";
  std::string section = "194C";
  std::string tds = "1000.00";
  std::string surcharge;
  std::string cess = "30.50";
  std::string interest;
  std::string fee = "200.00";
  std::string other = "5.00";
  std::string total = "1235.50";
  std::string bsr = "0510308";
  std::string date = "05/06/2013";
  std::string voucher = "12345";
};

struct FillWindow : YearWindow {
  FillWindow(const std::string& formNo, const std::string& year) : YearWindow(formNo) { ChooseYear(year); }

  forms::Sheet& grid() { return Annexure(); }

  int AddChallan(const Challan& c) {
    forms::Sheet& g = form.sprChallan;
    const int r = AddRows(g, 1);
    g.SetText(r, cc::ChallanSerialNo, c.serial);
    g.SetText(r, cc::ChallanSectionCode, c.section);
    g.SetText(r, cc::TdsAmount, c.tds);
    g.SetText(r, cc::SurchargeAmount, c.surcharge);
    g.SetText(r, cc::CessAmount, c.cess);
    g.SetText(r, cc::InterestAmount, c.interest);
    g.SetText(r, cc::FeeAmount, c.fee);
    g.SetText(r, cc::OtherAmount, c.other);
    g.SetText(r, cc::TotalTaxDeposited, c.total);
    g.SetText(r, cc::BsrCode, c.bsr);
    g.SetText(r, cc::DateOfDeposit, c.date);
    g.SetText(r, cc::TransferVoucherNo, c.voucher);
    return r;
  }

  // A deductee row naming challan `serial`, with its own section in column 6.
  int AddDeductee(const std::string& serial, const std::string& section = "194A") {
    const int r = AddRows(grid(), 1);
    grid().SetText(r, dc::ChallanSerialNo, serial);
    grid().SetText(r, dc::SectionCode, section);
    return r;
  }

  // Runs the fill of `family` on `row`; the by-row family as entering
  // Annexure I runs it.
  bool Fill(Family family, int row) {
    if (family == Family::ByRow) {
      form.tabKep.SetTab(tabs::Annexure1);
      return form.tabKep.Tab() == tabs::Annexure1;
    }
    const std::string serial = grid().Text(row, dc::ChallanSerialNo);
    const std::string formNo = form.cboform.Text();
    const std::string rowText = std::to_string(row);
    if (formNo == "24Q") return gf::funFillDeducteeFromChallan24Q(form, rowText, serial);
    if (formNo == "26Q") return gf::funFillDeducteeFromChallan26Q(form, rowText, serial);
    if (formNo == "27Q") return gf::funFillDeducteeFromChallan27Q(form, rowText, serial);
    return gf::funFillDeducteeFromChallan27EQ(form, rowText, serial);
  }

  std::vector<std::string> Columns3To10(int row) {
    std::vector<std::string> texts;
    for (int c = dc::BsrCode; c <= dc::AllocationTotal; ++c) texts.push_back(grid().Text(row, c));
    return texts;
  }
};

constexpr Family kFamilies[] = {Family::ByRow, Family::BySerial};

// ---- the copied columns --------------------------------------------------------------

TEST(DeducteeFill, CopiesTheChallanByFormAndYear) {
  struct Case {
    const char* form;
    const char* year;
    const char* challanSection;
    const char* column6;  // after the fill; the row's own section is "194A"
  };
  const Case cases[] = {
      // Before 2013-14 the row takes the challan's section; Form 24Q writes
      // nothing for a challan still on "Select", the others copy it.
      {"24Q", "2012-2013", "192", "192"},
      {"24Q", "2012-2013", "Select", ""},
      {"26Q", "2012-2013", "Select", "Select"},
      {"27Q", "2011-2012", "Select", "Select"},
      {"27EQ", "2012-2013", "Select", "Select"},
      {"26Q", "2009-2010", "94C", "94C"},
      // From 2013-14 on column 6 is the deductee's own section.
      {"24Q", "2013-2014", "192", "194A"},
      {"26Q", "2013-2014", "94C", "194A"},
      {"27Q", "2014-2015", "195", "194A"},
      {"27EQ", "2013-2014", "6CE", "194A"},
  };
  for (const Case& c : cases) {
    for (Family family : kFamilies) {
      SCOPED_TRACE(testing::Message() << c.form << " " << c.year << " " << c.challanSection << " " << Name(family));
      FillWindow w(c.form, c.year);
      Challan challan;
      challan.section = c.challanSection;
      w.AddChallan(challan);
      const int row = w.AddDeductee("1");
      ASSERT_TRUE(w.Fill(family, row));
      // Column 7 is TDS + surcharge + cess (an empty surcharge counts as 0);
      // 8 and 9 copy interest and "other" as shown (the fee is not
      // allocated); 10 is the challan's total, fee included.
      const std::vector<std::string> expected = {"0510308", "05/06/2013", "12345", c.column6,
                                                 "1030.50", "",           "5.00",  "1235.50"};
      EXPECT_EQ(w.Columns3To10(row), expected);
    }
  }
}

TEST(DeducteeFill, RepeatedSerialUpperByRowLowerBySerial) {
  for (const char* form : {"24Q", "26Q", "27Q", "27EQ"}) {
    for (Family family : kFamilies) {
      SCOPED_TRACE(testing::Message() << form << " " << Name(family));
      FillWindow w(form, "2013-2014");
      Challan upper;
      upper.bsr = "1111111";
      Challan lower;
      lower.bsr = "2222222";
      w.AddChallan(upper);
      w.AddChallan(lower);
      const int row = w.AddDeductee("1");
      ASSERT_TRUE(w.Fill(family, row));
      EXPECT_EQ(w.grid().Text(row, dc::BsrCode), family == Family::ByRow ? "1111111" : "2222222");
    }
  }
}

// A serial no challan carries, exactly compared, leaves the row as it was:
// the by-row pass goes on, the by-serial member answers False.
TEST(DeducteeFill, UnknownSerialLeavesTheRow) {
  for (const char* serial : {"5", "3", "9"}) {
    for (Family family : kFamilies) {
      SCOPED_TRACE(testing::Message() << serial << " " << Name(family));
      FillWindow w("26Q", "2013-2014");
      Challan c;
      c.serial = "05";
      w.AddChallan(c);
      c.serial = "5 ";
      w.AddChallan(c);
      c.serial = "1";
      w.AddChallan(c);  // row 5, where "serial + 2" points for serial 3
      const int row = w.AddDeductee(serial);
      w.grid().SetText(row, dc::BsrCode, "keep");
      w.grid().SetText(row, dc::TdsToAllocate, "7.00");
      EXPECT_EQ(w.Fill(family, row), family == Family::ByRow);
      EXPECT_EQ(w.grid().Text(row, dc::BsrCode), "keep");
      EXPECT_EQ(w.grid().Text(row, dc::TdsToAllocate), "7.00");
    }
  }
}

TEST(DeducteeFill, ByRowIgnoresAChallanRowOutsideTheGrid) {
  FillWindow w("24Q", "2013-2014");
  w.AddChallan(Challan{});
  const int row = w.AddDeductee("1");
  for (long challanRow : {0L, 2L, 4L, 99L}) {
    EXPECT_TRUE(gf::funFillDeducteeFromChallanRow24Q(w.form, row, gf::ChallanRow{challanRow}));
    EXPECT_EQ(w.grid().Text(row, dc::BsrCode), "");
  }
}

TEST(DeducteeFill, BySerialRefusesARowThatIsNotADataRow) {
  FillWindow w("27Q", "2013-2014");
  w.AddChallan(Challan{});
  const int row = w.AddDeductee("1");
  for (const std::string& text : std::vector<std::string>{"", "x", "2", "3.0", " 3", std::to_string(row + 1)})
    EXPECT_FALSE(gf::funFillDeducteeFromChallan27Q(w.form, text, "1")) << text;
  EXPECT_TRUE(gf::funFillDeducteeFromChallan27Q(w.form, std::to_string(row), "1"));
}

// A challan amount that is not a number: the by-row member says so, the
// by-serial member answers False without a word. The row is not half filled
// either way.
TEST(DeducteeFill, AmountThatIsNotANumberLeavesTheRow) {
  for (Family family : kFamilies) {
    SCOPED_TRACE(Name(family));
    FillWindow w("27EQ", "2013-2014");
    Challan c;
    c.cess = "3O.50";
    w.AddChallan(c);
    const int row = w.AddDeductee("1");
    if (family == Family::ByRow) {
      w.desktop.ExpectMessage("MSG00000 : 13 : Type mismatch");
      EXPECT_FALSE(gf::funFillDeducteeFromChallanRow27EQ(w.form, row, gf::ChallanRow{forms::Sheet::kFirstDataRow}));
    } else {
      EXPECT_FALSE(w.Fill(family, row));
    }
    EXPECT_EQ(w.grid().Text(row, dc::BsrCode), "");
    EXPECT_EQ(w.grid().Text(row, dc::TdsToAllocate), "");
    if (family == Family::ByRow) {
      ASSERT_FALSE(w.desktop.Messages().empty());
      EXPECT_EQ(w.desktop.Messages().back().title, " ");
      EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
    }
  }
}

// ---- the reason lists ---------------------------------------------------------------

const std::string kB15 = "B - In case of 15G/15H";

std::string List(std::initializer_list<std::string> items) {
  std::string list;
  for (const std::string& item : items) list += "\t" + item;
  return list;
}

TEST(DeducteeFill, ReasonListsByFormYearSectionAndFamily) {
  struct Case {
    const char* form;
    const char* year;
    Family family;
    const char* section;  // the challan's before 2013-14, the row's own after
    const char* before;
    std::string list;  // "-" for a list the fill leaves alone
    const char* after;
  };
  const std::string all26 = List({"A", kB15, "C", "Y", "T", "S", "Z"});
  const Case cases[] = {
      // Form 24Q: the same list every year from 2010-11, the choice kept.
      {"24Q", "2013-2014", Family::ByRow, "192", "C", List({"A", "B", "C"}), "C"},
      {"24Q", "2010-2011", Family::BySerial, "192", "B", List({"A", "B", "C"}), "B"},
      {"24Q", "2009-2010", Family::ByRow, "192", "C", List({"A", "B"}), ""},
      {"24Q", "2009-2010", Family::BySerial, "192", "A", List({"A", "B"}), "A"},
      // Form 26Q by row, from 2013-14 on by the row's own section.
      {"26Q", "2013-2014", Family::ByRow, "94C", "S", List({"A", kB15, "C", "Y", "T", "Z"}), "S"},
      {"26Q", "2013-2014", Family::ByRow, "94F", "Y", List({"A", kB15, "C", "Z"}), ""},
      {"26Q", "2013-2014", Family::ByRow, "194", "T", List({"A", kB15, "C", "Y", "Z"}), ""},
      {"26Q", "2013-2014", Family::ByRow, "197", "S", List({"A", kB15, "C", "Y", "S", "Z"}), "S"},
      {"26Q", "2014-2015", Family::ByRow, "Select", "A", List({"A", kB15, "C", "Y", "Z"}), ""},
      // ... before 2013-14 by the challan's section; Z goes first of all.
      {"26Q", "2012-2013", Family::ByRow, "94J", "S", List({"A", kB15, "C", "Y", "S"}), "S"},
      {"26Q", "2011-2012", Family::ByRow, "94J", "S", List({"A", kB15, "C", "Y"}), ""},
      {"26Q", "2012-2013", Family::ByRow, "94C", "Z", List({"A", kB15, "C", "Y", "T"}), ""},
      {"26Q", "2010-2011", Family::ByRow, "94F", "T", List({"A", kB15, "C"}), ""},
      {"26Q", "2010-2011", Family::ByRow, "194C", "C", List({"A", kB15, "C", "Y"}), "C"},
      // ... and before 2010-11 the short list.
      {"26Q", "2009-2010", Family::ByRow, "94A", "A", List({"A", kB15}), "A"},
      {"26Q", "2009-2010", Family::ByRow, "94A", "T", List({"A", kB15}), ""},
      {"26Q", "2009-2010", Family::ByRow, "94C", "Y", List({"A", kB15}), ""},
      // Form 26Q by serial: only 2010-11 to 2012-13 are touched.
      {"26Q", "2011-2012", Family::BySerial, "94J", "Y", List({"A", kB15, "C", "Y"}), "Y"},
      {"26Q", "2012-2013", Family::BySerial, "94J", "S", List({"A", kB15, "C", "Y", "S"}), "S"},
      {"26Q", "2011-2012", Family::BySerial, "94C", "T", List({"A", kB15, "C", "Y", "T"}), "T"},
      {"26Q", "2011-2012", Family::BySerial, "94F", "Y", List({"A", kB15, "C"}), ""},
      {"26Q", "2011-2012", Family::BySerial, "194C", "T", List({"A", kB15, "C", "Y"}), ""},
      {"26Q", "2013-2014", Family::BySerial, "194C", "T", "-", "T"},
      {"26Q", "2009-2010", Family::BySerial, "94A", "T", "-", "T"},
      // Form 27Q: S only for section 195, from 2012-13 on.
      {"27Q", "2013-2014", Family::ByRow, "195", "S", List({"A", "B", "C", "S"}), "S"},
      {"27Q", "2013-2014", Family::BySerial, "96A", "S", List({"A", "B", "C"}), ""},
      {"27Q", "2013-2014", Family::ByRow, "Select", "B", List({"A", "B", "C"}), ""},
      {"27Q", "2012-2013", Family::BySerial, "195", "S", List({"A", "B", "C", "S"}), "S"},
      {"27Q", "2011-2012", Family::ByRow, "195", "S", List({"A", "B", "C"}), ""},
      {"27Q", "2011-2012", Family::BySerial, "195", "C", List({"A", "B", "C"}), "C"},
      // ... before 2010-11 the pass empties an S, the pick leaves it.
      {"27Q", "2009-2010", Family::ByRow, "195", "S", List({"A", "B"}), ""},
      {"27Q", "2009-2010", Family::BySerial, "195", "S", List({"A", "B"}), "S"},
      {"27Q", "2009-2010", Family::BySerial, "195", "C", List({"A", "B"}), ""},
      // Form 27EQ: never touched.
      {"27EQ", "2013-2014", Family::ByRow, "6CE", "T", "-", "T"},
      {"27EQ", "2009-2010", Family::BySerial, "6CE", "T", "-", "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year << " " << Name(c.family) << " " << c.section << " "
                                    << c.before);
    FillWindow w(c.form, c.year);
    Challan challan;
    challan.section = c.section;
    w.AddChallan(challan);
    const int row = w.AddDeductee("1", c.section);
    w.grid().SetComboList(row, dc::ReasonCode, all26);
    w.grid().SetText(row, dc::ReasonCode, c.before);
    ASSERT_TRUE(w.Fill(c.family, row));
    EXPECT_EQ(w.grid().ComboList(row, dc::ReasonCode), c.list == "-" ? all26 : c.list);
    EXPECT_EQ(w.grid().Text(row, dc::ReasonCode), c.after);
  }
}

// The reason lists alone, as the section column's change calls them.
TEST(RemarkLists, TwentyFourQKeepsThePosition) {
  FillWindow w("24Q", "2009-2010");
  const int row = w.AddDeductee("1");
  w.grid().SetComboList(row, dc::ReasonCode, List({"A", "B", "C"}));
  w.grid().SetComboIndex(row, dc::ReasonCode, 3);
  gf::prcSetRemarkList24Q(w.form, dc::ReasonCode, row);
  EXPECT_EQ(w.grid().ComboList(row, dc::ReasonCode), List({"A", "B", "C"}));
  EXPECT_EQ(w.grid().Text(row, dc::ReasonCode), "C");
  EXPECT_EQ(w.grid().Row(), row);
  EXPECT_EQ(w.grid().Col(), dc::ReasonCode);
}

TEST(RemarkLists, SectionChangedOnTheRowFrom2013) {
  struct Case {
    const char* form;
    const char* section;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"27Q", "195", "S", "S"}, {"27Q", "96A", "S", ""}, {"27Q", "96A", "C", "C"},
      {"26Q", "94C", "T", "T"}, {"26Q", "94F", "T", ""}, {"26Q", "94J", "S", "S"}, {"26Q", "194H", "S", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.section << " " << c.before);
    FillWindow w(c.form, "2013-2014");
    const int row = w.AddDeductee("1", c.section);
    w.grid().SetComboList(row, dc::ReasonCode, List({"A", "B", "C", "Y", "T", "S", "Z"}));
    w.grid().SetText(row, dc::ReasonCode, c.before);
    if (std::string(c.form) == "27Q") {
      gf::prcSetRemarkList27Q(w.form, dc::ReasonCode, row);
    } else {
      gf::prcSetRemarkList26Q(w.form, dc::ReasonCode, row);
    }
    EXPECT_EQ(w.grid().Text(row, dc::ReasonCode), c.after);
  }
}

}  // namespace
