#include "writer/DeducteeTable.h"

#include "model/Columns.h"
#include "writer/DeducteeFields.h"

namespace kep::writer {

namespace {

namespace f = dd_field;
namespace d = col::deductee;
using W = Way;
using T = Take;

// The reference number as filed is written twice in Form 24Q (fields 11 and
// 12), and the PAN, totals and reference number as filed are written from
// the hidden copies the import fills from the current fields.
namespace a24 = col::ann24q;
constexpr RecordField k24Q[] = {
    {d::ChallanSerialNo, f::ChallanSerial, 4, W::Same, T::ChallanSerial},
    {d::DeducteeSerialNo, f::DeducteeSerial, 5, W::Same},
    {d::DeducteeUpdateMode, f::Mode, 0, W::WrittenOnly},
    {a24::DeducteeRefNo, f::EmployeeRefNo, 7, W::Same},
    {a24::DeducteeCode, 0, 8, W::ReadOnly},
    {d::LastDeducteePan, 0, 10, W::ReadOnly},
    {d::DeducteePan, f::Pan, 10, W::Same},
    {a24::HiddenDeducteePan, f::LastPan, 10, W::Crossed},
    {a24::LastDeducteeRefNo, 0, 11, W::ReadOnly},
    {a24::HiddenDeducteeRefNo, f::LastRefNo, 0, W::WrittenOnly},
    {a24::HiddenDeducteeRefNo, f::RefNo, 12, W::Same},
    {d::DeducteeName, f::Name, 13, W::Same},
    {d::TdsAmount, f::Tds, 14, W::Same},
    {a24::HiddenTds, 0, 14, W::ReadOnly},
    {d::SurchargeAmount, f::Surcharge, 15, W::Same},
    {a24::HiddenSurcharge, 0, 15, W::ReadOnly},
    {d::CessAmount, f::Cess, 16, W::Same},
    {a24::HiddenEducationCess, 0, 16, W::ReadOnly},
    {d::TotalTaxDeducted, f::TotalDeducted, 17, W::Same},
    {d::LastTotalTaxDeducted, 0, 17, W::ReadOnly},
    {a24::HiddenTotalTaxDeducted, f::LastTotalDeducted, 17, W::Crossed},
    {d::TotalTaxDeposited, f::TotalDeposited, 19, W::Same},
    {d::LastTotalTaxDeposited, 0, 19, W::ReadOnly},
    {a24::HiddenTotalTaxDeposited, f::LastTotalDeposited, 19, W::Crossed},
    {a24::PurchaseValue, 0, 21, W::ReadOnly},
    {d::AmountPaid, f::AmountPaid, 22, W::Same},
    {a24::PurchaseAmountPaid, 0, 22, W::ReadOnly},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, T::Date},
    {a24::RateOfDeduction, 0, 26, W::ReadOnly},
    {d::ReasonCode, f::Reason, 30, W::Same, T::Reason},
    {a24::PanFlag, 0, 31, W::ReadOnly, T::PanFlag},
    {a24::PanCounter, 0, 32, W::ReadOnly, T::Counter},
    {d::SectionCode, f::Section, 34, W::OneLater, T::Trim},
    {a24::Certificate197No, f::Certificate, 35, W::OneLater, T::Trim, true},
};

// Forms 26Q, 27Q and 27EQ share their first fields; only their columns
// differ. Field 31 is the remark in an upload record and the PAN flag in a
// consolidated line.
#define KEP_DEDUCTEE_HEAD(q)                                                      \
  {d::ChallanSerialNo, f::ChallanSerial, 4, W::Same, T::ChallanSerial},          \
      {d::DeducteeSerialNo, f::DeducteeSerial, 5, W::Same},                      \
      {d::DeducteeUpdateMode, f::Mode, 0, W::WrittenOnly},                       \
      {q::DeducteeCode, f::DeducteeCode, 8, W::Same, T::Code}

#define KEP_DEDUCTEE_AMOUNTS(q)                                                            \
  {q::LastDeducteeRefNo, 0, 11, W::ReadOnly},                                              \
      {q::DeducteeRefNo, f::RefNo, 12, W::Same},                                           \
      {q::HiddenDeducteeRefNo, f::LastRefNo, 12, W::Crossed},                              \
      {d::DeducteeName, f::Name, 13, W::Same},                                             \
      {d::TdsAmount, f::Tds, 14, W::Same},                                                 \
      {q::HiddenTds, 0, 14, W::ReadOnly},                                                  \
      {d::SurchargeAmount, f::Surcharge, 15, W::Same},                                     \
      {q::HiddenSurcharge, 0, 15, W::ReadOnly},                                            \
      {d::CessAmount, f::Cess, 16, W::Same},                                               \
      {q::HiddenEducationCess, 0, 16, W::ReadOnly},                                        \
      {d::TotalTaxDeducted, f::TotalDeducted, 17, W::Same},                                \
      {d::LastTotalTaxDeducted, 0, 17, W::ReadOnly},                                       \
      {q::HiddenTotalTaxDeducted, f::LastTotalDeducted, 17, W::Crossed},                   \
      {d::TotalTaxDeposited, f::TotalDeposited, 19, W::Same},                              \
      {d::LastTotalTaxDeposited, 0, 19, W::ReadOnly},                                      \
      {q::HiddenTotalTaxDeposited, f::LastTotalDeposited, 19, W::Crossed}

#define KEP_DEDUCTEE_TAIL(q)                                                               \
  {d::ReasonCode, f::Reason, 30, W::Same, T::Reason},                                      \
      {q::AdjustmentRemark, f::Remark, 0, W::WrittenOnly},                                 \
      {q::PanFlag, 0, 31, W::ReadOnly, T::PanFlag},                                        \
      {q::PanCounter, 0, 32, W::ReadOnly, T::Counter},                                     \
      {d::SectionCode, f::Section, 34, W::OneLater, T::Trim}

namespace a26 = col::ann26q;
constexpr RecordField k26Q[] = {
    KEP_DEDUCTEE_HEAD(a26),
    {d::LastDeducteePan, 0, 10, W::ReadOnly},
    {d::DeducteePan, f::Pan, 10, W::Same},
    {a26::HiddenDeducteePan, f::LastPan, 10, W::Crossed},
    KEP_DEDUCTEE_AMOUNTS(a26),
    {d::AmountPaid, f::AmountPaid, 22, W::Same},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, T::Date},
    {a26::RateOfDeduction, f::Rate, 26, W::Same},
    {a26::BookEntryOrCash, f::BookEntry, 28, W::Same, T::YesNo},
    KEP_DEDUCTEE_TAIL(a26),
    {a26::Certificate197No, f::Certificate, 35, W::OneLater, T::Trim},
};

