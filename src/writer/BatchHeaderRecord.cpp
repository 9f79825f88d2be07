#include "writer/BatchHeaderRecord.h"

#include <fmt/format.h>

#include "forms/RuntimeError.h"
#include "writer/Values.h"

namespace kep::writer {

namespace {

// The fields that carry a value of the particulars as it is, with the box
// (or list) it comes from, for messages.
struct ParticularsField {
  int field;
  std::string Particulars::*value;
  const char* box;
};

constexpr ParticularsField kFields[] = {
    {5, &Particulars::formNo, "txtFormNo"},
    {8, &Particulars::orgRRNo, "txtRcptNo"},
    {9, &Particulars::prevRRNo, "txtPreRcptNo"},
    {12, &Particulars::lastTan, "txtLastTaxDedAcc"},
    {13, &Particulars::tan, "txtTaxDedAccNo"},
    {15, &Particulars::pan, "txtPAN"},
    {16, &Particulars::assessYear, "txtAssessYr"},
    {17, &Particulars::finYear, "cboFinYr"},
    {18, &Particulars::quarter, "cboQuarter"},
    {19, &Particulars::name, "txtName"},
    {20, &Particulars::branch, "txtBranch"},
    {21, &Particulars::flat, "txtFlat"},
    {22, &Particulars::premises, "txtPremises"},
    {23, &Particulars::road, "txtRoad"},
    {24, &Particulars::area, "txtArea"},
    {25, &Particulars::town, "txtTown"},
    {26, &Particulars::stateCode, "cboState"},
    {27, &Particulars::pin, "txtPin"},
    {28, &Particulars::email, "txtEmail"},
    {29, &Particulars::std, "txtSTD"},
    {30, &Particulars::phone, "txtPhone"},
    {31, &Particulars::changeAddr, "cbochange"},
    {32, &Particulars::dedType, "cboDedType"},
    {33, &Particulars::nameRes, "txtNameRes"},
    {34, &Particulars::designationRes, "txtDedTypeRes"},
    {35, &Particulars::flatRes, "txtFlatRes"},
    {36, &Particulars::premisesRes, "txtPremisesRes"},
    {37, &Particulars::roadRes, "txtRoadRes"},
    {38, &Particulars::areaRes, "txtAreaRes"},
    {39, &Particulars::townRes, "txtTownRes"},
    {40, &Particulars::stateCodeRes, "cboStateRes"},
    {41, &Particulars::pinRes, "txtPinRes"},
    {42, &Particulars::emailRes, "txtEmailRes"},
    {43, &Particulars::mobile, "txtMobile"},
    {44, &Particulars::stdRes, "txtSTDRes"},
    {45, &Particulars::phoneRes, "txtPhoneRes"},
    {46, &Particulars::changeAddrRes, "cboChangeResDedTax"},
    {52, &Particulars::regSmt, "cboRegSmt"},
    {53, &Particulars::lastDedType, "txtLastDedType"},
    {54, &Particulars::stateNameCode, "cboStateName"},
    {55, &Particulars::paoCode, "txtPAOCode"},
    {56, &Particulars::ddoCode, "txtDDOCode"},
    {57, &Particulars::ministryCode, "cboMinistryName"},
    {58, &Particulars::ministryOther, "txtMinOther"},
    {59, &Particulars::tanRegNo, "txtTANReg"},
    {60, &Particulars::paoRegNo, "txtPAOReg"},
    {61, &Particulars::ddoRegNo, "txtDDOReg"},
    {62, &Particulars::stdAlternate, "txtSTDAlternate"},
    {63, &Particulars::phoneAlternate, "txtPhoneAlternate"},
    {64, &Particulars::emailAlternate, "txtEmailAlternate"},
    {65, &Particulars::stdResAlternate, "txtSTDResAlternate"},
    {66, &Particulars::phoneResAlternate, "txtPhoneResAlternate"},
    {67, &Particulars::emailResAlternate, "txtEmailResAlternate"},
    {68, &Particulars::ain, "txtAIN"},
};

// Field numbers the builder's rules change.
namespace bh {
inline constexpr int ChallanCount = 4, BatchType = 6, Indicator = 7, PrevRRNo = 9, Tan = 13, Mobile = 43;
inline constexpr int DepositTotal = 47, SalaryCount = 49, GrossTotal = 50, Revised = 51, RegSmt = 52;
inline constexpr int TanRegNo = 59;
}  // namespace bh

// The fields a reduced line leaves empty (the TAN registration number unless
// the form keeps it): the office's particulars and the last deductor type.
constexpr int kReducedBlanks[] = {53, 54, 55, 56, 57, 58, 60, 61};

bool IsCorrectionBatch(std::string_view type) {
  return type == "C2" || type == "C3" || type == "C4" || type == "C5" || type == "C9";
}

}  // namespace

void BuildBatchHeader(const Particulars& p, const BatchHeaderRules& rules, const BatchArgs& a, bool consImported,
                      BatchHeaderLine& line) {
  line.year = YearNumber(p.finYear);
  if (a.updationFlag == "1") {
    line.layout = kBatchFull;
  } else if (IsCorrectionBatch(a.correctionType) && (a.updationFlag == "0" || a.updationFlag.empty())) {
    line.layout = kBatchReduced;
  } else {
    throw forms::RuntimeError(5, fmt::format("Invalid procedure call: no batch header has updation flag \"{}\" "
                                             "with batch type \"{}\"",
                                             a.updationFlag, a.correctionType));
  }

  Values& v = line.values;
  for (const ParticularsField& f : kFields) v[std::size_t(f.field)] = {p.*f.value, Box(f.box)};
  v[bh::ChallanCount] = {a.challanCount};
  v[bh::BatchType] = {a.correctionType};
  v[bh::Indicator] = {a.updationFlag};
  v[bh::DepositTotal] = {a.depositTotal};
  v[bh::SalaryCount] = {a.salaryCount};
  v[bh::GrossTotal] = {a.grossTotal};
  v[bh::Revised] = {"N"};

  if (a.correctionType == "C5") v[bh::Tan].text = {};
  if (line.year < 2010) v[bh::Mobile].text = {};
  if (rules.reducedKeepsTanReg && a.updationFlag != "1" && consImported) v[bh::TanRegNo].text = {};
  if (line.layout == kBatchFull) {
    if (a.correctionType == "C1" || a.correctionType.empty()) v[bh::Indicator].text = {};
    // The regular batch names the earlier statement's receipt; its message
    // names the box of the previous receipt number, as it always has.
    if (a.correctionType.empty()) v[bh::PrevRRNo].text = p.earlierReceiptNo;
    if (!a.correctionType.empty()) v[bh::RegSmt].text = {};
  } else {
    for (int field : kReducedBlanks) v[std::size_t(field)].text = {};
    if (!rules.reducedKeepsTanReg) v[bh::TanRegNo].text = {};
  }
}

}  // namespace kep::writer
