// Hidden files that no whole save record accounts for: a save killed before
// its record holds its id leaves no record at all, one cut short later (by
// a copy or a restore) beside hidden files that may be its save's is
// refused, and hidden files found without any record are told after the
// Open, ten by name at most.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "FaultyFiles.h"
#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

const std::string kMagic = std::string("kep save record 5") + '\0';
constexpr std::size_t kIdDigits = 12;
const std::string kTwoSaves = "may hold files of two saves";

// Whether `name` is a hidden file of the statement "stmt"'s own files: a
// temporary of its header or of one of its grid files.
bool OwnHidden(const std::string& name) {
  static const std::regex own(R"(\.(stmt|stmt[123]\.ss3)\.[0-9]+-[0-9]+\.tmp)");
  return std::regex_match(name, own);
}

// The folder's tree without the lock file, which a killed save leaves.
std::map<std::string, std::string> Unlocked(const fs::path& folder) {
  std::map<std::string, std::string> tree = Tree(folder);
  tree.erase(".stmt.lock");
  return tree;
}

// The hidden files of the statement's own files in `tree`, with their bytes.
std::map<std::string, std::string> OwnHiddenIn(const std::map<std::string, std::string>& tree) {
  std::map<std::string, std::string> hidden;
  for (const auto& [name, bytes] : tree)
    if (OwnHidden(name)) hidden[name] = bytes;
  return hidden;
}

// The names whose files differ between two trees: added, removed or changed.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before)
    if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) names.push_back(name);
  return names;
}

// Puts the folder back as `tree` holds it (files only).
void Restore(const fs::path& folder, const std::map<std::string, std::string>& tree) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : tree) WriteAll((folder / name).string(), bytes);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether `text` names the folder `folder` itself, not only as the beginning
// of the path of a file of the statement's in it.
bool NamesFolder(const std::string& text, const std::string& folder) {
  for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
    const std::string_view rest = std::string_view(text).substr(at + folder.size());
    if (!rest.starts_with("/stmt") && !rest.starts_with("/.")) return true;
  }
  return false;
}

// A save of "CHANGED NAME" over the statement at `path`, in a process of its
// own, killed right after its call `number`, a creation, made its file and
// before anything is written into it. False when the save ran to its end.
bool SaveKilledJustAfterCreating(const std::string& path, int number) {
  return KilledInChild([&] {
    FaultyFiles files;
    int last = 0;
    files.fault = [&last](int n, const FaultyFiles::Call&) {
      last = n;
      return 0;
    };
    files.fullDisk = [&last, number](const std::string&) {
      if (last == number) ::raise(SIGKILL);
      return false;
    };
    StatementWindow w("24Q");
    Fill24Q(w, "CHANGED NAME");
    w.desktop.SetFiles(&files);
    w.Save(path);
  });
}

}  // namespace

// A save killed at any of its calls up to its first temporary of a
// statement file, or right after any creation among them, never leaves a
// record without its id; after one Open the earlier statement is there
// whole, and nothing hidden is left beside it.
TEST(UnrecordedSaves, ASaveKilledBeforeItsFirstTemporaryLeavesNothingBehind) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts", probe = scratch.path / "probe";
  const std::string path = (folder / "stmt").string();
  const std::string record = workfile::MovingRecordPath(path);

  // The calls of such a save, up to and including its first temporary of a
  // statement file.
  fs::create_directories(probe);
  const std::string probePath = (probe / "stmt").string();
  Save(probePath, "ACME  TRADERS", {"File saved successfully at " + probePath});
  FaultyFiles counting;
  Save(probePath, "CHANGED NAME", {"File saved successfully at " + probePath}, &counting);
  std::vector<FaultyFiles::Call> calls;
  for (const FaultyFiles::Call& call : counting.Calls()) {
    calls.push_back(call);
    if (call.op == FaultyFiles::Op::Create && OwnHidden(fs::path(call.path).filename().string())) break;
  }
  ASSERT_EQ(calls.back().op, FaultyFiles::Op::Create) << "the save made no temporary";

  for (int number = 1; number <= static_cast<int>(calls.size()); ++number)
    for (const bool afterCreating : {false, true}) {
      if (afterCreating && calls[number - 1].op != FaultyFiles::Op::Create) continue;
      SCOPED_TRACE("killed " + std::string(afterCreating ? "right after" : "at") + " call " + std::to_string(number) +
                   " on " + fs::path(calls[number - 1].path).filename().string());
      fs::remove_all(folder);
      fs::create_directories(folder);
      Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
      const std::map<std::string, std::string> earlier = SetOf(folder);
      ASSERT_TRUE(afterCreating ? SaveKilledJustAfterCreating(path, number)
                                : SaveKilledWhen(path, [number](int n, const FaultyFiles::Call&) { return n == number; }));
      // A record in place holds its id whole.
      if (fs::exists(record)) {
        const std::string bytes = ReadFile(record);
        EXPECT_TRUE(bytes.starts_with(kMagic) && bytes.size() > kMagic.size() + kIdDigits &&
                    bytes[kMagic.size() + kIdDigits] == '\0')
            << "a record without its id: " << bytes.size() << " bytes";
      }
      const auto [told, name] = OpenTold(path);
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told.back(), "File Opened Successfully");
      EXPECT_EQ(name, "ACME  TRADERS");
      EXPECT_EQ(SetOf(folder), earlier);
      for (const auto& [left, bytes] : Unlocked(folder)) EXPECT_FALSE(left.starts_with(".")) << left << " is left";
    }
}

