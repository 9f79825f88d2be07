// The parser of an imported statement file. It reads the file in the order
// the import applies it and makes every check that could refuse it, with the
// message the user has always been shown for that fault:
//
// 1. the checks before the "as on" box: the file's name, every file header,
//    every batch header and the number of challans, the line count;
// 2. the batch headers and challans of the regular statement, then its
//    deductee, salary and section lines; and each correction batch line by
//    line, against the rows the statement has and the rows the batches
//    before it add or change.
//
// The regular statement reads the whole file (the batches of every kind)
// once its batch header is dispatched; a correction batch reads just the
// lines its counts announce.

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <span>
#include <string>

#include <fmt/format.h>

#include "entry/ChallanRows.h"
#include "forms/Amount.h"
#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "forms/Text.h"
#include "import/ChallanMap.h"
#include "import/ImportRows.h"
#include "import/ParsedStatement.h"
#include "model/MinistryCodes.h"
#include "model/StateCodes.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/DeducteeFields.h"
#include "writer/Layouts.h"
#include "writer/SalaryTable.h"

namespace kep::import {

namespace {

using forms::MsgIcon;
using model::FormKind;
// The fields of the challan, deductee and salary lines, by number.
namespace cd_field = writer::cd_field;
namespace dd_field = writer::dd_field;
namespace sd_field = writer::sd_field;

constexpr const char* kInvalidFile = "Invalid file. Import consolidated TDS/TCS file";

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// A refusal on its way out of the parser.
struct Refused {
  Refusal refusal;
};

[[noreturn]] void RefuseWith(std::vector<RefusalMessage> messages, long line = 0, int field = 0) {
  throw Refused{Refusal{line, field, std::move(messages), false}};
}

[[noreturn]] void RefuseWith(const std::string& text, MsgIcon icon, long line = 0, int field = 0) {
  RefuseWith({{text, icon}}, line, field);
}

// The message the error trap shows for an error of the file's content.
RefusalMessage Trap(const std::exception& e) {
  return {"MSG00000 : " + std::to_string(ErrorNumber(e)) + " : " + ErrorDescription(e), MsgIcon::Critical};
}

Refusal TrapRefusal(const std::exception& e) {
  Refusal r;
  r.messages.push_back(Trap(e));
  if (const auto* refusal = dynamic_cast<const ImportRefusal*>(&e)) {
    r.line = refusal->Line();
    r.field = refusal->Field();
  }
  return r;
}

using Lines = FileLines;

// ---- the checks before the "as on" box

std::optional<std::string> AsOnText(std::string_view date) {
  if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const int day = std::stoi(std::string(date.substr(0, 2)));
  const int month = std::stoi(std::string(date.substr(2, 2)));
  const int year = std::stoi(std::string(date.substr(4, 4)));
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return std::nullopt;
  return "Consolidated TDS/TCS file is as on  " + std::string(date.substr(0, 2)) + "-" + kMonths[month - 1] + "-" +
         std::string(date.substr(4, 4)) +
         ".\r\nEnsure that the latest consolidated TDS/TCS file is used for preparation of correction statement.";
}

bool EndsInTds(const std::string& path) {
  if (path.size() < 3) return false;
  return forms::ToUpperAscii(path.substr(path.size() - 3)) == "TDS";
}

// Returns whether the file header is of the current layout (an older one is
// refused, silently, once every line has been checked).
bool CheckFileHeader(const ImportContext& c, CheckedValues& v, const RecordLine& line) {
  const bool current = line.Carets() >= 16;
  if (const auto type = line.Field(3)) {
    const std::string_view kind = type->substr(0, 2);
    if (kind != "NS" && kind != "SL" && kind != "TC") RefuseWith("File type is not valid", MsgIcon::Critical);
  }
  if (const auto upload = line.Field(4)) {
    if (*upload == "R" && c.revised) RefuseWith("Please import a correction file.", MsgIcon::Critical);
    if (*upload == "C" && !c.revised) RefuseWith(kInvalidFile, MsgIcon::Information);
  }
  // An empty date leaves the confirmation text as it was (the box shows none).
  if (const auto date = line.Field(5); date && !date->empty()) {
    std::optional<std::string> asOn = AsOnText(*date);
    if (!asOn) RefuseWith(kInvalidFile, MsgIcon::Information);
    v.asOnText = std::move(asOn);
  }
  if (const auto count = line.Field(10)) {
    const std::optional<long long> lines = WholeNumber(*count, 1'000'000'000'000LL);
    if (!lines) RefuseWith(kInvalidFile, MsgIcon::Information);
    v.lineCount = static_cast<double>(*lines);
  }
  if (const auto ref = line.Field(15)) v.reference = std::string(*ref);
  return current;
}

void CheckBatchHeader(const ImportContext& c, CheckedValues& v, const RecordLine& line) {
  if (line.Carets() != 68)
    RefuseWith(std::string("Selected file is not compatible with Kep version ") + kVersion, MsgIcon::Critical);
  v.formNo = std::string(line.Required(5));
  v.correctionType = std::string(line.Required(6));
  if (c.formNo != v.formNo) RefuseWith("Mismatch in Form number and file", MsgIcon::Critical);
  if (!v.correctionType.empty() && (line.Required(8) != c.orgRRNo || line.Required(9) != c.prevRRNo))
    RefuseWith("Mismatch in original RRNO", MsgIcon::Information);
  v.finYear = std::string(line.Required(17));
  if (!v.finYear.empty()) {
    const std::optional<long long> start = WholeNumber(std::string_view(v.finYear).substr(0, 4), 9999);
    if (!start || *start < 2007) RefuseWith("Return can be prepared only for FY 2007-08 onwards.", MsgIcon::Information);
  }
  v.lastDeductorType = std::string(line.Required(32));
}

// ---- what applying the file does to the statement, as far as a check needs it

// Rows of the statement by key: the context's own, with what the file's
// parts change kept beside them (the context's rows are not copied).
template <typename Key, typename Value>
class Rows {
 public:
  explicit Rows(const std::map<Key, Value, std::less<>>& base) : base_(base) {}
  template <typename K>
  const Value* Find(const K& key) const {
    if (const auto found = changed_.find(key); found != changed_.end()) return &found->second;
    const auto found = base_.find(key);
    return found == base_.end() ? nullptr : &found->second;
  }
  void Set(Key key, Value value) { changed_.insert_or_assign(std::move(key), std::move(value)); }

