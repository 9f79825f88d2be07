// A statement in a network folder, where flock is carried out as a lock of
// the file's bytes (NFS) and an exclusive lock needs a file open for writing:
// - a Save opens its lock file for writing and locks it, not the folder: a
//   second window is kept out of that statement, and of no other;
// - a lock file its user may only read is locked all the same, open for
//   reading alone, where flock needs no more (a local disk);
// - where neither the lock file nor its folder can be locked, the Save or the
//   Open says what stands: the user's own lock file is not blamed on another
//   user, another user's is.
// The file systems are played by a stand-in for flock (tests/shim/FlockShim.cpp)
// preloaded into a second run of this test program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FaultyFiles.h"
#include "InChild.h"
#include "InNewRun.h"
#include "forms/Files.h"
#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// The step of NetworkLock.StepUnderTheFlockStandIn to run, and the variable
// that tells the stand-in which file system to play ("nfs", "none", or the
// machine's own for anything else).
constexpr const char* kStep = "KEP_TEST_FLOCK_STEP";
constexpr const char* kPlayed = "KEP_TEST_FLOCK";

// The users a test run as root works as: the statement's, and another.
constexpr unsigned kUser = 4242, kOther = 65534;

// Runs `step` of NetworkLock.StepUnderTheFlockStandIn in a new run of this
// test program with the stand-in for flock preloaded: only a program that
// starts with it takes it. True when the step ran and passed; else the test
// fails with the step's output.
bool UnderFlockStandIn(const fs::path& scratch, const std::string& step) {
  std::string preload = KEP_FLOCK_SHIM, asan = "verify_asan_link_order=0";
  std::vector<std::string> environment = EnvironmentFor([&](std::string_view entry) {
    // A sanitized build's runtime, which must come first, comes after the stand-in.
    if (entry.starts_with("LD_PRELOAD=")) {
      preload += ":" + std::string(entry.substr(11));
      return false;
    }
    if (entry.starts_with("ASAN_OPTIONS=")) {
      asan = std::string(entry.substr(13)) + ":" + asan;
      return false;
    }
    return !entry.starts_with(std::string(kPlayed) + "=");
  });
  environment.push_back("LD_PRELOAD=" + preload);
  environment.push_back("ASAN_OPTIONS=" + asan);
  environment.push_back(std::string(kStep) + "=" + step);
  return PassedInNewRun("NetworkLock.StepUnderTheFlockStandIn", std::move(environment),
                        scratch / ("flock-" + step + ".out"), 300,
                        "the step \"" + step + "\" under the stand-in for flock");
}

// What a lock of a statement found, in words: the text of Busy or Blocked,
// or "locked".
std::string Found(const workfile::StatementLock& lock) {
  if (lock.Busy()) return lock.BusyText();
  return lock.Blocked().empty() ? "locked" : lock.Blocked();
}

// What another process finds while the statement at `path` is held: its lock
// file, a lock of the statement, and a lock of the statement `other` in the
// same folder.
std::string FoundByAnother(const std::string& path, const std::string& other) {
  const ChildOutcome probe = RunInChild([&] {
    const bool there = fs::is_regular_file(workfile::LockPath(path));
    const workfile::StatementLock same(forms::RealFileSystem(), path);
    const workfile::StatementLock another(forms::RealFileSystem(), other);
    return std::string("lock file ") + (there ? "there" : "missing") + "; the statement: " + Found(same) +
           "; another in its folder: " + Found(another);
  });
  EXPECT_FALSE(probe.failed) << probe.report;
  return probe.finished ? probe.report : "the probe did not finish: " + probe.report;
}

// The Save (of "CHANGED NAME") or the Open command on `path`: the messages it
// showed, each on a line of its own.
std::string Told(bool save, const std::string& path) {
  StatementWindow w("24Q");
  if (save) Fill24Q(w, "CHANGED NAME");
  w.desktop.AnswerAnyMessage();
  w.desktop.ExpectFileDialog(path);
  const std::size_t before = w.desktop.Messages().size();  // of filling the statement in
  (save ? w.form.cmdSave : w.form.cmdOpen).Press();
  std::string told;
  for (std::size_t i = before; i < w.desktop.Messages().size(); ++i) told += w.desktop.Messages()[i].text + "\n";
  return told;
}