// A record cut short before its id was whole can only come from a copy or a
// restore once its save moved files. Beside hidden files that may be its
// save's (any of the statement's own, when it holds no digit of the id; else
// those whose id begins with its digits), the Open refuses, names them and
// the record in its first message, and changes nothing, again at the next
// Open. Alone, it goes, and the statement opens.
TEST(UnrecordedSaves, ARecordCutBeforeItsIdBesideHiddenFilesIsRefused) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  fs::create_directories(folder);
  const std::string path = (folder / "stmt").string();
  const std::string record = workfile::MovingRecordPath(path);
  // A fourth-quarter save over a third-quarter statement, killed once its
  // earlier grid files stepped aside and its new ones took their places,
  // just before the new header's rename.
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path}, nullptr, "Q3");
  const std::map<std::string, std::string> earlier = Unlocked(folder);
  ASSERT_TRUE(SaveKilledWhen(
      path, [&path](int, const FaultyFiles::Call& c) { return c.op == FaultyFiles::Op::Move && c.to == path; },
      "Q4"));
  std::map<std::string, std::string> killed = Unlocked(folder);
  const std::string bytes = killed[fs::path(record).filename().string()];
  ASSERT_TRUE(bytes.starts_with(kMagic)) << bytes.size() << " bytes";
  const std::map<std::string, std::string> hidden = OwnHiddenIn(killed);
  // The header's copy and temporary, and the two grid files set aside.
  int header = 0, aside = 0;
  for (const auto& [name, content] : hidden) {
    header += name.starts_with(".stmt.");
    aside += name.starts_with(".stmt1.ss3.") || name.starts_with(".stmt2.ss3.");
  }
  ASSERT_EQ(header, 2);
  ASSERT_EQ(aside, 2);
  ASSERT_TRUE(killed.contains("stmt3.ss3"));

  struct Cut {
    const char* what;
    std::size_t length;
  };
  const Cut cuts[] = {
      {"to nothing", 0},
      {"to one byte", 1},
      {"within the magic", 9},
      {"before the magic's end", kMagic.size() - 1},
      {"right after the magic", kMagic.size()},
      {"within the id", kMagic.size() + 5},
      {"before the id's end", kMagic.size() + kIdDigits},
  };
  for (const bool beside : {true, false})
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(std::string(beside ? "hidden files beside, " : "alone, ") + "a record cut " + cut.what);
      Restore(folder, beside ? killed : earlier);
      WriteAll(record, bytes.substr(0, cut.length));
      const std::map<std::string, std::string> before = Unlocked(folder);
      if (!beside) {
        const auto [told, name] = OpenTold(path);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), "File Opened Successfully");
        EXPECT_EQ(name, "ACME  TRADERS");
        EXPECT_FALSE(fs::exists(record));
        EXPECT_EQ(Changed(earlier, Unlocked(folder)), std::vector<std::string>{});
        continue;
      }
      for (const char* open : {"first open", "second open"}) {
        SCOPED_TRACE(open);
        const auto [told, name] = OpenTold(path);
        ASSERT_FALSE(told.empty());
        for (const std::string& m : told) EXPECT_NE(m, "File Opened Successfully");
        EXPECT_TRUE(Contains(told.front(), ".stmt.saving")) << told.front();
        for (const auto& [file, content] : hidden)
          EXPECT_TRUE(Contains(told.front(), file)) << file << " is not named in: " << told.front();
        EXPECT_EQ(Changed(before, Unlocked(folder)), std::vector<std::string>{});
      }
    }
}

