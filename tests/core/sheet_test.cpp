// The grid stand-in: addressing, column defaults and cell overrides, row
// insertion and deletion, events, observer notifications, the redraw switch
// and the grid's own file, including damaged and hostile files.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "forms/Crc32.h"
#include "forms/Files.h"
#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "InChild.h"

using namespace forms;

namespace {

// Everything a sheet holds, as text, so that two sheets compare in one step.
std::string Dump(const Sheet& s) {
  std::ostringstream out;
  out << "rows " << s.MaxRows() << " cols " << s.MaxCols() << "\n";
  for (int c = 0; c <= s.MaxCols(); ++c)
    out << "col " << c << " lock " << s.ColumnLock(c) << " colour " << s.ColumnBackColor(c) << " list ["
        << s.ColumnComboList(c) << "] hidden " << s.ColHidden(c) << " width " << s.ColWidth(c) << "\n";
  for (int r = 0; r <= s.MaxRows(); ++r)
    for (int c = 0; c <= s.MaxCols(); ++c)
      out << r << "," << c << " [" << s.Text(r, c) << "] " << s.Lock(r, c) << " " << s.BackColor(r, c) << " ["
          << s.ComboList(r, c) << "] " << s.ComboIndex(r, c) << "\n";
  return out.str();
}

struct Recorder : SheetObserver {
  std::vector<std::string> log;
  void BeforeInsertRows(int row, int count) override {
    log.push_back("BeforeInsert " + std::to_string(row) + " " + std::to_string(count));
  }
  void AfterInsertRows() override { log.push_back("AfterInsert"); }
  void BeforeRemoveRows(int row, int count) override {
    log.push_back("BeforeRemove " + std::to_string(row) + " " + std::to_string(count));
  }
  void AfterRemoveRows() override { log.push_back("AfterRemove"); }
  void BeforeReset() override { log.push_back("BeforeReset"); }
  void AfterReset() override { log.push_back("AfterReset"); }
  void CellsChanged(int r1, int c1, int r2, int c2) override {
    log.push_back("Cells " + std::to_string(r1) + " " + std::to_string(c1) + " " + std::to_string(r2) + " " +
                  std::to_string(c2));
  }
  void ColumnsChanged() override { log.push_back("Columns"); }
};

// A sheet with some of everything in it.
void FillSample(Sheet& s) {
  s.SetMaxRows(8);
  s.SetText(0, 1, "Heading");
  s.SetText(1, 1, "note");
  s.SetText(2, 1, "(1)");
  s.SetText(3, 1, "plain");
  s.SetText(3, 2, "tab\there, CR\r LF\n end");
  s.SetText(4, 2, "ünïcødé ₹ 日本");
  s.SetText(5, 4, std::string(300, 'x'));
  s.SetColumnLock(1, true);
  s.SetLock(4, 1, false);
  s.SetLock(6, 3, true);
  s.SetColumnBackColor(2, colours::LockedCell);
  s.SetBackColor(7, 2, colours::LightRed);
  s.SetBackColor(7, 3, colours::DeepSkyBlue);
  s.SetColumnComboList(3, "Yes\tNo\tYes");
  s.SetComboIndex(3, 3, 1);
  s.SetComboIndex(4, 3, 2);  // the second "Yes": kept as chosen
  s.SetComboList(5, 4, "A\t\tB");
  s.SetComboIndex(5, 4, -1);  // empty text, though "" is item 1
  s.SetComboList(6, 3, "");   // a plain cell in a list column
  s.SetText(6, 3, "free");
  s.SetColHidden(4, true);
  s.SetColWidth(2, 17.5);
}

std::string Saved(const Sheet& s) {
  std::ostringstream out;
  std::string error;
  EXPECT_TRUE(s.SaveToStream(out, &error)) << error;
  return out.str();
}

std::string TempPath(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("sheet_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// ---- size and addressing ---------------------------------------------------------

TEST(Sheet, NewSheetHasOnlyItsHeadingRowsAndDefaults) {
  Sheet s("spr", 10);
  EXPECT_EQ(s.MaxRows(), 2);
  EXPECT_EQ(s.MaxCols(), 10);
  EXPECT_EQ(s.DataRowCount(), 0);
  EXPECT_EQ(s.Text(2, 10), "");
  EXPECT_FALSE(s.Lock(1, 1));
  EXPECT_EQ(s.BackColor(1, 1), colours::White);
  EXPECT_EQ(s.ComboList(1, 1), "");
  EXPECT_EQ(s.ComboIndex(1, 1), -1);
  EXPECT_FALSE(s.IsComboCell(1, 1));
  EXPECT_FALSE(s.ColHidden(3));
  EXPECT_DOUBLE_EQ(s.ColWidth(3), 8.43);
}

TEST(Sheet, OutsideTheGridReadsGiveDefaultsAndWritesAreIgnored) {
  Sheet s("spr", 5);
  Recorder rec;
  s.AddObserver(&rec);
  const std::string before = Dump(s);
  for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 1}, {-1, 1}, {0, 6}, {1, -2}, {100, 100}}) {
    s.SetText(r, c, "x");
    s.SetLock(r, c, true);
    s.SetBackColor(r, c, colours::LightRed);
    s.SetComboList(r, c, "a\tb");
    s.SetComboIndex(r, c, 0);
    EXPECT_EQ(s.Text(r, c), "");
    EXPECT_EQ(s.TextView(r, c), "");
    EXPECT_FALSE(s.Lock(r, c));
    EXPECT_EQ(s.BackColor(r, c), colours::White);
    EXPECT_EQ(s.ComboList(r, c), "");
    EXPECT_EQ(s.ComboIndex(r, c), -1);
    EXPECT_TRUE(s.ComboItems(r, c).empty());
  }
  s.SetPosition(7, 2);
  s.SetText("x");
  s.SetLock(true);
  s.SetPosition(Sheet::kAll, 9);
  s.SetText("x");
  s.SetPosition(9, Sheet::kAll);
  s.SetLock(true);
  EXPECT_EQ(Dump(s), before);
  EXPECT_TRUE(rec.log.empty());
  EXPECT_EQ(s.ColumnComboList(9), "");
  EXPECT_FALSE(s.ColumnLock(-3));
  EXPECT_DOUBLE_EQ(s.ColWidth(99), 8.43);
}

TEST(Sheet, TextsKeepEveryByteAndGrowOrShrinkInPlace) {
  Sheet s("spr", 6);
  s.SetMaxRows(4);
  const std::string odd = std::string("nul\0byte", 8) + "\t\r\n₹";
  s.SetText(3, 3, "middle");
  s.SetText(3, 1, "first");
  s.SetText(3, 6, "last");
  s.SetText(3, 3, odd);
  EXPECT_EQ(s.Text(3, 1), "first");
  EXPECT_EQ(s.Text(3, 3), odd);
  EXPECT_EQ(s.Text(3, 6), "last");
  s.SetText(3, 3, "m");
  s.SetText(3, 1, std::string(1000, 'f'));
  EXPECT_EQ(s.Text(3, 3), "m");
  EXPECT_EQ(s.Text(3, 1), std::string(1000, 'f'));
  EXPECT_EQ(s.Text(3, 6), "last");
  EXPECT_EQ(s.Text(3, 2), "");
  // A text taken from the same row without a copy.
  s.SetText(3, 2, s.TextView(3, 6));
  s.SetText(3, 6, s.TextView(3, 1));
  EXPECT_EQ(s.Text(3, 2), "last");
  EXPECT_EQ(s.Text(3, 6), std::string(1000, 'f'));
  for (int c = 0; c <= 6; ++c) s.SetText(3, c, "");
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(s.Text(3, c), "");
  const std::string& bound = s.Text(3, 1);  // binds to the copy, as before
  EXPECT_EQ(bound, "");
}

TEST(Sheet, AddressedCellAndWholeColumnRowOrSheet) {
  Sheet s("spr", 3);
  s.SetMaxRows(5);
  s.SetPosition(4, 2);
  s.SetText("one");
  EXPECT_EQ(s.Text(), "one");
  EXPECT_EQ(s.Text(4, 2), "one");

  s.SetPosition(Sheet::kAll, 1);  // every row of column 1, heading rows too
  s.SetText("col");
  for (int r = 0; r <= 5; ++r) EXPECT_EQ(s.Text(r, 1), "col") << r;
  EXPECT_EQ(s.Text(4, 2), "one");

  s.SetPosition(3, Sheet::kAll);  // every column of row 3, the header column too
  s.SetText("row");
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(s.Text(3, c), "row") << c;
  EXPECT_EQ(s.Text(4, 1), "col");

  s.SetPosition(Sheet::kAll, Sheet::kAll);
  s.SetText("all");
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(s.Text(r, c), "all");

  s.SetPosition(Sheet::kAll, 2);
  s.SetLock(true);
  s.SetBackColor(colours::LockedCell);
  for (int r = 0; r <= 5; ++r) {
    EXPECT_TRUE(s.Lock(r, 2));
    EXPECT_EQ(s.BackColor(r, 2), colours::LockedCell);
    EXPECT_FALSE(s.Lock(r, 1));
  }
  EXPECT_TRUE(s.ColumnLock(2));
  EXPECT_EQ(s.ColumnBackColor(2), colours::LockedCell);

  s.SetPosition(5, Sheet::kAll);
  s.SetLock(true);
  for (int c = 0; c <= 3; ++c) EXPECT_TRUE(s.Lock(5, c));
  EXPECT_FALSE(s.Lock(4, 1));

  s.SetPosition(Sheet::kAll, Sheet::kAll);
  s.SetLock(false);
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 3; ++c) EXPECT_FALSE(s.Lock(r, c));
}

TEST(Sheet, ColumnDefaultsReachNewRowsAndClearCellOverrides) {
  Sheet s("spr", 4);
  s.SetMaxRows(6);
  s.SetLock(4, 1, true);
  s.SetBackColor(5, 1, colours::LightRed);
  EXPECT_TRUE(s.Lock(4, 1));
  EXPECT_FALSE(s.Lock(5, 1));

  s.SetColumnLock(1, false);  // clears the override: every row shows the default
  EXPECT_FALSE(s.Lock(4, 1));
  s.SetColumnLock(1, true);
  s.SetLock(5, 1, false);
  EXPECT_TRUE(s.Lock(4, 1));
  EXPECT_FALSE(s.Lock(5, 1));
  s.SetPosition(Sheet::kAll, 1);
  s.SetLock(true);  // the addressed form does the same
  EXPECT_TRUE(s.Lock(5, 1));

  s.SetPosition(Sheet::kAll, 1);
  s.SetBackColor(colours::LockedCell);
  EXPECT_EQ(s.BackColor(5, 1), colours::LockedCell);

  s.SetMaxRows(8);  // added rows take the defaults
  s.InsertRows(3, 2);
  for (int r = 0; r <= 8; ++r) {
    EXPECT_TRUE(s.Lock(r, 1));
    EXPECT_EQ(s.BackColor(r, 1), colours::LockedCell);
  }
  EXPECT_FALSE(s.Lock(7, 2));
  EXPECT_EQ(s.BackColor(7, 2), colours::White);

  s.SetColumnLock(Sheet::kAll, true);
  for (int c = 0; c <= 4; ++c) EXPECT_TRUE(s.ColumnLock(c));
}

