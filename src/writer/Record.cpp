#include "writer/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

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

// Copies a field: most are a few characters, so short ones are copied in
// two overlapping moves of a fixed size rather than through memcpy's call.
inline char* Append(char* out, std::string_view text) {
  const std::size_t n = text.size();
  const char* in = text.data();
  if (n >= 16) {
    std::memcpy(out, in, n);
  } else if (n >= 8) {
    std::memcpy(out, in, 8);
    std::memcpy(out + n - 8, in + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(out, in, 4);
    std::memcpy(out + n - 4, in + n - 4, 4);
  } else if (n > 0) {
    out[0] = in[0];
    out[n / 2] = in[n / 2];
    out[n - 1] = in[n - 1];
  }
  return out + n;
}

}  // namespace

const RecordInfo& InfoOf(RecordKind kind) { return kInfo[static_cast<std::size_t>(kind)]; }

void Record::Start(RecordKind kind) {
  kind_ = kind;
  count_ = InfoOf(kind).fieldCount;
  // A field's origin is read only for a field that has text, which Set gave
  // it along with the text; so only the texts are emptied.
  std::fill_n(text_.begin() + 1, count_, std::string_view());
  text_[2] = InfoOf(kind).literal;
  origin_[2] = {};
}

void Record::SetOwned(int field, std::string_view text, Origin origin) {
  std::string& own = owned_[std::size_t(field)];
  own.assign(text);
  Set(field, own, origin);
}

void Record::SetWhole(int field, double value) { SetOwned(field, Whole(value)); }

RecordWriter::RecordWriter(std::ostream& out)
    : out_(out), buffer_(new char[kFlushAt + 4096]), capacity_(kFlushAt + 4096) {}

RecordWriter::~RecordWriter() = default;

void RecordWriter::Write(const Record& record) {
  const int count = record.Count();
  for (int f = 1; f <= count; ++f) line_[std::size_t(f)] = record.Field(f);
  Emit(record.Kind(), count,
       {&record, [](const void* r, int f) { return static_cast<const Record*>(r)->OriginOf(f); }});
}

const FieldSet& RecordWriter::Learn(const void* rules, std::size_t layout, int year, const FieldSet& open) {
  known_.push_back({rules, layout, year, open});
  return known_.back().open;
}

void RecordWriter::Emit(RecordKind kind, int count, Origins where) {
  if (closed_) throw forms::RuntimeError(kDeviceIoError, "The upload file is closed");
  std::size_t length = 1;  // the line feed; each field brings its "^" or CR
  for (int f = 1; f <= count; ++f) length += line_[std::size_t(f)].size() + 1;
  if (used_ + length > capacity_) {
    Flush();
    if (length > capacity_) {
      buffer_.reset(new char[length]);
      capacity_ = length;
    }
  }
  // The fields are copied with their separators, then the line is checked in
  // one pass: every byte printable ASCII, and no more carets than separators.
  // Only a line that fails is read again, to name the field.
  char* const line = buffer_.get() + used_;
  char* out = line;
  for (int f = 1; f <= count; ++f) {
    out = Append(out, line_[std::size_t(f)]);
    *out++ = '^';
  }
  // The flags and counts are kept to a byte, so that the loop runs on whole
  // vectors of bytes; the carets are counted a block of at most 255 at a time.
  unsigned char unprintable = 0;
  std::size_t carets = 0;
  for (const char* p = line; p != out;) {
    const char* const block = p + std::min<std::size_t>(std::size_t(out - p), 255);
    unsigned char blockCarets = 0;
    for (; p != block; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      unprintable |= static_cast<unsigned char>(static_cast<unsigned char>(c - 0x20) > 0x5E);
      blockCarets += static_cast<unsigned char>(c == '^');
    }
    carets += blockCarets;
  }
  if (unprintable != 0 || carets != std::size_t(count)) {
    for (int f = 1; f <= count; ++f)
      for (char ch : line_[std::size_t(f)]) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '^') continue;
        const std::string origin = Describe(where.of(where.source, f));
        throw forms::RuntimeError(
            kInvalidArgument,
            fmt::format("{} line {}, field {}{} holds {}, which an upload file cannot carry", InfoOf(kind).name,
                        line_[1], f, origin.empty() ? "" : " (" + origin + ")", Fault(c)));
      }
  }
  out[-1] = '\r';
  *out = '\n';
  used_ += length;
  if (used_ >= kFlushAt) Flush();
}

void RecordWriter::Flush() {
  if (used_ != 0) out_.write(buffer_.get(), std::streamsize(used_));
  used_ = 0;
  out_.flush();
  if (!out_) throw forms::RuntimeError(kDeviceIoError, "Device I/O error: the upload file could not be written");
}

}  // namespace kep::writer
