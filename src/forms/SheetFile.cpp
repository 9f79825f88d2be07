// The grid's own file: Sheet::Impl::Save and Load, and the Sheet members
// that save to and load from streams and files.

#include "forms/Sheet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "forms/Crc32.h"
#include "forms/FileReplace.h"
#include "forms/SheetImpl.h"

namespace forms {

// ============================================================================
// The file (docs/grid-file-format.md)
// ============================================================================

namespace sheet_detail {

constexpr char kMagic[8] = {'K', 'E', 'P', 'S', 'H', 'E', 'E', 'T'};
constexpr std::uint32_t kVersion = 1;

enum : std::uint8_t { kColLock = 1, kColHidden = 2 };
enum : std::uint8_t {
  kRecLockSet = 0x01,
  kRecLockOn = 0x02,
  kRecColour = 0x04,
  kRecIndex = 0x08,
  kRecList = 0x10,
  kRecKnown = 0x1F
};

// Little-endian output through a buffer, with a running CRC.
class Writer {
 public:
  explicit Writer(const std::function<bool(const char*, std::size_t)>& sink) : sink_(sink) { buf_.reserve(kBuf); }

  void Bytes(const char* p, std::size_t n) {
    crc_.Update(p, n);
    Raw(p, n);
  }
  void U8(std::uint8_t v) { Bytes(reinterpret_cast<const char*>(&v), 1); }
  void U16(std::uint16_t v) {
    char b[2] = {char(v & 0xFF), char(v >> 8)};
    Bytes(b, 2);
  }
  void U32(std::uint32_t v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Bytes(b, 4);
  }
  void U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
  }
  void Str(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  // Host-order 32-bit words, written little-endian.
  void Words(const char* p, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
      Bytes(p, 4 * count);
    } else {
      for (std::size_t i = 0; i < count; ++i) U32(LoadU32(p + 4 * i));
    }
  }
  bool Finish() {
    std::uint32_t v = crc_.Value();
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Raw(b, 4);
    Flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kBuf = 1 << 20;
  void Raw(const char* p, std::size_t n) {
    if (buf_.size() + n > kBuf) Flush();
    if (n >= kBuf) {
      if (ok_) ok_ = sink_(p, n);
      return;
    }
    buf_.insert(buf_.end(), p, p + n);
  }
  void Flush() {
    if (ok_ && !buf_.empty()) ok_ = sink_(buf_.data(), buf_.size());
    buf_.clear();
  }

  const std::function<bool(const char*, std::size_t)>& sink_;
  std::vector<char> buf_;
  Crc32 crc_;
  bool ok_ = true;
};

// What a read is for, as a refusal names it: "the header", "row 12". A
// numbered name is put into words only when a refusal needs it.
struct What {
  What(const char* text) : name(text) {}
  What(const char* text, std::uint64_t n) : name(text), number(n), numbered(true) {}
  std::string Text() const { return numbered ? fmt::format("{} {}", name, number) : std::string(name); }
  std::string_view name;
  std::uint64_t number = 0;
  bool numbered = false;
};

// Little-endian input of known length, from bytes in memory (read where they
// are) or from a stream (through a buffer), with a running CRC. Every length
// is checked against the bytes that remain before anything is allocated for
// it. A stream that reads a file from its start may name the file's
// descriptor, so that a length can also be checked against what the file
// holds on disk (Held).
class Reader {
 public:
  Reader(std::istream& in, std::uint64_t size, int fd = -1) : in_(&in), fd_(fd), remaining_(size) {}
  explicit Reader(std::string_view bytes) : data_(bytes.data()), len_(bytes.size()), remaining_(bytes.size()) {}

  std::uint64_t Remaining() const { return remaining_; }
  std::uint64_t Offset() const { return offset_; }
  const std::string& Error() const { return error_; }

  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }
  // Checks that `n` more bytes are there.
  bool Need(std::uint64_t n, const What& what) {
    if (n <= remaining_) return true;
    return Fail(fmt::format("the file is cut short: {} needs {} bytes at offset {}, but only {} are left",
                            what.Text(), n, offset_, remaining_));
  }

