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
#include <vector>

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

// A set of field numbers (0 to kMaxFields), as bits.
struct FieldSet {
  std::uint64_t bits[2] = {0, 0};
  void Add(std::size_t field) { bits[field / 64] |= std::uint64_t(1) << (field % 64); }
  bool Has(std::size_t field) const { return (bits[field / 64] >> (field % 64)) & 1; }
};
static_assert(kMaxFields < 128);

// The fields of a layout written in `year`.
template <std::size_t Layouts>
FieldSet OpenFields(std::span<const FieldRule<Layouts>> rules, std::size_t layout, int year) {
  FieldSet open;
  for (const auto& rule : rules)
    if (Open(rule.gates[layout], year)) open.Add(std::size_t(rule.field));
  return open;
}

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
      given_.Add(field);
    }
    return slot_[field];
  }
  const Value& operator[](std::size_t field) const {
    static const Value kEmpty;
    return Given(field) ? slot_[field] : kEmpty;
  }
  bool Given(std::size_t field) const { return given_.Has(field); }
  // (*this)[field] = value, without first making the slot empty: for a
  // builder that sets many fields in a row.
  void Set(std::size_t field, const Value& value) {
    new (&slot_[field]) Value(value);
    given_.Add(field);
  }
  // Fields 1..count of a line: the text of each field given a value and
  // in `open`, the empty text for every other.
  void Fill(std::string_view* line, int count, const FieldSet& open) const {
    const std::uint64_t on[2] = {given_.bits[0] & open.bits[0], given_.bits[1] & open.bits[1]};
    for (int f = 1; f <= count; ++f)
      line[f] = (on[f / 64] >> (f % 64)) & 1 ? slot_[f].text : std::string_view();
  }

 private:
  friend class RecordWriter;
  FieldSet given_;
  union {
    Value slot_[kMaxFields + 1];  // alive only where given
  };
};
static_assert(std::is_trivially_destructible_v<Value>);

// ---- writing

// Writes records to a stream, buffered. Write() throws forms::RuntimeError when
// a field cannot be carried or the stream fails; nothing of a refused record
// reaches the stream.
class RecordWriter {
 public:
  // `failed`, when given, is called when the stream fails, to throw the
  // error that says why; otherwise a "Device I/O error" is thrown.
  explicit RecordWriter(std::ostream& out, std::function<void()> failed = {});
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Writes the line of `kind` whose fields are the values given and open in
  // the layout in `year`; every other field is empty, field 2 the kind's
  // literal. The layout tables are static data: which fields of a table are
  // open in a year is worked out once per file, keyed by the table's address.
  template <std::size_t Layouts>
  void Write(RecordKind kind, std::span<const FieldRule<Layouts>> rules, std::size_t layout, int year,
             const Values& values) {
    const FieldSet* open = Known(rules.data(), layout, year);
    if (!open) open = &Learn(rules.data(), layout, year, OpenFields(rules, layout, year));
    Emit(kind, values, *open);
  }
  // Hands what is buffered to the stream and flushes it; throws on failure.
  void Flush();
  // After Close() every Write fails (a record writer's trap closes the output).
  void Close() { closed_ = true; }
  bool IsOpen() const { return !closed_; }

 private:
  // Where a field's text came from, asked only when a line is refused.
  struct Origins {
    const void* source;
    Origin (*of)(const void* source, int field);
  };
  // Writes the line of `kind` whose fields are the values given and open,
  // copied straight into the buffer: the empty fields between them cost only
  // their separators.
  void Emit(RecordKind kind, const Values& values, const FieldSet& open);
  // Makes room for a line of `length` bytes at buffer_[used_].
  void Reserve(std::size_t length);
  // Whether the line copied to buffer_[used_ .. end) is printable ASCII
  // and holds exactly `count` carets, its separators.
  bool Clean(const char* end, int count) const;
  // Throws naming the field of line_ (1..count) that a line cannot carry.
  [[noreturn]] void Refuse(RecordKind kind, int count, Origins where) const;


  // The open fields of the layouts met in this file.
  struct KnownLayout {
    const void* rules;
    std::size_t layout;
    int year;
    FieldSet open;
  };
  const FieldSet* Known(const void* rules, std::size_t layout, int year) const {
    for (const KnownLayout& k : known_)
      if (k.rules == rules && k.layout == layout && k.year == year) return &k.open;
    return nullptr;
  }
  const FieldSet& Learn(const void* rules, std::size_t layout, int year, const FieldSet& open);
  std::vector<KnownLayout> known_;

  std::ostream& out_;
  std::function<void()> failed_;
  std::array<std::string_view, kMaxFields + 1> line_{};  // the fields of the line being written
  // What is not yet handed to the stream: buffer_[0 .. used_).
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  bool closed_ = false;
};

}  // namespace kep::writer
