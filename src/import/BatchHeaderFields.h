#pragma once
// The batch-header fields that the consolidated import and the correction's
// batch-header updater load the same way into the particulars. Each reads
// its fields in ascending order and refuses (naming the line and field) a
// field the line lacks or a text that is not an entry of its list. The text
// boxes are those of the batch header's two-way table (writer/
// BatchHeaderTable.h).

#include <string>
#include <string_view>

#include "import/ImportFile.h"

namespace forms {
class ComboBox;
}

namespace kep {
class frmKep;
}

namespace kep::import {

// The long form of a year code: 201011 gives 2010-2011; refused when the
// field does not start with six digits.
std::string LongYear(const RecordLine& line, int field, std::string_view code);

// The entry of a drop-down list whose text is `text` (its click rule runs);
// refused when the list has none.
void Choose(const RecordLine& line, int field, forms::ComboBox& list, std::string_view text);

// The text boxes that the table fills from fields `first` to `last`, in the
// table's order: from a consolidated file or a validated one, in the year
// starting in `startYear` (0 before the year is read: the fields up to 18
// are read in every year).
void LoadTexts(frmKep& form, const RecordLine& line, int first, int last, bool consolidated, int startYear);

// Field 5 (form number), 12 and 13 (last TAN, then the TAN into both TAN
// boxes) and 15 (PAN).
void LoadFormAndTan(frmKep& form, const RecordLine& line);
// Field 18: the calendar year of the quarter (from gstrFinYear, set before)
// into txtYr, then the quarter into cboQuarter.
void LoadQuarter(frmKep& form, const RecordLine& line);
// Fields 19 to 31: the deductor's name, branch, address, state, PIN, e-mail,
// telephone and whether the address changed.
void LoadDeductorAddress(frmKep& form, const RecordLine& line);
// Fields 33 to 42: the person responsible's name, designation, address,
// state, PIN and e-mail.
void LoadResponsibleAddress(frmKep& form, const RecordLine& line);
// Fields 44 to 46: the person responsible's telephone and whether the
// address changed.
void LoadResponsibleContact(frmKep& form, const RecordLine& line);

}  // namespace kep::import
