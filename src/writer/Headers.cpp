// The file header and the batch header, with the batch-header buffers.

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/DeductorCategories.h"
#include "model/StateCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep {

namespace {

using writer::Box;
using writer::Value;

// The boxes whose trimmed text is their buffer's value.
struct BoxBuffer {
  forms::TextBox frmKep::*box;
  const char* boxName;
  std::string KepState::*buffer;
};

constexpr BoxBuffer kTrimmedBoxes[] = {
    {&frmKep::txtFormNo, "txtFormNo", &KepState::gstrFormNo},
    {&frmKep::txtRcptNo, "txtRcptNo", &KepState::gstrOrgRRNo},
    {&frmKep::txtPreRcptNo, "txtPreRcptNo", &KepState::gstrPrevRRNo},
    {&frmKep::txtLastTaxDedAcc, "txtLastTaxDedAcc", &KepState::gstrLastTAN},
    {&frmKep::txtPAN, "txtPAN", &KepState::gstrPAN},
    {&frmKep::txtName, "txtName", &KepState::gstrName},
    {&frmKep::txtBranch, "txtBranch", &KepState::gstrBranch},
    {&frmKep::txtFlat, "txtFlat", &KepState::gstrFlat},
    {&frmKep::txtPremises, "txtPremises", &KepState::gstrPremises},
    {&frmKep::txtRoad, "txtRoad", &KepState::gstrRoad},
    {&frmKep::txtArea, "txtArea", &KepState::gstrArea},
    {&frmKep::txtTown, "txtTown", &KepState::gstrTown},
    {&frmKep::txtPin, "txtPin", &KepState::gstrPin},
    {&frmKep::txtEmail, "txtEmail", &KepState::gstrEmail},
    {&frmKep::txtSTD, "txtSTD", &KepState::gstrSTD},
    {&frmKep::txtPhone, "txtPhone", &KepState::gstrPhone},
    {&frmKep::txtNameRes, "txtNameRes", &KepState::gstrNameRes},
    {&frmKep::txtDedTypeRes, "txtDedTypeRes", &KepState::gstrDesignationRes},
    {&frmKep::txtFlatRes, "txtFlatRes", &KepState::gstrFlatRes},
    {&frmKep::txtPremisesRes, "txtPremisesRes", &KepState::gstrPremisesRes},
    {&frmKep::txtRoadRes, "txtRoadRes", &KepState::gstrRoadRes},
    {&frmKep::txtAreaRes, "txtAreaRes", &KepState::gstrAreaRes},
    {&frmKep::txtTownRes, "txtTownRes", &KepState::gstrTownRes},
    {&frmKep::txtPinRes, "txtPinRes", &KepState::gstrPinRes},
    {&frmKep::txtEmailRes, "txtEmailRes", &KepState::gstrEmailRes},
    {&frmKep::txtMobile, "txtMobile", &KepState::gstrMobile},
    {&frmKep::txtSTDRes, "txtSTDRes", &KepState::gstrSTDRes},
    {&frmKep::txtPhoneRes, "txtPhoneRes", &KepState::gstrPhoneRes},
    {&frmKep::txtEarlierReceiptNo, "txtEarlierReceiptNo", &KepState::gstrEarlierReceiptNo},
    {&frmKep::txtPAOCode, "txtPAOCode", &KepState::gstrPAOCode},
    {&frmKep::txtDDOCode, "txtDDOCode", &KepState::gstrDDOCode},
    {&frmKep::txtTANReg, "txtTANReg", &KepState::gstrTANRegNo},
    {&frmKep::txtPAOReg, "txtPAOReg", &KepState::gstrPAORegNo},
    {&frmKep::txtDDOReg, "txtDDOReg", &KepState::gstrDDORegNo},
    {&frmKep::txtSTDAlternate, "txtSTDAlternate", &KepState::gstrSTDAlternate},
    {&frmKep::txtPhoneAlternate, "txtPhoneAlternate", &KepState::gstrPhoneAlternate},
    {&frmKep::txtEmailAlternate, "txtEmailAlternate", &KepState::gstrEmailAlternate},
    {&frmKep::txtSTDResAlternate, "txtSTDResAlternate", &KepState::gstrSTDResAlternate},
    {&frmKep::txtPhoneResAlternate, "txtPhoneResAlternate", &KepState::gstrPhoneResAlternate},
    {&frmKep::txtEmailResAlternate, "txtEmailResAlternate", &KepState::gstrEmailResAlternate},
    {&frmKep::txtAIN, "txtAIN", &KepState::gstrAIN},
};

// Every batch-header buffer but the last deductor type, in field order.
constexpr std::string KepState::*kBatchBuffers[] = {
    &KepState::gstrFormNo,          &KepState::gstrOrgRRNo,           &KepState::gstrPrevRRNo,
    &KepState::gstrLastTAN,         &KepState::gstrTAN,               &KepState::gstrPAN,
    &KepState::gstrAssessYear,      &KepState::gstrFinYear,           &KepState::gstrQuarter,
    &KepState::gstrName,            &KepState::gstrBranch,            &KepState::gstrFlat,
    &KepState::gstrPremises,        &KepState::gstrRoad,              &KepState::gstrArea,
    &KepState::gstrTown,            &KepState::gstrStateCode,         &KepState::gstrPin,
    &KepState::gstrEmail,           &KepState::gstrSTD,               &KepState::gstrPhone,
    &KepState::gstrChangeAddr,      &KepState::gstrDedType,           &KepState::gstrNameRes,
    &KepState::gstrDesignationRes,  &KepState::gstrFlatRes,           &KepState::gstrPremisesRes,
    &KepState::gstrRoadRes,         &KepState::gstrAreaRes,           &KepState::gstrTownRes,
    &KepState::gstrStateCodeRes,    &KepState::gstrPinRes,            &KepState::gstrEmailRes,
    &KepState::gstrMobile,          &KepState::gstrSTDRes,            &KepState::gstrPhoneRes,
    &KepState::gstrChangeAddrRes,   &KepState::gstrRegSmt,            &KepState::gstrEarlierReceiptNo,
    &KepState::gstrStateNameCode,   &KepState::gstrPAOCode,           &KepState::gstrDDOCode,
    &KepState::gstrMinistryCode,    &KepState::gstrMinistryOther,     &KepState::gstrTANRegNo,
    &KepState::gstrPAORegNo,        &KepState::gstrDDORegNo,          &KepState::gstrSTDAlternate,
    &KepState::gstrPhoneAlternate,  &KepState::gstrEmailAlternate,    &KepState::gstrSTDResAlternate,
    &KepState::gstrPhoneResAlternate, &KepState::gstrEmailResAlternate, &KepState::gstrAIN,
};

// The fields of the batch header that come straight from a buffer, with the
// box each is loaded from (for messages).
struct FieldBuffer {
  int field;
  std::string KepState::*buffer;
  const char* box;
};

constexpr FieldBuffer kBatchFieldBuffers[] = {
    {5, &KepState::gstrFormNo, "txtFormNo"},
    {8, &KepState::gstrOrgRRNo, "txtRcptNo"},
    {9, &KepState::gstrPrevRRNo, "txtPreRcptNo"},
    {12, &KepState::gstrLastTAN, "txtLastTaxDedAcc"},
    {13, &KepState::gstrTAN, "txtTaxDedAccNo"},
    {15, &KepState::gstrPAN, "txtPAN"},
    {16, &KepState::gstrAssessYear, "txtAssessYr"},
    {17, &KepState::gstrFinYear, "cboFinYr"},
    {18, &KepState::gstrQuarter, "cboQuarter"},
    {19, &KepState::gstrName, "txtName"},
    {20, &KepState::gstrBranch, "txtBranch"},
    {21, &KepState::gstrFlat, "txtFlat"},
    {22, &KepState::gstrPremises, "txtPremises"},
    {23, &KepState::gstrRoad, "txtRoad"},
    {24, &KepState::gstrArea, "txtArea"},
    {25, &KepState::gstrTown, "txtTown"},
    {26, &KepState::gstrStateCode, "cboState"},
    {27, &KepState::gstrPin, "txtPin"},
    {28, &KepState::gstrEmail, "txtEmail"},
    {29, &KepState::gstrSTD, "txtSTD"},
    {30, &KepState::gstrPhone, "txtPhone"},
    {31, &KepState::gstrChangeAddr, "cbochange"},
    {32, &KepState::gstrDedType, "cboDedType"},
    {33, &KepState::gstrNameRes, "txtNameRes"},
    {34, &KepState::gstrDesignationRes, "txtDedTypeRes"},
    {35, &KepState::gstrFlatRes, "txtFlatRes"},
    {36, &KepState::gstrPremisesRes, "txtPremisesRes"},
    {37, &KepState::gstrRoadRes, "txtRoadRes"},
    {38, &KepState::gstrAreaRes, "txtAreaRes"},
    {39, &KepState::gstrTownRes, "txtTownRes"},
    {40, &KepState::gstrStateCodeRes, "cboStateRes"},
    {41, &KepState::gstrPinRes, "txtPinRes"},
    {42, &KepState::gstrEmailRes, "txtEmailRes"},
    {43, &KepState::gstrMobile, "txtMobile"},
    {44, &KepState::gstrSTDRes, "txtSTDRes"},
    {45, &KepState::gstrPhoneRes, "txtPhoneRes"},
    {46, &KepState::gstrChangeAddrRes, "cboChangeResDedTax"},
    {52, &KepState::gstrRegSmt, "cboRegSmt"},
    {53, &KepState::gstrLastDedType, "txtLastDedType"},
    {54, &KepState::gstrStateNameCode, "cboStateName"},
    {55, &KepState::gstrPAOCode, "txtPAOCode"},
    {56, &KepState::gstrDDOCode, "txtDDOCode"},
    {57, &KepState::gstrMinistryCode, "cboMinistryName"},
    {58, &KepState::gstrMinistryOther, "txtMinOther"},
    {59, &KepState::gstrTANRegNo, "txtTANReg"},
    {60, &KepState::gstrPAORegNo, "txtPAOReg"},
    {61, &KepState::gstrDDORegNo, "txtDDOReg"},
    {62, &KepState::gstrSTDAlternate, "txtSTDAlternate"},
    {63, &KepState::gstrPhoneAlternate, "txtPhoneAlternate"},
    {64, &KepState::gstrEmailAlternate, "txtEmailAlternate"},
    {65, &KepState::gstrSTDResAlternate, "txtSTDResAlternate"},
    {66, &KepState::gstrPhoneResAlternate, "txtPhoneResAlternate"},
    {67, &KepState::gstrEmailResAlternate, "txtEmailResAlternate"},
    {68, &KepState::gstrAIN, "txtAIN"},
};

std::string FileType(const std::string& formNo) {
  if (formNo == "24Q") return "SL1";
  if (formNo == "26Q" || formNo == "27Q") return "NS1";
  if (formNo == "27EQ") return "TC1";
  return {};
}

std::string Ddmmyyyy(std::chrono::year_month_day day) {
  return fmt::format("{:02}{:02}{:04}", unsigned(day.day()), unsigned(day.month()), int(day.year()));
}

// The buffers a reduced batch header leaves empty.
constexpr std::string KepState::*kReducedBlanks[] = {
    &KepState::gstrLastDedType,  &KepState::gstrStateNameCode, &KepState::gstrPAOCode,
    &KepState::gstrDDOCode,      &KepState::gstrMinistryCode,  &KepState::gstrMinistryOther,
    &KepState::gstrPAORegNo,     &KepState::gstrDDORegNo,      &KepState::gstrTANRegNo,
};

bool IsCorrectionBatch(const std::string& type) {
  return type == "C2" || type == "C3" || type == "C4" || type == "C5" || type == "C9";
}

}  // namespace

