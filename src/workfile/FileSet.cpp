#include "workfile/FileSet.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include <fmt/format.h>

#include "forms/Files.h"

namespace kep::workfile {

std::string UniqueTemporary(forms::FileSystem& files, const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  const std::string folder = path.parent_path().string();
  const std::string name = path.filename().string();
  for (;;) {
    const std::string candidate =
        fmt::format("{}{}.{}.{}-{}.tmp", folder, folder.empty() ? "" : "/", name, ::getpid(), counter++);
    if (!files.Exists(candidate)) return candidate;
  }
}

FileSet::~FileSet() {
  if (committed_) return;
  for (const Entry& e : entries_)
    if (!e.temporary.empty()) files_.Remove(e.temporary);
}

std::string FileSet::Add(const std::string& target) {
  Entry e;
  e.target = target;
  e.temporary = UniqueTemporary(files_, target);
  entries_.push_back(e);
  return entries_.back().temporary;
}

void FileSet::Retire(const std::string& target) {
  Entry e;
  e.target = target;
  entries_.push_back(e);
}

bool FileSet::Commit(std::string* error, bool* restored) {
  *restored = true;
  // 1. The earlier files step aside.
  for (Entry& e : entries_) {
    if (!files_.Exists(e.target)) continue;
    const std::string aside = UniqueTemporary(files_, e.target);
    if (!files_.MoveOver(e.target, aside, error)) {
      *restored = RollBack(error);
      return false;
    }
    e.aside = aside;
  }
  // 2. The new files take their places.
  for (Entry& e : entries_) {
    if (e.temporary.empty()) continue;
    if (!files_.MoveOver(e.temporary, e.target, error)) {
      *restored = RollBack(error);
      return false;
    }
    e.placed = true;
  }
  committed_ = true;
  // 3. The earlier set goes. A file that cannot be removed is only left over
  // under its unique name; it stands in the way of nothing.
  for (const Entry& e : entries_)
    if (!e.aside.empty()) files_.Remove(e.aside);
  return true;
}

bool FileSet::RollBack(std::string* error) {
  bool ok = true;
  std::string left;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    Entry& e = *it;
    if (e.placed) {
      // The new file goes back to being a temporary, removed with the others.
      if (!files_.MoveOver(e.target, e.temporary, nullptr)) files_.Remove(e.target);
      e.placed = false;
    }
    if (!e.aside.empty()) {
      if (files_.MoveOver(e.aside, e.target, nullptr)) {
        e.aside.clear();
      } else {
        ok = false;
        left += fmt::format("\n{} is kept as {}", e.target, e.aside);
      }
    }
  }
  if (!ok && error) *error += left;
  return ok;
}

}  // namespace kep::workfile
