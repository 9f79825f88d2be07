// libFuzzer target for the parser of imported statement files, with no
// window: any bytes must give either a parsed statement or a refusal, never
// crash, hang or read out of bounds (the build adds AddressSanitizer and
// UndefinedBehaviorSanitizer), and in memory a small multiple of their size.
//
// The statement the file goes onto is a small one of the form the file names
// (challans 1 and 2; deductees (1,1), (1,2) and (2,1); salaries 1 and 2) with
// the receipt numbers "1" and "2", a correction when the file header says
// "C" and an empty regular statement otherwise; its lists are those of the
// window.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "import/ImportFile.h"
#include "ImportContexts.h"
#include "import/ParsedStatement.h"

namespace {

using kep::test::ParserContext;

// The form the file's first batch header names, else Form 26Q.
std::string FormOf(std::string_view bytes) {
  for (const char* form : {"^24Q^", "^27Q^", "^27EQ^", "^26Q^"})
    if (bytes.find(form) != std::string_view::npos) return std::string(form).substr(1, std::string(form).size() - 2);
  return "26Q";
}

[[noreturn]] void Fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string forms[] = {"24Q", "26Q", "27Q", "27EQ"};
  static const kep::import::ImportContext contexts[2][4] = {
      {ParserContext(forms[0], false), ParserContext(forms[1], false), ParserContext(forms[2], false),
       ParserContext(forms[3], false)},
      {ParserContext(forms[0], true), ParserContext(forms[1], true), ParserContext(forms[2], true),
       ParserContext(forms[3], true)}};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string formNo = FormOf(bytes);
  const kep::import::ImportFile file = kep::import::ImportFile::FromBytes("fuzz.tds", std::string(bytes));
  bool correction = false;
  if (kep::import::FileLines lines(file); !lines.AtEnd()) {
    const kep::import::RecordLine header = file.Record(lines.Next());
    correction = header.Field(4) == std::optional<std::string_view>("C");
  }
  const int form = static_cast<int>(*kep::model::FormKindOf(formNo));
  const kep::import::ParseResult result = kep::import::ParseStatementFile(file, contexts[correction][form]);
  if (result.refusal) {
    if (result.statement) Fail("a refused file gave a statement too");
    if (result.refusal->messages.empty() && !result.refusal->checked) Fail("a refusal after the checks said nothing");
    if (!result.refusal->checked && !result.values) Fail("the checks passed without their values");
    return 0;
  }
  if (!result.statement || !result.values) Fail("an accepted file gave no statement");
  if (result.statement->corrections.empty() && !result.statement->regular) Fail("an accepted file holds nothing");
  return 0;
}
