// The update-details choice of a correction (locking and unlocking the
// particulars, the 2013-14 boxes, the grids and row commands, the changed
// TAN) and the regular-statement declaration with its receipt box.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

using namespace kep;

namespace {

constexpr int kSelect = 0;
constexpr int kOtherDeductorDetails = 1;

struct Correction : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};

  // A correction of Form 26Q whose particulars are locked, as the Correction
  // option leaves them before an import or an open.
  void Start(const char* year = "Select", const char* quarter = "Select") {
    form.FormLoad();
    form.cboform.SetText("26Q");
    form.cboFinYr.SetText(year);
    form.cboQuarter.SetText(quarter);
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
  }

  std::vector<forms::Control*> Particulars() {
    frmKep& f = form;
    return {&f.txtArea,        &f.txtAreaRes,      &f.txtBranch,       &f.txtDedTypeRes,  &f.txtEmail,
            &f.txtEmailRes,    &f.txtName,         &f.txtNameRes,      &f.txtPhone,       &f.txtPhoneRes,
            &f.txtPin,         &f.txtPinRes,       &f.txtPremises,     &f.txtPremisesRes, &f.txtRoad,
            &f.txtRoadRes,     &f.txtTown,         &f.txtTownRes,      &f.txtPAN,         &f.txtSTD,
            &f.txtSTDRes,      &f.txtFlat,         &f.txtFlatRes,      &f.cboState,       &f.cboStateRes,
            &f.cbochange,      &f.cboChangeResDedTax, &f.cboMinistryName, &f.cboStateName, &f.txtPAOCode,
            &f.txtPAOReg,      &f.txtDDOCode,      &f.txtDDOReg,       &f.cboDedType,     &f.txtMinOther,
            &f.txtMobile};
  }
  std::vector<forms::Control*> Boxes2013() {
    frmKep& f = form;
    return {&f.txtTANReg,          &f.txtSTDAlternate,    &f.txtPhoneAlternate,    &f.txtEmailAlternate,
            &f.txtSTDResAlternate, &f.txtPhoneResAlternate, &f.txtEmailResAlternate, &f.txtAIN};
  }
  // Locked by "Select", kept locked by "Other Deductor Details".
  std::vector<forms::Control*> AlwaysLocked() {
    return {&form.txtTaxDedAccNo, &form.txtRcptNo, &form.txtPreRcptNo, &form.txtYr};
  }
  std::vector<forms::Control*> GridsAndRowCommands() {
    frmKep& f = form;
    return {&f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q, &f.sprAnnexure27EQ, &f.sprSalary,
            &f.sprChallan,     &f.cmdInsert1,     &f.cmdInsert2,     &f.cmdInsert3,      &f.cmdDelete1,
            &f.cmdDelete2,     &f.cmdDelete3};
  }
  void DisableGridsAndRowCommands() {
    for (forms::Control* c : GridsAndRowCommands()) c->SetEnabled(false);
  }
};

}  // namespace

using UpdateDetails = Correction;

TEST_F(UpdateDetails, OtherDetailsUnlocksTheParticularsAndSelectLocksThemAgain) {
  Start();
  form.cboUpdateDet.SetListIndex(kOtherDeductorDetails);
  for (forms::Control* c : Particulars()) EXPECT_FALSE(c->Locked()) << c->Name();
  EXPECT_FALSE(form.cboUpdateDet.Locked());
  for (forms::Control* c : AlwaysLocked()) EXPECT_TRUE(c->Locked()) << c->Name();
  for (forms::Control* c : Boxes2013()) EXPECT_TRUE(c->Locked()) << c->Name();  // no year chosen
  EXPECT_FALSE(form.cboFinYr.Enabled());
  EXPECT_FALSE(form.cboQuarter.Enabled());

  form.cboUpdateDet.SetListIndex(kSelect);
  for (forms::Control* c : Particulars()) EXPECT_TRUE(c->Locked()) << c->Name();
  for (forms::Control* c : AlwaysLocked()) EXPECT_TRUE(c->Locked()) << c->Name();
  for (forms::Control* c : Boxes2013()) EXPECT_TRUE(c->Locked()) << c->Name();
  EXPECT_FALSE(form.cboFinYr.Enabled());
  EXPECT_FALSE(form.cboQuarter.Enabled());
  EXPECT_TRUE(desktop.Messages().empty());
}

