#pragma once
// The sample consolidated file: the lines of a statement's consolidated file
// (file header, batch header, challan, deductee, salary and section lines)
// that the benchmarks, the fuzz seed maker and the import fuzz target write,
// so that they all describe one deductor. Each record starts from the same
// full line; the uses differ only by the form, the year, the serials, the
// correction mode, the challan and deductee amounts and the deductee's field
// count, and set any other field themselves.

#include <cstddef>
#include <string>
#include <vector>

namespace kep::sample {

// A record line; field n (from 1) is f[n - 1]. Field 1, the line number, is
// put in on writing.
struct Record {
  std::vector<std::string> f;

  // Sets field n, lengthening the record when it has fewer fields.
  Record& Set(std::size_t n, std::string value);
  // The line numbered `number`, with its "\r\n".
  [[nodiscard]] std::string Line(long number) const;
  // The line without its number: from the caret after it to the "\r\n", for
  // a writer that numbers the lines as it writes them.
  [[nodiscard]] std::string Unnumbered() const;
};

// A batch header of `formNo`; a correction's `type` ("C1" to "C9") also
// clears the counts a correction batch gives afresh. The year is the
// financial year ("201314"); the assessment year follows it.
Record BatchHeader(const std::string& formNo, const std::string& type = "", const std::string& year = "201314");

// A challan; `deductees` is field 5 (the deductee lines behind it in a
// correction batch). With `tax` given, the challan deposits that tax alone
// (no surcharge, cess or interest); otherwise 100.00 and 3.00 cess.
Record Challan(const std::string& serial, const std::string& deductees = "", const std::string& tax = "");

// A deductee line of challan `challan`; `mode` is field 6 (a correction's
// "U", "A" or "D"). Form 27Q's has four fields more. With `tax` given, the
// deduction is that tax alone; with `fields` given, the line has that many
// fields.
Record Deductee(const std::string& formNo, const std::string& challan, const std::string& serial,
                const std::string& mode = "", const std::string& tax = "", std::size_t fields = 0);

// A salary line; `mode` is field 5.
Record Salary(const std::string& serial, const std::string& mode = "");

// A section line ("S16" or "C6A") of salary `serial`.
Record Section(const std::string& kind, const std::string& serial, const std::string& name,
               const std::string& amount = "100.00");

// The file header of a file of `lines` lines in all, a correction's or a
// regular statement's, with its "\r\n". `lines` is written as given.
std::string FileHeader(bool correction, const std::string& lines);

// The whole file: its header (counting the records, unless `lines` is
// given) and the records numbered from 2.
std::string FileText(const std::vector<Record>& records, bool correction, const std::string& lines = "");

}  // namespace kep::sample
