/*
 * Declares the main window. It holds constants for the tab indices and for each grid's last
 * column, then one public member per control, grouped by the tab or frame that shows it, with the
 * shared program state in KepState. The constructor is protected, so only a derived class builds
 * the window. Construction registers the controls and applies the design, and each subsystem's
 * Attach function connects the handlers of the controls it owns. The six grids are Sheets sized by
 * gridcols, and AnnexureOf maps a form number to one of the four deductee grids.
 */
#pragma once
// The main window: its controls, its six grids and the statement's state.
// Handlers live with the subsystem that owns each control (each subsystem's
// Attach function connects them); this class only declares the controls.

#include <memory>

#include "window/KepState.h"
#include "forms/CommonDialog.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Sheet.h"

namespace kep {

// Tabs of tabKep.
namespace tabs {
// Indices of tabKep's tabs, 0 to 4. Count sizes the strip, so a new tab needs both a new index and
// a larger Count.
inline constexpr int Start = 0;
inline constexpr int Particulars = 1;
inline constexpr int Challan = 2;
inline constexpr int Annexure1 = 3;
inline constexpr int Annexure2 = 4;
inline constexpr int Count = 5;
}  // namespace tabs

// Last column of each grid.
namespace gridcols {
// Each value is given to its Sheet at construction. The deductee grids differ (24Q 44, 26Q and
// 27EQ 45, 27Q 49), so a loop over a deductee grid's columns must use that grid's own value.
inline constexpr int Challan = 34;
inline constexpr int Annexure24Q = 44;
inline constexpr int Annexure26Q = 45;
inline constexpr int Annexure27Q = 49;
inline constexpr int Annexure27EQ = 45;
inline constexpr int Salary = 36;
}  // namespace gridcols

// inline constexpr, so every file that includes this header shares one definition of each string.
inline constexpr const char* kVersion = "3.8";
inline constexpr const char* kTitle = "Kep";

// Every control is a public member, so a subsystem reaches the controls it owns directly through
// the window reference it receives.
class frmKep : public forms::Form {
 protected:
  // Only app::KepWindow builds the window, so that no window exists without
  // its handlers.
  explicit frmKep(forms::Desktop& desktop);

 public:
  // Defined out of line in frmKep.cpp and defaulted, so the member controls are destroyed with the
  // window.
  ~frmKep() override;

  // Public, so every subsystem reads and writes the shared statement state through the same
  // window.
  KepState state;

  // ---- the window frame, above the tabs
  forms::Label Label19{"Label19"};  // the form's title
  // Built with tabs::Count tabs, addressed by the tabs constants.
  forms::TabStrip tabKep{"tabKep", tabs::Count};
  forms::CommandButton cmdSave{"cmdSave"};
  forms::CommandButton cmdOpen{"cmdOpen"};
  forms::CommandButton cmdCreate{"cmdCreate"};
  forms::CommandButton cmdPrint{"cmdPrint"};
  forms::CommandButton cmdHelp{"cmdHelp"};
  forms::CommandButton CommandBack{"CommandBack"};
  // Never shown: pressed from code only.
  forms::CommandButton cmdHiddenBack{"cmdHiddenBack"};
  forms::CommandButton cmdNext{"cmdNext"};
  forms::CommandButton cmdNext1{"cmdNext1"};
  forms::CommandButton cmdNext2{"cmdNext2"};
  // Import of a validated statement file: never shown.
  forms::CommandButton cmdImport{"cmdImport"};
  // Built from the desktop in the constructor's initializer list, and kept out of the registered
  // controls.
  forms::CommonDialog CDlgfileImport;
  forms::CommonDialog CDlgPrint;

  // ---- tab 0: the start screen
  forms::Frame Frame6{"Frame6"};
  forms::Label Label26{"Label26"};
  forms::Label Label27{"Label27"};
  forms::Label lblform{"lblform"};
  forms::ComboBox cboform{"cboform"};
  forms::Label lblFlashMsg{"lblFlashMsg"};
  // Its ticks move the start screen's scrolling message, whose text state.mstrFlashText keeps
  // between ticks.
  forms::Timer Timer1{"Timer1"};
  // Declared before the two option buttons because each of them takes this group in its
  // initializer. Members initialise in declaration order, so moving this line below them would
  // hand them an unconstructed group.
  forms::OptionGroup statementKind;
  forms::Label Label22{"Label22"};
  forms::OptionButton OptionRegular{"OptionRegular", statementKind};
  forms::Label Label5{"Label5"};
  forms::OptionButton OptionCorrection{"OptionCorrection", statementKind};
  forms::CommandButton cmdok{"cmdok"};
  forms::CommandButton cmdImpCons{"cmdImpCons"};
  forms::CommandButton cmdOpentab{"cmdOpentab"};

