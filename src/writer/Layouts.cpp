#include "writer/Layouts.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

constexpr Gate A = Gate::Always;
constexpr Gate N = Gate::Never;

constexpr FieldRule<1> kFileHeader[] = {
    {1, {A}},  // line number
    {3, {A}},  // file type: SL1, NS1, TC1
    {4, {A}},  // R or C
    {5, {A}},  // file date
    {6, {A}},  // "1"
    {7, {A}},  // "D"
    {8, {A}},  // TAN as typed
    {9, {A}},  // number of batches
    {10, {A}}, // software identity
    {18, {A}}, // consolidated-file reference (empty in a regular file)
};

//                                 full     reduced
constexpr FieldRule<2> kBatchHeader[] = {
    {1, {A, A}},   // line number
    {3, {A, A}},   // batch number
    {4, {A, A}},   // challan count
    {5, {A, A}},   // form number
    {6, {A, A}},   // batch type
    {7, {A, A}},   // updation indicator
    {8, {A, A}},   // receipt number of the statement corrected
    {9, {A, A}},   // receipt number of the previous statement
    {12, {A, A}},  // last TAN
    {13, {A, A}},  // TAN
    {15, {A, N}},  // PAN
    {16, {A, A}},  // assessment year
    {17, {A, A}},  // financial year
    {18, {A, A}},  // quarter
    {19, {A, A}},  // deductor's name
    {20, {A, N}},  // branch
    {21, {A, N}},  // address: flat
    {22, {A, N}},  // premises
    {23, {A, N}},  // road
    {24, {A, N}},  // area
    {25, {A, N}},  // town
    {26, {A, N}},  // state code
    {27, {A, N}},  // PIN
    {28, {A, N}},  // e-mail
    {29, {A, N}},  // STD code
    {30, {A, N}},  // telephone
    {31, {A, N}},  // address changed
    {32, {A, A}},  // category letter
    {33, {A, N}},  // responsible person: name
    {34, {A, N}},  // designation
    {35, {A, N}},  // flat
    {36, {A, N}},  // premises
    {37, {A, N}},  // road
    {38, {A, N}},  // area
    {39, {A, N}},  // town
    {40, {A, N}},  // state code
    {41, {A, N}},  // PIN
    {42, {A, N}},  // e-mail
    {43, {A, N}},  // mobile (emptied up to 2009-10)
    {44, {A, N}},  // STD code
    {45, {A, N}},  // telephone
    {46, {A, N}},  // address changed
    {47, {A, A}},  // deposit total
    {49, {A, A}},  // salary records
    {50, {A, A}},  // gross total income
    {51, {A, A}},  // "N"
    {52, {A, N}},  // regular statement filed earlier
    {53, {A, N}},  // last deductor type
    {54, {A, N}},  // state name code
    {55, {A, N}},  // PAO code
    {56, {A, N}},  // DDO code
    {57, {A, N}},  // ministry code
    {58, {A, N}},  // ministry name when "Others"
    {59, {A, N}},  // TAN registration number (emptied before 2013-14)
    {60, {A, N}},  // PAO registration number
    {61, {A, N}},  // DDO registration number
    {62, {Gate::From2013, N}},  // alternate contacts and AIN
    {63, {Gate::From2013, N}},
    {64, {Gate::From2013, N}},
    {65, {Gate::From2013, N}},
    {66, {Gate::From2013, N}},
    {67, {Gate::From2013, N}},
    {68, {Gate::From2013, N}},
};

constexpr Gate UpTo12 = Gate::UpTo2012;
constexpr Gate From10 = Gate::From2010;
constexpr Gate From12 = Gate::From2012;
constexpr Gate From13 = Gate::From2013;

//                                  full    unchanged  C5      C2
constexpr FieldRule<4> kChallanDetail[] = {
    {1, {A, A, A, A}},       // line number
    {3, {A, A, A, A}},       // batch number
    {4, {A, A, A, A}},       // challan serial
    {5, {A, A, A, A}},       // deductee count
    {6, {A, A, A, A}},       // NIL challan
    {7, {A, A, N, A}},       // updation indicator
    {11, {A, A, A, A}},      // last bank challan number
    {12, {A, A, N, A}},      // bank challan number
    {13, {A, A, A, A}},      // last transfer voucher number
    {14, {A, A, N, A}},      // transfer voucher number
    {15, {A, A, A, A}},      // last BSR code
    {16, {A, A, N, A}},      // BSR code
    {17, {A, A, A, A}},      // last date of deposit
    {18, {A, A, N, A}},      // date of deposit
    {21, {UpTo12, Gate::From2010To2012, N, UpTo12}},  // section
    {22, {A, N, N, A}},      // TDS
    {23, {A, N, N, A}},      // surcharge
    {24, {A, N, N, A}},      // cess
    {25, {A, N, N, A}},      // interest
    {26, {A, N, N, A}},      // others
    {27, {A, A, N, A}},      // total deposited
    {28, {A, A, A, A}},      // last total deposited
    {29, {A, A, N, N}},      // deductees' deposit total
    {30, {A, A, N, N}},      // deductees' TDS
    {31, {A, A, N, N}},      // deductees' surcharge
    {32, {A, A, N, N}},      // deductees' cess
    {33, {A, A, N, N}},      // deductees' deducted total
    {34, {A, A, N, A}},      // interest to allocate
    {35, {A, A, N, A}},      // others to allocate
    {36, {UpTo12, N, N, A}}, // cheque or DD number
    {37, {A, A, From10, A}}, // book entry
    {39, {From12, From12, N, From12}},  // fee
    {40, {From13, N, N, From13}},       // minor head
};

