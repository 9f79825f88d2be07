// What the next Open or Save of a statement does with what a save of it left:
// a save record found beside it is followed only where it names the
// statement's own files, also after the folder was moved or copied; the
// temporaries of a save cut short are cleared away, and only those; names as
// long as a folder takes are saved, written and reopened; and one program at
// a time saves or opens a statement.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "FaultyFiles.h"
#include "workfile/FileSet.h"
#include "statement_folder.h"
#include "workfile_window.h"
#include "writer/CreateFile.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// The calls of a save of a changed statement over the one at `path`, with the
// index of the call after which the save record is whole: its sync.
struct SaveCalls {
  int count = 0;
  int recordWritten = 0;  // from 1
};
SaveCalls CountSaveCalls(const ScratchFolder& folder) {
  const std::string probe = folder.File("probe");
  Save(probe, "ACME  TRADERS", {"File saved successfully at " + probe});
  FaultyFiles counting;
  Save(probe, "CHANGED NAME", {"File saved successfully at " + probe}, &counting);
  SaveCalls calls;
  calls.count = static_cast<int>(counting.Calls().size());
  for (std::size_t i = 0; i < counting.Calls().size(); ++i)
    if (counting.Calls()[i].op == FaultyFiles::Op::SyncFile &&
        counting.Calls()[i].path == workfile::MovingRecordPath(probe))
      calls.recordWritten = static_cast<int>(i) + 1;
  for (const std::string& n : folder.Names())
    if (n.find("probe") != std::string::npos) fs::remove(folder.File(n));
  return calls;
}

// A save of "CHANGED NAME" over the statement at `path`, killed at its call `killAt`.
void SaveKilledAt(const std::string& path, int killAt) {
  ASSERT_TRUE(SaveKilledWhen(path, [killAt](int n, const FaultyFiles::Call&) { return n == killAt; }));
}

}  // namespace

