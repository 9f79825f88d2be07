#pragma once
// An imported statement file (consolidated or validated) as the import reads
// it: read once, read-only, and kept in memory as its bytes; and the one
// field splitter every record line goes through.
//
// Lines end in LF or CR LF. Empty lines at the end of the file are not lines
// of the file (a final line end, or several, counts for nothing).
//
// A record line is cut at its carets: field 1 is the text before the first
// caret, field n the text after caret n-1 up to the next one. The blanks
// around the line are dropped first, and carets are counted and fields cut on
// that same text. Asking for a field the line does not have gets an explicit
// "none", never a read past the line.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/RuntimeError.h"

namespace kep::import {

// A refusal of the file's content: the line and field it concerns (0 when
// none) and what is wrong. It travels as the program's run-time error, so
// the import's error trap shows it in its usual form.
class ImportRefusal : public forms::RuntimeError {
 public:
  ImportRefusal(long number, long line, int field, const std::string& what);
  long Line() const { return line_; }
  int Field() const { return field_; }

 private:
  long line_;
  int field_;
};

// Error numbers of the refusals, as the desktop runtime numbered the faults
// they stand for.
namespace refusal {
inline constexpr long MissingField = forms::errors::SubscriptOutOfRange;  // 9
inline constexpr long NotANumber = 13;                                    // type mismatch
inline constexpr long BadValue = forms::errors::InvalidPropertyValue;     // 380
}  // namespace refusal

// The field of every record line that holds its record type ("FH", "BH",
// "CD", "DD", ...).
inline constexpr int kKindField = 2;

// A line of a file: where it stands in the file's bytes (without its line
// end) and its number (from 1).
struct FileLine {
  std::size_t start = 0;
  std::size_t size = 0;
  long number = 0;
};

class RecordLine {
 public:
  // `lineNo` is the line's number in its file (from 1), for messages.
  RecordLine(std::string_view text, long lineNo);

  long LineNo() const { return lineNo_; }
  // The line without its surrounding blanks.
  std::string_view Text() const { return text_; }
  int Carets() const { return carets_; }
  int FieldCount() const { return carets_ + 1; }

  // Field n (from 1); none when the line has fewer fields.
  std::optional<std::string_view> Field(int n) const;
  // The text after the line's last caret (the whole line without a caret).
  std::string_view LastField() const;
  // Field n, or a refusal naming this line and field when it is missing.
  std::string_view Required(int n) const;
  // Field n when a caret closes it; none when the line has fewer than n
  // fields; a refusal when field n is the line's last field (the line ends
  // inside a field the reader needs, closed by a caret).
  std::optional<std::string_view> Closed(int n) const;

  // The record type: field `kKindField`; "" for a line without any caret. A line with
  // exactly one caret has no readable type: refused.
  std::string_view Kind() const;

  // A refusal of field `field` of this line.
  [[noreturn]] void Refuse(int field, long number, const std::string& what) const;

 private:
  // Where the first fields start in text_ (field n at index n - 1); the
  // fields after them are found by a scan. A line of any number of fields
  // costs the same to hold.
  static constexpr int kIndexed = 80;
  std::string_view text_;
  std::array<std::size_t, kIndexed> starts_;
  int carets_ = 0;
  long lineNo_;
};

class ImportFile {
 public:
  // Reads the file at `path` read-only. None, with the reason in `error`,
  // when it is missing or cannot be read.
  static std::optional<ImportFile> Load(const std::string& path, std::string* error = nullptr);
  // The same from bytes already in memory (tests, the fuzz target).
  static ImportFile FromBytes(std::string path, std::string bytes);

  const std::string& Path() const { return path_; }

  // The file's bytes, and where its last line that is not blank ends: the
  // lines after it are not lines of the file.
  std::string_view Bytes() const { return bytes_; }
  std::size_t End() const { return end_; }
  std::string_view Text(const FileLine& line) const { return std::string_view(bytes_).substr(line.start, line.size); }
  RecordLine Record(const FileLine& line) const { return RecordLine(Text(line), line.number); }

 private:
  ImportFile(std::string path, std::string bytes);
  std::string path_;
  std::string bytes_;
  std::size_t end_ = 0;
};

// The lines of a file from its first, one after another. A line ends at LF,
// and a CR before the LF is not part of it.
class FileLines {
 public:
  explicit FileLines(const ImportFile& file) : bytes_(file.Bytes()), end_(file.End()) {}
  bool AtEnd() const { return at_ >= end_; }
  FileLine Next();
  // The number the next line has.
  long NextNumber() const { return number_ + 1; }

 private:
  std::string_view bytes_;
  std::size_t end_;
  std::size_t at_ = 0;
  long number_ = 0;
};

// The lines of one correction batch, read one after another by its handler.
class ImportStream {
 public:
  ImportStream(const ImportFile& file, const std::vector<FileLine>& lines) : file_(file), lines_(lines) {}
  bool AtEndOfStream() const { return next_ >= lines_.size(); }
  // The next line; a refusal past the last line.
  RecordLine ReadLine();

 private:
  const ImportFile& file_;
  const std::vector<FileLine>& lines_;
  std::size_t next_ = 0;
};

// Whole numbers of a file field: digits only (no sign, no blanks), at most
// `max`; none otherwise.
std::optional<long long> WholeNumber(std::string_view text, long long max);

// A file date ddmmyyyy as the grids show it, dd/mm/yyyy; an empty field stays
// empty. Cut by position, no other test (the challan and deductee dates are
// written as the file holds them).
std::string GridDate(std::string_view fileDate);

}  // namespace kep::import
