// The window as designed: captions, list items, lengths, tool tips, colours and
// visibility that the controls have before the load handler runs. The screens
// are laid out from these controls, so every caption the window shows at first
// is set here.

#include "window/frmKep.h"

namespace kep {

namespace {

// Used for the frames' titles as well as for labels.
void SetLabel(forms::Label& label, const char* caption) { label.SetCaption(caption); }

// A text box's design: maximum length (0 for none) and tool tip.
void Box(forms::TextBox& box, int maxLength, const char* tip = "") {
  // The tip is always set, so a box called without one gets an empty tip.
  box.SetMaxLength(maxLength);
  box.SetToolTipText(tip);
}

// The boxes the user reads but never types into start grey.
void ReadOnlyLook(forms::TextBox& box) { box.SetBackColor(forms::colours::ReadOnlyField); }

// Items go in the order Select, Y, N, so the first item is the prompt rather than an answer.
void YesNoList(forms::ComboBox& list, const char* tip) {
  list.AddItem("Select");
  list.AddItem("Y");
  list.AddItem("N");
  list.SetToolTipText(tip);
}

// These tips are text only, and the length each one names is set separately through Box. A tip and
// its box's maximum length must be changed together; for example, kMaxLength25 goes with 25.
constexpr const char* kMaxLength75 = "Maximum Length = 75";
constexpr const char* kMaxLength25 = "Maximum Length = 25";
constexpr const char* kPinTip = "Enter Only Numeric Values. Length = 6";
constexpr const char* kReceiptTip = " Enter Numeric Value Only. Length =15";
constexpr const char* kCodeTip = "Maximum Length = 20,Only Characters allowed,Special Characters are not allowed.";
constexpr const char* kTelephoneTip = "Enter Telephone No. without using any Special Characters Like \"+\" or \"-\" ";
constexpr const char* kStateTip = "Select One From Drop Down Box";
constexpr const char* kYesNoTip = "Select Y/N from  Drop Down Box";

}  // namespace

// Only sets properties and never reads them, so the sections do not depend on one another. If a
// control got the same property twice, the later call would win.
void frmKep::ApplyDesign() {
  // The window's caption is kTitle, the same title that Notice gives to the row commands'
  // messages.
  SetCaption(kTitle);

  // ---- the frame above the tabs
  tabKep.SetTabCaption(tabs::Start, "Tab 0");
  // Each tab's caption is keyed by its tabs enumerator.
  tabKep.SetTabCaption(tabs::Particulars, "Form");
  tabKep.SetTabCaption(tabs::Challan, "Challan");
  tabKep.SetTabCaption(tabs::Annexure1, "Annexure I");
  tabKep.SetTabCaption(tabs::Annexure2, "Annexure II");
  cmdSave.SetCaption("Save");
  cmdOpen.SetCaption("Open");
  cmdCreate.SetCaption("Create File");
  cmdPrint.SetCaption("Print");
  cmdHelp.SetCaption("Help");
  cmdHelp.SetToolTipText("Click for Help");
  CommandBack.SetCaption("BACK");
  // The window opens on the start screen, where "BACK" has no place; the tab
  // set-up shows it on every other tab.
  CommandBack.SetVisible(false);
  // Pressed from code only, never shown.
  cmdHiddenBack.SetVisible(false);
  // Import gets a caption but starts hidden, like the Next buttons after it.
  cmdImport.SetCaption("Import");
  cmdImport.SetVisible(false);
  for (forms::CommandButton* next : {&cmdNext, &cmdNext1, &cmdNext2}) {
    // The three Next buttons share one caption and all start hidden.
    next->SetCaption("Next");
    next->SetVisible(false);
  }

  // ---- tab 0: the start screen
  SetLabel(Label26, "Dovn Quarterly e-TDS/TCS Kep (Kep) for FY 2007-08 onwards  ");
  SetLabel(Label27, "Select the type of Statement to be Prepared ");
  SetLabel(lblform, "Form No.");
  cboform.SetToolTipText("Select Form No.");
  SetLabel(Label22, "Regular");
  SetLabel(Label5, "Correction");
  cmdok.SetCaption("Click to Continue ");
  cmdImpCons.SetCaption("Import Consolidated TDS/TCS file");
  cmdOpentab.SetCaption("Open a Saved Correction File ");
  // These get captions although they start hidden, because the start screen builds and sizes them
  // at start.
  cmdok.SetVisible(false);
  cmdImpCons.SetVisible(false);
  cmdOpentab.SetVisible(false);
  // Runs from the start, ticking every 150 milliseconds.
  Timer1.SetInterval(150);
  Timer1.SetEnabled(true);

  // ---- tab 1, above the scrolling frames
  SetLabel(Label15, "Form No.  *");
  // The form number is shown but never typed into: the box is disabled and given the read-only
  // grey.
  txtFormNo.SetEnabled(false);
  ReadOnlyLook(txtFormNo);
  SetLabel(lblQtrEnd, "For Quarter Ended  *");
  Box(txtYr, 4, "Enter Year");
  SetLabel(lblyear, "(Year)");
  // The tops increase in frame order, so frame 2 sits below frame 1 and frame 3 below frame 2. A
  // frame that changes height means moving the tops of the frames after it.
  Frame2.SetTop(0);
  Frame3.SetTop(2640);
  Frame4.SetTop(7575);

  // ---- 1. Particulars of Return
  SetLabel(Frame2, "1. Particulars of Return");
  SetLabel(lblTacDedAccNo, "Tax Deduction and Collection Account No.(TAN)  *");
  Box(txtTaxDedAccNo, 10, "Tax Deduction Account No. Should be of Length 10  ");
  // This is the only box here set to white explicitly, while the boxes around it get the read-only
  // grey.
  txtTaxDedAccNo.SetBackColor(forms::colours::White);
  SetLabel(lblLastTaxDedAccNo, "Last Tax Deduction and Collection Account No.");
  Box(txtLastTaxDedAcc, 10, "Last Tax Deduction and Collection Account No. Should be of Length 10  ");
  // Grey but not disabled, unlike txtFormNo and txtRevisedRet.
  ReadOnlyLook(txtLastTaxDedAcc);
  SetLabel(lblPan, "Permanent Account Number *");
  Box(txtPAN, 10, "Specify the  PAN of the Deductor.");
  SetLabel(Label1, "Is This a Revised Return (Yes/No)  *");
  txtRevisedRet.SetEnabled(false);
  ReadOnlyLook(txtRevisedRet);
  SetLabel(lblRevised, "Update Deductor Details ");
  SetLabel(lblIndicate, "(Indicate only if any change in Deductor Details)");
  cboUpdateDet.SetToolTipText("To Update Deductor  Details in this Sheet select Update Deductor Details");
  SetLabel(lblFinYr, "Financial Year  *");
  cboFinYr.SetToolTipText("Select Correct Financial Year");
  SetLabel(lblAssesYr, "Assessment Year  *");
  ReadOnlyLook(txtAssessYr);
  SetLabel(Label25, "Type of Deductor  *");
  cboDedType.SetToolTipText("Select Category of Deductor/Employer");
  SetLabel(lbllastdedtype, "Last Deductor Type");
  // Maximum length 50 and no tool tip.
  Box(txtLastDedType, 50);
  ReadOnlyLook(txtLastDedType);
  SetLabel(lblRctNo, "Receipt No. of Original Return");
  // Both receipt boxes share one tip and a length of 15, and both start grey.
  Box(txtRcptNo, 15, kReceiptTip);
  ReadOnlyLook(txtRcptNo);
  SetLabel(lblRcptPre, "Receipt No. of Previous Return");
  Box(txtPreRcptNo, 15, kReceiptTip);
  ReadOnlyLook(txtPreRcptNo);

  // ---- 2. Particulars of Deductor
  SetLabel(Frame3, "2. Particulars of Deductor (Employer )");
  SetLabel(lblName, "Name  *");
  // The name, branch and e-mail boxes share the limit of 75 with its matching tip.
  Box(txtName, 75, kMaxLength75);
  SetLabel(Label18, "Branch / Division (if any)");
  Box(txtBranch, 75, kMaxLength75);
  SetLabel(Label28, "State Name");
  cboStateName.SetToolTipText("Select the State Name");
  SetLabel(Label29, "PAO Code");
  Box(txtPAOCode, 20, kCodeTip);
  SetLabel(Label31, "PAO Registration Number");
  Box(txtPAOReg, 7, "Maximum Length = 7,Only Integers are allowed");
  SetLabel(Label21, "Flat No. *");
  Box(txtFlat, 25, kMaxLength25);
  SetLabel(lblArea, "Area / Location");
  Box(txtArea, 25, kMaxLength25);
  SetLabel(Label16, "Road / Street / Lane");
  Box(txtRoad, 25, kMaxLength25);
  SetLabel(lblPin, "Pin code  *");
  Box(txtPin, 6, kPinTip);
  SetLabel(lblPhone, "Telephone No.");
  Box(txtSTD, 5, "Enter STD Code  without using any Special  Characters Like \"+\" or \"-\"");
  Box(txtPhone, 10, kTelephoneTip);
  // The 2013-14 boxes get their tool tips at start-up.
  SetLabel(Label37, "Telephone No. (Alternate)");
  // The alternate telephone and e-mail boxes get lengths here but no tips.
  Box(txtSTDAlternate, 5);
  Box(txtPhoneAlternate, 10);
  SetLabel(Label39, "Account Office Identification Number(AIN) of PAO/TO/CDDO");
  Box(txtAIN, 7);
  SetLabel(lblMinistryName, "Ministry / Dept. Name");
  cboMinistryName.SetToolTipText("Select the Ministry Name");
  SetLabel(Label34, "Ministry / Dept. Name (Others)");
  Box(txtMinOther, 150,
      "Enter the Ministry Name if Others is Selected in Ministry/Dept Name,Maximum Length = 150");
  SetLabel(Label30, "DDO Code");
  Box(txtDDOCode, 20, kCodeTip);
  SetLabel(Label32, "DDO Registration Number");
  Box(txtDDOReg, 10, "Maximum Length = 10,Only Characters allowed,Special Characters are not allowed");
  SetLabel(Label33, "TAN Registration Number");
  Box(txtTANReg, 12);
  SetLabel(Label17, "Name of Premises / Building");
  Box(txtPremises, 25, kMaxLength25);
  SetLabel(lblTown, "Town / City / District");
  Box(txtTown, 25, kMaxLength25);
  SetLabel(lblState, "State  *");
  cboState.SetToolTipText(kStateTip);
  SetLabel(Label13, "E-mail ");
  Box(txtEmail, 75, kMaxLength75);
  SetLabel(Label38, "E-mail (Alternate)");
  Box(txtEmailAlternate, 75);
  SetLabel(Label23, "Has Address Changed Since Last Return  *");
  // A Y/N list with the shared Y/N tip.
  YesNoList(cbochange, kYesNoTip);

  // ---- 3. Particulars of the Person Responsible
  SetLabel(Frame4, "3. Particulars of the Person Responsible for Deduction of Tax");
  SetLabel(Label2, "Name  *");
  Box(txtNameRes, 75, kMaxLength75);
  SetLabel(Label3, "Designation  *");
  Box(txtDedTypeRes, 20, "Maximum Length = 20");
  SetLabel(Label4, "Flat No.  *");
  Box(txtFlatRes, 25, kMaxLength25);
  SetLabel(Label6, "Name of Premises/ Building");
  Box(txtPremisesRes, 25, kMaxLength25);
  SetLabel(Label7, "Road / Street / Lane");
  Box(txtRoadRes, 25, kMaxLength25);
  SetLabel(Label12, "Telephone No.");
  Box(txtSTDRes, 5, "Enter STD Code without using any Special  Characters Like \"+\" or \"-\"");
  Box(txtPhoneRes, 10, kTelephoneTip);
  SetLabel(Label35, "Telephone No. (Alternate)");
  Box(txtSTDResAlternate, 5);
  Box(txtPhoneResAlternate, 10);
  SetLabel(Label24, "Has Address Changed Since Last Return  *");
  YesNoList(cboChangeResDedTax, kYesNoTip);
  // Label40 and Label20 name the form: the form choice writes them.
  Box(txtEarlierReceiptNo, 15, "Maximum length is=15");
  SetLabel(Label8, "Area / Location");
  Box(txtAreaRes, 25, kMaxLength25);
  SetLabel(Label9, "Town / City / District");
  Box(txtTownRes, 25, kMaxLength25);
  SetLabel(Label10, "State  *");
  cboStateRes.SetToolTipText(kStateTip);
  SetLabel(Label11, "Pin code  *");
  Box(txtPinRes, 6, kPinTip);
  SetLabel(Label14, "E-mail ");
  Box(txtEmailRes, 75, kMaxLength75);
  SetLabel(Label36, "E-mail (Alternate)");
  Box(txtEmailResAlternate, 75);
  SetLabel(lblMob, "Mobile No.");
  // The mobile label and its box both start disabled, so the pair appears unavailable together.
  lblMob.SetEnabled(false);
  Box(txtMobile, 10, kTelephoneTip);
  txtMobile.SetEnabled(false);
  // Another Y/N list, with its own tip in place of kYesNoTip.
  YesNoList(cboRegSmt, "Select One from drop down list");

  // ---- tabs 2 to 4: the row commands
  for (forms::CommandButton* insert : {&cmdInsert1, &cmdInsert2, &cmdInsert3}) insert->SetCaption("Insert Row");
  for (forms::CommandButton* remove : {&cmdDelete1, &cmdDelete2, &cmdDelete3}) remove->SetCaption("Delete Row");
  for (forms::CommandButton* insert : {&cmdInsert1, &cmdInsert2, &cmdInsert3})
    insert->SetToolTipText("Click to Insert Rows in the Spread Sheet");
  for (forms::CommandButton* remove : {&cmdDelete1, &cmdDelete2, &cmdDelete3})
    remove->SetToolTipText("Click to Delete Rows from the Spread Sheet");
}

}  // namespace kep
