// The order of the pre-creation checks: the first failure wins, with its
// message, its tab and its focus.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "create/ValidateFile.h"
#include "create_window.h"

using namespace kep;
using kep::test::CreateWindow;

namespace {

using Breaker = std::function<void(CreateWindow&)>;

// One row of the ordering table: a setup that breaks one or more fields of an otherwise valid
// window, and the message, tab and focused control the first failing check must leave.
struct ParticularsCase {
  const char* what;
  // Runs on a freshly built window before validation; it may break several fields at once to show
  // which check runs first.
  Breaker breakIt;
  std::string message;
  std::string focus;  // "" for none
  // Defaults to Particulars, and every case in the table keeps the default, so each of these
  // failures must leave the Particulars tab current.
  int tab = tabs::Particulars;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's label in test
// names and failure output instead of the struct's raw bytes.
void PrintTo(const ParticularsCase& c, std::ostream* os) { *os << c.what; }

// Value-parameterized fixture with no state of its own; each case builds its own window.
class StatementCheckOrder : public ::testing::TestWithParam<ParticularsCase> {};

// Eight windows, four forms by two quarters, each straight from the CreateWindow constructor; Q4
// matters because only Form 24Q in Q4 gets a filled salary row.
TEST(StatementChecks, ACompleteStatementOfEveryFormPasses) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    for (const char* quarter : {"Q1", "Q4"}) {
      CreateWindow w(formNo, "2013-2014", quarter);
      // Counting before and after shows that a passing statement adds no message at all, not just
      // that it returns true.
      const std::size_t before = w.desktop.Messages().size();
      EXPECT_TRUE(basValidateFile::funValidateStatement(w.form)) << formNo << " " << quarter;
      EXPECT_EQ(w.desktop.Messages().size(), before) << formNo << " " << quarter;
    }
  }
}

TEST_P(StatementCheckOrder, FirstFailureShowsItsMessageTabAndFocus) {
  const ParticularsCase& c = GetParam();
  // All ordering cases use Form 26Q in Q1, so no salary row is filled and the deductor wording
  // applies.
  CreateWindow w("26Q", "2013-2014", "Q1");
  c.breakIt(w);
  // Taken after breakIt so that only messages raised by validation are counted.
  const std::size_t before = w.desktop.Messages().size();
  w.desktop.ExpectMessage(c.message);
  EXPECT_FALSE(basValidateFile::funValidateStatement(w.form));
  // Exactly one new message shows that validation stops at the first failure; ASSERT ends the test
  // on a mismatch, so back() below is never read when nothing was added.
  ASSERT_EQ(w.desktop.Messages().size(), before + 1);
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
  EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
  EXPECT_EQ(w.form.tabKep.Tab(), c.tab);
  // An empty focus in the case means the focused control is not checked.
  if (!c.focus.empty()) {
    EXPECT_EQ(w.Focused(), c.focus);
  }
}


// Each macro yields a captureless lambda that converts to Breaker; name is pasted as a member of
// w.form, so a misspelled control fails to compile.
#define BOX(name, text) [](CreateWindow& w) { w.form.name.SetText(text); }
#define LIST(name, index) [](CreateWindow& w) { w.form.name.SetListIndex(index); }

