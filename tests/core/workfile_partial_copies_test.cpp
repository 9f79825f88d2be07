// A save cut short leaves the statement's files spread over their names and
// the hidden files beside them. A copy of such a folder (a backup, a sync
// tool, a user tidying up) may lack some of them. The next Open acts only
// where what it leaves is a whole statement: it rolls the save back where
// every earlier file is still there (in place or in its hidden copy), else
// finishes it where every new file is (in place or in its temporary), and
// otherwise refuses, names the record and every hidden file, and changes
// nothing, the record included. A finish moves over or removes only files
// that hold the earlier or the new content the record noted.
//
// The new statement here differs from the earlier one in every file the two
// share (another name and quarter in the header, other challans and
// deductees in the grid files), so that each file tells by its bytes which
// statement it belongs to, and a statement mixed of both never passes for
// either. Both ways are tried: a third-quarter save over a fourth-quarter
// statement (whose salary file the new set no longer has) and a
// fourth-quarter save over a third-quarter one (whose salary file is new).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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

using Files = std::map<std::string, std::string>;

const std::string kEarlierName = "ACME  TRADERS", kNewName = "CHANGED NAME";
const std::string kLock = ".stmt.lock", kSaving = ".stmt.saving", kSaved = ".stmt.saved";

// The quarters of the earlier statement and of the save over it.
struct Direction {
  const char* earlier;
  const char* later;
};
constexpr Direction kDirections[] = {{"Q4", "Q3"}, {"Q3", "Q4"}};

std::string Describe(const Direction& d) {
  return std::string("a ") + d.later + " save over a " + d.earlier + " statement";
}

// The new statement: other challans and deductees than Fill24Q's, so that
// its challan and deductee files differ from the earlier statement's too.
void FillNew(StatementWindow& w, const char* quarter) {
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText(quarter));
  w.FillParticulars();
  w.FillGrids(3, 1);
  w.form.txtName.SetText(kNewName);
}

// The folder's tree without the lock file, which an Open or a killed save leaves.
Files TreeOf(const fs::path& folder) {
  Files tree = Tree(folder);
  tree.erase(kLock);
  return tree;
}

// Puts the folder back as `files` holds it.
void Restore(const fs::path& folder, const Files& files) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) WriteAll((folder / name).string(), bytes);
}

// The earlier and the new statement, each as a save writes it into a folder
// of its own.
struct Statements {
  Files earlier, later;

  Statements(const fs::path& scratch, const Direction& d) {
    const fs::path a = scratch / "earlier", b = scratch / "new";
    fs::create_directories(a);
    fs::create_directories(b);
    Save((a / "stmt").string(), kEarlierName, {"File saved successfully at " + (a / "stmt").string()}, nullptr,
         d.earlier);
    StatementWindow w("24Q");
    FillNew(w, d.later);
    w.Save((b / "stmt").string());
    earlier = SetOf(a);
    later = SetOf(b);
    fs::remove_all(a);
    fs::remove_all(b);
  }

  // Whether some file of `files` holds `bytes`, at `name` or under a hidden name.
  static bool Holds(const Files& files, const std::string& name, const std::string& bytes) {
    for (const auto& [file, content] : files)
      if ((file == name || (file.starts_with(".") && file != kSaving && file != kSaved)) && content == bytes)
        return true;
    return false;
  }
  bool EarlierThere(const Files& files) const {
    for (const auto& [name, bytes] : earlier)
      if (!Holds(files, name, bytes)) return false;
    return true;
  }
  bool NewThere(const Files& files) const {
    for (const auto& [name, bytes] : later)
      if (!Holds(files, name, bytes)) return false;
    return true;
  }
  // The new set in place and none of its temporaries left: the save reached it.
  bool NewReached(const Files& files) const {
    if (InPlace(files) != later) return false;
    for (const auto& [name, bytes] : later)
      for (const auto& [file, content] : files)
        if (file.starts_with(".") && content == bytes) return false;
    return true;
  }
  static Files InPlace(const Files& files) {
    Files set;
    for (const auto& [name, bytes] : files)
      if (!name.starts_with(".")) set[name] = bytes;
    return set;
  }
};

// The folder's files told by what they hold, for messages a reader can
// follow: a file of either statement by its name there, anything else by its
// size and a hash of its bytes. Two trees are told apart as their bytes are.
std::map<std::string, std::string> Told(const Statements& s, const Files& files) {
  std::map<std::string, std::string> told;
  for (const auto& [name, bytes] : files) {
    std::string& what = told[name];
    for (const auto& [set, label] : {std::pair{&s.earlier, "earlier "}, std::pair{&s.later, "new "}})
      for (const auto& [file, content] : *set)
        if (what.empty() && content == bytes) what = label + file;
    if (what.empty())
      what = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
  }
  return told;
}

