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

namespace {

using Fields = std::vector<std::string>;

Fields Split(const std::string& text) {
  Fields f;
  std::size_t start = 0;
  for (;;) {
    const std::size_t caret = text.find('^', start);
    f.push_back(text.substr(start, caret == std::string::npos ? std::string::npos : caret - start));
    if (caret == std::string::npos) return f;
    start = caret + 1;
  }
}

// Field n (from 1) of a record; field 1, the line number, is put in on writing.
struct Record {
  Fields f;
  Record& Set(std::size_t n, std::string value) {
    if (f.size() < n) f.resize(n);
    f[n - 1] = std::move(value);
    return *this;
  }
};

Record BatchHeader(const std::string& formNo, const std::string& type = "", const std::string& year = "201314") {
  Record r{Split(
      "0^BH^1^^26Q^^^^^^^AAAA99999A^AAAA99999A^^ABCDE1234F^201415^201314^Q4^NAME^BR^A1^A2^A3^A4^A5^5^110001^a@b.in^011^"
      "2345678^N^K^RES^MGR^R1^R2^R3^R4^R5^07^110002^r@b.in^^011^3456789^Y^^9876543210^^^^^^3^PAO^DDO^5^^TR^PR^DR^^022^"
      "1^e@f.in^033^2^g@h.in^AIN1")};
  r.Set(5, formNo).Set(6, type).Set(17, year);
  r.Set(16, std::to_string(std::stoi(year) + 101));
  if (!type.empty()) r.Set(4, "0").Set(8, "1").Set(9, "2").Set(49, "0");
  return r;
}

Record Challan(const std::string& serial, const std::string& deductees = "") {
  Record r{Split("0^CD^1^1^^^^2^M^^^^^001^^0510308^^05062013^^^94C^100.00^0.00^3.00^0.00^0.00^103.00^^103.00^3.00^0.00^"
                 "100.00^^0.00^0.00^^N^0.00^^0.00^200")};
  return r.Set(4, serial).Set(5, deductees);
}

Record Deductee(const std::string& formNo, const std::string& challan, const std::string& serial,
                const std::string& mode = "") {
  std::string text = "0^DD^1^1^1^^E1^2^^PQRSX1234K^L^R^PAYEE^100.00^0.00^3.00^103.00^^103.00^^1.00^5000.00^15052013^"
                     "16052013^^2.00^N^Y^^B^Y^ 1 ^^94C^C1^";
  if (formNo == "27Q") text += "TREATY^2^ACK^02";
  Record r{Split(text)};
  return r.Set(4, challan).Set(5, serial).Set(6, mode);
}

Record Salary(const std::string& serial, const std::string& mode = "") {
  Record r{Split("0^SD^1^1^^^EMPPN1234E^^EMP^S^01042013^31032014^1000.00^^^0.00^1000.00^0.00^1000.00^^^0.00^1000.00^0.00^"
                 "0.00^0.00^0.00^0.00^0.00^0.00^N^^^^1000.00^0.00^0.00^0.00^N")};
  return r.Set(4, serial).Set(5, mode);
}

Record Section(const std::string& kind, const std::string& serial, const std::string& name) {
  return Record{{"0", kind, "1", serial, "", name, "100.00", ""}};
}

std::string FileText(const std::vector<Record>& records, bool correction, const std::string& count = "") {
  std::string text = "1^FH^NS1^" + std::string(correction ? "C" : "R") + "^31032014^^^^^" +
                     (count.empty() ? std::to_string(records.size() + 1) : count) + "^^^^^REF1^^^\r\n";
  long n = 1;
  for (const Record& r : records) {
    text += std::to_string(++n);
    for (std::size_t i = 1; i < r.f.size(); ++i) text += "^" + r.f[i];
    text += "\r\n";
  }
  return text;
}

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
