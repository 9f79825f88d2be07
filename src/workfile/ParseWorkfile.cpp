/*
 * Reads a saved statement, made of a header file and numbered grid files, and checks all of it
 * before anything is written onto the window. OpenContextOf copies from the form what the checks
 * compare against. FilesAt reads the header up front and reaches the grid files lazily through
 * lambdas. ParseWorkfile runs Checks over both, and the result holds either the parsed statement
 * or a refusal. Checks::Run keeps a fixed order: header present, first line, checksum and grid
 * files 1 and 2, mode, caret count, fields, grids, imported counts. The first refusal ends the
 * run.
 */
#include "workfile/ParseWorkfile.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "forms/Files.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/FileVersion.h"
#include "model/MinistryCodes.h"
#include "model/StateCodes.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "workfile/LineChecksum.h"
#include "workfile/OpenStatement.h"
#include "workfile/SavedHeader.h"

namespace kep::workfile {

namespace {

using forms::MsgIcon;

// Error numbers of the run-time errors the open reports, as the desktop
// runtime numbered them.
constexpr long kInvalidCall = 5;
constexpr long kSubscriptOutOfRange = forms::errors::SubscriptOutOfRange;
constexpr long kTypeMismatch = 13;
constexpr long kInvalidProperty = forms::errors::InvalidPropertyValue;
constexpr long kFileNotFound = 53;
constexpr long kPastEndOfFile = 62;

constexpr int kRevisedFlagCaret = 50;  // field 51 follows the 50th caret
constexpr int kYearCodeLength = 6;
constexpr int kMaxCountDigits = 7;  // an imported count is at most the grid's row limit
constexpr const char* kOtherDeductorDetails = "Other Deductor Details";
constexpr const char* kNotProper = "File Not proper";
constexpr const char* kOpeningFailed = "Error in opening file";

// How a run-time error of a step is shown: by the procedure's own trap
// ("MSG00000 : n : text") or by a small shared routine's ("n:text").
enum class Trap { Full, Bare };

// For example, number 53 with "File not found: x" gives "MSG00000 : 53 : File not found: x" for
// Full and "53:File not found: x" for Bare.
OpenMessage TrapMessage(Trap trap, long number, const std::string& description) {
  if (trap == Trap::Full) return {"MSG00000 : " + std::to_string(number) + " : " + description};
  return {std::to_string(number) + ":" + description};
}

// A refusal travelling out of the checks.
struct Refused {
  OpenRefusal refusal;
};

// The leading member of the refusal is 1 only when no grid file number is given.
[[noreturn]] void Refuse(std::vector<OpenMessage> messages, int field = 0, int gridFile = 0) {
  throw Refused{OpenRefusal{gridFile == 0 ? 1 : 0, gridFile, field, std::move(messages)}};
}

// A field the header's loader could not apply: the loader's trap.
struct FieldError {
  long number;
  std::string description;
  int field;
};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty text, signs, spaces and text longer than maxDigits are refused before stol runs, so stol
// never meets text it cannot convert. Seven digits at most is 9999999, which fits a long.
long WholeNumber(const std::string& text, int field, int maxDigits) {
  if (!AllDigits(text) || static_cast<int>(text.size()) > maxDigits)
    throw FieldError{kTypeMismatch, fmt::format("Type mismatch: field {} (\"{}\") is not a number", field, text), field};
  return std::stol(text);
}

std::string ScreenYear(const std::string& code, int field) {
  if (static_cast<int>(code.size()) != kYearCodeLength || !AllDigits(code))
    throw FieldError{kTypeMismatch, fmt::format("Type mismatch: field {} (\"{}\") is not a year", field, code), field};
  // "202324" becomes "2023" + "-" + "20" + "24", which is "2023-2024".
  return code.substr(0, 4) + "-" + code.substr(0, 2) + code.substr(4, 2);
}

// The entry a choice of `text` takes in the list named `name`.
std::string Select(const forms::ListChoices& list, const char* name, const std::string& text, int field) {
  // An empty optional means no entry of the list takes that text.
  std::optional<std::string> taken = list.Take(text);
  if (!taken)
    throw FieldError{kInvalidProperty,
                     fmt::format("Invalid property value: field {} (\"{}\") is not an entry of {}", field, text, name),
                     field};
  return *taken;
}

void Index(int count, const char* name, long index, int field) {
  // Accepts -1 as well as positions 0 to count-1. An index of 0 into an empty list is refused,
  // which is all the empty-field checks of fields 17, 31, 46 and 52 test.
  if (index < -1 || index >= count)
    throw FieldError{kInvalidProperty,
                     fmt::format("Invalid property value: field {} names position {} of {}, which has {} entries",
                                 field, index, name, count),
                     field};
}

// The first line of the header file, as the open reads it.
std::string FirstLine(const std::string& bytes) {
  // An empty header file is refused with the end-of-file trap.
  if (bytes.empty()) Refuse({TrapMessage(Trap::Full, kPastEndOfFile, "Input past end of file")});
  // The line ends at the first LF, or after kMaxHeaderLine bytes when no LF comes sooner. A
  // missing LF gives npos, which the first min reduces to kMaxHeaderLine; the second min keeps a
  // short file within its size.
  std::size_t end = std::min(bytes.find('\n'), kMaxHeaderLine);
  end = std::min(end, bytes.size());
  std::string line = bytes.substr(0, end);
  // The save's CR LF ending leaves a CR behind the LF split, and it is removed so the checksum
  // sees the text alone.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Field 2 of the line as it stands, or "" for a line without a caret.
std::string RecordType(std::string_view line, Trap trap, std::vector<OpenMessage> after) {
  const std::size_t first = line.find('^');
  if (first == std::string_view::npos) return {};
  const std::size_t second = line.find('^', first + 1);
  // Builds the invalid-call trap in the chosen style, adds the caller's follow-up messages, and
  // refuses at field 2. Refuse throws, so this lambda never returns.
  auto invalid = [&](const char* what) {
    std::vector<OpenMessage> messages = {
        TrapMessage(trap, kInvalidCall, fmt::format("Invalid procedure call or argument: {}", what))};
    messages.insert(messages.end(), after.begin(), after.end());
    Refuse(std::move(messages), 2);
  };
  if (second == std::string_view::npos) invalid("the header line has a single caret");
  // This is tested after the single-caret case: "^BH" is refused as a single caret, and "^BH^" as
  // an empty first field.
  if (first == 0) invalid("the header line has an empty first field");
  return std::string(line.substr(first + 1, second - first - 1));
}

// What the open says of a grid file it cannot read. A name that holds no
// file, or a file larger than a grid file can be, is named with what it is:
// the user can do nothing about it without knowing which.
std::string OpeningFailed(const std::string& file, const WorkfileSource::GridError& error) {
  using Kind = WorkfileSource::GridError::Kind;
  const std::string cannot = ": the statement cannot be opened.";
  switch (error.kind) {
    case Kind::Folder:
      return fmt::format("{}\n\n{} is a folder, not a file{}", kOpeningFailed, file, cannot);
    case Kind::NotAFile:
      return fmt::format("{}\n\n{} is not a file (it is a pipe or a device){}", kOpeningFailed, file, cannot);
    case Kind::TooLarge:
      return fmt::format("{}\n\n{} is larger than a grid file can be ({} bytes){}", kOpeningFailed, file,
                         error.size, cannot);
    case Kind::CannotRead:
    // CannotRead and Damaged fall through to the plain opening message.
    case Kind::Damaged:
      break;
  }
  return kOpeningFailed;
}

class Checks {
 public:
  // consImported_ starts from the window's state. CheckHeader replaces it with the header's own
  // kind, and that choice steers both AfterFailure and the trap style of CheckCounts.
  Checks(const OpenContext& c, const WorkfileSource& files) : c_(c), files_(files), consImported_(c.consImported) {}

  ParsedWorkfile Run() {
    ParsedWorkfile parsed;
    if (!files_.header) Refuse({TrapMessage(Trap::Full, kFileNotFound, "File not found: " + files_.path)});
    parsed.line = FirstLine(*files_.header);
    const std::string& line = parsed.line;
    // The line checksum and the two grid files every set has.
    if (!HasLineChecksum(line) || !files_.exists(1) || !files_.exists(2)) Refuse({{kNotProper}});
    CheckMode(line);
    // Fewer carets than the normal layout gives the two version messages. More carets pass on to
    // CheckHeader's layout check.
    if (basGlobalFunctions::funCountCarets(line) < kNormalCarets)
      Refuse({{std::string("Selected file is not compatible for Kep version ") + kVersion},
              {"Invalid input file. Import file prepared with latest Kep version."}});
    CheckHeader(line);
    parsed.challans = Grid(1, c_.challanCols);
    // A negative column count skips grid 2.
    if (c_.deducteeCols >= 0) parsed.deductees = Grid(2, c_.deducteeCols);
    // formNo_ and quarter_ hold fields 5 and 18 when the header set them, otherwise the window's
    // values. So grid 3 is read only when the resulting form is 24Q and the quarter is Q4.
    if (formNo_ == "24Q" && quarter_ == "Q4") parsed.salaries = Grid(3, c_.salaryCols);
    CheckCounts(parsed);
    return parsed;
  }

 private:
  // The messages the open adds after a failure of its own.
  std::vector<OpenMessage> AfterFailure() const {
    // This is read at the moment of each failure. Once CheckHeader has run, failures use the
    // header's kind rather than the window's.
    if (consImported_) return {{"File Not saved properly"}};
    return {};
  }

  // The header's kind against the start screen's choice.
  void CheckMode(const std::string& line) {
    // Works on copies of the window's flag and kind and changes no state. An empty field 51 leaves
    // the copies as they were.
    if (RecordType(line, Trap::Bare, AfterFailure()) != "BH") return;
    std::string flag = c_.revisedFlag;
    std::string kind = c_.fileKind;
    const std::string trimmed = forms::Trim(line);
    int carets = 0;
    // Carets are counted in the trimmed line, and the loop stops at the 50th. A line with fewer
    // carets leaves flag and kind unchanged.
    for (std::size_t p = 0; p < trimmed.size(); ++p) {
      if (trimmed[p] != '^' || ++carets != kRevisedFlagCaret) continue;
      const std::size_t next = trimmed.find('^', p + 1);
      if (next == std::string::npos) {
        std::vector<OpenMessage> messages = {
            TrapMessage(Trap::Bare, kInvalidCall, "Invalid procedure call or argument: the header line ends at its 50th caret")};
        for (OpenMessage& m : AfterFailure()) messages.push_back(std::move(m));
        Refuse(std::move(messages), hdr::RevisedReturn);
      }
      const std::string field = trimmed.substr(p + 1, next - p - 1);
      if (!field.empty()) {
        flag = field.substr(0, 1);
        if (flag == "N") kind = "regular";
        if (flag == "Y") kind = "correction";
      }
      break;
    }
    // Only "N" and "Y" can cause a refusal; any other flag passes.
    if ((flag == "N" && c_.correctionChosen) || (flag == "Y" && !c_.correctionChosen))
      Refuse({{"File you are trying to open is " + kind, MsgIcon::None, ""}}, hdr::RevisedReturn);
  }

  // The header's layout, then each field as its loader applies it.
  void CheckHeader(const std::string& line) {
    if (RecordType(line, Trap::Full, AfterFailure()) != "BH") return;
    const int carets = basGlobalFunctions::funCountCarets(line);
    const HeaderFields f(line);
    const bool cons = carets > kNormalCarets;
    // Any line with more than the normal carets counts as consolidated, and it passes only with
    // exactly kConsCarets and the marker in its field.
    if (cons && (carets != kConsCarets || f[hdr::ConsMarker] != kConsMarker)) {
      std::vector<OpenMessage> messages = {{"File not proper", MsgIcon::Information}};
      for (OpenMessage& m : AfterFailure()) messages.push_back(std::move(m));
      Refuse(std::move(messages), hdr::ConsMarker);
    }
    // This is set before the field walk so that the grid and count steps after it use the header's
    // kind.
    consImported_ = cons;
    const Trap trap = cons ? Trap::Full : Trap::Bare;
    std::vector<OpenMessage> messages;
    try {
      Fields(f, cons, messages);
    } catch (const FieldError& e) {
      // Version messages collected before the failing field come first, then the trap.
      messages.push_back(TrapMessage(trap, e.number, e.description));
      Refuse(std::move(messages), e.field);
    }
    // Only version messages can reach this point. They are refused at field 72 for a consolidated
    // header and at field 70 otherwise.
    if (!messages.empty()) Refuse(std::move(messages), cons ? 72 : 70);
  }

  // The loaders' walk over fields 5 to 72, as far as it can refuse; a refusal
  // of the version fields is added to `messages` and the walk goes on.
  void Fields(const HeaderFields& f, bool cons, std::vector<OpenMessage>& messages) {
    // The chosen form is appended with no space, so choosing 24Q gives "Select File related to
    // Form24Q".
    if (!f[5].empty() && f[5] != c_.formChosen) Refuse({{"Select File related to Form" + c_.formChosen}}, 5);
    if (!f[5].empty()) formNo_ = f[5];
    if (!f[10].empty()) importedChallans_ = WholeNumber(f[10], 10, kMaxCountDigits);
    if (!f[11].empty()) importedDeductees_ = WholeNumber(f[11], 11, kMaxCountDigits);
    if (!f[14].empty()) importedSalaries_ = WholeNumber(f[14], 14, kMaxCountDigits);
    if (!f[16].empty()) ScreenYear(f[16], 16);
    if (f[17].empty()) {
      // With field 17 empty, only an empty cboFinYr list is refused.
      Index(static_cast<int>(c_.finYears.items.size()), "cboFinYr", 0, 17);
    } else {
      // The year code must first be a six-digit code, and its screen form must then be an entry of
      // cboFinYr.
      Select(c_.finYears, "cboFinYr", ScreenYear(f[17], 17), 17);
    }
    if (!f[18].empty()) quarter_ = Select(c_.quarters, "cboQuarter", f[18], 18);
    if (!f[26].empty())
      Select(c_.states, "cboState", basGlobalFunctions::funGetStateName(fmt::format("{:02}", WholeNumber(f[26], 26, 2))),
             26);
    if (f[31].empty()) Index(static_cast<int>(c_.addressChange.items.size()), "cbochange", 0, 31);
    else Select(c_.addressChange, "cbochange", f[31], 31);
    if (!f[40].empty())
      Select(c_.statesRes, "cboStateRes",
             basGlobalFunctions::funGetStateName(fmt::format("{:02}", WholeNumber(f[40], 40, 2))), 40);
    if (f[46].empty()) Index(static_cast<int>(c_.resChange.items.size()), "cboChangeResDedTax", 0, 46);
    else Select(c_.resChange, "cboChangeResDedTax", f[46], 46);
    // "O" must select the "Other Deductor Details" entry. Any other non-empty value only checks
    // position 0 of the list.
    if (f[52] == "O") Select(c_.updateDet, "cboUpdateDet", kOtherDeductorDetails, 52);
    else if (!f[52].empty()) Index(static_cast<int>(c_.updateDet.items.size()), "cboUpdateDet", 0, 52);
    // Field 54 is itself a position in cboStateName, checked against the window's count.
    if (!f[54].empty()) Index(c_.stateNameCount, "cboStateName", WholeNumber(f[54], 54, 2), 54);
    if (!f[57].empty()) {
      const long code = WholeNumber(f[57], 57, 4);
      // The others code maps to its fixed index; every other code is looked up. The resulting
      // position must lie within -1 to count-1.
      Index(c_.ministryCount, "cboMinistryName",
            code == model::kMinistryOthersCode ? model::kMinistryOthersIndex
                                           : basGlobalFunctions::funGetMinistryListIndex(std::to_string(code)),
            57);
    }
    const OpenMessage version{std::string("Select File not compatible to Kep version ") + kVersion};
    // A consolidated header ends its walk at the version field 72. A normal one checks field 70
    // for the version, then checks field 72 against cboRegSmt.
    if (cons) {
      if (f[72].empty()) messages.push_back(version);
      return;
    }
    if (f[70].empty()) messages.push_back(version);
    if (!f[72].empty()) Select(c_.regSmt, "cboRegSmt", f[72], 72);
  }

  // Grid file `number`, read whole and checked against its grid's columns.
  forms::SheetContent Grid(int number, int columns) {
    WorkfileSource::GridError error;
    std::optional<forms::SheetContent> content = files_.read(number, columns, error);
    // A grid that reads but has a different column count from the window's grid gets the plain
    // opening message. Only a grid that fails to read gets the detailed one.
    if (!content || content->MaxCols() != columns) {
      std::vector<OpenMessage> messages = {
          {content ? kOpeningFailed : OpeningFailed(GridFile(files_.path, number), error)}};
      for (OpenMessage& m : AfterFailure()) messages.push_back(std::move(m));
      // Field 0 together with the grid number makes the refusal's leading member 0.
      Refuse(std::move(messages), 0, number);
    }
    return std::move(*content);
  }

  // The imported row counts of the header cannot exceed the rows read.
  void CheckCounts(const ParsedWorkfile& parsed) const {
    struct Count {
      double value;
      int rows;
      const char* what;
      int field;
    };
    // The trap style follows the header's kind.
    const Trap trap = consImported_ ? Trap::Full : Trap::Bare;
    for (const Count& count :
         {Count{importedChallans_, parsed.challans.MaxRows() - 2, "challan", hdr::ImportedChallans},
          Count{importedDeductees_, parsed.deductees ? parsed.deductees->MaxRows() - 2 : 0, "deductee",
                hdr::ImportedDeductees},
          Count{importedSalaries_, parsed.salaries ? parsed.salaries->MaxRows() - 2 : c_.salaryRows, "salary",
                hdr::ImportedSalaries}})
      if (count.value > count.rows)
        Refuse({TrapMessage(trap, kSubscriptOutOfRange,
                            fmt::format("Subscript out of range: the header counts {} imported {} rows, but the file "
                                        "holds {}",
                                        static_cast<long long>(count.value), count.what, count.rows))},
               count.field);
  }

  const OpenContext& c_;
  const WorkfileSource& files_;
  bool consImported_;
  // These initialisers read c_, which works because c_ is declared first and so is initialised
  // first.
  std::string formNo_ = c_.formNo;
  std::string quarter_ = c_.quarter;
  // Each count keeps the window's value until the header's field 10, 11 or 14 sets it.
  double importedChallans_ = c_.importedChallans;
  double importedDeductees_ = c_.importedDeductees;
  double importedSalaries_ = c_.importedSalaries;
};

}  // namespace

OpenContext OpenContextOf(const frmKep& form) {
  const KepState& s = form.state;
  OpenContext c;
  c.correctionChosen = s.statement.gblnCorrectionChosen;
  c.regularMode = s.statement.gintStatementMode == 1;
  c.consImported = s.statement.gblnConsImported;
  c.revisedFlag = s.open.gstrRevisedFlag;
  c.fileKind = s.open.gstrFileKind;
  c.formChosen = form.cboform.Text();
  c.formNo = form.txtFormNo.Text();
  c.quarter = form.cboQuarter.Text();
  c.importedChallans = s.imported.gdblImportedChallans;
  c.importedDeductees = s.imported.gdblImportedDeductees;
  c.importedSalaries = s.imported.gdblImportedSalaries;
  // Assigning through the base reference copies only the ParticularsLists part that is built from
  // the form.
  static_cast<ParticularsLists&>(c) = ParticularsLists::Of(form);
  c.updateDet = forms::ListChoices::Of(form.cboUpdateDet);
  c.regSmt = forms::ListChoices::Of(form.cboRegSmt);
  c.challanCols = form.sprChallan.MaxCols();
  // AnnexureOf is called through a const_cast. When the form has no annexure grid, deducteeCols
  // keeps its default.
  if (const forms::Sheet* grid = const_cast<frmKep&>(form).AnnexureOf(form.cboform.Text()))
    c.deducteeCols = grid->MaxCols();
  c.salaryCols = form.sprSalary.MaxCols();
  c.salaryRows = form.sprSalary.MaxRows() - 2;
  return c;
}

OpenParse ParseWorkfile(const OpenContext& context, const WorkfileSource& files) {
  OpenParse result;
  try {
    // A refusal leaves result.statement at its default.
    result.statement = Checks(context, files).Run();
  } catch (const Refused& r) {
    result.refusal = r.refusal;
  } catch (const std::exception& e) {
    // Any other exception becomes one Full trap message built from its own number and description.
    result.refusal.messages = {TrapMessage(Trap::Full, ErrorNumber(e), ErrorDescription(e))};
  }
  return result;
}

WorkfileSource FilesAt(const std::string& path, forms::FileSystem& fileSystem) {
  WorkfileSource source;
  source.path = path;
  // A header line longer than the open reads is not one: what is read of it
  // is enough to refuse it. A name that holds no regular file (a pipe would
  // keep the open waiting) reads as no header.
  source.header = forms::ReadRegularFile(fileSystem, path, UINT64_MAX, kMaxHeaderLine + 2);
  // path is captured by value but the file system by reference, so the file system must outlive
  // the returned source.
  source.exists = [path, &fileSystem](int number) { return fileSystem.Exists(GridFile(path, number)); };
  source.read = [path, &fileSystem](int number, int columns, WorkfileSource::GridError& error) {
    return forms::SheetContent::ReadFile(fileSystem, GridFile(path, number), forms::SheetContent::FileLimit(columns),
                                         &error);
  };
  return source;
}

}  // namespace kep::workfile
