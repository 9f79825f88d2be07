#pragma once
// The layout test of a header line by its caret count: a consolidated file's
// file header ("FH") and a saved working file's header line ("BH").

#include <string_view>

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// Carets in `line` once its outer blanks are removed.
int funCountCarets(std::string_view line);

// "FH": true for 16 carets or more; fewer set gblnOldFormat and give false,
// with no message. "BH": true for 72 carets or more, and outside a regular
// statement (statement mode not 1) it also sets gblnOldFormat; fewer give the
// version message ("Selected file is not compatible for Kep version 3.8") and
// false. Any other record kind gives false.
bool funCheckFileVersion(frmKep& form, std::string_view line, std::string_view recordKind);

}  // namespace kep::basGlobalFunctions
