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

using Buffer = std::string KepState::*;

struct BoxField {
  forms::TextBox frmKep::*box;
  Buffer buffer;    // nullptr: the header takes the box's text directly
  const char* name;  // as the user knows the box
};

// Every box whose trimmed text goes into the header.
constexpr BoxField kBoxes[] = {
    {&frmKep::txtFormNo, &KepState::gstrFormNo, "Form No."},
    {&frmKep::txtRcptNo, nullptr, "Receipt No. of Original Return"},
    {&frmKep::txtPreRcptNo, nullptr, "Receipt No. of Previous Return"},
    {&frmKep::txtLastTaxDedAcc, &KepState::gstrLastTAN, "Last Tax Deduction and Collection Account No."},
    {&frmKep::txtTaxDedAccNo, &KepState::gstrTAN, "Tax Deduction and Collection Account No.(TAN)"},
    {&frmKep::txtPAN, &KepState::gstrPAN, "Permanent Account Number"},
    {&frmKep::txtName, &KepState::gstrName, "Name of the deductor"},
    {&frmKep::txtBranch, &KepState::gstrBranch, "Branch / Division"},
    {&frmKep::txtFlat, &KepState::gstrFlat, "Flat No. of the deductor"},
    {&frmKep::txtPremises, &KepState::gstrPremises, "Name of Premises / Building of the deductor"},
    {&frmKep::txtRoad, &KepState::gstrRoad, "Road / Street / Lane of the deductor"},
    {&frmKep::txtArea, &KepState::gstrArea, "Area / Location of the deductor"},
    {&frmKep::txtTown, &KepState::gstrTown, "Town / City / District of the deductor"},
    {&frmKep::txtPin, &KepState::gstrPin, "Pin code of the deductor"},
    {&frmKep::txtEmail, &KepState::gstrEmail, "E-mail of the deductor"},
    {&frmKep::txtSTD, &KepState::gstrSTD, "STD code of the deductor"},
    {&frmKep::txtPhone, &KepState::gstrPhone, "Telephone No. of the deductor"},
    {&frmKep::txtNameRes, &KepState::gstrNameRes, "Name of the person responsible"},
    {&frmKep::txtDedTypeRes, &KepState::gstrDesignationRes, "Designation of the person responsible"},
    {&frmKep::txtFlatRes, &KepState::gstrFlatRes, "Flat No. of the person responsible"},
    {&frmKep::txtPremisesRes, &KepState::gstrPremisesRes, "Name of Premises / Building of the person responsible"},
    {&frmKep::txtRoadRes, &KepState::gstrRoadRes, "Road / Street / Lane of the person responsible"},
    {&frmKep::txtAreaRes, &KepState::gstrAreaRes, "Area / Location of the person responsible"},
    {&frmKep::txtTownRes, &KepState::gstrTownRes, "Town / City / District of the person responsible"},
    {&frmKep::txtPinRes, &KepState::gstrPinRes, "Pin code of the person responsible"},
    {&frmKep::txtEmailRes, &KepState::gstrEmailRes, "E-mail of the person responsible"},
    {&frmKep::txtMobile, &KepState::gstrMobile, "Mobile No."},
    {&frmKep::txtSTDRes, &KepState::gstrSTDRes, "STD code of the person responsible"},
    {&frmKep::txtPhoneRes, &KepState::gstrPhoneRes, "Telephone No. of the person responsible"},
    {&frmKep::txtPAOCode, &KepState::gstrPAOCode, "PAO Code"},
    {&frmKep::txtDDOCode, &KepState::gstrDDOCode, "DDO Code"},
    {&frmKep::txtTANReg, &KepState::gstrTANRegNo, "TAN Registration Number"},
    {&frmKep::txtPAOReg, &KepState::gstrPAORegNo, "PAO Registration Number"},
    {&frmKep::txtDDOReg, &KepState::gstrDDORegNo, "DDO Registration Number"},
    {&frmKep::txtSTDAlternate, &KepState::gstrSTDAlternate, "STD code (Alternate) of the deductor"},
    {&frmKep::txtPhoneAlternate, &KepState::gstrPhoneAlternate, "Telephone No. (Alternate) of the deductor"},
    {&frmKep::txtEmailAlternate, &KepState::gstrEmailAlternate, "E-mail (Alternate) of the deductor"},
    {&frmKep::txtSTDResAlternate, &KepState::gstrSTDResAlternate,
     "STD code (Alternate) of the person responsible"},
    {&frmKep::txtPhoneResAlternate, &KepState::gstrPhoneResAlternate,
     "Telephone No. (Alternate) of the person responsible"},
    {&frmKep::txtEmailResAlternate, &KepState::gstrEmailResAlternate,
     "E-mail (Alternate) of the person responsible"},
    {&frmKep::txtAIN, &KepState::gstrAIN, "Account Office Identification Number (AIN)"},
    {&frmKep::txtEarlierReceiptNo, &KepState::gstrEarlierReceiptNo, "Receipt No. of the earlier regular statement"},
    {&frmKep::txtAssessYr, nullptr, "Assessment Year"},
    {&frmKep::txtRevisedRet, nullptr, "Is This a Revised Return"},
    {&frmKep::txtLastDedType, nullptr, "Last Deductor Type"},
    {&frmKep::txtMinOther, nullptr, "Ministry / Dept. Name (Others)"},
};

