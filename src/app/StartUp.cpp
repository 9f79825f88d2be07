// The main window's start-up and exit. The load handler puts every field, list
// and grid into its first state; closing the window asks whether to save once a
// statement has been started.

#include <exception>
#include <initializer_list>
#include <string>

#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "app/Attach.h"
#include "app/Tabs.h"
#include "app/WindowState.h"
#include "window/frmKep.h"
#include "entry/CellLocks.h"
#include "entry/CorrectionRules.h"
#include "entry/DeductorFields.h"
#include "model/ColumnLayout.h"
#include "model/Columns.h"
#include "entry/ParticularsLists.h"
#include "model/QuarterRules.h"
#include "model/StateCodes.h"

namespace kep::app {

namespace {

namespace gf = basGlobalFunctions;

// The reminder that scrolls across the start screen, with 80 blanks before it
// and 10 after.
const std::string kFlashText =
    std::string(80, ' ') + "Please import wex file (challan file) for validating the statement." + std::string(10, ' ');

// The item lists the grids' list columns have before the form and the year
// replace some of them. A list that starts with a Tab has an empty first item.
struct ColumnList {
  forms::Sheet frmKep::*grid;
  int col;
  const char* items;
};
const ColumnList kFirstLists[] = {
    {&frmKep::sprChallan, col::challan::ChallanSectionCode, "92A\t92B"},
    {&frmKep::sprChallan, col::challan::BookEntry, "Select\tYes\tNo"},
    {&frmKep::sprAnnexure24Q, col::ann24q::GrossingUp, "\tYes\tNo"},
    {&frmKep::sprAnnexure24Q, col::ann24q::ReasonCode, "\tA\tB"},
    {&frmKep::sprAnnexure26Q, col::ann26q::BookEntryOrCash, "\tYes\tNo"},
    {&frmKep::sprAnnexure26Q, col::ann26q::ReasonCode, "\tA\tB - In case of 15G/15H"},
    {&frmKep::sprAnnexure26Q, col::ann26q::AdjustmentRemark, "\tX\tY"},
    {&frmKep::sprAnnexure26Q, col::ann26q::DeducteeCode, "01\t02"},
    {&frmKep::sprAnnexure27Q, col::ann27q::BookEntryOrCash, "\tYes\tNo"},
    {&frmKep::sprAnnexure27Q, col::ann27q::ReasonCode, "\tA\tB"},
    {&frmKep::sprAnnexure27Q, col::ann27q::AdjustmentRemark, "\tX"},
    {&frmKep::sprAnnexure27Q, col::ann27q::DeducteeCode, "\t01\t02"},
    {&frmKep::sprAnnexure27EQ, col::ann27eq::BookEntryOrCash, "\tYes\tNo"},
    {&frmKep::sprAnnexure27EQ, col::ann27eq::ReasonCode, "\tA\tB"},
    {&frmKep::sprAnnexure27EQ, col::ann27eq::DeducteeCode, "01\t02"},
    {&frmKep::sprAnnexure27EQ, col::ann27eq::AdjustmentRemark, "\tX"},
    {&frmKep::sprAnnexure27Q, col::ann27q::GrossingUp, "\tYes\tNo"},
};

void SetFirstGridLists(frmKep& form) {
  for (const ColumnList& l : kFirstLists) (form.*l.grid).SetColumnComboList(l.col, l.items);
  for (forms::Sheet* grid : {&form.sprAnnexure24Q, &form.sprSalary, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ})
    grid->SetText(forms::Sheet::kHeadingRow, 0, "Row Number");
}

void Form_Load(frmKep& form) {
  KepState& s = form.state;
  try {
    form.tabKep.SetTab(tabs::Start);
    s.statement.gblnConsImported = false;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdOpen, &form.cmdCreate,
                                                                    &form.cmdPrint, &form.Label19})
      c->SetVisible(false);
    prcHideTabs(form);
    form.OptionRegular.SetValue(true);
    form.SetCaption(std::string("Kep version ") + kVersion);
    gf::prcLoadStateList(form);
    gf::prcLoadStateListRes(form);
    metLoadDeductorLists(form);
    prcDisableControls(form, {&form.txtLastDedType});
    form.cboUpdateDet.SetLocked(true);
    form.cboQuarter.SetToolTipText("Financial Year must be selected first");
    for (const char* quarter : {"Select", "Q1", "Q2", "Q3", "Q4"}) form.cboQuarter.AddItem(quarter);
    funLoadFinancialYear(form);
    form.txtRevisedRet.SetText("No");
    SetFirstGridLists(form);
    gf::prcLockGridCells(form);
    s.upload.gdblLineNo = 0;
    s.upload.gdblBatchNo = 0;
    for (const char* formNo : {"Select", "24Q", "26Q", "27Q", "27EQ"}) form.cboform.AddItem(formNo);
    form.cboform.SetListIndex(0);
    gf::prcDisableModeOptions(form);
    gf::prcInitHigherRateColumns(form);
    gf::prcInitChallanLockColumns(form);
    s.statement.gblnDataLoaded = false;
    form.lblFlashMsg.SetCaption(kFlashText);
    gf::prcSetToolTips2013(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// Closing the start screen asks nothing; a started statement offers to be
// saved first. The window stays open on Cancel, and after Yes when the save
// was cancelled or failed.
void Form_QueryUnload(frmKep& form, bool& cancel) {
  try {
    if (form.tabKep.TabVisible(tabs::Start)) return;
    switch (form.desktop().MsgBox("Do you wish to save data before exiting the application",
                                  forms::MsgButtons::YesNoCancel, forms::MsgIcon::None, kTitle)) {
      case forms::MsgAnswer::Yes: {
        const SaveResult saved = gf::prcPressSave(form);
        if (saved == SaveResult::Cancelled || saved == SaveResult::Failed) cancel = true;
        break;
      }
      case forms::MsgAnswer::No:
        break;
      default:
        cancel = true;
        break;
    }
  } catch (const std::exception& e) {
    // Nothing is lost by staying open.
    cancel = true;
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachMainWindow(frmKep& form) {
  form.Load.Connect([&form] { Form_Load(form); });
  form.QueryUnload.Connect([&form](bool& cancel) { Form_QueryUnload(form, cancel); });
}

}  // namespace kep::app
