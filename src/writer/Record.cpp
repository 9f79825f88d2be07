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
  for (int f = 1; f <= count_; ++f) {
    text_[std::size_t(f)] = {};
    origin_[std::size_t(f)] = {};
  }
  text_[2] = InfoOf(kind).literal;
}

void Record::Set(int field, std::string_view text, Origin origin) {
  text_[std::size_t(field)] = text;
  origin_[std::size_t(field)] = origin;
}

void Record::SetOwned(int field, std::string_view text, Origin origin) {
  std::string& own = owned_[std::size_t(field)];
  own.assign(text);
  Set(field, own, origin);
}

void Record::SetWhole(int field, double value) { SetOwned(field, Whole(value)); }

bool Open(Gate gate, int year) {
  switch (gate) {
    case Gate::Never: return false;
    case Gate::Always: return true;
    case Gate::Before2010: return year < 2010;
    case Gate::From2010: return year >= 2010;
    case Gate::From2010To2011: return year == 2010 || year == 2011;
    case Gate::From2010To2012: return year >= 2010 && year <= 2012;
    case Gate::UpTo2012: return year <= 2012;
    case Gate::From2012: return year >= 2012;
    case Gate::From2013: return year >= 2013;
  }
  return false;
}

RecordWriter::RecordWriter(std::ostream& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }

RecordWriter::~RecordWriter() = default;

void RecordWriter::Write(const Record& record) {
  if (closed_) throw forms::RuntimeError(kDeviceIoError, "The upload file is closed");
  const std::size_t mark = buffer_.size();
  for (int f = 1; f <= record.Count(); ++f) {
    const std::string_view text = record.Field(f);
    for (char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 0x20 && c < 0x7F && c != '^') continue;
      buffer_.resize(mark);
      const std::string where = Describe(record.OriginOf(f));
      throw forms::RuntimeError(
          kInvalidArgument,
          fmt::format("{} line {}, field {}{} holds {}, which an upload file cannot carry",
                      InfoOf(record.Kind()).name, record.Field(1), f, where.empty() ? "" : " (" + where + ")",
                      Fault(c)));
    }
    buffer_.append(text);
    buffer_.push_back(f == record.Count() ? '\r' : '^');
  }
  buffer_.push_back('\n');
  if (buffer_.size() >= kFlushAt) Flush();
}

void RecordWriter::Flush() {
  if (!buffer_.empty()) out_.write(buffer_.data(), std::streamsize(buffer_.size()));
  buffer_.clear();
  out_.flush();
  if (!out_) throw forms::RuntimeError(kDeviceIoError, "Device I/O error: the upload file could not be written");
}

}  // namespace kep::writer
