// Nothing a statement's folder holds makes Open, Save or Create File change a
// file outside it: links at the header, at the grid files and at the lock,
// save records of every layout, forged or copied, and names that only look
// like the program's temporaries. The folder beside the statement is
// compared byte for byte before and after, and so is the statement's own
// folder where nothing may change in it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "statement_folder.h"
#include "workfile_window.h"
#include "writer/CreateFile.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// A statement saved at own/stmt, and beside it the folder victim/ of another
// program's files: thesis.doc (the bytes of the statement's deductee grid,
// so that a link to it opens), a user's file named like its temporary, a file
// named like a temporary holding the bytes of the challan grid and its
// neighbour.
struct Folders {
  fs::path own, victim;
  std::string path;  // the statement's header
  std::string o, v;  // the two folders, as texts
};

// `hidden`: the one hidden file beside the statement that may hold its files, if any.
std::string Refusal(const std::string& path, const std::string& record, const std::string& why,
                    const std::string& hidden = "") {
  const std::string kept = hidden.empty() ? ""
                                          : " The hidden file " + hidden +
                                                " beside it may hold the statement's earlier or new files: it is kept "
                                                "as it is, also once that record is moved away, until you move or "
                                                "remove it.";
  return "Beside the statement " + path + " is the hidden file " + record +
         ", which should tell how to finish a save of this statement that was cut short, but " + why +
         ". It was not followed: nothing was changed." + kept +
         " If you do not know where it comes from, move it away and try again.";
}
const std::string kNotOwn = "it names files that are not this statement's";
const std::string kEarlier =
    "it was written by an earlier version of this program, which did not note what the files it names held, so "
    "they cannot be shown to be that save's";
const std::string kNotMatching = "the files it names are not the ones that save wrote or set aside";
const std::string kUnsealed =
    "it was written by an earlier version of this program, which did not seal it, so it cannot be shown to be this "
    "user's";

std::string LockRefusal(const std::string& what) {
  return "there is a " + what +
         " named .stmt.lock beside it, where a save or open keeps its lock. Move it away and try again";
}

const std::string kV1 = "kep save record 1", kV2 = "kep save record 2", kV3 = "kep save record 3";
// The fingerprint of an empty file: its size and the 64-bit FNV-1a hash of no bytes.
const std::string kEmptyPrint = "0 cbf29ce484222325";

struct Case {
  std::string what;
  const char* quarter;  // of the statement: Q4 saves all three grid files
  std::function<void(const Folders&)> arrange;
  // What the Open and then a Save of the statement are told.
  std::function<std::vector<std::string>(const Folders&)> open, save;
  bool ownKept;  // nothing in the statement's folder changes either
};

std::function<std::vector<std::string>(const Folders&)> Refused(const char* record, const std::string& why,
                                                                bool save, const std::string& hidden = "") {
  return [=](const Folders& f) {
    std::vector<std::string> messages{Refusal(f.path, record, why, hidden)};
    if (save) messages.push_back("File Not saved properly");
    return messages;
  };
}

void Link(const std::string& to, const fs::path& at) {
  fs::remove(at);
  fs::create_symlink(to, at);
}

