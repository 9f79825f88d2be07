#include "writer/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "forms/RuntimeError.h"

namespace kep::writer {

namespace {

constexpr long kInvalidArgument = 5;
constexpr long kDeviceIoError = 57;
constexpr std::size_t kFlushAt = 1 << 20;
// Bytes the buffer keeps past its capacity, which a line may overrun while
// it is copied (never once it is written).
constexpr std::size_t kSlack = 16;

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

// Writes `n` separators. Most runs are short: those are one fixed move of 16
// bytes, the buffer keeps kSlack bytes past its capacity for the overshoot.
inline char* Carets(char* out, std::size_t n) {
  static constexpr char kCarets[17] = "^^^^^^^^^^^^^^^^";
  if (n <= 16)
    std::memcpy(out, kCarets, 16);
  else
    std::memset(out, '^', n);
  return out + n;
}

}  // namespace

const RecordInfo& InfoOf(RecordKind kind) { return kInfo[static_cast<std::size_t>(kind)]; }

RecordWriter::RecordWriter(std::ostream& out, std::function<void()> failed)
    : out_(out), failed_(std::move(failed)), buffer_(new char[kFlushAt + 4096 + kSlack]), capacity_(kFlushAt + 4096) {}

RecordWriter::~RecordWriter() = default;

const FieldSet& RecordWriter::Learn(const void* rules, std::size_t layout, int year, const FieldSet& open) {
  known_.push_back({rules, layout, year, open});
  return known_.back().open;
}

void RecordWriter::Reserve(std::size_t length) {
  if (used_ + length <= capacity_) return;
  Flush();
  if (length > capacity_) {
    buffer_.reset(new char[length + kSlack]);
    capacity_ = length;
  }
}

bool RecordWriter::Clean(const char* end, int count) const {
  // The line is checked in one pass: every byte printable ASCII, and no more
  // carets than separators. The flags and counts are kept to a byte, so that
  // the loop runs on whole vectors of bytes; the carets are counted a block
  // of at most 255 at a time.
  unsigned char unprintable = 0;
  std::size_t carets = 0;
  for (const char* p = buffer_.get() + used_; p != end;) {
    const char* const block = p + std::min<std::size_t>(std::size_t(end - p), 255);
    unsigned char blockCarets = 0;
    for (; p != block; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      unprintable |= static_cast<unsigned char>(static_cast<unsigned char>(c - 0x20) > 0x5E);
      blockCarets += static_cast<unsigned char>(c == '^');
    }
    carets += blockCarets;
  }
  return unprintable == 0 && carets == std::size_t(count);
}

void RecordWriter::Refuse(RecordKind kind, int count, Origins where) const {
  for (int f = 1; f <= count; ++f)
    for (char ch : line_[std::size_t(f)]) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 0x20 && c < 0x7F && c != '^') continue;
      const std::string origin = Describe(where.of(where.source, f));
      throw forms::RuntimeError(kInvalidArgument,
                                fmt::format("{} line {}, field {}{} holds {}, which an upload file cannot carry",
                                            InfoOf(kind).name, line_[1], f, origin.empty() ? "" : " (" + origin + ")",
                                            Fault(c)));
    }
  throw std::logic_error("a refused upload line holds no fault");
}

void RecordWriter::Emit(RecordKind kind, const Values& values, const FieldSet& open) {
  if (closed_) throw forms::RuntimeError(kDeviceIoError, "The upload file is closed");
  const RecordInfo& info = InfoOf(kind);
  const int count = info.fieldCount;
  // The fields written from the values: given, open and within the line,
  // but field 2, the kind's literal.
  std::uint64_t on[2] = {values.given_.bits[0] & open.bits[0], values.given_.bits[1] & open.bits[1]};
  on[0] &= ~std::uint64_t(7);
  if (count < 64) {
    on[0] &= (std::uint64_t(1) << (count + 1)) - 1;
    on[1] = 0;
  } else if (count < 127) {
    on[1] &= (std::uint64_t(1) << (count + 1 - 64)) - 1;
  }
  const bool first = values.given_.Has(1) && open.Has(1);

  // The fields are copied with the separators of the empty fields before
  // each; a line that might not fit in what is left of the buffer is measured
  // and given room first (a null from Copy).
  const auto copy = [&](char* out, std::size_t room) -> char* {
    // Room for the fields' texts once every separator, CR and LF has its place.
    if (room < std::size_t(count) + 1) return nullptr;
    room -= std::size_t(count) + 1;
    int written = 0;  // fields 1..written are copied, each with its "^"
    const auto put = [&](int f, std::string_view text) {
      if (text.size() > room) return false;
      room -= text.size();
      out = Carets(out, std::size_t(f - 1 - written));
      out = Append(out, text);
      *out++ = '^';
      written = f;
      return true;
    };
    if (first && !put(1, values.slot_[1].text)) return nullptr;
    if (!put(2, info.literal)) return nullptr;
    for (int w = 0; w < 2; ++w)
      for (std::uint64_t bits = on[w]; bits != 0; bits &= bits - 1) {
        const int f = w * 64 + std::countr_zero(bits);
        if (!put(f, values.slot_[f].text)) return nullptr;
      }
    return Carets(out, std::size_t(count - written));
  };
  char* out = copy(buffer_.get() + used_, capacity_ - used_);
  if (!out) {
    std::size_t length = std::size_t(count) + 1 + info.literal.size();
    if (first) length += values.slot_[1].text.size();
    for (int w = 0; w < 2; ++w)
      for (std::uint64_t bits = on[w]; bits != 0; bits &= bits - 1)
        length += values.slot_[w * 64 + std::countr_zero(bits)].text.size();
    Reserve(length);
    out = copy(buffer_.get() + used_, capacity_ - used_);
  }
  if (!Clean(out, count)) {
    // line_ is filled only to name the field at fault.
    values.Fill(line_.data(), count, open);
    line_[2] = info.literal;
    Refuse(kind, count,
           {&values, [](const void* v, int f) { return (*static_cast<const Values*>(v))[std::size_t(f)].origin; }});
  }
  out[-1] = '\r';
  *out++ = '\n';
  used_ = std::size_t(out - buffer_.get());
  if (used_ >= kFlushAt) Flush();
}

void RecordWriter::Flush() {
  if (used_ != 0) out_.write(buffer_.get(), std::streamsize(used_));
  used_ = 0;
  out_.flush();
  if (out_) return;
  if (failed_) failed_();
  throw forms::RuntimeError(kDeviceIoError, "Device I/O error: the upload file could not be written");
}

}  // namespace kep::writer
