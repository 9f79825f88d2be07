#include "writer/ChallanTable.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

namespace f = cd_field;
namespace c = col::challan;
using W = Way;
using G = ChallanGive;
using T = ChallanTake;
using U = Update;

// What the challan's rows hold beyond the markers of every record's table
// (`Fits` of FieldTable.h): the writer gives a column exactly when it has an
// upload field; the fee and the minor head, one field later, are read from a
// consolidated file only; and a correction's challan line gives every column
// the import fills from a field the writer writes, and none the writer alone
// fills.
constexpr bool ChallanFits(const ChallanField& r) {
  if ((r.upload == 0) != (r.give == G::None)) return false;
  switch (r.way) {
    case W::Same:
    case W::UpTo2012:
    case W::Crossed:
      return r.update == U::Imported;
    case W::OneLater:
      return r.update == U::None && r.files == ChallanFiles::Consolidated;
    case W::WrittenOnly:
      return r.update == U::None;
    case W::ReadOnly:
    case W::UpdateOnly:
      return true;
  }
  return false;
}

template <std::size_t N>
constexpr bool AllFit(const ChallanField (&table)[N]) {
  for (const ChallanField& r : table)
    if (!ChallanFits(r)) return false;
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
    {c::ChallanSerialNo, f::ChallanSerial, 4, W::Same, U::Imported, G::Cell, T::Serial},
    {c::ChallanSectionCode, f::Section, 21, W::UpTo2012, U::Imported, G::UnlessSelect},
    {c::TdsAmount, f::Tds, 22, W::Same, U::Imported, G::Cell},
    {c::SurchargeAmount, f::Surcharge, 23, W::Same, U::Imported, G::Cell},
    {c::CessAmount, f::Cess, 24, W::Same, U::Imported, G::Cell},
    {c::InterestAmount, f::Interest, 25, W::Same, U::Imported, G::Cell},
    {c::FeeAmount, f::Fee, 40, W::OneLater, U::None, G::Cell, T::AsRead, ChallanFiles::Consolidated},
    {c::OtherAmount, f::Others, 26, W::Same, U::Imported, G::Cell},
    {c::LastTotalTaxDeposited, 0, 27, W::ReadOnly, U::Own, G::None, T::AsRead, ChallanFiles::Both, false, f::LastTotalDeposited},
    {c::TotalTaxDeposited, f::TotalDeposited, 27, W::Same, U::Imported, G::Amount},
    {c::ChequeDdNo, f::ChequeDd, 36, W::UpTo2012, U::Imported, G::Cell},
    {c::LastBsrCode, 0, 16, W::ReadOnly, U::Own, G::None, T::AsRead, ChallanFiles::Both, false, f::LastBsr},
    {c::BsrCode, f::Bsr, 16, W::Same, U::Imported, G::Cell},
    {c::LastDateOfDeposit, 0, 18, W::ReadOnly, U::Own, G::None, T::Date, ChallanFiles::Both, false, f::LastDepositDate},
    {c::DateOfDeposit, f::DepositDate, 18, W::Same, U::Imported, G::Date, T::Date},
    {c::LastTransferVoucherNo, 0, 12, W::ReadOnly, U::Own, G::None, T::First, ChallanFiles::Both, false, f::LastVoucher},
    {c::LastTransferVoucherNo, 0, 14, W::ReadOnly, U::Imported, G::None, T::Otherwise},
    {c::TransferVoucherNo, f::BankChallan, 12, W::Same, U::Imported, G::ByBank, T::First},
    {c::TransferVoucherNo, f::Voucher, 14, W::Same, U::Imported, G::ByBookEntry, T::Otherwise},
    {c::BookEntry, f::BookEntry, 37, W::Same, U::Imported, G::FirstLetter, T::BookEntry},
    {c::InterestToAllocate, f::InterestToAllocate, 34, W::Same, U::Imported, G::Cell},
    {c::OthersToAllocate, f::OthersToAllocate, 35, W::Same, U::Imported, G::Cell},
    {c::MinorHead, f::MinorHead, 41, W::OneLater, U::None, G::UnlessSelect, T::AsRead, ChallanFiles::Consolidated, true},
    {c::DeducteeDepositTotal, 0, 29, W::ReadOnly, U::Imported, G::None},
    {c::DeducteeTdsTotal, 0, 32, W::ReadOnly, U::Imported, G::None},
    {c::DeducteeSurchargeTotal, 0, 31, W::ReadOnly, U::Imported, G::None},
    {c::DeducteeCessTotal, 0, 30, W::ReadOnly, U::Imported, G::None},
    {c::HiddenTotalTaxDeposited, f::LastTotalDeposited, 27, W::Crossed, U::Imported, G::Cell},
    {c::HiddenBsrCode, f::LastBsr, 16, W::Crossed, U::Imported, G::Cell},
    {c::HiddenDateOfDeposit, f::LastDepositDate, 18, W::Crossed, U::Imported, G::Cell},
    {c::HiddenTransferVoucherNo, f::LastBankChallan, 12, W::Crossed, U::Imported, G::ByBank, T::First},
    {c::HiddenTransferVoucherNo, f::LastVoucher, 14, W::Crossed, U::Imported, G::ByBookEntry, T::Otherwise},
    {c::NextDeducteeSerialNo, 0, 8, W::ReadOnly, U::None, G::None, T::AsRead, ChallanFiles::Consolidated},
    {c::NextDeducteeSerialNo, 0, 5, W::ReadOnly, U::None, G::None, T::PlusOne, ChallanFiles::Validated},
    {c::BookingStatus, 0, 9, W::ReadOnly, U::None, G::None, T::Status, ChallanFiles::Consolidated},
    {c::PendingAmount, 0, 38, W::ReadOnly, U::None, G::None},
};

static_assert(Sound(kChallan, f::Fee) && AllFit(kChallan));

}  // namespace

std::span<const ChallanField> ChallanTable() { return kChallan; }

}  // namespace kep::writer
