// Applying a parsed statement onto the window: each correction batch through
// its handler, in file order, then the regular statement through the reader
// of its form. The parser has refused whatever could fail here, so the
// statement applies whole.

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

using Handler = bool (*)(frmKep&, ImportStream&, const RecordLine&);
using FormReader = bool (*)(frmKep&, const import::ImportFile&, const import::RegularStatement&, import::NextPresses);

FormReader ReaderOf(model::FormKind kind) {
  switch (kind) {
    case model::FormKind::F24Q:
      return basForm24Q::funImportConsolidated;
    case model::FormKind::F26Q:
      return basForm26Q::funImportConsolidated;
    case model::FormKind::F27Q:
      return basForm27Q::funImportConsolidated;
    case model::FormKind::F27EQ:
      break;
  }
  return basForm27EQ::funImportConsolidated;
}

Handler HandlerOf(const std::string& type) {
  if (type == "C1") return basForm24Q::funImportBatchC1;
  if (type == "C2") return basForm24Q::funImportBatchC2;
  if (type == "C3") return basForm24Q::funImportBatchC3;
  if (type == "C4") return basForm24Q::funImportBatchC4;
  if (type == "C5") return basForm24Q::funImportBatchC5;
  return basForm24Q::funImportBatchC9;
}

// The batch header's values the rules after it read.
void TakeBatchHeader(KepState& s, const RecordLine& header) {
  s.statement.gstrFormNo = std::string(header.Required(5));
  s.statement.gstrSalaryBaseCount = std::string(header.Required(43));
}

}  // namespace

void prcTakeCheckedValues(frmKep& form, const import::CheckedValues& v) {
  KepState& s = form.state;
  if (v.reference) s.statement.gstrConsFileRef = *v.reference;
  s.statement.gstrFormNo = v.formNo;
  s.statement.gstrFinYear = v.finYear;
  s.statement.gstrLastDedType = v.lastDeductorType;
}

bool funApplyStatement(frmKep& form, const import::ImportFile& file, const import::ParsedStatement& statement) {
  KepState& s = form.state;
  try {
    for (const import::CorrectionBatch& batch : statement.corrections) {
      const RecordLine header = file.Record(batch.header);
      TakeBatchHeader(s, header);
      ImportStream stream(file, batch.lines);
      if (!HandlerOf(batch.type)(form, stream, header)) return false;
    }
    if (const auto& regular = statement.regular) {
      TakeBatchHeader(s, file.Record(regular->header));
      if (!ReaderOf(regular->form)(form, file, *regular, import::NextPresses::OnKindChange)) return false;
    }
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions
