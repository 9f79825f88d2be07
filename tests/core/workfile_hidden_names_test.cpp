// A save's hidden files are its own: it makes each temporary, earlier copy
// and record only where nothing stands, under names that carry an id of that
// one save, so that no other hidden file beside the statement is ever taken
// over, overwritten or removed, even where every start of the program has
// the same process id (a sandbox or a container); and what a save cut short
// before its record was whole left goes at the next Open, every piece of it.

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FaultyFiles.h"
#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// The hidden temporaries the folder holds, with their bytes.
std::map<std::string, std::string> Hidden(const fs::path& folder) {
  std::map<std::string, std::string> hidden;
  for (const auto& [name, bytes] : Tree(folder))
    if (name.starts_with(".") && name.ends_with(".tmp")) hidden[name] = bytes;
  return hidden;
}

// The statement's files, without the hidden ones.
std::vector<std::string> SetNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Tree(folder))
    if (!name.starts_with(".")) names.push_back(name);
  return names;
}

// Runs `part` in a process of a new process-id namespace, where it is the
// second process (the first, the namespace's init, only waits for it), as a
// program started in a fresh sandbox is: every such start has the same
// process id. The part's exit status, or 128 + its signal; -1 when no new
// namespace can be had here.
int InNewPidNamespace(const std::function<int()>& part) {
  int result[2];
  if (::pipe(result) != 0) return -1;
  const pid_t outer = ::fork();
  if (outer < 0) return -1;
  if (outer == 0) {
    ::close(result[0]);
    int status = -1;
    if (::unshare(CLONE_NEWPID) == 0) {
      const pid_t init = ::fork();
      if (init == 0) {
        const pid_t worker = ::fork();
        if (worker == 0) ::_exit(part());
        int s = 0;
        ::waitpid(worker, &s, 0);
        ::_exit(WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s));
      }
      int s = 0;
      if (init > 0 && ::waitpid(init, &s, 0) == init && WIFEXITED(s)) status = WEXITSTATUS(s);
    }
    if (::write(result[1], &status, sizeof status) != sizeof status) ::_exit(1);
    ::_exit(0);
  }
  ::close(result[1]);
  int status = -1;
  if (::read(result[0], &status, sizeof status) != sizeof status) status = -1;
  ::close(result[0]);
  ::waitpid(outer, nullptr, 0);
  return status;
}

}  // namespace

// Hidden files stand at every name that a save of this process chose before
// (its process id and a counter from 0 to 400, for the header and each grid
// file): a first save and a save over it each say that they saved, reopen
// whole, and leave every one of those files as it was.
TEST(HiddenNames, NoNameThatIsTakenIsUsed) {
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  const std::string pid = std::to_string(::getpid());
  for (const std::string& name : kSetNames)
    for (int n = 0; n <= 400; ++n) {
      const std::string hidden = "." + name + "." + pid + "-" + std::to_string(n) + ".tmp";
      WriteAll(scratch.File(hidden), "kept copy " + hidden);
    }
  const std::map<std::string, std::string> planted = Hidden(scratch.path);
  ASSERT_EQ(planted.size(), 4u * 401u);

  for (const std::string name : {"ACME  TRADERS", "CHANGED NAME"}) {
    SCOPED_TRACE(name);
    Save(path, name, {"File saved successfully at " + path});
    // The Open tells of the hidden files it finds without a record.
    EXPECT_EQ(OpenBesideUnrecordedFiles(path), name);
    EXPECT_TRUE(Hidden(scratch.path) == planted);
    EXPECT_EQ(SetNames(scratch.path), kSetNames);
  }
}