// A block's locks set at once leave the sheet, and its file, as the same
// locks set cell by cell: whatever the columns' own locks and the cells'
// overrides, locks, colours and lists of the cells beside.
TEST(Sheet, LocksOfABlockAreThoseOfEachCellSetAlone) {
  struct Case {
    SelBlock block;
    bool locked;
  };
  const Case cases[] = {
      {{3, 1, 8, 4}, false},   // every data cell open: the locked column 1 keeps one override per row
      {{3, 1, 8, 4}, true},    // every data cell closed
      {{3, 3, 8, 3}, true},    // one column, rows with and without overrides of their own
      {{6, 0, 6, 4}, false},   // one row, the header column too
      {{-5, 2, 20, 9}, true},  // clamped to the grid
      {{0, 1, 2, 4}, false},   // heading rows only
  };
  for (const Case& c : cases) {
    const std::string label = "block " + std::to_string(c.block.row1) + "," + std::to_string(c.block.col1) + " " +
                              std::to_string(c.block.row2) + "," + std::to_string(c.block.col2) + " " +
                              (c.locked ? "locked" : "open");
    Sheet byBlock("spr", 4), byCell("spr", 4);
    for (Sheet* s : {&byBlock, &byCell}) {
      FillSample(*s);
      s->SetLock(3, 2, true);
      s->SetLock(5, 3, true);
      s->SetLock(7, 1, false);
      s->SetBackColor(5, 3, colours::LightRed);
    }
    Recorder recorder;
    byBlock.AddObserver(&recorder);
    byBlock.SetLocks(c.block, c.locked);
    for (int r = c.block.row1; r <= c.block.row2; ++r)
      for (int col = c.block.col1; col <= c.block.col2; ++col) byCell.SetLock(r, col, c.locked);
    EXPECT_EQ(Dump(byBlock), Dump(byCell)) << label;
    EXPECT_EQ(Saved(byBlock), Saved(byCell)) << label;
    EXPECT_EQ(recorder.log.size(), 1u) << label;

    // Set again, nothing changes and no one hears of it.
    recorder.log.clear();
    byBlock.SetLocks(c.block, c.locked);
    EXPECT_EQ(Saved(byBlock), Saved(byCell)) << label;
    EXPECT_TRUE(recorder.log.empty()) << label;
    byBlock.RemoveObserver(&recorder);
  }

  // Columns listed one by one, in any order, past the grid's end too.
  for (const bool locked : {false, true}) {
    Sheet byList("spr", 4), byCell("spr", 4);
    for (Sheet* s : {&byList, &byCell}) {
      FillSample(*s);
      s->SetLock(3, 2, true);
      s->SetLock(5, 3, true);
      s->SetLock(7, 1, false);
    }
    byList.SetLocks(3, 8, {4, 1, 3, 99}, locked);
    for (int r = 3; r <= 8; ++r)
      for (int col : {1, 3, 4}) byCell.SetLock(r, col, locked);
    EXPECT_EQ(Dump(byList), Dump(byCell)) << locked;
    EXPECT_EQ(Saved(byList), Saved(byCell)) << locked;
  }
}

// Every column's lock set at once drops every cell's own lock, as the
// columns set one by one do, and keeps the cells' colours and lists.
TEST(Sheet, LockOfEveryColumnAtOnceIsThatOfEachColumnSetAlone) {
  for (const bool locked : {false, true}) {
    Sheet atOnce("spr", 4), oneByOne("spr", 4);
    for (Sheet* s : {&atOnce, &oneByOne}) {
      FillSample(*s);
      s->SetLock(3, 2, true);
      s->SetLock(5, 3, true);
      s->SetLock(8, 4, true);
      s->SetLock(7, 0, true);
    }
    atOnce.SetColumnLock(Sheet::kAll, locked);
    for (int c = 0; c <= oneByOne.MaxCols(); ++c) oneByOne.SetColumnLock(c, locked);
    EXPECT_EQ(Dump(atOnce), Dump(oneByOne)) << locked;
    EXPECT_EQ(Saved(atOnce), Saved(oneByOne)) << locked;
    for (int r = 0; r <= atOnce.MaxRows(); ++r)
      for (int c = 0; c <= atOnce.MaxCols(); ++c) EXPECT_EQ(atOnce.Lock(r, c), locked) << r << "," << c;
  }
}

// A column's lock or colour set again, after the rows took their own from
// a load or from cell sets since the last time, reaches every row.
TEST(Sheet, ColumnDefaultsSetAgainReachRowsThatTookTheirOwnSince) {
  Sheet saved("spr", 2);
  saved.SetMaxRows(5);
  saved.SetLock(3, 1, true);
  saved.SetBackColor(4, 2, colours::LightRed);
  std::stringstream file;
  ASSERT_TRUE(saved.SaveToStream(file));

  Sheet s("spr", 2);
  s.SetColumnLock(1, false);  // settled before any row holds its own
  s.SetColumnBackColor(2, colours::White);
  ASSERT_TRUE(s.LoadFromStream(file));
  ASSERT_TRUE(s.Lock(3, 1));
  s.SetColumnLock(1, false);
  s.SetColumnBackColor(2, colours::White);
  EXPECT_FALSE(s.Lock(3, 1));
  EXPECT_EQ(s.BackColor(4, 2), colours::White);

  s.SetLock(5, 1, true);
  s.SetBackColor(5, 2, colours::LockedCell);
  s.SetColumnLock(1, false);
  s.SetColumnBackColor(2, colours::White);
  EXPECT_FALSE(s.Lock(5, 1));
  EXPECT_EQ(s.BackColor(5, 2), colours::White);
}