// A record that names anything but the statement's own files and their
// temporaries, whatever its layout, is not followed: the Open and the Save
// say so in one message and change nothing, in the statement's folder or the
// one beside it.
TEST(SaveRecord, OneNamingOtherFilesIsLeftAloneAndNothingChanges) {
  ScratchFolder scratch;
  const fs::path own = scratch.path / "own", neighbour = scratch.path / "neighbour";
  fs::create_directories(own);
  fs::create_directories(neighbour);
  const std::string path = (own / "stmt").string();
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  WriteAll((neighbour / "victim").string(), "VICTIM");
  WriteAll((neighbour / "other").string(), "OTHER");
  WriteAll((neighbour / ".other.1-1.tmp").string(), "A TEMPORARY OF ANOTHER");
  WriteAll((own / ".other.1-1.tmp").string(), "A TEMPORARY OF ANOTHER STATEMENT HERE");
  const std::string n = neighbour.string();

  struct Case {
    const char* what;
    const char* record;  // ".stmt.saving" or ".stmt.saved"
    std::string bytes;
  };
  const std::string v1 = "kep save record 1", v2 = "kep save record 2";
  const Case cases[] = {
      {"whole paths elsewhere, moving", ".stmt.saving", Record(v1, {{n + "/victim", "", n + "/other"}})},
      {"whole paths elsewhere, whole", ".stmt.saved", Record(v1, {{path, "", n + "/victim"}})},
      {"whole paths elsewhere, cut short", ".stmt.saving", Record(v1, {{path, n + "/.other.1-1.tmp", ""}}, false)},
      {"a path as a name", ".stmt.saving", Record(v2, {{"../neighbour/victim", "", "../neighbour/other"}})},
      {"a hidden name elsewhere", ".stmt.saved", Record(v2, {{"stmt", "", "../neighbour/.other.1-1.tmp"}})},
      {"another file of the folder", ".stmt.saved", Record(v2, {{"stmt", "", "stmt1.ss3"}})},
      {"another statement's temporary", ".stmt.saving", Record(v2, {{"stmt", ".other.1-1.tmp", ""}})},
      {"the header twice", ".stmt.saving", Record(v2, {{"stmt", "", ""}, {"stmt", "", ""}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string record = (own / c.record).string();
    WriteAll(record, c.bytes);
    const std::map<std::string, std::string> before = Tree(scratch.path);
    const std::string refused =
        "Beside the statement " + path + " is the hidden file " + c.record +
        ", which should tell how to finish a save of this statement that was cut short, but it names files that "
        "are not this statement's. It was not followed: nothing was changed. If you do not know where it comes "
        "from, move it away and try again.";
    EXPECT_EQ(Open(path, {refused}), "");
    EXPECT_EQ(Tree(scratch.path), before);
    Save(path, "CHANGED NAME", {refused, "File Not saved properly"});
    EXPECT_EQ(Tree(scratch.path), before);
    fs::remove(record);
  }
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
}

// A save killed once its record was written, after which the folder is moved
// or copied: the Open of the statement at its new place finds it whole, the
// earlier one or the new, with nothing hidden left; a copy leaves the folder
// it was copied from as it was.
TEST(SaveRecord, AnInterruptedSaveRecoversAfterTheFolderIsMovedOrCopied) {
  ScratchFolder scratch;
  const SaveCalls calls = CountSaveCalls(scratch);
  ASSERT_GT(calls.recordWritten, 0);
  const fs::path first = scratch.path / "first", second = scratch.path / "second";
  const std::string earlierName = "ACME  TRADERS", newName = "CHANGED NAME";
  for (const bool copy : {false, true}) {
    int earlierSeen = 0, newSeen = 0;
    for (int killAt = calls.recordWritten + 1; killAt <= calls.count; ++killAt) {
      SCOPED_TRACE(std::string(copy ? "copied" : "moved") + ", killed at " + std::to_string(killAt));
      fs::remove_all(first);
      fs::remove_all(second);
      fs::create_directories(first);
      const std::string path = (first / "stmt").string();
      Save(path, earlierName, {"File saved successfully at " + path});
      SaveKilledAt(path, killAt);
      for (const std::string& record : {workfile::MovingRecordPath(path), workfile::WholeRecordPath(path)})
        if (fs::exists(record)) {
          EXPECT_TRUE(ReadFile(record).starts_with(std::string("kep save record 5") + '\0'));
        }
      if (copy)
        fs::copy(first, second, fs::copy_options::recursive);
      else
        fs::rename(first, second);
      const std::map<std::string, std::string> left = copy ? Tree(first) : std::map<std::string, std::string>{};

      const std::string moved = (second / "stmt").string();
      const std::string name = Open(moved, {"File Opened Successfully"});
      earlierSeen += name == earlierName;
      newSeen += name == newName;
      EXPECT_TRUE(name == earlierName || name == newName) << name;
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(second)) names.push_back(e.path().filename().string());
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names, kSetNames);
      if (copy) {
        EXPECT_EQ(Tree(first), left);
      }
    }
    EXPECT_GT(earlierSeen, 0);
    EXPECT_GT(newSeen, 0);
  }
}

// Saves that run one after another, killed at random moments rather than at
// a chosen call, then the folder moved or copied: the Open finds one whole
// statement, with nothing hidden left.
TEST(SaveRecord, SavesKilledAtRandomMomentsLeaveAWholeStatementAfterAMoveOrCopy) {
  ScratchFolder scratch;
  const fs::path first = scratch.path / "first", second = scratch.path / "second";
  std::mt19937 random(20150510);
  for (int round = 0; round < 12; ++round) {
    const bool copy = round % 2 == 1;
    SCOPED_TRACE(round);
    fs::remove_all(first);
    fs::remove_all(second);
    fs::create_directories(first);
    const std::string path = (first / "stmt").string();
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      StatementWindow w("24Q");
      Fill24Q(w, "CHANGED NAME");
      if (::write(started[1], "s", 1) != 1) ::_exit(1);
      for (int i = 0;; ++i) {
        w.form.txtName.SetText(i % 2 ? "ACME  TRADERS" : "CHANGED NAME");
        w.Save(path);
      }
    }
    ::close(started[1]);
    char go = 0;
    ASSERT_EQ(::read(started[0], &go, 1), 1);
    ::close(started[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (copy)
      fs::copy(first, second, fs::copy_options::recursive);
    else
      fs::rename(first, second);
    const std::string name = Open((second / "stmt").string(), {"File Opened Successfully"});
    EXPECT_TRUE(name == "ACME  TRADERS" || name == "CHANGED NAME") << name;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(second)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, kSetNames);
  }
}

// A save killed before its record was whole leaves temporaries only: the
// next Open, or the next Save, removes them and nothing else, not even what
// looks like them (a name nested as an earlier version made while adding
// line checksums is the temporary of another name).
TEST(SaveRecord, WhatACrashLeavesIsClearedAwayAndOnlyThat) {
  ScratchFolder folder;
  const SaveCalls calls = CountSaveCalls(folder);
  ASSERT_GT(calls.recordWritten, 0);
  const std::string path = folder.File("stmt");
  const std::map<std::string, std::string> others = {
      {".other.12-0.tmp", "another statement's temporary"},
      {".stmt.tmp", "a file of the user's"},
      {"stmt.out", "a file of the user's"},
      {".stmt.1-2.tmp.bak", "a file of the user's"},
      {".stmt4.ss3.12-0.tmp", "not a file of the set"},
      {".stmt.x-0.tmp", "not a temporary's name"},
      {"..stmt.12-0.tmp.12-3.tmp", "a temporary of .stmt.12-0.tmp"},
  };
  for (int killAt = 1; killAt <= calls.recordWritten; ++killAt) {
    for (const bool byOpen : {true, false}) {
      SCOPED_TRACE(std::string(byOpen ? "open" : "save") + " after a kill at " + std::to_string(killAt));
      for (const std::string& n : folder.Names()) fs::remove_all(folder.File(n));
      Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
      for (const auto& [name, bytes] : others) WriteAll(folder.File(name), bytes);
      SaveKilledAt(path, killAt);
      if (byOpen)
        Open(path, {"File Opened Successfully"});
      else
        Save(path, "THIRD NAME", {"File saved successfully at " + path});
      std::vector<std::string> expected = kSetNames;
      for (const auto& [name, bytes] : others) {
        expected.push_back(name);
        EXPECT_EQ(ReadFile(folder.File(name)), bytes) << name;
      }
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(folder.Names(), expected);
    }
  }
}

// A statement or statement file name as long as a folder takes (the grid
// files' names then reach its limit) is saved, reopened and written; the
// hidden names made on the way are never longer than a folder takes and
// never one made out of another.
TEST(SaveRecord, NamesAsLongAsAFolderTakesAreSavedReopenedAndWritten) {
  ScratchFolder folder;
  for (const std::size_t length : {std::size_t(8), std::size_t(231), std::size_t(232), std::size_t(250)}) {
    SCOPED_TRACE(length);
    const std::string name = "s" + std::string(length - 1, 'x');
    const std::string path = folder.File(name);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    FaultyFiles files;
    Save(path, "CHANGED NAME", {"File saved successfully at " + path}, &files);
    for (const FaultyFiles::Call& call : files.Calls()) {
      const std::string made = fs::path(call.op == FaultyFiles::Op::Move ? call.to : call.path).filename().string();
      EXPECT_LE(made.size(), 255u) << made;
      EXPECT_FALSE(made.starts_with("..")) << made;
    }
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");

    StatementWindow w("26Q");
    w.ChooseYear("2013-2014");
    ASSERT_TRUE(w.form.cboQuarter.SetText("Q2"));
    w.FillParticulars();
    const std::string upload = folder.File(name.substr(0, name.size() - 4));
    EXPECT_TRUE(basCreateFile::funCreateStatementFile(w.form, upload));
    EXPECT_TRUE(fs::is_regular_file(upload + ".txt"));
    for (const std::string& n : folder.Names()) {
      EXPECT_FALSE(n.starts_with(".")) << n;
      fs::remove(folder.File(n));
    }
  }
}

// While another program holds a statement's lock, a Save or an Open of it
// says so and changes nothing, not even finishing a save that was cut short;
// once the lock is let go, both go ahead.
TEST(SaveRecord, OneProgramAtATimeSavesOrOpensAStatement) {
  ScratchFolder folder;
  const SaveCalls calls = CountSaveCalls(folder);
  const std::string path = folder.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  SaveKilledAt(path, calls.recordWritten + 3);
  ASSERT_TRUE(fs::exists(workfile::MovingRecordPath(path)));

  // The other program takes the lock and holds it until told to let go.
  int locked[2], release[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(locked[0]);
    ::close(release[1]);
    std::unique_ptr<forms::FileLock> lock;
    char answer = forms::RealFileSystem().Lock(folder.File(".stmt.lock"), lock) == forms::LockAnswer::Locked;
    if (::write(locked[1], &answer, 1) != 1) ::_exit(1);
    char go = 0;
    while (::read(release[0], &go, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  ::close(release[0]);
  ::close(locked[1]);
  // The other program goes once this test ends, whatever happens in it.
  struct LetGo {
    int fd;
    pid_t pid;
    ~LetGo() {
      if (fd >= 0) ::close(fd);
      if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
  } letGo{release[1], other};
  char answer = 0;
  ASSERT_EQ(::read(locked[0], &answer, 1), 1);
  ::close(locked[0]);
  ASSERT_EQ(answer, 1);

  const std::map<std::string, std::string> before = Tree(folder.path);
  const std::string busy = "the statement is being saved or opened in another window";
  EXPECT_EQ(Open(path, {"The statement at " + path + " could not be opened: " + busy + "."}), "");
  EXPECT_EQ(Tree(folder.path), before);
  Save(path, "THIRD NAME",
       {"The statement could not be saved at " + path + ": " + busy + ". Nothing was changed.",
        "File Not saved properly"});
  EXPECT_EQ(Tree(folder.path), before);

  ::close(letGo.fd);
  letGo.fd = -1;
  ::waitpid(other, nullptr, 0);
  letGo.pid = -1;
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  Save(path, "THIRD NAME", {"File saved successfully at " + path});
  EXPECT_EQ(folder.Names(), kSetNames);
}

// No message of a Save or an Open waits for the user while the statement's
// lock is held: while each is shown, another window takes the lock at once.
// Each kind of message is seen: a save's success, its refusal, its question
// about a statement changed on disk, and what a save or an open says of a
// record it does not follow.
TEST(SaveRecord, NoMessageWaitsWithTheLockHeld) {
  ScratchFolder folder;
  const std::string path = folder.File("stmt");
  std::vector<std::string> seen;
  // Each message box of `w` takes the lock, as another window would.
  auto takesTheLock = [&](StatementWindow& w) {
    w.desktop.WhileMessageShown([&](const forms::MessageRequest& m) {
      seen.push_back(m.text);
      std::unique_ptr<forms::FileLock> other;
      EXPECT_EQ(forms::RealFileSystem().Lock(workfile::LockPath(path), other), forms::LockAnswer::Locked) << m.text;
    });
  };
  // The Save command of `w` at `path`, answering `answers` to its messages in turn.
  auto save = [&](StatementWindow& w, std::vector<forms::MsgAnswer> answers) {
    takesTheLock(w);
    w.desktop.ExpectFileDialog(path);
    for (const forms::MsgAnswer answer : answers) w.desktop.ExpectAnyMessage(answer);
    w.form.cmdSave.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  };

  StatementWindow a("24Q");
  Fill24Q(a);
  save(a, {forms::MsgAnswer::Ok});
  EXPECT_EQ(seen, std::vector<std::string>{"File saved successfully at " + path});

  a.form.txtName.SetText("AC^ME");
  save(a, {forms::MsgAnswer::Ok, forms::MsgAnswer::Ok});
  EXPECT_EQ(seen.back(), "File Not saved properly");

  const std::string record = workfile::MovingRecordPath(path);
  WriteAll(record, Record("kep save record 2", {{"stmt", "", "stmt1.ss3"}}));
  StatementWindow b("24Q");
  Fill24Q(b);
  save(b, {forms::MsgAnswer::Ok, forms::MsgAnswer::Ok});
  StatementWindow c("24Q");
  takesTheLock(c);
  c.desktop.ExpectFileDialog(path);
  c.desktop.ExpectAnyMessage();
  c.form.cmdOpen.Press();
  EXPECT_TRUE(c.desktop.AllExpectationsMet());
  EXPECT_EQ(seen.back().rfind("Beside the statement " + path, 0), 0u) << seen.back();
  fs::remove(record);

  // Another window saves the statement; this one is asked, answers Yes, and
  // is told the save succeeded.
  Save(path, "CHANGED NAME", {"File saved successfully at " + path});
  a.form.txtName.SetText("ACME");
  save(a, {forms::MsgAnswer::Yes, forms::MsgAnswer::Ok});
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen.back(), "File saved successfully at " + path);
}

// What stands in a save's way is told as it is: a folder at the name of the
// save's record, a file of the save removed by another program while it is
// being written (not a missing folder), a folder that really is missing.
TEST(SaveRecord, WhatStandsInTheWayIsToldAsItIs) {
  ScratchFolder folder;
  const std::string path = folder.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  const std::map<std::string, std::string> saved = Tree(folder.path);
  const std::string kept = "The statement saved earlier at " + path + " is kept as it was.";
  // Whatever stands at a record's name that is not a record: the Save names
  // it and what it is, and the Open goes ahead past it.
  struct InTheWay {
    const char* what;
    std::function<void(const std::string& at)> make;
  };
  const InTheWay inTheWay[] = {
      {"folder", [](const std::string& at) { fs::create_directory(at); }},
      {"link", [](const std::string& at) { fs::create_symlink("nowhere", at); }},
      {"link", [](const std::string& at) { fs::create_symlink(fs::path(at).filename(), at); }},  // to itself
      {"pipe or device", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const char* record : {".stmt.saving", ".stmt.saved"})
    for (const InTheWay& c : inTheWay) {
      SCOPED_TRACE(std::string(record) + ": " + c.what);
      c.make(folder.File(record));
      // The folder's names and their files' bytes; a link looping to itself is
      // never followed.
      auto flat = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& n : folder.Names())
          files[n] = fs::is_regular_file(fs::symlink_status(folder.File(n))) ? ReadFile(folder.File(n)) : "";
        return files;
      };
      const std::map<std::string, std::string> before = flat();
      Save(path, "CHANGED NAME",
           {"The statement could not be saved at " + path + ": there is a " + c.what + " named " + record +
                " beside it, which is the name of the hidden file in which a save keeps the record of its progress. "
                "Move that " + c.what + " away and save again. Nothing was changed.",
            "File Not saved properly"});
      EXPECT_EQ(flat(), before);
      if (std::string(c.what) != "pipe or device") {
        EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
      }
      fs::remove(folder.File(record));
    }

  // Another program removes the new header's temporary just before it moves into place.
  FaultyFiles files;
  bool struck = false;
  files.fault = [&](int, const FaultyFiles::Call& call) {
    if (!struck && call.op == FaultyFiles::Op::Move && call.to == path) struck = fs::remove(call.path);
    return 0;
  };
  Save(path, "CHANGED NAME",
       {"The statement could not be saved at " + path +
            ": a file being written there was removed or moved away by another program.",
        kept, "File Not saved properly"},
       &files);
  EXPECT_EQ(Tree(folder.path), saved);

  const std::string nowhere = folder.File("missing") + "/stmt";
  Save(nowhere, "CHANGED NAME",
       {"MSG00000 : 75 : Path/File access error\n\nThe statement could not be saved at " + nowhere +
            ": the folder does not exist.",
        "File Not saved properly"});
}
