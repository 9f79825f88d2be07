// The per-form tables of the deductee grids' events.

#include "entry/DeducteeGridForms.h"

#include "entry/DeducteeFromChallan.h"
#include "model/Columns.h"
#include "model/ReasonLists.h"
#include "model/YearCells.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace gf = basGlobalFunctions;
namespace d = col::deductee;
namespace a24 = col::ann24q;
namespace a26 = col::ann26q;
namespace a27 = col::ann27q;
namespace a27e = col::ann27eq;

// The general date tip. Form 24Q uses it only for the payment date and kDateTip24Q for the
// deduction date; the other three forms use it for both dates.
constexpr const char* kDateTip = "Cannot Be Future Date.Date should be of format DD/MM/YYYY eg 13/08/2005";
constexpr const char* kDateTip24Q = "Cannot be Future Date.Should be of format DD/MM/YYYY eg 13/08/2005";
// DeducteeColumnTip shows this tip on every listed column whatever year is chosen. The tip itself
// tells the user when the column applies.
constexpr const char* kFrom2013 = "Field is applicable only from FY 2013-14 onwards";

// Each entry pairs a column with its tip. DeducteeColumnTip walks the whole list and keeps the
// last match, so if a column were listed twice, its later text would win.
constexpr ColumnTip kTips24Q[] = {{d::DateOfPayment, kDateTip},
                                  {d::DateOfDeduction, kDateTip24Q},
                                  {d::SectionCode, kFrom2013},
                                  {a24::Certificate197No, kFrom2013}};
constexpr ColumnTip kTips26Q[] = {{d::DateOfPayment, kDateTip},
                                  {d::DateOfDeduction, kDateTip},
                                  {d::SectionCode, kFrom2013},
                                  {d::DeducteeRefNo, kFrom2013},
                                  {a26::Certificate197No, kFrom2013}};
// Form 27Q also carries tips for its rate basis, remittance nature, Form 15CA acknowledgement and
// country columns.
constexpr ColumnTip kTips27Q[] = {{d::DateOfPayment, kDateTip},         {d::DateOfDeduction, kDateTip},
                                  {d::SectionCode, kFrom2013},          {d::DeducteeRefNo, kFrom2013},
                                  {a27::Certificate197No, kFrom2013},   {a27::TdsRateBasis, kFrom2013},
                                  {a27::RemittanceNature, kFrom2013},   {a27::Form15CaAckNo, kFrom2013},
                                  {a27::DeducteeCountry, kFrom2013}};
constexpr ColumnTip kTips27EQ[] = {{d::DateOfPayment, kDateTip},
                                   {d::DateOfDeduction, kDateTip},
                                   {d::SectionCode, kFrom2013},
                                   {d::DeducteeRefNo, kFrom2013},
                                   {a27e::Certificate197No, kFrom2013}};

// Form 24Q switches the tip off on the columns that have none of their own.
constexpr int kTipsOff24Q[] = {1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               17, 19, 20, 21, 22, 23, 24, 26, 27, 30, 31, 32, 33};

// EditCheck inspects only the columns listed here. Text typed into any other column is passed
// through untouched.
constexpr int kFreeText24Q[] = {d::DeducteePan, d::DeducteeName, a24::Certificate197No};
constexpr int kFreeText26Q[] = {d::DeducteeRefNo, d::DeducteePan, d::DeducteeName, a26::Certificate197No};
constexpr int kFreeText27Q[] = {d::DeducteeRefNo, d::DeducteePan, d::DeducteeName, a27::Certificate197No,
                                a27::Form15CaAckNo};
constexpr int kFreeText27EQ[] = {d::DeducteeRefNo, d::DeducteePan, d::DeducteeName, a27e::Certificate197No};

// Each code column has a capitals flag: true makes EditCheck store the text in capitals, false
// keeps it as typed. A code column must also appear in the free-text list, because EditCheck
// returns before its code check for any column that is not in that list.
constexpr CodeColumn kCodes24Q[] = {{d::DeducteePan, true}, {a24::Certificate197No, false}};
constexpr CodeColumn kCodes26Q[] = {{d::DeducteeRefNo, false}, {d::DeducteePan, true}, {a26::Certificate197No, false}};
constexpr CodeColumn kCodes27Q[] = {{d::DeducteeRefNo, false},
                                    {d::DeducteePan, true},
                                    {a27::Certificate197No, false},
                                    {a27::Form15CaAckNo, false}};
constexpr CodeColumn kCodes27EQ[] = {{d::DeducteeRefNo, false}, {d::DeducteePan, true}, {a27e::Certificate197No, false}};

// One entry per form. The form-number text is what DeducteeGridFormOf matches. Form 27EQ has no
// higher-rate column list, so HasHigherRateRules is false for it and it gets no higher-rate locks
// or messages. The empty braces give 26Q, 27Q and 27EQ no tips-off list, so their tips stay
// untouched on columns without a tip of their own.
const DeducteeGridForm kForms[] = {
    {model::FormKind::F24Q, "24Q", &frmKep::sprAnnexure24Q, a24::PanCounter, gf::funFillDeducteeFromChallan24Q,
     &GridLists::gintHigherRateCols24Q, nullptr, gf::prcEnableFields24Q, kTips24Q, kTipsOff24Q, kFreeText24Q,
     kCodes24Q},
    {model::FormKind::F26Q, "26Q", &frmKep::sprAnnexure26Q, a26::PanCounter, gf::funFillDeducteeFromChallan26Q,
     &GridLists::gintHigherRateCols26Q, gf::prcSetRemarkList26Q, gf::prcEnableFields26Q, kTips26Q, {},
     kFreeText26Q, kCodes26Q},
    {model::FormKind::F27Q, "27Q", &frmKep::sprAnnexure27Q, a27::PanCounter, gf::funFillDeducteeFromChallan27Q,
     &GridLists::gintHigherRateCols27Q, gf::prcSetRemarkList27Q, gf::prcEnableFields27Q, kTips27Q, {},
     kFreeText27Q, kCodes27Q},
    {model::FormKind::F27EQ, "27EQ", &frmKep::sprAnnexure27EQ, a27e::PanCounter, gf::funFillDeducteeFromChallan27EQ,
     nullptr, nullptr, gf::prcEnableFields27EQ, kTips27EQ, {}, kFreeText27EQ, kCodes27EQ},
};

}  // namespace

// The span covers the static table. The references that AttachDeducteeGrids captures in each
// grid's handlers therefore stay valid for as long as the program runs.
std::span<const DeducteeGridForm> DeducteeGridForms() { return kForms; }

// This is a linear search on the exact form-number text; for example, "26Q" yields the second
// entry. Any text that names none of the four forms returns null.
const DeducteeGridForm* DeducteeGridFormOf(const std::string& formNo) {
  for (const DeducteeGridForm& f : kForms)
    if (formNo == f.formNo) return &f;
  return nullptr;
}

}  // namespace kep::entry
