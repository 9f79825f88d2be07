// Opening saved working files that are damaged, of another kind or from
// another statement: each is refused with its message, and the window stays
// exactly as it was before the open.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "InChild.h"
#include "forms/Sheet.h"
#include "forms/Text.h"
#include "workfile/FileSet.h"
#include "workfile/LineChecksum.h"
#include "workfile/OpenStatement.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;

namespace {

constexpr const char* kNotProper = "File Not proper";
constexpr const char* kOpeningFailed = "Error in opening file";

// A saved 26Q regular statement of 2013-14 Q4 with three challans and six
// deductee rows, and a 24Q Q4 one beside it for files of another form.
struct SavedSets {
  SavedSets() {
    StatementWindow w("26Q");
    w.ChooseYear("2013-2014");
    EXPECT_TRUE(w.form.cboQuarter.SetText("Q4"));
    w.FillParticulars();
    w.FillGrids(3, 2);
    w.Save(path);
    StatementWindow q("24Q");
    q.ChooseYear("2013-2014");
    EXPECT_TRUE(q.form.cboQuarter.SetText("Q4"));
    q.FillParticulars();
    q.FillGrids(1, 1);
    q.Save(path24Q);
  }
  ScratchFolder folder;
  std::string path = folder.File("good");
  std::string path24Q = folder.File("other");
};

// The header line without its line checksum and line end.
std::string WithoutLineChecksum(const std::string& path) {
  const std::string text = ReadFile(path);
  return text.substr(0, text.size() - workfile::kChecksumDigits - 2);
}

// The line with field n replaced (fields counted from 1), to be given its
// line checksum again.
std::string WithField(const std::string& line, int n, const std::string& value) {
  std::vector<std::string> fields = forms::Split(line, '^');
  fields.at(static_cast<std::size_t>(n - 1)) = value;
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "^" : "") + fields[i];
  return joined;
}

struct Malformed {
  std::string name;
  // Makes the damaged set at `path` from the good one.
  std::function<void(const SavedSets&, const std::string& path)> make;
  std::vector<std::string> messages;  // "" where the text is the trap's: its start is checked
  std::string trapStart;
};

void CopySet(const SavedSets& sets, const std::string& from, const std::string& to) {
  for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"})
    if (std::filesystem::exists(from + suffix)) std::filesystem::copy_file(from + suffix, to + suffix);
  (void)sets;
}

void WriteWithLineChecksum(const std::string& path, const std::string& line) {
  WriteAll(path, workfile::WithLineChecksum(line) + "\r\n");
}

std::vector<Malformed> Cases() {
  auto edit = [](int field, std::string value) {
    return [field, value](const SavedSets& s, const std::string& p) {
      CopySet(s, s.path, p);
      WriteWithLineChecksum(p, WithField(WithoutLineChecksum(s.path), field, value));
    };
  };
  return {
      {"truncated header",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         WriteAll(p, ReadFile(s.path).substr(0, 200));
       },
       {kNotProper}, ""},
      {"empty header",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         WriteAll(p, "");
       },
       {""}, "MSG00000 : 62 : "},
      {"bad checksum",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         std::string text = ReadFile(s.path);
         text[30] = text[30] == 'A' ? 'B' : 'A';
         WriteAll(p, text);
       },
       {kNotProper}, ""},
      {"71 carets",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         const std::string line = WithoutLineChecksum(s.path);
         WriteWithLineChecksum(p, line.substr(0, line.size() - 1));
       },
       {"Selected file is not compatible for Kep version 3.8",
        "Invalid input file. Import file prepared with latest Kep version."},
       ""},
      {"74 carets",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         WriteWithLineChecksum(p, WithoutLineChecksum(s.path) + "^");
       },
       {"File not proper"}, ""},
      {"73 carets without the consolidated marker",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         WriteWithLineChecksum(p, WithoutLineChecksum(s.path) + "^");
         WriteWithLineChecksum(p, WithField(WithoutLineChecksum(p), 62, "XONS"));
       },
       {"File not proper"}, ""},
      {"another form's header", edit(5, "27Q"), {"Select File related to Form26Q"}, ""},
      {"no version", edit(70, ""), {"Select File not compatible to Kep version 3.8"}, ""},
      {"a count that is no number", edit(11, "12a"), {""}, "13:Type mismatch"},
      {"a state position outside its list", edit(54, "99"), {""}, "380:Invalid property value"},
      {"a state code that names no state", edit(26, "77"), {""}, "380:Invalid property value"},
      {"a year that is not in the list", edit(17, "199900"), {""}, "380:Invalid property value"},
      {"a year that is no number", edit(16, "20x314"), {""}, "13:Type mismatch"},
      {"a quarter that is not in the list", edit(18, "Q5"), {""}, "380:Invalid property value"},
      {"a huge imported count", edit(10, "9999999"), {""}, "9:Subscript out of range"},
      {"an imported count above the rows loaded", edit(11, "7"), {""}, "9:Subscript out of range"},
      {"missing challan grid file",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         std::filesystem::remove(p + "1.ss3");
       },
       {kNotProper}, ""},
      {"missing deductee grid file",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         std::filesystem::remove(p + "2.ss3");
       },
       {kNotProper}, ""},
      {"deductee grid file of another form",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         std::filesystem::copy_file(s.path24Q + "2.ss3", p + "2.ss3", std::filesystem::copy_options::overwrite_existing);
       },
       {kOpeningFailed}, ""},
      {"damaged challan grid file",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         std::string bytes = ReadFile(p + "1.ss3");
         bytes[bytes.size() / 2] ^= 0x5A;
         WriteAll(p + "1.ss3", bytes);
       },
       {kOpeningFailed}, ""},
      // The grid file's length covers the text (sparse: nothing is written
      // past its first bytes), so only the cell's own limit refuses it.
      {"challan grid file declaring a cell text of 3.9 GB",
       [](const SavedSets& s, const std::string& p) {
         CopySet(s, s.path, p);
         const auto columns = static_cast<std::uint32_t>(StatementWindow("26Q").form.sprChallan.MaxCols());
         constexpr std::uint32_t kHuge = 3'900'000'000u;
         std::string bytes = "KEPSHEET";
         auto u32 = [&](std::uint32_t v) {
           for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
         };
         for (std::uint32_t v : {1u, 2u, columns}) u32(v);
         for (std::uint32_t c = 0; c <= columns; ++c) {
           bytes += '\0';
           for (std::uint32_t v : {0x00FFFFFFu, 0u, 0u, 0u}) u32(v);  // white, width 0, no list
         }
         for (std::uint32_t v : {2u, kHuge, 0u, kHuge}) u32(v);  // row 0: two cells, the second huge
         WriteAll(p + "1.ss3", bytes);
         std::filesystem::resize_file(p + "1.ss3", bytes.size() + kHuge + 64);
       },
       {kOpeningFailed}, ""},
  };
}

}  // namespace

TEST(OpenMalformed, EachIsRefusedWithItsMessageAndTheWindowAsItWas) {
  SavedSets sets;
  for (const Malformed& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = sets.folder.File("bad");
    for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"}) std::filesystem::remove(path + suffix);
    c.make(sets, path);

    StatementWindow before("26Q");
    StatementWindow w("26Q");
    w.desktop.ExpectFileDialog(path);
    for (const std::string& m : c.messages) {
      if (m.empty()) {
        w.desktop.ExpectAnyMessage();
      } else {
        w.desktop.ExpectMessage(m);
      }
    }
    w.form.cmdOpen.Press();
    ASSERT_TRUE(w.desktop.AllExpectationsMet());
    if (!c.trapStart.empty()) {
      const std::string& shown = w.desktop.Messages().back().text;
      EXPECT_EQ(shown.substr(0, c.trapStart.size()), c.trapStart) << shown;
    }
    ExpectSameWindow(before.form, w.form);
    EXPECT_EQ(w.form.state.statement.gblnStatementOpened, false);
    EXPECT_EQ(w.form.state.statement.gstrConsFileRef, "");
  }
}

TEST(OpenMalformed, ASalaryFileMissingFromA24QQ4SetFailsItsLoad) {
  SavedSets sets;
  const std::string path = sets.folder.File("nosalary");
  CopySet(sets, sets.path24Q, path);
  std::filesystem::remove(path + "3.ss3");
  StatementWindow before("24Q");
  StatementWindow w("24Q");
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage(kOpeningFailed);
  w.form.cmdOpen.Press();
  ExpectSameWindow(before.form, w.form);
}

TEST(OpenMalformed, TheKindMustBeTheStartScreensChoice) {
  SavedSets sets;
  StatementWindow before("26Q", StatementWindow::Kind::Correction);
  StatementWindow w("26Q", StatementWindow::Kind::Correction);
  w.desktop.ExpectFileDialog(sets.path);
  w.desktop.ExpectMessage("File you are trying to open is regular");
  // (Pressed directly: the start screen's button also closes the
  // regular-statement answer of a correction, opened or not.)
  w.form.cmdOpen.Press();
  ExpectSameWindow(before.form, w.form);
  EXPECT_EQ(w.desktop.Messages().back().title, "");
}

// A grid file's name that holds no grid file: a pipe (from which a read would
// wait for a writer for ever), a folder, a device, or a file larger than a
// grid file of its grid can be (sparse: no bytes are written). Each is
// refused at once, naming the file, and the window stays as it was; a link to
// a grid file opens. Each open runs in a child process, so that an open that
// waits fails the test rather than hanging it.
TEST(OpenGridFiles, ANameThatHoldsNoGridFileIsRefusedNamingIt) {
  namespace fs = std::filesystem;
  SavedSets sets;
  const std::uint64_t challanLimit =
      forms::SheetContent::FileLimit(StatementWindow("26Q").form.sprChallan.MaxCols());
  const std::string notAFile = " is not a file (it is a pipe or a device): the statement cannot be opened.";
  struct Case {
    std::string name;
    int number;  // the grid file put in place
    std::function<void(const std::string& file)> make;
    std::string says;  // after the file's name; "" for an open that succeeds
  };
  const std::vector<Case> cases = {
      {"a pipe", 2, [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, notAFile},
      {"a folder", 2, [](const std::string& f) { fs::create_directory(f); },
       " is a folder, not a file: the statement cannot be opened."},
      {"a link to /dev/zero", 1, [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, notAFile},
      {"a link to /dev/null", 2, [](const std::string& f) { fs::create_symlink("/dev/null", f); }, notAFile},
      {"a file larger than a grid file can be", 1,
       [&](const std::string& f) {
         fs::copy_file(sets.path + "1.ss3", f);
         fs::resize_file(f, challanLimit + 1);
       },
       " is larger than a grid file can be (" + std::to_string(challanLimit + 1) +
           " bytes): the statement cannot be opened."},
      {"a link to the grid file", 2,
       [&](const std::string& f) {
         fs::rename(f + ".kept", fs::path(f).parent_path() / "elsewhere.ss3");
         fs::create_symlink("elsewhere.ss3", f);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = sets.folder.File("bad");
    for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"}) fs::remove(path + suffix);
    fs::remove(sets.folder.File("elsewhere.ss3"));
    CopySet(sets, sets.path, path);
    const std::string file = workfile::GridFile(path, c.number);
    fs::rename(file, file + ".kept");
    c.make(file);
    fs::remove(file + ".kept");

    const kep::test::ChildOutcome outcome = kep::test::RunInChild([&] {
      StatementWindow before("26Q");
      StatementWindow w("26Q");
      w.desktop.ExpectFileDialog(path);
      if (c.says.empty()) {
        w.desktop.ExpectMessage("File Opened Successfully");
      } else {
        w.desktop.ExpectMessage(kOpeningFailed + std::string("\n\n") + file + c.says);
      }
      w.form.cmdOpen.Press();
      EXPECT_TRUE(w.desktop.AllExpectationsMet());
      if (c.says.empty()) {
        StatementWindow saved("26Q");
        saved.desktop.ExpectFileDialog(sets.path);
        saved.desktop.ExpectMessage("File Opened Successfully");
        saved.form.cmdOpen.Press();
        ExpectSameData(saved.form, w.form);
      } else {
        ExpectSameWindow(before.form, w.form);
      }
      std::string shown;
      for (const auto& m : w.desktop.Messages()) shown += m.text + "\n";
      return shown;
    });
    if (!outcome.finished) {
      ADD_FAILURE() << "the open did not come back";
      continue;
    }
    EXPECT_FALSE(outcome.failed) << outcome.report;
  }
}

// The other names the open reads: the header chosen in the Open dialog and
// the hidden records of an interrupted save beside it. A pipe at any of them
// is refused with a message rather than read (a read would wait for a writer
// for ever), and the window and the pipe stay as they were.
TEST(OpenGridFiles, APipeAtTheHeaderOrASaveRecordIsRefusedNotRead) {
  namespace fs = std::filesystem;
  SavedSets sets;
  const std::string path = sets.folder.File("piped");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"the header", path},
      {"the record of a save under way", workfile::MovingRecordPath(path)},
      {"the record of a save made whole", workfile::WholeRecordPath(path)},
  };
  for (const auto& [name, pipe] : cases) {
    SCOPED_TRACE(name);
    for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"}) fs::remove(path + suffix);
    fs::remove(workfile::MovingRecordPath(path));
    fs::remove(workfile::WholeRecordPath(path));
    CopySet(sets, sets.path, path);
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const kep::test::ChildOutcome outcome = kep::test::RunInChild([&] {
      StatementWindow before("26Q");
      StatementWindow w("26Q");
      w.desktop.ExpectFileDialog(path);
      w.desktop.ExpectAnyMessage();
      w.form.cmdOpen.Press();
      EXPECT_TRUE(w.desktop.AllExpectationsMet());
      EXPECT_NE(w.desktop.Messages().back().text, "File Opened Successfully");
      ExpectSameWindow(before.form, w.form);
      return w.desktop.Messages().back().text;
    });
    if (!outcome.finished) {
      ADD_FAILURE() << "the open did not come back";
      continue;
    }
    EXPECT_FALSE(outcome.failed) << outcome.report;
    if (pipe != path) {
      EXPECT_NE(outcome.report.find(pipe + " is not a save record"), std::string::npos) << outcome.report;
    }
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  }
}
