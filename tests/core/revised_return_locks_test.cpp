// The regular and correction lock patterns that follow the revised-return box,
// and the particulars' lock lists they use.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"

using namespace kep;

namespace {

constexpr int kDataRows = 4;
constexpr int kModeCol = 2;

struct LockedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  LockedWindow() {
    form.FormLoad();
    for (forms::Sheet* grid : Grids()) grid->SetMaxRows(2 + kDataRows);
  }

  std::vector<forms::Sheet*> Grids() {
    return {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
            &form.sprAnnexure27EQ, &form.sprSalary};
  }
  std::vector<forms::Control*> RowButtons() {
    return {&form.cmdInsert1, &form.cmdInsert2, &form.cmdInsert3, &form.cmdDelete1, &form.cmdDelete2, &form.cmdDelete3};
  }
};

// Headings and the row-header column are always locked; data cells of the
// mode column are locked exactly when `modeLocked`, the others when not.
void ExpectPattern(const forms::Sheet& grid, bool modeLocked) {
  for (int row = 0; row <= grid.MaxRows(); ++row) {
    for (int col = 0; col <= grid.MaxCols(); ++col) {
      bool want = true;
      if (row >= forms::Sheet::kFirstDataRow && col > 0) want = (col == kModeCol) == modeLocked;
      ASSERT_EQ(grid.Lock(row, col), want) << grid.Name() << " row " << row << " column " << col;
    }
  }
}

// The particulars that the unlock list opens.
std::vector<forms::Control*> UnlockList(frmKep& f) {
  return {&f.txtArea,     &f.txtAreaRes,   &f.txtBranch,       &f.txtDedTypeRes,   &f.txtEmail,     &f.txtEmailRes,
          &f.txtName,     &f.txtNameRes,   &f.txtPhoneRes,     &f.txtPin,          &f.txtPinRes,    &f.txtPremises,
          &f.txtPremisesRes, &f.txtRoad,   &f.txtRoadRes,      &f.txtTaxDedAccNo,  &f.txtPhone,     &f.txtTown,
          &f.txtTownRes,  &f.txtFlatRes,   &f.txtPAN,          &f.txtSTD,          &f.txtSTDRes,    &f.txtFlat,
          &f.cboState,    &f.cboStateRes,  &f.cboUpdateDet,    &f.cbochange,       &f.cboChangeResDedTax,
          &f.cboDedType,  &f.cboMinistryName, &f.cboStateName, &f.txtPAOCode,      &f.txtPAOReg,    &f.txtDDOCode,
          &f.txtDDOReg,   &f.txtMinOther,  &f.txtMobile};
}

// The particulars that the lock list closes.
std::vector<forms::Control*> LockList(frmKep& f) {
  return {&f.txtArea,        &f.txtAreaRes,      &f.txtBranch,       &f.txtDedTypeRes,   &f.txtEmail,
          &f.txtEmailRes,    &f.txtName,         &f.txtNameRes,      &f.txtPhone,        &f.txtPhoneRes,
          &f.txtPin,         &f.txtPinRes,       &f.txtPremises,     &f.txtPremisesRes,  &f.txtPreRcptNo,
          &f.txtRcptNo,      &f.txtRoad,         &f.txtRoadRes,      &f.txtTaxDedAccNo,  &f.txtTown,
          &f.txtTownRes,     &f.txtYr,           &f.txtPAN,          &f.txtSTD,          &f.txtSTDRes,
          &f.txtFlat,        &f.cboState,        &f.cboStateRes,     &f.cbochange,       &f.cboChangeResDedTax,
          &f.txtFlatRes,     &f.cboMinistryName, &f.cboStateName,    &f.txtPAOCode,      &f.txtPAOReg,
          &f.txtTANReg,      &f.txtDDOCode,      &f.txtDDOReg,       &f.cboDedType,      &f.txtMinOther,
          &f.txtMobile,      &f.txtSTDAlternate, &f.txtPhoneAlternate, &f.txtEmailAlternate,
          &f.txtSTDResAlternate, &f.txtPhoneResAlternate, &f.txtEmailResAlternate, &f.txtAIN};
}

}  // namespace

// ---- the two lock lists of the particulars

using DeductorLockLists = LockedWindow;

TEST_F(DeductorLockLists, UnlockOpensItsListAndNothingElse) {
  for (forms::Control* c : form.Controls()) c->SetLocked(true);
  basGlobalFunctions::prcUnlockDeductorFields(form);
  const std::vector<forms::Control*> list = UnlockList(form);
  for (forms::Control* c : form.Controls()) {
    const bool listed = std::find(list.begin(), list.end(), c) != list.end();
    EXPECT_EQ(c->Locked(), !listed) << c->Name();
  }
}

TEST_F(DeductorLockLists, LockClosesItsListAndDisablesTheYearAndQuarter) {
  for (forms::Control* c : form.Controls()) c->SetLocked(false);
  form.cboFinYr.SetEnabled(true);
  form.cboQuarter.SetEnabled(true);
  basGlobalFunctions::prcLockDeductorFields(form);
  const std::vector<forms::Control*> list = LockList(form);
  for (forms::Control* c : form.Controls()) {
    const bool listed = std::find(list.begin(), list.end(), c) != list.end();
    EXPECT_EQ(c->Locked(), listed) << c->Name();
  }
  EXPECT_FALSE(form.cboFinYr.Enabled());
  EXPECT_FALSE(form.cboQuarter.Enabled());
}

// ---- the patterns

using RevisedReturn = LockedWindow;

