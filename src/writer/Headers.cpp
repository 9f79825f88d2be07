// The file header and the batch header: the particulars read from the page,
// and the writers that number and write the built lines.

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/DeductorCategories.h"
#include "model/StateCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/BatchHeaderTable.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep {

namespace {

using writer::Box;

// Maps the form number to the file type code in the header's third field, so 26Q and 27Q share
// "NS1"; any other form number gives an empty text.
std::string FileType(const std::string& formNo) {
  if (formNo == "24Q") return "SL1";
  if (formNo == "26Q" || formNo == "27Q") return "NS1";
  if (formNo == "27EQ") return "TC1";
  return {};
}

// Zero-pads day, month and year with no separators, so 5 March 2014 gives "05032014".
std::string Ddmmyyyy(std::chrono::year_month_day day) {
  return fmt::format("{:02}{:02}{:04}", unsigned(day.day()), unsigned(day.month()), int(day.year()));
}

}  // namespace

namespace basGlobalFunctions {

// An unchosen box shows "Select", and that text stands for no value, so it becomes empty.
std::string funBlankIfSelect(const std::string& text) { return text == "Select" ? std::string() : text; }

std::string funGetDeductorCategoryCode(const std::string& description) {
  return model::DeductorCategoryLetter(description);
}

// Runs before each batch header is built. The last deductor type is cleared only while a regular
// statement is chosen, so for a correction or no choice it survives into prcGetBatchHeaderFields.
void prcClearBatchHeaderFields(frmKep& form) {
  KepState& s = form.state;
  s.statement.gstrFormNo.clear();
  s.statement.gstrFinYear.clear();
  s.gstrOrgRRNo.clear();
  s.gstrPrevRRNo.clear();
  if (form.OptionRegular.Value()) s.statement.gstrLastDedType.clear();
}

writer::Particulars prcGetBatchHeaderFields(frmKep& form) {
  KepState& s = form.state;
  writer::Particulars p;
  // Each table row marked Trimmed that names a text box fills its Particulars member through
  // member pointers; every other field is set below.
  for (const writer::ParticularsField& f : writer::BatchHeaderTable())
    if (f.give == writer::BoxGive::Trimmed && f.text) p.*f.value = forms::Trim((form.*f.text).Text());
  p.assessYear = writer::YearCode(form.txtAssessYr.Text());
  // List index 0 is the unchosen entry, so these fields keep their default value unless something
  // is picked.
  if (form.cboFinYr.ListIndex() != 0) p.finYear = writer::YearCode(form.cboFinYr.Text());
  p.quarter = forms::Trim(form.cboQuarter.Text());
  if (form.cboState.ListIndex() != 0)
    p.stateCode = basGlobalFunctions::funGetStateCode(forms::Trim(form.cboState.Text()));
  if (form.cboStateRes.ListIndex() != 0)
    p.stateCodeRes = basGlobalFunctions::funGetStateCode(forms::Trim(form.cboStateRes.Text()));
  if (form.cbochange.ListIndex() != 0) p.changeAddr = forms::Trim(form.cbochange.Text());
  if (form.cboChangeResDedTax.ListIndex() != 0) p.changeAddrRes = forms::Trim(form.cboChangeResDedTax.Text());
  // The deductor type letter is the chosen entry's item data taken as one character.
  if (const int i = form.cboDedType.ListIndex(); i != 0)
    p.dedType = std::string(1, static_cast<char>(form.cboDedType.ItemData(i)));
  if (form.cboRegSmt.ListIndex() != 0) p.regSmt = forms::Trim(form.cboRegSmt.Text());
  // A correction carries the last deductor type shown; a regular statement
  // none; before either is chosen the one held stays.
  if (form.OptionCorrection.Value())
    p.lastDedType = funGetDeductorCategoryCode(forms::Trim(form.txtLastDedType.Text()));
  else if (!form.OptionRegular.Value())
    p.lastDedType = s.statement.gstrLastDedType;
  // The state name code is the list position itself, so the third entry (index 3) gives "3".
  if (const int i = form.cboStateName.ListIndex(); i > 0) p.stateNameCode = std::to_string(i);
  if (const int i = form.cboMinistryName.ListIndex(); i > 0) {
    // Entry 58 is "Others": it takes code "99" and the typed ministry name. Any other entry takes
    // its item data padded to two digits, so 7 gives "07", and carries no name.
    p.ministryCode = i == 58 ? std::string("99") : fmt::format("{:02}", form.cboMinistryName.ItemData(i));
    p.ministryOther = i == 58 ? forms::Trim(form.txtMinOther.Text()) : std::string();
  }
  // These particulars are kept in the state for use after the header is written; the TAN
  // registration number below is cleared only in the returned copy.
  s.statement.gstrFormNo = p.formNo;
  s.statement.gstrFinYear = p.finYear;
  s.statement.gstrLastDedType = p.lastDedType;
  s.gstrOrgRRNo = p.orgRRNo;
  s.gstrPrevRRNo = p.prevRRNo;
  // A financial year whose YearNumber is below 2013 carries no TAN registration number.
  if (writer::YearNumber(forms::Trim(form.cboFinYr.Text())) < 2013) p.tanRegNo.clear();
  return p;
}

}  // namespace basGlobalFunctions