  // Checks that the `n` bytes at offset `at` are on disk. A sparse file's
  // holes read as zeros but take no room, so a length that reaches over one
  // would make the read cost what the file declares, not what it holds. The
  // file is asked only when a length reaches past the stretch of data it told
  // of last: once for a file without holes.
  bool Held(std::uint64_t at, std::uint64_t n, const What& what) {
    return fd_ < 0 || n == 0 || at + n <= dataEnd_ || AskHeld(at, n, what);
  }

  // The next `n` bytes, in one run in memory, without taking them; null when
  // they are not there.
  const char* Peek(std::size_t n, const What& what) { return len_ - pos_ >= n ? data_ + pos_ : Gather(n, what); }

  // The bytes read count towards the CRC unless `crc` is false.
  bool Bytes(char* dst, std::size_t n, const What& what, bool crc = true) {
    if (!Need(n, what)) return false;
    if (!crc) SettleCrc();
    while (n > 0) {
      if (pos_ == len_ && !Fill()) return Fail(fmt::format("the file could not be read at offset {}", offset_));
      std::size_t k = std::min(n, len_ - pos_);
      std::memcpy(dst, data_ + pos_, k);
      pos_ += k;
      dst += k;
      n -= k;
      offset_ += k;
      remaining_ -= k;
      if (!crc) crcFrom_ = pos_;
    }
    return true;
  }
  bool U8(std::uint8_t& v, const What& what) { return Bytes(reinterpret_cast<char*>(&v), 1, what); }
  bool U16(std::uint16_t& v, const What& what) {
    unsigned char b[2];
    if (!Bytes(reinterpret_cast<char*>(b), 2, what)) return false;
    v = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return true;
  }
  bool U32(std::uint32_t& v, const What& what, bool crc = true) {
    unsigned char b[4];
    if (!Bytes(reinterpret_cast<char*>(b), 4, what, crc)) return false;
    v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
  }
  bool U64(std::uint64_t& v, const What& what) {
    std::uint32_t lo, hi;
    if (!U32(lo, what) || !U32(hi, what)) return false;
    v = std::uint64_t(hi) << 32 | lo;
    return true;
  }
  // Little-endian 32-bit words into host order.
  bool Words(char* dst, std::size_t count, const What& what) {
    if (count > remaining_ / 4) return Need(std::uint64_t(count) * 4, what);
    if (!Bytes(dst, 4 * count, what)) return false;
    if constexpr (std::endian::native != std::endian::little) {
      for (std::size_t i = 0; i < count; ++i) {
        auto b = reinterpret_cast<unsigned char*>(dst + 4 * i);
        StoreU32(dst + 4 * i, std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                  std::uint32_t(b[3]) << 24);
      }
    }
    return true;
  }
  bool Str(std::string& s, const What& what) {
    std::uint32_t n;
    if (!U32(n, what) || !Need(n, what) || !Held(offset_, n, what)) return false;
    s.resize(n);
    return Bytes(s.data(), n, what);
  }
  // The CRC of the bytes read so far that count towards it.
  std::uint32_t Crc() {
    SettleCrc();
    return crc_.Value();
  }

