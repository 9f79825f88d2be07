/*
 * Turns the statement window's particulars into the caret-separated header line a save writes,
 * refuses beforehand any box whose text that line cannot keep, and splits a saved line back into
 * numbered fields. One table of boxes drives both the check and the copy into the particulars, so
 * a box added to it is checked and filled alike. FillHeaderBuffers runs before BuildHeaderLine,
 * which takes the particulars it returns, and it also sets the form number, financial year and
 * last deductor type kept in the window's state.
 */
#include "workfile/SavedHeader.h"

#include <fmt/format.h>

#include "entry/FreeText.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/StateCodes.h"
#include "window/frmKep.h"
#include "writer/Records.h"
#include "writer/Values.h"

namespace kep::workfile {

namespace {

using Buffer = std::string writer::Particulars::*;
using P = writer::Particulars;

// Pairs a text box of the window with the particulars member that takes its trimmed text, and with
// the name a refusal message gives the user.
struct BoxField {
  forms::TextBox frmKep::*box;
  Buffer buffer;    // nullptr: the header takes the box's text directly
  const char* name;  // as the user knows the box
};

// Every box whose trimmed text goes into the header.
constexpr BoxField kBoxes[] = {
    {&frmKep::txtFormNo, &P::formNo, "Form No."},
    {&frmKep::txtRcptNo, nullptr, "Receipt No. of Original Return"},
    {&frmKep::txtPreRcptNo, nullptr, "Receipt No. of Previous Return"},
    {&frmKep::txtLastTaxDedAcc, &P::lastTan, "Last Tax Deduction and Collection Account No."},
    {&frmKep::txtTaxDedAccNo, &P::tan, "Tax Deduction and Collection Account No.(TAN)"},
    {&frmKep::txtPAN, &P::pan, "Permanent Account Number"},
    {&frmKep::txtName, &P::name, "Name of the deductor"},
    {&frmKep::txtBranch, &P::branch, "Branch / Division"},
    {&frmKep::txtFlat, &P::flat, "Flat No. of the deductor"},
    {&frmKep::txtPremises, &P::premises, "Name of Premises / Building of the deductor"},
    {&frmKep::txtRoad, &P::road, "Road / Street / Lane of the deductor"},
    {&frmKep::txtArea, &P::area, "Area / Location of the deductor"},
    {&frmKep::txtTown, &P::town, "Town / City / District of the deductor"},
    {&frmKep::txtPin, &P::pin, "Pin code of the deductor"},
    {&frmKep::txtEmail, &P::email, "E-mail of the deductor"},
    {&frmKep::txtSTD, &P::std, "STD code of the deductor"},
    {&frmKep::txtPhone, &P::phone, "Telephone No. of the deductor"},
    {&frmKep::txtNameRes, &P::nameRes, "Name of the person responsible"},
    {&frmKep::txtDedTypeRes, &P::designationRes, "Designation of the person responsible"},
    {&frmKep::txtFlatRes, &P::flatRes, "Flat No. of the person responsible"},
    {&frmKep::txtPremisesRes, &P::premisesRes, "Name of Premises / Building of the person responsible"},
    {&frmKep::txtRoadRes, &P::roadRes, "Road / Street / Lane of the person responsible"},
    {&frmKep::txtAreaRes, &P::areaRes, "Area / Location of the person responsible"},
    {&frmKep::txtTownRes, &P::townRes, "Town / City / District of the person responsible"},
    {&frmKep::txtPinRes, &P::pinRes, "Pin code of the person responsible"},
    {&frmKep::txtEmailRes, &P::emailRes, "E-mail of the person responsible"},
    {&frmKep::txtMobile, &P::mobile, "Mobile No."},
    {&frmKep::txtSTDRes, &P::stdRes, "STD code of the person responsible"},
    {&frmKep::txtPhoneRes, &P::phoneRes, "Telephone No. of the person responsible"},
    {&frmKep::txtPAOCode, &P::paoCode, "PAO Code"},
    {&frmKep::txtDDOCode, &P::ddoCode, "DDO Code"},
    {&frmKep::txtTANReg, &P::tanRegNo, "TAN Registration Number"},
    {&frmKep::txtPAOReg, &P::paoRegNo, "PAO Registration Number"},
    {&frmKep::txtDDOReg, &P::ddoRegNo, "DDO Registration Number"},
    {&frmKep::txtSTDAlternate, &P::stdAlternate, "STD code (Alternate) of the deductor"},
    {&frmKep::txtPhoneAlternate, &P::phoneAlternate, "Telephone No. (Alternate) of the deductor"},
    {&frmKep::txtEmailAlternate, &P::emailAlternate, "E-mail (Alternate) of the deductor"},
    {&frmKep::txtSTDResAlternate, &P::stdResAlternate,
     "STD code (Alternate) of the person responsible"},
    {&frmKep::txtPhoneResAlternate, &P::phoneResAlternate,
     "Telephone No. (Alternate) of the person responsible"},
    {&frmKep::txtEmailResAlternate, &P::emailResAlternate,
     "E-mail (Alternate) of the person responsible"},
    {&frmKep::txtAIN, &P::ain, "Account Office Identification Number (AIN)"},
    {&frmKep::txtEarlierReceiptNo, &P::earlierReceiptNo, "Receipt No. of the earlier regular statement"},
    {&frmKep::txtAssessYr, nullptr, "Assessment Year"},
    {&frmKep::txtRevisedRet, nullptr, "Is This a Revised Return"},
    {&frmKep::txtLastDedType, nullptr, "Last Deductor Type"},
    {&frmKep::txtMinOther, nullptr, "Ministry / Dept. Name (Others)"},
};

// A text is refused when entry::FreeTextFaultIn reports any fault in it; the text checked is the
// trimmed text, the same that the header would hold.
bool Unsavable(std::string_view text) { return entry::FreeTextFaultIn(text) != nullptr; }

std::string Trimmed(const forms::TextBox& box) { return forms::Trim(box.Text()); }

// The first four and the last two characters ("2010-2011" gives "201011").
std::string YearCode(std::string_view text) {
  const std::size_t n = text.size();
  // The std::min bounds keep substr in range for short text: "2010-11" gives "2010" + "11" =
  // "201011", "20" gives "20" + "20" = "2020", and "" gives "".
  return std::string(text.substr(0, std::min<std::size_t>(4, n))) + std::string(text.substr(n - std::min<std::size_t>(2, n)));
}

// A list's trimmed text, or "" while no entry past "Select" is chosen.
std::string ChosenText(const forms::ComboBox& list) {
  // Index -1 (nothing chosen) and index 0 (the "Select" entry) both give "".
  return list.ListIndex() < 1 ? std::string() : forms::Trim(list.Text());
}

// Same rule as ChosenText, then the chosen name goes through funGetStateCode.
std::string StateCode(const forms::ComboBox& list) {
  return list.ListIndex() < 1 ? std::string() : basGlobalFunctions::funGetStateCode(forms::Trim(list.Text()));
}

// Uses the chosen entry's item data, not its text or place, and index 0 is not skipped here: -1 as
// data gives "", a code from 0 to 9 is padded (7 gives "07"), and larger ones are written as they
// are (99 gives "99").
std::string MinistryCode(const forms::ComboBox& list) {
  const int i = list.ListIndex();
  if (i < 0) return {};
  const long data = list.ItemData(i);
  if (data == -1) return {};
  return data >= 0 && data <= 9 ? fmt::format("{:02}", data) : std::to_string(data);
}

}  // namespace

// Returns the name of the first box, in table order, whose text cannot be saved. Boxes with no
// buffer are checked too, since BuildHeaderLine writes their text directly. The consolidated
// file's reference and deductor class are checked only when a consolidated file was imported, the
// only case in which the header line carries them.
std::optional<std::string> UnsavableField(const frmKep& form) {
  for (const BoxField& b : kBoxes)
    if (Unsavable(Trimmed(form.*b.box))) return std::string(b.name);
  if (form.state.statement.gblnConsImported) {
    if (Unsavable(form.state.statement.gstrConsFileRef)) return std::string("reference of the consolidated file");
    if (Unsavable(form.state.statement.gstrConsDedType)) return std::string("deductor class of the consolidated file");
  }
  return std::nullopt;
}

writer::Particulars FillHeaderBuffers(frmKep& form) {
  KepState& state = form.state;
  writer::Particulars p;
  for (const BoxField& b : kBoxes)
    if (b.buffer) p.*b.buffer = Trimmed(form.*b.box);
  const std::string assess = Trimmed(form.txtAssessYr);
  // An empty assessment year stays "", not the code YearCode would make of it.
  p.assessYear = assess.empty() ? std::string() : YearCode(assess);
  p.finYear = form.cboFinYr.ListIndex() < 1 ? std::string() : YearCode(forms::Trim(form.cboFinYr.Text()));
  p.quarter = forms::Trim(form.cboQuarter.Text());
  p.stateCode = StateCode(form.cboState);
  p.stateCodeRes = StateCode(form.cboStateRes);
  p.changeAddr = ChosenText(form.cbochange);
  p.changeAddrRes = ChosenText(form.cboChangeResDedTax);
  const int category = form.cboDedType.ListIndex();
  // The chosen deductor type's item data is taken as a one-character code; "Select" or no choice
  // gives "".
  p.dedType = category < 1 ? std::string() : std::string(1, static_cast<char>(form.cboDedType.ItemData(category)));
  p.lastDedType = basGlobalFunctions::funGetDeductorCategoryCode(Trimmed(form.txtLastDedType));
  const int stateName = form.cboStateName.ListIndex();
  // The state name code is the list position itself, two digits wide: position 3 gives "03".
  p.stateNameCode = stateName < 1 ? std::string() : fmt::format("{:02}", stateName);
  p.ministryCode = MinistryCode(form.cboMinistryName);
  // The free text for another ministry is kept only with the code "99".
  p.ministryOther = p.ministryCode == "99" ? Trimmed(form.txtMinOther) : std::string();
  p.regSmt = form.cboRegSmt.ListIndex() != 0 ? forms::Trim(form.cboRegSmt.Text()) : std::string();
  // What the rest of the program reads of the particulars saved.
  state.statement.gstrFormNo = p.formNo;
  state.statement.gstrFinYear = p.finYear;
  state.statement.gstrLastDedType = p.lastDedType;
  return p;
}

// A field's place in this list is its number as HeaderFields reads it back, so inserting or
// removing an entry shifts every later field. The first field is the consolidated file's reference
// with "0" appended when one was imported, else "0" alone.
std::string BuildHeaderLine(const frmKep& form, const writer::Particulars& p) {
  const KepState& s = form.state;
  const bool cons = s.statement.gblnConsImported;
  const std::string revised = Trimmed(form.txtRevisedRet);
  // Only the first character of the chosen update entry is kept; "Select" or no choice gives "".
  const std::string update = form.cboUpdateDet.ListIndex() < 1 ? std::string()
                                                                  : forms::Trim(form.cboUpdateDet.Text()).substr(0, 1);
  std::vector<std::string> f = {
      cons ? s.statement.gstrConsFileRef + "0" : std::string("0"),
      "BH",
      "1",
      "0",
      p.formNo,
      "S",
      "1",
      Trimmed(form.txtRcptNo),
      Trimmed(form.txtPreRcptNo),
      writer::Whole(s.imported.gdblImportedChallans),
      writer::Whole(s.imported.gdblImportedDeductees),
      p.lastTan,
      p.tan,
      writer::Whole(s.imported.gdblImportedSalaries),
      p.pan,
      p.assessYear,
      p.finYear,
      p.quarter,
      p.name,
      p.branch,
      p.flat,
      p.premises,
      p.road,
      p.area,
      p.town,
      p.stateCode,
      p.pin,
      p.email,
      p.std,
      p.phone,
      p.changeAddr,
      p.dedType,
      p.nameRes,
      p.designationRes,
      p.flatRes,
      p.premisesRes,
      p.roadRes,
      p.areaRes,
      p.townRes,
      p.stateCodeRes,
      p.pinRes,
      p.emailRes,
      p.mobile,
      p.stdRes,
      p.phoneRes,
      p.changeAddrRes,
      "",
      "",
      "",
      "",
      revised.substr(0, 1),
      update,
      p.lastDedType,
      p.stateNameCode,
      p.paoCode,
      p.ddoCode,
      p.ministryCode,
      p.ministryOther,
      p.tanRegNo,
      p.paoRegNo,
      p.ddoRegNo,
  };
  const std::vector<std::string> alternates = {p.stdAlternate,    p.phoneAlternate,    p.emailAlternate,
                                               p.stdResAlternate, p.phoneResAlternate, p.emailResAlternate,
                                               p.ain};
  // The tail depends on the import. A consolidated line gets the marker, its deductor class and an
  // empty field, then the alternates and the version with an empty last field, 12 fields in all.
  // Otherwise one empty field, the alternates, the version, the earlier receipt number and the
  // regular statement choice follow, 11 fields, so the consolidated line has one field more.
  if (cons) {
    f.insert(f.end(), {kConsMarker, s.statement.gstrConsDedType, ""});
    f.insert(f.end(), alternates.begin(), alternates.end());
    f.insert(f.end(), {kVersion, ""});
  } else {
    f.push_back("");
    f.insert(f.end(), alternates.begin(), alternates.end());
    f.insert(f.end(), {kVersion, p.earlierReceiptNo, p.regSmt});
  }
  std::string line;
  // Every field, the last too, is followed by a caret, so the line ends with one: "a", "" and "b"
  // give "a^^b^".
  for (const std::string& field : f) {
    line += field;
    line += '^';
  }
  return line;
}

// The line is trimmed before it is split, so a trailing "\r\n" does not end up in the last field.
HeaderFields::HeaderFields(std::string_view line) : fields_(forms::Split(forms::Trim(line), '^')) {}

// Fields are numbered from 1 in the order BuildHeaderLine writes them; 0, a negative number or one
// past the last field throws the runtime's subscript-out-of-range error.
const std::string& HeaderFields::operator[](int n) const {
  if (n < 1 || n > static_cast<int>(fields_.size()))
    throw forms::RuntimeError(forms::errors::SubscriptOutOfRange,
                              fmt::format("Subscript out of range: the header line has no field {}", n));
  return fields_[static_cast<std::size_t>(n - 1)];
}

}  // namespace kep::workfile
