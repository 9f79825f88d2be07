#pragma once
// The upload file being written, and the one read of the grids that a file is
// written from.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

#include "forms/FileReplace.h"
#include "forms/Sheet.h"
#include "writer/Record.h"

namespace kep::writer {

// The statement file being written. It is written to a uniquely named
// temporary beside the target and moved over the target by Commit, once the
// whole statement is written (forms/FileReplace.h). An UploadFile that goes
// away without a Commit removes the temporary, so an earlier file of the
// target's name stays whole.
//
// Open, Commit and a failed write throw the runtime's error, whose text names
// the statement file, says what failed in the user's words and whether an
// earlier file of that name is kept.
class UploadFile {
 public:
  UploadFile(forms::FileSystem& files, std::string path);
  UploadFile(const UploadFile&) = delete;
  UploadFile& operator=(const UploadFile&) = delete;

  void Open();
  RecordWriter& Writer() { return *writer_; }
  // Writes what is buffered, syncs the temporary and moves it over the target.
  void Commit();

  const std::string& Path() const { return file_.Path(); }
  // Whether a file of the target's name was there when the writing began;
  // until a Commit it is still there, as it was.
  bool Replacing() const { return file_.Replacing(); }

 private:
  [[noreturn]] void Fail(const forms::FileFailure& failure, long number);
  // The same, with what failed in words of the caller's ("" for none).
  [[noreturn]] void Fail(int code, const std::string& words, long number);

  forms::FileSystem& files_;
  forms::FileReplacement file_;
  std::unique_ptr<RecordWriter> writer_;
};

// How serials are matched: as texts, exactly ("01" is not "1"), as a regular
// file does; or as numbers, as a correction does ("01", " 1" and "1" are one
// challan; a serial that is no whole number still matches its own text only).
enum class SerialMatch { Text, Number };

// The serial `text` stands for when serials match as numbers: the digits
// without the blanks around them and without leading zeros ("0" for zero);
// a text that is no whole number stands for itself. A view into `text`.
std::string_view SerialKey(std::string_view text);

// The challan rows by serial and the deductee rows by their challan's serial,
// read once per file so that writing it is one pass over the grids. The views
// point into the grids, which must not change while the index is in use.
//
// Only the rows a file may carry are read: those above the empty rows at the
// bottom of each grid, by the rule the pre-creation checks use
// (entry::LastFilledRow), so a row the checks passed over as empty is never
// written and no row they checked is left out.
class StatementIndex {
 public:
  // Called with each deductee row read and its texts, in grid order, in the
  // walk that reads the row's serial: a reader that needs more of every row
  // reads it there instead of walking the grid again.
  using RowReader = std::function<void(int row, const forms::Sheet::RowTexts& texts)>;

  StatementIndex(const forms::Sheet& challans, const forms::Sheet& deductees,
                 SerialMatch match = SerialMatch::Text, const RowReader& eachDeductee = {});

  // The last challan and deductee rows read; 2 for a grid with none.
  int LastChallanRow() const { return lastChallanRow_; }
  int LastDeducteeRow() const { return lastDeducteeRow_; }

  // Each distinct serial is a key, 0 to KeyCount() - 1; its text (the
  // serial as matched: SerialKey's when serials match as numbers).
  int KeyCount() const { return static_cast<int>(serial_.size()); }
  std::string_view SerialOfKey(int key) const { return serial_[std::size_t(key)]; }
  // The key of a challan row and of a deductee row of the grids read.
  int KeyOfChallanRow(int row) const { return keyOfChallanRow_[std::size_t(row - 3)]; }
  int KeyOfDeducteeRow(int row) const { return keyOfRow_[std::size_t(row - 3)]; }
  // The first challan row of a key, 0 for none; its deductee rows in grid order.
  int ChallanRowOfKey(int key) const { return challanRow_[std::size_t(key)]; }
  std::span<const int> DeducteeRowsOfKey(int key) const { return Group(key); }

  // The first challan row (from 3) whose column 1 equals `serial`; 0 for none.
  int ChallanRow(std::string_view serial) const;
  // The deductee rows whose column 1 equals `serial`, in grid order.
  std::span<const int> DeducteeRows(std::string_view serial) const;
  // The same, by row of the grids the index was read from: the first challan
  // row holding the serial of deductee row `row`, 0 for none; and the
  // deductee rows holding the serial of challan row `row`.
  int ChallanRowOf(int row) const;
  std::span<const int> DeducteeRowsOf(int challanRow) const;

 private:
  // Each distinct serial of either grid is a key, numbered in the order met.
  static constexpr int kNone = -1;
  int Find(std::string_view serial) const;
  int FindHashed(std::string_view serial, std::uint32_t hash) const;
  int Add(std::string_view serial);
  int NewKey(std::string_view serial);
  void Grow();

  struct Slot {
    std::uint32_t hash = 0;
    int key = kNone;
  };
  // A serial written as a plain number ("1", "250", no sign, blank or
  // leading zero) is found by its value, which no other text shares; any
  // other text through the hash table.
  std::vector<int> byNumber_;              // key by value, kNone for none
  int numberLimit_ = 0;                    // values from here on are hashed
  std::vector<Slot> slots_;                // open addressing, a power of two long
  std::size_t hashed_ = 0;                 // keys in slots_
  std::vector<std::string_view> serial_;   // by key
  std::vector<int> challanRow_;            // by key: first challan row, 0 for none
  std::vector<int> start_;                 // key k: rows_[start_[k] .. start_[k+1])
  std::vector<int> rows_;
  std::vector<int> keyOfRow_;              // by deductee row - 3
  std::vector<int> keyOfChallanRow_;       // by challan row - 3
  int lastChallanRow_ = 2;
  int lastDeducteeRow_ = 2;
  SerialMatch match_ = SerialMatch::Text;
  std::span<const int> Group(int key) const;
};

// A deductee row of the file that no challan row of the file takes would be
// lost from it: the first such row, or 0.
int FirstOrphanDeductee(const StatementIndex& index);
// What the user is told of that row.
std::string OrphanDeducteeMessage(const forms::Sheet& deductees, int row);
// What a row of a deductee grid is called in messages: "Collectee" in the
// grid of Form 27EQ, "Deductee" in the others.
std::string_view RecordNoun(const forms::Sheet& deductees);

}  // namespace kep::writer
