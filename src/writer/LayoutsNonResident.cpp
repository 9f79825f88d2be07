#include "writer/LayoutsNonResident.h"

#include <vector>

namespace kep::writer {

namespace {

constexpr Gate A = Gate::Always;
constexpr Gate N = Gate::Never;
constexpr Gate From10 = Gate::From2010;
constexpr Gate UpTo12 = Gate::UpTo2012;
constexpr Gate From13 = Gate::From2013;

//                                           full  reduced
constexpr FieldRule<2> kBatchHeader27QChanges[] = {
    {49, {N, N}},  // salary records: never written
    {59, {A, A}},  // TAN registration number (emptied before 2013-14)
};
constexpr FieldRule<2> kBatchHeader27EQChanges[] = {
    {59, {A, N}},  // TAN registration number: full line only
};

//                                          full    unchanged  C5  C2
constexpr FieldRule<4> kChallanDetail27QChanges[] = {
    {21, {UpTo12, From10, N, A}},  // section code
};

//                                  full    deleted  PAN update
constexpr FieldRule<3> kDeducteeDetail27Q[] = {
    {1, {A, A, A}},    // line number
    {3, {A, A, A}},    // batch number
    {4, {A, A, A}},    // challan serial
    {5, {A, A, A}},    // deductee serial
    {6, {A, A, A}},    // mode
    {8, {A, N, N}},    // deductee code
    {9, {A, A, N}},    // last PAN
    {10, {A, A, A}},   // PAN
    {11, {A, A, N}},   // last reference number
    {12, {A, A, N}},   // reference number
    {13, {A, N, N}},   // name
    {14, {A, A, N}},   // TDS
    {15, {A, A, N}},   // surcharge
    {16, {A, A, N}},   // cess
    {17, {A, A, N}},   // total deducted
    {18, {A, A, A}},   // last total deducted
    {19, {A, A, N}},   // total deposited
    {20, {A, A, A}},   // last total deposited
    {22, {A, N, N}},   // amount paid
    {23, {A, N, N}},   // date of payment
    {24, {A, N, N}},   // date of deduction
    {26, {A, N, N}},   // rate of deduction
    {27, {A, N, N}},   // grossing up
    {28, {UpTo12, N, N}},  // book entry or cash
    {30, {A, From10, N}},  // remarks
    {31, {From10, From10, N}},  // second remarks
    {33, {From13, N, N}},  // section code
    {34, {From13, N, N}},  // certificate under section 197
    {35, {From13, N, N}},  // rate basis: act or DTAA
    {36, {From13, N, N}},  // nature of remittance code
    {37, {From13, N, N}},  // form 15CA acknowledgement
    {38, {From13, N, N}},  // country of residence code
};

//                                   full    deleted  PAN update
constexpr FieldRule<3> kDeducteeDetail27EQ[] = {
    {1, {A, A, A}},    // line number
    {3, {A, A, A}},    // batch number
    {4, {A, A, A}},    // challan serial
    {5, {A, A, A}},    // collectee serial
    {6, {A, A, A}},    // mode
    {8, {A, N, N}},    // party code
    {9, {A, A, N}},    // last PAN
    {10, {A, A, A}},   // PAN
    {11, {A, A, N}},   // last party reference number
    {12, {A, A, N}},   // party reference number
    {13, {A, N, N}},   // name
    {14, {A, A, N}},   // tax collected
    {15, {A, A, N}},   // surcharge
    {16, {A, A, N}},   // cess
    {17, {A, A, N}},   // total collected
    {18, {A, A, A}},   // last total collected
    {19, {A, A, N}},   // total deposited
    {20, {A, A, A}},   // last total deposited
    {21, {A, N, N}},   // value of purchase
    {22, {A, N, N}},   // amount paid
    {23, {A, N, N}},   // date of payment
    {24, {A, N, N}},   // date of collection
    {26, {A, N, N}},   // rate of collection
    {28, {UpTo12, N, N}},  // book entry or cash
    {30, {A, A, A}},   // reason
    {31, {From10, From10, N}},  // second remarks
    {33, {From13, From13, N}},  // collection code
    {34, {From13, From13, N}},  // certificate number
};

constexpr FieldRule<1> kPanUpdateDeductee[] = {
    {1, {A}},   // line number
    {3, {A}},   // batch number
    {4, {A}},   // challan serial
    {5, {A}},   // deductee serial
    {10, {A}},  // the new PAN
    {18, {A}},  // last total deducted
    {20, {A}},  // last total deposited
};

}  // namespace

std::span<const FieldRule<2>> BatchHeader27QLayout() {
  static const std::vector<FieldRule<2>> rules = Amend<2>(BatchHeaderLayout(), kBatchHeader27QChanges);
  return rules;
}

std::span<const FieldRule<2>> BatchHeader27EQLayout() {
  static const std::vector<FieldRule<2>> rules = Amend<2>(BatchHeader27QLayout(), kBatchHeader27EQChanges);
  return rules;
}

std::span<const FieldRule<4>> ChallanDetail27QLayout() {
  static const std::vector<FieldRule<4>> rules = Amend<4>(ChallanDetailLayout(), kChallanDetail27QChanges);
  return rules;
}

std::span<const FieldRule<3>> DeducteeDetail27QLayout() { return kDeducteeDetail27Q; }
std::span<const FieldRule<3>> DeducteeDetail27EQLayout() { return kDeducteeDetail27EQ; }
std::span<const FieldRule<1>> PanUpdateDeducteeLayout() { return kPanUpdateDeductee; }

}  // namespace kep::writer