//                                  written  deleted  (PAN update)
constexpr FieldRule<3> kDeducteeDetail24Q[] = {
    {1, {A, A, N}},   // line number
    {3, {A, A, N}},   // batch number
    {4, {A, A, N}},   // challan serial
    {5, {A, A, N}},   // deductee serial
    {6, {A, A, N}},   // mode
    {7, {A, N, N}},   // employee reference number
    {9, {A, A, N}},   // last PAN
    {10, {A, A, N}},  // PAN
    {11, {A, A, N}},  // last reference number
    {12, {A, N, N}},  // reference number
    {13, {A, N, N}},  // name
    {14, {A, A, N}},  // TDS
    {15, {A, A, N}},  // surcharge
    {16, {A, A, N}},  // cess
    {17, {A, A, N}},  // total deducted
    {18, {A, A, N}},  // last total deducted
    {19, {A, A, N}},  // total deposited
    {20, {A, A, N}},  // last total deposited
    {22, {A, N, N}},  // amount paid
    {23, {A, N, N}},  // date of payment
    {24, {A, N, N}},  // date of deduction
    {25, {A, N, N}},  // date of deposit
    {30, {A, From10, N}},  // remarks
    {33, {From13, N, N}},  // section code
    {34, {From13, N, N}},  // certificate number
};

//                                 full     deleted  PAN update
constexpr FieldRule<3> kSalaryDetail[] = {
    {1, {A, A, A}},   // line number
    {3, {A, A, A}},   // batch number
    {4, {A, A, A}},   // salary record number
    {5, {A, A, A}},   // mode
    {7, {A, N, A}},   // PAN
    {9, {A, N, N}},   // name
    {10, {A, N, N}},  // category
    {11, {A, N, N}},  // employed from
    {12, {A, N, N}},  // employed to
    {13, {A, N, N}},  // total salary
    {15, {A, N, N}},  // section 16 lines
    {16, {A, N, N}},  // total deduction under section 16
    {17, {A, N, N}},  // income under the head salaries
    {18, {A, N, N}},  // income from other heads
    {19, {A, A, N}},  // gross total income
    {20, {N, A, A}},  // gross total income as filed
    {21, {A, N, N}},  // Chapter VI-A lines
    {22, {A, N, N}},  // total under Chapter VI-A
    {23, {A, N, N}},  // total taxable income
    {24, {A, N, N}},  // income tax
    {25, {A, N, N}},  // surcharge
    {26, {A, N, N}},  // cess
    {27, {A, N, N}},  // relief under section 89
    {28, {A, N, N}},  // net tax payable
    {29, {A, N, N}},  // tax deducted for the year
    {30, {A, N, N}},  // shortfall or excess
    {34, {From13, N, N}},  // salary from the current employer
    {35, {From13, N, N}},  // salary reported by previous employers
    {36, {From13, N, N}},  // tax deducted by the current employer
    {37, {From13, N, N}},  // tax reported by previous employers
    {38, {From13, N, N}},  // higher rate for want of PAN
};

constexpr FieldRule<1> kSalarySection[] = {
    {1, {A}},  // line number
    {3, {A}},  // batch number
    {4, {A}},  // salary record number
    {5, {A}},  // section record number
    {6, {A}},  // section
    {7, {A}},  // amount
};

namespace sal = col::salary;
constexpr SalarySection kSections[] = {
    {RecordKind::Section16, sal::Deduction16ii, "16(ii)", A},
    {RecordKind::Section16, sal::Deduction16iii, "16(iii)", A},
    {RecordKind::ChapterVIA, sal::Deduction80CCE, "80CCE", A},
    {RecordKind::ChapterVIA, sal::Deduction80CCF, "80CCF", Gate::From2010To2011},
    {RecordKind::ChapterVIA, sal::Deduction80CCG, "80CCG", From12},
    {RecordKind::ChapterVIA, sal::DeductionOtherChapterVIA, "OTHERS", A},
};

}  // namespace

std::span<const FieldRule<1>> FileHeaderLayout() { return kFileHeader; }
std::span<const FieldRule<2>> BatchHeaderLayout() { return kBatchHeader; }
std::span<const FieldRule<4>> ChallanDetailLayout() { return kChallanDetail; }
std::span<const FieldRule<3>> DeducteeDetail24QLayout() { return kDeducteeDetail24Q; }
std::span<const FieldRule<3>> SalaryDetailLayout() { return kSalaryDetail; }
std::span<const FieldRule<1>> SalarySectionLayout() { return kSalarySection; }
std::span<const SalarySection> SalarySections() { return kSections; }

}  // namespace kep::writer
