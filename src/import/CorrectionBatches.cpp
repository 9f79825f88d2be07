// The handlers of the correction batches of an imported file. Each reads
// exactly the lines that its batch header and challan lines announce, checks
// that every line is of the kind it expects, and applies it through the
// record updaters or, for deleted rows and corrected PANs, itself.
//
// Deductee lines go to the deductee grid of the form the batch header names
// (field 5), with that form's columns. What a batch could be refused for (a
// line that cannot be applied, a count that is not a whole number, a line of
// the wrong kind, a file that ends early, a line its counts did not announce)
// the parser refuses before anything is written, with the messages kept
// here.

#include "import/CorrectionBatches.h"

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "import/CorrectionUpdaters.h"
#include "import/RowIndex.h"
#include "model/Columns.h"
#include "model/Headings.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/ChallanTable.h"
#include "writer/DeducteeFields.h"
#include "writer/SalaryTable.h"

namespace kep::basForm24Q {

namespace {

namespace gf = basGlobalFunctions;
namespace d = col::deductee;
namespace sc = col::salary;
// The fields of the challan, deductee and salary lines, by number.
namespace cd_field = writer::cd_field;
namespace dd_field = writer::dd_field;
namespace sd_field = writer::sd_field;
using import::ImportStream;
using import::RecordLine;
using import::refusal::BadValue;
using import::refusal::NotANumber;
using model::FormKind;

// The mode list of a row marked deleted by the batch: one Tab.
constexpr std::string_view kDeletedModeList = "\t";

// A count that bounds the lines read: a whole number.
long long Count(const RecordLine& line, int field) {
  const std::string_view text = line.Required(field);
  const std::optional<long long> n = import::WholeNumber(text, 999'999'999);
  if (!n) line.Refuse(field, NotANumber, fmt::format("\"{}\" is not a count", text));
  return *n;
}

// The next line of the batch, which must be of one of `kinds`.
RecordLine Expect(ImportStream& stream, std::initializer_list<std::string_view> kinds) {
  RecordLine line = stream.ReadLine();
  const std::string_view kind = line.Kind();
  for (std::string_view k : kinds)
    if (kind == k) return line;
  std::string expected;
  for (std::string_view k : kinds) expected += (expected.empty() ? "" : " or ") + std::string(k);
  line.Refuse(import::kKindField, BadValue, fmt::format("the batch expects a {} line here", expected));
}

// The batch's failure message, after any message of the updater: the
// import stops at `line`.
bool Failed(frmKep& form, const char* message, const RecordLine& line) {
  ShowMessage(form, fmt::format("{}\r\nThe import stops at line {}.", message, line.LineNo()),
              forms::MsgIcon::Critical);
  return false;
}

// Runs a handler's body; a refusal or an unexpected error shows its message
// and gives False. (The parser has refused whatever a batch could fail on,
// before the import began: this is the guard of a fault.)
template <typename Body>
bool Run(frmKep& form, Body&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

// The deductee grid of the form the batch header names, and its hidden copy
// of the PAN.
struct BatchGrid {
  FormKind kind;
  forms::Sheet& grid;
  int hiddenPan;
};

BatchGrid GridOf(frmKep& form, const RecordLine& header) {
  const std::string_view formNo = header.Required(5);
  const std::optional<FormKind> kind = model::FormKindOf(formNo);
  if (!kind) header.Refuse(5, BadValue, fmt::format("\"{}\" is not a form number", formNo));
  switch (*kind) {
    case FormKind::F24Q:
      return {*kind, form.sprAnnexure24Q, col::ann24q::HiddenDeducteePan};
    case FormKind::F26Q:
      return {*kind, form.sprAnnexure26Q, col::ann26q::HiddenDeducteePan};
    case FormKind::F27Q:
      return {*kind, form.sprAnnexure27Q, col::ann27q::HiddenDeducteePan};
    case FormKind::F27EQ:
      break;
  }
  return {*kind, form.sprAnnexure27EQ, col::ann27eq::HiddenDeducteePan};
}

// The particulars when the batch header says they changed (field 7 "1").
bool UpdatedParticulars(frmKep& form, const RecordLine& header) {
  if (header.Required(7) != "1") return true;
  return gf::funImportBatchHeader(form, header) || Failed(form, "Batch updation failed", header);
}

}  // namespace

bool funImportBatchC1(frmKep& form, ImportStream&, const RecordLine& header) {
  return Run(form, [&] {
    return gf::funImportBatchHeader(form, header) || Failed(form, "Batch updation failed", header);
  });
}

bool funImportBatchC2(frmKep& form, ImportStream& stream, const RecordLine& header) {
  return Run(form, [&] {
    const long long challans = Count(header, 4);
    if (!UpdatedParticulars(form, header)) return false;
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect(stream, {"CD"});
      if (!gf::funImportChallanDetail(form, cd)) return Failed(form, "Challan updation failed", cd);
    }
    return true;
  });
}

bool funImportBatchC3(frmKep& form, ImportStream& stream, const RecordLine& header) {
  return Run(form, [&] {
    const long long challans = Count(header, 4);
    const BatchGrid batch = GridOf(form, header);
    if (!UpdatedParticulars(form, header)) return false;
    // One index of the grid's rows serves every line of the batch: an
    // updated row is refiled under its new serials, an appended one is
    // taken in at the next look-up.
    import::RowIndex rows = import::DeducteeRowIndex(batch.grid);
    // Whether an added deductee has shown the challan list since the batch
    // last wrote a challan row.
    bool listShown = false;
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect(stream, {"CD"});
      const std::string_view challan = cd.Required(cd_field::ChallanSerial);
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      if (cd.Required(cd_field::UpdationFlag) == "1") {
        if (!gf::funImportChallanDetail(form, cd)) return Failed(form, "Challan updation failed", cd);
        listShown = false;
      }
      for (long long j = 0; j < deductees; ++j) {
        const RecordLine dd = Expect(stream, {"DD"});
        const std::string_view deductee = dd.Required(dd_field::DeducteeSerial);
        const std::string_view mode = dd.Required(dd_field::Mode);
        if (mode == "U") {
          if (!gf::funUpdateDeductee24Q(form, batch.kind, dd, challan, deductee, rows))
            return Failed(form, "Deductee updation failed", dd);
        } else if (mode == "A") {
          if (!gf::funImportDeducteeUpdate(form, batch.kind, dd, listShown))
            return Failed(form, "Deductee updation failed", dd);
          listShown = true;
        } else if (mode == "D") {
          // The row stays, with its data; only its mode list changes.
          for (const int r : rows.Rows(challan, deductee))
            batch.grid.SetComboList(r, d::DeducteeUpdateMode, kDeletedModeList);
        }
        // Any other mode: the line is read and left.
      }
    }
    return true;
  });
}