 private:
  // The two below are the rare ways of Held and Peek, kept out of line so
  // that the common ones stay small enough to be inlined where rows are read.
  // Held's question to the file, when a length reaches past what it told.
  [[gnu::noinline]] bool AskHeld(std::uint64_t at, std::uint64_t n, const What& what) {
    const off_t back = ::lseek(fd_, 0, SEEK_CUR);
    const off_t hole = back < 0 ? -1 : ::lseek(fd_, static_cast<off_t>(at), SEEK_HOLE);
    if (back < 0 || ::lseek(fd_, back, SEEK_SET) != back)
      return Fail(fmt::format("the file could not be read at offset {}", at));
    // A file system that cannot tell where holes are shows none.
    dataEnd_ = hole < 0 ? UINT64_MAX : static_cast<std::uint64_t>(hole);
    if (at + n <= dataEnd_) return true;
    return Fail(fmt::format("{}: {} bytes at offset {} are not on disk: the file has a hole there", what.Text(), n, at));
  }
  // Peek's bytes, when the buffer ends before them (bytes in memory are all
  // there from the start): what is left of the buffer is moved to its start
  // and the rest read after it.
  [[gnu::noinline]] const char* Gather(std::size_t n, const What& what) {
    if (!Need(n, what)) return nullptr;
    SettleCrc();
    const std::size_t kept = len_ - pos_;
    if (kept > 0) std::memmove(buf_.data(), data_ + pos_, kept);
    if (buf_.size() < n) buf_.resize(n);
    in_->read(buf_.data() + kept,
              static_cast<std::streamsize>(std::min<std::uint64_t>(buf_.size() - kept, remaining_ - kept)));
    data_ = buf_.data();
    len_ = kept + static_cast<std::size_t>(in_->gcount());
    pos_ = 0;
    crcFrom_ = 0;
    if (len_ >= n) return data_;
    Fail(fmt::format("the file could not be read at offset {}", offset_ + len_));
    return nullptr;
  }

  // The CRC takes the bytes read since it was last brought up to date in one
  // run, which is far quicker than a few bytes at a time.
  void SettleCrc() {
    crc_.Update(data_ + crcFrom_, pos_ - crcFrom_);
    crcFrom_ = pos_;
  }
  bool Fill() {
    if (!in_) return false;  // bytes in memory: all of them were there from the start
    SettleCrc();
    if (buf_.empty()) {
      std::uint64_t size = std::min<std::uint64_t>(1 << 20, std::max<std::uint64_t>(remaining_, 1));
      buf_.resize(static_cast<std::size_t>(size));
    }
    in_->read(buf_.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(buf_.size(), remaining_)));
    data_ = buf_.data();
    len_ = static_cast<std::size_t>(in_->gcount());
    pos_ = 0;
    crcFrom_ = 0;
    return len_ > 0;
  }

  std::istream* in_ = nullptr;  // none for bytes in memory
  int fd_ = -1;                 // the file the stream reads, if it says
  std::uint64_t dataEnd_ = 0;   // where the stretch of data the file told of last ends
  std::vector<char> buf_;
  const char* data_ = nullptr;  // the bytes in memory, or the buffer
  std::size_t len_ = 0;
  std::size_t pos_ = 0;
  std::size_t crcFrom_ = 0;  // where the bytes not yet in the CRC begin
  std::uint64_t remaining_;
  std::uint64_t offset_ = 0;
  Crc32 crc_;
  std::string error_;
};

}  // namespace sheet_detail

namespace sheet_detail {

// Calls f(col, prop, list) for every cell of the row that has a property
// override, a list override, or both, in column order (either may be null).
template <typename F>
void ForEachOverride(const RowData& row, F&& f) {
  if (!row.extra) return;
  const auto& p = row.extra->props;
  const auto& l = row.extra->lists;
  std::size_t i = 0, j = 0;
  while (i < p.size() || j < l.size()) {
    int pc = i < p.size() ? p[i].col : INT32_MAX;
    int lc = j < l.size() ? l[j].col : INT32_MAX;
    int col = std::min(pc, lc);
    const CellProp* prop = pc == col ? &p[i++] : nullptr;
    const CellList* list = lc == col ? &l[j++] : nullptr;
    f(col, prop, list);
  }
}

// The items of one item list, found in one walk, so that checking the chosen
// items of many cells costs a lookup per cell, not a walk of the list per cell.
// Takes 8 bytes per item.
class ItemIndex {
 public:
  explicit ItemIndex(std::string_view list) : list_(list) {
    ++itemListWalks;
    starts_.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\t')) + 1);
    starts_.push_back(0);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == '\t') starts_.push_back(static_cast<std::uint32_t>(i + 1));
    // Items in text order, equal items in list order: the first of a run of
    // equal items is the first item with that text.
    byText_.resize(starts_.size());
    for (std::size_t i = 0; i < byText_.size(); ++i) byText_[i] = static_cast<std::uint32_t>(i);
    std::sort(byText_.begin(), byText_.end(), [&](std::uint32_t a, std::uint32_t b) {
      int c = Item(a).compare(Item(b));
      return c != 0 ? c < 0 : a < b;
    });
  }