 private:
  const std::map<Key, Value, std::less<>>& base_;
  std::map<Key, Value, std::less<>> changed_;
};

using RowKey = std::pair<std::string, std::string>;

// How many rows a key has.
template <typename Key>
long CountOf(const Rows<Key, long>& rows, const Key& key) {
  const long* n = rows.Find(key);
  return n ? *n : 0;
}

// The statement as the file's parts change it, part after part.
struct Statement {
  explicit Statement(const ImportContext& c)
      : challanRows(c.challanRows), salaryRows(c.salaryRows), startYear(c.chosenStartYear), challans(c.challans),
        deductees{Rows<RowKey, long>(c.deductees[0]), Rows<RowKey, long>(c.deductees[1]),
                  Rows<RowKey, long>(c.deductees[2]), Rows<RowKey, long>(c.deductees[3])},
        salaries(c.salaries) {
    for (int i = 0; i < 4; ++i) deducteeRows[i] = c.deducteeRows[i];
  }
  long challanRows;
  long salaryRows;
  long deducteeRows[4];
  int startYear;
  Rows<std::string, ChallanFacts> challans;  // the last challan row of each serial
  Rows<RowKey, long> deductees[4];
  Rows<std::string, long> salaries;
};

// Rows added to a grid: refused, as the grid refuses them, past its limit.
void AddRows(long& rows, long added) {
  const long long total = static_cast<long long>(rows) + added + 2;
  if (total > forms::Sheet::kMaxRowLimit)
    throw forms::RuntimeError(forms::errors::InvalidPropertyValue,
                              fmt::format("A grid cannot have {} rows: it holds at most {}.", total,
                                          forms::Sheet::kMaxRowLimit));
  rows += added;
}

// A challan amount as the deductee fill reads its cell: with "0" put in
// front, so that an empty cell counts as zero.
bool Amount(std::string_view text) {
  char buffer[64];
  if (text.size() >= sizeof buffer) return forms::ParsePaise("0" + std::string(text)).has_value();
  buffer[0] = '0';
  text.copy(buffer + 1, text.size());
  return forms::ParsePaise(std::string_view(buffer, text.size() + 1)).has_value();
}

// A challan line's amounts as its row will hold them: the fields the line
// reaches, empty cells for the others.
ChallanFacts FactsOf(const RecordLine& line) {
  bool fillable = true;
  for (int field : {cd_field::Tds, cd_field::Surcharge, cd_field::Cess}) {
    const std::optional<std::string_view> f = line.FieldCount() > field ? line.Field(field) : std::nullopt;
    if (f && !Amount(*f)) fillable = false;
  }
  return {fillable};
}

// Whether a deductee row can be filled from the last challan of `serial`.
bool Fillable(const Statement& st, std::string_view serial) {
  if (st.startYear == 0) return false;
  const ChallanFacts* found = st.challans.Find(serial);
  return found && found->fillable;
}

std::string LongYear(const RecordLine& line, int field, std::string_view code) {
  if (code.size() < 6 || !WholeNumber(code.substr(0, 6), 999999))
    line.Refuse(field, refusal::NotANumber, fmt::format("\"{}\" is not a year code", code));
  return fmt::format("{}-{}{}", code.substr(0, 4), code.substr(0, 2), code.substr(4, 2));
}

void Choose(const RecordLine& line, int field, const forms::ListChoices& list, std::string_view text) {
  if (!list.Offers(text))
    line.Refuse(field, refusal::BadValue, fmt::format("\"{}\" is not an entry of {}", text, list.name));
}

void ChooseState(const RecordLine& line, int field, const forms::ListChoices& list) {
  const std::string_view code = line.Required(field);
  std::string twoDigits(code);
  if (const auto n = WholeNumber(code, 99)) twoDigits = fmt::format("{:02}", *n);
  Choose(line, field, list, basGlobalFunctions::funGetStateName(twoDigits));
}

// Fields 18 to 46 of a batch header that both readers of it choose from lists.
void CheckAddressLists(const ImportContext& c, const RecordLine& line) {
  Choose(line, 18, c.quarters, line.Required(18));
  ChooseState(line, 26, c.states);
  Choose(line, 31, c.addressChange, line.Required(31));
  ChooseState(line, 40, c.statesRes);
  Choose(line, 46, c.resChange, line.Required(46));
}

void ChoosePosition(const RecordLine& line, int field, const std::string& list, int count, long long position) {
  if (position < 0 || position >= count)
    line.Refuse(field, refusal::BadValue, fmt::format("{} has no entry {}", list, position));
}

long long Number(const RecordLine& line, int field, std::string_view text, long long max) {
  const std::optional<long long> n = WholeNumber(text, max);
  if (!n) line.Refuse(field, refusal::NotANumber, fmt::format("\"{}\" is not a whole number", text));
  return *n;
}

// The batch header of the regular statement, as its reader loads it.
void CheckRegularHeader(const ImportContext& c, Statement& st, const RecordLine& line) {
  const std::string assessYear = LongYear(line, 16, line.Required(16));
  if (std::stoi(assessYear.substr(0, 4)) < 2006)
    RefuseWith("Assessment year cannot be less than 2006-2007", MsgIcon::Information, line.LineNo(), 16);
  const std::string_view year = line.Required(17);
  const std::optional<long long> code = WholeNumber(year, 999999);
  const int startYear = code && year.size() == 6 ? static_cast<int>(*code / 100) : 0;
  const int entry = startYear > 0 ? c.finYears.FindExact(LongYear(line, 17, year)) : -1;
  if (entry < 0)
    RefuseWith("For preparation of regular/correction statement for FY 2010-11 onwards use Dovn Kep 2.2",
               MsgIcon::Information, line.LineNo(), 17);
  st.startYear = startYear;
  CheckAddressLists(c, line);
  if (c.oldFormat) return;
  if (const std::string_view stateName = line.Required(54); !stateName.empty())
    ChoosePosition(line, 54, "cboStateName", c.stateNameCount, Number(line, 54, stateName, 999'999));
  if (const std::string_view ministry = line.Required(57); !ministry.empty()) {
    const long long n = Number(line, 57, ministry, 999'999'999);
    constexpr int kOthers = 58;
    ChoosePosition(line, 57, "cboMinistryName", c.ministryCount,
                   n == 99 ? kOthers : basGlobalFunctions::funGetMinistryListIndex(std::to_string(n)));
  }
}

// A challan line of the regular statement: the fields of the challan
// import's map, in file order, as far as the line goes; a field the line ends
// inside is refused, and so is a deductee count (a validated file's) that is
// not a number.
void CheckRegularChallan(const ImportContext& c, Statement& st, const RecordLine& line) {
  for (const ChallanEntry& e : ChallanImportMap(c.consolidated)) {
    if (e.last) break;
    const std::optional<std::string_view> f = line.Closed(e.field);
    if (!f) break;
    if (e.take == ChallanTake::PlusOne) Number(line, e.field, *f, 999'999'999);
  }
  // Every challan line is a new row, under its serial when the line reaches
  // that field.
  const std::string_view serial =
      line.FieldCount() > cd_field::ChallanSerial ? *line.Field(cd_field::ChallanSerial) : std::string_view();
  st.challans.Set(std::string(serial), FactsOf(line));
}

// The field maps' walk: the first field the line ends inside is refused.
void CheckWalk(const RecordLine& line, FieldMap map) {
  for (const FieldMapEntry& e : map) {
    if (e.last) {
      if (line.FieldCount() < e.field) break;
    } else if (!line.Closed(e.field)) {
      break;
    }
  }
}

FieldMap DeducteeMapOf(FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return DeducteeMap24Q();
    case FormKind::F26Q:
      return DeducteeMap26Q();
    case FormKind::F27Q:
      return DeducteeMap27Q();
    case FormKind::F27EQ:
      break;
  }
  return DeducteeMap27EQ();
}

std::string FillRefusal(const RecordLine& line, std::string_view serial) {
  return fmt::format("challan updation failed\r\nLine {}, field {}: no challan \"{}\" could fill the row.", line.LineNo(),
                     dd_field::ChallanSerial, serial);
}

// The regular statement: its batch headers and challans, then its rows.
void CheckRegular(const ImportFile& file, const ImportContext& c, Statement& st, RegularStatement& regular) {
  for (const FileLine& l : regular.particulars) {
    const RecordLine line = file.Record(l);
    try {
      if (line.Kind() == "BH") CheckRegularHeader(c, st, line);
      else CheckRegularChallan(c, st, line);
    } catch (const ImportRefusal& e) {
      throw Refused{TrapRefusal(e)};
    }
  }
  const FieldMap deducteeMap = DeducteeMapOf(regular.form);
  std::map<std::string, bool, std::less<>> salaries;  // the salary lines read so far, by serial
  const int grid = static_cast<int>(regular.form);
  bool grown = false;
  for (const RowLine& row : regular.rows) {
    const RecordLine line = file.Record(row.line);
    try {
      if (!grown) {
        grown = true;
        AddRows(st.deducteeRows[grid], regular.deductees);
        AddRows(st.salaryRows, regular.salaries);
      }
      if (row.kind == RowKind::Deductee) {
        if (line.FieldCount() > dd_field::ChallanSerial) {
          const std::string_view serial = *line.Field(dd_field::ChallanSerial);
          if (!Fillable(st, serial))
            RefuseWith(FillRefusal(line, serial), MsgIcon::Critical, line.LineNo(), dd_field::ChallanSerial);
        }
        CheckWalk(line, deducteeMap);
      } else if (row.kind == RowKind::Salary) {
        CheckWalk(line, SalaryMap());
        if (line.FieldCount() > sd_field::RecordNo)
          salaries.insert_or_assign(std::string(*line.Field(sd_field::RecordNo)), true);
      } else {
        const std::optional<std::string_view> serial = line.Closed(4);
        const std::optional<std::string_view> name = line.Closed(6);
        const std::optional<std::string_view> amount = line.Closed(7);
        if (!serial || !name || !amount)
          line.Refuse(line.FieldCount() + 1, refusal::MissingField, "the line is too short");
        if (!salaries.contains(*serial))
          line.Refuse(4, refusal::BadValue, fmt::format("no salary line has the record number \"{}\"", *serial));
      }
    } catch (const Refused&) {
      throw;
    } catch (const std::exception& e) {
      throw Refused{TrapRefusal(e)};
    }
  }
}

// ---- the correction batches

const char* FormNumber(FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return "24Q";
    case FormKind::F26Q:
      return "26Q";
    case FormKind::F27Q:
      return "27Q";
    case FormKind::F27EQ:
      break;
  }
  return "27EQ";
}

// The handler's failure: the updater's own message(s), then the batch's.
[[noreturn]] void BatchFailed(std::vector<RefusalMessage> messages, const char* batchMessage, const RecordLine& at,
                              int field = 0) {
  messages.push_back({fmt::format("{}\r\nThe import stops at line {}.", batchMessage, at.LineNo()), MsgIcon::Critical});
  RefuseWith(std::move(messages), at.LineNo(), field);
}

// Runs one updater's checks; a refusal of the line becomes the updater's
// trap message followed by the batch's message.
template <typename Body>
void Updater(const char* batchMessage, const RecordLine& at, Body&& body) {
  try {
    body();
  } catch (const Refused&) {
    throw;
  } catch (const ImportRefusal& e) {
    BatchFailed({Trap(e)}, batchMessage, at, e.Field());
  } catch (const std::exception& e) {
    BatchFailed({Trap(e)}, batchMessage, at);
  }
}

class Batches {
 public:
  Batches(const ImportFile& file, const ImportContext& c, Statement& st, Lines& lines)
      : file_(file), c_(c), st_(st), lines_(lines) {}

