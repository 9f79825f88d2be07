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

// Deductee detail of Form 26Q by DeducteeLayout (writer/DeducteeRecord.h):
// every written mode but "D"; "D" (a deleted row); and a row marked "PAN
// Update", whose line is the one the C5 batch writes.
std::span<const FieldRule<3>> DeducteeDetail26QLayout();

}  // namespace kep::writer
