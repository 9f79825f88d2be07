// The shared first step of every form's import: each batch header of the file
// fills the particulars (the last one stays) and each challan line becomes a
// row at the end of the challan grid.

#include <exception>
#include <string>

#include <fmt/format.h>

#include "entry/DeductorFields.h"
#include "import/BatchHeaderFields.h"
#include "import/ChallanMap.h"
#include "import/Import.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/DeductorCategories.h"
#include "model/MinistryCodes.h"
#include "model/SectionLists.h"
#include "model/StateCodes.h"
#include "model/YearCells.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/BatchHeaderTable.h"

namespace kep::import {

// Needs at least six characters whose first six form a whole number, or the field is refused. The
// result joins the first four digits, the first two, and digits five and six, so "201011" gives
// "2010-2011". Characters past six are ignored.
std::string LongYear(const RecordLine& line, int field, std::string_view code) {
  if (code.size() < 6 || !WholeNumber(code.substr(0, 6), 999999))
    line.Refuse(field, refusal::NotANumber, fmt::format("\"{}\" is not a year code", code));
  return fmt::format("{}-{}{}", code.substr(0, 4), code.substr(0, 2), code.substr(4, 2));
}

void Choose(const RecordLine& line, int field, forms::ComboBox& list, std::string_view text) {
  // A text that the combo box does not accept is refused as a bad value, naming the text and the
  // list.
  if (!list.SetText(std::string(text)))
    line.Refuse(field, refusal::BadValue, fmt::format("\"{}\" is not an entry of {}", text, list.Name()));
}

namespace {

// A state code as the state list names it ("5" is looked up as "05").
void ChooseState(const RecordLine& line, int field, forms::ComboBox& list) {
  const std::string_view code = line.Required(field);
  std::string twoDigits(code);
  // A code that parses as a number up to 99 is padded to two digits, so "5" becomes "05". A code
  // that is not such a number is looked up as it stands.
  if (const auto n = WholeNumber(code, 99)) twoDigits = fmt::format("{:02}", *n);
  Choose(line, field, list, basGlobalFunctions::funGetStateName(twoDigits));
}

}  // namespace

// Walks the batch header table and copies field text into each row's text box whose consolidated
// field number lies in first..last. It skips rows meant only for the other kind of file, rows that
// are not Text or IfAny, and rows that writer::Open rejects for startYear. An IfAny row with an
// empty field leaves its box as it was.
void LoadTexts(frmKep& form, const RecordLine& line, int first, int last, bool consolidated, int startYear) {
  using writer::BoxFiles;
  using writer::BoxTake;
  // A consolidated import skips the rows marked Validated; any other import skips those marked
  // Consolidated.
  const BoxFiles other = consolidated ? BoxFiles::Validated : BoxFiles::Consolidated;
  for (const writer::ParticularsField& r : writer::BatchHeaderTable()) {
    if (!r.text || r.consolidated < first || r.consolidated > last || r.files == other) continue;
    if ((r.take != BoxTake::Text && r.take != BoxTake::IfAny) || !writer::Open(r.read, startYear)) continue;
    const std::string_view field = r.last ? line.LastField() : line.Required(r.consolidated);
    if (r.take == BoxTake::IfAny && field.empty()) continue;
    (form.*r.text).SetText(std::string(field));
  }
}

void LoadFormAndTan(frmKep& form, const RecordLine& line) { LoadTexts(form, line, 5, 15, false, 0); }

void LoadQuarter(frmKep& form, const RecordLine& line) {
  const std::string& year = form.state.statement.gstrFinYear;
  const std::string_view quarter = line.Required(18);
  // For Q4 the year box gets the first two and the last two digits of the year code, so "201011"
  // gives "2011"; any other quarter gives "2010".
  form.txtYr.SetText(quarter == "Q4" ? year.substr(0, 2) + year.substr(4, 2) : year.substr(0, 4));
  Choose(line, 18, form.cboQuarter, quarter);
}

void LoadDeductorAddress(frmKep& form, const RecordLine& line) {
  LoadTexts(form, line, 19, 25, false, 0);
  ChooseState(line, 26, form.cboState);
  LoadTexts(form, line, 27, 30, false, 0);
  Choose(line, 31, form.cbochange, line.Required(31));
}

void LoadResponsibleAddress(frmKep& form, const RecordLine& line) {
  LoadTexts(form, line, 33, 39, false, 0);
  ChooseState(line, 40, form.cboStateRes);
  LoadTexts(form, line, 41, 42, false, 0);
}

void LoadResponsibleContact(frmKep& form, const RecordLine& line) {
  LoadTexts(form, line, 44, 45, false, 0);
  Choose(line, 46, form.cboChangeResDedTax, line.Required(46));
}

}  // namespace kep::import