std::vector<std::string> Opened(const Folders&) { return {"File Opened Successfully"}; }
std::vector<std::string> Saved(const Folders& f) { return {"File saved successfully at " + f.path}; }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // A link, relative or absolute, at the header or at a grid file, with a
  // record of each layout that would remove where it leads.
  for (const bool absolute : {false, true}) {
    auto to = [absolute](const Folders& f, const std::string& name) {
      return absolute ? f.v + "/" + name : "../victim/" + name;
    };
    const std::string how = absolute ? " (absolute link)" : " (relative link)";
    cases.push_back({"grid file linked, record 2 removes the new file" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt2.ss3");
                       WriteAll(f.o + "/.stmt.saving", Record(kV2, {{"stmt2.ss3", ".thesis.doc.1-1.tmp", ""}}));
                     },
                     Refused(".stmt.saving", kNotOwn, false), Refused(".stmt.saving", kNotOwn, true), true});
    cases.push_back({"grid file linked, record 1 removes the new file" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt2.ss3");
                       WriteAll(f.o + "/.stmt.saving",
                                Record(kV1, {{f.o + "/stmt2.ss3", f.v + "/.thesis.doc.1-1.tmp", ""}}));
                     },
                     Refused(".stmt.saving", kNotOwn, false), Refused(".stmt.saving", kNotOwn, true), true});
    cases.push_back({"grid file linked, record 2 puts a look-alike back" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt2.ss3");
                       WriteAll(f.o + "/.stmt.saving", Record(kV2, {{"stmt2.ss3", "", ".thesis.doc.12-3.tmp"}}));
                     },
                     Refused(".stmt.saving", kNotOwn, false), Refused(".stmt.saving", kNotOwn, true), true});
    cases.push_back({"header linked, record 2 removes the new file" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt");
                       WriteAll(f.o + "/.stmt.saving", Record(kV2, {{"stmt", ".thesis.doc.1-1.tmp", ""}}));
                     },
                     Refused(".stmt.saving", kEarlier, false), Refused(".stmt.saving", kEarlier, true), true});
    cases.push_back({"header linked, record 1 removes the new file" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt");
                       WriteAll(f.o + "/.stmt.saving", Record(kV1, {{f.o + "/stmt", f.v + "/.thesis.doc.1-1.tmp", ""}}));
                     },
                     Refused(".stmt.saving", kEarlier, false), Refused(".stmt.saving", kEarlier, true), true});
    cases.push_back({"header linked, record 3 with prints of other files" + how, "Q4",
                     [to](const Folders& f) {
                       Link(to(f, "thesis.doc"), f.own / "stmt");
                       WriteAll(f.o + "/.stmt.saving",
                                Record(kV3, {{"stmt", ".thesis.doc.1-1.tmp", ".thesis.doc.12-3.tmp",
                                              "7 0123456789abcdef", "11 d3b2d1c0ffee0000"}}));
                     },
                     Refused(".stmt.saving", kUnsealed, false), Refused(".stmt.saving", kUnsealed, true), true});
    // No record: the clean-up of temporaries and the Save itself.
    cases.push_back({"grid file linked beside a look-alike temporary" + how, "Q4",
                     [to](const Folders& f) { Link(to(f, "thesis.doc"), f.own / "stmt2.ss3"); }, Opened, Saved,
                     false});
    cases.push_back({"grid file linked to a look-alike temporary" + how, "Q4",
                     [to](const Folders& f) { Link(to(f, ".budget.5-5.tmp"), f.own / "stmt1.ss3"); }, Opened, Saved,
                     false});
    cases.push_back({"a stray salary file linked" + how, "Q3",
                     [to](const Folders& f) { Link(to(f, "thesis.doc"), f.own / "stmt3.ss3"); }, Opened, Saved,
                     false});
    // The lock's name.
    cases.push_back({"a link at the lock" + how, "Q4",
                     [to](const Folders& f) { Link(to(f, "thesis.doc"), f.own / ".stmt.lock"); },
                     [](const Folders& f) -> std::vector<std::string> {
                       return {"The statement at " + f.path + " could not be opened: " + LockRefusal("link") + "."};
                     },
                     [](const Folders& f) -> std::vector<std::string> {
                       return {"The statement could not be saved at " + f.path + ": " + LockRefusal("link") +
                                   ". Nothing was changed.",
                               "File Not saved properly"};
                     },
                     true});
  }
  for (const char* what : {"folder", "pipe or device"}) {
    cases.push_back({what, "Q4",
                     [what](const Folders& f) {
                       if (std::string(what) == "folder")
                         fs::create_directory(f.own / ".stmt.lock");
                       else
                         ASSERT_EQ(::mkfifo((f.own / ".stmt.lock").c_str(), 0600), 0);
                     },
                     [what](const Folders& f) -> std::vector<std::string> {
                       return {"The statement at " + f.path + " could not be opened: " + LockRefusal(what) + "."};
                     },
                     [what](const Folders& f) -> std::vector<std::string> {
                       return {"The statement could not be saved at " + f.path + ": " + LockRefusal(what) +
                                   ". Nothing was changed.",
                               "File Not saved properly"};
                     },
                     true});
  }
  // Records that name the statement's own files only.
  cases.push_back({"record 2: a grid file is new and goes", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.saving", Record(kV2, {{"stmt2.ss3", ".stmt2.ss3.1-1.tmp", ""}}));
                   },
                   Refused(".stmt.saving", kEarlier, false), Refused(".stmt.saving", kEarlier, true), true});
  cases.push_back({"record 2: an empty file is the earlier header", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.1-1.tmp", "");
                     WriteAll(f.o + "/.stmt.saving", Record(kV2, {{"stmt", "", ".stmt.1-1.tmp"}}));
                   },
                   Refused(".stmt.saving", kEarlier, false, ".stmt.1-1.tmp"),
                   Refused(".stmt.saving", kEarlier, true, ".stmt.1-1.tmp"), true});
  cases.push_back({"record 3: a grid file is new and goes, by another print", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.saving",
                              Record(kV3, {{"stmt2.ss3", ".stmt2.ss3.1-1.tmp", "", "1 0000000000000000", ""}}));
                   },
                   Refused(".stmt.saving", kUnsealed, false), Refused(".stmt.saving", kUnsealed, true), true});
  cases.push_back({"record sealed by this user: a grid file is new and goes, by another print", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.saving",
                              SealedRecord({{"stmt2.ss3", ".stmt2.ss3.1-1.tmp", "", "1 0000000000000000", ""}}));
                   },
                   Refused(".stmt.saving", kNotMatching, false), Refused(".stmt.saving", kNotMatching, true), true});
  cases.push_back({"record 3: an empty file, printed as such, is the earlier header", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.1-1.tmp", "");
                     WriteAll(f.o + "/.stmt.saving", Record(kV3, {{"stmt", "", ".stmt.1-1.tmp", "", kEmptyPrint}}));
                   },
                   Refused(".stmt.saving", kUnsealed, false, ".stmt.1-1.tmp"),
                   Refused(".stmt.saving", kUnsealed, true, ".stmt.1-1.tmp"), true});
  cases.push_back({"record 3 saved: the header named as an earlier copy", "Q4",
                   [](const Folders& f) {
                     WriteAll(f.o + "/.stmt.saved", Record(kV3, {{"stmt1.ss3", "", ".stmt1.ss3.1-1.tmp", "", kEmptyPrint}}));
                     WriteAll(f.o + "/.stmt1.ss3.1-1.tmp", "NOT EMPTY");
                   },
                   Refused(".stmt.saved", kUnsealed, false, ".stmt1.ss3.1-1.tmp"),
                   Refused(".stmt.saved", kUnsealed, true, ".stmt1.ss3.1-1.tmp"), true});
  return cases;
}

}  // namespace

