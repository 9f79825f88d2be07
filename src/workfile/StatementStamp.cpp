/*
 * Stamps a statement's header and its three grid files with stat, and compares two stamps taken of
 * the same path to tell whether any of those files changed in between.
 */
#include "workfile/StatementStamp.h"

#include <sys/stat.h>

#include "workfile/OpenStatement.h"

namespace kep::workfile {

namespace {

FileStamp StampFile(const std::string& path) {
  struct stat info {};
  // A missing file, or one stat cannot look at, gets the default stamp, as the header promises.
  if (::stat(path.c_str(), &info) != 0) return FileStamp{};
  FileStamp stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  // Seconds and nanoseconds fold into one count, so 2 s and 5 ns give 2000000005.
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
  return stamp;
}

}  // namespace

StatementStamp StampStatement(const std::string& path) {
  StatementStamp stamp;
  stamp.path = path;
  stamp.files[0] = StampFile(path);
  // Slot 0 holds the header itself; slots 1 to 3 hold the grid files that GridFile names for it.
  for (int number = 1; number <= 3; ++number) stamp.files[number] = StampFile(GridFile(path, number));
  return stamp;
}

bool ChangedSinceStamped(const StatementStamp& kept, const StatementStamp& now) {
  // An empty kept path means nothing was stamped yet, and another path means another statement; in
  // both cases nothing is asked. Only a difference in some file's stamp counts.
  return !kept.path.empty() && kept.path == now.path && kept.files != now.files;
}

}  // namespace kep::workfile