  std::size_t Count() const { return starts_.size(); }
  std::string_view Item(std::size_t i) const {
    std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : list_.size();
    return list_.substr(starts_[i], end - starts_[i]);
  }
  // The first item equal to `text`, -1 if none.
  int Find(std::string_view text) const {
    auto it = std::lower_bound(byText_.begin(), byText_.end(), text,
                               [&](std::uint32_t k, std::string_view t) { return Item(k) < t; });
    return it != byText_.end() && Item(*it) == text ? static_cast<int>(*it) : -1;
  }

 private:
  std::string_view list_;
  std::vector<std::uint32_t> starts_;  // where each item begins
  std::vector<std::uint32_t> byText_;  // item numbers sorted by text, then number
};

}  // namespace sheet_detail

bool Sheet::Impl::Save(const std::function<bool(const char*, std::size_t)>& sink, std::string& error) const {
  Writer w(sink);
  w.Bytes(kMagic, sizeof kMagic);
  w.U32(kVersion);
  w.U32(static_cast<std::uint32_t>(maxRows));
  w.U32(static_cast<std::uint32_t>(maxCols));
  for (const ColumnInfo& c : cols) {
    w.U8(static_cast<std::uint8_t>((c.lock ? kColLock : 0) | (c.hidden ? kColHidden : 0)));
    w.U32(c.colour);
    w.U64(std::bit_cast<std::uint64_t>(c.width));
    w.Str(c.list);
  }
  std::uint32_t records = 0;
  for (const RowData& row : rows) {
    // Trailing empty cells are left out.
    std::uint32_t n = CellCount(row.text);
    std::uint32_t total = TextBytes(row.text);
    while (n > 0 && (n == 1 ? 0 : EndOf(row.text, n - 2)) == total) --n;
    w.U32(n);
    w.U32(total);
    if (n > 0) {
      w.Words(row.text.data() + 4, n);
      w.Bytes(row.text.data() + 4 + 4 * std::size_t(CellCount(row.text)), total);
    }
    ForEachOverride(row, [&](int, const CellProp*, const CellList*) { ++records; });
  }
  w.U32(records);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ForEachOverride(rows[r], [&](int col, const CellProp* prop, const CellList* list) {
      std::uint8_t flags = 0;
      if (prop && (prop->flags & kHasLock)) flags |= kRecLockSet | (prop->lock ? kRecLockOn : 0);
      if (prop && (prop->flags & kHasColour)) flags |= kRecColour;
      if (prop && (prop->flags & kHasIndex)) flags |= kRecIndex;
      if (list) flags |= kRecList;
      w.U32(static_cast<std::uint32_t>(r));
      w.U16(static_cast<std::uint16_t>(col));
      w.U8(flags);
      if (flags & kRecColour) w.U32(prop->colour);
      if (flags & kRecIndex) w.U32(static_cast<std::uint32_t>(prop->index));
      if (flags & kRecList) w.Str(cellLists[list->number]);
    });
  }
  if (!w.Finish()) {
    error = "the grid could not be written";
    return false;
  }
  return true;
}