bool funImportBatchC4(frmKep& form, ImportStream& stream, const RecordLine& header) {
  return Run(form, [&] {
    const long long salaries = Count(header, 49);
    forms::Sheet& salary = form.sprSalary;
    import::RowIndex rows(salary, sc::SalarySerialNo);
    for (long long i = 0; i < salaries; ++i) {
      const RecordLine sd = Expect(stream, {"SD"});
      const std::string_view record = sd.Required(sd_field::RecordNo);
      const std::string_view mode = sd.Required(sd_field::Mode);
      if (mode == "A") {
        const long long sections = Count(sd, sd_field::Section16Count) + Count(sd, sd_field::ChapterVIACount);
        if (!gf::funImportSalaryDetail(form, sd)) return Failed(form, "Salary updation failed", sd);
        for (long long j = 0; j < sections; ++j) {
          const RecordLine section = Expect(stream, {"S16", "C6A"});
          if (!gf::funImportSalarySection(form, section)) return Failed(form, "Section updation failed", section);
        }
      } else if (mode == "D") {
        for (const int r : rows.Rows(record)) salary.SetComboList(r, sc::SalaryUpdateMode, kDeletedModeList);
      }
    }
    return true;
  });
}

bool funImportBatchC5(frmKep& form, ImportStream& stream, const RecordLine& header) {
  return Run(form, [&] {
    const long long challans = Count(header, 4);
    const BatchGrid batch = GridOf(form, header);
    // Only Form 24Q has salary records: the other forms leave their count
    // empty.
    const long long salaries =
        batch.kind != FormKind::F24Q && header.Required(49).empty() ? 0 : Count(header, 49);
    import::RowIndex rows = import::DeducteeRowIndex(batch.grid);
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect(stream, {"CD"});
      const std::string_view challan = cd.Required(cd_field::ChallanSerial);
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      for (long long j = 0; j < deductees; ++j) {
        // Whatever its mode, the line corrects the PAN of every row it names.
        const RecordLine dd = Expect(stream, {"DD"});
        const std::string_view deductee = dd.Required(dd_field::DeducteeSerial);
        const std::string_view pan = dd.Required(dd_field::Pan);
        for (const int r : rows.Rows(challan, deductee)) {
          batch.grid.SetText(r, d::DeducteePan, pan);
          batch.grid.SetText(r, batch.hiddenPan, pan);
        }
      }
    }
    forms::Sheet& salary = form.sprSalary;
    import::RowIndex salaryRows(salary, sc::SalarySerialNo);
    for (long long i = 0; i < salaries; ++i) {
      const RecordLine sd = Expect(stream, {"SD"});
      const std::string_view record = sd.Required(sd_field::RecordNo);
      const std::string_view pan = sd.Required(sd_field::Pan);
      for (const int r : salaryRows.Rows(record)) salary.SetText(r, sc::EmployeePan, pan);
    }
    return true;
  });
}

bool funImportBatchC9(frmKep& form, ImportStream& stream, const RecordLine& header) {
  return Run(form, [&] {
    const long long challans = Count(header, 4);
    const BatchGrid batch = GridOf(form, header);
    for (long long i = 0; i < challans; ++i) {
      const RecordLine cd = Expect(stream, {"CD"});
      const long long deductees = Count(cd, cd_field::DeducteeCount);
      if (!gf::funImportChallanUpdate(form, cd)) return Failed(form, "Challan updation failed", cd);
      // The added challan joins the list at its first deductee.
      for (long long j = 0; j < deductees; ++j) {
        const RecordLine dd = Expect(stream, {"DD"});
        if (!gf::funImportDeducteeUpdate(form, batch.kind, dd, j > 0))
          return Failed(form, "Deductee updation failed", dd);
      }
    }
    return true;
  });
}

}  // namespace kep::basForm24Q