namespace a27 = col::ann27q;
constexpr RecordField k27Q[] = {
    KEP_DEDUCTEE_HEAD(a27),
    {d::LastDeducteePan, 0, 10, W::ReadOnly},
    {d::DeducteePan, f::Pan, 10, W::Same},
    {a27::HiddenDeducteePan, f::LastPan, 10, W::Crossed},
    KEP_DEDUCTEE_AMOUNTS(a27),
    {d::AmountPaid, f::AmountPaid, 22, W::Same},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, T::Date},
    {a27::RateOfDeduction, f::Rate, 26, W::Same},
    {a27::GrossingUp, f::GrossingUp, 27, W::Same, T::YesNo},
    {a27::BookEntryOrCash, f::BookEntry, 28, W::UpTo2012, T::YesNo},
    KEP_DEDUCTEE_TAIL(a27),
    {a27::Certificate197No, f::Certificate, 35, W::OneLater, T::Trim},
    {a27::TdsRateBasis, f::RateBasis, 36, W::OneLater, T::Trim},
    {a27::RemittanceNature, f::Remittance, 37, W::OneLater, T::Remittance},
    {a27::Form15CaAckNo, f::Ack15CA, 38, W::OneLater, T::Trim},
    {a27::DeducteeCountry, f::Country, 39, W::OneLater, T::Country, true},
};

// The collectee grid keeps the PAN as filed in its shared column 13, which
// the import fills from the current PAN.
namespace a27e = col::ann27eq;
constexpr RecordField k27EQ[] = {
    KEP_DEDUCTEE_HEAD(a27e),
    {a27e::LastDeducteePan, f::LastPan, 10, W::Crossed},
    {d::DeducteePan, f::Pan, 10, W::Same},
    {a27e::HiddenDeducteePan, 0, 10, W::ReadOnly},
    KEP_DEDUCTEE_AMOUNTS(a27e),
    {a27e::PurchaseValue, f::PurchaseValue, 21, W::Same},
    {d::AmountPaid, f::AmountPaid, 22, W::Same},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, T::Date},
    {a27e::RateOfDeduction, f::Rate, 26, W::Same},
    {a27e::BookEntryOrCash, f::BookEntry, 28, W::UpTo2012, T::YesNo},
    KEP_DEDUCTEE_TAIL(a27e),
    {a27e::Certificate197No, f::Certificate, 35, W::OneLater, T::Trim},
};

#undef KEP_DEDUCTEE_HEAD
#undef KEP_DEDUCTEE_AMOUNTS
#undef KEP_DEDUCTEE_TAIL

static_assert(Sound(k24Q, f::Section) && Sound(k26Q, f::Section) && Sound(k27Q, f::Section) &&
              Sound(k27EQ, f::Section));

}  // namespace

std::span<const RecordField> DeducteeTable24Q() { return k24Q; }
std::span<const RecordField> DeducteeTable26Q() { return k26Q; }
std::span<const RecordField> DeducteeTable27Q() { return k27Q; }
std::span<const RecordField> DeducteeTable27EQ() { return k27EQ; }

}  // namespace kep::writer
