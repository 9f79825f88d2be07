#pragma once
// The scratch folder of a fuzzing process: one per process, in memory where
// the system has it (/dev/shm, else the temporary folder), removed with all
// it holds when the process ends. libFuzzer ends a run of -runs or
// -max_total_time with exit(), which destroys static objects: a target keeps
// its folder in one. A crash, and an interrupt (SIGINT, or the SIGTERM of
// `timeout`), end the process with _Exit and leave the folder, with the
// files of the last input, for a look: the next fuzzing process removes the
// scratch folders of processes that no longer run.

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

namespace kep::fuzz {

class ScratchFolder {
 public:
  // "<base>/kep-fuzz-<kind>-<process id>", made empty.
  explicit ScratchFolder(const std::string& kind) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    RemoveLeftOver(base);
    path_ = (base / ("kep-fuzz-" + kind + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  // Removes the scratch folders in `base` of fuzzing processes that no
  // longer run (of this user's: another's cannot be removed anyway).
  static void RemoveLeftOver(const std::filesystem::path& base) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      const std::size_t dash = name.rfind('-');
      if (!name.starts_with("kep-fuzz-") || dash == std::string::npos || !it->is_directory(ec) ||
          it->is_symlink(ec))
        continue;
      pid_t pid = 0;
      const char* digits = name.data() + dash + 1;
      const auto [end_of_digits, failure] = std::from_chars(digits, name.data() + name.size(), pid);
      if (failure != std::errc() || end_of_digits != name.data() + name.size() || pid <= 0) continue;
      if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(it->path(), ec);
      ec.clear();
    }
  }

  std::string path_;
};

}  // namespace kep::fuzz