// A grid holds a million data rows besides its heading rows; rows past them
// are refused by a resize and left out by an insert.
TEST(Sheet, HoldsAMillionDataRows) {
  EXPECT_EQ(Sheet::kMaxDataRows, 1'000'000);
  Sheet s("spr", 2);
  s.SetMaxRows(Sheet::kNumberRow + Sheet::kMaxDataRows);
  EXPECT_EQ(s.DataRowCount(), 1'000'000);
  s.SetText(s.MaxRows(), 1, "last");
  s.InsertRows(Sheet::kFirstDataRow, 1);
  EXPECT_EQ(s.DataRowCount(), 1'000'000);
  EXPECT_EQ(s.Text(s.MaxRows(), 1), "last");
  EXPECT_THROW(s.SetMaxRows(s.MaxRows() + 1), RuntimeError);
  EXPECT_EQ(s.DataRowCount(), 1'000'000);

  s.SetMaxRows(Sheet::kNumberRow + 999'999);
  s.InsertRows(s.MaxRows() + 1, 5);
  EXPECT_EQ(s.DataRowCount(), 1'000'000);
}

TEST(Sheet, ListOfAWholeColumnIsStoredOnceAndIndexFollowsText) {
  Sheet s("spr", 3);
  s.SetMaxRows(6);
  s.SetPosition(Sheet::kAll, 2);
  s.SetComboList("Yes\tNo\tMaybe");
  // One list for the column: every row hands out the same string.
  EXPECT_EQ(&s.ComboList(3, 2), &s.ComboList(6, 2));
  EXPECT_EQ(&s.ComboList(3, 2), &s.ColumnComboList(2));
  EXPECT_TRUE(s.IsComboCell(0, 2));
  EXPECT_EQ(s.ComboItems(4, 2), (std::vector<std::string>{"Yes", "No", "Maybe"}));

  s.SetComboIndex(3, 2, 1);
  EXPECT_EQ(s.Text(3, 2), "No");
  EXPECT_EQ(s.ComboIndex(3, 2), 1);
  s.SetText(3, 2, "Maybe");
  EXPECT_EQ(s.ComboIndex(3, 2), 2);
  s.SetText(3, 2, "maybe");  // exact match only
  EXPECT_EQ(s.ComboIndex(3, 2), -1);
  EXPECT_EQ(s.Text(3, 2), "maybe");
  s.SetComboIndex(3, 2, -1);
  EXPECT_EQ(s.Text(3, 2), "");
  EXPECT_EQ(s.ComboIndex(3, 2), -1);
  s.SetComboIndex(3, 2, 7);  // not an item: ignored
  s.SetComboIndex(3, 2, -2);
  EXPECT_EQ(s.Text(3, 2), "");
  s.SetComboIndex(3, 1, 0);  // a plain cell: ignored
  EXPECT_EQ(s.Text(3, 1), "");
  EXPECT_EQ(s.ComboIndex(3, 1), -1);

  s.SetPosition(Sheet::kAll, 2);
  s.SetComboIndex(0);
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(s.Text(r, 2), "Yes");
}

// Choosing an item tells the views of a change exactly when the cell's text
// or its chosen item changes, whatever the cell chose before.
TEST(Sheet, ChoosingAnItemReportsAChangeOnlyWhenTheCellChanges) {
  struct Case {
    const char* what;
    std::string list;
    int before;  // chosen first (-2: the empty cell as it starts)
    int after;
    bool changed;
  };
  const Case cases[] = {
      {"the first item of an empty cell", "A\tB\tA", -2, 0, true},
      {"none on an empty cell", "A\tB", -2, -1, false},
      {"the same item again", "A\tB\tA", 1, 1, false},
      {"another item", "A\tB\tA", 0, 1, true},
      {"the later of two equal items", "A\tB\tA", 0, 2, true},
      {"the earlier of two equal items", "A\tB\tA", 2, 0, true},
      {"the later equal item again", "A\tB\tA", 2, 2, false},
      {"none where the empty item was chosen", "A\t\tB", 1, -1, true},
      {"the empty item where none was chosen", "A\t\tB", -1, 1, true},
      {"none again where the list has an empty item", "A\t\tB", -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet s("spr", 2);
    s.SetMaxRows(3);
    s.SetColumnComboList(1, c.list);
    if (c.before != -2) s.SetComboIndex(3, 1, c.before);
    Recorder rec;
    s.AddObserver(&rec);
    s.SetComboIndex(3, 1, c.after);
    EXPECT_EQ(rec.log, c.changed ? std::vector<std::string>{"Cells 3 1 3 1"} : std::vector<std::string>{});
    EXPECT_EQ(s.ComboIndex(3, 1), c.after);
    s.RemoveObserver(&rec);
  }
}

TEST(Sheet, DuplicateItemsKeepTheChosenOne) {
  Sheet s("spr", 2);
  s.SetMaxRows(3);
  s.SetColumnComboList(1, "A\tB\tA");
  s.SetComboIndex(3, 1, 2);
  EXPECT_EQ(s.Text(3, 1), "A");
  EXPECT_EQ(s.ComboIndex(3, 1), 2);
  s.SetText(3, 1, "A");  // the same text keeps the chosen item
  EXPECT_EQ(s.ComboIndex(3, 1), 2);
  s.SetText(3, 1, "B");
  s.SetText(3, 1, "A");
  EXPECT_EQ(s.ComboIndex(3, 1), 0);
}

TEST(Sheet, NoSelectionOnAnEmptyItemEndsWithAnotherText) {
  // "" is an item too, yet index -1 was chosen; a text set later selects
  // the item it names, the first one included.
  Sheet s("spr", 2);
  s.SetMaxRows(3);
  s.SetColumnComboList(1, "A\tB\t");
  s.SetComboIndex(3, 1, -1);
  s.SetText(3, 1, "");
  EXPECT_EQ(s.ComboIndex(3, 1), -1);
  s.SetText(3, 1, "A");
  EXPECT_EQ(s.ComboIndex(3, 1), 0);
  s.SetText(3, 1, "");
  EXPECT_EQ(s.ComboIndex(3, 1), 2);
}

TEST(Sheet, WritingTextsOfAListColumnDoesNotWalkTheList) {
  // A column whose list holds every challan serial is written row after
  // row by an import: the list is read only when a cell is asked its item.
  Sheet s("spr", 1);
  std::string list;
  for (int i = 1; i <= 1000; ++i) list += std::to_string(i) + "\t";
  s.SetColumnComboList(1, list);
  s.SetMaxRows(2 + 1000);
  const std::uint64_t before = ItemListWalks();
  for (int r = Sheet::kFirstDataRow; r <= s.MaxRows(); ++r) s.SetText(r, 1, std::to_string(r - 2));
  EXPECT_EQ(ItemListWalks() - before, 0u);
  EXPECT_EQ(s.ComboIndex(s.MaxRows(), 1), 999);
}

// Setting a column's list drops the rows' own lists and kept selections of
// that column every time, however often lists are set in between.
TEST(Sheet, EachColumnListDropsTheRowsOwnListsAndSelections) {
  Sheet s("spr", 2);
  s.SetMaxRows(5);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    s.SetColumnComboList(1, "a\tb");
    s.SetColumnComboList(1, "a\tb\ta");  // nothing of the rows' own in between
    if (round % 2 == 0) {
      s.SetComboList(4, 1, "x\ty");
      s.SetColumnComboList(1, "a\tb\ta\tc");
      EXPECT_EQ(s.ComboList(4, 1), "a\tb\ta\tc");
    } else {
      s.SetComboIndex(3, 1, 2);  // the later "a": kept apart from the text
      ASSERT_EQ(s.ComboIndex(3, 1), 2);
      s.SetColumnComboList(1, "a\tb\ta\tc");
      EXPECT_EQ(s.ComboIndex(3, 1), 0);
    }
  }
}

TEST(Sheet, CellListOverridesTheColumnList) {
  Sheet s("spr", 2);
  s.SetMaxRows(5);
  s.SetColumnComboList(1, "a\tb");
  s.SetComboList(4, 1, "x\ty\tz");
  s.SetComboList(5, 1, "");
  s.SetText(4, 1, "z");
  EXPECT_EQ(s.ComboIndex(4, 1), 2);
  EXPECT_EQ(s.ComboItems(3, 1), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(s.IsComboCell(5, 1));
  s.SetPosition(4, 1);
  EXPECT_EQ(s.ComboList(), "x\ty\tz");
  EXPECT_EQ(s.ComboIndex(), 2);
  s.SetComboIndex(0);
  EXPECT_EQ(s.Text(), "x");
  s.SetColumnComboList(1, "a\tb\tx");  // a column list clears the cells' own lists
  EXPECT_EQ(s.ComboList(4, 1), "a\tb\tx");
  EXPECT_EQ(s.ComboIndex(4, 1), 2);
  EXPECT_TRUE(s.IsComboCell(5, 1));
}

TEST(Sheet, CellsWithTheSameOwnListStayApart) {
  // Equal lists are kept once; each cell still changes its own alone.
  Sheet s("spr", 2);
  s.SetMaxRows(5);
  for (int r = 3; r <= 5; ++r) s.SetComboList(r, 1, "Update\tPAN Update");
  s.SetComboList(4, 1, "Delete");
  s.SetComboIndex(5, 1, 1);
  s.SetComboList(3, 2, "Update\tPAN Update");
  EXPECT_EQ(s.ComboList(3, 1), "Update\tPAN Update");
  EXPECT_EQ(s.ComboList(4, 1), "Delete");
  EXPECT_EQ(s.Text(5, 1), "PAN Update");
  EXPECT_EQ(s.ComboIndex(3, 1), -1);
  EXPECT_EQ(s.ComboList(3, 2), "Update\tPAN Update");
  s.SetMaxCols(1);  // the cells of a dropped column go, the others keep theirs
  s.SetMaxCols(2);
  EXPECT_EQ(s.ComboList(3, 2), "");
  EXPECT_EQ(s.ComboList(5, 1), "Update\tPAN Update");
  s.SetColumnComboList(1, "a");  // a column list clears the cells' own
  EXPECT_EQ(s.ComboList(4, 1), "a");
}

// ---- rows ------------------------------------------------------------------------

namespace {
// Rows 3..2+n, each marked in column 1 with its number, with a lock, colour
// and list on some of them.
void Numbered(Sheet& s, int n) {
  s.SetMaxRows(2 + n);
  for (int i = 1; i <= n; ++i) {
    s.SetText(2 + i, 1, "r" + std::to_string(i));
    if (i % 3 == 0) s.SetLock(2 + i, 2, true);
    if (i % 4 == 0) s.SetBackColor(2 + i, 1, colours::LightRed);
    if (i % 5 == 0) {
      s.SetComboList(2 + i, 3, "p\tq");
      s.SetComboIndex(2 + i, 3, 1);
    }
  }
}
void ExpectRow(const Sheet& s, int row, int i) {
  SCOPED_TRACE("row " + std::to_string(row) + " numbered " + std::to_string(i));
  EXPECT_EQ(s.Text(row, 1), "r" + std::to_string(i));
  EXPECT_EQ(s.Lock(row, 2), i % 3 == 0);
  EXPECT_EQ(s.BackColor(row, 1), i % 4 == 0 ? colours::LightRed : colours::White);
  EXPECT_EQ(s.ComboList(row, 3), i % 5 == 0 ? "p\tq" : "");
  EXPECT_EQ(s.ComboIndex(row, 3), i % 5 == 0 ? 1 : -1);
  EXPECT_EQ(s.Text(row, 3), i % 5 == 0 ? "q" : "");
}
void ExpectEmptyRow(const Sheet& s, int row) {
  SCOPED_TRACE("empty row " + std::to_string(row));
  for (int c = 0; c <= s.MaxCols(); ++c) {
    EXPECT_EQ(s.Text(row, c), "");
    EXPECT_EQ(s.Lock(row, c), s.ColumnLock(c));
    EXPECT_EQ(s.BackColor(row, c), s.ColumnBackColor(c));
    EXPECT_EQ(s.ComboList(row, c), s.ColumnComboList(c));
  }
}
}  // namespace

TEST(Sheet, InsertRowsAtStartMiddleAndEndMovesEverything) {
  struct Case {
    int at, count;
  };
  for (Case k : {Case{3, 1}, Case{3, 25}, Case{10, 1}, Case{10, 40}, Case{23, 1}, Case{23, 7}, Case{1, 2}}) {
    SCOPED_TRACE("insert " + std::to_string(k.count) + " at " + std::to_string(k.at));
    Sheet s("spr", 4);
    s.SetColumnLock(4, true);
    Numbered(s, 20);
    s.InsertRows(k.at, k.count);
    ASSERT_EQ(s.MaxRows(), 22 + k.count);
    for (int r = 3; r <= s.MaxRows(); ++r) {
      if (r >= k.at && r < k.at + k.count) {
        ExpectEmptyRow(s, r);
        EXPECT_TRUE(s.Lock(r, 4));
      } else if (r >= 3 + (k.at < 3 ? k.count : 0)) {
        int i = r < k.at ? r - 2 : r - 2 - k.count;
        ExpectRow(s, r, i);
      }
    }
  }
}

TEST(Sheet, InsertRowsOutsideTheRangeIsIgnored) {
  Sheet s("spr", 2);
  Numbered(s, 3);
  const std::string before = Dump(s);
  s.InsertRows(0, 1);
  s.InsertRows(7, 1);
  s.InsertRows(3, 0);
  s.InsertRows(3, -4);
  EXPECT_EQ(Dump(s), before);
}

TEST(Sheet, DeleteRowsAtStartMiddleAndEndMovesEverything) {
  struct Case {
    int at, count;
  };
  for (Case k : {Case{3, 1}, Case{3, 12}, Case{9, 1}, Case{9, 6}, Case{22, 1}, Case{18, 100}}) {
    SCOPED_TRACE("delete " + std::to_string(k.count) + " at " + std::to_string(k.at));
    Sheet s("spr", 4);
    Numbered(s, 20);
    int removed = std::min(k.count, 22 - k.at + 1);
    s.DeleteRows(k.at, k.count);
    ASSERT_EQ(s.MaxRows(), 22 - removed);
    for (int r = 3; r <= s.MaxRows(); ++r) ExpectRow(s, r, r < k.at ? r - 2 : r - 2 + removed);
  }
}

TEST(Sheet, DeleteRowsKeepsTheHeadingRows) {
  Sheet s("spr", 2);
  Numbered(s, 3);
  s.SetText(0, 1, "Head");
  s.DeleteRows(1, 100);
  EXPECT_EQ(s.MaxRows(), 2);
  EXPECT_EQ(s.Text(0, 1), "Head");
  s.DeleteRows(1, 1);
  EXPECT_EQ(s.MaxRows(), 2);
}

TEST(Sheet, ClearDataRowsLeavesTheHeadingsInOneCall) {
  Sheet s("spr", 3);
  s.SetText(0, 1, "Head");
  s.SetText(2, 1, "(1)");
  Numbered(s, 50);
  Recorder rec;
  s.AddObserver(&rec);
  s.ClearDataRows();
  EXPECT_EQ(s.MaxRows(), 2);
  EXPECT_EQ(s.Text(0, 1), "Head");
  EXPECT_EQ(s.Text(2, 1), "(1)");
  EXPECT_EQ(rec.log, (std::vector<std::string>{"BeforeReset", "AfterReset"}));
  s.SetMaxRows(5);  // the old rows do not come back
  for (int r = 3; r <= 5; ++r) ExpectEmptyRow(s, r);
  rec.log.clear();
  s.SetMaxRows(2);
  s.ClearDataRows();
  EXPECT_EQ(rec.log, (std::vector<std::string>{"BeforeReset", "AfterReset"}));
}

TEST(Sheet, MaxRowsAndMaxColsGrowEmptyAndShrinkFromTheEnd) {
  Sheet s("spr", 5);
  Numbered(s, 4);
  s.SetText(4, 5, "last column");
  s.SetLock(4, 5, true);
  s.SetComboList(4, 4, "u\tv");
  s.SetMaxRows(4);
  EXPECT_EQ(s.MaxRows(), 4);
  ExpectRow(s, 4, 2);
  s.SetMaxRows(1);  // never below the heading rows
  EXPECT_EQ(s.MaxRows(), 2);

  // Past the grid's limit: refused, not cut down to the limit.
  Recorder rec;
  s.AddObserver(&rec);
  try {
    s.SetMaxRows(Sheet::kMaxRowLimit + 1);
    ADD_FAILURE() << "more rows than the grid holds were taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errors::InvalidPropertyValue);
    EXPECT_EQ(e.Description(), "A grid cannot have 1000001 data rows: it holds at most 1000000.");
  }
  EXPECT_EQ(s.MaxRows(), 2);
  EXPECT_TRUE(rec.log.empty());
  s.RemoveObserver(&rec);

  Sheet t("spr", 5);
  t.SetMaxRows(4);
  t.SetText(4, 5, "last column");
  t.SetText(4, 3, "three");
  t.SetLock(4, 5, true);
  t.SetComboList(4, 4, "u\tv");
  t.SetMaxCols(3);
  EXPECT_EQ(t.MaxCols(), 3);
  EXPECT_EQ(t.Text(4, 3), "three");
  EXPECT_EQ(t.Text(4, 5), "");
  t.SetMaxCols(5);
  EXPECT_EQ(t.Text(4, 5), "");
  EXPECT_FALSE(t.Lock(4, 5));
  EXPECT_EQ(t.ComboList(4, 4), "");
  t.SetText(4, 5, "again");
  EXPECT_EQ(t.Text(4, 5), "again");
  EXPECT_EQ(t.Text(4, 3), "three");
}

TEST(Sheet, HiddenColumnsAndWidths) {
  Sheet s("spr", 4);
  Recorder rec;
  s.AddObserver(&rec);
  s.SetColHidden(2, true);
  s.SetColHidden(2, true);  // nothing new
  s.SetColWidth(3, 20.25);
  s.SetColWidth(3, -1);  // not a width
  s.SetColHidden(9, true);
  s.SetColHidden(2147483647, true);
  s.SetColWidth(2147483647, 3);
  EXPECT_TRUE(s.ColHidden(2));
  EXPECT_FALSE(s.ColHidden(3));
  EXPECT_DOUBLE_EQ(s.ColWidth(3), 20.25);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Columns", "Columns"}));
  s.SetColHidden(Sheet::kAll, true);
  for (int c = 0; c <= 4; ++c) EXPECT_TRUE(s.ColHidden(c));
}

// ---- events ----------------------------------------------------------------------

TEST(Sheet, UserEditRaisesChangeUnlessTheCellIsLocked) {
  Sheet s("spr", 3);
  s.SetMaxRows(4);
  std::vector<std::string> events;
  s.Change.Connect([&](int col, int row) {
    events.push_back("Change " + std::to_string(col) + "," + std::to_string(row));
  });
  EXPECT_TRUE(s.UserEdit(4, 2, "typed"));
  EXPECT_EQ(s.Text(4, 2), "typed");
  EXPECT_EQ(s.ActiveRow(), 4);
  EXPECT_EQ(s.ActiveCol(), 2);
  s.SetLock(3, 1, true);
  EXPECT_FALSE(s.UserEdit(3, 1, "no"));
  EXPECT_EQ(s.Text(3, 1), "");
  EXPECT_FALSE(s.UserEdit(9, 1, "outside"));
  EXPECT_EQ(events, (std::vector<std::string>{"Change 2,4"}));
}

TEST(Sheet, UserPickItemRaisesComboSelChangeThenChange) {
  Sheet s("spr", 3);
  s.SetMaxRows(4);
  s.SetColumnComboList(2, "Yes\tNo");
  std::vector<std::string> events;
  s.ComboSelChange.Connect([&](int col, int row) {
    events.push_back("ComboSelChange " + std::to_string(col) + "," + std::to_string(row) + " " + s.Text(row, col));
  });
  s.Change.Connect([&](int col, int row) {
    events.push_back("Change " + std::to_string(col) + "," + std::to_string(row));
  });
  EXPECT_TRUE(s.UserPickItem(3, 2, 1));
  EXPECT_EQ(s.ComboIndex(3, 2), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"ComboSelChange 2,3 No", "Change 2,3"}));
  events.clear();
  EXPECT_FALSE(s.UserPickItem(3, 1, 0));  // a plain cell
  EXPECT_FALSE(s.UserPickItem(3, 2, 5));  // not an item
  s.SetLock(4, 2, true);
  EXPECT_FALSE(s.UserPickItem(4, 2, 0));
  EXPECT_EQ(s.Text(4, 2), "");
  EXPECT_TRUE(events.empty());
}