bool Sheet::Impl::Load(Reader& rd, Impl& out, std::string& error) {
  const std::uint64_t size = rd.Remaining();
  auto fail = [&](std::string message) {
    rd.Fail(std::move(message));
    error = rd.Error();
    return false;
  };
  auto failed = [&]() {
    error = rd.Error();
    return false;
  };

  char magic[sizeof kMagic];
  if (size < sizeof kMagic) return fail("not a grid file: it is too short to have the grid file's header");
  if (!rd.Bytes(magic, sizeof magic, "the header")) return failed();
  if (std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return fail("not a grid file: its first bytes are not \"KEPSHEET\"");
  std::uint32_t version, maxRows, maxCols;
  if (!rd.U32(version, "the version")) return failed();
  if (version > kVersion)
    return fail(fmt::format("the grid file is of format version {}, made by a newer program; this program reads "
                            "version {}",
                            version, kVersion));
  if (version != kVersion) return fail(fmt::format("unknown grid file format version {}", version));
  if (!rd.U32(maxRows, "the row count") || !rd.U32(maxCols, "the column count")) return failed();
  if (maxRows < std::uint32_t(kNumberRow) || maxRows > std::uint32_t(kMaxRowLimit))
    return fail(fmt::format("the row count {} is outside 2..{}", maxRows, kMaxRowLimit));
  if (maxCols > std::uint32_t(kMaxColLimit))
    return fail(fmt::format("the column count {} is more than {}", maxCols, kMaxColLimit));
  // Each column takes at least 17 bytes and each row at least 8.
  if (!rd.Need((std::uint64_t(maxCols) + 1) * 17 + (std::uint64_t(maxRows) + 1) * 8, "the columns and rows"))
    return failed();

  out.maxRows = static_cast<int>(maxRows);
  out.maxCols = static_cast<int>(maxCols);
  out.cols.assign(std::size_t(maxCols) + 1, ColumnInfo{});
  for (std::uint32_t c = 0; c <= maxCols; ++c) {
    ColumnInfo& col = out.cols[c];
    std::uint8_t flags;
    std::uint64_t widthBits;
    const What what("column", c);
    if (!rd.U8(flags, what) || !rd.U32(col.colour, what) || !rd.U64(widthBits, what) || !rd.Str(col.list, what))
      return failed();
    if (flags & ~(kColLock | kColHidden)) return fail(fmt::format("column {}: unknown flags {:#x}", c, flags));
    col.lock = flags & kColLock;
    col.hidden = flags & kColHidden;
    col.width = std::bit_cast<double>(widthBits);
    if (!std::isfinite(col.width) || col.width < 0 || col.width > kMaxWidth)
      return fail(fmt::format("column {}: the width is not a number of 0..{}", c, kMaxWidth));
  }

  out.rows.clear();
  out.rows.reserve(std::size_t(maxRows) + 1);
  for (std::uint32_t r = 0; r <= maxRows; ++r) {
    RowData& row = out.rows.emplace_back();
    std::uint32_t n, total;
    const What what("row", r);
    if (!rd.U32(n, what) || !rd.U32(total, what)) return failed();
    if (n > maxCols + 1) return fail(fmt::format("row {}: {} cells in a grid of {} columns", r, n, maxCols + 1));
    if (n == 0 && total != 0) return fail(fmt::format("row {}: {} bytes of text in no cells", r, total));
    if (!rd.Need(4 * std::uint64_t(n) + total, what)) return failed();
    if (n == 0) continue;
    // The row's text ends are checked where they were read, before the row's
    // block is allocated: a text longer than a cell holds, or texts that are
    // not on disk, allocate nothing.
    const auto* ends = reinterpret_cast<const unsigned char*>(rd.Peek(4 * std::size_t(n), what));
    if (!ends) return failed();
    // Each text lies within the row's total, so only a row whose texts
    // together are longer than a cell holds can have one that is.
    const bool mayBeTooLong = total > kMaxCellText;
    std::uint32_t prev = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      const unsigned char* b = ends + 4 * i;
      const std::uint32_t end =
          std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
      if (end < prev || end > total)
        return fail(fmt::format("row {}: the text offsets of the cells are out of order at column {}", r, i));
      if (mayBeTooLong && end - prev > kMaxCellText)
        return fail(fmt::format("row {}: the text of column {} is {} bytes long, more than a cell holds ({} bytes)",
                                r, i, end - prev, kMaxCellText));
      prev = end;
    }
    if (prev != total) return fail(fmt::format("row {}: the cells' texts do not add up to {} bytes", r, total));
    if (!rd.Held(rd.Offset() + 4 * std::uint64_t(n), total, what)) return failed();
    row.text.resize(4 + 4 * std::size_t(n) + total);
    StoreU32(row.text.data(), n);
    if (!rd.Words(row.text.data() + 4, n, what)) return failed();
    if (!rd.Bytes(row.text.data() + 4 + 4 * std::size_t(n), total, what)) return failed();
    if (total == 0) std::vector<char>().swap(row.text);
  }

  std::uint32_t records;
  if (!rd.U32(records, "the count of cell records")) return failed();
  if (!rd.Need(std::uint64_t(records) * 7, "the cell records")) return failed();
  std::int64_t prevKey = -1;
  std::string list;
  // A cell's list is its record's own or else its column's; a column's list
  // is indexed the first time a record needs it, once per load.
  std::vector<std::unique_ptr<ItemIndex>> columnItems(std::size_t(maxCols) + 1);
  for (std::uint32_t k = 0; k < records; ++k) {
    std::uint32_t r;
    std::uint16_t c;
    std::uint8_t flags;
    const What what("cell record", k);
    if (!rd.U32(r, what) || !rd.U16(c, what) || !rd.U8(flags, what)) return failed();
    if (r > maxRows || c > maxCols)
      return fail(fmt::format("cell record {}: cell ({}, {}) is outside the grid", k, r, c));
    std::int64_t key = std::int64_t(r) * (kMaxColLimit + 1) + c;
    if (key <= prevKey) return fail(fmt::format("cell record {}: cell ({}, {}) is out of order", k, r, c));
    prevKey = key;
    if ((flags & ~kRecKnown) || flags == 0 || ((flags & kRecLockOn) && !(flags & kRecLockSet)))
      return fail(fmt::format("cell record {}: unknown flags {:#x}", k, flags));
    Colour colour = 0;
    std::uint32_t index = 0;
    if ((flags & kRecColour) && !rd.U32(colour, what)) return failed();
    if ((flags & kRecIndex) && !rd.U32(index, what)) return failed();
    if ((flags & kRecList) && !rd.Str(list, what)) return failed();

    // Applied through the same setters as edits, so that the stored form is
    // the canonical one (an override equal to its column's default is dropped).
    int row = static_cast<int>(r), col = c;
    if (flags & kRecList) out.PutList(row, col, list);
    if (flags & kRecLockSet) out.PutLock(row, col, flags & kRecLockOn);
    if (flags & kRecColour) out.PutColour(row, col, colour);
    if (flags & kRecIndex) {
      auto want = static_cast<std::int32_t>(index);
      const std::string& effective = (flags & kRecList) ? list : out.cols[c].list;
      std::string_view text = out.TextAt(row, col);
      if (effective.empty())
        return fail(fmt::format("cell record {}: a selected item on cell ({}, {}), which has no list", k, r, c));
      std::unique_ptr<ItemIndex> own;
      std::unique_ptr<ItemIndex>& items = (flags & kRecList) ? own : columnItems[c];
      if (!items) items = std::make_unique<ItemIndex>(effective);
      if (want < -1 || (want >= 0 && std::size_t(want) >= items->Count()))
        return fail(fmt::format("cell record {}: selected item {} of cell ({}, {}) is not in its list", k, want, r, c));
      if ((want >= 0 && items->Item(std::size_t(want)) != text) || (want < 0 && !text.empty()))
        return fail(fmt::format("cell record {}: selected item {} of cell ({}, {}) does not match its text", k,
                                want, r, c));
      out.StoreIndex(out.rows[r], col, want, items->Find(text));
    }
  }

  std::uint32_t computed = rd.Crc(), stored;
  if (!rd.U32(stored, "the checksum", false)) return failed();
  if (stored != computed) return fail("the checksum does not match: the file is damaged");
  if (rd.Remaining() != 0) return fail(fmt::format("{} unexpected bytes after the end of the grid", rd.Remaining()));
  return true;
}

