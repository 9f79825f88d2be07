/*
 * Applies the fields of a saved statement's header line to the main form's boxes and lists and to
 * its state. Walk goes through fields 5 to 72 in order: it converts numbers, year codes and state
 * codes, and throws a runtime error on a field it cannot apply. The three entry points catch that
 * error and show it. funLoadConsBatchHeader reads the CONS markers first, then walks the same
 * fields with the CONS variant, whose alternate contact fields sit two positions later. A refused
 * header shows a message, and the entry point returns false.
 */
#include "workfile/HeaderLoad.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "entry/DeductorFields.h"
#include "forms/RuntimeError.h"
#include "model/DeductorCategories.h"
#include "model/MinistryCodes.h"
#include "model/StateCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "workfile/SavedHeader.h"

namespace kep::basGlobalFunctions {

namespace {

using workfile::HeaderFields;
using workfile::HeaderVariant;

// The error number raised for a field that should hold a number or a year code but does not.
constexpr long kTypeMismatch = 13;
constexpr int kYearCodeLength = 6;
constexpr int kMaxCountDigits = 7;  // an imported count is at most the grid's row limit
constexpr const char* kOtherDeductorDetails = "Other Deductor Details";

// The boxes of fields 63 to 69 (normal) or 65 to 71 (CONS).
constexpr forms::TextBox frmKep::*kAlternates[] = {
    &frmKep::txtSTDAlternate,    &frmKep::txtPhoneAlternate,    &frmKep::txtEmailAlternate,
    &frmKep::txtSTDResAlternate, &frmKep::txtPhoneResAlternate, &frmKep::txtEmailResAlternate,
    &frmKep::txtAIN};

// An empty text counts as not all digits, so WholeNumber rejects "". Signs and spaces are rejected
// too, so std::stol only ever sees plain digits.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A whole number of at most `maxDigits` digits, or a type mismatch naming the field.
long WholeNumber(const std::string& text, int field, int maxDigits) {
  // Leading zeros count toward the limit: with maxDigits 2, "7" and "07" pass, but "007" throws.
  if (!AllDigits(text) || static_cast<int>(text.size()) > maxDigits)
    throw forms::RuntimeError(kTypeMismatch, fmt::format("Type mismatch: field {} (\"{}\") is not a number", field, text));
  return std::stol(text);
}

// An empty field leaves the box as it was, so a shorter header keeps the form's current text.
void Text(forms::TextBox& box, const std::string& field) {
  if (!field.empty()) box.SetText(field);
}

// Chooses the entry of `list` whose text equals `text` regardless of case.
void Select(forms::ComboBox& list, const std::string& text, int field) {
  // SetText reports no matching entry by returning false, which is raised as an invalid property
  // value naming the list.
  if (!list.SetText(text))
    throw forms::RuntimeError(forms::errors::InvalidPropertyValue,
                              fmt::format("Invalid property value: field {} (\"{}\") is not an entry of {}", field,
                                          text, list.Name()));
}

// Chooses the entry at `index` (-1: none).
void Index(forms::ComboBox& list, long index, int field) {
  // The allowed range is -1 to ListCount()-1. With 5 entries, an index of 5 or -2 throws.
  if (index < -1 || index >= list.ListCount())
    throw forms::RuntimeError(forms::errors::InvalidPropertyValue,
                              fmt::format("Invalid property value: field {} names position {} of {}, which has {} entries",
                                          field, index, list.Name(), list.ListCount()));
  list.SetListIndex(static_cast<int>(index));
}

// "201011" as the screen shows it: "2010-2011".
std::string ScreenYear(const std::string& code, int field) {
  if (static_cast<int>(code.size()) != kYearCodeLength || !AllDigits(code))
    throw forms::RuntimeError(kTypeMismatch, fmt::format("Type mismatch: field {} (\"{}\") is not a year", field, code));
  // For "201011" this gives "2010" + "-" + "20" + "11", which is "2010-2011".
  return code.substr(0, 4) + "-" + code.substr(0, 2) + code.substr(4, 2);
}

void RefuseVersion(frmKep& form) {
  ShowMessage(form, std::string("Select File not compatible to Kep version ") + kVersion, forms::MsgIcon::Critical);
}

// Fields 5 to 72. Returns false after a refusal; throws on a field it cannot apply.
bool Walk(frmKep& form, const HeaderFields& f, HeaderVariant variant) {
  KepState& s = form.state;
  // Stays true unless a version field is missing. Loading goes on after that refusal, so the
  // remaining boxes are still filled.
  bool loaded = true;
  frmKep& w = form;

  // 5: the form check comes before anything is restored.
  if (!f[5].empty() && f[5] != w.cboform.Text()) {
    // Returning here, before any field is applied, leaves the form unchanged.
    ShowMessage(form, "Select File related to Form" + w.cboform.Text(), forms::MsgIcon::Critical);
    return false;
  }
  Text(w.txtFormNo, f[5]);
  Text(w.txtRcptNo, f[8]);
  Text(w.txtPreRcptNo, f[9]);
  if (!f[10].empty()) s.imported.gdblImportedChallans = WholeNumber(f[10], 10, kMaxCountDigits);
  if (!f[11].empty()) s.imported.gdblImportedDeductees = WholeNumber(f[11], 11, kMaxCountDigits);
  Text(w.txtLastTaxDedAcc, f[12]);
  Text(w.txtTaxDedAccNo, f[13]);
  if (!f[14].empty()) s.imported.gdblImportedSalaries = WholeNumber(f[14], 14, kMaxCountDigits);
  Text(w.txtPAN, f[15]);
  if (!f[16].empty()) {
    w.txtAssessYr.SetText(ScreenYear(f[16], 16));
  }
  if (f[17].empty()) {
    // An empty year picks the first entry and leaves gstrFinYear as it was.
    Index(w.cboFinYr, 0, 17);
  } else {
    const std::string year = ScreenYear(f[17], 17);
    // The code is kept so that field 18 below can derive the year box from it.
    s.statement.gstrFinYear = f[17];
    Select(w.cboFinYr, year, 17);
  }
  if (!f[18].empty()) {
    const std::string& fy = s.statement.gstrFinYear;
    // With gstrFinYear "201011", Q4 gives "20" + "11" = "2011", and any other quarter gives
    // "2010".
    w.txtYr.SetText(f[18] == "Q4" ? fy.substr(0, 2) + (fy.size() > 4 ? fy.substr(4, 2) : std::string())
                                  : fy.substr(0, 4));
    Select(w.cboQuarter, f[18], 18);
  }
  Text(w.txtName, f[19]);
  Text(w.txtBranch, f[20]);
  Text(w.txtFlat, f[21]);
  Text(w.txtPremises, f[22]);
  Text(w.txtRoad, f[23]);
  Text(w.txtArea, f[24]);
  Text(w.txtTown, f[25]);
  if (!f[26].empty())
    Select(w.cboState, funGetStateName(fmt::format("{:02}", WholeNumber(f[26], 26, 2))), 26);
  Text(w.txtPin, f[27]);
  Text(w.txtEmail, f[28]);
  Text(w.txtSTD, f[29]);
  Text(w.txtPhone, f[30]);
  if (f[31].empty()) Index(w.cbochange, 0, 31); else Select(w.cbochange, f[31], 31);
  if (!f[32].empty()) Index(w.cboDedType, basForm26Q::funGetDeductorTypeIndex(form, f[32]), 32);
  Text(w.txtNameRes, f[33]);
  Text(w.txtDedTypeRes, f[34]);
  Text(w.txtFlatRes, f[35]);
  Text(w.txtPremisesRes, f[36]);
  Text(w.txtRoadRes, f[37]);
  Text(w.txtAreaRes, f[38]);
  Text(w.txtTownRes, f[39]);
  if (!f[40].empty())
    Select(w.cboStateRes, funGetStateName(fmt::format("{:02}", WholeNumber(f[40], 40, 2))), 40);
  Text(w.txtPinRes, f[41]);
  Text(w.txtEmailRes, f[42]);
  Text(w.txtMobile, f[43]);
  Text(w.txtSTDRes, f[44]);
  Text(w.txtPhoneRes, f[45]);
  if (f[46].empty()) Index(w.cboChangeResDedTax, 0, 46); else Select(w.cboChangeResDedTax, f[46], 46);
  // The field only ever sets the flag; a header without a leading 'N' leaves it as it stood.
  if (!f[51].empty() && f[51][0] == 'N') s.open.gblnOpenedRegular = true;
  // "O" selects the entry by its text; any other non-empty value selects the first entry.
  if (f[52] == "O")
    Select(w.cboUpdateDet, kOtherDeductorDetails, 52);
  else if (!f[52].empty())
    Index(w.cboUpdateDet, 0, 52);
  if (w.OptionCorrection.Value() && !f[53].empty()) {
    s.statement.gstrLastDedType = f[53];
    w.txtLastDedType.SetText(basForm26Q::funGetDeductorCategoryName(f[53]));
  }
  // Field 54 is a list position, not a code, so it goes through Index.
  if (!f[54].empty()) Index(w.cboStateName, WholeNumber(f[54], 54, 2), 54);
  Text(w.txtPAOCode, f[55]);
  Text(w.txtDDOCode, f[56]);
  if (!f[57].empty()) {
    // The others code maps to a fixed position. Any other code of up to four digits is looked up.
    const long code = WholeNumber(f[57], 57, 4);
    Index(w.cboMinistryName,
          code == model::kMinistryOthersCode ? model::kMinistryOthersIndex : funGetMinistryListIndex(std::to_string(code)), 57);
  }
  // This runs after the ministry list is set, so the other-ministry text is taken only when the
  // others entry ended up selected.
  if (w.cboMinistryName.ListIndex() == model::kMinistryOthersIndex) Text(w.txtMinOther, f[58]);
  Text(w.txtTANReg, f[59]);
  Text(w.txtPAOReg, f[60]);
  Text(w.txtDDOReg, f[61]);

  // The seven boxes take fields 63 to 69 (normal) or 65 to 71 (CONS). For example, i = 0 reads
  // field 63 or 65.
  const int firstAlternate = variant == HeaderVariant::Normal ? 63 : 65;
  for (int i = 0; i < static_cast<int>(std::size(kAlternates)); ++i) Text(w.*kAlternates[i], f[firstAlternate + i]);
  // A normal header needs field 70, and a CONS header needs field 72.
  if (variant == HeaderVariant::Normal) {
    if (f[70].empty()) {
      RefuseVersion(form);
      loaded = false;
    }
    Text(w.txtEarlierReceiptNo, f[71]);
    if (!f[72].empty()) Select(w.cboRegSmt, f[72], 72);
  } else if (f[72].empty()) {
    RefuseVersion(form);
    loaded = false;
  }
  return loaded;
}

}  // namespace

void prcReadConsMarkers(frmKep& form, std::string_view line) {
  KepState& s = form.state;
  // An error while reading the markers is shown here and swallowed, so the walk that follows still
  // runs.
  try {
    const HeaderFields f(line);
    const std::string& marker = f[workfile::hdr::ConsMarker];
    // A marker field that is present sets the flag either way; an empty one leaves it unchanged.
    if (!marker.empty()) s.statement.gblnConsImported = marker == workfile::kConsMarker;
    const std::string& dedClass = f[workfile::hdr::ConsDedType];
    if (!dedClass.empty()) {
      s.statement.gstrConsDedType = dedClass;
      metadditemsforcons(form, dedClass);
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

bool funLoadBatchHeader(frmKep& form, std::string_view line) {
  try {
    return Walk(form, HeaderFields(line), HeaderVariant::Normal);
  } catch (const std::exception& e) {
    // Fields applied before the failing one stay on the form; the caller only hears false.
    ShowBareTrap(form, e);
    return false;
  }
}

bool funLoadConsBatchHeader(frmKep& form, std::string_view line) {
  prcReadConsMarkers(form, line);
  try {
    return Walk(form, HeaderFields(line), HeaderVariant::Cons);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions
