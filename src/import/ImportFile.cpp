/*
 * Holds a statement file in memory and cuts it into lines and caret-separated fields without
 * copying. ImportFile owns the bytes and finds where the last non-blank line ends; FileLines walks
 * the LF-ended lines up to that point. RecordLine views one trimmed line, so the ImportFile must
 * outlive it, and ImportStream replays the lines recorded for one correction batch. A missing
 * field or an early end is thrown as an ImportRefusal naming its line and field.
 */
#include "import/ImportFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace kep::import {

namespace {

// The blanks around a line: spaces and tabs, and the CR of a CR LF ending.
std::string_view TrimBlanks(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Characters `from` (1-based) to `from + count - 1`, as far as the text goes.
std::string_view Mid(std::string_view s, std::size_t from, std::size_t count) {
  if (from > s.size()) return {};
  return s.substr(from - 1, count);
}

}  // namespace

ImportRefusal::ImportRefusal(long number, long line, int field, const std::string& what)
    : forms::RuntimeError(number, what), line_(line), field_(field) {}

RecordLine::RecordLine(std::string_view text, long lineNo) : text_(TrimBlanks(text)), lineNo_(lineNo) {
  // The carets of the first fields, byte by byte (the fields are short);
  // the carets after them are only counted.
  starts_[0] = 0;
  int indexed = 1;
  std::size_t at = 0;
  const char* const bytes = text_.data();
  const std::size_t size = text_.size();
  // Positions of the first kIndexed - 1 carets are recorded; for "1^FH^NS" starts_ becomes {0, 2,
  // 5} and carets_ becomes 2.
  for (; at < size && indexed < kIndexed; ++at)
    if (bytes[at] == '^') starts_[static_cast<std::size_t>(indexed++)] = at + 1;
  carets_ = indexed - 1;
  if (at < size) {
    const std::size_t rest = static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at), text_.end(), '^'));
    // The cap keeps carets_ + 1, the field count, from overflowing int.
    carets_ += static_cast<int>(std::min<std::size_t>(rest, static_cast<std::size_t>(std::numeric_limits<int>::max() - kIndexed)));
  }
}

std::optional<std::string_view> RecordLine::Field(int n) const {
  if (n < 1 || n > FieldCount()) return std::nullopt;
  std::size_t start;
  if (n <= kIndexed) {
    start = starts_[static_cast<std::size_t>(n - 1)];
  } else {
    start = starts_[kIndexed - 1];
    for (int i = kIndexed; i < n; ++i) start = text_.find('^', start) + 1;
  }
  if (n == FieldCount()) return text_.substr(start);
  // For "1^FH^NS", field 2 starts at 2 and ends at starts_[2] - 1 = 4, which gives "FH".
  const std::size_t end = n < kIndexed ? starts_[static_cast<std::size_t>(n)] - 1 : text_.find('^', start);
  return text_.substr(start, end - start);
}

std::string_view RecordLine::LastField() const {
  const std::size_t caret = text_.rfind('^');
  return caret == std::string_view::npos ? text_ : text_.substr(caret + 1);
}

std::string_view RecordLine::Required(int n) const {
  const std::optional<std::string_view> f = Field(n);
  // Refuse never returns, so *f is only reached when the field exists.
  if (!f) Refuse(n, refusal::MissingField, "the line has no such field");
  return *f;
}

std::optional<std::string_view> RecordLine::Closed(int n) const {
  if (n > FieldCount()) return std::nullopt;
  // The line's last field has no caret after it, so a reader that needs the field closed refuses
  // it.
  if (n == FieldCount()) Refuse(n, refusal::MissingField, "the line ends inside this field (no caret closes it)");
  return *Field(n);
}

std::string_view RecordLine::Kind() const {
  if (Carets() == 0) return {};
  if (Carets() == 1) Refuse(kKindField, refusal::MissingField, "the line has one caret only, so no record type");
  return *Field(kKindField);
}

void RecordLine::Refuse(int field, long number, const std::string& what) const {
  const std::string_view kind = Carets() >= 2 ? *Field(2) : std::string_view();
  const std::string where =
      kind.empty() ? fmt::format("line {}, field {}", lineNo_, field) : fmt::format("line {} ({}), field {}", lineNo_, kind, field);
  throw ImportRefusal(number, lineNo_, field, where + ": " + what);
}

ImportFile::ImportFile(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {
  // The last byte that is not a blank or a line end; its line is the last.
  const std::size_t last = bytes_.find_last_not_of(" \t\r\n");
  // In an all-blank file end_ stays 0, so FileLines yields no line.
  if (last == std::string::npos) return;
  const std::size_t lineEnd = bytes_.find('\n', last);
  end_ = lineEnd == std::string::npos ? bytes_.size() : lineEnd;
}

FileLine FileLines::Next() {
  std::size_t stop = bytes_.find('\n', at_);
  // A line stops at its LF or at end_, whichever comes first; for "A\r\nB\n\n" end_ is 4 and the
  // lines are "A" (CR dropped) and "B".
  if (stop == std::string_view::npos || stop > end_) stop = end_;
  FileLine line{at_, stop - at_, ++number_};
  if (line.size > 0 && bytes_[line.start + line.size - 1] == '\r') --line.size;
  // at_ moves past the LF, so after the last line at_ >= end_ and AtEnd holds.
  at_ = stop + 1;
  return line;
}

std::optional<ImportFile> ImportFile::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::in | std::ios::binary);
  if (!in) {
    if (error) *error = "the file cannot be opened";
    return std::nullopt;
  }
  // Read into room made once for the whole file: growing the text as it
  // comes would touch several times its size in fresh memory.
  std::string bytes;
  std::error_code sizeError;
  // The size only sizes the reservation; if it cannot be read, append grows the text instead.
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  if (!sizeError && size <= bytes.max_size()) bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk), in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    if (error) *error = "the file cannot be read";
    return std::nullopt;
  }
  return ImportFile(path, std::move(bytes));
}

ImportFile ImportFile::FromBytes(std::string path, std::string bytes) { return ImportFile(std::move(path), std::move(bytes)); }

RecordLine ImportStream::ReadLine() {
  if (AtEndOfStream()) {
    // The line named is one past the batch's last line, or 0 when the batch has none.
    const long next = lines_.empty() ? 0 : lines_.back().number + 1;
    throw ImportRefusal(refusal::MissingField, next, 0, fmt::format("line {}: the file ends early", next));
  }
  return file_.Record(lines_[next_++]);
}

std::optional<long long> WholeNumber(std::string_view text, long long max) {
  // Eighteen digits at most keep value * 10 + digit within long long; "007" gives 7.
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// "25032011" gives "25/03/2011"; the year is always the field's last four characters.
std::string GridDate(std::string_view fileDate) {
  if (fileDate.empty()) return {};
  std::string out;
  out += Mid(fileDate, 1, 2);
  out += '/';
  out += Mid(fileDate, 3, 2);
  out += '/';
  out += fileDate.size() >= 4 ? fileDate.substr(fileDate.size() - 4) : fileDate;
  return out;
}

}  // namespace kep::import
