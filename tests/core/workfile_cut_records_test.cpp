// A save record cut short after its save moved files (as a copy, a restore
// or a sync tool can leave it) never costs the statement a file: the next
// Open gives the earlier or the new statement whole, or refuses, says so,
// names the hidden files beside the statement and changes nothing but the
// record.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

// The folder's tree without the lock file that a killed save leaves, nor
// the record.
std::map<std::string, std::string> AllBut(const fs::path& folder, const std::string& record) {
  std::map<std::string, std::string> tree = Tree(folder);
  tree.erase(".stmt.lock");
  tree.erase(fs::path(record).filename().string());
  return tree;
}

// Puts the folder back as `tree` holds it (files only).
void Restore(const fs::path& folder, const std::map<std::string, std::string>& tree) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : tree) WriteAll((folder / name).string(), bytes);
}

// Where a record may be cut: at nothing, after its first byte, and just
// before and just after each of its separators.
std::set<std::size_t> CutPoints(const std::string& record) {
  std::set<std::size_t> cuts{0, 1};
  for (std::size_t at = record.find('\0'); at != std::string::npos; at = record.find('\0', at + 1)) {
    cuts.insert(at);
    cuts.insert(at + 1);
  }
  std::erase_if(cuts, [&record](std::size_t cut) { return cut >= record.size(); });
  return cuts;
}

}  // namespace

// A statement of one quarter, a save of another over it killed at each of
// its renames, and its record then cut at every place that matters. Both
// ways: a third-quarter save over a fourth-quarter statement (header and
// three grid files; the salary file goes), and a fourth-quarter save over a
// third-quarter one (the salary file is new).
TEST(CutRecords, ARecordCutAnywhereNeverCostsAFile) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  const std::string record = workfile::MovingRecordPath(path);
  const std::string earlierName = "ACME  TRADERS", newName = "CHANGED NAME";
  struct Direction {
    const char* earlier;
    const char* later;
  };
  for (const Direction& d : {Direction{"Q4", "Q3"}, Direction{"Q3", "Q4"}}) {
    SCOPED_TRACE(std::string("a ") + d.later + " save over a " + d.earlier + " statement");
    // The two statements as a save writes them.
    std::map<std::string, std::map<std::string, std::string>> sets;
    for (const auto& [name, quarter] : {std::pair{earlierName, d.earlier}, std::pair{newName, d.later}}) {
      const fs::path own = scratch.path / name;
      fs::remove_all(own);
      fs::create_directories(own);
      Save((own / "stmt").string(), name, {"File saved successfully at " + (own / "stmt").string()}, nullptr,
           quarter);
      sets[name] = SetOf(own);
    }
    ASSERT_EQ(sets[earlierName].size(), std::string(d.earlier) == "Q4" ? 4u : 3u);
    ASSERT_EQ(sets[newName].size(), std::string(d.later) == "Q4" ? 4u : 3u);

    int whole = 0, refused = 0, killedAfterMoves = 0;
    for (int move = 1;; ++move) {
      fs::remove_all(folder);
      fs::create_directories(folder);
      Save(path, earlierName, {"File saved successfully at " + path}, nullptr, d.earlier);
      if (!SaveKilledAtMove(path, move, d.later)) break;
      if (!fs::exists(record)) continue;  // killed once its record said the new set was whole
      killedAfterMoves += move > 1;
      std::map<std::string, std::string> killed = Tree(folder);
      killed.erase(".stmt.lock");
      const std::string bytes = killed[".stmt.saving"];
      for (const std::size_t cut : CutPoints(bytes)) {
        SCOPED_TRACE("killed at rename " + std::to_string(move) + ", record cut to " + std::to_string(cut) + " of " +
                     std::to_string(bytes.size()) + " bytes");
        Restore(folder, killed);
        WriteAll(record, bytes.substr(0, cut));
        const std::map<std::string, std::string> before = AllBut(folder, record);
        const auto [told, name] = OpenTold(path);
        if (!told.empty() && told.back() == "File Opened Successfully") {
          ++whole;
          ASSERT_TRUE(name == earlierName || name == newName) << name;
          EXPECT_EQ(SetOf(folder), sets[name]);
          continue;
        }
        // Refused: said, with every hidden file named, and nothing changed but the record.
        ++refused;
        ASSERT_FALSE(told.empty());
        EXPECT_NE(told.front().find(".stmt.saving"), std::string::npos) << told.front();
        for (const auto& [file, content] : before)
          if (file.starts_with(".")) {
            EXPECT_NE(told.front().find(file), std::string::npos) << file << " is not named in: " << told.front();
          }
        EXPECT_EQ(AllBut(folder, record), before);
      }
    }
    EXPECT_GT(killedAfterMoves, 3);
    EXPECT_GT(whole, 0);
    EXPECT_GT(refused, 0);
  }
}

// The end mark is found by its place: in the record of a statement named
// "end", cut right after the name of its first file, that name is no end
// mark. Nothing had moved, so the record is cleared and the statement opens.
TEST(CutRecords, AStatementNamedEndIsNoEndMark) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts";
  fs::create_directories(folder);
  const std::string path = (folder / "end").string();
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  const std::map<std::string, std::string> saved = Tree(folder);
  ASSERT_TRUE(SaveKilledAtMove(path, 1));
  const std::string record = workfile::MovingRecordPath(path);
  const std::string bytes = ReadFile(record);
  // The first field "end" after the magic is the name of the first file.
  const std::size_t name = bytes.find(std::string("\0end\0", 5));
  ASSERT_NE(name, std::string::npos);
  WriteAll(record, bytes.substr(0, name + 5));
  EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  std::map<std::string, std::string> after = Tree(folder);
  after.erase(".end.lock");
  EXPECT_EQ(after, saved);
}