  void Read(CorrectionBatch& batch) {
    batch_ = &batch;
    const RecordLine header = file_.Record(batch.header);
    const std::string& type = batch.type;
    if (type == "C1") C1(header);
    else if (type == "C2") C2(header);
    else if (type == "C3") C3(header);
    else if (type == "C4") C4(header);
    else if (type == "C5") C5(header);
    else C9(header);
    // The next line must be the next batch header, or none.
    if (!lines_.AtEnd()) {
      Lines peek = lines_;
      const RecordLine next = file_.Record(peek.Next());
      if (next.Kind() != "BH") next.Refuse(kKindField, refusal::BadValue, "the batch before this line announces fewer lines than it holds");
    }
  }

 private:
  RecordLine ReadLine() {
    if (lines_.AtEnd()) {
      const long n = lines_.NextNumber();
      throw ImportRefusal(refusal::MissingField, n, 0, fmt::format("line {}: the file ends early", n));
    }
    const FileLine l = lines_.Next();
    batch_->lines.push_back(l);
    return file_.Record(l);
  }

  RecordLine Expect(std::initializer_list<std::string_view> kinds) {
    RecordLine line = ReadLine();
    const std::string_view kind = line.Kind();
    for (std::string_view k : kinds)
      if (kind == k) return line;
    std::string expected;
    for (std::string_view k : kinds) expected += (expected.empty() ? "" : " or ") + std::string(k);
    line.Refuse(kKindField, refusal::BadValue, fmt::format("the batch expects a {} line here", expected));
  }