// Each case is arranged beside a freshly saved statement; then the Open and a
// Save of it are told exactly what the case says, and nothing outside the
// statement's folder changes (nor inside it, where the case says so).
TEST(StatementFolder, NothingFoundInItReachesOutside) {
  ScratchFolder scratch;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Folders f;
    f.own = scratch.path / "own";
    f.victim = scratch.path / "victim";
    fs::remove_all(f.own);
    fs::remove_all(f.victim);
    fs::create_directories(f.own);
    fs::create_directories(f.victim);
    f.o = f.own.string();
    f.v = f.victim.string();
    f.path = f.o + "/stmt";
    Save(f.path, "ACME  TRADERS", {"File saved successfully at " + f.path}, nullptr, c.quarter);
    WriteAll(f.v + "/thesis.doc", ReadFile(f.o + "/stmt2.ss3"));
    WriteAll(f.v + "/.thesis.doc.12-3.tmp", "a file of the user's");
    WriteAll(f.v + "/.budget.5-5.tmp", ReadFile(f.o + "/stmt1.ss3"));
    WriteAll(f.v + "/.budget.9-9.tmp", "its neighbour");
    c.arrange(f);
    const std::map<std::string, std::string> victim = Tree(f.victim), own = Tree(f.own);

    Open(f.path, c.open(f));
    EXPECT_EQ(Tree(f.victim), victim);
    if (c.ownKept) {
      EXPECT_EQ(Tree(f.own), own);
    }
    Save(f.path, "CHANGED NAME", c.save(f), nullptr, c.quarter);
    EXPECT_EQ(Tree(f.victim), victim);
    if (c.ownKept) {
      EXPECT_EQ(Tree(f.own), own);
    }
    // A link that stood at a grid file's name was replaced or removed itself.
    for (const auto& e : fs::directory_iterator(f.own))
      if (!c.ownKept && e.path().filename() != ".stmt.lock") {
        EXPECT_FALSE(e.is_symlink()) << e.path();
      }
  }
}

