// Saves on a file system that has neither renames that never replace nor
// hard links (some FUSE and network mounts), shown by a seccomp filter in a
// child process that answers those calls as such a file system does.

#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FaultyFiles.h"
#include "InChild.h"
#include "statement_folder.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// What the filter does to the calls a move that may not replace is made of.
struct Answers {
  bool noLinks = false;      // link and linkat fail with EPERM
  bool killAtUnlink = false;  // unlink and unlinkat end the process
};

// Installs in this process a filter under which renameat2 with
// RENAME_NOREPLACE fails with EINVAL, as on a file system without it, and
// the calls of `answers` are answered so. False where seccomp filters are
// not to be had (another architecture, or a kernel without them).
bool FilterCalls(Answers answers) {
#if defined(__x86_64__)
  constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
  return false;
#endif
  constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      // renameat2(..., flags): its flags are the fifth argument, their low word first.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kNoReplace, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const auto answer = [&filter](long call, unsigned with) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, with));
  };
  if (answers.noLinks) {
#ifdef SYS_link
    answer(SYS_link, SECCOMP_RET_ERRNO | EPERM);
#endif
    answer(SYS_linkat, SECCOMP_RET_ERRNO | EPERM);
  }
  if (answers.killAtUnlink) {
#ifdef SYS_unlink
    answer(SYS_unlink, SECCOMP_RET_KILL_PROCESS);
#endif
    answer(SYS_unlinkat, SECCOMP_RET_KILL_PROCESS);
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

constexpr const char* kNoSeccomp = "no seccomp filter could be installed";

// The names `folder` holds, sorted, without the lock file a killed save leaves.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename() != ".stmt.lock") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Without either, the earlier grid files step aside by a plain rename: the
// save over a statement says it saved, and the statement reopens whole.
TEST(NoHardLinks, ASaveOverAStatementSavesAndReopensWhole) {
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});  // the user's key is made here
  const ChildOutcome saved = RunInChild([&] {
    if (!FilterCalls({.noLinks = true})) return std::string(kNoSeccomp);
    Save(path, "CHANGED NAME", {"File saved successfully at " + path});
    // The filter is in place: a link fails as on such a file system.
    EXPECT_NE(::link(path.c_str(), (path + ".second").c_str()), 0);
    return std::string();
  });
  if (saved.report == kNoSeccomp) GTEST_SKIP() << kNoSeccomp;
  ASSERT_TRUE(saved.finished) << saved.report;
  EXPECT_FALSE(saved.failed) << saved.report;
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");
  EXPECT_EQ(NamesIn(scratch.path), kSetNames);
}

// A save killed between the second link of an earlier grid file and the
// removal of its first name leaves that file under two names. The Open puts
// the earlier statement back, and the second name goes: no hidden name is
// left.
TEST(NoHardLinks, ASaveKilledBetweenLinkAndUnlinkLeavesNoHiddenName) {
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  const std::optional<int> ended = StatusOfChild([&] {
    FaultyFiles files;
    // From the first move of the set on, a move that may not replace links and then unlinks, and dies at the unlink.
    files.fault = [](int, const FaultyFiles::Call& call) {
      if (IsSetMove(call) && !FilterCalls({.killAtUnlink = true})) ::_exit(77);
      return 0;
    };
    StatementWindow w("24Q");
    Fill24Q(w, "CHANGED NAME");
    w.desktop.SetFiles(&files);
    w.Save(path);
  });
  ASSERT_TRUE(ended.has_value());
  const int status = *ended;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << kNoSeccomp;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << "status " << status;
  struct stat grid {};
  ASSERT_EQ(::stat((scratch.path / "stmt1.ss3").c_str(), &grid), 0);
  ASSERT_EQ(grid.st_nlink, 2u) << "the first earlier grid file should have its second name";

  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  EXPECT_EQ(NamesIn(scratch.path), kSetNames);
  ASSERT_EQ(::stat((scratch.path / "stmt1.ss3").c_str(), &grid), 0);
  EXPECT_EQ(grid.st_nlink, 1u);
}