  static long long Count(const RecordLine& line, int field) {
    const std::string_view text = line.Required(field);
    const std::optional<long long> n = WholeNumber(text, 999'999'999);
    if (!n) line.Refuse(field, refusal::NotANumber, fmt::format("\"{}\" is not a count", text));
    return *n;
  }

  static FormKind GridOf(const RecordLine& header) {
    const std::string_view formNo = header.Required(5);
    const std::optional<FormKind> kind = model::FormKindOf(formNo);
    if (!kind) header.Refuse(5, refusal::BadValue, fmt::format("\"{}\" is not a form number", formNo));
    return *kind;
  }

  // The particulars from a batch header.
  void Particulars(const RecordLine& header) {
    Updater("Batch updation failed", header, [&] {
      const std::string_view year = header.Required(17);
      const std::string yearText = LongYear(header, 17, year);
      Choose(header, 17, c_.finYears, yearText);
      CheckAddressLists(c_, header);
      st_.startYear = model::StartYearOf(yearText);
    });
    batch_->particulars = true;
  }

  void UpdatedParticulars(const RecordLine& header) {
    if (header.Required(7) == "1") Particulars(header);
  }

  static std::string_view Closed(const RecordLine& line, int n) {
    const std::optional<std::string_view> field = line.Closed(n);
    if (!field) line.Refuse(n, refusal::MissingField, "the line ends before this field");
    return *field;
  }