bool Sheet::SaveToStream(std::ostream& out, std::string* error) const {
  std::string why;
  std::function<bool(const char*, std::size_t)> sink = [&](const char* p, std::size_t n) {
    out.write(p, static_cast<std::streamsize>(n));
    return static_cast<bool>(out);
  };
  bool ok = impl_->Save(sink, why);
  if (ok) {
    out.flush();
    if (!out) {
      ok = false;
      why = "the grid could not be written";
    }
  }
  if (!ok && error) *error = why;
  return ok;
}

bool Sheet::SaveToFile(const std::string& path, std::string* error) const {
  std::string why;
  FileFailure failure;
  const bool ok = ReplaceFile(
      RealFileSystem(), path, [&](std::ostream& out) { return SaveToStream(out, &why); }, &failure);
  if (!ok && error) *error = why.empty() || failure.code != 0 ? failure.text : fmt::format("cannot write {}: {}", path, why);
  return ok;
}

bool Sheet::LoadFromStream(std::istream& in, std::string* error) {
  std::string why;
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!in) return fail("the grid file could not be read");

  // The length of what is left, so that every count and length in the file
  // can be checked against it; a stream that cannot tell is read whole first.
  std::uint64_t size = 0;
  bool known = false;
  std::streampos start = in.tellg();
  if (start != std::streampos(-1) && in.seekg(0, std::ios::end)) {
    std::streampos end = in.tellg();
    if (end != std::streampos(-1) && in.seekg(start) && end >= start) {
      size = static_cast<std::uint64_t>(end - start);
      known = true;
    }
  }
  SheetContent content;
  content.impl_ = std::make_unique<Impl>();
  bool ok;
  if (known) {
    Reader rd(in, size);
    ok = Impl::Load(rd, *content.impl_, why);
  } else {
    in.clear();
    std::string bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, std::size_t(in.gcount()));
    if (in.bad()) return fail("the grid file could not be read");
    Reader rd(bytes);
    ok = Impl::Load(rd, *content.impl_, why);
  }
  if (!ok) return fail(why);
  Adopt(std::move(content));
  return true;
}

