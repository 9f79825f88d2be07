#include "writer/ChallanTable.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

namespace f = cd_field;
namespace c = col::challan;
using W = Way;
using G = ChallanGive;
using T = ChallanTake;

// A row's marker agrees with its field numbers; from the fee on, a
// consolidated line carries the upload record's fields one field later.
constexpr bool Fits(const ChallanField& r) {
  if ((r.upload == 0) != (r.give == G::None)) return false;
  switch (r.way) {
    case W::Same:
    case W::UpTo2012:
      return r.upload != 0 && r.upload < f::Fee && r.upload == r.consolidated && r.upload == r.correction;
    case W::OneLater:
      return r.upload >= f::Fee && r.consolidated == r.upload + 1 && r.correction == 0 &&
             r.files == ChallanFiles::Consolidated;
    case W::Crossed:
      return r.upload != 0 && r.upload < f::Fee && r.consolidated != 0 && r.upload != r.consolidated &&
             r.correction == r.consolidated;
    case W::WrittenOnly:
      return r.upload != 0 && r.consolidated == 0 && r.correction == 0;
    case W::ReadOnly:
      return r.upload == 0 && (r.consolidated != 0 || r.correction != 0);
    case W::UpdateOnly:  // a field the correction alone reads is marked ReadOnly here
      return false;
  }
  return false;
}

// Every row fits its marker, and no upload field is written twice.
template <std::size_t N>
constexpr bool Sound(const ChallanField (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!Fits(table[i])) return false;
    for (std::size_t j = i + 1; j < N; ++j)
      if (table[i].upload != 0 && table[i].upload == table[j].upload) return false;
  }
  return true;
}

// The voucher columns take the bank challan number (fields 11 and 12) or, for
// a challan paid by book entry, the transfer voucher number (13 and 14): the
// writer by the book-entry cell, the readers by which field is not empty.
// The consolidated import fills the "last" columns 10, 13, 15 and 17 and the
// hidden copies 27 to 30 from the current fields; a correction batch's line
// brings the "last" fields into the "last" columns. The deductee totals are
// read in the reverse of the upload record's order (TDS 30, cess 32): field
// 30 goes to the cess column, 32 to the TDS column.
constexpr ChallanField kChallan[] = {
    {c::ChallanSerialNo, f::ChallanSerial, 4, 4, W::Same, G::Cell, T::Serial},
    {c::ChallanSectionCode, f::Section, 21, 21, W::UpTo2012, G::UnlessSelect},
    {c::TdsAmount, f::Tds, 22, 22, W::Same, G::Cell},
    {c::SurchargeAmount, f::Surcharge, 23, 23, W::Same, G::Cell},
    {c::CessAmount, f::Cess, 24, 24, W::Same, G::Cell},
    {c::InterestAmount, f::Interest, 25, 25, W::Same, G::Cell},
    {c::FeeAmount, f::Fee, 40, 0, W::OneLater, G::Cell, T::AsRead, ChallanFiles::Consolidated},
    {c::OtherAmount, f::Others, 26, 26, W::Same, G::Cell},
    {c::LastTotalTaxDeposited, 0, 27, 28, W::ReadOnly, G::None},
    {c::TotalTaxDeposited, f::TotalDeposited, 27, 27, W::Same, G::Amount},
    {c::ChequeDdNo, f::ChequeDd, 36, 36, W::UpTo2012, G::Cell},
    {c::LastBsrCode, 0, 16, 15, W::ReadOnly, G::None},
    {c::BsrCode, f::Bsr, 16, 16, W::Same, G::Cell},
    {c::LastDateOfDeposit, 0, 18, 17, W::ReadOnly, G::None, T::Date},
    {c::DateOfDeposit, f::DepositDate, 18, 18, W::Same, G::Date, T::Date},
    {c::LastTransferVoucherNo, 0, 12, 13, W::ReadOnly, G::None, T::First},
    {c::LastTransferVoucherNo, 0, 14, 14, W::ReadOnly, G::None, T::Otherwise},
    {c::TransferVoucherNo, f::BankChallan, 12, 12, W::Same, G::ByBank, T::First},
    {c::TransferVoucherNo, f::Voucher, 14, 14, W::Same, G::ByBookEntry, T::Otherwise},
    {c::BookEntry, f::BookEntry, 37, 37, W::Same, G::FirstLetter, T::BookEntry},
    {c::InterestToAllocate, f::InterestToAllocate, 34, 34, W::Same, G::Cell},
    {c::OthersToAllocate, f::OthersToAllocate, 35, 35, W::Same, G::Cell},
    {c::MinorHead, f::MinorHead, 41, 0, W::OneLater, G::UnlessSelect, T::AsRead, ChallanFiles::Consolidated, true},
    {c::DeducteeDepositTotal, 0, 29, 29, W::ReadOnly, G::None},
    {c::DeducteeTdsTotal, 0, 32, 32, W::ReadOnly, G::None},
    {c::DeducteeSurchargeTotal, 0, 31, 31, W::ReadOnly, G::None},
    {c::DeducteeCessTotal, 0, 30, 30, W::ReadOnly, G::None},
    {c::HiddenTotalTaxDeposited, f::LastTotalDeposited, 27, 27, W::Crossed, G::Cell},
    {c::HiddenBsrCode, f::LastBsr, 16, 16, W::Crossed, G::Cell},
    {c::HiddenDateOfDeposit, f::LastDepositDate, 18, 18, W::Crossed, G::Cell},
    {c::HiddenTransferVoucherNo, f::LastBankChallan, 12, 12, W::Crossed, G::ByBank, T::First},
    {c::HiddenTransferVoucherNo, f::LastVoucher, 14, 14, W::Crossed, G::ByBookEntry, T::Otherwise},
    {c::NextDeducteeSerialNo, 0, 8, 0, W::ReadOnly, G::None, T::AsRead, ChallanFiles::Consolidated},
    {c::NextDeducteeSerialNo, 0, 5, 0, W::ReadOnly, G::None, T::PlusOne, ChallanFiles::Validated},
    {c::BookingStatus, 0, 9, 0, W::ReadOnly, G::None, T::Status, ChallanFiles::Consolidated},
    {c::PendingAmount, 0, 38, 0, W::ReadOnly, G::None},
};

static_assert(Sound(kChallan));

}  // namespace

std::span<const ChallanField> ChallanTable() { return kChallan; }

}  // namespace kep::writer
