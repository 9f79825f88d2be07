#include "writer/UploadFile.h"

#include <exception>

#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::writer {

UploadFile::UploadFile(forms::FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)), temp_(path_ + ".out") {}

UploadFile::~UploadFile() { Discard(); }

bool UploadFile::Open(std::string* error) {
  stream_ = files_.CreateFile(temp_, error);
  if (!stream_) return false;
  writer_ = std::make_unique<RecordWriter>(*stream_);
  return true;
}

bool UploadFile::Commit(std::string* error) {
  try {
    writer_->Flush();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    Discard();
    return false;
  }
  writer_.reset();
  stream_.reset();  // closes the temporary
  if (!files_.MoveOver(temp_, path_, error)) {
    files_.Remove(temp_);
    return false;
  }
  temp_.clear();
  return true;
}

void UploadFile::Discard() {
  writer_.reset();
  if (stream_) {
    stream_.reset();
    files_.Remove(temp_);
  }
}

StatementIndex::StatementIndex(const forms::Sheet& challans, const forms::Sheet& deductees) {
  const int challanLast = challans.MaxRows();
  challanRow_.reserve(std::size_t(std::max(0, challanLast - 2)));
  for (int r = forms::Sheet::kFirstDataRow; r <= challanLast; ++r)
    challanRow_.try_emplace(challans.TextView(r, col::challan::ChallanSerialNo), r);

  const int last = deductees.MaxRows();
  const int n = std::max(0, last - 2);
  std::vector<int> groupOfRow(static_cast<std::size_t>(n));
  std::vector<int> counts;
  group_.reserve(challanRow_.size() + 1);
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r) {
    auto [it, added] =
        group_.try_emplace(deductees.TextView(r, col::deductee::ChallanSerialNo), static_cast<int>(counts.size()));
    if (added) counts.push_back(0);
    ++counts[std::size_t(it->second)];
    groupOfRow[std::size_t(r - 3)] = it->second;
  }
  start_.assign(counts.size() + 1, 0);
  for (std::size_t g = 0; g < counts.size(); ++g) start_[g + 1] = start_[g] + counts[g];
  rows_.resize(std::size_t(n));
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r)
    rows_[std::size_t(next[std::size_t(groupOfRow[std::size_t(r - 3)])]++)] = r;
}

int StatementIndex::ChallanRow(std::string_view serial) const {
  auto it = challanRow_.find(serial);
  return it == challanRow_.end() ? 0 : it->second;
}

std::span<const int> StatementIndex::DeducteeRows(std::string_view serial) const {
  auto it = group_.find(serial);
  if (it == group_.end()) return {};
  const auto g = std::size_t(it->second);
  return std::span<const int>(rows_).subspan(std::size_t(start_[g]), std::size_t(start_[g + 1] - start_[g]));
}

}  // namespace kep::writer
