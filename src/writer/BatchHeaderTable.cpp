/*
 * Holds the one table that maps each particulars box to its batch header field and to the field a
 * consolidated file carries it in. Each row also says how each side converts the value, from which
 * year it is written or read, which files it is read from and which batches write it. A
 * compile-time check proves that every row's markers agree with its numbers. The writer walks the
 * rows through BatchHeaderTable and asks Writes whether a row goes into a given batch and year.
 * Some boxes appear twice: once for writing, and once as a ReadOnly row for a second field the
 * import reads them from.
 */
#include "writer/BatchHeaderTable.h"

#include "window/frmKep.h"

namespace kep::writer {

namespace {

using F = frmKep;
using P = Particulars;
using W = Way;
using G = BoxGive;
using T = BoxTake;
// Short names for the gate and file-set values, so that each row stays readable.
constexpr Gate From2010 = Gate::From2010;
constexpr Gate From2013 = Gate::From2013;
constexpr Gate Always = Gate::Always;
constexpr BoxFiles Both = BoxFiles::Both;
constexpr BoxFiles Consolidated = BoxFiles::Consolidated;
constexpr BoxFiles Validated = BoxFiles::Validated;

// A row's marker agrees with its field numbers and with what each side does
// with it. A consolidated batch header carries the alternate contacts and
// the AIN one field later than the upload record.
constexpr bool Fits(const ParticularsField& r) {
  // A row with no upload field must have no way to give and no value member, and a row with an
  // upload field must have both; txtYr, for example, has 0, G::None and nullptr.
  if ((r.upload == 0) != (r.give == G::None) || (r.upload == 0) != (r.value == nullptr)) return false;
  // Likewise, a consolidated field of 0 goes with T::None, and a nonzero one needs some way to
  // take it.
  if ((r.consolidated == 0) != (r.take == T::None)) return false;
  // A row taken as Text or IfAny needs the box pointer, which is why every cbo row, having no
  // pointer, uses another take.
  if ((r.take == T::Text || r.take == T::IfAny) && r.text == nullptr) return false;
  switch (r.way) {
    case W::Same:
      // Same means one nonzero number on both sides, as with the TAN at 13 and 13.
      return r.upload != 0 && r.upload == r.consolidated;
    case W::OneLater:
      // OneLater holds only from field 62 onward, where the consolidated number is one more:
      // txtAIN is written at 68 and read at 69.
      return r.upload >= 62 && r.consolidated == r.upload + 1;
    case W::Crossed:
      // Crossed means both numbers are set and differ, as with txtLastDedType, written at 53 and
      // read at 32.
      return r.upload != 0 && r.consolidated != 0 && r.upload != r.consolidated;
    case W::WrittenOnly:
      // A WrittenOnly row has an upload field and nothing to read, like txtEarlierReceiptNo at 9.
      return r.upload != 0 && r.consolidated == 0;
    case W::ReadOnly:
      // A ReadOnly row is only read, like the second txtLastTaxDedAcc row taking field 13.
      return r.upload == 0 && r.consolidated != 0;
    case W::UpTo2012:
    // No row of this table may use these two ways, so a row marked with either fails the check.
    case W::UpdateOnly:
      return false;
  }
  // Reached only for a way value outside the listed ones, which also fails.
  return false;
}

template <std::size_t N>
constexpr bool Sound(const ParticularsField (&table)[N]) {
  for (const ParticularsField& r : table)
    if (!Fits(r)) return false;
  return true;
}

// Field 9 carries the earlier statement's receipt number in the regular
// batch and the previous receipt number in a correction batch. The import
// reads field 13, the TAN, into the last TAN box too, over field 12; and
// field 32, the deductor's category, into the last deductor type shown in a
// correction, which the writer carries in field 53. The mobile number is
// field 43 of a validated file and field 48 of a consolidated one.
constexpr ParticularsField kTable[] = {
    {"txtFormNo", &F::txtFormNo, &P::formNo, 5, 5, W::Same, G::Trimmed, T::Text},
    {"txtRcptNo", &F::txtRcptNo, &P::orgRRNo, 8, 8, W::Same, G::Trimmed, T::IfAny, Always, Always, Consolidated},
    {"txtPreRcptNo", &F::txtPreRcptNo, &P::prevRRNo, 9, 9, W::Same, G::Trimmed, T::IfAny, Always, Always,
     Consolidated, BoxBatches::Corrections},
    {"txtEarlierReceiptNo", &F::txtEarlierReceiptNo, &P::earlierReceiptNo, 9, 0, W::WrittenOnly, G::Trimmed,
     T::None, Always, Always, Both, BoxBatches::Regular},
    {"txtLastTaxDedAcc", &F::txtLastTaxDedAcc, &P::lastTan, 12, 12, W::Same, G::Trimmed, T::Text},
    {"txtTaxDedAccNo", &F::txtTaxDedAccNo, &P::tan, 13, 13, W::Same, G::Trimmed, T::Text},
    {"txtLastTaxDedAcc", &F::txtLastTaxDedAcc, nullptr, 0, 13, W::ReadOnly, G::None, T::Text},
    {"txtPAN", &F::txtPAN, &P::pan, 15, 15, W::Same, G::Trimmed, T::Text},
    {"txtAssessYr", &F::txtAssessYr, &P::assessYear, 16, 16, W::Same, G::YearCode, T::AssessYear},
    {"cboFinYr", nullptr, &P::finYear, 17, 17, W::Same, G::YearCode, T::FinYear},
    {"txtYr", &F::txtYr, nullptr, 0, 18, W::ReadOnly, G::None, T::YearOfQuarter},
    {"cboQuarter", nullptr, &P::quarter, 18, 18, W::Same, G::Trimmed, T::Quarter},
    {"txtName", &F::txtName, &P::name, 19, 19, W::Same, G::Trimmed, T::Text},
    {"txtBranch", &F::txtBranch, &P::branch, 20, 20, W::Same, G::Trimmed, T::Text},
    {"txtFlat", &F::txtFlat, &P::flat, 21, 21, W::Same, G::Trimmed, T::Text},
    {"txtPremises", &F::txtPremises, &P::premises, 22, 22, W::Same, G::Trimmed, T::Text},
    {"txtRoad", &F::txtRoad, &P::road, 23, 23, W::Same, G::Trimmed, T::Text},
    {"txtArea", &F::txtArea, &P::area, 24, 24, W::Same, G::Trimmed, T::Text},
    {"txtTown", &F::txtTown, &P::town, 25, 25, W::Same, G::Trimmed, T::Text},
    {"cboState", nullptr, &P::stateCode, 26, 26, W::Same, G::StateCode, T::State},
    {"txtPin", &F::txtPin, &P::pin, 27, 27, W::Same, G::Trimmed, T::Text},
    {"txtEmail", &F::txtEmail, &P::email, 28, 28, W::Same, G::Trimmed, T::Text},
    {"txtSTD", &F::txtSTD, &P::std, 29, 29, W::Same, G::Trimmed, T::Text},
    {"txtPhone", &F::txtPhone, &P::phone, 30, 30, W::Same, G::Trimmed, T::Text},
    {"cbochange", nullptr, &P::changeAddr, 31, 31, W::Same, G::Chosen, T::Entry},
    {"cboDedType", nullptr, &P::dedType, 32, 32, W::Same, G::Letter, T::Category},
    {"txtNameRes", &F::txtNameRes, &P::nameRes, 33, 33, W::Same, G::Trimmed, T::Text},
    {"txtDedTypeRes", &F::txtDedTypeRes, &P::designationRes, 34, 34, W::Same, G::Trimmed, T::Text},
    {"txtFlatRes", &F::txtFlatRes, &P::flatRes, 35, 35, W::Same, G::Trimmed, T::Text},
    {"txtPremisesRes", &F::txtPremisesRes, &P::premisesRes, 36, 36, W::Same, G::Trimmed, T::Text},
    {"txtRoadRes", &F::txtRoadRes, &P::roadRes, 37, 37, W::Same, G::Trimmed, T::Text},
    {"txtAreaRes", &F::txtAreaRes, &P::areaRes, 38, 38, W::Same, G::Trimmed, T::Text},
    {"txtTownRes", &F::txtTownRes, &P::townRes, 39, 39, W::Same, G::Trimmed, T::Text},
    {"cboStateRes", nullptr, &P::stateCodeRes, 40, 40, W::Same, G::StateCode, T::State},
    {"txtPinRes", &F::txtPinRes, &P::pinRes, 41, 41, W::Same, G::Trimmed, T::Text},
    {"txtEmailRes", &F::txtEmailRes, &P::emailRes, 42, 42, W::Same, G::Trimmed, T::Text},
    {"txtMobile", &F::txtMobile, &P::mobile, 43, 43, W::Same, G::Trimmed, T::Text, From2010, From2010, Validated},
    {"txtSTDRes", &F::txtSTDRes, &P::stdRes, 44, 44, W::Same, G::Trimmed, T::Text},
    {"txtPhoneRes", &F::txtPhoneRes, &P::phoneRes, 45, 45, W::Same, G::Trimmed, T::Text},
    {"cboChangeResDedTax", nullptr, &P::changeAddrRes, 46, 46, W::Same, G::Chosen, T::Entry},
    {"txtMobile", &F::txtMobile, nullptr, 0, 48, W::ReadOnly, G::None, T::Text, Always, From2010, Consolidated},
    {"cboRegSmt", nullptr, &P::regSmt, 52, 0, W::WrittenOnly, G::Chosen, T::None, Always, Always, Both,
     BoxBatches::Regular},
    {"txtLastDedType", &F::txtLastDedType, &P::lastDedType, 53, 32, W::Crossed, G::LastLetter, T::LastCategory},
    {"cboStateName", nullptr, &P::stateNameCode, 54, 54, W::Same, G::Position, T::Position},
    {"txtPAOCode", &F::txtPAOCode, &P::paoCode, 55, 55, W::Same, G::Trimmed, T::IfAny},
    {"txtDDOCode", &F::txtDDOCode, &P::ddoCode, 56, 56, W::Same, G::Trimmed, T::IfAny},
    {"cboMinistryName", nullptr, &P::ministryCode, 57, 57, W::Same, G::Ministry, T::Ministry},
    {"txtMinOther", &F::txtMinOther, &P::ministryOther, 58, 58, W::Same, G::OtherName, T::OtherName},
    {"txtTANReg", &F::txtTANReg, &P::tanRegNo, 59, 59, W::Same, G::Trimmed, T::IfAny, From2013},
    {"txtPAOReg", &F::txtPAOReg, &P::paoRegNo, 60, 60, W::Same, G::Trimmed, T::IfAny},
    {"txtDDOReg", &F::txtDDOReg, &P::ddoRegNo, 61, 61, W::Same, G::Trimmed, T::IfAny},
    {"txtSTDAlternate", &F::txtSTDAlternate, &P::stdAlternate, 62, 63, W::OneLater, G::Trimmed, T::IfAny, From2013,
     From2013},
    {"txtPhoneAlternate", &F::txtPhoneAlternate, &P::phoneAlternate, 63, 64, W::OneLater, G::Trimmed, T::IfAny,
     From2013, From2013},
    {"txtEmailAlternate", &F::txtEmailAlternate, &P::emailAlternate, 64, 65, W::OneLater, G::Trimmed, T::IfAny,
     From2013, From2013},
    {"txtSTDResAlternate", &F::txtSTDResAlternate, &P::stdResAlternate, 65, 66, W::OneLater, G::Trimmed, T::IfAny,
     From2013, From2013},
    {"txtPhoneResAlternate", &F::txtPhoneResAlternate, &P::phoneResAlternate, 66, 67, W::OneLater, G::Trimmed,
     T::IfAny, From2013, From2013},
    {"txtEmailResAlternate", &F::txtEmailResAlternate, &P::emailResAlternate, 67, 68, W::OneLater, G::Trimmed,
     T::IfAny, From2013, From2013},
    {"txtAIN", &F::txtAIN, &P::ain, 68, 69, W::OneLater, G::Trimmed, T::IfAny, From2013, From2013, Both,
     BoxBatches::All, /*last=*/true},
};
// The check runs at compile time, so a row whose numbers disagree with its marker stops the build.
static_assert(Sound(kTable));

}  // namespace

// Hands out every row in table order, the repeated boxes included.
std::span<const ParticularsField> BatchHeaderTable() { return kTable; }

bool Writes(const ParticularsField& row, std::string_view correctionType, int year) {
  // A row with no upload field is never written, and neither is a row whose written gate Open
  // rejects for the year, such as txtTANReg with its From2013 gate before that year.
  if (row.upload == 0 || !Open(row.written, year)) return false;
  // Regular rows go only to the batch with no correction type, and Corrections rows only to a
  // typed one. So field 9 gets txtEarlierReceiptNo in the regular batch and txtPreRcptNo in a
  // correction, never both.
  switch (row.batches) {
    case BoxBatches::All:
      return true;
    case BoxBatches::Regular:
      return correctionType.empty();
    case BoxBatches::Corrections:
      return !correctionType.empty();
  }
  // Reached only for a batches value outside the three listed.
  return false;
}

}  // namespace kep::writer