enum class Outcome { Earlier, New, Refused, NotThere };

std::string ToString(Outcome o) {
  switch (o) {
    case Outcome::Earlier: return "the earlier statement";
    case Outcome::New: return "the new statement";
    case Outcome::Refused: return "refused";
    case Outcome::NotThere: return "no statement there";
  }
  return "";
}

// What an Open of the statement's folder holding `files` (beside the record
// `record`) gives. A save that reached its new set is finished as before; a
// `.saving` record is otherwise rolled back where the earlier set will be
// whole, else finished where the new set will be; a `.saved` one is finished
// only where the new set is whole. Anything else is refused. Without its
// header there is no statement to open (the Open dialog offers only files
// that are there; a save keeps a file at the header's name at every moment).
Outcome Expected(const Statements& s, const Files& files, const std::string& record) {
  if (!files.contains("stmt")) return Outcome::NotThere;
  if (record == kSaved) return s.NewThere(files) ? Outcome::New : Outcome::Refused;
  if (s.NewReached(files)) return Outcome::New;
  if (s.EarlierThere(files)) return Outcome::Earlier;
  if (s.NewThere(files)) return Outcome::New;
  return Outcome::Refused;
}

// Opens the statement in `folder`, laid out as `files`, and checks what the
// Open did: opened with exactly the earlier or the new set left, no hidden
// file of the save among it; or refused, its first message naming the record
// and every hidden file beside the statement, with no file changed; or,
// without a header, said that there is none, with no file changed. Returns
// what it did in the words of ToString, or, for an Open that neither opened
// nor refused (a statement left broken, say), its first message.
std::string OpenAndCheck(const fs::path& folder, const Statements& s, const Files& files, const std::string& record) {
  Restore(folder, files);
  const std::string path = (folder / "stmt").string();
  const auto [told, name] = OpenTold(path);
  if (!files.contains("stmt")) {
    EXPECT_EQ(told, std::vector<std::string>{"Path not found"});
    EXPECT_EQ(Told(s, TreeOf(folder)), Told(s, files)) << "an Open of no statement changed the folder";
    return ToString(Outcome::NotThere);
  }
  if (!told.empty() && told.back() == "File Opened Successfully") {
    EXPECT_TRUE(name == kEarlierName || name == kNewName) << name;
    const bool earlier = name == kEarlierName;
    EXPECT_EQ(Told(s, TreeOf(folder)), Told(s, earlier ? s.earlier : s.later)) << "opened " << name;
    return ToString(earlier ? Outcome::Earlier : Outcome::New);
  }
  EXPECT_FALSE(told.empty());
  const std::string first = told.empty() ? "" : told.front();
  EXPECT_NE(first.find(record), std::string::npos) << record << " is not named in: " << first;
  for (const auto& [file, bytes] : files)
    if (file.starts_with(".") && file != record) {
      EXPECT_NE(first.find(file), std::string::npos) << file << " is not named in: " << first;
    }
  EXPECT_EQ(Told(s, TreeOf(folder)), Told(s, files)) << "a refused Open changed the folder";
  return first.find(record) != std::string::npos ? ToString(Outcome::Refused) : "not opened: " + first;
}

// A save of the new statement over the one at `path`, in a process of its
// own that `killed` ends just before one of its calls (a crash there); false
// when the save ran to its end.
bool SaveNewKilledWhen(const std::string& path, const char* quarter,
                       std::function<bool(const FaultyFiles::Call&)> killed) {
  return KilledInChild([&] {
    FaultyFiles files;
    files.fault = [&killed](int, const FaultyFiles::Call& call) {
      if (killed(call)) ::raise(SIGKILL);
      return 0;
    };
    StatementWindow w("24Q");
    FillNew(w, quarter);
    w.desktop.SetFiles(&files);
    w.Save(path);
  });
}

// What a killed save left: its record's name and the folder's files (the
// lock left out).
struct Killed {
  std::string how;
  std::string record;
  Files files;
};

// The earlier statement saved at `folder`/stmt and the new one saved over it,
// killed by `killed`; nothing when the save ran to its end.
std::optional<Killed> KillSave(const fs::path& folder, const Direction& d, const std::string& how,
                               std::function<bool(const FaultyFiles::Call&)> killed) {
  const std::string path = (folder / "stmt").string();
  fs::remove_all(folder);
  fs::create_directories(folder);
  Save(path, kEarlierName, {"File saved successfully at " + path}, nullptr, d.earlier);
  if (!SaveNewKilledWhen(path, d.later, std::move(killed))) return std::nullopt;
  Killed k{how, "", TreeOf(folder)};
  k.record = k.files.contains(kSaving) ? kSaving : k.files.contains(kSaved) ? kSaved : "";
  return k;
}