bool Unsavable(std::string_view text) { return entry::FreeTextFaultIn(text) != nullptr; }

std::string Trimmed(const forms::TextBox& box) { return forms::Trim(box.Text()); }

// The first four and the last two characters ("2010-2011" gives "201011").
std::string YearCode(std::string_view text) {
  const std::size_t n = text.size();
  return std::string(text.substr(0, std::min<std::size_t>(4, n))) + std::string(text.substr(n - std::min<std::size_t>(2, n)));
}

// A list's trimmed text, or "" while no entry past "Select" is chosen.
std::string ChosenText(const forms::ComboBox& list) {
  return list.ListIndex() < 1 ? std::string() : forms::Trim(list.Text());
}

std::string StateCode(const forms::ComboBox& list) {
  return list.ListIndex() < 1 ? std::string() : basGlobalFunctions::funGetStateCode(forms::Trim(list.Text()));
}

std::string MinistryCode(const forms::ComboBox& list) {
  const int i = list.ListIndex();
  if (i < 0) return {};
  const long data = list.ItemData(i);
  if (data == -1) return {};
  return data >= 0 && data <= 9 ? fmt::format("{:02}", data) : std::to_string(data);
}

}  // namespace

std::optional<std::string> UnsavableField(const frmKep& form) {
  for (const BoxField& b : kBoxes)
    if (Unsavable(Trimmed(form.*b.box))) return std::string(b.name);
  if (form.state.gblnConsImported) {
    if (Unsavable(form.state.gstrConsFileRef)) return std::string("reference of the consolidated file");
    if (Unsavable(form.state.gstrConsDedType)) return std::string("deductor class of the consolidated file");
  }
  return std::nullopt;
}

void FillHeaderBuffers(frmKep& form) {
  KepState& s = form.state;
  for (const BoxField& b : kBoxes)
    if (b.buffer) s.*b.buffer = Trimmed(form.*b.box);
  const std::string assess = Trimmed(form.txtAssessYr);
  s.gstrAssessYear = assess.empty() ? std::string() : YearCode(assess);
  s.gstrFinYear = form.cboFinYr.ListIndex() < 1 ? std::string() : YearCode(forms::Trim(form.cboFinYr.Text()));
  s.gstrQuarter = forms::Trim(form.cboQuarter.Text());
  s.gstrStateCode = StateCode(form.cboState);
  s.gstrStateCodeRes = StateCode(form.cboStateRes);
  s.gstrChangeAddr = ChosenText(form.cbochange);
  s.gstrChangeAddrRes = ChosenText(form.cboChangeResDedTax);
  const int category = form.cboDedType.ListIndex();
  s.gstrDedType = category < 1 ? std::string() : std::string(1, static_cast<char>(form.cboDedType.ItemData(category)));
  s.gstrLastDedType = basGlobalFunctions::funGetDeductorCategoryCode(Trimmed(form.txtLastDedType));
  const int stateName = form.cboStateName.ListIndex();
  s.gstrStateNameCode = stateName < 1 ? std::string() : fmt::format("{:02}", stateName);
  s.gstrMinistryCode = MinistryCode(form.cboMinistryName);
  s.gstrMinistryOther = s.gstrMinistryCode == "99" ? Trimmed(form.txtMinOther) : std::string();
  s.gstrRegSmt = form.cboRegSmt.ListIndex() != 0 ? forms::Trim(form.cboRegSmt.Text()) : std::string();
}