TEST_F(RevisedReturn, RegularOpensEveryDataCellButTheModeColumn) {
  form.txtRevisedRet.SetText("Yes");
  form.sprChallan.SetLock(3, 5, true);
  form.sprAnnexure26Q.SetLock(4, 2, false);
  for (forms::Sheet* grid : Grids()) grid->SetEnabled(false);
  for (forms::Control* b : RowButtons()) b->SetEnabled(false);
  form.txtAIN.SetLocked(true);

  form.txtRevisedRet.SetText("No");

  for (forms::Sheet* grid : Grids()) {
    ExpectPattern(*grid, true);
    EXPECT_TRUE(grid->Enabled()) << grid->Name();
  }
  for (forms::Control* b : RowButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.txtRcptNo, &form.txtPreRcptNo,
                                                                  &form.txtLastTaxDedAcc, &form.cboUpdateDet})
    EXPECT_TRUE(c->Locked()) << c->Name();
  for (forms::Control* c : UnlockList(form)) {
    if (c == &form.cboUpdateDet) continue;
    EXPECT_FALSE(c->Locked()) << c->Name();
  }
  EXPECT_TRUE(form.txtAIN.Locked());
}

TEST_F(RevisedReturn, CorrectionOpensOnlyTheModeColumn) {
  form.sprAnnexure24Q.SetEnabled(false);
  form.cmdInsert2.SetEnabled(false);
  form.txtEarlierReceiptNo.SetLocked(false);
  form.txtRcptNo.SetText("111111111111110");

  form.txtRevisedRet.SetText("Yes");

  for (forms::Sheet* grid : Grids()) ExpectPattern(*grid, false);
  EXPECT_TRUE(form.txtName.Locked());
  EXPECT_TRUE(form.txtRcptNo.Locked());
  // A receipt number the statement lacks is left open for typing.
  EXPECT_FALSE(form.txtPreRcptNo.Locked());
  EXPECT_TRUE(form.txtLastTaxDedAcc.Locked());
  EXPECT_FALSE(form.cboUpdateDet.Locked());
  EXPECT_FALSE(form.cboFinYr.Enabled());
  // Neither grids nor row buttons change their enabled state.
  EXPECT_FALSE(form.sprAnnexure24Q.Enabled());
  EXPECT_FALSE(form.cmdInsert2.Enabled());
  EXPECT_FALSE(form.txtEarlierReceiptNo.Locked());
}

TEST_F(RevisedReturn, AnyTextButNoIsACorrection) {
  for (const char* text : {"no", "", "Yes"}) {
    form.txtRevisedRet.SetText("No");
    form.txtRevisedRet.SetText(text);
    SCOPED_TRACE(text);
    ExpectPattern(form.sprChallan, false);
  }
}

TEST_F(RevisedReturn, ACorrectionOfTheOlderLayoutKeepsTheParticularsOpen) {
  form.state.statement.gblnOldFormat = true;
  form.txtRevisedRet.SetText("Yes");
  EXPECT_FALSE(form.txtName.Locked());
  EXPECT_FALSE(form.cboDedType.Locked());
  EXPECT_TRUE(form.txtLastTaxDedAcc.Locked());
  ExpectPattern(form.sprAnnexure26Q, false);
}

TEST_F(RevisedReturn, AnOpenedCorrectionKeepsTheDeducteeLocksItBroughtButOpensTheModeColumn) {
  form.state.statement.gblnStatementOpened = true;
  forms::Sheet& deductees = form.sprAnnexure27Q;
  // As the saved grid file restored them.
  deductees.SetLock(3, 5, true);
  deductees.SetLock(3, 2, true);
  deductees.SetLock(4, 6, false);
  form.sprChallan.SetLock(3, 6, false);

  form.txtRevisedRet.SetText("Yes");

  EXPECT_TRUE(deductees.Lock(3, 5));
  EXPECT_FALSE(deductees.Lock(4, 6));
  for (int row = forms::Sheet::kFirstDataRow; row <= deductees.MaxRows(); ++row) EXPECT_FALSE(deductees.Lock(row, 2));
  for (int row = 0; row < forms::Sheet::kFirstDataRow; ++row) EXPECT_TRUE(deductees.Lock(row, 2));
  ExpectPattern(form.sprChallan, false);
  ExpectPattern(form.sprSalary, false);
}

TEST_F(RevisedReturn, OnlyLocksChangeNeverColours) {
  form.sprChallan.SetBackColor(3, 4, forms::colours::LightRed);
  form.sprSalary.SetColumnBackColor(5, forms::colours::LockedCell);
  form.txtRevisedRet.SetText("Yes");
  form.txtRevisedRet.SetText("No");
  EXPECT_EQ(form.sprChallan.BackColor(3, 4), forms::colours::LightRed);
  EXPECT_EQ(form.sprSalary.BackColor(4, 5), forms::colours::LockedCell);
  EXPECT_EQ(form.sprChallan.BackColor(3, 5), forms::colours::White);
}

TEST_F(RevisedReturn, LargeGridsSwitchBothWays) {
  form.sprAnnexure26Q.SetMaxRows(2 + 20000);
  form.txtRevisedRet.SetText("Yes");
  EXPECT_TRUE(form.sprAnnexure26Q.Lock(20002, 14));
  EXPECT_FALSE(form.sprAnnexure26Q.Lock(20002, 2));
  form.txtRevisedRet.SetText("No");
  EXPECT_FALSE(form.sprAnnexure26Q.Lock(20002, 14));
  EXPECT_TRUE(form.sprAnnexure26Q.Lock(20002, 2));
  EXPECT_TRUE(form.sprAnnexure26Q.Lock(1, 14));
}
