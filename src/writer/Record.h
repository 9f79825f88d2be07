#pragma once
// The upload file's record layer. A record is a list of fields by number, of
// the fixed count of its kind; a layout is a table of which field carries which
// value in which financial years (data, one table per record kind); the
// RecordWriter joins the fields with "^", ends every line with CR LF and is the
// last guard of the file's structure: a field holding "^", a control character
// or a character outside printable ASCII fails the write, naming the record,
// the field and where its text came from.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "writer/Values.h"

namespace kep::writer {

enum class RecordKind { FileHeader, BatchHeader, ChallanDetail, DeducteeDetail, SalaryDetail, Section16, ChapterVIA };

struct RecordInfo {
  std::string_view literal;  // field 2
  int fieldCount;
  std::string_view name;     // in messages: "Challan Detail"
};
const RecordInfo& InfoOf(RecordKind kind);

inline constexpr int kMaxFields = 69;

class Record {
 public:
  // Every field empty but field 2, the kind's literal.
  void Start(RecordKind kind);
  RecordKind Kind() const { return kind_; }
  int Count() const { return count_; }

  // `text` must stay valid until the record is written (a grid cell, a buffer).
  void Set(int field, std::string_view text, Origin origin = {}) {
    text_[std::size_t(field)] = text;
    origin_[std::size_t(field)] = origin;
  }
  // The record keeps its own copy.
  void SetOwned(int field, std::string_view text, Origin origin = {});
  void SetWhole(int field, double value);

  std::string_view Field(int field) const { return text_[std::size_t(field)]; }
  const Origin& OriginOf(int field) const { return origin_[std::size_t(field)]; }

 private:
  RecordKind kind_ = RecordKind::FileHeader;
  int count_ = 0;
  std::array<std::string_view, kMaxFields + 1> text_{};
  std::array<Origin, kMaxFields + 1> origin_{};
  std::array<std::string, kMaxFields + 1> owned_{};
};

// ---- layouts as data

// Whether a field of a layout is written, by the financial year's start year.
enum class Gate : std::uint8_t {
  Never,
  Always,
  Before2010,      // up to 2009-10
  From2010,        // 2010-11 onwards
  From2010To2011,  // 2010-11 and 2011-12
  From2010To2012,  // 2010-11, 2011-12 and 2012-13
  UpTo2012,        // up to 2012-13
  From2012,        // 2012-13 onwards
  From2013,        // 2013-14 onwards
};
inline bool Open(Gate gate, int year) {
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

// One field of a record kind: its number and, per layout of the kind, when it
// is written. A field that no rule names is always empty.
template <std::size_t Layouts>
struct FieldRule {
  int field;
  std::array<Gate, Layouts> gates;
};

// A value ready for a field: its text and where it came from.
struct Value {
  Value() = default;
  Value(std::string_view t, Origin o = {}) : text(t), origin(o) {}
  std::string_view text;
  Origin origin;
};

// The values a writer has ready for one line, by field number: v[10] =
// {text, origin}. A field never given a value reads empty. Only the fields
// given values are ever initialised, so that a writer may build one of these
// per line at no cost beyond the values it sets.
class Values {
 public:
  Values() {}  // leaves the slots alone: only `given_` starts set
  Value& operator[](std::size_t field) {
    if (!Given(field)) {
      new (&slot_[field]) Value();
      given_[field / 64] |= std::uint64_t(1) << (field % 64);
    }
    return slot_[field];
  }
  const Value& operator[](std::size_t field) const {
    static const Value kEmpty;
    return Given(field) ? slot_[field] : kEmpty;
  }
  bool Given(std::size_t field) const { return (given_[field / 64] >> (field % 64)) & 1; }

 private:
  std::uint64_t given_[2] = {0, 0};
  union {
    Value slot_[kMaxFields + 1];  // alive only where given
  };
};
static_assert(std::is_trivially_destructible_v<Value>);

// Fills `record` from a layout: each field whose gate is open in `year` takes
// its value; every other field stays empty.
template <std::size_t Layouts>
void Compose(Record& record, std::span<const FieldRule<Layouts>> rules, std::size_t layout, int year,
             const Values& values) {
  for (const auto& rule : rules)
    if (values.Given(std::size_t(rule.field)) && Open(rule.gates[layout], year)) {
      const Value& v = values[std::size_t(rule.field)];
      record.Set(rule.field, v.text, v.origin);
    }
}

// ---- writing

// Writes records to a stream, buffered. Write() throws forms::RuntimeError when
// a field cannot be carried or the stream fails; nothing of a refused record
// reaches the stream.
class RecordWriter {
 public:
  explicit RecordWriter(std::ostream& out);
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void Write(const Record& record);
  // Writes the line that Compose would fill a record of `kind` with, straight
  // from the values (no Record in between).
  template <std::size_t Layouts>
  void Write(RecordKind kind, std::span<const FieldRule<Layouts>> rules, std::size_t layout, int year,
             const Values& values) {
    const int count = InfoOf(kind).fieldCount;
    std::fill_n(line_.begin() + 1, count, std::string_view());
    line_[2] = InfoOf(kind).literal;
    for (const auto& rule : rules)
      if (values.Given(std::size_t(rule.field)) && Open(rule.gates[layout], year))
        line_[std::size_t(rule.field)] = values[std::size_t(rule.field)].text;
    Emit(kind, count, [&](int f) { return values[std::size_t(f)].origin; });
  }
  // Hands what is buffered to the stream and flushes it; throws on failure.
  void Flush();
  // After Close() every Write fails (a record writer's trap closes the output).
  void Close() { closed_ = true; }
  bool IsOpen() const { return !closed_; }

 private:
  // Writes fields 1..count of line_; `where` names a field's origin, and is
  // asked only when the line is refused.
  void Emit(RecordKind kind, int count, const std::function<Origin(int)>& where);

  std::ostream& out_;
  std::array<std::string_view, kMaxFields + 1> line_{};  // the fields of the line being written
  // What is not yet handed to the stream: buffer_[0 .. used_).
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  bool closed_ = false;
};

}  // namespace kep::writer
