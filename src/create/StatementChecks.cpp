// The gate between the statement on screen and the file writers: the
// particulars page, the three grids, a correction's receipt numbers and last
// TAN, and the quarter, in one fixed order. The first check that fails shows
// its message, makes its tab current and focuses the box it names, which
// brings the box into view; the grids focus their own cells.

#include <array>
#include <exception>
#include <string>

#include "create/CheckText.h"
#include "create/ValidateFile.h"
#include "forms/Text.h"
#include "model/MinistryCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basValidateFile {

namespace {

// A Tax Deduction and Collection Account Number must be exactly this many characters. Check 2
// compares the raw size, so a surrounding blank counts towards it.
constexpr int kPanLength = 10;
constexpr int kTanLength = 10;

// Only the empty string counts as empty. A box holding blanks passes every check that calls this,
// so only the ministry check trims.
bool Empty(const forms::TextBox& box) { return box.Text().empty(); }
bool Empty(const forms::ComboBox& list) { return list.Text().empty(); }
// Index 0 counts as no choice here, as well as a negative index. The quarter check further down
// refuses only a negative index, so the first quarter in its list is accepted.
bool NoChoice(const forms::ComboBox& list) { return list.ListIndex() <= 0; }
// A statement is a correction only when the box reads exactly "Yes". Any other text, empty
// included, skips the three correction checks.
bool Correction(const frmKep& f) { return f.txtRevisedRet.Text() == "Yes"; }
// The deductee grid is checked only for these four form names, compared exactly as the form list's
// text shows them.
bool IsFormNo(const std::string& t) { return t == "24Q" || t == "26Q" || t == "27Q" || t == "27EQ"; }

// The particulars boxes whose text goes into the file as typed, by the
// names the refusal of a character gives them, in the order of the page.
struct NamedBox {
  // A pointer to a member of the window, so one table serves any frmKep instance and the box is
  // read as f.*box.
  forms::TextBox frmKep::*box;
  // The wording handed to UnwritableBoxMessage when this box holds text the file cannot carry.
  const char* name;
};
// The size must equal the number of entries listed. Fewer entries would leave null member pointers
// that FirstUnwritableBox would dereference. The table's order decides which bad box is reported
// when several fail.
constexpr std::array<NamedBox, 42> kWrittenBoxes = {{
    {&frmKep::txtTaxDedAccNo, "Tax Deduction and Collection Account No.(TAN)"},
    {&frmKep::txtLastTaxDedAcc, "Last Tax Deduction and Collection Account No."},
    {&frmKep::txtPAN, "Permanent Account Number"},
    {&frmKep::txtRcptNo, "Receipt No. of Original Return"},
    {&frmKep::txtPreRcptNo, "Receipt No. of Previous Return"},
    {&frmKep::txtName, "Name of Deductor"},
    {&frmKep::txtBranch, "Branch / Division of Deductor"},
    {&frmKep::txtPAOCode, "PAO Code"},
    {&frmKep::txtPAOReg, "PAO Registration Number"},
    {&frmKep::txtFlat, "Flat No. of Deductor"},
    {&frmKep::txtArea, "Area / Location of Deductor"},
    {&frmKep::txtRoad, "Road / Street / Lane of Deductor"},
    {&frmKep::txtPin, "Pin code of Deductor"},
    {&frmKep::txtSTD, "STD Code of Deductor"},
    {&frmKep::txtPhone, "Telephone No. of Deductor"},
    {&frmKep::txtSTDAlternate, "Alternate STD Code of Deductor"},
    {&frmKep::txtPhoneAlternate, "Alternate Phone Number of Deductor"},
    {&frmKep::txtAIN, "Account Office Identification Number(AIN)"},
    {&frmKep::txtMinOther, "Ministry / Dept. Name (Others)"},
    {&frmKep::txtDDOCode, "DDO Code"},
    {&frmKep::txtDDOReg, "DDO Registration Number"},
    {&frmKep::txtTANReg, "TAN Registration Number"},
    {&frmKep::txtPremises, "Name of Premises / Building of Deductor"},
    {&frmKep::txtTown, "Town / City / District of Deductor"},
    {&frmKep::txtEmail, "E-mail of Deductor"},
    {&frmKep::txtEmailAlternate, "Alternate E-mail of Deductor"},
    {&frmKep::txtNameRes, "Name of Responsible Person"},
    {&frmKep::txtDedTypeRes, "Designation of Responsible Person"},
    {&frmKep::txtFlatRes, "Flat No. of Responsible Person"},
    {&frmKep::txtPremisesRes, "Name of Premises / Building of Responsible Person"},
    {&frmKep::txtRoadRes, "Road / Street / Lane of Responsible Person"},
    {&frmKep::txtSTDRes, "STD Code of Responsible Person"},
    {&frmKep::txtPhoneRes, "Telephone No. of Responsible Person"},
    {&frmKep::txtSTDResAlternate, "Alternate STD Code of Responsible Person"},
    {&frmKep::txtPhoneResAlternate, "Alternate Phone Number of Responsible Person"},
    {&frmKep::txtEarlierReceiptNo, "Receipt No. of the earlier Regular Statement"},
    {&frmKep::txtAreaRes, "Area / Location of Responsible Person"},
    {&frmKep::txtTownRes, "Town / City / District of Responsible Person"},
    {&frmKep::txtPinRes, "Pin code of Responsible Person"},
    {&frmKep::txtEmailRes, "E-mail of Responsible Person"},
    {&frmKep::txtEmailResAlternate, "Alternate E-mail of Responsible Person"},
    {&frmKep::txtMobile, "Mobile No. of Responsible Person"},
}};

// Walks the table in order and returns the first box whose text IsWritableText refuses, or nullptr
// when every box passes.
const NamedBox* FirstUnwritableBox(const frmKep& f) {
  for (const NamedBox& b : kWrittenBoxes)
    if (!create::IsWritableText((f.*b.box).Text())) return &b;
  return nullptr;
}

// One check of the sequence. `fails` is true when the statement fails it;
// a check without a message (the grids, the characters of the boxes) has
// shown its own. The tab is made current after the message, then the
// focus goes to the control `focus` names (none for nullptr).
struct StatementCheck {
  // Reads the window and decides. It may have side effects, as the character and grid checks show
  // their own messages.
  bool (*fails)(frmKep&);
  const char* message;
  // When the form number is 27EQ this replaces `message`. For example, check 3 then reads "Select
  // Category of Collector".
  const char* collectorMessage;  // Form 27EQ wording; nullptr: the same for every form
  // Passed to tabKep.SetTab whether or not a message was shown. The grid checks use it to bring
  // their own grid forward.
  int tab;
  // Called only after the check has failed, and only when not null.
  forms::Control* (*focus)(frmKep&);
  // Applied only when the focused control is a TextBox, so that a box holding only blanks is
  // cleared before the user types again.
  bool emptyFocusedBox = false;  // the focused box is emptied first
};

// The focus of a check: a control of the window, or none.
template <auto control>
forms::Control* FocusOn(frmKep& f) {
  // The template argument is a pointer to a member, so each FocusOn instance is a plain function
  // that fits the `focus` field.
  return &(f.*control);
}
// Converts to the null function pointer, which tells funValidateStatement to leave the focus
// alone.
constexpr auto kNoFocus = nullptr;

// The table is built on the first call and kept for the program's life; C++ makes that first
// initialisation run once even across threads. Its order is the order in which the statement is
// checked, and only the first failure is reported.
const std::array<StatementCheck, 31>& Checks() {
  static const std::array<StatementCheck, 31> checks = {{
      // 1-2
      {[](frmKep& f) { return Empty(f.txtTaxDedAccNo); }, "Enter Tax Deduction and Collection Account Number",
       nullptr, tabs::Particulars, FocusOn<&frmKep::txtTaxDedAccNo>},
      {[](frmKep& f) { return f.txtTaxDedAccNo.Text().size() != kTanLength; },
       "Tax Deduction and Collection Account Number should be of length 10", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtTaxDedAccNo>},
      // 3-6
      {[](frmKep& f) { return NoChoice(f.cboDedType); }, "Select Category of Deductor/Employer",
       "Select Category of Collector", tabs::Particulars, FocusOn<&frmKep::cboDedType>},
      {[](frmKep& f) { return NoChoice(f.cboFinYr); }, "Select Financial Year", nullptr, tabs::Particulars,
       FocusOn<&frmKep::cboFinYr>},
      {[](frmKep& f) { return !Empty(f.txtPAN) && f.txtPAN.Text().size() != kPanLength; },
       "PAN should be of length 10", nullptr, tabs::Particulars, FocusOn<&frmKep::txtPAN>},
      {[](frmKep& f) { return f.cboQuarter.ListIndex() < 0; }, "Select Quarter", nullptr, tabs::Particulars,
       FocusOn<&frmKep::cboQuarter>},
      // 7-11: the deductor
      {[](frmKep& f) { return Empty(f.txtName); }, "Enter Deductor/Employer Name", "Enter Collector Name",
       tabs::Particulars, FocusOn<&frmKep::txtName>},
      {[](frmKep& f) { return Empty(f.txtFlat); }, "Enter Flat No. of Deductor/Employer",
       "Enter Flat No. of Collector", tabs::Particulars, FocusOn<&frmKep::txtFlat>},
      {[](frmKep& f) { return NoChoice(f.cboState); }, "Select State of Deductor/Employer", "Select State of Collector",
       tabs::Particulars, FocusOn<&frmKep::cboState>},
      {[](frmKep& f) { return Empty(f.txtPin); }, "Enter Pin code of Deductor/Employer",
       "Enter Pin code of Collector", tabs::Particulars, FocusOn<&frmKep::txtPin>},
      {[](frmKep& f) { return NoChoice(f.cbochange); }, "Select if Deductor/Employer Address changed or not",
       "Select if Collector Address changed or not", tabs::Particulars, FocusOn<&frmKep::cbochange>},
      // 12-16: the person responsible
      {[](frmKep& f) { return Empty(f.txtNameRes); }, "Enter Name of Responsible Person", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtNameRes>},
      {[](frmKep& f) { return Empty(f.txtDedTypeRes); }, "Enter Designation of Responsible Person", nullptr,
       tabs::Particulars, FocusOn<&frmKep::txtDedTypeRes>},
      {[](frmKep& f) { return Empty(f.txtFlatRes); }, "Enter Flat No. of Responsible Person", nullptr,
       tabs::Particulars, FocusOn<&frmKep::txtFlatRes>},
      {[](frmKep& f) { return Empty(f.txtPinRes); }, "Enter Pin Code of Responsible Person ", nullptr,
       tabs::Particulars, FocusOn<&frmKep::txtPinRes>},
      {[](frmKep& f) { return NoChoice(f.cboStateRes); }, "Select State of Responsible Person", nullptr,
       tabs::Particulars, FocusOn<&frmKep::cboStateRes>},
      // 17-19
      {[](frmKep& f) { return Empty(f.txtPAN); }, "Enter a valid PAN Number", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtPAN>},
      {[](frmKep& f) {
         // Only when "Others" is chosen must the free-text ministry name hold something other than
         // blanks. "   " trims to empty and fails; the true flag then empties the box before it
         // takes the focus.
         return f.cboMinistryName.ListIndex() == model::kMinistryOthersIndex && forms::Trim(f.txtMinOther.Text()).empty();
       },
       "Provide Ministry Name", nullptr, tabs::Particulars, FocusOn<&frmKep::txtMinOther>, true},
      {[](frmKep& f) { return NoChoice(f.cboChangeResDedTax); }, "Select if Responsible Person Address changed or not",
       nullptr, tabs::Particulars, FocusOn<&frmKep::cboChangeResDedTax>},
      // 20-23: the alternate telephone numbers come in pairs
      {[](frmKep& f) { return !Empty(f.txtSTDAlternate) && Empty(f.txtPhoneAlternate); },
       "Alternate Phone Number of Deductor cannot be blank", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtPhoneAlternate>},
      {[](frmKep& f) { return !Empty(f.txtPhoneAlternate) && Empty(f.txtSTDAlternate); },
       "Alternate STD Code of Deductor cannot be blank", nullptr, tabs::Particulars, FocusOn<&frmKep::txtSTDAlternate>},
      {[](frmKep& f) { return !Empty(f.txtSTDResAlternate) && Empty(f.txtPhoneResAlternate); },
       "Alternate Phone Number of Responsible Person cannot be blank", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtPhoneResAlternate>},
      {[](frmKep& f) { return !Empty(f.txtPhoneResAlternate) && Empty(f.txtSTDResAlternate); },
       "Alternate STD Code of Responsible Person cannot be blank", nullptr, tabs::Particulars,
       FocusOn<&frmKep::txtSTDResAlternate>},
      // Every box whose text is written holds only what the file can carry.
      {[](frmKep& f) {
         // Message is nullptr for this entry because the wording depends on which box failed, so
         // the check shows it itself.
         const NamedBox* bad = FirstUnwritableBox(f);
         if (bad) create::ShowCheckMessage(f, create::UnwritableBoxMessage(bad->name), forms::MsgIcon::Critical);
         // The focus lambda below searches again and dereferences the result, so it relies on the
         // same search finding a box once this returns true.
         return bad != nullptr;
       },
       nullptr, nullptr, tabs::Particulars,
       [](frmKep& f) -> forms::Control* { return &(f.*FirstUnwritableBox(f)->box); }},
      // 24-26: the grids report their own failures
      {[](frmKep& f) { return !funValidateChallans(f); }, nullptr, nullptr, tabs::Challan, kNoFocus},
      {[](frmKep& f) { return IsFormNo(f.cboform.Text()) && !funValidateDeductees(f); }, nullptr, nullptr,
       tabs::Annexure1, kNoFocus},
      {[](frmKep& f) {
         // Salary rows are checked only for Form 24Q and the quarter text "Q4". The form number is
         // read from txtFormNo here, while the deductee check reads cboform.
         return f.txtFormNo.Text() == "24Q" && f.cboQuarter.Text() == "Q4" && !funValidateSalary(f);
       },
       nullptr, nullptr, tabs::Annexure2, kNoFocus},
      // 27-29: a correction
      {[](frmKep& f) { return Correction(f) && Empty(f.txtRcptNo); }, "Enter Original RR number of the Return",
       nullptr, tabs::Particulars, FocusOn<&frmKep::txtRcptNo>},
      {[](frmKep& f) { return Correction(f) && Empty(f.txtPreRcptNo); }, "Enter Previous RR number of the Return",
       nullptr, tabs::Particulars, FocusOn<&frmKep::txtPreRcptNo>},
      {[](frmKep& f) { return Correction(f) && Empty(f.txtLastTaxDedAcc); }, "Enter Last TAN", nullptr,
       tabs::Particulars, FocusOn<&frmKep::txtLastTaxDedAcc>},
      // 30
      {[](frmKep& f) { return f.cboQuarter.Text() == "Select" || Empty(f.cboQuarter); }, "Quarter cannot be blank",
       nullptr, tabs::Particulars, FocusOn<&frmKep::cboQuarter>},
  }};
  // Returned by reference, so the table is not copied on each validation.
  return checks;
}

}  // namespace