  // The fields a challan line writes over a challan row: its updaters' map.
  static void ChallanFields(const RecordLine& line) {
    for (const ChallanEntry& e : ChallanUpdateMap()) Closed(line, e.field);
  }

  // A challan line over the last challan row of its serial.
  void ChallanDetail(const RecordLine& cd) {
    Updater("Challan updation failed", cd, [&] {
      const std::string_view serial = Closed(cd, cd_field::ChallanSerial);
      if (!st_.challans.Find(serial))
        cd.Refuse(cd_field::ChallanSerial, refusal::BadValue, fmt::format("no challan has the serial \"{}\"", serial));
      ChallanFields(cd);
      st_.challans.Set(std::string(serial), FactsOf(cd));
    });
  }

  // A challan line appended as a new row.
  void ChallanUpdate(const RecordLine& cd) {
    Updater("Challan updation failed", cd, [&] {
      const std::string_view serial = Closed(cd, cd_field::ChallanSerial);
      AddRows(st_.challanRows, 1);
      ChallanFields(cd);
      st_.challans.Set(std::string(serial), FactsOf(cd));
    });
  }

  static FieldMap CorrectionMap(FormKind kind) { return DeducteeUpdateMap(kind); }

  void Fill(const RecordLine& dd) {
    const std::string_view serial = *dd.Field(dd_field::ChallanSerial);
    if (!Fillable(st_, serial))
      BatchFailed({{FillRefusal(dd, serial), MsgIcon::Critical}}, "Deductee updation failed", dd,
                  dd_field::ChallanSerial);
  }