  // ---- tab 1: the particulars, above the scrolling frames
  forms::Label lblTitle{"lblTitle"};
  forms::Label Label15{"Label15"};
  forms::TextBox txtFormNo{"txtFormNo"};
  forms::Label lblQtrEnd{"lblQtrEnd"};
  // cboQuarter is one of the six lists that ParticularsLists copies with their choices, together
  // with cboFinYr, cboState, cboStateRes, cbochange and cboChangeResDedTax.
  forms::ComboBox cboQuarter{"cboQuarter"};
  forms::TextBox txtYr{"txtYr"};
  forms::Label lblyear{"lblyear"};
  forms::Frame Frame1{"Frame1"};  // borderless container of the three frames
  // The particulars scroll bar, whose handlers AttachHelpAndPrinting connects.
  forms::VScrollBar VScroll1{"VScroll1"};

  // ---- 1. Particulars of Return
  forms::Frame Frame2{"Frame2"};
  forms::Label lblTacDedAccNo{"lblTacDedAccNo"};
  forms::TextBox txtTaxDedAccNo{"txtTaxDedAccNo"};
  forms::Label lblLastTaxDedAccNo{"lblLastTaxDedAccNo"};
  forms::TextBox txtLastTaxDedAcc{"txtLastTaxDedAcc"};
  forms::Label lblPan{"lblPan"};
  forms::TextBox txtPAN{"txtPAN"};
  forms::Label Label1{"Label1"};
  // The revised-return box, which the regular and correction locks of AttachRevisedReturnLocks
  // follow.
  forms::TextBox txtRevisedRet{"txtRevisedRet"};
  forms::Label lblRevised{"lblRevised"};
  forms::Label lblIndicate{"lblIndicate"};
  forms::ComboBox cboUpdateDet{"cboUpdateDet"};
  forms::Label lblFinYr{"lblFinYr"};
  forms::ComboBox cboFinYr{"cboFinYr"};
  forms::Label lblAssesYr{"lblAssesYr"};
  forms::TextBox txtAssessYr{"txtAssessYr"};
  forms::Label Label25{"Label25"};
  forms::ComboBox cboDedType{"cboDedType"};
  forms::Label lbllastdedtype{"lbllastdedtype"};
  forms::TextBox txtLastDedType{"txtLastDedType"};
  forms::Label lblRctNo{"lblRctNo"};
  forms::TextBox txtRcptNo{"txtRcptNo"};
  forms::Label lblRcptPre{"lblRcptPre"};
  forms::TextBox txtPreRcptNo{"txtPreRcptNo"};

  // ---- 2. Particulars of Deductor
  forms::Frame Frame3{"Frame3"};
  forms::Label lblName{"lblName"};
  forms::TextBox txtName{"txtName"};
  forms::Label Label18{"Label18"};
  forms::TextBox txtBranch{"txtBranch"};
  forms::Label Label28{"Label28"};
  // ParticularsLists keeps only the item count of this list and of cboMinistryName, because a file
  // gives a position in them, not a text.
  forms::ComboBox cboStateName{"cboStateName"};
  forms::Label Label29{"Label29"};
  forms::TextBox txtPAOCode{"txtPAOCode"};
  forms::Label Label31{"Label31"};
  forms::TextBox txtPAOReg{"txtPAOReg"};
  forms::Label Label21{"Label21"};
  forms::TextBox txtFlat{"txtFlat"};
  forms::Label lblArea{"lblArea"};
  forms::TextBox txtArea{"txtArea"};
  forms::Label Label16{"Label16"};
  forms::TextBox txtRoad{"txtRoad"};
  forms::Label lblPin{"lblPin"};
  forms::TextBox txtPin{"txtPin"};
  forms::Label lblPhone{"lblPhone"};
  forms::TextBox txtSTD{"txtSTD"};
  forms::TextBox txtPhone{"txtPhone"};
  forms::Label Label37{"Label37"};
  forms::TextBox txtSTDAlternate{"txtSTDAlternate"};
  forms::TextBox txtPhoneAlternate{"txtPhoneAlternate"};
  forms::Label Label39{"Label39"};
  forms::TextBox txtAIN{"txtAIN"};
  forms::Label lblMinistryName{"lblMinistryName"};
  forms::ComboBox cboMinistryName{"cboMinistryName"};
  forms::Label Label34{"Label34"};
  forms::TextBox txtMinOther{"txtMinOther"};
  forms::Label Label30{"Label30"};
  forms::TextBox txtDDOCode{"txtDDOCode"};
  forms::Label Label32{"Label32"};
  forms::TextBox txtDDOReg{"txtDDOReg"};
  forms::Label Label33{"Label33"};
  forms::TextBox txtTANReg{"txtTANReg"};
  forms::Label Label17{"Label17"};
  forms::TextBox txtPremises{"txtPremises"};
  forms::Label lblTown{"lblTown"};
  forms::TextBox txtTown{"txtTown"};
  forms::Label lblState{"lblState"};
  forms::ComboBox cboState{"cboState"};
  forms::Label Label13{"Label13"};
  forms::TextBox txtEmail{"txtEmail"};
  forms::Label Label38{"Label38"};
  forms::TextBox txtEmailAlternate{"txtEmailAlternate"};
  forms::Label Label23{"Label23"};
  forms::ComboBox cbochange{"cbochange"};