// Runs the checks in table order and stops at the first that fails. That check's message, tab and
// focus are applied in that order, then false is returned; true only when all 31 pass.
bool funValidateStatement(frmKep& form) {
  try {
    // Decided once, before any check runs, from the form number box.
    const bool collector = form.txtFormNo.Text() == "27EQ";
    for (const StatementCheck& check : Checks()) {
      // A check that passes has no effect, whatever its message or focus.
      if (!check.fails(form)) continue;
      if (check.message) {
        // A null message on a check means it showed its own. Otherwise the collector wording is
        // used only when both a 27EQ form and a collector wording exist. For example, check 1 has
        // none, so a 27EQ statement still sees the TAN wording.
        const char* text = collector && check.collectorMessage ? check.collectorMessage : check.message;
        create::ShowCheckMessage(form, text, forms::MsgIcon::Critical);
      }
      // The tab changes after the message is dismissed, so the page the user returns to is the one
      // holding the failed field.
      form.tabKep.SetTab(check.tab);
      if (check.focus) {
        forms::Control* target = check.focus(form);
        // Only a TextBox can be emptied: a ComboBox target passes the cast as null and keeps its
        // text even if the flag were set.
        if (auto* box = dynamic_cast<forms::TextBox*>(target); box && check.emptyFocusedBox) box->SetText("");
        // Focusing the control brings it into view on the tab just made current.
        target->SetFocus();
      }
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basValidateFile