// The save killed just before each of its renames, and, once its record says
// the new set is whole, just before each of its removals; those that left a
// record.
std::vector<Killed> KilledSaves(const fs::path& folder, const Direction& d) {
  std::vector<Killed> all;
  for (const bool afterSaved : {false, true})
    for (int nth = 1;; ++nth) {
      int moves = 0, removals = 0;
      bool saved = false;
      const auto killed = [&](const FaultyFiles::Call& call) {
        if (call.op == FaultyFiles::Op::Move) {
          if (!afterSaved && ++moves == nth) return true;
          saved = saved || fs::path(call.to).filename() == kSaved;
        }
        return afterSaved && saved && call.op == FaultyFiles::Op::Remove && ++removals == nth;
      };
      const std::string how =
          std::string(afterSaved ? "after the record said the new set was whole, at removal " : "at rename ") +
          std::to_string(nth);
      const std::optional<Killed> k = KillSave(folder, d, how, killed);
      if (!k) break;
      if (!k->record.empty()) all.push_back(*k);
    }
  return all;
}

// For a direction, the two statements and every folder the save left when
// killed at each of its steps: made once, in a folder of their own, for the
// tests below to share.
struct Sweep {
  Statements statements;
  std::vector<Killed> killed;
};

const Sweep& SweepOf(const Direction& d) {
  static std::map<std::string, Sweep> made;
  const std::string key = Describe(d);
  if (!made.contains(key)) {
    const fs::path scratch =
        fs::temp_directory_path() / ("kep-workfile-" + std::to_string(::getpid()) + "-PartialCopies-sweep");
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    Sweep sweep{Statements(scratch, d), KilledSaves(scratch / "stmts", d)};
    fs::remove_all(scratch);
    made.emplace(key, std::move(sweep));
  }
  return made.at(key);
}

// `files` without `name`.
Files Without(Files files, const std::string& name) {
  files.erase(name);
  return files;
}

}  // namespace

// Each file of a killed save's folder in turn left out of a copy of it (an
// earlier file, its hidden copy, a new file's temporary, or a new file in
// place), and the whole folder too, as a genuine crash leaves it. Every Open
// gives the statement that can be had whole, or refuses and changes nothing.
TEST(PartialCopies, ACopyWithoutOneFileOpensWholeOrChangesNothing) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  std::map<std::string, int> seen;
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(Describe(d));
    const auto& [s, killed] = SweepOf(d);
    ASSERT_EQ(s.earlier.size() + s.later.size(), 7u);
    for (const auto& [name, bytes] : s.earlier)
      if (s.later.contains(name)) {
        ASSERT_NE(bytes, s.later.at(name)) << name << " is the same in both statements";
      }
    ASSERT_GT(killed.size(), 6u);
    for (const Killed& k : killed) {
      std::vector<std::string> leftOut{""};  // "": the folder as the crash left it
      for (const auto& [file, bytes] : k.files)
        if (file != k.record) leftOut.push_back(file);
      for (const std::string& file : leftOut) {
        SCOPED_TRACE("killed " + k.how + (file.empty() ? ", nothing left out" : ", without " + file));
        const Files copy = Without(k.files, file);
        const std::string got = OpenAndCheck(folder, s, copy, k.record);
        EXPECT_EQ(got, ToString(Expected(s, copy, k.record)));
        ++seen[got];
      }
    }
  }
  for (const Outcome o : {Outcome::Earlier, Outcome::New, Outcome::Refused, Outcome::NotThere})
    EXPECT_GT(seen[ToString(o)], 0) << ToString(o);
}

// Without the only file holding an earlier file's content and the only file
// holding a new file's content, neither statement can be had whole: the Open
// refuses and changes nothing, whichever two such files are left out, at
// whichever rename the save was killed. (A copy without the header itself
// holds no statement to open: the first test covers it.)
TEST(PartialCopies, ACopyWithoutAFileOfEachSetIsRefused) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  int pairs = 0;
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(Describe(d));
    const auto& [s, killed] = SweepOf(d);
    for (const Killed& k : killed) {
      if (k.record != kSaving) continue;
      // The files that alone hold some file's earlier, or new, content.
      const auto onlyHolders = [&k](const Files& set) {
        std::vector<std::string> only;
        for (const auto& [name, bytes] : set) {
          std::vector<std::string> holders;
          for (const auto& [file, content] : k.files)
            if (content == bytes) holders.push_back(file);
          if (holders.size() == 1 && holders.front() != "stmt") only.push_back(holders.front());
        }
        return only;
      };
      for (const std::string& earlier : onlyHolders(s.earlier))
        for (const std::string& later : onlyHolders(s.later)) {
          SCOPED_TRACE("killed " + k.how + ", without " + earlier + " and " + later);
          EXPECT_EQ(OpenAndCheck(folder, s, Without(Without(k.files, earlier), later), k.record),
                    ToString(Outcome::Refused));
          ++pairs;
        }
    }
  }
  EXPECT_GT(pairs, 10);
}