namespace kep::basForm26Q {

namespace {

namespace gf = basGlobalFunctions;
using forms::MsgIcon;
using import::RecordLine;
using import::refusal::BadValue;
using import::refusal::NotANumber;

// A refusal whose message has been shown already.
struct Refused {};

// The entry at `position`; refused outside the list.
void ChoosePosition(const RecordLine& line, int field, forms::ComboBox& list, long long position) {
  // Positions outside 0..ListCount() - 1 are refused before the index is set.
  if (position < 0 || position >= list.ListCount())
    line.Refuse(field, BadValue, fmt::format("{} has no entry {}", list.Name(), position));
  list.SetListIndex(static_cast<int>(position));
}

// Parses text as a whole number no larger than max and refuses the field as not a number when that
// fails.
long long Number(const RecordLine& line, int field, std::string_view text, long long max) {
  const std::optional<long long> n = import::WholeNumber(text, max);
  if (!n) line.Refuse(field, NotANumber, fmt::format("\"{}\" is not a whole number", text));
  return *n;
}

// Chooses by form number which single column gets a list that depends on the start year. A form
// number not named here, 26Q among them, has no year-dependent list set.
void SetYearLists(frmKep& form, int startYear) {
  const std::string& formNo = form.state.statement.gstrFormNo;
  if (formNo == "24Q") {
    form.sprSalary.SetColumnComboList(col::salary::EmployeeCategory, import::EmployeeCategoryList(startYear));
  } else if (formNo == "27Q") {
    form.sprChallan.SetColumnComboList(col::challan::ChallanSectionCode, model::SectionList27Q(startYear));
  } else if (formNo == "27EQ") {
    form.sprChallan.SetColumnComboList(col::challan::ChallanSectionCode, model::CollectionList27EQ(startYear));
  }
}

void SetReasonColumns(frmKep& form) {
  namespace d = col::deductee;
  // Each list begins with a Tab, so its first item is the empty text and a blank reason still
  // names an item.
  form.sprAnnexure24Q.SetColumnComboList(d::ReasonCode, "\tA\tB\tC");
  form.sprAnnexure26Q.SetColumnComboList(d::ReasonCode, "\tA\tB - In case of 15G/15H\tC");
  form.sprAnnexure27Q.SetColumnComboList(d::ReasonCode, "\tA\tB\tC");
  form.sprAnnexure27EQ.SetColumnComboList(d::ReasonCode, "\tA\tB");
}

// Field 17. False, after the message, when the year is not one the year
// list offers.
bool ImportFinancialYear(frmKep& form, const RecordLine& line) {
  KepState& s = form.state;
  s.statement.gstrFinYear = std::string(line.Required(17));
  const std::optional<long long> code = import::WholeNumber(s.statement.gstrFinYear, 999999);
  // The start year is the code divided by 100, so "201011" gives 2010. It is used only when the
  // field is exactly six digits; otherwise it stays 0, no lists are set and entry below becomes
  // -1.
  const int startYear = code && s.statement.gstrFinYear.size() == 6 ? static_cast<int>(*code / 100) : 0;
  if (startYear > 0) SetYearLists(form, startYear);
  // The long form of the year must be an exact entry of the year list; otherwise the pointer is
  // reset, the message is shown and the import stops.
  const int entry = startYear > 0 ? form.cboFinYr.FindExact(import::LongYear(line, 17, s.statement.gstrFinYear)) : -1;
  if (entry < 0) {
    form.desktop().SetMousePointer(forms::MousePointer::Default);
    ShowMessage(form, "For preparation of regular/correction statement for FY 2010-11 onwards use Dovn Kep 2.2",
                MsgIcon::Information);
    // The parser refuses such a year before the import begins.
    return false;
  }
  form.cboFinYr.SetListIndex(entry);
  // Reaching here means entry >= 0, so startYear was above 0 and code holds a value. Mobile fields
  // apply from code 201011 on.
  const bool mobile = *code >= 201011;
  if (mobile) SetReasonColumns(form);
  form.txtMobile.SetEnabled(mobile);
  form.lblMob.SetEnabled(mobile);
  return true;
}

void ImportDeductorType(frmKep& form, const RecordLine& line) {
  KepState& s = form.state;
  const std::string letter(line.Required(32));
  s.imported.gstrImportDedType = letter;
  // Only C and O are kept as the consolidated deductor type; any other letter is stored as "E".
  s.statement.gstrConsDedType = letter == "C" || letter == "O" ? letter : "E";
  s.statement.gstrLastDedType = form.OptionRegular.Value() ? "" : letter;
  const int position = funGetDeductorTypeIndex(form, letter);
  // A letter with no position (-1) leaves the deductor type list and its correction state
  // untouched.
  if (position != -1) {
    form.cboDedType.SetListIndex(position);
    metEnableDisablecboDedTypeCorrection(form);
  }
  form.txtLastDedType.SetText(
      s.statement.gstrLastDedType.empty() ? "" : funGetDeductorCategoryName(s.statement.gstrLastDedType));
}

void ImportMinistry(frmKep& form, const RecordLine& line) {
  const std::string_view field = line.Required(57);
  // An empty ministry field leaves the ministry list as it was.
  if (field.empty()) return;
  const long long code = Number(line, 57, field, 999'999'999);
  constexpr int kOthers = 58;
  // Code 99 maps straight to position 58; any other code is looked up, and a position the list
  // lacks is refused.
  ChoosePosition(line, 57, form.cboMinistryName,
                 code == 99 ? kOthers : gf::funGetMinistryListIndex(std::to_string(code)));
  const std::string_view other = line.Required(58);
  // Field 58 is copied only when the list ends on position 58, whether through code 99 or because
  // the lookup returned that position.
  if (!other.empty() && form.cboMinistryName.ListIndex() == kOthers) form.txtMinOther.SetText(std::string(other));
}

// False after the assessment-year or financial-year refusal.
bool ImportBatchHeader(frmKep& form, const RecordLine& line) {
  KepState& s = form.state;
  // The consolidated flag decides which table rows every LoadTexts call below skips.
  const bool cons = s.statement.gblnConsImported;

  import::LoadTexts(form, line, 5, 15, cons, 0);

  const std::string assessYear = import::LongYear(line, 16, line.Required(16));
  // The first four characters are digits here, because LongYear refuses any code that is not, so
  // stoi reads them as the start of the assessment year.
  if (std::stoi(assessYear.substr(0, 4)) < 2006) {
    ShowMessage(form, "Assessment year cannot be less than 2006-2007", MsgIcon::Information);
    return false;
  }
  form.txtAssessYr.SetText(assessYear);
  // The financial year is read only after the assessment year passes. A false from either stops
  // the whole import.
  if (!ImportFinancialYear(form, line)) return false;
  // ImportFinancialYear returns true only for a six-digit code, so this parse succeeds and
  // startYear matches the one it used.
  const long long yearCode = std::stoll(s.statement.gstrFinYear);
  const int startYear = static_cast<int>(yearCode / 100);

  import::LoadQuarter(form, line);
  import::LoadDeductorAddress(form, line);
  ImportDeductorType(form, line);
  import::LoadResponsibleAddress(form, line);
  import::LoadTexts(form, line, 43, 43, cons, startYear);
  import::LoadResponsibleContact(form, line);
  import::LoadTexts(form, line, 48, 48, cons, startYear);
  // Old-format files stop after field 48; fields 54 to 69 are read only in the newer format.
  if (s.statement.gblnOldFormat) return true;

  // The state field holds a list position, not a name, and is chosen by position.
  if (const std::string_view stateName = line.Required(54); !stateName.empty())
    ChoosePosition(line, 54, form.cboStateName, Number(line, 54, stateName, 999'999));
  import::LoadTexts(form, line, 55, 56, cons, startYear);
  ImportMinistry(form, line);
  import::LoadTexts(form, line, 59, 69, cons, startYear);
  return true;
}

// Book entry of field 37: "Y" and "N" and the empty text; anything else
// leaves the cell as it is.
void SetBookEntry(forms::Sheet& grid, int row, std::string_view value) {
  // The three values match the items of the per-cell list set in ImportChallan, so each choice
  // names an item of it.
  if (value == "Y") grid.SetText(row, col::challan::BookEntry, "Yes");
  else if (value == "N") grid.SetText(row, col::challan::BookEntry, "No");
  else if (value.empty()) grid.SetText(row, col::challan::BookEntry, "Select");
}

void ImportChallan(frmKep& form, const RecordLine& line, int row) {
  namespace c = col::challan;
  using T = import::ChallanTake;
  KepState& s = form.state;
  forms::Sheet& grid = form.sprChallan;
  // The cells' own lists are set before the fields are walked, so the texts written later can
  // match their items.
  grid.SetComboList(row, c::ChallanUpdateMode, "Update");
  grid.SetComboList(row, c::BookEntry, "Select\tYes\tNo");

  // The fields in file order; reading stops at the first the line lacks.
  const import::ChallanMap map = import::ChallanImportMap(s.statement.gblnConsImported);
  auto special = [&](const import::ChallanEntry& e, std::string_view text) {
    const int col = e.cols[0];
    switch (e.take) {
      case T::PlusOne:
        // The stored value is one more than the file's number: "0" is written as "1".
        grid.SetText(row, col, std::to_string(Number(line, e.field, text, 999'999'999) + 1));
        break;
      case T::Status:
        grid.SetText(row, col, text);
        // "U" and "O" also colour the serial cell and set a flag on the imported state; any other
        // status only sets the text.
        if (text == "U") {
          grid.SetBackColor(row, c::ChallanSerialNo, forms::colours::LightRed);
          s.imported.gblnUnmatchedChallan = true;
        } else if (text == "O") {
          grid.SetBackColor(row, c::ChallanSerialNo, forms::colours::DeepSkyBlue);
          s.imported.gblnOverbookedChallan = true;
        }
        break;
      case T::BookEntry: SetBookEntry(grid, row, text); break;
      default: grid.SetText(row, col, text); break;  // the serial
    }
  };
  import::WalkChallan(line, map, grid, row, /*required=*/false, special);
}

}  // namespace

// Counts the CD lines first so that the grid grows only once. New rows come after the existing
// MaxRows, and row is incremented before each use, so the first challan lands at the old MaxRows +
// 1.
bool funImportBatchHeaderAndChallans(frmKep& form, const import::ImportFile& file,
                                     const import::RegularStatement& regular) {
  forms::Sheet& challans = form.sprChallan;
  // Redrawing of the challan grid stays off for as long as quiet lives, which is the whole call,
  // early returns included.
  model::RedrawOff quiet(challans);
  try {
    // Every challan line becomes a row at the end of the grid.
    long count = 0;
    for (const import::FileLine& l : regular.particulars)
      if (import::KindOf(file.Text(l)) == "CD") ++count;
    int row = challans.MaxRows();
    challans.SetMaxRows(row + static_cast<int>(count));
    for (const import::FileLine& l : regular.particulars) {
      const RecordLine line = file.Record(l);
      if (line.Kind() == "BH") {
        if (!ImportBatchHeader(form, line)) return false;
      } else {
        ImportChallan(form, line, ++row);
      }
    }
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basForm26Q