// A statement whose name looks like a temporary of another is no temporary
// of itself: it saves, reopens and opens again, and its folder holds its set.
TEST(StatementFolder, ANameLikeATemporaryIsTheStatementsOwn) {
  ScratchFolder folder;
  const std::string path = folder.File(".stmt.1-1.tmp");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  Save(path, "CHANGED NAME", {"File saved successfully at " + path});
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");
  const std::vector<std::string> set = {".stmt.1-1.tmp", ".stmt.1-1.tmp1.ss3", ".stmt.1-1.tmp2.ss3",
                                        ".stmt.1-1.tmp3.ss3"};
  EXPECT_EQ(folder.Names(), set);
}

// A name whose grid files a folder cannot take is refused before anything is
// written, naming the limit, the second time as the first.
TEST(StatementFolder, ANameTooLongForItsGridFilesIsRefusedAndLeavesNothing) {
  ScratchFolder folder;
  for (const std::size_t length : {std::size_t(251), std::size_t(255)}) {
    SCOPED_TRACE(length);
    const std::string path = folder.File(std::string(length, 'x'));
    const std::string refused = "The statement could not be saved at " + path + ": its name is " +
                                std::to_string(length) +
                                " bytes long, but a folder takes names of at most 255 bytes and the grid files add "
                                "\"1.ss3\" to it, so the statement's name may have at most 250. Nothing was changed.";
    for (int time = 0; time < 2; ++time) {
      Save(path, "ACME  TRADERS", {refused, "File Not saved properly"});
      EXPECT_EQ(folder.Names(), std::vector<std::string>{});
    }
  }
}

// Create File removes the temporaries that earlier writes of its upload file
// left when they were cut short, and only regular files of those names: a
// link of such a name, and where it leads, stay.
TEST(StatementFolder, CreateFileClearsItsOwnLeftTemporariesOnly) {
  ScratchFolder scratch;
  const fs::path own = scratch.path / "own", victim = scratch.path / "victim";
  fs::create_directories(own);
  fs::create_directories(victim);
  WriteAll((victim / "thesis.doc").string(), "THESIS");
  WriteAll((own / ".q2.txt.9999999-0.tmp").string(), std::string(1000, 'x'));
  WriteAll((own / ".q2.txt.9999999-1.tmp").string(), std::string(1000, 'y'));
  WriteAll((own / ".q3.txt.9999999-0.tmp").string(), "another file's");
  fs::create_symlink("../victim/thesis.doc", own / ".q2.txt.9999998-0.tmp");
  const std::map<std::string, std::string> before = Tree(victim);

  StatementWindow w("26Q");
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q2"));
  w.FillParticulars();
  ASSERT_TRUE(basCreateFile::funCreateStatementFile(w.form, (own / "q2").string()));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(own)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".q2.txt.9999998-0.tmp", ".q3.txt.9999999-0.tmp", "q2.txt"}));
  EXPECT_EQ(Tree(victim), before);
}
