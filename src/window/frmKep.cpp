/*
 * Builds the main window's control set and maps a form number to its deductee grid. The
 * constructor registers the listed controls with the form and then applies the design. The two
 * common dialogs are built from the desktop in the initializer list instead of being registered.
 * No handlers are connected here. FormLoad only raises Load, so it runs whatever is connected to
 * Load at that moment.
 */
#include "window/frmKep.h"

#include "window/ErrorTrap.h"

namespace kep {

frmKep::frmKep(forms::Desktop& desktop)
    : forms::Form("frmKep", desktop), CDlgfileImport("CDlgfileImport", desktop), CDlgPrint("CDlgPrint", desktop) {
  // The list covers the labels, boxes, buttons, frames, timer and six grids of every tab.
  // statementKind and the two common dialogs are not in it.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Label19, &tabKep, &cmdSave, &cmdOpen, &cmdCreate, &cmdPrint,
           &cmdHelp, &CommandBack, &cmdHiddenBack, &cmdNext, &cmdNext1, &cmdNext2, &cmdImport,
           &Frame6, &Label26, &Label27, &lblform, &cboform, &lblFlashMsg,
           &Timer1, &Label22, &OptionRegular, &Label5, &OptionCorrection, &cmdok,
           &cmdImpCons, &cmdOpentab, &lblTitle, &Label15, &txtFormNo, &lblQtrEnd,
           &cboQuarter, &txtYr, &lblyear, &Frame1, &VScroll1, &Frame2,
           &lblTacDedAccNo, &txtTaxDedAccNo, &lblLastTaxDedAccNo, &txtLastTaxDedAcc, &lblPan, &txtPAN,
           &Label1, &txtRevisedRet, &lblRevised, &lblIndicate, &cboUpdateDet, &lblFinYr,
           &cboFinYr, &lblAssesYr, &txtAssessYr, &Label25, &cboDedType, &lbllastdedtype,
           &txtLastDedType, &lblRctNo, &txtRcptNo, &lblRcptPre, &txtPreRcptNo, &Frame3,
           &lblName, &txtName, &Label18, &txtBranch, &Label28, &cboStateName,
           &Label29, &txtPAOCode, &Label31, &txtPAOReg, &Label21, &txtFlat,
           &lblArea, &txtArea, &Label16, &txtRoad, &lblPin, &txtPin,
           &lblPhone, &txtSTD, &txtPhone, &Label37, &txtSTDAlternate, &txtPhoneAlternate,
           &Label39, &txtAIN, &lblMinistryName, &cboMinistryName, &Label34, &txtMinOther,
           &Label30, &txtDDOCode, &Label32, &txtDDOReg, &Label33, &txtTANReg,
           &Label17, &txtPremises, &lblTown, &txtTown, &lblState, &cboState,
           &Label13, &txtEmail, &Label38, &txtEmailAlternate, &Label23, &cbochange,
           &Frame4, &Label2, &txtNameRes, &Label3, &txtDedTypeRes, &Label4,
           &txtFlatRes, &Label6, &txtPremisesRes, &Label7, &txtRoadRes, &Label12,
           &txtSTDRes, &txtPhoneRes, &Label35, &txtSTDResAlternate, &txtPhoneResAlternate, &Label24,
           &cboChangeResDedTax, &Label40, &txtEarlierReceiptNo, &Label8, &txtAreaRes, &Label9,
           &txtTownRes, &Label10, &cboStateRes, &Label11, &txtPinRes, &Label14,
           &txtEmailRes, &Label36, &txtEmailResAlternate, &lblMob, &txtMobile, &Label20,
           &cboRegSmt, &sprChallan, &sprAnnexure24Q, &sprAnnexure26Q, &sprAnnexure27Q, &sprAnnexure27EQ,
           &sprSalary, &cmdInsert1, &cmdDelete1, &cmdInsert2, &cmdDelete2, &cmdInsert3,
           &cmdDelete3})
    Register(*c);
  // The design is applied after registration, so captions, lists and sizes go to controls the form
  // already holds.
  ApplyDesign();
}

frmKep::~frmKep() = default;

// The match is exact and case-sensitive: "24q" or " 24Q" gives nullptr, so each caller must check
// the pointer before using it.
forms::Sheet* frmKep::AnnexureOf(const std::string& formNo) {
  if (formNo == "24Q") return &sprAnnexure24Q;
  if (formNo == "26Q") return &sprAnnexure26Q;
  if (formNo == "27Q") return &sprAnnexure27Q;
  if (formNo == "27EQ") return &sprAnnexure27EQ;
  return nullptr;
}

// A handler connected to Load after this call misses the load.
void frmKep::FormLoad() { Load.Raise(); }

}  // namespace kep
