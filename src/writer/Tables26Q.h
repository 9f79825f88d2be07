#pragma once
// The record layouts of Form 26Q. Its batch header and challan record each
// differ from Form 24Q's in one field; its deductee record has a layout of
// its own.

#include <span>

#include "writer/Record.h"

namespace kep::writer {

// The batch header (full, reduced) of Form 26Q: no salary count.
std::span<const FieldRule<2>> BatchHeader26QLayout();

// The challan layouts (full, unchanged challan, C5, C2) of Form 26Q.
std::span<const FieldRule<4>> ChallanDetail26QLayout();

// Deductee detail of Form 26Q: every written mode but "D", and "D" (a
// deleted row). The PAN update of the C5 batch has the line all forms share.
enum Deductee26QLayout : std::size_t { kDeductee26QWritten, kDeductee26QDeleted };
std::span<const FieldRule<2>> DeducteeDetail26QLayout();

}  // namespace kep::writer
