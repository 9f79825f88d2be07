/*
 * Builds the challan field maps from the challan table and hands out spans over them; each map is
 * built once, on its first request, and kept for the program's life, so a returned span never
 * dangles.
 */
#include "import/ChallanMap.h"

#include <vector>

namespace kep::import {

namespace {

using writer::ChallanField;
using writer::ChallanFiles;

// What the challan import reads of a line of a file of `kind`.
std::vector<ChallanEntry> ImportMap(ChallanFiles kind) {
  // A row meant only for the other file kind is given field 0.
  return DrawMap(
      writer::ChallanTable(),
      [kind](const ChallanField& r) { return r.files == ChallanFiles::Both || r.files == kind ? r.consolidated : 0; },
      [](const ChallanField& r) { return r.last; });
}

}  // namespace

// Both maps are built on the first call, whichever file kind it asks for.
ChallanMap ChallanImportMap(bool consolidatedFile) {
  static const std::vector<ChallanEntry> consolidated = ImportMap(ChallanFiles::Consolidated);
  static const std::vector<ChallanEntry> validated = ImportMap(ChallanFiles::Validated);
  return consolidatedFile ? consolidated : validated;
}

ChallanMap ChallanUpdateMap() {
  static const std::vector<ChallanEntry> map = UpdateMap(writer::ChallanTable());
  return map;
}

}  // namespace kep::import