  // ---- 3. Particulars of the Person Responsible
  forms::Frame Frame4{"Frame4"};
  forms::Label Label2{"Label2"};
  forms::TextBox txtNameRes{"txtNameRes"};
  forms::Label Label3{"Label3"};
  forms::TextBox txtDedTypeRes{"txtDedTypeRes"};
  forms::Label Label4{"Label4"};
  forms::TextBox txtFlatRes{"txtFlatRes"};
  forms::Label Label6{"Label6"};
  forms::TextBox txtPremisesRes{"txtPremisesRes"};
  forms::Label Label7{"Label7"};
  forms::TextBox txtRoadRes{"txtRoadRes"};
  forms::Label Label12{"Label12"};
  forms::TextBox txtSTDRes{"txtSTDRes"};
  forms::TextBox txtPhoneRes{"txtPhoneRes"};
  forms::Label Label35{"Label35"};
  forms::TextBox txtSTDResAlternate{"txtSTDResAlternate"};
  forms::TextBox txtPhoneResAlternate{"txtPhoneResAlternate"};
  forms::Label Label24{"Label24"};
  forms::ComboBox cboChangeResDedTax{"cboChangeResDedTax"};
  forms::Label Label40{"Label40"};
  forms::TextBox txtEarlierReceiptNo{"txtEarlierReceiptNo"};
  forms::Label Label8{"Label8"};
  forms::TextBox txtAreaRes{"txtAreaRes"};
  forms::Label Label9{"Label9"};
  forms::TextBox txtTownRes{"txtTownRes"};
  forms::Label Label10{"Label10"};
  forms::ComboBox cboStateRes{"cboStateRes"};
  forms::Label Label11{"Label11"};
  forms::TextBox txtPinRes{"txtPinRes"};
  forms::Label Label14{"Label14"};
  forms::TextBox txtEmailRes{"txtEmailRes"};
  forms::Label Label36{"Label36"};
  forms::TextBox txtEmailResAlternate{"txtEmailResAlternate"};
  forms::Label lblMob{"lblMob"};
  forms::TextBox txtMobile{"txtMobile"};
  forms::Label Label20{"Label20"};
  forms::ComboBox cboRegSmt{"cboRegSmt"};

  // ---- tabs 2 to 4: the grids and their row commands
  forms::Sheet sprChallan{"sprChallan", gridcols::Challan};
  // One deductee grid per form number, and AnnexureOf chooses among these four. sprSalary is the
  // Annexure II grid.
  forms::Sheet sprAnnexure24Q{"sprAnnexure24Q", gridcols::Annexure24Q};
  forms::Sheet sprAnnexure26Q{"sprAnnexure26Q", gridcols::Annexure26Q};
  forms::Sheet sprAnnexure27Q{"sprAnnexure27Q", gridcols::Annexure27Q};
  forms::Sheet sprAnnexure27EQ{"sprAnnexure27EQ", gridcols::Annexure27EQ};
  forms::Sheet sprSalary{"sprSalary", gridcols::Salary};
  // Row commands of the grid tabs. Each one asks for its number through ShowAddRowsDialog or
  // ShowDeleteRowDialog.
  forms::CommandButton cmdInsert1{"cmdInsert1"};
  forms::CommandButton cmdDelete1{"cmdDelete1"};
  forms::CommandButton cmdInsert2{"cmdInsert2"};
  forms::CommandButton cmdDelete2{"cmdDelete2"};
  forms::CommandButton cmdInsert3{"cmdInsert3"};
  forms::CommandButton cmdDelete3{"cmdDelete3"};

  // The deductee grid of a form number ("24Q", "26Q", "27Q", "27EQ"); nullptr
  // for any other text.
  forms::Sheet* AnnexureOf(const std::string& formNo);

  // Runs the window's load handler; the front end calls it once before showing.
  void FormLoad();

 private:
  // Window-design state: captions, lists and sizes the window starts with.
  void ApplyDesign();
};

}  // namespace kep
