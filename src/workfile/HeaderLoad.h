#pragma once
// Putting a saved header line back into the particulars page. Each field goes
// through its box or list, so every list's own rule runs as if the user had
// chosen the entry; the fields are applied in ascending order, which decides
// what the page ends with. Every number, position and list entry the line
// names is checked before it is used: a field that is not what the save
// writes stops the restore with the loader's message and the answer false.

#include <string>
#include <string_view>

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The normal header (72 carets): true when loaded, false after a refusal (the
// form or version check) or a field it could not apply.
bool funLoadBatchHeader(frmKep& form, std::string_view line);
// The consolidated header (73 carets, field 62 "CONS"): the same, after
// reading its markers with prcReadConsMarkers.
bool funLoadConsBatchHeader(frmKep& form, std::string_view line);
// Field 62 sets gblnConsImported ("CONS" exactly: True, any other text:
// False, empty: unchanged); field 63, when not empty, becomes gstrConsDedType
// and rebuilds the category list for that class.
void prcReadConsMarkers(frmKep& form, std::string_view line);

}  // namespace kep::basGlobalFunctions
