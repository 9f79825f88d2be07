/*
 * Builds the writer's column list from a field table: each row with an upload field becomes a
 * field-and-column pair, sorted by field number.
 */
#include "writer/FieldTable.h"

#include <algorithm>

namespace kep::writer {

std::vector<FieldColumn> UploadColumns(std::span<const RecordField> table) {
  std::vector<FieldColumn> columns;
  for (const RecordField& r : table)
    if (r.upload != 0) columns.push_back({r.upload, r.column});
  std::sort(columns.begin(), columns.end(), [](FieldColumn a, FieldColumn b) { return a.field < b.field; });
  return columns;
}

}  // namespace kep::writer
