/*
 * Judges whether a header line has the newer layout by counting its carets. A "BH" line needs at
 * least 72 and an "FH" line at least 16. Either check can set the statement's old-format flag in
 * the form's state, and only a short "BH" line shows a message.
 */
#include "model/FileVersion.h"

#include <algorithm>
#include <string>

#include "forms/Text.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {
constexpr int kMinFileHeaderCarets = 16;
constexpr int kMinSavedHeaderCarets = 72;
constexpr int kRegularMode = 1;
}  // namespace

// The outer blanks the line is read without are no carets.
int funCountCarets(std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), '^')); }

bool funCheckFileVersion(frmKep& form, std::string_view line, std::string_view recordKind) {
  KepState& s = form.state;
  const int carets = funCountCarets(line);
  if (recordKind == "BH") {
    if (carets < kMinSavedHeaderCarets) {
      ShowMessage(form, std::string("Selected file is not compatible for Kep version ") + kVersion,
                  forms::MsgIcon::Critical);
      return false;
    }
    // This function only ever sets the flag and never clears it.
    if (s.statement.gintStatementMode != kRegularMode) s.statement.gblnOldFormat = true;
    return true;
  }
  if (recordKind == "FH") {
    if (carets >= kMinFileHeaderCarets) return true;
    s.statement.gblnOldFormat = true;
    return false;
  }
  return false;
}

}  // namespace kep::basGlobalFunctions