// From 2013-14 the eight boxes open too, the AIN whatever the category, each
// keeping the colour it had.
TEST_F(UpdateDetails, The2013BoxesOpenOnlyFrom2013) {
  for (const char* year : {"2012-2013", "2013-2014"}) {
    SCOPED_TRACE(year);
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.cboform.SetText("26Q");
    f.cboFinYr.SetText(year);
    d.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    f.OptionCorrection.SetValue(true);
    f.cboDedType.SetText("Company");
    ASSERT_TRUE(f.txtAIN.Locked());
    f.txtAIN.SetBackColor(forms::colours::ReadOnlyField);

    f.cboUpdateDet.SetListIndex(kOtherDeductorDetails);
    const bool open = std::string(year) == "2013-2014";
    for (forms::Control* c : std::initializer_list<forms::Control*>{&f.txtTANReg, &f.txtSTDAlternate, &f.txtPhoneAlternate,
                              &f.txtEmailAlternate, &f.txtSTDResAlternate, &f.txtPhoneResAlternate,
                              &f.txtEmailResAlternate, &f.txtAIN})
      EXPECT_EQ(c->Locked(), !open) << c->Name();
    EXPECT_EQ(f.txtAIN.BackColor(), forms::colours::ReadOnlyField);
    EXPECT_TRUE(f.txtTaxDedAccNo.Locked());
  }
}

