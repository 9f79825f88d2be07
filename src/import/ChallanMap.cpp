#include "import/ChallanMap.h"

#include <algorithm>
#include <vector>

namespace kep::import {

namespace {

using writer::ChallanField;
using writer::ChallanFiles;

// The fields a reader reads (`field` of a table row, 0 for none), in field
// order; the columns of one field and take go in one entry, in the table's
// order.
template <typename FieldOf>
std::vector<ChallanEntry> ReadMap(FieldOf fieldOf) {
  std::vector<const ChallanField*> rows;
  for (const ChallanField& r : writer::ChallanTable())
    if (fieldOf(r) != 0) rows.push_back(&r);
  std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) { return fieldOf(*a) < fieldOf(*b); });
  std::vector<ChallanEntry> map;
  std::size_t used = 0;  // columns of the last entry
  for (const ChallanField* r : rows) {
    ChallanEntry* e = map.empty() ? nullptr : &map.back();
    if (!e || e->field != fieldOf(*r) || e->take != r->take || used == e->cols.size()) {
      map.push_back({fieldOf(*r), r->take, {}, r->last});
      e = &map.back();
      used = 0;
    }
    e->cols[used++] = r->column;
  }
  return map;
}

std::vector<ChallanEntry> ImportMap(ChallanFiles kind) {
  return ReadMap(
      [kind](const ChallanField& r) { return r.files == ChallanFiles::Both || r.files == kind ? r.consolidated : 0; });
}

}  // namespace

ChallanMap ChallanImportMap(bool consolidatedFile) {
  static const std::vector<ChallanEntry> consolidated = ImportMap(ChallanFiles::Consolidated);
  static const std::vector<ChallanEntry> validated = ImportMap(ChallanFiles::Validated);
  return consolidatedFile ? consolidated : validated;
}

ChallanMap ChallanCorrectionMap() {
  static const std::vector<ChallanEntry> map = ReadMap([](const ChallanField& r) { return r.correction; });
  return map;
}

}  // namespace kep::import
