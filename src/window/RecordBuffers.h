#pragma once
// The upload file's record buffers: one text per field of the batch header,
// which its writer clears, fills from the window and then writes (the
// deductee writers leave the row's PAN and name in gstrPAN and gstrName). The
// batch header's form number, year and last deductor type live with the
// statement context in KepState. The challan, deductee and salary records are
// built from their rows (writer/ChallanRecord.h, writer/DeducteeRecord.h).

#include <string>
#include <vector>

namespace kep {

struct RecordBuffers {
  // ---- batch header (gstrFormNo, gstrFinYear and gstrLastDedType in KepState)
  std::string gstrOrgRRNo, gstrPrevRRNo, gstrEarlierReceiptNo, gstrLastTAN, gstrTAN;
  std::string gstrPAN, gstrAssessYear, gstrQuarter, gstrName;
  std::string gstrBranch, gstrFlat, gstrPremises, gstrRoad, gstrArea, gstrTown, gstrStateCode, gstrPin;
  std::string gstrEmail, gstrSTD, gstrPhone, gstrChangeAddr, gstrDedType;
  std::string gstrNameRes, gstrDesignationRes, gstrFlatRes, gstrPremisesRes, gstrRoadRes, gstrAreaRes;
  std::string gstrTownRes, gstrStateCodeRes, gstrPinRes, gstrEmailRes, gstrMobile, gstrSTDRes, gstrPhoneRes;
  std::string gstrChangeAddrRes, gstrRegSmt, gstrStateNameCode, gstrPAOCode, gstrDDOCode;
  std::string gstrMinistryCode, gstrMinistryOther, gstrTANRegNo, gstrPAORegNo, gstrDDORegNo;
  std::string gstrSTDAlternate, gstrPhoneAlternate, gstrEmailAlternate;
  std::string gstrSTDResAlternate, gstrPhoneResAlternate, gstrEmailResAlternate, gstrAIN;

  // ---- salary sections: the salary record number of the row in hand
  double gdblSDRecordNo = 0;

  // ---- matched challans whose deductee deposits exceed the pending amount,
  // serials joined by ","
  std::string gstrExceedChallans;

  // ---- the file being written and the checks' counts of trailing empty rows
  std::string gstrOutputFilePath;
  double gdblChallanBlankRows = 0;
  double gdblSalaryBlankRows = 0;
};

}  // namespace kep