TEST(Sheet, ClickIsRaisedOnLockedCellsToo) {
  Sheet s("spr", 3);
  s.SetMaxRows(4);
  s.SetColumnLock(Sheet::kAll, true);
  std::vector<std::pair<int, int>> clicks;
  s.Click.Connect([&](int col, int row) { clicks.emplace_back(col, row); });
  s.UserClick(4, 3);
  s.UserClick(0, 1);
  s.UserClick(5, 1);  // outside
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 4}, {1, 0}}));
  EXPECT_EQ(s.ActiveRow(), 0);
  EXPECT_EQ(s.ActiveCol(), 1);
}

TEST(Sheet, TextTipFetchStartsFromDefaults) {
  Sheet s("spr", 3);
  s.SetMaxRows(4);
  std::string tip = "stale";
  EXPECT_FALSE(s.UserFetchTip(3, 1, tip));  // no handler
  EXPECT_EQ(tip, "");
  s.TextTipFetch.Connect([&](int col, int row, int& multiLine, long& tipWidth, std::string& text, bool& show) {
    EXPECT_EQ(multiLine, 0);
    EXPECT_EQ(tipWidth, 0);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(show);
    if (col == 2) {
      text = "tip of row " + std::to_string(row);
      show = true;
    }
  });
  EXPECT_TRUE(s.UserFetchTip(4, 2, tip));
  EXPECT_EQ(tip, "tip of row 4");
  EXPECT_FALSE(s.UserFetchTip(4, 1, tip));
  EXPECT_EQ(tip, "");
}

TEST(Sheet, ChangesFromCodeRaiseNoEvents) {
  Sheet s("spr", 3);
  int events = 0;
  s.Change.Connect([&](int, int) { ++events; });
  s.Click.Connect([&](int, int) { ++events; });
  s.ComboSelChange.Connect([&](int, int) { ++events; });
  s.SetMaxRows(5);
  s.SetColumnComboList(1, "a\tb");
  s.SetText(3, 1, "a");
  s.SetComboIndex(4, 1, 1);
  s.SetPosition(Sheet::kAll, 2);
  s.SetText("x");
  s.SetActiveCell(4, 2);
  s.InsertRows(3, 2);
  s.DeleteRows(3, 1);
  EXPECT_EQ(events, 0);
}

// ---- observers and redraw ---------------------------------------------------------

TEST(Sheet, ObserversHearShapeChangesInPairsAndCellRanges) {
  Sheet s("spr", 4);
  Recorder rec;
  s.AddObserver(&rec);
  s.SetMaxRows(10);
  s.InsertRows(4, 3);
  s.DeleteRows(5, 2);
  s.SetMaxCols(6);
  s.SetText(3, 2, "x");
  s.SetText(3, 2, "x");  // no change, nothing sent
  s.SetLock(3, 2, true);
  s.SetPosition(Sheet::kAll, 3);
  s.SetBackColor(colours::LightRed);
  s.SetPosition(4, Sheet::kAll);
  s.SetText("row");
  s.SetPosition(Sheet::kAll, Sheet::kAll);
  s.SetLock(false);
  s.SetColumnComboList(2, "a");
  EXPECT_EQ(rec.log, (std::vector<std::string>{
                         "BeforeReset", "AfterReset",                      // SetMaxRows
                         "BeforeInsert 4 3", "AfterInsert",                // InsertRows
                         "BeforeRemove 5 2", "AfterRemove",                // DeleteRows
                         "BeforeReset", "AfterReset",                      // SetMaxCols
                         "Cells 3 2 3 2", "Cells 3 2 3 2",                 // text, lock
                         "Cells 0 3 11 3", "Cells 4 0 4 6", "Cells 0 0 11 6", "Cells 0 2 11 2"}));
  rec.log.clear();
  s.DeleteRows(11, 5);  // clamped to the last row
  EXPECT_EQ(rec.log, (std::vector<std::string>{"BeforeRemove 11 1", "AfterRemove"}));
  rec.log.clear();
  s.RemoveObserver(&rec);
  s.SetText(3, 3, "unheard");
  EXPECT_TRUE(rec.log.empty());
}

TEST(Sheet, RedrawOffHoldsCellChangesUntilItIsOnAgain) {
  Sheet s("spr", 4);
  s.SetMaxRows(6);
  Recorder rec;
  s.AddObserver(&rec);
  s.SetRedraw(false);
  EXPECT_FALSE(s.Redraw());
  for (int r = 3; r <= 6; ++r) s.SetText(r, 1, "x");
  s.SetLock(3, 3, true);
  s.InsertRows(4, 1);  // shape changes are always told
  EXPECT_EQ(rec.log, (std::vector<std::string>{"BeforeInsert 4 1", "AfterInsert"}));
  rec.log.clear();
  s.SetRedraw(true);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Cells 0 0 7 4"}));
  rec.log.clear();
  s.SetRedraw(true);
  EXPECT_TRUE(rec.log.empty());
}

