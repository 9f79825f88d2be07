#pragma once
// The upload file being written, and the one read of the grids that a file is
// written from.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

#include "forms/Files.h"
#include "writer/Record.h"

namespace forms {
class Sheet;
}

namespace kep::writer {

// The file is written to a temporary file beside the target ("<path>.out") and
// moved over the target by Commit, once the whole statement is written. An
// UploadFile that goes away without a Commit closes and removes the temporary,
// so an earlier file of the target's name stays whole.
class UploadFile {
 public:
  UploadFile(forms::FileSystem& files, std::string path);
  ~UploadFile();
  UploadFile(const UploadFile&) = delete;
  UploadFile& operator=(const UploadFile&) = delete;

  // False with a reason when the temporary cannot be created.
  bool Open(std::string* error);
  RecordWriter& Writer() { return *writer_; }
  // Writes what is buffered, closes the temporary and moves it over the target;
  // false with a reason (the temporary removed) when any step fails.
  bool Commit(std::string* error);

  const std::string& Path() const { return path_; }
  const std::string& TemporaryPath() const { return temp_; }

 private:
  void Discard();

  forms::FileSystem& files_;
  std::string path_;
  std::string temp_;
  std::unique_ptr<std::ostream> stream_;
  std::unique_ptr<RecordWriter> writer_;
};

// The challan rows by serial and the deductee rows by their challan's serial,
// read once per file so that writing it is one pass over the grids. Serials
// compare as texts, exactly ("01" is not "1"). The views point into the grids,
// which must not change while the index is in use.
//
// Only the rows a file may carry are read: those above the empty rows at the
// bottom of each grid, by the rule the pre-creation checks use
// (entry::LastFilledRow), so a row the checks passed over as empty is never
// written and no row they checked is left out.
class StatementIndex {
 public:
  StatementIndex(const forms::Sheet& challans, const forms::Sheet& deductees);

  // The last challan and deductee rows read; 2 for a grid with none.
  int LastChallanRow() const { return lastChallanRow_; }
  int LastDeducteeRow() const { return lastDeducteeRow_; }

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
  std::span<const int> Group(int key) const;
};

// A deductee row of the file that no challan row of the file takes would be
// lost from it: the first such row, or 0.
int FirstOrphanDeductee(const StatementIndex& index);
// What the user is told of that row.
std::string OrphanDeducteeMessage(const forms::Sheet& deductees, int row);

}  // namespace kep::writer
