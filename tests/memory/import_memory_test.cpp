// Peak memory of the import parser on the shapes of file that once cost many
// times their size: empty lines after the last record, one very long line,
// lines of 10,000 fields, many short lines; and the whole import of the
// first three kinds onto a window. Every allocation of this program is
// counted (operator new is replaced below), so the figures are the import's
// own, not the process's: reading and checking a file may take at most twice
// its size on top of the file's bytes.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "../core/import_window.h"
#include "import/ImportFile.h"
#include "import/ParsedStatement.h"

namespace {

std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = current += size;
  std::size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void Release(void* p) {
  if (!p) return;
  void* block = static_cast<char*>(p) - kHeader;
  current -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

// Every form of plain new and delete comes here, so that a block is always
// released by the allocator that made it (sanitizers bring their own).
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace {

using kep::import::ImportContext;

// A regular Form 26Q statement of 2013-14 the parser accepts, as its lines.
const char* const kBatchHeader =
    "BH^1^^26Q^^^^^^^AAAA99999A^AAAA99999A^^ABCDE1234F^201415^201314^Q4^NAME^BR^A1^A2^A3^A4^A5^5^110001^a@b.in^011^"
    "2345678^N^K^RES^MGR^R1^R2^R3^R4^R5^07^110002^r@b.in^^011^3456789^Y^^9876543210^^^^^^3^PAO^DDO^5^^TR^PR^DR^^022^1^"
    "e@f.in^033^2^g@h.in^AIN1";
const char* const kChallan =
    "CD^1^1^^^^2^M^^^^^001^^0510308^^05062013^^^94C^100.00^0.00^3.00^0.00^0.00^103.00^^103.00^3.00^0.00^100.00^^0.00^"
    "0.00^^N^0.00^^0.00^200";
const char* const kDeductee =
    "DD^1^1^1^^E1^2^^PQRSX1234K^L^R^PAYEE^100.00^0.00^3.00^103.00^^103.00^^1.00^5000.00^15052013^16052013^^2.00^N^Y^^B^"
    "Y^ 1 ^^94C^C1^";

std::string File(const std::vector<std::string>& records, const std::string& after = "") {
  std::string text = "1^FH^NS1^R^31032014^^^^^" + std::to_string(records.size() + 1) + "^^^^^REF1^^^\r\n";
  for (std::size_t i = 0; i < records.size(); ++i)
    text += (records[i].empty() ? "" : std::to_string(i + 2) + "^" + records[i]) + "\r\n";
  return text + after;
}

ImportContext Context() {
  ImportContext c;
  c.formNo = "26Q";
  for (forms::ListChoices* list : {&c.quarters, &c.states, &c.statesRes, &c.addressChange, &c.resChange})
    list->anyText = true;
  c.finYears.items = {"Select", "2013-2014"};
  c.stateNameCount = 40;
  c.ministryCount = 60;
  return c;
}

struct Shape {
  const char* name;
  std::string text;
};

std::vector<Shape> Shapes() {
  constexpr std::size_t kBig = 100u << 20;
  std::vector<Shape> shapes;
  shapes.push_back({"100 MB of empty lines after the last record", File({kBatchHeader, kChallan}, std::string(kBig, '\n'))});
  shapes.push_back({"100 MB of CR LF line ends after the last record",
                    File({kBatchHeader, kChallan}, [] {
                      std::string crlf;
                      crlf.reserve(kBig);
                      while (crlf.size() < kBig) crlf += "\r\n";
                      return crlf;
                    }())});
  std::string longName = kDeductee;
  longName.replace(longName.find("PAYEE"), 5, std::string(kBig, 'N'));
  shapes.push_back({"a 100 MB line", File({kBatchHeader, kChallan, longName})});
  std::string wide = kDeductee;
  wide += std::string(10000, '^');
  std::vector<std::string> wideLines = {kBatchHeader, kChallan};
  for (int i = 0; i < 1000; ++i) wideLines.push_back(wide);
  shapes.push_back({"1,000 lines of 10,000 fields", File(wideLines)});
  std::vector<std::string> many = {kBatchHeader, kChallan};
  for (int i = 0; i < 200000; ++i) many.push_back(kDeductee);
  shapes.push_back({"200,000 deductee lines", File(many)});
  std::vector<std::string> empty = {kBatchHeader, kChallan};
  for (int i = 0; i < 2'000'000; ++i) empty.push_back("");
  empty.push_back(kDeductee);
  shapes.push_back({"2,000,000 empty lines between records", File(empty)});
  return shapes;
}

TEST(ImportMemory, ReadingAndCheckingAFileTakesAtMostTwiceItsSizeBesideItsBytes) {
  const ImportContext context = Context();
  for (Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::size_t size = shape.text.size();
    const std::size_t before = current.load();
    peak = before;
    {
      // The file takes the bytes over: they are counted once, before.
      const kep::import::ImportFile file = kep::import::ImportFile::FromBytes("m.tds", std::move(shape.text));
      const kep::import::ParseResult result = kep::import::ParseStatementFile(file, context);
      EXPECT_FALSE(result.refusal.has_value())
          << (result.refusal && !result.refusal->messages.empty() ? result.refusal->messages[0].text : "");
    }
    const double over = static_cast<double>(peak.load() - before) / static_cast<double>(size);
    EXPECT_LE(over, 2.0) << "peak " << peak.load() - before << " bytes for a file of " << size;
  }
}

}  // namespace

namespace {

// The whole import, onto a window: the file's bytes, the grids that then
// hold what the file brings, and whatever the import takes besides stay
// within three times the file's size (a 100 MB line: 2.25 times; it took 3.25
// while each field was copied on its way to its cell).
TEST(ImportMemory, AWholeImportTakesAtMostThreeTimesItsFileBesideTheWindow) {
  constexpr std::size_t kBig = 100u << 20;
  std::string longName = kDeductee;
  longName.replace(longName.find("PAYEE"), 5, std::string(kBig, 'N'));
  std::string wide = kDeductee;
  wide += std::string(10000, '^');
  std::vector<std::string> wideLines = {kBatchHeader, kChallan};
  for (int i = 0; i < 1000; ++i) wideLines.push_back(wide);
  struct Case {
    const char* name;
    std::string text;
  };
  std::vector<Case> cases;
  cases.push_back({"100 MB of empty lines after the last record",
                   File({kBatchHeader, kChallan, kDeductee}, std::string(kBig, '\n'))});
  cases.push_back({"a 100 MB line", File({kBatchHeader, kChallan, longName})});
  cases.push_back({"1,000 lines of 10,000 fields", File(wideLines)});
  longName.clear();
  longName.shrink_to_fit();
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    kep::test::ImportWindow w("26Q");
    w.Write(c.text);
    const std::size_t size = c.text.size();
    std::string().swap(c.text);
    w.desktop.ExpectFileDialog(w.path);
    w.desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); });
    w.desktop.ExpectMessage("File Imported successfully");
    const std::size_t before = current.load();
    peak = before;
    w.form.cmdImpCons.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    const double over = static_cast<double>(peak.load() - before) / static_cast<double>(size);
    EXPECT_LE(over, 3.0) << "peak " << peak.load() - before << " bytes for a file of " << size;
  }
}

}  // namespace
