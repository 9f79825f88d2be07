#include "writer/Record.h"

#include <fmt/format.h>

#include "forms/RuntimeError.h"

namespace kep::writer {

namespace {

constexpr long kInvalidArgument = 5;
constexpr long kDeviceIoError = 57;
constexpr std::size_t kFlushAt = 1 << 20;

constexpr RecordInfo kInfo[] = {
    {"FH", 18, "File Header"},    {"BH", 69, "Batch Header"},  {"CD", 41, "Challan Detail"},
    {"DD", 39, "Deductee Detail"}, {"SD", 39, "Salary Detail"}, {"S16", 8, "Section Detail"},
    {"C6A", 8, "Section Detail"},
};

// What is wrong with a byte, or "" when a field may carry it.
std::string Fault(unsigned char c) {
  if (c == '^') return "the character \"^\", which separates the fields";
  if (c == '\r' || c == '\n') return "a line break";
  if (c < 0x20 || c == 0x7F) return fmt::format("the control character {}", int(c));
  if (c >= 0x80) return "a character outside printable ASCII";
  return {};
}

}  // namespace

const RecordInfo& InfoOf(RecordKind kind) { return kInfo[static_cast<std::size_t>(kind)]; }

void Record::Start(RecordKind kind) {
  kind_ = kind;
  count_ = InfoOf(kind).fieldCount;
  // A field's origin is read only for a field that has text, which Set gave
  // it along with the text; so only the texts are emptied.
  for (int f = 1; f <= count_; ++f) text_[std::size_t(f)] = {};
  text_[2] = InfoOf(kind).literal;
  origin_[2] = {};
}

void Record::SetOwned(int field, std::string_view text, Origin origin) {
  std::string& own = owned_[std::size_t(field)];
  own.assign(text);
  Set(field, own, origin);
}

void Record::SetWhole(int field, double value) { SetOwned(field, Whole(value)); }

RecordWriter::RecordWriter(std::ostream& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }

RecordWriter::~RecordWriter() = default;

void RecordWriter::Write(const Record& record) {
  if (closed_) throw forms::RuntimeError(kDeviceIoError, "The upload file is closed");
  const int count = record.Count();
  std::size_t length = 1;  // the line feed; each field brings its "^" or CR
  for (int f = 1; f <= count; ++f) length += record.Field(f).size() + 1;
  const std::size_t mark = buffer_.size();
  buffer_.resize(mark + length);
  // One pass copies the fields and notes whether any byte is outside
  // printable ASCII or is "^"; only then is the record read again, to name
  // the field.
  char* out = buffer_.data() + mark;
  unsigned bad = 0;
  for (int f = 1; f <= count; ++f) {
    const std::string_view text = record.Field(f);
    for (char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      bad |= unsigned(c - 0x20u > 0x5Eu) | unsigned(c == '^');
      *out++ = ch;
    }
    *out++ = f == count ? '\r' : '^';
  }
  *out = '\n';
  if (bad) {
    buffer_.resize(mark);
    for (int f = 1; f <= count; ++f)
      for (char ch : record.Field(f)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '^') continue;
        const std::string where = Describe(record.OriginOf(f));
        throw forms::RuntimeError(
            kInvalidArgument,
            fmt::format("{} line {}, field {}{} holds {}, which an upload file cannot carry",
                        InfoOf(record.Kind()).name, record.Field(1), f, where.empty() ? "" : " (" + where + ")",
                        Fault(c)));
      }
  }
  if (buffer_.size() >= kFlushAt) Flush();
}

void RecordWriter::Flush() {
  if (!buffer_.empty()) out_.write(buffer_.data(), std::streamsize(buffer_.size()));
  buffer_.clear();
  out_.flush();
  if (!out_) throw forms::RuntimeError(kDeviceIoError, "Device I/O error: the upload file could not be written");
}

}  // namespace kep::writer