  using Key = RowKey;

  void AddKey(int grid, const RecordLine& dd) {
    Key key(*dd.Field(dd_field::ChallanSerial), *dd.Field(dd_field::DeducteeSerial));
    const long n = CountOf(st_.deductees[grid], key);
    st_.deductees[grid].Set(std::move(key), n + 1);
  }

  // A deductee line in mode "U": over the row of its challan and serial.
  void UpdateDeductee(FormKind kind, const RecordLine& dd, std::string_view challan, std::string_view deductee) {
    Updater("Deductee updation failed", dd, [&] { RequireFields(dd, CorrectionMap(kind)); });
    const int grid = static_cast<int>(kind);
    Key key(challan, deductee);
    const long rows = CountOf(st_.deductees[grid], key);
    if (rows == 0)
      BatchFailed({{fmt::format("Cannot find the deductee to be updated,Cannot Update.\r\nLine {}: no row of the Form {} "
                                "deductee grid holds challan serial \"{}\" with deductee serial \"{}\".",
                                dd.LineNo(), FormNumber(kind), challan, deductee),
                    MsgIcon::Critical}},
                  "Deductee updation failed", dd);
    Fill(dd);
    st_.deductees[grid].Set(std::move(key), rows - 1);
    AddKey(grid, dd);
  }

  // A deductee line appended as a new row.
  void AddDeductee(FormKind kind, const RecordLine& dd) {
    const int grid = static_cast<int>(kind);
    Updater("Deductee updation failed", dd, [&] {
      RequireFields(dd, CorrectionMap(kind));
      AddRows(st_.deducteeRows[grid], 1);
    });
    Fill(dd);
    AddKey(grid, dd);
  }

  void C1(const RecordLine& header) { Particulars(header); }

  void C2(const RecordLine& header) {
    const long long challans = Count(header, 4);
    UpdatedParticulars(header);
    for (long long i = 0; i < challans; ++i) ChallanDetail(Expect({"CD"}));
  }

  void C3(const RecordLine& header) {
    const long long challans = Count(header, 4);
    const FormKind kind = GridOf(header);
    UpdatedParticulars(header);
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect({"CD"});
      const std::string_view challan = cd.Required(cd_field::ChallanSerial);
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      if (cd.Required(cd_field::UpdationFlag) == "1") ChallanDetail(cd);
      for (long long j = 0; j < deductees; ++j) {
        const RecordLine dd = Expect({"DD"});
        const std::string_view deductee = dd.Required(dd_field::DeducteeSerial);
        const std::string_view mode = dd.Required(dd_field::Mode);
        if (mode == "U") UpdateDeductee(kind, dd, challan, deductee);
        else if (mode == "A") AddDeductee(kind, dd);
      }
    }
  }