void Sheet::Adopt(SheetContent content) {
  ShapeChanging();
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_.swap(content.impl_);
  TextsChanged(kAll);
  if (!sums_.empty()) {
    // The sums follow the loaded terms; the reset below repaints them.
    const bool redraw = redraw_;
    redraw_ = false;
    UpdateSumsAllRows(kAll);
    redraw_ = redraw;
    if (redraw) held_.reset();  // the reset repaints them
  }
  Send([](SheetObserver& o) { o.AfterReset(); });
}

std::optional<SheetContent> SheetContent::Read(std::string_view bytes, std::string* error) {
  SheetContent content;
  content.impl_ = std::make_unique<Sheet::Impl>();
  sheet_detail::Reader rd(bytes);
  std::string why;
  if (!Sheet::Impl::Load(rd, *content.impl_, why)) {
    if (error) *error = std::move(why);
    return std::nullopt;
  }
  return content;
}

SheetContent::SheetContent() = default;
SheetContent::SheetContent(SheetContent&&) noexcept = default;
SheetContent& SheetContent::operator=(SheetContent&&) noexcept = default;
SheetContent::~SheetContent() = default;

int SheetContent::MaxRows() const { return impl_ ? impl_->maxRows : 0; }
int SheetContent::MaxCols() const { return impl_ ? impl_->maxCols : 0; }

namespace {

// An open file read through the stream a Reader takes: each read of the
// Reader's (a block of up to 1 MB) goes to the file straight, without a
// buffer of the stream's own.
class FileInput : public std::streambuf {
 public:
  explicit FileInput(int fd) : fd_(fd) {}

 protected:
  std::streamsize xsgetn(char* s, std::streamsize n) override {
    std::streamsize got = 0;
    while (got < n) {
      const ssize_t k = ::read(fd_, s + got, static_cast<std::size_t>(n - got));
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) break;
      got += k;
    }
    return got;
  }
  int_type underflow() override {
    if (xsgetn(&byte_, 1) != 1) return traits_type::eof();
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  int fd_;
  char byte_ = 0;
};

}  // namespace

