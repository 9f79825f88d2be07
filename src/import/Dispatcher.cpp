// The dispatcher of an imported file's batch headers: a regular batch goes to
// the reader of its form, which reads the whole file (so the first regular
// batch ends the dispatch); a correction batch goes to its handler, which
// reads its own lines and leaves the file behind them.

#include <exception>
#include <string>

#include "import/CorrectionBatches.h"
#include "import/Import.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {

using import::ImportStream;
using import::RecordLine;

using Handler = bool (*)(frmKep&, ImportStream&, const std::string&);
using FormReader = bool (*)(frmKep&, const import::ImportFile&, import::NextPresses);

FormReader ReaderOf(const std::string& formNo) {
  if (formNo == "24Q") return basForm24Q::funImportConsolidated;
  if (formNo == "26Q") return basForm26Q::funImportConsolidated;
  if (formNo == "27Q") return basForm27Q::funImportConsolidated;
  if (formNo == "27EQ") return basForm27EQ::funImportConsolidated;
  return nullptr;
}

Handler HandlerOf(const std::string& type) {
  if (type == "C1") return basForm24Q::funImportBatchC1;
  if (type == "C2") return basForm24Q::funImportBatchC2;
  if (type == "C3") return basForm24Q::funImportBatchC3;
  if (type == "C4") return basForm24Q::funImportBatchC4;
  if (type == "C5") return basForm24Q::funImportBatchC5;
  if (type == "C9") return basForm24Q::funImportBatchC9;
  return nullptr;
}

}  // namespace

bool funImportStatementFile(frmKep& form, const std::string& path) {
  const std::optional<import::ImportFile> file = import::ImportFile::Load(path);
  if (!file) {
    ShowMessage(form, "Path not found", forms::MsgIcon::Information);
    return false;
  }
  return funImportStatementFile(form, *file);
}

bool funImportStatementFile(frmKep& form, const import::ImportFile& file) {
  KepState& s = form.state;
  try {
    ImportStream stream(file);
    bool applied = false;
    while (!stream.AtEndOfStream()) {
      const RecordLine line = stream.ReadLine();
      if (line.Kind() != "BH") continue;
      s.gstrFormNo = std::string(line.Required(5));
      s.gstrCorrectionType = std::string(line.Required(6));
      s.gstrSalaryBaseCount = std::string(line.Required(43));
      if (s.gstrCorrectionType.empty()) {
        if (const FormReader reader = ReaderOf(s.gstrFormNo)) {
          if (!reader(form, file, import::NextPresses::OnKindChange)) return false;
          // The reader has read the whole file.
          stream.SkipToEnd();
          applied = true;
        }
      } else if (const Handler handler = HandlerOf(s.gstrCorrectionType)) {
        if (!handler(form, stream, std::string(line.Text()))) return false;
        applied = true;
      }
    }
    // A file that gave nothing to import is not reported as imported.
    if (!applied) {
      ShowMessage(form, "Invalid file. Import consolidated TDS/TCS file", forms::MsgIcon::Information);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions
