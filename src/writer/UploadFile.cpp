/*
 * Provides the upload file and the statement index. UploadFile clears leftover temporaries of
 * earlier cut-short writes, opens the file and hands out a RecordWriter whose write failures
 * throw. Commit flushes, finishes and places the file. Every failure goes through Fail, which
 * discards the temporary and throws a RuntimeError. Its text says disk full, device I/O or
 * path/file access error, and whether the named file was already placed. StatementIndex maps
 * challan serials to integer keys, plain numbers through a direct table and other serials through
 * an open-addressed hash table, and groups deductee rows by key so each challan's rows come out in
 * grid order.
 */
#include "writer/UploadFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <exception>

#include "entry/BlankRows.h"
#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::writer {

namespace {

// These are the numbers Fail throws with; a disk-full or quota code from the system replaces
// whichever of the other two the caller passed.
constexpr long kDiskFull = 61;
constexpr long kDeviceIoError = 57;
constexpr long kPathFileAccessError = 75;

}  // namespace

UploadFile::UploadFile(forms::FileSystem& files, std::string path) : files_(files), file_(files, std::move(path)) {}

void UploadFile::Open() {
  // What earlier writes of this file that were cut short left goes first.
  forms::ClearLeftTemporaries(files_, file_.Path());
  forms::FileFailure failure;
  if (!file_.Open(&failure)) {
    // A pipe or a device under the name is refused before anything is
    // opened; the user is told what it is rather than the error number
    // behind the refusal.
    if (files_.Kind(file_.Path()) == forms::FileKind::Other)
      Fail(failure.code, "it is not a file", kPathFileAccessError);
    // Reached only when Kind did not report Other, since Fail always throws.
    Fail(failure, kPathFileAccessError);
  }
  // The failure callback calls Fail, so a failed write throws out of the record write that caused
  // it, carrying the stream's error code.
  writer_ = std::make_unique<RecordWriter>(file_.Stream(), [this] {
    Fail(forms::FileFailure{forms::StreamError(file_.Stream()), "cannot write " + file_.Path()}, kDeviceIoError);
  });
}

void UploadFile::Commit() {
  writer_->Flush();
  forms::FileFailure failure;
  if (!file_.Finish(&failure)) Fail(failure, kDeviceIoError);
  // If the file already has its final name when Place fails, the data exists and the error counts
  // as device I/O; otherwise it counts as a path/file access error.
  if (!file_.Place(&failure)) Fail(failure, file_.Placed() ? kDeviceIoError : kPathFileAccessError);
}

void UploadFile::Fail(const forms::FileFailure& failure, long number) {
  // A zero code gives no words, so the message ends without a reason.
  Fail(failure.code, failure.code != 0 ? forms::FailureInWords(files_, failure.code, file_.Path()) : "", number);
}

void UploadFile::Fail(int code, const std::string& inWords, long number) {
  // Whether the file reached its final name decides which of the two closing messages follows.
  const bool written = file_.Placed();
  // The writer still refers to the stream: only the temporary goes here.
  file_.Discard();
  const std::string words = inWords.empty() ? "" : ": " + inWords;
  std::string text = "Path/File access error";
  // ENOSPC and EDQUOT count as disk full whatever number was passed; otherwise kDeviceIoError
  // keeps its own text, and any other number reads as a path/file access error.
  if (code == ENOSPC || code == EDQUOT) {
    number = kDiskFull;
    text = "Disk full";
  } else if (number == kDeviceIoError) {
    text = "Device I/O error";
  }
  if (written) {
    text += fmt::format("\n\nThe statement file {} has been written, but it may not be safe on the disk yet{}.",
                        file_.Path(), words);
  } else {
    text += fmt::format("\n\nThe statement file {} could not be written{}.", file_.Path(), words);
    if (file_.Replacing()) text += " The earlier file of that name is kept as it was.";
  }
  throw forms::RuntimeError(number, text);
}

namespace {

// FNV-1a: serials are short texts, mostly digits.
std::uint32_t HashOf(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// The value of a serial written as a plain number, or -1.
int PlainNumber(std::string_view text) {
  // Rejects empty text, more than nine characters (so the value fits an int) and leading zeros. So
  // "42" gives 42, while "007" and "4a" give -1.
  if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1)) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Serials are a few characters: compared inline rather than through memcmp.
bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

// An all-digit serial, once trimmed, loses its leading zeros but keeps at least one digit: " 007 "
// gives "7" and "000" gives "0". Blank text or any non-digit returns the text unchanged.
std::string_view SerialKey(std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (digits.empty()) return text;
  for (char c : digits)
    if (c < '0' || c > '9') return text;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

StatementIndex::StatementIndex(const forms::Sheet& challans, const forms::Sheet& deductees, SerialMatch match,
                               const RowReader& eachDeductee)
    : lastChallanRow_(entry::LastFilledRow(challans)),
      lastDeducteeRow_(entry::LastFilledRow(deductees)),
      match_(match) {
  const int challanLast = lastChallanRow_;
  const int last = lastDeducteeRow_;
  const int n = std::max(0, last - 2);
  // Sixteen slots is a power of two, so FindHashed can wrap with a mask; Grow keeps the size a
  // power of two by doubling.
  slots_.resize(16);
  // Plain numbers below this limit go in the direct byNumber_ table and larger ones are hashed,
  // which bounds byNumber_. For example, 10 challans and 100 deductees give 4*110+1024 = 1464.
  numberLimit_ = 4 * (std::max(0, challanLast - 2) + n) + 1024;

  keyOfChallanRow_.resize(std::size_t(std::max(0, challanLast - 2)));
  // Mostly one key per challan row.
  serial_.reserve(keyOfChallanRow_.size() + 1);
  challanRow_.reserve(keyOfChallanRow_.size() + 1);
  // Challan rows are keyed first, and challanRow_ keeps the first challan row carrying each
  // serial. A serial that only deductees carry gets a key whose challanRow_ stays 0.
  for (int r = forms::Sheet::kFirstDataRow; r <= challanLast; ++r) {
    const int key = Add(challans.Texts(r)[col::challan::ChallanSerialNo]);
    keyOfChallanRow_[std::size_t(r - 3)] = key;
    if (challanRow_[std::size_t(key)] == 0) challanRow_[std::size_t(key)] = r;
  }
  keyOfRow_.resize(std::size_t(n));
  std::vector<int> counts(serial_.size(), 0);
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r) {
    const forms::Sheet::RowTexts texts = deductees.Texts(r);
    const int key = Add(texts[col::deductee::ChallanSerialNo]);
    // A deductee serial not seen among the challans gets a new key past the end of counts, so
    // counts grows to cover it.
    if (std::size_t(key) >= counts.size()) counts.resize(std::size_t(key) + 1, 0);
    ++counts[std::size_t(key)];
    keyOfRow_[std::size_t(r - 3)] = key;
    if (eachDeductee) eachDeductee(r, texts);
  }
  // This is a counting sort: prefix sums of counts fill start_, and next places each row, so every
  // key's rows are contiguous and ascending in rows_. For example, rows 3, 4 and 5 with keys 1, 0
  // and 1 give start_ {0,1,3} and rows_ {4,3,5}.
  counts.resize(serial_.size(), 0);
  start_.assign(counts.size() + 1, 0);
  for (std::size_t k = 0; k < counts.size(); ++k) start_[k + 1] = start_[k] + counts[k];
  rows_.resize(std::size_t(n));
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r)
    rows_[std::size_t(next[std::size_t(keyOfRow_[std::size_t(r - 3)])]++)] = r;
}

int StatementIndex::Find(std::string_view serial) const {
  // A plain number is its own key, whichever way serials match.
  int number = PlainNumber(serial);
  // Under SerialMatch::Number, a non-plain serial is retried through SerialKey, so " 07" finds the
  // key of "7". Add normalises the same way, so lookups match insertions.
  if (number < 0 && match_ == SerialMatch::Number) number = PlainNumber(serial = SerialKey(serial));
  // A number at or above numberLimit_ was stored by hash in Add, so it is looked up there too.
  if (number >= 0 && number < numberLimit_)
    return std::size_t(number) < byNumber_.size() ? byNumber_[std::size_t(number)] : kNone;
  return FindHashed(serial, HashOf(serial));
}