  void C4(const RecordLine& header) {
    const long long salaries = Count(header, 49);
    for (long long i = 0; i < salaries; ++i) {
      const RecordLine sd = Expect({"SD"});
      sd.Required(sd_field::RecordNo);
      const std::string_view mode = sd.Required(sd_field::Mode);
      if (mode != "A") continue;
      const long long sections = Count(sd, sd_field::Section16Count) + Count(sd, sd_field::ChapterVIACount);
      Updater("Salary updation failed", sd, [&] {
        RequireFields(sd, SalaryUpdateMap());
        AddRows(st_.salaryRows, 1);
      });
      std::string serial(*sd.Field(sd_field::RecordNo));
      const long n = CountOf(st_.salaries, serial);
      st_.salaries.Set(std::move(serial), n + 1);
      for (long long j = 0; j < sections; ++j) {
        const RecordLine section = Expect({"S16", "C6A"});
        Updater("Section updation failed", section, [&] {
          const std::string_view serial = Closed(section, 4);
          const std::string_view name = Closed(section, 6);
          Closed(section, 7);
          const bool known = std::any_of(writer::SalarySections().begin(), writer::SalarySections().end(),
                                         [name](const writer::SalarySection& s) { return s.name == name; });
          if (!known)
            section.Refuse(6, refusal::BadValue, fmt::format("\"{}\" is not a section of the salary details", name));
          if (CountOf(st_.salaries, std::string(serial)) == 0)
            section.Refuse(4, refusal::BadValue, fmt::format("no salary row has the record number \"{}\"", serial));
        });
      }
    }
  }

  void C5(const RecordLine& header) {
    const long long challans = Count(header, 4);
    const FormKind kind = GridOf(header);
    const long long salaries = kind != FormKind::F24Q && header.Required(49).empty() ? 0 : Count(header, 49);
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect({"CD"});
      cd.Required(cd_field::ChallanSerial);
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      for (long long j = 0; j < deductees; ++j) {
        const RecordLine dd = Expect({"DD"});
        dd.Required(dd_field::DeducteeSerial);
        dd.Required(dd_field::Pan);
      }
    }
    for (long long i = 0; i < salaries; ++i) {
      const RecordLine sd = Expect({"SD"});
      sd.Required(sd_field::RecordNo);
      sd.Required(sd_field::Pan);
    }
  }

  void C9(const RecordLine& header) {
    const long long challans = Count(header, 4);
    const FormKind kind = GridOf(header);
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect({"CD"});
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      ChallanUpdate(cd);
      for (long long j = 0; j < deductees; ++j) AddDeductee(kind, Expect({"DD"}));
    }
  }

  const ImportFile& file_;
  const ImportContext& c_;
  Statement& st_;
  Lines& lines_;
  CorrectionBatch* batch_ = nullptr;
};

bool IsCorrectionType(std::string_view type) {
  return type == "C1" || type == "C2" || type == "C3" || type == "C4" || type == "C5" || type == "C9";
}

// The challans the statement will hold once the file is imported, as far as
// the file is read: the rows it holds already (a correction file imported
// onto a statement; other imports start from an empty one), each challan a
// C9 batch adds before the file's regular batch and, once a regular batch is
// met, every challan line of the file (its reader adds them all). The
// challans of other correction batches overwrite rows the statement has.
class ChallanCount {
 public:
  explicit ChallanCount(const ImportContext& c) : held_(c.challanRows) {}

  void Batch(std::string_view correctionType) {
    if (regular_) return;
    regular_ = correctionType.empty();
    added_ = correctionType == "C9";
  }
  void Challan() {
    ++lines_;
    if (added_ && !regular_) ++held_;
  }
  long Held() const { return held_ + (regular_ ? lines_ : 0); }

 private:
  long held_;
  long lines_ = 0;        // challan lines of the file so far
  bool regular_ = false;  // a regular batch has been met
  bool added_ = false;    // the challans of the batch being read are added
};