namespace basGlobalFunctions {

std::string funBlankIfSelect(const std::string& text) { return text == "Select" ? std::string() : text; }

std::string funGetDeductorCategoryCode(const std::string& description) {
  return model::DeductorCategoryLetter(description);
}

void prcClearBatchHeaderFields(frmKep& form) {
  KepState& s = form.state;
  for (auto buffer : kBatchBuffers) (s.*buffer).clear();
  s.gdblChallanBlankRows = 0;
  if (form.OptionRegular.Value()) s.gstrLastDedType.clear();
}

void prcGetBatchHeaderFields(frmKep& form) {
  KepState& s = form.state;
  for (const BoxBuffer& b : kTrimmedBoxes) s.*b.buffer = forms::Trim((form.*b.box).Text());
  s.gstrAssessYear = writer::YearCode(form.txtAssessYr.Text());
  if (form.cboFinYr.ListIndex() != 0) s.gstrFinYear = writer::YearCode(form.cboFinYr.Text());
  s.gstrQuarter = forms::Trim(form.cboQuarter.Text());
  if (form.cboState.ListIndex() != 0)
    s.gstrStateCode = basGlobalFunctions::funGetStateCode(forms::Trim(form.cboState.Text()));
  if (form.cboStateRes.ListIndex() != 0)
    s.gstrStateCodeRes = basGlobalFunctions::funGetStateCode(forms::Trim(form.cboStateRes.Text()));
  if (form.cbochange.ListIndex() != 0) s.gstrChangeAddr = forms::Trim(form.cbochange.Text());
  if (form.cboChangeResDedTax.ListIndex() != 0) s.gstrChangeAddrRes = forms::Trim(form.cboChangeResDedTax.Text());
  if (const int i = form.cboDedType.ListIndex(); i != 0)
    s.gstrDedType = std::string(1, static_cast<char>(form.cboDedType.ItemData(i)));
  s.gstrRegSmt = form.cboRegSmt.ListIndex() != 0 ? forms::Trim(form.cboRegSmt.Text()) : std::string();
  if (form.OptionCorrection.Value())
    s.gstrLastDedType = funGetDeductorCategoryCode(forms::Trim(form.txtLastDedType.Text()));
  if (const int i = form.cboStateName.ListIndex(); i > 0) s.gstrStateNameCode = std::to_string(i);
  if (const int i = form.cboMinistryName.ListIndex(); i > 0) {
    s.gstrMinistryCode = i == 58 ? std::string("99") : fmt::format("{:02}", form.cboMinistryName.ItemData(i));
    s.gstrMinistryOther = i == 58 ? forms::Trim(form.txtMinOther.Text()) : std::string();
  }
  if (writer::YearNumber(forms::Trim(form.cboFinYr.Text())) < 2013) s.gstrTANRegNo.clear();
}

}  // namespace basGlobalFunctions