// The program started afresh in a sandbox has the same process id every
// time. A save of it is killed at each of its renames, and its record is
// moved away, as a refusal of it advises; the next save, by a process with
// that same id, says that it saved, and every hidden file the killed save
// left is still there, byte for byte.
TEST(HiddenNames, ASaveWithTheSameProcessIdKeepsWhatAnEarlierOneLeft) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts", away = scratch.path / "away";
  const std::string path = (folder / "stmt").string();
  for (int move = 1; move <= 8; ++move) {
    SCOPED_TRACE("killed at rename " + std::to_string(move));
    fs::remove_all(folder);
    fs::remove_all(away);
    fs::create_directories(folder);
    fs::create_directories(away);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    const int killed = InNewPidNamespace([&] {
      int moves = 0;
      FaultyFiles files;
      files.fault = [&moves, move](int, const FaultyFiles::Call& call) {
        if (IsSetMove(call) && ++moves == move) ::raise(SIGKILL);
        return 0;
      };
      StatementWindow w("24Q");
      Fill24Q(w, "CHANGED NAME");
      w.desktop.SetFiles(&files);
      w.Save(path);
      return 0;
    });
    if (killed < 0) GTEST_SKIP() << "no new process-id namespace can be had here (the tests need to run as root)";
    ASSERT_EQ(killed, 128 + SIGKILL);
    for (const std::string& record : {workfile::MovingRecordPath(path), workfile::WholeRecordPath(path)})
      if (fs::exists(record)) fs::rename(record, away / fs::path(record).filename());
    const std::map<std::string, std::string> left = Hidden(folder);
    ASSERT_FALSE(left.empty());

    const int saved = InNewPidNamespace([&] {
      StatementWindow w("24Q");
      Fill24Q(w, "THIRD NAME");
      w.desktop.AnswerAnyMessage();
      w.desktop.ExpectFileDialog(path);
      const std::size_t before = w.desktop.Messages().size();
      w.form.cmdSave.Press();
      const auto& told = w.desktop.Messages();
      const bool ok = told.size() == before + 1 && told.back().text == "File saved successfully at " + path;
      if (!ok)
        for (std::size_t i = before; i < told.size(); ++i) std::fprintf(stderr, "said: %s\n", told[i].text.c_str());
      return ok ? 0 : 1;
    });
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(Hidden(folder) == left);
    EXPECT_EQ(OpenBesideUnrecordedFiles(path), "THIRD NAME");
    EXPECT_EQ(SetNames(folder), kSetNames);
  }
}

// A save from the third quarter to the fourth, cut short before its record
// was whole, has made the temporary of a salary file that the statement
// does not have yet: the next Open removes it with the rest of what that save
// made, and the earlier statement opens whole.
TEST(HiddenNames, WhatASaveCutBeforeItsRecordMadeGoesWhole) {
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  const std::string record = workfile::MovingRecordPath(path);
  int cuts = 0;
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed at call " + std::to_string(killAt));
    for (const std::string& n : scratch.Names()) fs::remove_all(scratch.File(n));
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path}, nullptr, "Q3");
    const std::vector<std::string> earlier = scratch.Names();
    // Only the calls before the record is synced whole: from its sync on, a
    // save that is killed has a whole record.
    bool whole = false;
    const bool killed = SaveKilledWhen(path, [&whole, &record, killAt](int n, const FaultyFiles::Call& call) {
      whole = whole || IsSetMove(call) ||
              (call.op == FaultyFiles::Op::SyncFile && call.path == record);
      return !whole && n == killAt;
    });
    if (!killed) break;
    ++cuts;
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
    EXPECT_EQ(scratch.Names(), earlier);
  }
  EXPECT_GT(cuts, 6);
}

// A save picks its id after one look at the statement's folder: a header that
// is no link leads to no other folder, and the folder is listed once, however
// many hidden names from earlier versions it holds.
TEST(HiddenNames, ASaveListsTheStatementsFolderOnce) {
  struct Listing : FaultyFiles {
    std::map<std::string, int> listed;
    std::vector<std::string> Names(const std::string& folder) override {
      ++listed[folder];
      return FaultyFiles::Names(folder);
    }
  };
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  for (int n = 0; n < 50; ++n) WriteAll(scratch.File(".stmt." + std::to_string(1000 + n) + "-1.tmp"), "older");
  Listing files;
  Save(path, "CHANGED NAME", {"File saved successfully at " + path}, &files);
  EXPECT_EQ(files.listed, (std::map<std::string, int>{{scratch.path.string(), 1}}));
}