// The checks before the "as on" box.
CheckedValues CheckFile(const ImportFile& file, const ImportContext& c) {
  if (!EndsInTds(file.Path())) RefuseWith(kInvalidFile, MsgIcon::Critical);
  CheckedValues v;
  bool current = true;
  bool sawHeader = false;
  ChallanCount challans(c);
  long lineCount = 0;
  try {
    Lines lines(file);
    while (!lines.AtEnd()) {
      const FileLine l = lines.Next();
      ++lineCount;
      const std::string_view kind = KindOf(file.Text(l));
      // A line of one caret has no record type: its reading refuses it.
      if (kind.empty()) file.Record(l).Kind();
      if (kind == "FH") {
        sawHeader = true;
        if (!CheckFileHeader(c, v, file.Record(l))) current = false;
      } else if (kind == "BH") {
        CheckBatchHeader(c, v, file.Record(l));
        challans.Batch(v.correctionType);
      } else if (kind == "CD") {
        challans.Challan();
      }
      if (challans.Held() > entry::kMaxChallans)
        RefuseWith("Maximum number of challans can be only 20000", MsgIcon::Information);
    }
  } catch (const ImportRefusal& e) {
    throw Refused{TrapRefusal(e)};
  }
  if (!sawHeader) RefuseWith(kInvalidFile, MsgIcon::Information);
  if (static_cast<double>(lineCount) != v.lineCount)
    RefuseWith("Incomplete file imported. Import complete consolidated TDS/TCS statement", MsgIcon::Information);
  if (!current) RefuseWith(std::vector<RefusalMessage>{});
  return v;
}

// The regular statement: every batch header and challan, every row.
RegularStatement ReadRegular(const ImportFile& file, FormKind form, const FileLine& header) {
  RegularStatement r;
  r.form = form;
  r.header = header;
  const bool form24Q = form == FormKind::F24Q;
  Lines lines(file);
  while (!lines.AtEnd()) {
    const FileLine l = lines.Next();
    const std::string_view kind = KindOf(file.Text(l));
    if (kind == "BH" || kind == "CD") {
      r.particulars.push_back(l);
    } else if (kind == "DD") {
      r.rows.push_back({l, RowKind::Deductee});
      ++r.deductees;
    } else if (form24Q && kind == "SD") {
      r.rows.push_back({l, RowKind::Salary});
      ++r.salaries;
    } else if (form24Q && (kind == "S16" || kind == "C6A")) {
      r.rows.push_back({l, RowKind::Section});
    }
  }
  return r;
}

ParsedStatement Parse(const ImportFile& file, const ImportContext& c) {
  ParsedStatement parsed;
  Statement st(c);
  Lines lines(file);
  try {
    while (!lines.AtEnd()) {
      const FileLine l = lines.Next();
      if (KindOf(file.Text(l)) != "BH") continue;
      const RecordLine line = file.Record(l);
      const std::string_view type = line.Required(6);
      if (type.empty()) {
        const std::optional<FormKind> form = model::FormKindOf(line.Required(5));
        if (!form) continue;
        parsed.regular = ReadRegular(file, *form, l);
        CheckRegular(file, c, st, *parsed.regular);
        break;
      }
      if (!IsCorrectionType(type)) continue;
      CorrectionBatch& batch = parsed.corrections.emplace_back();
      batch.type = std::string(type);
      batch.header = l;
      Batches(file, c, st, lines).Read(batch);
    }
  } catch (const Refused&) {
    throw;
  } catch (const std::exception& e) {
    throw Refused{TrapRefusal(e)};
  }
  if (parsed.corrections.empty() && !parsed.regular) RefuseWith(kInvalidFile, MsgIcon::Information);
  return parsed;
}

}  // namespace

ParseResult ParseStatementFile(const ImportFile& file, const ImportContext& context) {
  ParseResult result;
  try {
    result.values = CheckFile(file, context);
  } catch (Refused& r) {
    r.refusal.checked = true;
    result.refusal = std::move(r.refusal);
    return result;
  }
  try {
    result.statement = Parse(file, context);
  } catch (Refused& r) {
    result.refusal = std::move(r.refusal);
  }
  return result;
}

}  // namespace kep::import