namespace basCreateFile {

bool funWriteFileHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& kind, int batchCount) {
  KepState& s = form.state;
  try {
    s.gdblLineNo += 1;
    const std::string line = writer::Whole(s.gdblLineNo);
    const std::string type = FileType(form.txtFormNo.Text());
    const std::string today = Ddmmyyyy(form.desktop().Today());
    const std::string batches = std::to_string(batchCount);
    writer::Values v{};
    v[1] = {line};
    v[3] = {type};
    v[4] = {kind};
    v[5] = {today};
    v[6] = {"1"};
    v[7] = {"D"};
    v[8] = {form.txtTaxDedAccNo.Text(), Box("txtTaxDedAccNo")};
    v[9] = {batches};
    v[10] = {"DovnKep3.8"};
    if (kind == "C") v[18] = {s.gstrConsFileRef};
    gobjOutFile.Write<1>(writer::RecordKind::FileHeader, writer::FileHeaderLayout(), 0, 0, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  static const writer::BatchHeaderRules kRules{writer::BatchHeaderLayout()};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

}  // namespace basCreateFile

namespace writer {

bool WriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const BatchHeaderRules& rules,
                      const std::string& challanCount, const std::string& updationFlag,
                      const std::string& correctionType, const std::string& salaryCount,
                      const std::string& grossTotal, const std::string& depositTotal) {
  KepState& s = form.state;
  try {
    ::kep::basGlobalFunctions::prcClearBatchHeaderFields(form);
    s.gdblLineNo += 1;
    s.gdblBatchNo += 1;
    ::kep::basGlobalFunctions::prcGetBatchHeaderFields(form);
    if (correctionType != "C5") s.gstrTAN = forms::Trim(form.txtTaxDedAccNo.Text());
    const int year = writer::YearNumber(s.gstrFinYear);
    if (year < 2010) s.gstrMobile.clear();
    if (rules.reducedKeepsTanReg && updationFlag != "1" && s.gblnConsImported) s.gstrTANRegNo.clear();

    writer::BatchLayout layout;
    std::string indicator = updationFlag;
    if (updationFlag == "1") {
      layout = writer::kBatchFull;
      if (correctionType == "C1" || correctionType.empty()) indicator.clear();
      if (correctionType.empty()) s.gstrPrevRRNo = s.gstrEarlierReceiptNo;
      if (!correctionType.empty()) s.gstrRegSmt.clear();
    } else if (IsCorrectionBatch(correctionType) && (updationFlag == "0" || updationFlag.empty())) {
      layout = writer::kBatchReduced;
      for (std::string KepState::*buffer : kReducedBlanks)
        if (!(rules.reducedKeepsTanReg && buffer == &KepState::gstrTANRegNo)) (s.*buffer).clear();
    } else {
      throw forms::RuntimeError(5, fmt::format("Invalid procedure call: no batch header has updation flag \"{}\" "
                                               "with batch type \"{}\"",
                                               updationFlag, correctionType));
    }

    const std::string line = writer::Whole(s.gdblLineNo);
    const std::string batch = writer::Whole(s.gdblBatchNo);
    writer::Values v{};
    for (const FieldBuffer& f : kBatchFieldBuffers) v[std::size_t(f.field)] = {s.*f.buffer, Box(f.box)};
    v[1] = {line};
    v[3] = {batch};
    v[4] = {challanCount};
    v[6] = {correctionType};
    v[7] = {indicator};
    v[47] = {depositTotal};
    v[49] = {salaryCount};
    v[50] = {grossTotal};
    v[51] = {"N"};
    gobjOutFile.Write<2>(writer::RecordKind::BatchHeader, rules.layout, layout, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

}  // namespace kep