std::optional<SheetContent> SheetContent::ReadFile(FileSystem& files, const std::string& path, std::uint64_t limit,
                                                   FileError* error) {
  using Kind = FileError::Kind;
  auto fail = [&](Kind kind, std::string text, std::uint64_t size = 0) -> std::optional<SheetContent> {
    if (error) *error = FileError{kind, size, std::move(text)};
    return std::nullopt;
  };
  const ReadableFile file(files, path, limit);
  switch (file.Refused()) {
    case ReadableFile::Refusal::None:
      break;
    case ReadableFile::Refusal::CannotOpen:
      return fail(Kind::CannotRead, fmt::format("cannot open {}: {}", path, std::strerror(file.Error())));
    case ReadableFile::Refusal::Folder:
      return fail(Kind::Folder, fmt::format("cannot open {}: it is a folder, not a grid file", path));
    case ReadableFile::Refusal::NotAFile:
      return fail(Kind::NotAFile, fmt::format("cannot open {}: it is not a file (a pipe or a device)", path));
    case ReadableFile::Refusal::TooLarge:
      return fail(Kind::TooLarge,
                  fmt::format("cannot open {}: at {} bytes it is larger than a grid file can be ({} bytes)", path,
                              file.Size(), limit),
                  file.Size());
  }
  const std::uint64_t size = file.Size();

  FileInput buffer(file.Descriptor());
  std::istream in(&buffer);
  sheet_detail::Reader rd(in, size, file.Descriptor());
  SheetContent content;
  content.impl_ = std::make_unique<Sheet::Impl>();
  std::string why;
  if (!Sheet::Impl::Load(rd, *content.impl_, why)) return fail(Kind::Damaged, fmt::format("{}: {}", path, why));
  return content;
}

std::uint64_t SheetContent::FileLimit(int maxCols) {
  // A grid at its row limit, rows 0 to kMaxRowLimit, with every cell of
  // every row stored (docs/grid-file-format.md), takes besides its texts
  // and item lists:
  //   - 20 bytes of header, 4 of cell-record count and 4 of checksum;
  //   - a column record of 17 bytes per column;
  //   - a row record of 8 bytes per row, and a text end of 4 bytes per cell;
  //   - a cell record with every field per cell: 7 bytes, and a colour, a
  //     chosen item and an item list's length of 4 bytes each.
  // A cell's text may take up to Sheet::kMaxCellText bytes and item lists
  // have no length limit of their own, so they are allowed for generously:
  // 1 KiB a cell on average, where the program's own cells hold amounts, dates,
  // codes, PANs, names and short item lists, tens of bytes each. For the
  // widest of the statement's grids (50 columns) that comes to some 52 GB,
  // where a million rows with every cell filled with 10 to 20 characters
  // take about 0.9 GB: every grid file the program writes is read, and a
  // larger file cannot be one (reading it would only fill the memory).
  constexpr std::uint64_t kFixed = 20 + 4 + 4;
  constexpr std::uint64_t kColumn = 17;
  constexpr std::uint64_t kRow = 8;
  constexpr std::uint64_t kCell = 4 + 7 + 4 + 4 + 4;
  constexpr std::uint64_t kTextPerCell = 1024;
  const std::uint64_t cols = std::uint64_t(std::clamp(maxCols, 0, kMaxColLimit)) + 1;
  const std::uint64_t rows = std::uint64_t(kMaxRowLimit) + 1;
  return kFixed + cols * kColumn + rows * (kRow + cols * (kCell + kTextPerCell));
}

bool Sheet::LoadFromFile(const std::string& path, std::string* error) {
  // A grid of any shape the format allows may be loaded.
  SheetContent::FileError failure;
  std::optional<SheetContent> content =
      SheetContent::ReadFile(RealFileSystem(), path, SheetContent::FileLimit(kMaxColLimit), &failure);
  if (!content) {
    if (error) *error = std::move(failure.text);
    return false;
  }
  Adopt(std::move(*content));
  return true;
}

}  // namespace forms
