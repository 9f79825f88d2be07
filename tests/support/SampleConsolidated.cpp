#include "SampleConsolidated.h"

namespace kep::sample {
namespace {

// "a^^b" gives three fields with an empty middle one, a text without a caret gives one field, and
// a trailing caret gives an empty last field.
Record Split(const std::string& text) {
  Record r;
  std::size_t start = 0;
  for (;;) {
    const std::size_t caret = text.find('^', start);
    r.f.push_back(text.substr(start, caret == std::string::npos ? std::string::npos : caret - start));
    if (caret == std::string::npos) return r;
    start = caret + 1;
  }
}

}  // namespace

// Set(5, x) writes f[4], padding f with empty fields first when it is shorter; returns the record
// so calls chain.
Record& Record::Set(std::size_t n, std::string value) {
  if (f.size() < n) f.resize(n);
  f[n - 1] = std::move(value);
  return *this;
}

std::string Record::Line(long number) const { return std::to_string(number) + Unnumbered(); }

// Field 0 is skipped, so Line(3) of {"0", "CD", "1"} gives "3^CD^1\r\n".
std::string Record::Unnumbered() const {
  std::string line;
  for (std::size_t i = 1; i < f.size(); ++i) {
    line += '^';
    line += f[i];
  }
  return line + "\r\n";
}

Record BatchHeader(const std::string& formNo, const std::string& type, const std::string& year) {
  Record r = Split(
      "0^BH^1^^26Q^^^^^^^AAAA99999A^AAAA99999A^^ABCDE1234F^201415^201314^Q4^NAME^BR^A1^A2^A3^A4^A5^5^110001^a@b.in^011^"
      "2345678^N^K^RES^MGR^R1^R2^R3^R4^R5^07^110002^r@b.in^^011^3456789^Y^^9876543210^^^^^^3^PAO^DDO^5^^TR^PR^DR^^022^"
      "1^e@f.in^033^2^g@h.in^AIN1");
  r.Set(5, formNo).Set(6, type).Set(17, year);
  // Field 16 is the year plus 101: "201314" gives 201415.
  r.Set(16, std::to_string(std::stoi(year) + 101));
  if (!type.empty()) r.Set(4, "0").Set(8, "1").Set(9, "2").Set(49, "0");
  return r;
}

Record Challan(const std::string& serial, const std::string& deductees, const std::string& tax) {
  Record r = Split(
      "0^CD^1^1^^^^2^M^^^^^001^^0510308^^05062013^^^94C^100.00^0.00^3.00^0.00^0.00^103.00^^103.00^3.00^0.00^"
      "100.00^^0.00^0.00^^N^0.00^^0.00^200");
  r.Set(4, serial).Set(5, deductees);
  // A given tax goes to each tax amount field, and the fields beside them are zeroed.
  if (!tax.empty()) r.Set(22, tax).Set(24, "0.00").Set(27, tax).Set(29, tax).Set(30, "0.00").Set(32, tax);
  return r;
}

Record Deductee(const std::string& formNo, const std::string& challan, const std::string& serial,
                const std::string& mode, const std::string& tax, std::size_t fields) {
  std::string text = "0^DD^1^1^1^^E1^2^^PQRSX1234K^L^R^PAYEE^100.00^0.00^3.00^103.00^^103.00^^1.00^5000.00^15052013^"
                     "16052013^^2.00^N^Y^^B^Y^ 1 ^^94C^C1^";
  if (formNo == "27Q") text += "TREATY^2^ACK^02";
  Record r = Split(text);
  r.Set(4, challan).Set(5, serial).Set(6, mode);
  if (!tax.empty()) r.Set(14, tax).Set(16, "0.00").Set(17, tax).Set(19, tax);
  // A nonzero `fields` cuts the record to that many fields, or pads it with empty ones.
  if (fields) r.f.resize(fields);
  return r;
}

Record Salary(const std::string& serial, const std::string& mode) {
  Record r = Split(
      "0^SD^1^1^^^EMPPN1234E^^EMP^S^01042013^31032014^1000.00^^^0.00^1000.00^0.00^1000.00^^^0.00^1000.00^0.00^"
      "0.00^0.00^0.00^0.00^0.00^0.00^N^^^^1000.00^0.00^0.00^0.00^N");
  return r.Set(4, serial).Set(5, mode);
}

Record Section(const std::string& kind, const std::string& serial, const std::string& name,
               const std::string& amount) {
  return Record{{"0", kind, "1", serial, "", name, amount, ""}};
}

std::string FileHeader(bool correction, const std::string& lines) {
  return "1^FH^NS1^" + std::string(correction ? "C" : "R") + "^31032014^^^^^" + lines + "^^^^^REF1^^^\r\n";
}

std::string FileText(const std::vector<Record>& records, bool correction, const std::string& lines) {
  // Without `lines` the count includes the header: three records give "4".
  std::string text = FileHeader(correction, lines.empty() ? std::to_string(records.size() + 1) : lines);
  long number = 1;
  for (const Record& r : records) text += r.Line(++number);
  return text;
}

}  // namespace kep::sample
