// Writes seeds of the import parser's fuzz target into a folder: a small
// consolidated file of every form in each band of years, a correction file
// of every batch kind of every form, and the shapes that once cost the import
// time or memory out of proportion to their bytes (thousands of batches,
// 20,000 challans with no deductees, one very long line, lines of 10,000
// fields, alternating deductee and salary lines, huge counts).
//
// Usage: kep_import_seeds FOLDER [small|large|all] [long-line-bytes]
// "small" writes the seeds kept in tests/data/fuzz/import/, "large" the
// shapes made afresh for each run (the long line is 100 MB unless given).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SampleConsolidated.h"

namespace {

using kep::sample::BatchHeader;
using kep::sample::Challan;
using kep::sample::Deductee;
using kep::sample::FileText;
using kep::sample::Record;
using kep::sample::Salary;
using kep::sample::Section;

void Write(const std::string& folder, const std::string& name, const std::string& text) {
  std::ofstream out(folder + "/" + name, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
    std::exit(1);
  }
}

const char* const kForms[] = {"24Q", "26Q", "27Q", "27EQ"};

// A consolidated statement of each form in each band of years the readers
// tell apart (before 2010-11, 2010-11 to 2012-13, from 2013-14).
void Regular(const std::string& folder) {
  for (const std::string formNo : kForms)
    for (const std::string year : {"200809", "201112", "201314"}) {
      std::vector<Record> r = {BatchHeader(formNo, "", year), Challan("1"), Challan("2"), Deductee(formNo, "1", "1"),
                               Deductee(formNo, "1", "2"), Deductee(formNo, "2", "1")};
      if (formNo == "24Q") {
        r.push_back(Salary("1"));
        r.push_back(Section("S16", "1", "16(ii)"));
        r.push_back(Section("C6A", "1", "80CCE"));
        r.push_back(Salary("2"));
      }
      Write(folder, "parse-" + formNo + "-" + year + ".tds", FileText(r, false));
    }
}

// A correction file of each batch kind of each form, onto the fuzz target's
// small statement (challans 1 and 2; deductees (1,1), (1,2), (2,1); salaries 1
// and 2).
void Corrections(const std::string& folder) {
  for (const std::string formNo : kForms) {
    auto batch = [&](const std::string& type, int challans, int salaries = 0) {
      return BatchHeader(formNo, type).Set(4, std::to_string(challans)).Set(49, std::to_string(salaries));
    };
    Write(folder, "parse-" + formNo + "-c1.tds", FileText({batch("C1", 0)}, true));
    Write(folder, "parse-" + formNo + "-c2.tds", FileText({batch("C2", 1).Set(7, "1"), Challan("2").Set(5, "0")}, true));
    Write(folder, "parse-" + formNo + "-c3.tds",
          FileText({batch("C3", 1), Challan("1", "4").Set(7, "1"), Deductee(formNo, "1", "1", "U"),
                    Deductee(formNo, "1", "4", "A"), Deductee(formNo, "1", "2", "D"), Deductee(formNo, "1", "9", "X")},
                   true));
    std::vector<Record> c5 = {batch("C5", 1, formNo == "24Q" ? 1 : 0), Challan("2", "1"),
                              Deductee(formNo, "2", "1", "U")};
    if (formNo == "24Q") c5.push_back(Salary("1"));
    Write(folder, "parse-" + formNo + "-c5.tds", FileText(c5, true));
    Write(folder, "parse-" + formNo + "-c9.tds",
          FileText({batch("C9", 1), Challan("3", "1"), Deductee(formNo, "3", "1", "A")}, true));
  }
  Write(folder, "parse-24Q-c4.tds",
        FileText({BatchHeader("24Q", "C4").Set(49, "2"), Salary("3", "A").Set(15, "1").Set(21, "1"),
                  Section("S16", "3", "16(ii)"), Section("C6A", "3", "80CCE"), Salary("2", "D")},
                 true));
}

void Large(const std::string& folder, std::size_t longLine) {
  {  // thousands of batches
    std::vector<Record> r;
    for (int i = 0; i < 3000; ++i) r.push_back(BatchHeader("26Q", "C1"));
    Write(folder, "large-3000-batches.tds", FileText(r, true));
  }
  {  // 20,000 challans with no deductees
    std::vector<Record> r = {BatchHeader("26Q")};
    for (int i = 1; i <= 20000; ++i) r.push_back(Challan(std::to_string(i)));
    Write(folder, "large-20000-challans.tds", FileText(r, false));
  }
  {  // one very long line: a deductee name of `longLine` bytes
    std::vector<Record> r = {BatchHeader("26Q"), Challan("1"), Deductee("26Q", "1", "1")};
    r.back().Set(13, std::string(longLine, 'N'));
    Write(folder, "large-long-line.tds", FileText(r, false));
  }
  {  // lines of 10,000 fields
    std::vector<Record> r = {BatchHeader("26Q"), Challan("1")};
    for (int i = 0; i < 10; ++i) r.push_back(Deductee("26Q", "1", std::to_string(i)).Set(10000, ""));
    Write(folder, "large-10000-fields.tds", FileText(r, false));
  }
  {  // alternating deductee and salary lines
    std::vector<Record> r = {BatchHeader("24Q"), Challan("1")};
    for (int i = 1; i <= 2000; ++i) {
      r.push_back(Deductee("24Q", "1", std::to_string(i)));
      r.push_back(Salary(std::to_string(i)));
    }
    Write(folder, "large-alternating.tds", FileText(r, false));
  }
  // Huge counts: of the file's lines, of a batch's challans, of a challan's
  // deductees, of a salary's sections.
  Write(folder, "large-count-lines.tds", FileText({BatchHeader("26Q")}, false, "999999999999"));
  Write(folder, "large-count-challans.tds",
        FileText({BatchHeader("26Q", "C2").Set(4, "999999999"), Challan("1")}, true));
  Write(folder, "large-count-deductees.tds",
        FileText({BatchHeader("26Q", "C3").Set(4, "1"), Challan("1", "999999999"), Deductee("26Q", "1", "1", "D")}, true));
  Write(folder, "large-count-sections.tds",
        FileText({BatchHeader("24Q", "C4").Set(49, "1"), Salary("3", "A").Set(15, "999999999").Set(21, "0")}, true));
  // 100 MB of empty lines after a file's last record.
  Write(folder, "large-empty-lines.tds",
        FileText({BatchHeader("26Q"), Challan("1")}, false) + std::string(longLine, '\n'));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: kep_import_seeds FOLDER [small|large|all] [long-line-bytes]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const std::string which = argc > 2 ? argv[2] : "all";
  const std::size_t longLine = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 100u << 20;
  if (which != "large") {
    Regular(folder);
    Corrections(folder);
  }
  if (which != "small") Large(folder, longLine);
  return 0;
}
