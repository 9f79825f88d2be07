// Every path that writes a file replaces it the same way: through a symbolic
// link to the file it names, keeping that file's permission bits, by a hidden
// temporary of its own that is synced before the rename, with the folder
// synced after; a user's file that looks like a temporary is never touched.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "FaultyFiles.h"
#include "create/ValidationTool.h"
#include "workfile/LineChecksum.h"
#include "workfile_window.h"
#include "writer/CreateFile.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

struct WritePath {
  const char* name;
  // Writes the file at `path` through `files`, answering the messages of a
  // write that succeeds or, with `fails`, of one that fails; true when written.
  std::function<bool(forms::FileSystem& files, const std::string& path, bool fails)> write;
};

const WritePath kPaths[] = {
    {"working-file header",
     [](forms::FileSystem& files, const std::string& path, bool fails) {
       StatementWindow w("26Q");
       w.desktop.SetFiles(&files);
       w.desktop.ExpectFileDialog(path);
       for (int m = 0; m < (fails ? 3 : 1); ++m) w.desktop.ExpectAnyMessage();
       w.form.cmdSave.Press();
       return w.form.state.files.saveResult == kep::SaveResult::Saved;
     }},
    {"statement file",
     [](forms::FileSystem& files, const std::string& path, bool fails) {
       StatementWindow w("26Q");
       w.ChooseYear("2013-2014");
       EXPECT_TRUE(w.form.cboQuarter.SetText("Q2"));
       w.FillParticulars();
       w.desktop.SetFiles(&files);
       if (fails) w.desktop.ExpectAnyMessage();
       return basCreateFile::funCreateStatementFile(w.form, path.substr(0, path.size() - 4));
     }},
    {"Kep.bat",
     [](forms::FileSystem& files, const std::string& path, bool) {
       ScriptedDesktop desktop;
       desktop.SetFiles(&files);
       desktop.SetProgramFolder(fs::path(path).parent_path().string());
       // Where the program folder fails, the record goes to a data folder of the test's.
       const fs::path data = fs::temp_directory_path() / ("kep-safe-write-data-" + std::to_string(::getpid()));
       ::setenv("XDG_DATA_HOME", data.c_str(), 1);
       const bool written = create::WriteBatchFile(desktop, "start javaw -jar tool.jar", "q2.txt").empty() &&
                            !fs::exists(data / "kep" / "Kep.bat");
       ::unsetenv("XDG_DATA_HOME");
       fs::remove_all(data);
       return written;
     }},
    {"header with its line checksum",
     [](forms::FileSystem& files, const std::string& path, bool fails) {
       StatementWindow w("26Q");
       w.desktop.SetFiles(&files);
       if (fails) w.desktop.ExpectAnyMessage();
       return basGlobalFunctions::funAddLineChecksums(w.form, path);
     }},
};

// The file each path writes in `folder`.
std::string TargetIn(const ScratchFolder& folder, const WritePath& p) {
  if (std::string(p.name) == "Kep.bat") return folder.File("Kep.bat");
  if (std::string(p.name) == "statement file") return folder.File("q2.txt");
  return folder.File("stmt");
}

struct SafeWrite : ::testing::Test {
  ScratchFolder folder;
};

}  // namespace

// The file layer's stream hands what it has written to the disk megabyte by
// megabyte: the file reads back whole, written in blocks smaller and larger
// than the stream's buffer and than a megabyte.
TEST_F(SafeWrite, AFileOfSeveralMegabytesReadsBackWhole) {
  const std::string path = folder.File("large");
  std::string expected;
  {
    auto out = forms::RealFileSystem().CreateNewFile(path, 0644, nullptr);
    ASSERT_TRUE(out);
    for (std::size_t i = 0, size = 1; expected.size() < (std::size_t(5) << 20); ++i, size = size * 7 % 1'500'007 + 1) {
      const std::string block(size, char('a' + i % 26));
      out->write(block.data(), std::streamsize(block.size()));
      expected += block;
    }
    ASSERT_TRUE(out->flush());
  }
  EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(SafeWrite, ALinkIsWrittenThroughAndThePermissionsKept) {
  for (const WritePath& p : kPaths) {
    SCOPED_TRACE(p.name);
    const std::string path = TargetIn(folder, p);
    fs::create_directories(folder.path / "elsewhere");
    const fs::path real = folder.path / "elsewhere" / "real";
    WriteAll(real.string(), "EARLIER\r\n");
    fs::permissions(real, fs::perms(0640), fs::perm_options::replace);
    fs::create_symlink("elsewhere/real", path);
    ASSERT_TRUE(p.write(forms::RealFileSystem(), path, false));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_NE(ReadFile(real.string()), "EARLIER\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    for (const auto& e : fs::recursive_directory_iterator(folder.path))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
  }
}

TEST_F(SafeWrite, TheDataIsSyncedBeforeTheRenameAndTheFolderAfter) {
  for (const WritePath& p : kPaths) {
    SCOPED_TRACE(p.name);
    const std::string path = TargetIn(folder, p);
    WriteAll(path, "EARLIER\r\n");
    // A user's own file of the name a fixed temporary would have.
    WriteAll(path + ".out", "MINE");
    FaultyFiles files;
    ASSERT_TRUE(p.write(files, path, false));
    EXPECT_EQ(ReadFile(path + ".out"), "MINE");
    // The last rename onto the target: its source was synced before it, and
    // the target's folder after it.
    const auto& calls = files.Calls();
    std::size_t rename = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].op == FaultyFiles::Op::Move && calls[i].to == path) rename = i;
    ASSERT_LT(rename, calls.size());
    const std::string temporary = calls[rename].path;
    EXPECT_EQ(fs::path(temporary).parent_path(), folder.path);
    EXPECT_EQ(fs::path(temporary).filename().string().rfind(".", 0), 0u) << temporary;
    bool synced = false;
    for (std::size_t i = 0; i < rename; ++i) synced |= calls[i].op == FaultyFiles::Op::SyncFile && calls[i].path == temporary;
    EXPECT_TRUE(synced);
    ASSERT_LT(rename + 1, calls.size());
    EXPECT_EQ(calls[rename + 1].op, FaultyFiles::Op::SyncFolder);
    EXPECT_EQ(calls[rename + 1].path, folder.path.string());
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
  }
}

TEST_F(SafeWrite, AFailedSyncKeepsTheEarlierFileAndLeavesNoTemporary) {
  for (const WritePath& p : kPaths) {
    SCOPED_TRACE(p.name);
    const std::string path = TargetIn(folder, p);
    WriteAll(path, "EARLIER\r\n");
    const std::vector<std::string> before = folder.Names();
    FaultyFiles files;
    files.fault = [](int, const FaultyFiles::Call& call) { return call.op == FaultyFiles::Op::SyncFile ? EIO : 0; };
    EXPECT_FALSE(p.write(files, path, true));
    EXPECT_EQ(ReadFile(path), "EARLIER\r\n");
    EXPECT_EQ(folder.Names(), before);
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
  }
}