// Each case runs on its own window, and the numbers in the labels give the check order. Cases that
// break two fields show the earlier check winning: case 1 also breaks check 7, and case 17 also
// breaks check 19. cboQuarter at index -1 fails check 6 early, while index 0 passes it and only
// fails the late check that runs after the grids.
INSTANTIATE_TEST_SUITE_P(
    Particulars, StatementCheckOrder,
    ::testing::Values(
        ParticularsCase{"1 TAN empty", BOX(txtTaxDedAccNo, ""), "Enter Tax Deduction and Collection Account Number",
                        "txtTaxDedAccNo"},
        ParticularsCase{"1 wins over 7",
                        [](CreateWindow& w) {
                          // Name is also emptied so the TAN message proves that check 1 runs
                          // before check 7.
                          w.form.txtTaxDedAccNo.SetText("");
                          w.form.txtName.SetText("");
                        },
                        "Enter Tax Deduction and Collection Account Number", "txtTaxDedAccNo"},
        ParticularsCase{"2 TAN of nine", BOX(txtTaxDedAccNo, "DELA12345"),
                        "Tax Deduction and Collection Account Number should be of length 10", "txtTaxDedAccNo"},
        ParticularsCase{"3 category", LIST(cboDedType, 0), "Select Category of Deductor/Employer", "cboDedType"},
        ParticularsCase{"4 year", [](CreateWindow& w) { w.form.cboFinYr.SetText("Select"); }, "Select Financial Year",
                        "cboFinYr"},
        ParticularsCase{"5 PAN of nine", BOX(txtPAN, "AAACA1234"), "PAN should be of length 10", "txtPAN"},
        ParticularsCase{"6 quarter none", LIST(cboQuarter, -1), "Select Quarter", "cboQuarter"},
        ParticularsCase{"7 name", BOX(txtName, ""), "Enter Deductor/Employer Name", "txtName"},
        ParticularsCase{"8 flat", BOX(txtFlat, ""), "Enter Flat No. of Deductor/Employer", "txtFlat"},
        ParticularsCase{"9 state", LIST(cboState, 0), "Select State of Deductor/Employer", "cboState"},
        ParticularsCase{"10 pin", BOX(txtPin, ""), "Enter Pin code of Deductor/Employer", "txtPin"},
        ParticularsCase{"11 address changed", LIST(cbochange, 0),
                        "Select if Deductor/Employer Address changed or not", "cbochange"},
        ParticularsCase{"12 name res", BOX(txtNameRes, ""), "Enter Name of Responsible Person", "txtNameRes"},
        ParticularsCase{"13 designation", BOX(txtDedTypeRes, ""), "Enter Designation of Responsible Person",
                        "txtDedTypeRes"},
        ParticularsCase{"14 flat res", BOX(txtFlatRes, ""), "Enter Flat No. of Responsible Person", "txtFlatRes"},
        ParticularsCase{"15 pin res (trailing blank)", BOX(txtPinRes, ""), "Enter Pin Code of Responsible Person ",
                        "txtPinRes"},
        ParticularsCase{"16 state res", LIST(cboStateRes, 0), "Select State of Responsible Person", "cboStateRes"},
        ParticularsCase{"17 PAN empty, after the responsible person",
                        [](CreateWindow& w) {
                          // An empty PAN gets this message, not case 5's length message, so the
                          // length check lets an empty PAN through and the presence check only
                          // comes after the responsible-person checks.
                          w.form.txtPAN.SetText("");
                          // Breaking check 19 as well shows that the PAN presence check is reached
                          // first.
                          w.form.cboChangeResDedTax.SetListIndex(0);
                        },
                        "Enter a valid PAN Number", "txtPAN"},
        ParticularsCase{"19 address changed res", LIST(cboChangeResDedTax, 0),
                        "Select if Responsible Person Address changed or not", "cboChangeResDedTax"},
        ParticularsCase{"20 alternate phone", BOX(txtPhoneAlternate, ""),
                        "Alternate Phone Number of Deductor cannot be blank", "txtPhoneAlternate"},
        ParticularsCase{"21 alternate STD", BOX(txtSTDAlternate, ""), "Alternate STD Code of Deductor cannot be blank",
                        "txtSTDAlternate"},
        ParticularsCase{"22 alternate phone res", BOX(txtPhoneResAlternate, ""),
                        "Alternate Phone Number of Responsible Person cannot be blank", "txtPhoneResAlternate"},
        ParticularsCase{"23 alternate STD res", BOX(txtSTDResAlternate, ""),
                        "Alternate STD Code of Responsible Person cannot be blank", "txtSTDResAlternate"},
        ParticularsCase{"caret in a box",  BOX(txtRoad, "MG^ROAD"),
                        "Road / Street / Lane of Deductor holds \"^\", a line break or another character that cannot "
                        "be written to the statement file. Only letters, digits, blanks and the signs of an English "
                        "keyboard other than \"^\" are allowed.",
                        "txtRoad"},
        ParticularsCase{"line break in a box", BOX(txtEmailRes, "r@b.in\r\n"),
                        "E-mail of Responsible Person holds \"^\", a line break or another character that cannot be "
                        "written to the statement file. Only letters, digits, blanks and the signs of an English "
                        "keyboard other than \"^\" are allowed.",
                        "txtEmailRes"},
        ParticularsCase{"non-ASCII in a box", BOX(txtNameRes, "R KUM\xC3\x84R"),
                        "Name of Responsible Person holds \"^\", a line break or another character that cannot be "
                        "written to the statement file. Only letters, digits, blanks and the signs of an English "
                        "keyboard other than \"^\" are allowed.",
                        "txtNameRes"},
        ParticularsCase{"27 original receipt",
                        [](CreateWindow& w) {
                          // Cases 27 to 29 need a correction statement; MakeCorrection fills all
                          // three receipt and TAN fields, so clearing one leaves exactly that
                          // check to fail.
                          w.MakeCorrection(false);
                          w.form.txtRcptNo.SetText("");
                        },
                        "Enter Original RR number of the Return", "txtRcptNo"},
        ParticularsCase{"28 previous receipt",
                        [](CreateWindow& w) {
                          w.MakeCorrection(false);
                          w.form.txtPreRcptNo.SetText("");
                        },
                        "Enter Previous RR number of the Return", "txtPreRcptNo"},
        ParticularsCase{"29 last TAN",
                        [](CreateWindow& w) {
                          w.MakeCorrection(false);
                          w.form.txtLastTaxDedAcc.SetText("");
                        },
                        "Enter Last TAN", "txtLastTaxDedAcc"},
        ParticularsCase{"30 quarter Select, after every grid", LIST(cboQuarter, 0), "Quarter cannot be blank", "cboQuarter"}));