int StatementIndex::FindHashed(std::string_view serial, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  // Linear probing. Add keeps the table at most half full, so an empty slot always ends a miss.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.key == kNone) return kNone;
    if (slot.hash == hash && Same(serial_[std::size_t(slot.key)], serial)) return slot.key;
  }
}

int StatementIndex::NewKey(std::string_view serial) {
  serial_.push_back(serial);
  challanRow_.push_back(0);
  return static_cast<int>(serial_.size()) - 1;
}

int StatementIndex::Add(std::string_view serial) {
  // A plain number is its own key, whichever way serials match.
  int number = PlainNumber(serial);
  if (number < 0 && match_ == SerialMatch::Number) number = PlainNumber(serial = SerialKey(serial));
  if (number >= 0 && number < numberLimit_) {
    const auto n = std::size_t(number);
    // The table grows at least to double its size, so ascending numbers cost amortised constant
    // time.
    if (n >= byNumber_.size()) byNumber_.resize(std::max(n + 1, 2 * byNumber_.size()), kNone);
    if (byNumber_[n] == kNone) byNumber_[n] = NewKey(serial);
    return byNumber_[n];
  }
  const std::uint32_t hash = HashOf(serial);
  if (const int key = FindHashed(serial, hash); key != kNone) return key;
  // The table grows before it would pass half full: with 16 slots, the ninth hashed serial doubles
  // it to 32.
  if (2 * (hashed_ + 1) > slots_.size()) Grow();
  ++hashed_;
  const int key = NewKey(serial);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].key != kNone) i = (i + 1) & mask;
  slots_[i] = {hash, key};
  return key;
}

void StatementIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  // Slots are reinserted by their stored hash; keys keep their values and only their slots move.
  for (const Slot& slot : old) {
    if (slot.key == kNone) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].key != kNone) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

int StatementIndex::ChallanRow(std::string_view serial) const {
  const int key = Find(serial);
  // A result of 0 means no challan row: the serial is unknown, or only deductees carry it.
  return key == kNone ? 0 : challanRow_[std::size_t(key)];
}

std::span<const int> StatementIndex::DeducteeRows(std::string_view serial) const {
  return Group(Find(serial));
}

std::span<const int> StatementIndex::Group(int key) const {
  if (key == kNone) return {};
  const auto k = std::size_t(key);
  return std::span<const int>(rows_).subspan(std::size_t(start_[k]), std::size_t(start_[k + 1] - start_[k]));
}

int StatementIndex::ChallanRowOf(int row) const {
  // Rows outside the indexed deductee range give 0, as does a deductee whose key has no challan
  // row; FirstOrphanDeductee treats 0 as an orphan.
  if (row < forms::Sheet::kFirstDataRow || std::size_t(row - 3) >= keyOfRow_.size()) return 0;
  return challanRow_[std::size_t(keyOfRow_[std::size_t(row - 3)])];
}

std::span<const int> StatementIndex::DeducteeRowsOf(int challanRow) const {
  if (challanRow < forms::Sheet::kFirstDataRow || std::size_t(challanRow - 3) >= keyOfChallanRow_.size()) return {};
  return Group(keyOfChallanRow_[std::size_t(challanRow - 3)]);
}

int FirstOrphanDeductee(const StatementIndex& index) {
  for (int d = forms::Sheet::kFirstDataRow; d <= index.LastDeducteeRow(); ++d)
    if (index.ChallanRowOf(d) == 0) return d;
  return 0;
}

std::string_view RecordNoun(const forms::Sheet& deductees) {
  // Only the grid named sprAnnexure27EQ is called Collectee in messages.
  return deductees.Name() == "sprAnnexure27EQ" ? "Collectee" : "Deductee";
}

std::string OrphanDeducteeMessage(const forms::Sheet& deductees, int row) {
  const std::string serial = deductees.Text(row, col::deductee::ChallanSerialNo);
  const std::string_view noun = RecordNoun(deductees);
  // Record numbers are shown as row - 2, so grid row 3 is record 1.
  return serial.empty() ? fmt::format("{} record {} has no Challan Serial No. Please select the challan it "
                                      "belongs to.",
                                      noun, row - 2)
                        : fmt::format("{} record {} refers to Challan Serial No. {}, which is not among the "
                                      "challans of the statement. Please select the challan it belongs to.",
                                      noun, row - 2, serial);
}

}  // namespace kep::writer