namespace basCreateFile {

// Takes the next line number, fills the header fields by number and writes them with the file
// header layout; field 18 gets the consolidated-file reference only when kind is "C". Any
// exception closes the output and yields false.
bool funWriteFileHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& kind, int batchCount) {
  KepState& s = form.state;
  try {
    s.upload.gdblLineNo += 1;
    const std::string line = writer::Whole(s.upload.gdblLineNo);
    const std::string type = FileType(form.txtFormNo.Text());
    const std::string today = Ddmmyyyy(form.desktop().Today());
    const std::string batches = std::to_string(batchCount);
    writer::Values v{};
    v[1] = {line};
    v[3] = {type};
    v[4] = {kind};
    v[5] = {today};
    v[6] = {"1"};
    v[7] = {"D"};
    v[8] = {form.txtTaxDedAccNo.Text(), Box("txtTaxDedAccNo")};
    v[9] = {batches};
    v[10] = {"DovnKep3.8"};
    if (kind == "C") v[18] = {s.statement.gstrConsFileRef};
    gobjOutFile.Write<1>(writer::RecordKind::FileHeader, writer::FileHeaderLayout(), 0, 0, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  // Built once, on the first call, and then shared by every later batch header.
  static const writer::BatchHeaderRules kRules{writer::BatchHeaderLayout()};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

}  // namespace basCreateFile

namespace writer {

// Clears and then rereads the particulars, so each header shows the page as it stands now. The
// line and batch numbers advance before the line is built and then go into fields 1 and 3.
bool WriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const BatchHeaderRules& rules,
                      const std::string& challanCount, const std::string& updationFlag,
                      const std::string& correctionType, const std::string& salaryCount,
                      const std::string& grossTotal, const std::string& depositTotal) {
  KepState& s = form.state;
  try {
    ::kep::basGlobalFunctions::prcClearBatchHeaderFields(form);
    s.upload.gdblLineNo += 1;
    s.upload.gdblBatchNo += 1;
    const Particulars p = ::kep::basGlobalFunctions::prcGetBatchHeaderFields(form);
    const BatchArgs args{challanCount, updationFlag, correctionType, salaryCount, grossTotal, depositTotal};
    BatchHeaderLine line;
    BuildBatchHeader(p, rules, args, s.statement.gblnConsImported, line);
    // The receipt numbers and the last deductor type stay as the line
    // carries them.
    if (IsRegularBatch(args)) s.gstrPrevRRNo = p.earlierReceiptNo;
    // The reduced layout never writes field 53, so the held last deductor type is cleared to match
    // the line.
    if (line.layout == kBatchReduced) s.statement.gstrLastDedType.clear();
    char lineNo[24], batchNo[24];
    line.values[1] = {WholeText(double(s.upload.gdblLineNo), lineNo)};
    line.values[3] = {WholeText(double(s.upload.gdblBatchNo), batchNo)};
    gobjOutFile.Write<2>(RecordKind::BatchHeader, rules.layout, line.layout, line.year, line.values);
    return true;
  } catch (const std::exception& e) {
    // Closing the output means no later write can add to a file whose header failed.
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

}  // namespace kep
