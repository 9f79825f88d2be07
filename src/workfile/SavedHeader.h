#pragma once
// The one line of a saved working file's header: built from the particulars
// page on save, and cut into fields on open.
//
// Two variants are written: the normal one (72 carets, field 62 empty) and,
// for a correction prepared from a consolidated file, the CONS one (73
// carets, field 62 "CONS"). The line ends in a caret, behind which the line
// checksum (LineChecksum.h) is appended. Fields are written as they are, with no
// escape, so a particulars text that holds a caret, a line break or another
// control character cannot be saved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "writer/BatchHeaderRecord.h"

namespace kep {
class frmKep;
}

namespace kep::workfile {

inline constexpr int kNormalCarets = 72;
inline constexpr int kConsCarets = 73;
inline constexpr const char* kConsMarker = "CONS";

// Field numbers of the header line that more than one routine reads.
namespace hdr {
inline constexpr int RecordType = 2;
inline constexpr int FormNo = 5;
inline constexpr int ImportedChallans = 10;
inline constexpr int ImportedDeductees = 11;
inline constexpr int ImportedSalaries = 14;
inline constexpr int RevisedReturn = 51;
inline constexpr int ConsMarker = 62;
inline constexpr int ConsDedType = 63;
}  // namespace hdr

// The name, as the page shows it, of the first particulars box (or the
// consolidated file's reference) whose text the header cannot hold; nullopt
// when every text can be saved.
std::optional<std::string> UnsavableField(const frmKep& form);

// The particulars the header carries, read from the page by the header's
// rules; leaves the form number, the financial year and the last deductor
// type read in the window's state (the caller has emptied them first).
writer::Particulars FillHeaderBuffers(frmKep& form);

// The header line, without its line checksum, from those particulars and the page: the CONS
// variant while gblnConsImported holds, the normal variant otherwise.
std::string BuildHeaderLine(const frmKep& form, const writer::Particulars& particulars);

// A header line cut into fields as the readers take it: outer blanks removed,
// field n the text between caret n-1 and caret n.
class HeaderFields {
 public:
  explicit HeaderFields(std::string_view line);
  int Carets() const { return static_cast<int>(fields_.size()) - 1; }
  // Field n (from 1); a field the line does not have is a run-time error
  // (9, "Subscript out of range").
  const std::string& operator[](int n) const;

 private:
  std::vector<std::string> fields_;
};

// The fields of the two variants that the loaders read differently.
enum class HeaderVariant { Normal, Cons };

}  // namespace kep::workfile
