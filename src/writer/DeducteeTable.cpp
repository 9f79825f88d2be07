/*
 * Describes, in one table per form, how a deductee grid's columns map to record fields in both
 * directions. Each entry names a grid column, the field an upload record writes from it (0 for
 * none), the field a read line fills it from (0 for none), a Way, an Update and a Take kind. For
 * U::Own entries it also gives the correction line's field that fills the column. Forms 26Q, 27Q
 * and 27EQ share their head, amount and tail entries through macros and differ in the PAN columns
 * and the later fields.
 */
#include "writer/DeducteeTable.h"

#include "model/Columns.h"
#include "writer/DeducteeFields.h"

namespace kep::writer {

namespace {

namespace f = dd_field;
namespace d = col::deductee;
using W = Way;
using T = Take;
using U = Update;

// A correction's deductee line (mode "U" or "A", or under an added challan)
// gives a row what the import reads up to the reason (field 30), with three
// differences: the columns of last values take the line's fields 11, 18 and
// 20 (field 11, the reference number as filed, lands in the last PAN), the
// reference number as filed is left, and so are the book entry and grossing
// up flags; Form 24Q leaves its reference numbers of field 12 too.
//
// The reference number as filed is written twice in Form 24Q (fields 11 and
// 12), and the PAN, totals and reference number as filed are written from
// the hidden copies the import fills from the current fields.
namespace a24 = col::ann24q;
// Form 24Q writes its reference number as field 7, not 12. The deductee code is read at 8 but
// never written. Its hidden columns are Crossed: for example, the hidden PAN is written as the
// last PAN (9) but read from position 10.
constexpr RecordField k24Q[] = {
    {d::ChallanSerialNo, f::ChallanSerial, 4, W::Same, U::Imported, T::ChallanSerial},
    {d::DeducteeSerialNo, f::DeducteeSerial, 5, W::Same, U::Imported},
    {d::DeducteeUpdateMode, f::Mode, 0, W::WrittenOnly},
    {a24::DeducteeRefNo, f::EmployeeRefNo, 7, W::Same, U::Imported},
    {a24::DeducteeCode, 0, 8, W::ReadOnly, U::Imported},
    {d::LastDeducteePan, 0, 10, W::ReadOnly, U::Own, T::AsRead, false, f::LastRefNo},
    {d::DeducteePan, f::Pan, 10, W::Same, U::Imported},
    {a24::HiddenDeducteePan, f::LastPan, 10, W::Crossed, U::Imported},
    {a24::LastDeducteeRefNo, 0, 11, W::ReadOnly},
    {a24::HiddenDeducteeRefNo, f::LastRefNo, 0, W::WrittenOnly},
    {a24::HiddenDeducteeRefNo, f::RefNo, 12, W::Same},
    {d::DeducteeName, f::Name, 13, W::Same, U::Imported},
    {d::TdsAmount, f::Tds, 14, W::Same, U::Imported},
    {a24::HiddenTds, 0, 14, W::ReadOnly, U::Imported},
    {d::SurchargeAmount, f::Surcharge, 15, W::Same, U::Imported},
    {a24::HiddenSurcharge, 0, 15, W::ReadOnly, U::Imported},
    {d::CessAmount, f::Cess, 16, W::Same, U::Imported},
    {a24::HiddenEducationCess, 0, 16, W::ReadOnly, U::Imported},
    {d::TotalTaxDeducted, f::TotalDeducted, 17, W::Same, U::Imported},
    {d::LastTotalTaxDeducted, 0, 17, W::ReadOnly, U::Own, T::AsRead, false, f::LastTotalDeducted},
    {a24::HiddenTotalTaxDeducted, f::LastTotalDeducted, 17, W::Crossed, U::Imported},
    {d::TotalTaxDeposited, f::TotalDeposited, 19, W::Same, U::Imported},
    {d::LastTotalTaxDeposited, 0, 19, W::ReadOnly, U::Own, T::AsRead, false, f::LastTotalDeposited},
    {a24::HiddenTotalTaxDeposited, f::LastTotalDeposited, 19, W::Crossed, U::Imported},
    {a24::PurchaseValue, 0, 21, W::ReadOnly, U::Imported},
    {d::AmountPaid, f::AmountPaid, 22, W::Same, U::Imported},
    {a24::PurchaseAmountPaid, 0, 22, W::ReadOnly, U::Imported},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, U::Imported, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, U::Imported, T::Date},
    {a24::RateOfDeduction, 0, 26, W::ReadOnly, U::Imported},
    {d::ReasonCode, f::Reason, 30, W::Same, U::Imported, T::Reason},
    {a24::PanFlag, 0, 31, W::ReadOnly, U::None, T::PanFlag},
    {a24::PanCounter, 0, 32, W::ReadOnly, U::None, T::Counter},
    {d::SectionCode, f::Section, 34, W::OneLater, U::None, T::Trim},
    {a24::Certificate197No, f::Certificate, 35, W::OneLater, U::None, T::Trim, true},
};

// Forms 26Q, 27Q and 27EQ share their first fields; only their columns
// differ. Field 31 is the remark in an upload record and the PAN flag in a
// consolidated line.
#define KEP_DEDUCTEE_HEAD(q)                                                         \
  {d::ChallanSerialNo, f::ChallanSerial, 4, W::Same, U::Imported, T::ChallanSerial}, \
      {d::DeducteeSerialNo, f::DeducteeSerial, 5, W::Same, U::Imported},             \
      {d::DeducteeUpdateMode, f::Mode, 0, W::WrittenOnly},                           \
      {q::DeducteeCode, f::DeducteeCode, 8, W::Same, U::Imported, T::Code}

// The shared amount entries: each current total is written and read at its own number, the
// last-value column is filled by the correction field named last, and the hidden copy is written
// as the last-value field. For example, the hidden total deducted is written as 18 but read from
// 17.
#define KEP_DEDUCTEE_AMOUNTS(q)                                                                        \
  {q::LastDeducteeRefNo, 0, 11, W::ReadOnly},                                                          \
      {q::DeducteeRefNo, f::RefNo, 12, W::Same, U::Imported},                                          \
      {q::HiddenDeducteeRefNo, f::LastRefNo, 12, W::Crossed, U::Imported},                             \
      {d::DeducteeName, f::Name, 13, W::Same, U::Imported},                                            \
      {d::TdsAmount, f::Tds, 14, W::Same, U::Imported},                                                \
      {q::HiddenTds, 0, 14, W::ReadOnly, U::Imported},                                                 \
      {d::SurchargeAmount, f::Surcharge, 15, W::Same, U::Imported},                                    \
      {q::HiddenSurcharge, 0, 15, W::ReadOnly, U::Imported},                                           \
      {d::CessAmount, f::Cess, 16, W::Same, U::Imported},                                              \
      {q::HiddenEducationCess, 0, 16, W::ReadOnly, U::Imported},                                       \
      {d::TotalTaxDeducted, f::TotalDeducted, 17, W::Same, U::Imported},                               \
      {d::LastTotalTaxDeducted, 0, 17, W::ReadOnly, U::Own, T::AsRead, false, f::LastTotalDeducted},   \
      {q::HiddenTotalTaxDeducted, f::LastTotalDeducted, 17, W::Crossed, U::Imported},                  \
      {d::TotalTaxDeposited, f::TotalDeposited, 19, W::Same, U::Imported},                             \
      {d::LastTotalTaxDeposited, 0, 19, W::ReadOnly, U::Own, T::AsRead, false, f::LastTotalDeposited}, \
      {q::HiddenTotalTaxDeposited, f::LastTotalDeposited, 19, W::Crossed, U::Imported}

// The tail entries: the remark is written as field 31 and never read, while position 31 is read
// into the PAN flag. The section is W::OneLater, written as 33 but read at 34.
#define KEP_DEDUCTEE_TAIL(q)                                       \
  {d::ReasonCode, f::Reason, 30, W::Same, U::Imported, T::Reason}, \
      {q::AdjustmentRemark, f::Remark, 0, W::WrittenOnly},         \
      {q::PanFlag, 0, 31, W::ReadOnly, U::None, T::PanFlag},       \
      {q::PanCounter, 0, 32, W::ReadOnly, U::None, T::Counter},    \
      {d::SectionCode, f::Section, 34, W::OneLater, U::None, T::Trim}

namespace a26 = col::ann26q;
// Form 26Q keeps its PAN columns in the same order as 27Q. Its book-entry flag is W::Same, while
// 27Q and 27EQ mark it W::UpTo2012. It has no fields beyond the certificate.
constexpr RecordField k26Q[] = {
    KEP_DEDUCTEE_HEAD(a26),
    {d::LastDeducteePan, 0, 10, W::ReadOnly, U::Own, T::AsRead, false, f::LastRefNo},
    {d::DeducteePan, f::Pan, 10, W::Same, U::Imported},
    {a26::HiddenDeducteePan, f::LastPan, 10, W::Crossed, U::Imported},
    KEP_DEDUCTEE_AMOUNTS(a26),
    {kNoColumn, 0, 0, W::UpdateOnly, U::Own, T::AsRead, false, f::PurchaseValue},  // as Form 27EQ's line reaches it
    {d::AmountPaid, f::AmountPaid, 22, W::Same, U::Imported},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, U::Imported, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, U::Imported, T::Date},
    {a26::RateOfDeduction, f::Rate, 26, W::Same, U::Imported},
    {a26::BookEntryOrCash, f::BookEntry, 28, W::Same, U::None, T::YesNo},
    KEP_DEDUCTEE_TAIL(a26),
    {a26::Certificate197No, f::Certificate, 35, W::OneLater, U::None, T::Trim},
};

namespace a27 = col::ann27q;
// Form 27Q adds grossing up (27) and the four non-resident fields. Each of these is W::OneLater,
// written as 35 to 38 and read at 36 to 39.
constexpr RecordField k27Q[] = {
    KEP_DEDUCTEE_HEAD(a27),
    {d::LastDeducteePan, 0, 10, W::ReadOnly, U::Own, T::AsRead, false, f::LastRefNo},
    {d::DeducteePan, f::Pan, 10, W::Same, U::Imported},
    {a27::HiddenDeducteePan, f::LastPan, 10, W::Crossed, U::Imported},
    KEP_DEDUCTEE_AMOUNTS(a27),
    {kNoColumn, 0, 0, W::UpdateOnly, U::Own, T::AsRead, false, f::PurchaseValue},  // as Form 27EQ's line reaches it
    {d::AmountPaid, f::AmountPaid, 22, W::Same, U::Imported},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, U::Imported, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, U::Imported, T::Date},
    {a27::RateOfDeduction, f::Rate, 26, W::Same, U::Imported},
    {a27::GrossingUp, f::GrossingUp, 27, W::Same, U::None, T::YesNo},
    {a27::BookEntryOrCash, f::BookEntry, 28, W::UpTo2012, U::None, T::YesNo},
    KEP_DEDUCTEE_TAIL(a27),
    {a27::Certificate197No, f::Certificate, 35, W::OneLater, U::None, T::Trim},
    {a27::TdsRateBasis, f::RateBasis, 36, W::OneLater, U::None, T::Trim},
    {a27::RemittanceNature, f::Remittance, 37, W::OneLater, U::None, T::Remittance},
    {a27::Form15CaAckNo, f::Ack15CA, 38, W::OneLater, U::None, T::Trim},
    {a27::DeducteeCountry, f::Country, 39, W::OneLater, U::None, T::Country, true},
};

// The collectee grid keeps the PAN as filed in its shared column 13, which
// the import fills from the current PAN.
namespace a27e = col::ann27eq;
// Here the last-PAN column itself is Crossed and the hidden PAN is only read, the reverse of Forms
// 26Q and 27Q. The purchase value has a real column, written and read as field 21.
constexpr RecordField k27EQ[] = {
    KEP_DEDUCTEE_HEAD(a27e),
    {a27e::LastDeducteePan, f::LastPan, 10, W::Crossed, U::Own, T::AsRead, false, f::LastRefNo},
    {d::DeducteePan, f::Pan, 10, W::Same, U::Imported},
    {a27e::HiddenDeducteePan, 0, 10, W::ReadOnly, U::Imported},
    KEP_DEDUCTEE_AMOUNTS(a27e),
    {a27e::PurchaseValue, f::PurchaseValue, 21, W::Same, U::Imported},
    {d::AmountPaid, f::AmountPaid, 22, W::Same, U::Imported},
    {d::DateOfPayment, f::DateOfPayment, 23, W::Same, U::Imported, T::Date},
    {d::DateOfDeduction, f::DateOfDeduction, 24, W::Same, U::Imported, T::Date},
    {a27e::RateOfDeduction, f::Rate, 26, W::Same, U::Imported},
    {a27e::BookEntryOrCash, f::BookEntry, 28, W::UpTo2012, U::None, T::YesNo},
    KEP_DEDUCTEE_TAIL(a27e),
    {a27e::Certificate197No, f::Certificate, 35, W::OneLater, U::None, T::Trim},
};

#undef KEP_DEDUCTEE_HEAD
#undef KEP_DEDUCTEE_AMOUNTS
#undef KEP_DEDUCTEE_TAIL

// Each table must pass Sound with f::Section at compile time, so an edit that breaks one stops the
// build.
static_assert(Sound(k24Q, f::Section) && Sound(k26Q, f::Section) && Sound(k27Q, f::Section) &&
              Sound(k27EQ, f::Section));

}  // namespace

// The spans view constexpr arrays with static storage, so they stay valid for the program's life.
std::span<const RecordField> DeducteeTable24Q() { return k24Q; }
std::span<const RecordField> DeducteeTable26Q() { return k26Q; }
std::span<const RecordField> DeducteeTable27Q() { return k27Q; }
std::span<const RecordField> DeducteeTable27EQ() { return k27EQ; }

}  // namespace kep::writer
