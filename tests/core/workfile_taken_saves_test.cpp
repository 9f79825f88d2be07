// A save is never finished or undone by a second window behind its back, and
// a save whose files another program took over meanwhile says what stands:
// - a lock file that the user cannot use (another user's, in a shared
//   folder) still keeps a second window out, through the folder's lock;
// - a save whose record another program finished puts nothing back, and
//   says that the statement in its window is what stands.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FaultyFiles.h"
#include "InChild.h"
#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile/Recovery.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// The names `folder` holds, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The Save command of "CHANGED NAME" of `quarter` at `path`: the messages it showed.
std::vector<std::string> SaveTold(const std::string& path, const char* quarter, forms::FileSystem* files = nullptr) {
  StatementWindow w("24Q");
  Fill24Q(w, "CHANGED NAME", quarter);
  w.desktop.SetFiles(files);
  w.desktop.AnswerAnyMessage();
  w.desktop.ExpectFileDialog(path);
  const std::size_t before = w.desktop.Messages().size();  // of filling the statement in
  w.form.cmdSave.Press();
  std::vector<std::string> told;
  for (std::size_t i = before; i < w.desktop.Messages().size(); ++i) told.push_back(w.desktop.Messages()[i].text);
  return told;
}

std::string Joined(const std::vector<std::string>& told) {
  std::string joined;
  for (const std::string& t : told) joined += t + "\n";
  return joined;
}

// The statements a save of each name and quarter writes, in folders of their own.
std::map<std::string, std::string> SavedSet(const fs::path& where, const std::string& name, const char* quarter) {
  fs::create_directories(where);
  const std::string path = (where / "stmt").string();
  Save(path, name, {"File saved successfully at " + path}, nullptr, quarter);
  return SetOf(where);
}

}  // namespace

// Another program (a window that went without the lock, say) finishes a
// save while that save is about to say its new set is whole. The save then
// fails, but puts nothing back: the statement of its window stays, whole,
// and it says so, never that the earlier statement was kept.
TEST(TakenSaves, ASaveFinishedByAnotherProgramIsNotUndone) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  for (const auto& [earlier, later] : {std::pair{"Q3", "Q4"}, std::pair{"Q4", "Q3"}}) {
    SCOPED_TRACE(std::string(later) + " over " + earlier);
    fs::remove_all(folder);
    const std::map<std::string, std::string> expected =
        SavedSet(scratch.path / (std::string("new ") + later), "CHANGED NAME", later);
    fs::create_directories(folder);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path}, nullptr, earlier);
    FaultyFiles files;
    files.fault = [&path](int, const FaultyFiles::Call& call) {
      if (call.op == FaultyFiles::Op::Move && call.to == workfile::WholeRecordPath(path)) {
        std::string said;
        EXPECT_EQ(workfile::RecoverInterruptedSave(forms::RealFileSystem(), path, &said), workfile::Recovery::Done)
            << said;
      }
      return 0;
    };
    EXPECT_EQ(SaveTold(path, later, &files),
              (std::vector<std::string>{
                  "The statement could not be saved at " + path +
                      ": a file being written there was removed or moved away by another program.",
                  "While the save ran, another window or program took over its files: its record .stmt.saving was "
                  "removed or replaced. Nothing more was changed by this save. The statement in this window is at " +
                      path + ", whole.",
                  "File Not saved properly"}));
    EXPECT_EQ(SetOf(folder), expected);
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");
  }
}

// In a shared folder with the sticky bit, another user's lock file of mode
// 600 stands beside the statement: its user can neither open nor remove it.
// A save held just before its record's last move keeps an Open by a second
// window out all the same, and each says only what is true; the statement
// then opens whole, as the save left it.
TEST(TakenSaves, AnotherUsersLockFileStillKeepsASecondWindowOut) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the tests to run as root, to work as two other users";
  constexpr unsigned kOther = 65534, kUser = 4242;
  // The folder of the tests' files lets others through for the time of the test.
  const TempFolderOpenToOthers reach;
  ScratchFolder scratch;
  ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
  const fs::path shared = scratch.path / "shared", keys = scratch.path / "keys";
  const std::string path = (shared / "stmt").string();
  const std::string lock = workfile::LockPath(path);
  fs::create_directories(keys);
  ASSERT_EQ(::chown(keys.c_str(), kUser, kUser), 0);
  ASSERT_EQ(::chmod(keys.c_str(), 0700), 0);
  // Runs `part` as the statement's user, with a key of that user's own.
  const auto asUser = [&keys] {
    ::setenv("XDG_CONFIG_HOME", keys.c_str(), 1);
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUser) == 0 && ::setuid(kUser) == 0;
  };

  for (const auto& [earlier, later] : {std::pair{"Q3", "Q4"}, std::pair{"Q4", "Q3"}}) {
    SCOPED_TRACE(std::string(later) + " over " + earlier);
    const std::map<std::string, std::string> expected =
        SavedSet(scratch.path / (std::string("new ") + later), "CHANGED NAME", later);
    fs::remove_all(shared);
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const ChildOutcome saved = RunInChild([&] {
      if (!asUser()) ADD_FAILURE() << "cannot become the statement's user";
      else Save(path, "ACME  TRADERS", {"File saved successfully at " + path}, nullptr, earlier);
      return std::string();
    });
    ASSERT_TRUE(saved.finished && !saved.failed) << saved.report;
    WriteAll(lock, "");
    ASSERT_EQ(::chown(lock.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(lock.c_str(), 0600), 0);

    // The first window's save, held just before its record says the new set is whole.
    int held[2], go[2], said[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(said), 0);
    std::fflush(stdout);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
      ::close(held[0]);
      ::close(go[1]);
      ::close(said[0]);
      ::alarm(60);
      std::string told = "cannot become the statement's user";
      if (asUser()) {
        FaultyFiles files;
        files.fault = [&](int, const FaultyFiles::Call& call) {
          if (call.op == FaultyFiles::Op::Move && call.to == workfile::WholeRecordPath(path)) {
            char c = 'h';
            (void)!::write(held[1], &c, 1);
            (void)!::read(go[0], &c, 1);
          }
          return 0;
        };
        told = Joined(SaveTold(path, later, &files));
      }
      (void)!::write(said[1], told.data(), told.size());
      ::_exit(0);
    }
    ::close(held[1]);
    ::close(go[0]);
    ::close(said[1]);
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1) << "the first window's save did not reach its last move";

    // A second window opens meanwhile.
    const ChildOutcome opened = RunInChild([&] {
      if (!asUser()) return std::string("cannot become the statement's user");
      return Joined(OpenTold(path).first);
    });
    EXPECT_EQ(opened.report, "The statement at " + path +
                                 " could not be opened: a statement in its folder is being saved or opened in "
                                 "another window.\n");

    (void)!::write(go[1], &c, 1);
    ::close(go[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t k; (k = ::read(said[0], buffer, sizeof buffer)) > 0;) told.append(buffer, std::size_t(k));
    ::close(said[0]);
    ::close(held[0]);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(told, "File saved successfully at " + path + "\n");

    // The statement opens whole, as the save left it; the lock file is still the other user's.
    const ChildOutcome after = RunInChild([&] {
      if (!asUser()) return std::string("cannot become the statement's user");
      const auto [messages, name] = OpenTold(path);
      return Joined(messages) + name;
    });
    EXPECT_EQ(after.report, "File Opened Successfully\nCHANGED NAME");
    EXPECT_EQ(SetOf(shared), expected);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : expected) names.push_back(name);
    names.push_back(".stmt.lock");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(NamesIn(shared), names);
  }
}
