#pragma once
// What the tests of a statement's folder share: the folder as a tree of
// names, the Open and Save commands expecting exact messages, and save
// records made by hand.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FaultyFiles.h"
#include "workfile/RecordSeal.h"
#include "workfile_window.h"

namespace kep::test {

// Every name under `root`, with a file's bytes, a folder's mark or a link's target.
inline std::map<std::string, std::string> Tree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(e.path(), root).string();
    if (e.is_symlink())
      tree[name] = "link to " + fs::read_symlink(e.path()).string();
    else if (e.is_directory())
      tree[name] = "folder";
    else if (e.is_regular_file())
      tree[name] = ReadFile(e.path());
    else
      tree[name] = "something else";
  }
  return tree;
}

// The folder of the tests' files opened for others to pass through while it
// lives, for the tests that work as another user.
class TempFolderOpenToOthers {
 public:
  TempFolderOpenToOthers() : was_(std::filesystem::status(folder_).permissions()) {
    std::filesystem::permissions(folder_, std::filesystem::perms::others_exec | std::filesystem::perms::group_exec,
                                 std::filesystem::perm_options::add);
  }
  ~TempFolderOpenToOthers() { std::filesystem::permissions(folder_, was_); }
  TempFolderOpenToOthers(const TempFolderOpenToOthers&) = delete;
  TempFolderOpenToOthers& operator=(const TempFolderOpenToOthers&) = delete;

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path();
  std::filesystem::perms was_;
};

// The statement's own files in `folder` (its hidden ones left out), with their bytes.
inline std::map<std::string, std::string> SetOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> set;
  for (const auto& [name, bytes] : Tree(folder))
    if (!name.starts_with(".")) set[name] = bytes;
  return set;
}

// A 24Q statement of `quarter` (Q4: all three grid files) under the name `txtName`.
inline void Fill24Q(StatementWindow& w, const std::string& name = "ACME  TRADERS", const char* quarter = "Q4") {
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText(quarter));
  w.FillParticulars();
  w.FillGrids(2, 2);
  if (name != "ACME  TRADERS") w.form.txtName.SetText(name);
}

// The Open command on `path`, expecting exactly `messages`; the name opened.
inline std::string Open(const std::string& path, const std::vector<std::string>& messages) {
  StatementWindow w("24Q");
  w.desktop.ExpectFileDialog(path);
  for (const std::string& m : messages) w.desktop.ExpectMessage(m);
  w.form.cmdOpen.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  return w.form.txtName.Text();
}

// The Save command of a statement named `name` at `path`, expecting exactly `messages`.
inline void Save(const std::string& path, const std::string& name, const std::vector<std::string>& messages,
                 forms::FileSystem* files = nullptr, const char* quarter = "Q4") {
  StatementWindow w("24Q");
  Fill24Q(w, name, quarter);
  w.desktop.SetFiles(files);
  w.desktop.ExpectFileDialog(path);
  for (const std::string& m : messages) w.desktop.ExpectMessage(m);
  w.form.cmdSave.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

// The wait status of a forked child that runs `run` and then ends with
// status 0 (unless `run` ended it first); nothing, and the test fails, when
// there was no child or no status.
inline std::optional<int> StatusOfChild(const std::function<void()>& run) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "no child";
    return std::nullopt;
  }
  if (child == 0) {
    run();
    ::_exit(0);
  }
  int status = 0;
  const pid_t waited = ::waitpid(child, &status, 0);
  EXPECT_EQ(waited, child);
  if (waited != child) return std::nullopt;
  return status;
}

// Whether a forked child that runs `run` (a save that a fault of its kills,
// say) was killed by SIGKILL rather than coming to its end.
inline bool KilledInChild(const std::function<void()>& run) {
  const std::optional<int> status = StatusOfChild(run);
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
}

// A save of "CHANGED NAME" (of `quarter`) over the statement at `path`, in a
// process of its own that `killed` ends at one of the save's calls
// (answering true): a crash there. False when the save ran to its end.
inline bool SaveKilledWhen(const std::string& path, std::function<bool(int number, const FaultyFiles::Call&)> killed,
                           const char* quarter = "Q4") {
  return KilledInChild([&] {
    FaultyFiles files;
    files.fault = [&killed](int n, const FaultyFiles::Call& call) {
      if (killed(n, call)) ::raise(SIGKILL);
      return 0;
    };
    StatementWindow w("24Q");
    Fill24Q(w, "CHANGED NAME", quarter);
    w.desktop.SetFiles(&files);
    w.Save(path);
  });
}

// Whether `call` is a rename of a save's set: any rename but the one that
// gives the save record its name once its first write is on disk.
inline bool IsSetMove(const FaultyFiles::Call& call) {
  return call.op == FaultyFiles::Op::Move && !call.to.ends_with(".saving");
}

// A save of "CHANGED NAME" (of `quarter`) over the statement at `path`,
// killed just before its `move`-th rename of its set (IsSetMove); false when the save made fewer
// renames and ended.
inline bool SaveKilledAtMove(const std::string& path, int move, const char* quarter = "Q4") {
  int moves = 0;
  return SaveKilledWhen(
      path,
      [&moves, move](int, const FaultyFiles::Call& call) { return IsSetMove(call) && ++moves == move; },
      quarter);
}

// The Open command on `path`: the messages it showed, and the name it opened.
inline std::pair<std::vector<std::string>, std::string> OpenTold(const std::string& path) {
  StatementWindow w("24Q");
  w.desktop.AnswerAnyMessage();
  w.desktop.ExpectFileDialog(path);
  w.form.cmdOpen.Press();
  std::vector<std::string> told;
  for (const forms::MessageRequest& m : w.desktop.Messages()) told.push_back(m.text);
  return {told, w.form.txtName.Text()};
}

// The Open command on `path` where hidden files of a save stand beside the
// statement without its record: it opens, then says that the statement may
// hold files of two saves. The name opened.
inline std::string OpenBesideUnrecordedFiles(const std::string& path) {
  const auto [told, name] = OpenTold(path);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(told.empty() ? "" : told.front(), "File Opened Successfully");
  EXPECT_NE(told.empty() ? std::string::npos : told.back().find("may hold files of two saves"), std::string::npos)
      << (told.empty() ? "" : told.back());
  return name;
}

// The names of a fourth-quarter 24Q statement's files, saved at "stmt".
inline const std::vector<std::string> kSetNames = {"stmt", "stmt1.ss3", "stmt2.ss3", "stmt3.ss3"};

// A save record: the magic, the fields of each file and, when `whole`, the end mark.
inline std::string Record(const std::string& magic, const std::vector<std::vector<std::string>>& members,
                          bool whole = true) {
  std::string bytes = magic + '\0';
  for (const auto& m : members)
    for (const std::string& field : m) bytes += field + '\0';
  if (whole) bytes += std::string("end") + '\0';
  return bytes;
}

// A save record of this layout, as the process `saver` writes it, sealed with
// this user's key; `seal` replaces the seal when given.
inline std::string SealedRecord(const std::vector<std::vector<std::string>>& members, const std::string& saver = "1",
                                const std::string& seal = "") {
  std::string bytes = Record("kep save record 4", {{saver}, {}}, false);
  for (const auto& m : members)
    for (const std::string& field : m) bytes += field + '\0';
  bytes += std::string("end") + '\0';
  const std::optional<std::string> key = workfile::RecordKey(nullptr);
  EXPECT_TRUE(key.has_value());
  return bytes + (seal.empty() && key ? workfile::RecordSeal(*key, bytes).value_or("") : seal) + '\0';
}

}  // namespace kep::test
