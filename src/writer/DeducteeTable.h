#pragma once
// The deductee (collectee) record of each form, both ways (FieldTable.h):
// the writer's column lists (DeducteeFields.h) and the import's field maps
// are both drawn from these tables.

#include <span>

#include "writer/FieldTable.h"

namespace kep::writer {

// The tables of Forms 24Q, 26Q, 27Q and 27EQ. Rows that read the same
// consolidated field are in the order the import writes their cells.
std::span<const RecordField> DeducteeTable24Q();
std::span<const RecordField> DeducteeTable26Q();
std::span<const RecordField> DeducteeTable27Q();
std::span<const RecordField> DeducteeTable27EQ();

}  // namespace kep::writer