// Hidden files of the statement's own found without any record (a save
// killed at one of its renames, its record since gone) are told after all
// else the Open says, whether it opens or refuses, and are kept.
TEST(UnrecordedSaves, HiddenFilesWithoutARecordAreToldLast) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  int told = 0, opened = 0, refused = 0;
  for (int move = 1;; ++move) {
    SCOPED_TRACE("killed at rename " + std::to_string(move));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    if (!SaveKilledAtMove(path, move)) break;
    bool recorded = false;
    for (const std::string& record : {workfile::MovingRecordPath(path), workfile::WholeRecordPath(path)})
      recorded = fs::remove(record) || recorded;
    if (!recorded) continue;  // killed before its record was in place
    const std::map<std::string, std::string> hidden = OwnHiddenIn(Unlocked(folder));
    ASSERT_FALSE(hidden.empty());
    const auto [messages, name] = OpenTold(path);
    ++told;
    const bool opens = std::find(messages.begin(), messages.end(), "File Opened Successfully") != messages.end();
    (opens ? opened : refused)++;
    const std::string last = messages.empty() ? "" : messages.back();
    EXPECT_NE(last, "File Opened Successfully");
    EXPECT_TRUE(Contains(last, kTwoSaves)) << last;
    for (const auto& [file, bytes] : hidden) {
      EXPECT_TRUE(Contains(last, file)) << file << " is not named in: " << last;
      EXPECT_EQ(ReadFile(folder / file), bytes) << file << " was not kept";
    }
  }
  EXPECT_GT(told, 3);
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

// After a save that finished, the Open has nothing to tell but that it opened.
TEST(UnrecordedSaves, AFinishedSaveLeavesNothingToTell) {
  ScratchFolder scratch;
  const std::string path = scratch.File("stmt");
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  Save(path, "CHANGED NAME", {"File saved successfully at " + path});
  const auto [told, name] = OpenTold(path);
  EXPECT_EQ(told, std::vector<std::string>{"File Opened Successfully"});
  EXPECT_EQ(name, "CHANGED NAME");
}

// A message names ten hidden files at most, then how many more there are
// and in which folder: the notice of hidden files without a record, and the
// refusal of a record cut short beside them.
TEST(UnrecordedSaves, AMessageNamesTenHiddenFilesAndCountsTheRest) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  fs::create_directories(folder);
  const std::string path = (folder / "stmt").string();
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  std::vector<std::string> hidden;
  for (int i = 0; i < 25; ++i) {
    hidden.push_back(".stmt1.ss3." + std::to_string(400000000000LL + 7919LL * i) + "-" + std::to_string(i + 1) +
                     ".tmp");
    WriteAll((folder / hidden.back()).string(), "LEFT " + std::to_string(i));
  }
  struct Case {
    const char* what;
    bool record;  // a record cut to nothing beside them: the Open refuses
  };
  for (const Case c : {Case{"no record", false}, Case{"a record cut to nothing", true}}) {
    SCOPED_TRACE(c.what);
    const std::string record = workfile::MovingRecordPath(path);
    if (c.record) WriteAll(record, "");
    const auto [told, name] = OpenTold(path);
    ASSERT_FALSE(told.empty());
    const std::string& message = c.record ? told.front() : told.back();
    int named = 0;
    for (const std::string& file : hidden) named += Contains(message, file);
    EXPECT_EQ(named, 10) << message;
    EXPECT_TRUE(Contains(message, "15 more")) << message;
    EXPECT_TRUE(NamesFolder(message, folder.string())) << message;
    if (c.record) {
      for (const std::string& m : told) EXPECT_NE(m, "File Opened Successfully");
    } else {
      EXPECT_TRUE(Contains(message, kTwoSaves)) << message;
    }
    for (int i = 0; i < 25; ++i) EXPECT_EQ(ReadFile(folder / hidden[i]), "LEFT " + std::to_string(i)) << hidden[i];
    fs::remove(record);
  }
}
