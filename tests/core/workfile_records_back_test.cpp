// A save record that comes back after its save is over (put back from a
// backup, cut short, or a finished save's record renamed) never costs the
// statement a file: the next Open ends with the earlier or the new statement
// whole, or refuses the record and changes nothing. Never a mixed set, and
// never a file of the statement removed.

#include <gtest/gtest.h>

#include <filesystem>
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

// The folder's tree without the lock file that a killed save leaves.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> tree = Tree(folder);
  tree.erase(".stmt.lock");
  return tree;
}

// The statement of each name as a save writes it, in a folder of its own.
std::map<std::string, std::map<std::string, std::string>> SetsAsSaved(const fs::path& where) {
  std::map<std::string, std::map<std::string, std::string>> sets;
  for (const std::string name : {"ACME  TRADERS", "CHANGED NAME"}) {
    const fs::path folder = where / std::to_string(sets.size());
    fs::create_directories(folder);
    const std::string path = (folder / "stmt").string();
    Save(path, name, {"File saved successfully at " + path});
    sets[name] = SetOf(folder);
  }
  return sets;
}

}  // namespace

// The record of a first save killed at its first rename is kept (copied, as
// a backup keeps it, or moved away); the statement is saved again with the
// same content, and the record put back. Copied, the later save had followed
// it and nothing of the killed save is left: its save reached its new set,
// and the Open keeps it. Moved away, the killed save's temporaries are still
// there beside the later save's files: no file was moved in by that record's
// save, and the Open refuses it, changing nothing.
TEST(RecordsBack, ARecordPutBackAfterALaterSaveOfTheSameContentRemovesNothing) {
  ScratchFolder scratch;
  const auto sets = SetsAsSaved(scratch.path / "as saved");
  const fs::path folder = scratch.path / "stmts", backup = scratch.path / "backup";
  const std::string path = (folder / "stmt").string();
  const std::string record = workfile::MovingRecordPath(path);
  for (const bool copied : {true, false}) {
    SCOPED_TRACE(copied ? "copied" : "moved away");
    fs::remove_all(folder);
    fs::remove_all(backup);
    fs::create_directories(folder);
    fs::create_directories(backup);
    ASSERT_TRUE(SaveKilledAtMove(path, 1));
    ASSERT_TRUE(fs::exists(record));
    const fs::path kept = backup / ".stmt.saving";
    if (copied)
      fs::copy_file(record, kept);
    else
      fs::rename(record, kept);
    Save(path, "CHANGED NAME", {"File saved successfully at " + path});
    // Moved away, the record left the killed save's temporaries behind, which
    // the Open tells of.
    EXPECT_EQ(copied ? Open(path, {"File Opened Successfully"}) : OpenBesideUnrecordedFiles(path), "CHANGED NAME");
    fs::copy_file(kept, record);
    const std::map<std::string, std::string> before = Files(folder);

    const auto [told, opened] = OpenTold(path);
    if (copied) {
      EXPECT_EQ(told, std::vector<std::string>{"File Opened Successfully"});
      EXPECT_EQ(opened, "CHANGED NAME");
      std::map<std::string, std::string> after = before;
      after.erase(".stmt.saving");
      EXPECT_TRUE(Files(folder) == after);
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_TRUE(told.front().starts_with("Beside the statement " + path + " is the hidden file .stmt.saving"))
          << told.front();
      EXPECT_TRUE(Files(folder) == before);
    }
    EXPECT_TRUE(SetOf(folder) == sets.at("CHANGED NAME"));
  }
}

// A save from a to b is killed at its fifth rename, and its record then
// loses the end of its seal, or all of it: the end mark is still there, so
// the record was whole, and a seal that does not check is refused with
// nothing changed, never taken for a save cut short before it was whole.
// The genuine record put back then returns a, whole.
TEST(RecordsBack, ARecordWhoseSealIsCutIsRefused) {
  ScratchFolder scratch;
  const auto sets = SetsAsSaved(scratch.path / "as saved");
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  const std::string record = workfile::MovingRecordPath(path);
  // The seal is 64 digits and a NUL: cut by 20 bytes, by all but its first
  // digit, or whole (the record then ends in the end mark's NUL); or empty.
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
  };
  const Case cases[] = {
      {"cut by 20 bytes", [](const std::string& r) { return r.substr(0, r.size() - 20); }},
      {"cut by 64 bytes", [](const std::string& r) { return r.substr(0, r.size() - 64); }},
      {"cut by 65 bytes", [](const std::string& r) { return r.substr(0, r.size() - 65); }},
      {"an empty seal", [](const std::string& r) { return r.substr(0, r.size() - 65) + '\0'; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    ASSERT_TRUE(SaveKilledAtMove(path, 5));
    const std::string genuine = ReadFile(record);
    ASSERT_TRUE(genuine.ends_with('\0'));
    WriteAll(record, c.spoil(genuine));
    const std::map<std::string, std::string> before = Files(folder);

    const auto [told, opened] = OpenTold(path);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().find("its seal is not that of this user's program"), std::string::npos) << told.front();
    EXPECT_TRUE(Files(folder) == before);

    WriteAll(record, genuine);
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
    EXPECT_TRUE(Files(folder) == sets.at("ACME  TRADERS"));
  }
}

// A save from a to b is killed at the first, second or third removal of the
// earlier files' copies, after its record was renamed to say the new set is
// whole; the record is then renamed back. Every file holds the new content
// and no temporary is left: the save reached b, and the Open keeps it.
TEST(RecordsBack, AFinishedSavesRecordRenamedBackKeepsTheNewSet) {
  ScratchFolder scratch;
  const auto sets = SetsAsSaved(scratch.path / "as saved");
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  for (int removal = 1; removal <= 3; ++removal) {
    SCOPED_TRACE("killed at removal " + std::to_string(removal));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    bool whole = false;
    int removals = 0;
    ASSERT_TRUE(SaveKilledWhen(path, [&](int, const FaultyFiles::Call& call) {
      whole = whole || (call.op == FaultyFiles::Op::Move && call.to == workfile::WholeRecordPath(path));
      return whole && call.op == FaultyFiles::Op::Remove && ++removals == removal;
    }));
    fs::rename(workfile::WholeRecordPath(path), workfile::MovingRecordPath(path));

    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");
    EXPECT_TRUE(Files(folder) == sets.at("CHANGED NAME"));
  }
}
