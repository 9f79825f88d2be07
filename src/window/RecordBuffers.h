#pragma once
// The upload file's record buffers: one text per field of the batch header,
// the challan record and the deductee record, which the record writers clear,
// fill from the window and then write. The batch header's form number, year
// and last deductor type live with the statement context in KepState.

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

  // ---- challan detail
  std::string gstrCDChallanRecNo, gstrCDLastBSR, gstrCDBSR, gstrCDSection, gstrCDLastChallanNo, gstrCDChallanNo;
  std::string gstrCDTDS, gstrCDSurcharge, gstrCDCess, gstrCDInterest, gstrCDOthers, gstrCDTotalDeposit;
  std::string gstrCDLastTotalDeposit, gstrCDSumTDS, gstrCDSumSurcharge, gstrCDSumCess;
  std::string gstrCDInterestAlloc, gstrCDOthersAlloc, gstrCDChequeNo, gstrCDBookEntry, gstrCDFee, gstrCDMinorHead;

  // ---- deductee detail (the deductee's PAN and name go through gstrPAN and gstrName)
  std::string gstrDDChallanRecNo, gstrDDDeducteeRecNo, gstrDDEmployeeSrNo, gstrDDDeducteeCode, gstrDDLastPAN;
  std::string gstrDDTDS, gstrDDSurcharge, gstrDDCess, gstrDDTotalDeducted, gstrDDLastTotalDeducted;
  std::string gstrDDTotalDeposited, gstrDDValuePurchase, gstrDDDatePayment, gstrDDDateDeduction, gstrDDDateDeposit;
  std::string gstrDDRemarks1, gstrDDRemarks2, gstrDDSectionCode, gstrDDCertificate197;
  std::string gstrDDDeducteeRefNo, gstrDDDTAA, gstrDDRemittanceNature, gstrDD15CAAck, gstrDDCountryCode;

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