// The lists' version moves with every change of a column's or a cell's item
// list, and with a load, and with nothing else.
TEST(Sheet, ListsVersionMovesWithTheListsOnly) {
  Sheet s("spr", 4);
  s.SetMaxRows(10);
  std::uint64_t seen = s.ListsVersion();
  auto moved = [&] {
    const std::uint64_t now = s.ListsVersion();
    return std::exchange(seen, now) != now;
  };
  s.SetText(4, 1, "text");
  s.SetLock(4, 2, true);
  s.SetBackColor(4, 3, 0x123456);
  s.SetColumnLock(1, true);
  s.InsertRows(5, 2);
  EXPECT_FALSE(moved()) << "texts, locks, colours and rows";
  s.SetColumnComboList(2, "a\tb");
  EXPECT_TRUE(moved()) << "a column's list";
  s.SetColumnComboList(2, "a\tb");
  EXPECT_FALSE(moved()) << "the same column list again";
  s.SetComboList(6, 3, "x\ty");
  EXPECT_TRUE(moved()) << "a cell's own list";
  s.SetComboList(6, 3, "x\ty");
  s.SetComboIndex(6, 3, 1);
  EXPECT_FALSE(moved()) << "the same cell list again, and an item chosen";
  s.SetColumnComboList(3, "");
  EXPECT_TRUE(moved()) << "a column list that drops the cells' own";
  std::istringstream in(Saved(s));
  ASSERT_TRUE(s.LoadFromStream(in));
  EXPECT_TRUE(moved()) << "a load";
}

// A cell holds up to Sheet::kMaxCellText bytes of text (256 MiB), which its
// grid file keeps and loads again; a longer text is refused and the cell
// keeps what it had, so that the grid never holds what its file could not.
TEST(Sheet, ACellHoldsTextUpToItsLimit) {
  Sheet s("spr", 3);
  s.SetMaxRows(3);
  s.SetText(3, 2, std::string(Sheet::kMaxCellText, 'x'));
  EXPECT_EQ(s.Text(3, 2).size(), Sheet::kMaxCellText);
  try {
    s.SetText(3, 2, std::string(Sheet::kMaxCellText + 1, 'y'));
    ADD_FAILURE() << "a text past the limit was taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errors::Overflow);
  }
  EXPECT_EQ(s.Text(3, 2).size(), Sheet::kMaxCellText);
  EXPECT_EQ(s.Text(3, 2).find_first_not_of('x'), std::string::npos);
  std::stringstream file;
  ASSERT_TRUE(s.SaveToStream(file));
  Sheet t("spr", 1);
  std::string error;
  ASSERT_TRUE(t.LoadFromStream(file, &error)) << error;
  EXPECT_TRUE(t.Text(3, 2) == s.Text(3, 2));
}

// Redraw back on tells the smallest block that holds the cells changed while
// it was off (a view repaints and measures only those), and nothing when
// none changed.
TEST(Sheet, RedrawBackOnTellsOnlyTheCellsChangedMeanwhile) {
  Sheet s("spr", 6);
  s.SetMaxRows(100);
  Recorder rec;
  s.AddObserver(&rec);
  s.SetRedraw(false);
  s.SetRedraw(true);
  EXPECT_TRUE(rec.log.empty());
  s.SetRedraw(false);
  s.SetText(40, 2, "x");
  s.SetLock(45, 5, true);
  s.SetComboList(42, 3, "a\tb");
  s.SetRedraw(true);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Cells 40 2 45 5"}));
}

// ---- finding rows by a column's text -------------------------------------------------

TEST(Sheet, FindRowsGivesFirstAndLastAndFollowsEveryKindOfChange) {
  Sheet s("spr", 4);
  s.SetMaxRows(6);
  int r = Sheet::kFirstDataRow;
  for (const char* serial : {"1", "2", "1", "10"}) s.SetText(r++, 1, serial);
  s.SetText(Sheet::kNumberRow, 1, "1");  // heading rows are never found
  EXPECT_EQ(s.FindRows(1, "1").first, 3);
  EXPECT_EQ(s.FindRows(1, "1").last, 5);
  EXPECT_EQ(s.FindRows(1, "10").first, 6);
  EXPECT_EQ(s.FindRows(1, "01").first, 0);   // the comparison is exact
  EXPECT_EQ(s.FindRows(1, "1 ").last, 0);

  s.SetText(5, 1, "3");  // a cell
  EXPECT_EQ(s.FindRows(1, "1").last, 3);
  EXPECT_EQ(s.FindRows(1, "3").first, 5);
  s.InsertRows(3, 1);  // the shape
  EXPECT_EQ(s.FindRows(1, "1").first, 4);
  s.DeleteRows(3, 2);
  EXPECT_EQ(s.FindRows(1, "1").first, 0);
  EXPECT_EQ(s.FindRows(1, "2").first, 3);
  s.SetComboList(3, 1, "2\t7");  // a pick from code changes the text too
  s.SetComboIndex(3, 1, 1);
  EXPECT_EQ(s.FindRows(1, "7").first, 3);
  s.SetPosition(Sheet::kAll, 1);  // a whole column
  s.SetText("9");
  EXPECT_EQ(s.FindRows(1, "9").last, s.MaxRows());
  s.SetText(4, 2, "9");  // another column leaves this one's index as it was
  EXPECT_EQ(s.FindRows(2, "9").first, 4);
  EXPECT_EQ(s.FindRows(1, "9").first, 3);
  s.ClearDataRows();
  EXPECT_EQ(s.FindRows(1, "9").first, 0);
  EXPECT_EQ(s.FindRows(7, "9").first, 0);  // outside the sheet
}

// The index follows single cells and rows added at the end without being
// rebuilt: after every step of a long mixed run it agrees with a plain scan.
TEST(Sheet, FindRowsAgreesWithAScanThroughCellChangesAndAddedRows) {
  Sheet s("spr", 2);
  s.SetMaxRows(8);
  const std::vector<std::string> texts = {"", "1", "2", "3", "10"};
  auto scan = [&s](const std::string& text) {
    Sheet::FoundRows f;
    for (int r = Sheet::kFirstDataRow; r <= s.MaxRows(); ++r)
      if (s.Text(r, 1) == text) {
        if (f.first == 0) f.first = r;
        f.last = r;
      }
    return f;
  };
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 600; ++step) {
    const unsigned what = next(10);
    if (what == 0) {
      s.SetMaxRows(s.MaxRows() + 1 + static_cast<int>(next(3)));  // rows added at the end
    } else if (what == 1 && s.MaxRows() > 6) {
      s.SetMaxRows(s.MaxRows() - 1);
    } else {
      const int row = Sheet::kFirstDataRow + static_cast<int>(next(static_cast<unsigned>(s.DataRowCount())));
      s.SetText(row, 1, texts[next(static_cast<unsigned>(texts.size()))]);
    }
    for (const std::string& text : texts) {
      const Sheet::FoundRows found = s.FindRows(1, text);
      const Sheet::FoundRows expected = scan(text);
      ASSERT_EQ(found.first, expected.first) << "step " << step << " text \"" << text << "\"";
      ASSERT_EQ(found.last, expected.last) << "step " << step << " text \"" << text << "\"";
    }
  }
}

TEST(Sheet, FindRowsFollowsALoad) {
  Sheet saved("spr", 2);
  saved.SetMaxRows(4);
  saved.SetText(4, 1, "5");
  std::stringstream file;
  ASSERT_TRUE(saved.SaveToStream(file));
  Sheet s("spr", 2);
  s.SetMaxRows(4);
  s.SetText(3, 1, "5");
  EXPECT_EQ(s.FindRows(1, "5").first, 3);
  ASSERT_TRUE(s.LoadFromStream(file));
  EXPECT_EQ(s.FindRows(1, "5").first, 4);
}

// ---- the file ----------------------------------------------------------------------

TEST(SheetFile, RoundTripThroughAStream) {
  Sheet s("spr", 5);
  FillSample(s);
  const std::string bytes = Saved(s);
  ASSERT_EQ(bytes.substr(0, 8), "KEPSHEET");

  Sheet t("other", 2);
  t.SetMaxRows(40);
  t.SetText(30, 1, "old");
  Recorder rec;
  t.AddObserver(&rec);
  std::istringstream in(bytes);
  std::string error;
  ASSERT_TRUE(t.LoadFromStream(in, &error)) << error;
  EXPECT_EQ(Dump(t), Dump(s));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"BeforeReset", "AfterReset"}));
  EXPECT_EQ(t.ComboIndex(4, 3), 2);
  EXPECT_EQ(t.ComboIndex(5, 4), -1);
  EXPECT_EQ(t.Text(3, 2), "tab\there, CR\r LF\n end");
  // Saving what was loaded gives the same bytes.
  EXPECT_EQ(Saved(t), bytes);
}

TEST(SheetFile, RoundTripOfAnEmptySheetAndAfterEdits) {
  Sheet s("spr", 0);
  Sheet t("spr", 7);
  std::istringstream in(Saved(s));
  ASSERT_TRUE(t.LoadFromStream(in));
  EXPECT_EQ(Dump(t), Dump(s));
  // A loaded sheet goes on working as any other.
  t.SetMaxCols(3);
  Numbered(t, 10);
  t.InsertRows(5, 2);
  t.SetText(5, 3, "new");
  std::istringstream again(Saved(t));
  Sheet u("spr", 1);
  ASSERT_TRUE(u.LoadFromStream(again));
  EXPECT_EQ(Dump(u), Dump(t));
}

namespace {
// A stream that cannot tell its length or seek.
class OneWayBuf : public std::streambuf {
 public:
  explicit OneWayBuf(const std::string& s) : data_(s) {}

 protected:
  int_type underflow() override {
    if (pos_ >= data_.size()) return traits_type::eof();
    ch_ = data_[pos_++];
    setg(&ch_, &ch_, &ch_ + 1);
    return traits_type::to_int_type(ch_);
  }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  char ch_ = 0;
};
}  // namespace

