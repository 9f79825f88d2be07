#pragma once
// The record layouts of Forms 27Q and 27EQ. Their batch header and challan
// record are written as differences from the shared tables, Form 27EQ's over
// Form 27Q's; their deductee records have tables of their own.

#include <span>

#include "writer/Layouts.h"

namespace kep::writer {

// Batch header of Form 27Q: no salary count, and the reduced line carries the
// TAN registration number.
std::span<const FieldRule<2>> BatchHeader27QLayout();
// Batch header of Form 27EQ: Form 27Q's, with no TAN registration number in
// the reduced line.
std::span<const FieldRule<2>> BatchHeader27EQLayout();

// Challan record of Forms 27Q and 27EQ (the two are equal): the section code
// in every year of the unchanged layout from 2010-11 and of the challan
// update.
std::span<const FieldRule<4>> ChallanDetail27QLayout();

// Deductee record of Form 27Q by DeducteeLayout (writer/DeducteeRecord.h):
// modes "O", "A", "U"; "D"; and the empty mode of a PAN update.
std::span<const FieldRule<3>> DeducteeDetail27QLayout();

// Collectee record of Form 27EQ, by the same three modes.
std::span<const FieldRule<3>> DeducteeDetail27EQLayout();

// The deductee line of a PAN-update batch (C5) of Forms 27Q and 27EQ.
std::span<const FieldRule<1>> PanUpdateDeducteeLayout();

}  // namespace kep::writer