// Runs `part` in a child process as the statement's user: as root, the user
// kUser with a key of its own in `keys`; else this user. What the part
// answered.
std::string AsTheUser(const fs::path& keys, const std::function<std::string()>& part) {
  const ChildOutcome outcome = RunInChild([&] {
    if (::geteuid() == 0) {
      ::setenv("XDG_CONFIG_HOME", keys.c_str(), 1);
      if (::setgroups(0, nullptr) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0)
        return std::string("cannot become the statement's user");
    }
    return part();
  });
  EXPECT_FALSE(outcome.failed) << outcome.report;
  return outcome.finished ? outcome.report : "the part did not finish: " + outcome.report;
}

// As on NFS, a save of a statement new or old, with or without a lock file
// a crash left, holds its lock file: while it works, another process is told
// that the statement is being saved or opened in another window, and locks
// another statement of the folder. The lock file goes when the save ends.
void SaveLocksItsLockFile() {
  ::setenv(kPlayed, "nfs", 1);
  ScratchFolder folder;
  const std::string path = folder.File("stmt"), other = folder.File("other");
  struct Case {
    const char* what;
    bool saved;     // a statement is there already
    bool lockLeft;  // with the empty lock file of a save that crashed
  };
  const Case cases[] = {
      {"a new statement", false, false},
      {"over a saved statement", true, false},
      {"over a saved statement, a lock file left by a crash", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : folder.Names()) fs::remove(folder.File(name));
    if (c.saved) Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    if (c.lockLeft) WriteAll(workfile::LockPath(path), "");
    std::string found = "the save did not reach its last move";
    FaultyFiles files;
    files.fault = [&](int, const FaultyFiles::Call& call) {
      // Just before the record says the new set is whole: deep in the save.
      if (call.op == FaultyFiles::Op::Move && call.to == workfile::WholeRecordPath(path))
        found = FoundByAnother(path, other);
      return 0;
    };
    Save(path, "CHANGED NAME", {"File saved successfully at " + path}, &files);
    EXPECT_EQ(found, std::string("lock file there; the statement: ") + workfile::kStatementBusy +
                         "; another in its folder: locked");
    EXPECT_EQ(folder.Names(), kSetNames);
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");
  }
}

// What a Save or an Open is told where neither the lock file nor the folder
// can be locked.
const std::string kOwnLockFile =
    "its lock file .stmt.lock beside it cannot be locked on this file system (for example a network folder), nor "
    "can its folder, so another window could work on the statement at the same time. Copy the statement's files to "
    "a folder of your own on this computer and open or save it there";
const std::string kAnotherUsers =
    "its lock file .stmt.lock beside it cannot be used by you (it may belong to another user), nor can its folder "
    "be locked in its place, so another window could work on the statement at the same time. Ask the owner of "
    ".stmt.lock to remove it, or copy the statement's files to a folder of your own and open or save it there";

// On a file system without such locks, a Save or an Open of a statement in a
// shared folder (sticky, as /tmp) stops and changes nothing. Where the lock
// file is the user's own, it says that the file system cannot lock it; where
// it is another user's, or one the user cannot open, that it cannot be used
// and may be another user's.
void MessagesSayWhatStands() {
  const bool root = ::geteuid() == 0;
  const TempFolderOpenToOthers reach;
  ScratchFolder scratch;
  ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
  const fs::path shared = scratch.path / "shared", keys = scratch.path / "keys";
  const std::string path = (shared / "stmt").string(), lock = workfile::LockPath(path);
  fs::create_directories(shared);
  fs::create_directories(keys);
  if (root) {
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(keys.c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chmod(keys.c_str(), 0700), 0);
  }
  ASSERT_EQ(AsTheUser(keys, [&] { return Told(true, path); }), "File saved successfully at " + path + "\n");
  const std::map<std::string, std::string> saved = SetOf(shared);

  struct Case {
    const char* what;
    bool there;     // a lock file stands before the Save or Open; else it makes one
    bool another;   // of another user (as root only); else of the statement's user
    unsigned mode;  // its permission bits
    bool own;       // told that the file system cannot lock the user's own
  };
  const Case cases[] = {
      {"none there: the user's own is made", false, false, 0, true},
      {"the user's own", true, false, 0644, true},
      {"the user's own, that the user may only read", true, false, 0444, true},
      {"the user's own, that the user may not open", true, false, 0, false},
      {"another user's, that the user may only read", true, true, 0644, false},
      {"another user's, that the user may not open", true, true, 0600, false},
  };
  for (const Case& c : cases) {
    if (c.another && !root) {
      std::printf("not run without root, to make a lock file another user's: %s\n", c.what);
      continue;
    }
    for (const bool save : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (save ? ", Save" : ", Open"));
      fs::remove(lock);
      if (c.there) {
        WriteAll(lock, "");
        const unsigned owner = c.another ? kOther : kUser;
        if (root) {
          ASSERT_EQ(::chown(lock.c_str(), owner, owner), 0);
        }
        ASSERT_EQ(::chmod(lock.c_str(), c.mode), 0);
      }
      const std::string stands = c.own ? kOwnLockFile : kAnotherUsers;
      EXPECT_EQ(AsTheUser(keys,
                          [&] {
                            ::setenv(kPlayed, "none", 1);
                            return Told(save, path);
                          }),
                save ? "The statement could not be saved at " + path + ": " + stands + ". Nothing was changed.\nFile Not saved properly\n"
                     : "The statement at " + path + " could not be opened: " + stands + ".\n");
      EXPECT_EQ(SetOf(shared), saved);
    }
  }
}

}  // namespace

