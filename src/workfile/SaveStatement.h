#pragma once
// Saving the statement in hand as a working file: the header line at the
// chosen path and the grids' files beside it (path + "1.ss3" the challans,
// "2.ss3" the form's deductees, "3.ss3" the salaries of Form 24Q in Q4).
//
// The new set replaces an earlier one only once all of it is written and the
// header given its line checksum: each file is first written under a unique temporary name in
// the same folder, and then the set moves into place together (FileSet.h). A
// failure at any step leaves the earlier set as it was, and says so.

#include <string>

#include "window/ErrorTrap.h"

namespace kep {
class frmKep;
}

namespace kep::basSave {

// True when the whole set was written; false after a message naming what
// failed. Nothing is written when a particulars text cannot be kept in the
// header (a caret, a line break or another control character).
//
// Where the statement at `path` is the one this window last opened or saved,
// and another window or program has replaced or changed it since, the user
// is asked first; an answer of No writes nothing and returns false with no
// other message, `declined` then true.
//
// The statement's lock is held only while the save works on its files: each
// message, the question too, is shown once it is let go.
bool funSaveStatement(frmKep& form, const std::string& path, bool* declined = nullptr);

// Finishes what a save of `path` that was cut short left, before the
// statement is saved or opened again (RecoverInterruptedSave). False with a
// message in `shown` saying why it could not, or why the record found was
// not followed; true, perhaps with a notice of hidden files kept beside the
// statement, when the save or open may go on. The caller shows what `shown`
// holds once the statement's lock is let go.
bool FinishInterruptedSave(frmKep& form, const std::string& path, Messages& shown);

}  // namespace kep::basSave
