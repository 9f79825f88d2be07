#include "writer/Tables26Q.h"

#include "writer/Layouts.h"

namespace kep::writer {

namespace {

constexpr Gate A = Gate::Always;
constexpr Gate N = Gate::Never;
constexpr Gate From10 = Gate::From2010;
constexpr Gate From13 = Gate::From2013;

//                                 written  deleted  PAN update
constexpr FieldRule<3> kDeducteeDetail26Q[] = {
    {1, {A, A, A}},               // line number
    {3, {A, A, A}},               // batch number
    {4, {A, A, A}},               // challan serial
    {5, {A, A, A}},               // deductee serial
    {6, {A, A, A}},               // mode
    {8, {A, N, N}},               // deductee code
    {9, {A, A, N}},               // last PAN
    {10, {A, A, A}},              // PAN
    {11, {A, A, N}},              // last reference number
    {12, {A, A, N}},              // reference number
    {13, {A, N, N}},              // name
    {14, {A, A, N}},              // TDS
    {15, {A, A, N}},              // surcharge
    {16, {A, A, N}},              // cess
    {17, {A, A, N}},              // total deducted
    {18, {A, A, A}},              // last total deducted
    {19, {A, A, N}},              // total deposited
    {20, {A, A, A}},              // last total deposited
    {22, {A, N, N}},              // amount paid or credited
    {23, {A, N, N}},              // date of payment or credit
    {24, {A, N, N}},              // date of deduction
    {26, {A, N, N}},              // rate of deduction
    {28, {A, N, N}},              // paid by book entry
    {30, {A, From10, N}},         // remarks (reason)
    {31, {From10, From10, N}},    // second remarks
    {33, {From13, From13, N}},    // section code (a deleted row carries none)
    {34, {From13, From13, N}},    // certificate under section 197 (likewise)
};

}  // namespace

std::span<const FieldRule<2>> BatchHeader26QLayout() {
  static constexpr FieldRule<2> kChanges[] = {
      {49, {N, N}},  // salary count: Form 26Q has no salary records
  };
  static const auto table = Amend<2>(BatchHeaderLayout(), kChanges);
  return table;
}

std::span<const FieldRule<4>> ChallanDetail26QLayout() {
  static constexpr FieldRule<4> kChanges[] = {
      {21, {Gate::UpTo2012, Gate::From2010To2012, N, A}},  // section code: in a C2 line in every year
  };
  static const auto table = Amend<4>(ChallanDetailLayout(), kChanges);
  return table;
}

std::span<const FieldRule<3>> DeducteeDetail26QLayout() { return kDeducteeDetail26Q; }

}  // namespace kep::writer