namespace {

struct GridCase {
  const char* name;
  const char* quarter;
  bool revisedReturn;
  int choice;
  bool salaryGrid;
  bool salaryRowCommands;
  bool othersEnabled;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridsByQuarter : public Correction, public ::testing::WithParamInterface<GridCase> {};

}  // namespace

TEST_P(GridsByQuarter, ChoiceEnablesTheGridsAndRowCommands) {
  const GridCase& c = GetParam();
  Start("2012-2013", c.quarter);
  ASSERT_EQ(form.cboQuarter.Text(), c.quarter);
  if (c.revisedReturn) form.txtRevisedRet.SetText("Yes");
  // Away from the choice first, so that choosing it runs the handler.
  form.cboUpdateDet.SetListIndex(c.choice == kSelect ? kOtherDeductorDetails : kSelect);
  DisableGridsAndRowCommands();

  form.cboUpdateDet.SetListIndex(c.choice);

  for (forms::Control* ctl : GridsAndRowCommands()) {
    bool want = c.othersEnabled;
    if (ctl == &form.sprSalary) want = c.salaryGrid;
    if (ctl == &form.cmdInsert3 || ctl == &form.cmdDelete3) want = c.salaryRowCommands;
    EXPECT_EQ(ctl->Enabled(), want) << ctl->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    UpdateDetails, GridsByQuarter,
    ::testing::Values(
        // "Other Deductor Details": the salary grid and its commands in Q4 only.
        GridCase{"OtherDetailsQ1", "Q1", false, kOtherDeductorDetails, false, false, true},
        GridCase{"OtherDetailsQ4", "Q4", false, kOtherDeductorDetails, true, true, true},
        // "Select" in a revised return: the salary grid in every quarter.
        GridCase{"SelectRevisedQ1", "Q1", true, kSelect, true, false, true},
        GridCase{"SelectRevisedQ4", "Q4", true, kSelect, true, true, true},
        // "Select" before the return is revised: nothing is enabled.
        GridCase{"SelectNotRevisedQ4", "Q4", false, kSelect, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the particulars were open and the TAN was changed, "Select" cannot
// lock them again: the choice goes back to "Other Deductor Details".
TEST_F(UpdateDetails, AChangedTanKeepsTheParticularsOpen) {
  Start();
  form.txtRevisedRet.SetText("Yes");
  form.txtLastTaxDedAcc.SetText("BLRA12345B");
  form.cboUpdateDet.SetListIndex(kOtherDeductorDetails);
  form.txtTaxDedAccNo.SetText("BLRA54321B");

  desktop.ExpectMessage("Since you have updated TAN, you cannot make any other changes.");
  form.cboUpdateDet.SetListIndex(kSelect);

  EXPECT_EQ(desktop.Messages().back().icon, forms::MsgIcon::Information);
  EXPECT_EQ(desktop.Messages().back().title, "Kep");
  EXPECT_EQ(form.cboUpdateDet.ListIndex(), kOtherDeductorDetails);
  for (forms::Control* c : Particulars()) EXPECT_FALSE(c->Locked()) << c->Name();
  EXPECT_TRUE(form.txtTaxDedAccNo.Locked());
  EXPECT_EQ(desktop.Messages().size(), 1u);
}

// A reopened correction of the older layout has its particulars open while
// the list still reads "Select". Once the TAN has changed, the user picking
// "Select" again (the entry already chosen) still runs the rule: the message,
// then "Other Deductor Details".
TEST_F(UpdateDetails, SelectPickedAgainAfterATanChangeMovesToOtherDeductorDetails) {
  Start();
  form.state.statement.gblnOldFormat = true;
  form.txtRevisedRet.SetText("Yes");
  ASSERT_FALSE(form.txtName.Locked());
  ASSERT_EQ(form.cboUpdateDet.ListIndex(), kSelect);
  form.txtLastTaxDedAcc.SetText("BLRA12345B");
  form.txtTaxDedAccNo.SetText("BLRA54321B");

  desktop.ExpectMessage("Since you have updated TAN, you cannot make any other changes.");
  EXPECT_TRUE(form.cboUpdateDet.UserPick(kSelect));

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(form.cboUpdateDet.ListIndex(), kOtherDeductorDetails);
  for (forms::Control* c : Particulars()) EXPECT_FALSE(c->Locked()) << c->Name();
  EXPECT_TRUE(form.txtTaxDedAccNo.Locked());
}

TEST_F(UpdateDetails, TheSameTanOrARegularReturnLetsSelectLock) {
  Start();
  form.txtLastTaxDedAcc.SetText("BLRA12345B");
  form.cboUpdateDet.SetListIndex(kOtherDeductorDetails);
  form.txtTaxDedAccNo.SetText("BLRA54321B");
  form.cboUpdateDet.SetListIndex(kSelect);  // the revised-return box still reads "No"
  EXPECT_TRUE(form.txtName.Locked());
  EXPECT_TRUE(desktop.Messages().empty());
}

// ---- the regular-statement declaration

using RegularStatementDeclaration = Correction;

TEST_F(RegularStatementDeclaration, NoInARegularStatementAsksForConfirmationAndDropsTheReceipt) {
  form.FormLoad();
  form.cboform.SetText("27Q");
  form.cmdok.Press();
  form.cboRegSmt.SetText("Y");
  EXPECT_FALSE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(form.txtEarlierReceiptNo.BackColor(), forms::colours::White);
  form.txtEarlierReceiptNo.UserPaste("123456789012345");

  desktop.ExpectDialog("frmMsgBox", [](forms::Form& f) {
    auto& box = static_cast<frmMsgBox&>(f);
    EXPECT_EQ(box.lblMessage.Caption(),
              " Option you have selected is ''No''. Kindly confirm that there is no statement filed for Form 27Q\r\n"
              " earlier, if found, the statement will be rejected at Ruk central system. ");
    box.OKButton.Press();
  });
  form.cboRegSmt.SetText("N");

  EXPECT_EQ(form.txtEarlierReceiptNo.Text(), "");
  EXPECT_TRUE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(form.txtEarlierReceiptNo.BackColor(), forms::colours::ReadOnlyField);
}

TEST_F(RegularStatementDeclaration, NoInACorrectionAsksNothing) {
  Start();
  form.cboRegSmt.SetText("Y");
  form.txtEarlierReceiptNo.SetText("123");
  form.cboRegSmt.SetText("N");
  EXPECT_EQ(form.txtEarlierReceiptNo.Text(), "");
  EXPECT_TRUE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(desktop.ShownForms().size(), 1u);  // only the correction notice
}

TEST_F(RegularStatementDeclaration, OnTheStartScreenTheListOpensAndYStillOpensTheReceipt) {
  form.FormLoad();
  form.cboRegSmt.SetEnabled(false);
  form.cboRegSmt.SetText("Y");
  EXPECT_TRUE(form.cboRegSmt.Enabled());
  EXPECT_EQ(form.cboRegSmt.BackColor(), forms::colours::White);
  EXPECT_FALSE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(form.txtEarlierReceiptNo.BackColor(), forms::colours::White);
}
