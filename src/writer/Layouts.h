#pragma once
// The layouts of the upload file's records: for each record kind, which fields
// each of its layouts writes, and from which financial year. The record writers
// fill the values; these tables alone decide where they go.

#include <span>
#include <string_view>
#include <vector>

#include "writer/Record.h"

namespace kep::writer {

// A layout written as its differences from another: `base` with each rule of
// `changes` put in place of the base's rule of the same field (or added).
template <std::size_t Layouts>
std::vector<FieldRule<Layouts>> Amend(std::span<const FieldRule<Layouts>> base,
                                      std::span<const FieldRule<Layouts>> changes) {
  std::vector<FieldRule<Layouts>> rules(base.begin(), base.end());
  for (const auto& change : changes) {
    bool replaced = false;
    for (auto& rule : rules)
      if (rule.field == change.field) rule = change, replaced = true;
    if (!replaced) rules.push_back(change);
  }
  return rules;
}

// File header: one layout (regular and correction differ only in values).
std::span<const FieldRule<1>> FileHeaderLayout();

// Batch header: full (regular; C1, C2 and C3 with updation flag "1") and
// reduced (C2 and C3 with flag "0"; C4, C5, C9).
enum BatchLayout : std::size_t { kBatchFull, kBatchReduced };
std::span<const FieldRule<2>> BatchHeaderLayout();

// Challan detail.
enum ChallanLayout : std::size_t { kChallanFull, kChallanUnchanged, kChallanC5, kChallanC2 };
std::span<const FieldRule<4>> ChallanDetailLayout();

// Deductee detail of Form 24Q by DeducteeLayout (writer/DeducteeRecord.h):
// every mode but "D", and "D" (a deleted row); a "PAN Update" row is written
// whole, with mode "P", so the third layout is never used.
std::span<const FieldRule<3>> DeducteeDetail24QLayout();

// Salary detail: full ("A"), delete ("D"), PAN update (mode empty).
enum SalaryLayout : std::size_t { kSalaryFull, kSalaryDeleted, kSalaryPanUpdate };
std::span<const FieldRule<3>> SalaryDetailLayout();

// S16 and C6A lines.
std::span<const FieldRule<1>> SalarySectionLayout();

// The deductions of a salary row that may give a section line, in the order
// their lines are written.
struct SalarySection {
  RecordKind kind;        // Section16 or ChapterVIA
  int column;             // of sprSalary
  std::string_view name;  // field 6
  Gate years;             // when the column is considered at all
};
std::span<const SalarySection> SalarySections();

}  // namespace kep::writer