std::string BuildHeaderLine(const frmKep& form) {
  const KepState& s = form.state;
  const bool cons = s.gblnConsImported;
  const std::string revised = Trimmed(form.txtRevisedRet);
  const std::string update = form.cboUpdateDet.ListIndex() < 1 ? std::string()
                                                                  : forms::Trim(form.cboUpdateDet.Text()).substr(0, 1);
  std::vector<std::string> f = {
      cons ? s.gstrConsFileRef + "0" : std::string("0"),
      "BH",
      "1",
      "0",
      s.gstrFormNo,
      "S",
      "1",
      Trimmed(form.txtRcptNo),
      Trimmed(form.txtPreRcptNo),
      writer::Whole(s.gdblImportedChallans),
      writer::Whole(s.gdblImportedDeductees),
      s.gstrLastTAN,
      s.gstrTAN,
      writer::Whole(s.gdblImportedSalaries),
      s.gstrPAN,
      s.gstrAssessYear,
      s.gstrFinYear,
      s.gstrQuarter,
      s.gstrName,
      s.gstrBranch,
      s.gstrFlat,
      s.gstrPremises,
      s.gstrRoad,
      s.gstrArea,
      s.gstrTown,
      s.gstrStateCode,
      s.gstrPin,
      s.gstrEmail,
      s.gstrSTD,
      s.gstrPhone,
      s.gstrChangeAddr,
      s.gstrDedType,
      s.gstrNameRes,
      s.gstrDesignationRes,
      s.gstrFlatRes,
      s.gstrPremisesRes,
      s.gstrRoadRes,
      s.gstrAreaRes,
      s.gstrTownRes,
      s.gstrStateCodeRes,
      s.gstrPinRes,
      s.gstrEmailRes,
      s.gstrMobile,
      s.gstrSTDRes,
      s.gstrPhoneRes,
      s.gstrChangeAddrRes,
      "",
      "",
      "",
      "",
      revised.substr(0, 1),
      update,
      s.gstrLastDedType,
      s.gstrStateNameCode,
      s.gstrPAOCode,
      s.gstrDDOCode,
      s.gstrMinistryCode,
      s.gstrMinistryOther,
      s.gstrTANRegNo,
      s.gstrPAORegNo,
      s.gstrDDORegNo,
  };
  const std::vector<std::string> alternates = {s.gstrSTDAlternate,    s.gstrPhoneAlternate,    s.gstrEmailAlternate,
                                               s.gstrSTDResAlternate, s.gstrPhoneResAlternate, s.gstrEmailResAlternate,
                                               s.gstrAIN};
  if (cons) {
    f.insert(f.end(), {kConsMarker, s.gstrConsDedType, ""});
    f.insert(f.end(), alternates.begin(), alternates.end());
    f.insert(f.end(), {kVersion, ""});
  } else {
    f.push_back("");
    f.insert(f.end(), alternates.begin(), alternates.end());
    f.insert(f.end(), {kVersion, s.gstrEarlierReceiptNo, s.gstrRegSmt});
  }
  std::string line;
  for (const std::string& field : f) {
    line += field;
    line += '^';
  }
  return line;
}

HeaderFields::HeaderFields(std::string_view line) : fields_(forms::Split(forms::Trim(line), '^')) {}

const std::string& HeaderFields::operator[](int n) const {
  if (n < 1 || n > static_cast<int>(fields_.size()))
    throw forms::RuntimeError(forms::errors::SubscriptOutOfRange,
                              fmt::format("Subscript out of range: the header line has no field {}", n));
  return fields_[static_cast<std::size_t>(n - 1)];
}

}  // namespace kep::workfile