#undef BOX
#undef LIST

// Form 27EQ words the deductor checks for a Collector; only the return value and message are
// checked here, not the tab or focus.
TEST(StatementChecks, CollectorWordingInForm27EQ) {
  const std::vector<std::pair<Breaker, std::string>> cases = {
      {[](CreateWindow& w) { w.form.cboDedType.SetListIndex(0); }, "Select Category of Collector"},
      {[](CreateWindow& w) { w.form.txtName.SetText(""); }, "Enter Collector Name"},
      {[](CreateWindow& w) { w.form.txtFlat.SetText(""); }, "Enter Flat No. of Collector"},
      {[](CreateWindow& w) { w.form.cboState.SetListIndex(0); }, "Select State of Collector"},
      {[](CreateWindow& w) { w.form.txtPin.SetText(""); }, "Enter Pin code of Collector"},
      {[](CreateWindow& w) { w.form.cbochange.SetListIndex(0); }, "Select if Collector Address changed or not"},
      // The responsible person's messages do not change.
      {[](CreateWindow& w) { w.form.txtNameRes.SetText(""); }, "Enter Name of Responsible Person"},
  };
  // A fresh window for each case, so every break stands alone.
  for (const auto& [breakIt, message] : cases) {
    CreateWindow w("27EQ", "2013-2014", "Q1");
    breakIt(w);
    w.desktop.ExpectMessage(message);
    EXPECT_FALSE(basValidateFile::funValidateStatement(w.form)) << message;
  }
}

// Ten blanks count as present and of length 10, and an all-digit PAN passes, so neither field's
// content is checked beyond presence and length.
TEST(StatementChecks, TanOfTenBlanksPassesItsTwoChecksAndPresenceAndLengthAreAllThatIsTested) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  w.form.txtTaxDedAccNo.SetText("          ");
  w.form.txtPAN.SetText("1234567890");
  EXPECT_TRUE(basValidateFile::funValidateStatement(w.form));
}

TEST(StatementChecks, MinistryOthersWithBlanksIsEmptiedAndFocused) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  w.form.cboMinistryName.SetListIndex(58);
  // Unlike the TAN, a ministry name of only blanks fails; validation also clears the box before
  // focusing it.
  w.form.txtMinOther.SetText("   ");
  w.desktop.ExpectMessage("Provide Ministry Name");
  EXPECT_FALSE(basValidateFile::funValidateStatement(w.form));
  EXPECT_EQ(w.form.txtMinOther.Text(), "");
  EXPECT_EQ(w.Focused(), "txtMinOther");
}

TEST(StatementChecks, GridFailuresMakeTheirTabCurrentAfterTheirOwnMessage) {
  {  // challans
    CreateWindow w("26Q", "2013-2014", "Q1");
    // Row 3 is the row the constructor fills, and the message counts it as record number 1.
    w.form.sprChallan.SetText(3, col::challan::DateOfDeposit, "");
    w.desktop.ExpectMessage("Date on which Tax Deposited cannot be blank for record number 1 in challan details");
    EXPECT_FALSE(basValidateFile::funValidateStatement(w.form));
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Challan);
  }
  {  // deductees
    CreateWindow w("26Q", "2013-2014", "Q1");
    // Deductees() picks the annexure grid of the current form, so this breaks the 26Q deductee
    // row.
    w.Deductees().SetText(3, col::deductee::DeducteeName, "");
    w.desktop.ExpectMessage("Name of deductee can not be blank for record number 1 in Annexure I details");
    EXPECT_FALSE(basValidateFile::funValidateStatement(w.form));
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure1);
  }
  {  // salary rows: Form 24Q in Q4 only
    CreateWindow w("24Q", "2013-2014", "Q4");
    // Only a 24Q window in Q4 gets a salary row from the constructor.
    w.form.sprSalary.SetText(3, col::salary::EmployeeName, "");
    w.desktop.ExpectMessage("Name of the Employee can not be blank for record number 1 in Annexure II details");
    EXPECT_FALSE(basValidateFile::funValidateStatement(w.form));
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure2);
  }
  {  // Form 24Q in Q3 never looks at the salary grid
    // FillSalary is needed because the Q3 constructor leaves the salary grid empty; the broken row
    // still passes because Q3 skips that grid.
    CreateWindow w("24Q", "2013-2014", "Q3");
    w.FillSalary(3);
    w.form.sprSalary.SetText(3, col::salary::EmployeeName, "");
    EXPECT_TRUE(basValidateFile::funValidateStatement(w.form));
  }
}

TEST(StatementChecks, ACorrectionWithItsReceiptNumbersAndLastTanReachesTheQuarter) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  // A non-consolidated correction with every field MakeCorrection sets passes, so cases 27 to 29
  // fail only because of the field each one clears.
  w.MakeCorrection(false);
  EXPECT_TRUE(basValidateFile::funValidateStatement(w.form));
}

}  // namespace
