// The checks of a file chosen for import, before anything on the screen
// changes: its name, its file header, every batch header, the number of
// challans and its line count. The first failure shows its message and ends
// the check with False.

#include <array>
#include <chrono>
#include <exception>
#include <string>

#include "entry/ChallanRows.h"
#include "import/Import.h"
#include "model/FileVersion.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "forms/Text.h"

namespace kep::basGlobalFunctions {

namespace {

using forms::MsgIcon;
using import::ImportFile;
using import::RecordLine;

// The one text shown for a bad name, upload type, date, line count or a missing file header.
constexpr const char* kInvalidFile = "Invalid file. Import consolidated TDS/TCS file";

// Indexed by month - 1.
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// A refusal: its message has been shown.
struct Refused {};

// Shows the message, then throws, so funCheckImportFile's catch ends the check with False without
// showing it again.
[[noreturn]] void Refuse(frmKep& form, const std::string& text, MsgIcon icon) {
  ShowMessage(form, text, icon);
  throw Refused{};
}

// The "as on" confirmation from file-header field 5 (ddmmyyyy); none when the
// field is not a real date.
std::optional<std::string> AsOnText(std::string_view date) {
  // Only eight digits pass, so the stoi calls below cannot fail on this text.
  if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const int day = std::stoi(std::string(date.substr(0, 2)));
  const int month = std::stoi(std::string(date.substr(2, 2)));
  const int year = std::stoi(std::string(date.substr(4, 4)));
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  // A day or month that does not exist, such as month 13 or day 31 of a 30-day month, fails ok()
  // and gives no text.
  if (!ymd.ok()) return std::nullopt;
  // Here month is 1 to 12, since ok() has passed, so kMonths[month - 1] stays in range.
  return "Consolidated TDS/TCS file is as on  " + std::string(date.substr(0, 2)) + "-" + kMonths[month - 1] + "-" +
         std::string(date.substr(4, 4)) + ".\r\nEnsure that the latest consolidated TDS/TCS file is used for preparation of correction statement.";
}

// Returns whether the file header passed silently (an older layout does not).
bool CheckFileHeader(frmKep& form, const RecordLine& line) {
  KepState& s = form.state;
  // The version result is only returned; the checks below run whatever it is.
  const bool current = funCheckFileVersion(form, line.Text(), "FH");
  // A field the header does not have is skipped; only its first two characters are compared.
  if (const auto type = line.Field(3)) {
    const std::string_view kind = type->substr(0, 2);
    if (kind != "NS" && kind != "SL" && kind != "TC") Refuse(form, "File type is not valid", MsgIcon::Critical);
  }
  if (const auto upload = line.Field(4)) {
    // A regular upload ("R") is refused when the statement is already a correction, a correction
    // ("C") when it is not.
    const bool revised = form.txtRevisedRet.Text() == "Yes";
    if (*upload == "R" && revised) Refuse(form, "Please import a correction file.", MsgIcon::Critical);
    if (*upload == "C" && !revised) Refuse(form, kInvalidFile, MsgIcon::Information);
  }
  if (const auto date = line.Field(5)) {
    const std::optional<std::string> asOn = AsOnText(*date);
    if (!asOn) Refuse(form, kInvalidFile, MsgIcon::Information);
    // The text is kept in the state, not shown here.
    s.gstrMsgBoxText = *asOn;
  }
  if (const auto count = line.Field(10)) {
    // The count must be a whole number up to 10^12; it is kept as a double and compared with the
    // lines actually read.
    const std::optional<long long> lines = import::WholeNumber(*count, 1'000'000'000'000LL);
    if (!lines) Refuse(form, kInvalidFile, MsgIcon::Information);
    s.gdblFileLineCount = static_cast<double>(*lines);
  }
  if (const auto ref = line.Field(15)) s.gstrConsFileRef = std::string(*ref);
  return current;
}

void CheckBatchHeader(frmKep& form, const RecordLine& line) {
  KepState& s = form.state;
  // A batch header of any layout other than exactly 68 carets is refused.
  if (line.Carets() != 68)
    Refuse(form, std::string("Selected file is not compatible with Kep version ") + kVersion, MsgIcon::Critical);
  s.gstrFormNo = std::string(line.Required(5));
  s.gstrCorrectionType = std::string(line.Required(6));
  if (form.txtFormNo.Text() != s.gstrFormNo) Refuse(form, "Mismatch in Form number and file", MsgIcon::Critical);
  // The original and previous RRNOs are compared only when the correction type is not empty.
  if (!s.gstrCorrectionType.empty() &&
      (line.Required(8) != s.gstrOrgRRNo || line.Required(9) != s.gstrPrevRRNo))
    Refuse(form, "Mismatch in original RRNO", MsgIcon::Information);
  s.gstrFinYear = std::string(line.Required(17));
  if (!s.gstrFinYear.empty()) {
    // The first four characters must be a whole number; a start year that is not a number or is
    // below 2007 is refused.
    const std::optional<long long> start = import::WholeNumber(std::string_view(s.gstrFinYear).substr(0, 4), 9999);
    if (!start || *start < 2007)
      Refuse(form, "Return can be prepared only for FY 2007-08 onwards.", MsgIcon::Information);
  }
  s.gstrLastDedType = std::string(line.Required(32));
}

// The test ignores case and needs no dot: "x.tds" and "xTDS" both pass, and a path shorter than
// three characters fails.
bool EndsInTds(const std::string& path) {
  if (path.size() < 3) return false;
  return forms::ToUpperAscii(path.substr(path.size() - 3)) == "TDS";
}

}  // namespace

// Checks the name before loading, so a wrongly named file is never read; a file that cannot be
// loaded gives "Path not found".
bool funCheckImportFile(frmKep& form, const std::string& path) {
  if (!EndsInTds(path)) {
    ShowMessage(form, kInvalidFile, MsgIcon::Critical);
    return false;
  }
  const std::optional<ImportFile> file = ImportFile::Load(path);
  if (!file) {
    ShowMessage(form, "Path not found", MsgIcon::Information);
    return false;
  }
  return funCheckImportFile(form, *file);
}

bool funCheckImportFile(frmKep& form, const ImportFile& file) {
  KepState& s = form.state;
  try {
    // The name is checked here as well, since this overload is reached directly and not only
    // through the path one.
    if (!EndsInTds(file.Path())) Refuse(form, kInvalidFile, MsgIcon::Critical);
    // The expected count comes from this file's header alone.
    s.gdblFileLineCount = 0;
    bool result = true;
    bool sawHeader = false;
    long challans = 0;
    // Every line is visited. Each BH line overwrites the form number, correction type and year in
    // the state, so the last batch header's values stay.
    for (long i = 0; i < file.LineCount(); ++i) {
      const RecordLine line = file.Record(i);
      const std::string_view kind = line.Kind();
      if (kind == "FH") {
        sawHeader = true;
        if (!CheckFileHeader(form, line)) result = false;
      } else if (kind == "BH") {
        CheckBatchHeader(form, line);
      } else if (kind == "CD" && ++challans > entry::kMaxChallans) {
        Refuse(form, "Maximum number of challans can be only 20000", MsgIcon::Information);
      }
    }
    if (!sawHeader) Refuse(form, kInvalidFile, MsgIcon::Information);
    // A header without field 10 leaves the count at 0, so any file with lines is refused as
    // incomplete. The count is cleared again before the refusal.
    if (static_cast<double>(file.LineCount()) != s.gdblFileLineCount) {
      s.gdblFileLineCount = 0;
      Refuse(form, "Incomplete file imported. Import complete consolidated TDS/TCS statement", MsgIcon::Information);
    }
    // False here, with no message from this check, means only that the file header failed the
    // version check.
    return result;
  } catch (const Refused&) {
    return false;
  } catch (const std::exception& e) {
    // Any other error is shown through ShowTrap, and the check ends with False.
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions
