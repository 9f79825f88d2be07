/*
 * Fills a begun statement's window with one fixed deductor's particulars, and types one deposited
 * challan row into a challan sheet. FillParticulars writes the text boxes directly and passes each
 * drop-down choice made by text through Choose, which keeps only the name of the first list that
 * rejected its text, so the caller gets back a single name or "". The year box is filled last from
 * the financial year and quarter already on the form; FillParticulars never sets those two, so
 * they must be chosen before it is called.
 */
#include "SampleStatement.h"

#include "forms/Sheet.h"
#include "model/Columns.h"
#include "model/MinistryCodes.h"
#include "window/frmKep.h"

namespace kep::sample {

namespace {

// Chooses `text` in a drop-down list; names the list when it has no such entry.
void Choose(forms::ComboBox& list, const char* text, std::string& refused) {
  // The refused.empty() check keeps the first refusal: a later list that also refuses does not
  // overwrite the name already recorded.
  if (!list.SetText(text) && refused.empty()) refused = list.Name();
}

// What Open puts into the year box: the quarter's calendar year, the
// financial year's second for Q4 and its first otherwise ("" with no year).
std::string CalendarYear(const frmKep& form) {
  const std::string& year = form.cboFinYr.Text();
  // Any text that is not exactly nine characters gives "". For a text such as "2013-2014", Q4
  // takes characters 5 to 8 ("2014") and every other quarter takes characters 0 to 3 ("2013").
  if (year.size() != 9) return {};
  return form.cboQuarter.Text() == "Q4" ? year.substr(5, 4) : year.substr(0, 4);
}

}  // namespace

std::string FillParticulars(frmKep& form, Kind kind) {
  std::string refused;
  Choose(form.cboDedType, "Company", refused);
  form.txtTaxDedAccNo.SetText("DELA12345B");
  form.txtPAN.SetText("AAACA1234A");
  form.txtName.SetText("ACME  TRADERS");
  form.txtBranch.SetText("HEAD OFFICE");
  form.txtFlat.SetText("12");
  form.txtPremises.SetText("PLAZA");
  form.txtRoad.SetText("MG ROAD");
  form.txtArea.SetText("KAROL BAGH");
  form.txtTown.SetText("NEW DELHI");
  Choose(form.cboState, "Delhi", refused);
  form.txtPin.SetText("110005");
  form.txtEmail.SetText("a@b.in");
  form.txtSTD.SetText("011");
  form.txtPhone.SetText("23456789");
  Choose(form.cbochange, "N", refused);
  form.txtNameRes.SetText("R KUMAR");
  form.txtDedTypeRes.SetText("MANAGER");
  form.txtFlatRes.SetText("3");
  form.txtPremisesRes.SetText("TOWER");
  form.txtRoadRes.SetText("RING ROAD");
  form.txtAreaRes.SetText("LAJPAT");
  form.txtTownRes.SetText("DELHI");
  Choose(form.cboStateRes, "Others", refused);
  form.txtPinRes.SetText("110024");
  form.txtEmailRes.SetText("r@b.in");
  form.txtMobile.SetText("9876543210");
  form.txtSTDRes.SetText("011");
  form.txtPhoneRes.SetText("29876543");
  Choose(form.cboChangeResDedTax, "Y", refused);
  // Only a regular statement answers the earlier-statement question. A correction leaves cboRegSmt
  // and the receipt number untouched.
  if (kind == Kind::Regular) {
    Choose(form.cboRegSmt, "Y", refused);
    form.txtEarlierReceiptNo.SetText("123456789012345");
  }
  // These lists are chosen by index rather than through Choose, so they never set `refused`.
  form.cboStateName.SetListIndex(5);
  form.txtPAOCode.SetText("PAO1");
  form.txtDDOCode.SetText("DDO1");
  // Picks the ministry entry at model::kMinistryOthersIndex, and the next line types the free-text
  // ministry name that goes with it.
  form.cboMinistryName.SetListIndex(model::kMinistryOthersIndex);
  form.txtMinOther.SetText("MIN OF X");
  form.txtTANReg.SetText("TANREG1");
  form.txtPAOReg.SetText("PAOREG1");
  form.txtDDOReg.SetText("DDOREG1");
  form.txtSTDAlternate.SetText("022");
  form.txtPhoneAlternate.SetText("22334455");
  form.txtEmailAlternate.SetText("alt@b.in");
  form.txtSTDResAlternate.SetText("033");
  form.txtPhoneResAlternate.SetText("33445566");
  form.txtEmailResAlternate.SetText("ralt@b.in");
  form.txtAIN.SetText("AIN1234");
  // Runs after everything else and reads cboFinYr and cboQuarter as they already stand.
  form.txtYr.SetText(CalendarYear(form));
  return refused;
}

void FillDepositedChallan(forms::Sheet& challans, int row, int serial, const std::string& tax) {
  namespace cc = col::challan;
  challans.SetText(row, cc::ChallanSerialNo, std::to_string(serial));
  // Zeroing all seven other amount columns means the total deposited equals `tax` alone, so the
  // TdsAmount and TotalTaxDeposited cells below agree.
  for (int c : {cc::SurchargeAmount, cc::CessAmount, cc::InterestAmount, cc::FeeAmount, cc::OtherAmount,
                cc::InterestToAllocate, cc::OthersToAllocate})
    challans.SetText(row, c, "0.00");
  challans.SetText(row, cc::TdsAmount, tax);
  challans.SetText(row, cc::TotalTaxDeposited, tax);
  challans.SetText(row, cc::BsrCode, "0510032");
  challans.SetText(row, cc::DateOfDeposit, "07/06/2013");
  challans.SetText(row, cc::TransferVoucherNo, "00012");
  challans.SetText(row, cc::BookEntry, "No");
  challans.SetText(row, cc::MinorHead, "200");
}

}  // namespace kep::sample