// The steps run under the stand-in for flock, each in a run of its own.
TEST(NetworkLock, StepUnderTheFlockStandIn) {
  const char* step = std::getenv(kStep);
  if (!step) GTEST_SKIP() << "run only by the other NetworkLock tests, under the stand-in for flock";
  // The stand-in is in place: an exclusive lock of a file open for reading fails as on NFS.
  ScratchFolder folder;
  WriteAll(folder.File("probe"), "");
  const int fd = ::open(folder.File("probe").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ::setenv(kPlayed, "nfs", 1);
  errno = 0;
  const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
  const int error = errno;
  ::close(fd);
  ASSERT_EQ(locked, -1) << "the stand-in for flock was not preloaded";
  ASSERT_EQ(error, EBADF);
  ::unsetenv(kPlayed);
  if (std::string(step) == "save") SaveLocksItsLockFile();
  else if (std::string(step) == "messages") MessagesSayWhatStands();
  else FAIL() << "no step " << step;
}

TEST(NetworkLock, ASaveLocksItsLockFileNotItsFolder) {
  ScratchFolder scratch;
  UnderFlockStandIn(scratch.path, "save");
}

TEST(NetworkLock, WhereNothingCanBeLockedTheMessageSaysWhatStands) {
  // The folder of the tests' files lets the users of the step through.
  const TempFolderOpenToOthers reach;
  ScratchFolder scratch;
  UnderFlockStandIn(scratch.path, "messages");
}

// A lock file its user may only read (mode 444) is opened for reading alone
// and locked itself where flock needs no more: a second lock of the statement
// is told that it is being saved or opened in another window, another
// statement of the folder is locked, and the lock file goes when let go.
TEST(NetworkLock, ALockFileTheUserMayOnlyReadIsLockedItself) {
  const TempFolderOpenToOthers reach;
  ScratchFolder scratch;
  const fs::path keys = scratch.path / "keys";
  fs::create_directories(keys);
  const std::string path = scratch.File("stmt"), other = scratch.File("other"), lock = workfile::LockPath(path);
  WriteAll(lock, "");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
    ASSERT_EQ(::chown(scratch.path.c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(lock.c_str(), kUser, kUser), 0);
  }
  ASSERT_EQ(::chmod(lock.c_str(), 0444), 0);
  const std::string found = AsTheUser(keys, [&] {
    std::string found;
    {
      const workfile::StatementLock first(forms::RealFileSystem(), path);
      const workfile::StatementLock same(forms::RealFileSystem(), path);
      const workfile::StatementLock another(forms::RealFileSystem(), other);
      found = "first: " + Found(first) + "; the statement: " + Found(same) + "; another in its folder: " +
              Found(another);
    }
    return found + "; lock file " + (fs::exists(lock) ? "left" : "gone");
  });
  EXPECT_EQ(found, std::string("first: locked; the statement: ") + workfile::kStatementBusy +
                       "; another in its folder: locked; lock file gone");
}
