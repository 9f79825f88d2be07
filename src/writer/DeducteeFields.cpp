#include "writer/DeducteeFields.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

namespace f = dd_field;

namespace a24 = col::ann24q;
constexpr FieldColumn k24Q[] = {
    {f::ChallanSerial, a24::ChallanSerialNo},
    {f::DeducteeSerial, a24::DeducteeSerialNo},
    {f::Mode, a24::DeducteeUpdateMode},
    {f::EmployeeRefNo, a24::DeducteeRefNo},
    {f::LastPan, a24::HiddenDeducteePan},
    {f::Pan, a24::DeducteePan},
    {f::LastRefNo, a24::HiddenDeducteeRefNo},
    {f::RefNo, a24::HiddenDeducteeRefNo},
    {f::Name, a24::DeducteeName},
    {f::Tds, a24::TdsAmount},
    {f::Surcharge, a24::SurchargeAmount},
    {f::Cess, a24::CessAmount},
    {f::TotalDeducted, a24::TotalTaxDeducted},
    {f::LastTotalDeducted, a24::HiddenTotalTaxDeducted},
    {f::TotalDeposited, a24::TotalTaxDeposited},
    {f::LastTotalDeposited, a24::HiddenTotalTaxDeposited},
    {f::AmountPaid, a24::AmountPaid},
    {f::DateOfPayment, a24::DateOfPayment},
    {f::DateOfDeduction, a24::DateOfDeduction},
    {f::Reason, a24::ReasonCode},
    {f::Section, a24::SectionCode},
    {f::Certificate, a24::Certificate197No},
};

namespace a26 = col::ann26q;
constexpr FieldColumn k26Q[] = {
    {f::ChallanSerial, a26::ChallanSerialNo},
    {f::DeducteeSerial, a26::DeducteeSerialNo},
    {f::Mode, a26::DeducteeUpdateMode},
    {f::DeducteeCode, a26::DeducteeCode},
    {f::LastPan, a26::HiddenDeducteePan},
    {f::Pan, a26::DeducteePan},
    {f::LastRefNo, a26::HiddenDeducteeRefNo},
    {f::RefNo, a26::DeducteeRefNo},
    {f::Name, a26::DeducteeName},
    {f::Tds, a26::TdsAmount},
    {f::Surcharge, a26::SurchargeAmount},
    {f::Cess, a26::CessAmount},
    {f::TotalDeducted, a26::TotalTaxDeducted},
    {f::LastTotalDeducted, a26::HiddenTotalTaxDeducted},
    {f::TotalDeposited, a26::TotalTaxDeposited},
    {f::LastTotalDeposited, a26::HiddenTotalTaxDeposited},
    {f::AmountPaid, a26::AmountPaid},
    {f::DateOfPayment, a26::DateOfPayment},
    {f::DateOfDeduction, a26::DateOfDeduction},
    {f::Rate, a26::RateOfDeduction},
    {f::BookEntry, a26::BookEntryOrCash},
    {f::Reason, a26::ReasonCode},
    {f::Remark, a26::AdjustmentRemark},
    {f::Section, a26::SectionCode},
    {f::Certificate, a26::Certificate197No},
};

namespace a27 = col::ann27q;
constexpr FieldColumn k27Q[] = {
    {f::ChallanSerial, a27::ChallanSerialNo},
    {f::DeducteeSerial, a27::DeducteeSerialNo},
    {f::Mode, a27::DeducteeUpdateMode},
    {f::DeducteeCode, a27::DeducteeCode},
    {f::LastPan, a27::HiddenDeducteePan},
    {f::Pan, a27::DeducteePan},
    {f::LastRefNo, a27::HiddenDeducteeRefNo},
    {f::RefNo, a27::DeducteeRefNo},
    {f::Name, a27::DeducteeName},
    {f::Tds, a27::TdsAmount},
    {f::Surcharge, a27::SurchargeAmount},
    {f::Cess, a27::CessAmount},
    {f::TotalDeducted, a27::TotalTaxDeducted},
    {f::LastTotalDeducted, a27::HiddenTotalTaxDeducted},
    {f::TotalDeposited, a27::TotalTaxDeposited},
    {f::LastTotalDeposited, a27::HiddenTotalTaxDeposited},
    {f::AmountPaid, a27::AmountPaid},
    {f::DateOfPayment, a27::DateOfPayment},
    {f::DateOfDeduction, a27::DateOfDeduction},
    {f::Rate, a27::RateOfDeduction},
    {f::GrossingUp, a27::GrossingUp},
    {f::BookEntry, a27::BookEntryOrCash},
    {f::Reason, a27::ReasonCode},
    {f::Remark, a27::AdjustmentRemark},
    {f::Section, a27::SectionCode},
    {f::Certificate, a27::Certificate197No},
    {f::RateBasis, a27::TdsRateBasis},
    {f::Remittance, a27::RemittanceNature},
    {f::Ack15CA, a27::Form15CaAckNo},
    {f::Country, a27::DeducteeCountry},
};

// The collectee grid keeps the PAN as filed in its shared column 13.
namespace a27e = col::ann27eq;
constexpr FieldColumn k27EQ[] = {
    {f::ChallanSerial, a27e::ChallanSerialNo},
    {f::DeducteeSerial, a27e::DeducteeSerialNo},
    {f::Mode, a27e::DeducteeUpdateMode},
    {f::DeducteeCode, a27e::DeducteeCode},
    {f::LastPan, a27e::LastDeducteePan},
    {f::Pan, a27e::DeducteePan},
    {f::LastRefNo, a27e::HiddenDeducteeRefNo},
    {f::RefNo, a27e::DeducteeRefNo},
    {f::Name, a27e::DeducteeName},
    {f::Tds, a27e::TdsAmount},
    {f::Surcharge, a27e::SurchargeAmount},
    {f::Cess, a27e::CessAmount},
    {f::TotalDeducted, a27e::TotalTaxDeducted},
    {f::LastTotalDeducted, a27e::HiddenTotalTaxDeducted},
    {f::TotalDeposited, a27e::TotalTaxDeposited},
    {f::LastTotalDeposited, a27e::HiddenTotalTaxDeposited},
    {f::PurchaseValue, a27e::PurchaseValue},
    {f::AmountPaid, a27e::AmountPaid},
    {f::DateOfPayment, a27e::DateOfPayment},
    {f::DateOfDeduction, a27e::DateOfDeduction},
    {f::Rate, a27e::RateOfDeduction},
    {f::BookEntry, a27e::BookEntryOrCash},
    {f::Reason, a27e::ReasonCode},
    {f::Remark, a27e::AdjustmentRemark},
    {f::Section, a27e::SectionCode},
    {f::Certificate, a27e::Certificate197No},
};

//                                panUpdate depositDate minRefNo reasonB deletedRefNo c9KeepsRefNo
constexpr DeducteeForm kForm24Q{"24Q", k24Q, {false, true, 0, false, false, false}};
constexpr DeducteeForm kForm26Q{"26Q", k26Q, {true, false, 0, true, false, true}};
constexpr DeducteeForm kForm27Q{"27Q", k27Q, {true, false, 10, false, true, false}};
constexpr DeducteeForm kForm27EQ{"27EQ", k27EQ, {true, false, 0, false, false, true}};

}  // namespace

const DeducteeForm& DeducteeForm24Q() { return kForm24Q; }
const DeducteeForm& DeducteeForm26Q() { return kForm26Q; }
const DeducteeForm& DeducteeForm27Q() { return kForm27Q; }
const DeducteeForm& DeducteeForm27EQ() { return kForm27EQ; }

}  // namespace kep::writer