// A save killed just before its first new file moves into place (every
// earlier grid file set aside), its copy without an earlier file's hidden
// copy: only a finish gives a whole statement. A finish moves over or
// removes only a file that holds the earlier or the new content the record
// noted; a file of other content in its way is refused, with nothing
// changed.
TEST(PartialCopies, AFinishReplacesOnlyTheEarlierOrNewFiles) {
  enum class Role { Itself, EarlierCopy, NewCopy };
  enum class Put { Nothing, Other, Earlier };
  struct Case {
    const char* what;
    Direction direction;
    std::string dropped;  // the hidden copy of this earlier file is left out
    std::string file;     // the file given other content, by its name in the set
    Role role;
    Put put;
    Outcome expected;
  };
  const std::vector<Case> cases = {
      {"nothing in the way", {"Q4", "Q3"}, "stmt1.ss3", "", Role::Itself, Put::Nothing, Outcome::New},
      {"the earlier header in place holds other content", {"Q4", "Q3"}, "stmt1.ss3", "stmt", Role::Itself, Put::Other,
       Outcome::Refused},
      {"a file of other content where a new grid file goes", {"Q4", "Q3"}, "stmt1.ss3", "stmt1.ss3", Role::Itself,
       Put::Other, Outcome::Refused},
      {"a file of other content at the salary file the new set no longer has", {"Q4", "Q3"}, "stmt1.ss3", "stmt3.ss3",
       Role::Itself, Put::Other, Outcome::Refused},
      {"another earlier file's hidden copy holds other content", {"Q4", "Q3"}, "stmt1.ss3", "stmt2.ss3",
       Role::EarlierCopy, Put::Other, Outcome::Refused},
      {"a new file's temporary holds other content", {"Q4", "Q3"}, "stmt1.ss3", "stmt2.ss3", Role::NewCopy,
       Put::Other, Outcome::Refused},
      {"the earlier file is back in place by hand: rolled back", {"Q4", "Q3"}, "stmt1.ss3", "stmt1.ss3", Role::Itself,
       Put::Earlier, Outcome::Earlier},
      {"nothing in the way", {"Q3", "Q4"}, "stmt2.ss3", "", Role::Itself, Put::Nothing, Outcome::New},
      {"a file of other content where the new salary file goes", {"Q3", "Q4"}, "stmt2.ss3", "stmt3.ss3", Role::Itself,
       Put::Other, Outcome::Refused},
      {"the header's copy left out, the header holding other content", {"Q3", "Q4"}, "stmt", "stmt", Role::Itself,
       Put::Other, Outcome::Refused},
      {"the header's copy left out, the header still in place", {"Q3", "Q4"}, "stmt", "", Role::Itself, Put::Nothing,
       Outcome::Earlier},
  };
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  std::map<std::string, std::pair<Statements, Killed>> killed;
  for (const Direction& d : kDirections) {
    const auto beforeFirstNewFile = [](const FaultyFiles::Call& call) {
      return call.op == FaultyFiles::Op::Move && !fs::path(call.to).filename().string().starts_with(".");
    };
    std::optional<Killed> k = KillSave(folder, d, "before its first new file moved in", beforeFirstNewFile);
    ASSERT_TRUE(k && k->record == kSaving) << Describe(d);
    killed.emplace(Describe(d), std::pair{Statements(scratch.path, d), *k});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.direction) + ", killed before its first new file moved in, without the hidden copy of " +
                 c.dropped + ": " + c.what);
    const auto& [s, k] = killed.at(Describe(c.direction));
    // The hidden file holding `bytes`.
    const auto holding = [&k](const std::string& bytes) {
      for (const auto& [file, content] : k.files)
        if (file.starts_with(".") && content == bytes) return file;
      ADD_FAILURE() << "no hidden file holds it";
      return std::string();
    };
    Files copy = Without(k.files, holding(s.earlier.at(c.dropped)));
    ASSERT_EQ(copy.size() + 1, k.files.size());
    if (c.put != Put::Nothing) {
      const std::string name = c.role == Role::Itself      ? c.file
                               : c.role == Role::EarlierCopy ? holding(s.earlier.at(c.file))
                                                             : holding(s.later.at(c.file));
      copy[name] = c.put == Put::Other ? "other content, of neither statement\r\n" : s.earlier.at(c.file);
    }
    EXPECT_EQ(OpenAndCheck(folder, s, copy, k.record), ToString(c.expected));
  }
}