TEST(SheetFile, LoadsFromAStreamThatCannotSeek) {
  Sheet s("spr", 5);
  FillSample(s);
  OneWayBuf buf(Saved(s));
  std::istream in(&buf);
  Sheet t("spr", 1);
  std::string error;
  ASSERT_TRUE(t.LoadFromStream(in, &error)) << error;
  EXPECT_EQ(Dump(t), Dump(s));

  OneWayBuf cut(Saved(s).substr(0, 100));
  std::istream in2(&cut);
  EXPECT_FALSE(t.LoadFromStream(in2, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Dump(t), Dump(s));
}

TEST(SheetFile, RoundTripThroughAFileReplacesTheOldOneWhole) {
  const std::string path = TempPath("grid.ss3");
  {
    std::ofstream old(path, std::ios::binary);
    old << "an older file";
  }
  Sheet s("spr", 5);
  FillSample(s);
  std::string error;
  ASSERT_TRUE(s.SaveToFile(path, &error)) << error;
  Sheet t("spr", 3);
  ASSERT_TRUE(t.LoadFromFile(path, &error)) << error;
  EXPECT_EQ(Dump(t), Dump(s));
  // Only the grid file is left in the folder: no temporary beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);

  // A save that cannot be done says why and leaves the old file as it was.
  std::filesystem::create_directory(path + ".dir");
  EXPECT_FALSE(s.SaveToFile(path + ".dir", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(path + ".dir"));
  EXPECT_FALSE(s.SaveToFile(TempPath("no/such/folder/grid.ss3"), &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(t.LoadFromFile(path, &error)) << error;
  EXPECT_EQ(Dump(t), Dump(s));

  EXPECT_FALSE(t.LoadFromFile(TempPath("missing.ss3"), &error));
  EXPECT_NE(error.find("missing.ss3"), std::string::npos);
  EXPECT_EQ(Dump(t), Dump(s));
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(SheetFile, SavingThroughALinkWritesTheFileItPointsTo) {
  namespace fs = std::filesystem;
  struct Case {
    const char* label;
    // Makes the link (or chain of links) at `link` to `real`; both in `dir`.
    void (*make)(const fs::path& dir, const fs::path& link, const fs::path& real);
  };
  const Case cases[] = {
      {"absolute link", [](const fs::path&, const fs::path& link, const fs::path& real) {
         fs::create_symlink(real, link);
       }},
      {"relative link", [](const fs::path&, const fs::path& link, const fs::path& real) {
         fs::create_symlink(real.filename(), link);
       }},
      {"link to a link", [](const fs::path& dir, const fs::path& link, const fs::path& real) {
         fs::create_symlink(real, dir / "middle");
         fs::create_symlink("middle", link);
       }},
      {"link into another folder", [](const fs::path& dir, const fs::path& link, const fs::path& real) {
         fs::create_directory(dir / "sub");
         fs::rename(real, dir / "sub" / "real.ss3");
         fs::create_symlink("sub/real.ss3", link);
       }},
  };
  Sheet s("spr", 5);
  FillSample(s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path dir = TempPath("links");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path link = dir / "grid.ss3", real = dir / "real.ss3";
    std::ofstream(real) << "the old content";
    c.make(dir, link, real);
    const fs::path target = fs::canonical(link);
    std::string error;
    ASSERT_TRUE(s.SaveToFile(link.string(), &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::canonical(link), target);
    Sheet t("spr", 1);
    ASSERT_TRUE(t.LoadFromFile(target.string(), &error)) << error;
    EXPECT_EQ(Dump(t), Dump(s));
    // No temporary file is left in either folder.
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(dir)) left.push_back(e.path().filename().string());
    for (const std::string& name : left) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }

  // A link to a file not there yet: the file is made where the link points.
  const fs::path dir = TempPath("dangling");
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_symlink("new.ss3", dir / "grid.ss3");
  std::string error;
  ASSERT_TRUE(s.SaveToFile((dir / "grid.ss3").string(), &error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "grid.ss3"));
  EXPECT_TRUE(fs::is_regular_file(dir / "new.ss3"));
  fs::remove_all(std::filesystem::path(TempPath("x")).parent_path());
}

TEST(SheetFile, SavingKeepsTheReplacedFilesPermissions) {
  namespace fs = std::filesystem;
  Sheet s("spr", 3);
  FillSample(s);
  for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::string path = TempPath("private.ss3");
    std::ofstream(path) << "old";
    fs::permissions(path, mode, fs::perm_options::replace);
    std::string error;
    ASSERT_TRUE(s.SaveToFile(path, &error)) << error;
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }
  fs::remove_all(std::filesystem::path(TempPath("x")).parent_path());
}

TEST(SheetFile, LoadingAPathThatIsNoFileSaysWhatItIs) {
  namespace fs = std::filesystem;
  const fs::path dir = TempPath("paths");
  fs::create_directories(dir / "folder.ss3");
  fs::create_symlink("folder.ss3", dir / "link to folder.ss3");
  fs::create_symlink("nothing.ss3", dir / "dangling.ss3");
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"folder.ss3", "is a folder"},
      {"link to folder.ss3", "is a folder"},
      {"missing.ss3", "No such file"},
      {"dangling.ss3", "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s("spr", 5);
    FillSample(s);
    const std::string before = Dump(s);
    std::string error;
    EXPECT_FALSE(s.LoadFromFile((dir / c.name).string(), &error));
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(Dump(s), before);
  }
  fs::remove_all(std::filesystem::path(TempPath("x")).parent_path());
}

// A name that holds no grid file: a pipe (which would make a read wait for a
// writer for ever), a device, a folder, or a file larger than the limit the
// reader is given (sparse: no bytes are written). Each is refused before
// anything is read from it, naming the file; a link to a grid file is read.
// Each case runs in a child process, so that a read that waits fails the
// test rather than hanging it.
TEST(SheetFile, ANameThatHoldsNoGridFileIsRefusedUnread) {
  namespace fs = std::filesystem;
  using Kind = SheetContent::FileError::Kind;
  const fs::path dir = TempPath("names");
  fs::create_directories(dir);
  Sheet sample("spr", 5);
  FillSample(sample);
  std::string error;
  ASSERT_TRUE(sample.SaveToFile((dir / "good.ss3").string(), &error)) << error;
  const std::uint64_t limit = SheetContent::FileLimit(5);
  auto sized = [&](const std::string& name, std::uint64_t size) {
    fs::copy_file(dir / "good.ss3", dir / name);
    fs::resize_file(dir / name, size);
  };

  struct Case {
    std::string name;
    std::function<void(const std::string& name)> make;
    std::optional<Kind> kind;  // none: the grid is read
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"pipe.ss3", [&](const std::string& n) { ASSERT_EQ(::mkfifo((dir / n).c_str(), 0600), 0); }, Kind::NotAFile,
       "it is not a file (a pipe or a device)"},
      {"zero.ss3", [&](const std::string& n) { fs::create_symlink("/dev/zero", dir / n); }, Kind::NotAFile,
       "it is not a file (a pipe or a device)"},
      {"null.ss3", [&](const std::string& n) { fs::create_symlink("/dev/null", dir / n); }, Kind::NotAFile,
       "it is not a file (a pipe or a device)"},
      {"folder.ss3", [&](const std::string& n) { fs::create_directory(dir / n); }, Kind::Folder,
       "it is a folder, not a grid file"},
      {"huge.ss3", [&](const std::string& n) { sized(n, limit + 1); }, Kind::TooLarge,
       fmt::format("at {} bytes it is larger than a grid file can be ({} bytes)", limit + 1, limit)},
      // At the limit the file is read: its first bytes are those of a grid
      // file, and what follows the grid is refused without being read.
      {"at the limit.ss3", [&](const std::string& n) { sized(n, limit); }, Kind::Damaged,
       "unexpected bytes after the end of the grid"},
      {"missing.ss3", [](const std::string&) {}, Kind::CannotRead, "No such file"},
      {"link.ss3", [&](const std::string& n) { fs::create_symlink("good.ss3", dir / n); }, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(c.name);
    const std::string path = (dir / c.name).string();
    const kep::test::ChildOutcome outcome = kep::test::RunInChild([&] {
      SheetContent::FileError failure;
      const std::optional<SheetContent> content = SheetContent::ReadFile(RealFileSystem(), path, limit, &failure);
      if (content) return std::string("read ") + std::to_string(content->MaxRows());
      return std::to_string(static_cast<int>(failure.kind)) + " " + failure.text;
    });
    if (!outcome.finished) {
      ADD_FAILURE() << "the read did not come back";
      continue;
    }
    if (!c.kind) {
      EXPECT_EQ(outcome.report, "read " + std::to_string(sample.MaxRows()));
      continue;
    }
    EXPECT_EQ(outcome.report.substr(0, outcome.report.find(' ')), std::to_string(static_cast<int>(*c.kind)))
        << outcome.report;
    EXPECT_NE(outcome.report.find(path), std::string::npos) << outcome.report;
    EXPECT_NE(outcome.report.find(c.reason), std::string::npos) << outcome.report;

    // A sheet's own load says the same and keeps what the sheet held (its
    // limit is that of the widest grid the format allows, far above these
    // files' sizes).
    if (*c.kind == Kind::TooLarge || *c.kind == Kind::Damaged) continue;
    const kep::test::ChildOutcome load = kep::test::RunInChild([&] {
      Sheet s("spr", 5);
      FillSample(s);
      const std::string before = Dump(s);
      std::string why;
      const bool loaded = s.LoadFromFile(path, &why);
      return std::string(loaded ? "loaded" : Dump(s) == before ? "kept" : "changed") + " " + why;
    });
    if (!load.finished) {
      ADD_FAILURE() << "the load did not come back";
      continue;
    }
    EXPECT_EQ(load.report.substr(0, 5), "kept ") << load.report;
    EXPECT_NE(load.report.find(c.reason), std::string::npos) << load.report;
  }
  fs::remove_all(dir);
}

// A grid at its row limit, a million data rows, of the widest of the
// statement's grids, is well within the limit and is read.
TEST(SheetFile, AGridAtItsRowLimitIsRead) {
  Sheet s("spr", 49);
  s.SetMaxRows(Sheet::kMaxRowLimit);
  for (int c = 1; c <= s.MaxCols(); ++c) s.SetText(Sheet::kMaxRowLimit, c, "last row, column " + std::to_string(c));
  const std::string path = TempPath("full.ss3");
  std::string error;
  ASSERT_TRUE(s.SaveToFile(path, &error)) << error;
  SheetContent::FileError failure;
  std::optional<SheetContent> content =
      SheetContent::ReadFile(RealFileSystem(), path, SheetContent::FileLimit(s.MaxCols()), &failure);
  ASSERT_TRUE(content) << failure.text;
  Sheet t("spr", 3);
  t.Adopt(std::move(*content));
  EXPECT_EQ(t.MaxRows(), Sheet::kMaxRowLimit);
  EXPECT_EQ(t.Text(Sheet::kMaxRowLimit, 49), "last row, column 49");
  std::filesystem::remove(path);
}

// A file is read a block at a time, and a row's text ends are checked where
// they lie in the block: rows of a thousand columns, filled here and there,
// whose ends run from one block into the next, are read as they were saved.
TEST(SheetFile, RowsThatRunAcrossTheReadersBlocksAreReadWhole) {
  Sheet s("spr", 1000);
  s.SetMaxRows(700);
  for (int r = 3; r <= 700; ++r)
    for (int c = r % 5; c <= 1000; c += 1 + (r + c) % 13)
      s.SetText(r, c, std::string(std::size_t(1 + (r + c) % 3), static_cast<char>('a' + c % 26)));
  const std::string path = TempPath("wide.ss3");
  std::string error;
  ASSERT_TRUE(s.SaveToFile(path, &error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), std::uintmax_t(2) << 20);
  Sheet t("spr", 3);
  ASSERT_TRUE(t.LoadFromFile(path, &error)) << error;
  EXPECT_EQ(Saved(t), Saved(s));
  std::filesystem::remove(path);
}

namespace {

// The start of a grid file: magic, version and size, and `columns` plain
// column records (of `maxCols` + 1).
std::string GridHeader(std::uint32_t maxRows, std::uint32_t maxCols, std::uint32_t columns) {
  std::string b = "KEPSHEET";
  auto u32 = [&](std::uint32_t v) {
    b.resize(b.size() + 4);
    PutU32(b, b.size() - 4, v);
  };
  u32(1);
  u32(maxRows);
  u32(maxCols);
  const double width = 8.43;
  std::uint64_t bits;
  std::memcpy(&bits, &width, 8);
  for (std::uint32_t c = 0; c < columns; ++c) {
    b += '\0';
    u32(0x00FFFFFF);
    u32(static_cast<std::uint32_t>(bits));
    u32(static_cast<std::uint32_t>(bits >> 32));
    u32(0);
  }
  return b;
}

// The address space a part run in a child may take on top of what the
// process has: far more than a refusal needs, far less than a length that a
// file declares and the reader believes. Not bounded under AddressSanitizer,
// which reserves its shadow memory up front.
void BoundAddressSpace() {
#if defined(__SANITIZE_ADDRESS__)
  return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  unsigned long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t bound = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (512ul << 20);
  const rlimit limit{bound, bound};
  ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace

// Sizes a grid cannot hold, and a length past the file's end, each declared
// in a file long enough for it (sparse: nothing is written past what is
// shown). Each is refused as soon as it is read, before anything of that
// size is allocated or read: the read runs in a child whose address space is
// bounded to half a gigabyte more than the process has. So is a length that
// a grid may hold but that spans a hole of a sparse file: the holes read as
// zeros, but nothing of them is on disk, and reading costs what the file
// holds, not what it declares.
TEST(SheetFile, SizesAGridCannotHoldAreRefusedAsTheyAreRead) {
  namespace fs = std::filesystem;
  const fs::path dir = TempPath("declared");
  fs::create_directories(dir);
  auto row = [](std::vector<std::uint32_t> ends) {
    std::string b(4 * (2 + ends.size()), '\0');
    PutU32(b, 0, static_cast<std::uint32_t>(ends.size()));
    PutU32(b, 4, ends.empty() ? 0 : ends.back());
    for (std::size_t i = 0; i < ends.size(); ++i) PutU32(b, 8 + 4 * i, ends[i]);
    return b;
  };
  constexpr std::uint32_t kHuge = 3'900'000'000u;
  struct Case {
    const char* name;
    std::string bytes;
    std::uint64_t size;  // the file's length, past the bytes above
    std::string reason;
    std::vector<std::pair<std::uint64_t, std::string>> later = {};  // bytes at offsets past holes
  };
  const std::string twoColumns = GridHeader(2, 1, 2);
  // Sixteen rows of one full cell each, only their row records written:
  // a block each on disk (64 KB with blocks of 4 KB) for 4 GiB declared.
  constexpr std::uint32_t kFull = Sheet::kMaxCellText;
  const std::string oneColumn = GridHeader(15, 0, 1);
  std::vector<std::pair<std::uint64_t, std::string>> fullRows;
  for (std::uint64_t r = 1; r < 16; ++r) fullRows.emplace_back(oneColumn.size() + r * (12 + kFull), row({kFull}));
  std::string hugeList = GridHeader(2, 1, 1);
  hugeList += std::string(17, '\0');  // column 1: plain, width 0, the list's length last
  PutU32(hugeList, hugeList.size() - 4, kHuge);
  const std::vector<Case> cases = {
      {"a cell text of 3.9 GB", twoColumns + row({0, kHuge}), twoColumns.size() + 16 + kHuge + 64,
       "row 0: the text of column 1 is 3900000000 bytes long, more than a cell holds (268435456 bytes)"},
      {"a row count past the grid's", GridHeader(Sheet::kMaxRowLimit + 1, 1, 0), 64ull << 20,
       "the row count 1000003 is outside 2..1000002"},
      {"a column count past the grid's", GridHeader(2, 1001, 0), 64ull << 20, "the column count 1001 is more than 1000"},
      {"a cell text past the file's end", twoColumns + row({0, 1000}), twoColumns.size() + 16 + 999,
       "the file is cut short: row 0 needs 1008 bytes at offset 62, but only 1007 are left"},
      {"sixteen cells of 256 MiB in holes", oneColumn + row({kFull}), oneColumn.size() + 16 * (12 + std::uint64_t(kFull)) + 8,
       "row 0: 268435456 bytes at offset 49 are not on disk: the file has a hole there", fullRows},
      {"an item list of 3.9 GB in a hole", hugeList, hugeList.size() + kHuge + 64,
       "column 1: 3900000000 bytes at offset 54 are not on disk: the file has a hole there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / "grid.ss3").string();
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.bytes;
      for (const auto& [at, bytes] : c.later) out.seekp(static_cast<std::streamoff>(at)) << bytes;
    }
    fs::resize_file(path, c.size);
    const kep::test::ChildOutcome outcome = kep::test::RunInChild([&] {
      BoundAddressSpace();
      SheetContent::FileError failure;
      const std::optional<SheetContent> content =
          SheetContent::ReadFile(RealFileSystem(), path, SheetContent::FileLimit(1000), &failure);
      if (content) return std::string("read");
      return std::to_string(static_cast<int>(failure.kind)) + " " + failure.text;
    });
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.report,
              std::to_string(static_cast<int>(SheetContent::FileError::Kind::Damaged)) + " " + path + ": " + c.reason);
  }
  fs::remove_all(dir);
}

namespace {
// Loads `bytes` into a sheet that holds the sample; the load must fail with a
// reason and leave the sheet as it was.
void ExpectRefused(const std::string& bytes, const std::string& label, const std::string& reasonPart = "") {
  SCOPED_TRACE(label);
  Sheet s("spr", 5);
  FillSample(s);
  const std::string before = Dump(s);
  Recorder rec;
  s.AddObserver(&rec);
  std::istringstream in(bytes);
  std::string error;
  EXPECT_FALSE(s.LoadFromStream(in, &error));
  EXPECT_FALSE(error.empty());
  if (!reasonPart.empty()) {
    EXPECT_NE(error.find(reasonPart), std::string::npos) << error;
  }
  EXPECT_EQ(Dump(s), before);
  EXPECT_TRUE(rec.log.empty());
}

std::string SmallFile() {
  Sheet s("spr", 5);
  FillSample(s);
  return Saved(s);
}
}  // namespace

TEST(SheetFile, EveryTruncationIsRefused) {
  const std::string bytes = SmallFile();
  for (std::size_t n = 0; n < bytes.size(); ++n) ExpectRefused(bytes.substr(0, n), "prefix of " + std::to_string(n));
}

TEST(SheetFile, EveryFlippedByteIsRefused) {
  const std::string bytes = SmallFile();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (unsigned char mask : {0x01, 0x80, 0xFF}) {
      std::string bad = bytes;
      bad[i] = static_cast<char>(bad[i] ^ mask);
      ExpectRefused(bad, "byte " + std::to_string(i) + " ^ " + std::to_string(mask));
    }
  }
}

TEST(SheetFile, HeadersAndCountsThatCannotBeAreRefused) {
  const std::string good = SmallFile();
  auto with = [&](std::size_t at, std::uint32_t v) {
    std::string b = good;
    PutU32(b, at, v);
    return b;
  };
  // Offsets: magic 0, version 8, rows 12, columns 16, column 0 from 20 (flags,
  // colour 21, width 25, list length 33).
  ExpectRefused("", "empty", "too short");
  ExpectRefused("KEPSHEE", "short magic", "too short");
  ExpectRefused("XEPSHEET" + good.substr(8), "bad magic", "not a grid file");
  ExpectRefused("a plain text file that is not a grid at all", "text", "not a grid file");
  ExpectRefused(with(8, 2), "future version", "newer program");
  ExpectRefused(with(8, 0), "version 0", "version 0");
  ExpectRefused(with(12, 0xFFFFFFFFu), "absurd row count", "row count");
  ExpectRefused(with(12, Sheet::kMaxRowLimit + 1), "row count over the limit", "row count");
  ExpectRefused(with(12, Sheet::kMaxRowLimit), "a million data rows past the file's end", "cut short");
  ExpectRefused(with(12, 999'999), "row count past the file's end", "cut short");
  ExpectRefused(with(12, 1), "too few rows", "row count");
  ExpectRefused(with(16, 0xFFFFFFFFu), "absurd column count", "column count");
  ExpectRefused(with(16, 1000), "column count past the file's end", "cut short");
  ExpectRefused(with(33, 0xFFFFFFF0u), "absurd list length", "cut short");
  ExpectRefused(good + "x", "a byte too many", "after the end");
  {
    std::string b = good;
    b[20] = 0x40;  // an unknown column flag
    ExpectRefused(b, "column flags", "flags");
  }
  {
    // The first row record: after the 6 columns (column 3's list has 10 bytes).
    const std::size_t row0 = 20 + 6 * 17 + 10;
    ExpectRefused(with(row0, 0xFFFFFFFFu), "absurd cell count", "cells");
    ExpectRefused(with(row0 + 4, 0xFFFFFFFFu), "absurd text length", "");
  }
  {
    // The count of cell records sits before the records, 4 + records + 4
    // bytes from the end; an absurd count is refused before anything is read.
    Sheet s("spr", 5);
    s.SetMaxRows(3);
    std::string b = Saved(s);
    PutU32(b, b.size() - 8, 0x7FFFFFFFu);
    ExpectRefused(b, "absurd record count", "cut short");
  }
}

TEST(SheetFile, ALoadThatFailsAfterAGoodStartChangesNothing) {
  // Damage at the very end (the checksum) is found only after everything
  // else has been read into the new content, which must then be dropped.
  std::string bytes = SmallFile();
  bytes.back() = static_cast<char>(bytes.back() ^ 0x10);
  ExpectRefused(bytes, "checksum", "checksum");
}

namespace {
std::uint32_t BitwiseCrc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}
}  // namespace

TEST(SheetFile, BytesAreThoseOfTheDocumentsExample) {
  ASSERT_EQ(BitwiseCrc32("123456789"), 0xCBF43926u);
  Sheet s("spr", 1);
  s.SetText(0, 1, "Hi");
  const std::string bytes = Saved(s);
  const std::string column("\x00\xFF\xFF\xFF\x00\x5C\x8F\xC2\xF5\x28\xDC\x20\x40\x00\x00\x00\x00", 17);
  std::string expected = std::string("KEPSHEET") + std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00", 12) +
                         column + column +
                         std::string("\x02\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00Hi", 18) +
                         std::string(16, '\0') + std::string(4, '\0');
  const std::uint32_t crc = BitwiseCrc32(expected);
  for (int i = 0; i < 4; ++i) expected.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.size(), 96u);
}

// The checksum of a grid file takes long runs in blocks of 16 bytes (by
// carry-less multiplication where the processor has it) and the rest byte by
// byte: whatever the length, the start and the pieces it comes in, it is the
// checksum of the definition.
TEST(SheetFile, ChecksumAgreesWithItsDefinitionWhateverTheRunsItTakes) {
  std::string bytes(5000, '\0');
  std::uint32_t x = 7;
  for (char& b : bytes) {
    x = x * 1664525u + 1013904223u;
    b = static_cast<char>(x >> 24);
  }
  for (std::size_t start : {0, 1, 7, 15})
    for (std::size_t length : {0, 1, 15, 16, 63, 64, 65, 79, 80, 127, 128, 200, 1000, 4096}) {
      const std::string piece = bytes.substr(start, length);
      Crc32 whole;
      whole.Update(piece.data(), piece.size());
      EXPECT_EQ(whole.Value(), BitwiseCrc32(piece)) << start << " " << length;
      Crc32 split;  // in three runs of unequal length
      const std::size_t a = length / 3, b = length / 2;
      split.Update(piece.data(), a);
      split.Update(piece.data() + a, b - a);
      split.Update(piece.data() + b, length - b);
      EXPECT_EQ(split.Value(), BitwiseCrc32(piece)) << start << " " << length << " split";
    }
}

TEST(SheetFile, LoadingWalksEachItemListOnceWhateverTheCellCount) {
  // Every cell chooses a later one of two equal items, so every cell has a
  // record with its chosen item to check against its column's list.
  Sheet s("spr", 2);
  s.SetColumnComboList(1, "d\tx\ty\td");
  s.SetColumnComboList(2, "p\tp");
  const int rows = 200;
  s.SetMaxRows(2 + rows);
  for (int r = Sheet::kFirstDataRow; r <= s.MaxRows(); ++r) {
    s.SetComboIndex(r, 1, 3);
    s.SetComboIndex(r, 2, 1);
  }
  const std::string bytes = Saved(s);
  Sheet t("spr", 1);
  std::istringstream in(bytes);
  const std::uint64_t before = ItemListWalks();
  std::string error;
  ASSERT_TRUE(t.LoadFromStream(in, &error)) << error;
  EXPECT_LE(ItemListWalks() - before, 2u);  // one walk per column list, not per cell
  EXPECT_EQ(Dump(t), Dump(s));
  EXPECT_EQ(t.ComboIndex(s.MaxRows(), 1), 3);
}

TEST(SheetFile, SavingToABrokenStreamSaysSo) {
  Sheet s("spr", 3);
  FillSample(s);
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::string error;
  EXPECT_FALSE(s.SaveToStream(out, &error));
  EXPECT_FALSE(error.empty());
}

// Random edits checked against a plain model of the grid (a vector of rows of
// cells), then saved and loaded: the packed rows and sparse overrides must
// agree with it throughout.
// Loading rows ahead of their reading is a hint to the processor: it changes
// nothing, and a row outside the grid or without texts is no fault.
TEST(Sheet, PrefetchingChangesNothingWhateverTheRow) {
  Sheet s("grid", 4);
  s.SetMaxRows(5);
  s.SetText(3, 2, "a text");
  const std::string before = Dump(s);
  for (int row : {-1, 0, 3, 4, 5, 6, 1'000'000}) {
    s.PrefetchRow(row);
    s.PrefetchTexts(row);
  }
  EXPECT_EQ(Dump(s), before);
}

TEST(Sheet, RandomEditsAgreeWithAPlainModel) {
  struct Cell {
    std::string text;
    bool lock = false;
    Colour colour = colours::White;
  };
  int cols = 6;
  std::vector<std::vector<Cell>> model(3, std::vector<Cell>(cols + 1));
  std::vector<bool> colLock(cols + 1, false);
  Sheet s("spr", cols);
  std::uint32_t x = 2024;
  auto next = [&](std::uint32_t n) {
    x = x * 1664525u + 1013904223u;
    return (x >> 8) % n;
  };
  auto check = [&](const Sheet& g) {
    ASSERT_EQ(g.MaxRows() + 1, static_cast<int>(model.size()));
    ASSERT_EQ(g.MaxCols(), cols);
    for (int r = 0; r <= g.MaxRows(); ++r)
      for (int c = 0; c <= cols; ++c) {
        ASSERT_EQ(g.Text(r, c), model[r][c].text) << r << "," << c;
        ASSERT_EQ(g.Lock(r, c), model[r][c].lock) << r << "," << c;
        ASSERT_EQ(g.BackColor(r, c), model[r][c].colour) << r << "," << c;
      }
  };
  for (int step = 0; step < 4000; ++step) {
    int rows = static_cast<int>(model.size());
    switch (next(10)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        int r = static_cast<int>(next(rows)), c = static_cast<int>(next(cols + 1));
        std::string t = next(4) == 0 ? "" : std::string(next(30), static_cast<char>('a' + next(26)));
        s.SetText(r, c, t);
        model[r][c].text = t;
        break;
      }
      case 4: {
        int r = static_cast<int>(next(rows)), c = static_cast<int>(next(cols + 1));
        bool v = next(2);
        s.SetLock(r, c, v);
        model[r][c].lock = v;
        break;
      }
      case 5: {
        int r = static_cast<int>(next(rows)), c = static_cast<int>(next(cols + 1));
        Colour v = next(2) ? colours::White : colours::LightRed;
        s.SetBackColor(r, c, v);
        model[r][c].colour = v;
        break;
      }
      case 6: {
        int c = static_cast<int>(next(cols + 1));
        bool v = next(2);
        s.SetColumnLock(c, v);
        colLock[c] = v;
        for (auto& row : model) row[c].lock = v;
        break;
      }
      case 7: {
        int at = 1 + static_cast<int>(next(rows)), n = 1 + static_cast<int>(next(5));
        s.InsertRows(at, n);
        std::vector<Cell> fresh(cols + 1);
        for (int c = 0; c <= cols; ++c) fresh[c].lock = colLock[c];
        model.insert(model.begin() + at, n, fresh);
        break;
      }
      case 8: {
        if (rows <= 3) break;
        int at = 1 + static_cast<int>(next(rows - 1)), n = 1 + static_cast<int>(next(4));
        n = std::min({n, rows - at, rows - 3});
        s.DeleteRows(at, n);
        model.erase(model.begin() + at, model.begin() + at + n);
        break;
      }
      case 9: {
        if (next(20) != 0) break;
        int newCols = 2 + static_cast<int>(next(8));
        s.SetMaxCols(newCols);
        for (auto& row : model) {
          row.resize(newCols + 1);
          for (int c = cols + 1; c <= newCols; ++c) row[c] = Cell{};
        }
        colLock.resize(newCols + 1, false);
        for (int c = cols + 1; c <= newCols; ++c) colLock[c] = false;
        cols = newCols;
        break;
      }
    }
    if (step % 500 == 0) check(s);
  }
  check(s);
  std::istringstream in(Saved(s));
  Sheet t("spr", 1);
  ASSERT_TRUE(t.LoadFromStream(in));
  check(t);
}

// The lists a column's cells offer, for a view that sizes the column to its
// items: the column's own and each distinct list a cell carries, also once
// the sheet is reloaded; a column whose list is set anew drops its cells'.
TEST(SheetColumnLists, TheColumnsListAndEachOfItsCellsOwn) {
  Sheet s("spr", 3);
  s.SetMaxRows(6);
  s.SetColumnComboList(2, "Add");
  s.SetComboList(3, 2, "Update\tPAN Update");
  s.SetComboList(4, 2, "Update\tPAN Update");
  s.SetComboList(5, 2, "Delete");
  s.SetComboList(5, 3, "A\tB");
  const std::vector<std::string> lists = {"Add", "Update\tPAN Update", "Delete"};
  EXPECT_EQ(s.ColumnLists(2), lists);
  EXPECT_EQ(s.ColumnLists(3), std::vector<std::string>{"A\tB"});
  EXPECT_EQ(s.ColumnLists(1), std::vector<std::string>{});
  EXPECT_EQ(s.ColumnLists(9), std::vector<std::string>{});
  // Bounded to rows: the column's own list, and the cells' of those rows only.
  EXPECT_EQ(s.ColumnLists(2, 5, 5), (std::vector<std::string>{"Add", "Delete"}));
  EXPECT_EQ(s.ColumnLists(2, 6, 6), std::vector<std::string>{"Add"});
  EXPECT_EQ(s.ColumnLists(2, 3, 4), (std::vector<std::string>{"Add", "Update\tPAN Update"}));
  std::istringstream in(Saved(s));
  Sheet t("spr", 1);
  ASSERT_TRUE(t.LoadFromStream(in));
  EXPECT_EQ(t.ColumnLists(2), lists);
  t.SetColumnComboList(2, "Yes\tNo");
  EXPECT_EQ(t.ColumnLists(2), std::vector<std::string>{"Yes\tNo"});
}
