// The next Open or Save acts only on what this user's program made: a record
// is followed only when this user owns it, nobody else may write to it and
// it carries this user's seal; nothing reached through the header's link is
// removed whatever a record says; a temporary that another program swaps
// for a link is never written through; and doing what a refusal says keeps
// every file beside the statement.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "FaultyFiles.h"
#include "InChild.h"
#include "InNewRun.h"
#include "forms/Files.h"
#include "statement_folder.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
namespace fs = std::filesystem;

namespace {

std::string Print(const std::string& path) { return forms::Fingerprint(path).value_or("none"); }

// The folder's tree without the lock file that a save killed while holding
// it leaves, and the next Open or Save removes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> tree = Tree(folder);
  tree.erase(".stmt.lock");
  return tree;
}

void Link(const std::string& to, const fs::path& at) {
  fs::remove(at);
  fs::create_symlink(to, at);
}

// The record a save cut short left beside `path`; "" for none.
std::string RecordLeft(const std::string& path) {
  for (const std::string& record : {workfile::MovingRecordPath(path), workfile::WholeRecordPath(path)})
    if (fs::exists(record)) return record;
  return "";
}

// The fields of a record, each without its NUL.
std::vector<std::string> Fields(const std::string& bytes) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
    fields.push_back(bytes.substr(at, end - at));
  return fields;
}

// XDG_CONFIG_HOME set to `folder` while it lives: a test that spoils the key
// spoils one of its own, and the tests after it in the process find theirs.
class KeyHome {
 public:
  explicit KeyHome(const fs::path& folder) {
    if (const char* was = std::getenv("XDG_CONFIG_HOME")) before_ = was;
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~KeyHome() {
    if (before_) ::setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
  }
  KeyHome(const KeyHome&) = delete;
  KeyHome& operator=(const KeyHome&) = delete;

 private:
  std::optional<std::string> before_;
};

// What the step run under the null provider is told: which step, the
// configuration folder that holds the key, and the statement's path.
constexpr const char* kNullProviderStep = "KEP_TEST_NULL_PROVIDER_STEP";
constexpr const char* kNullProviderConfig = "KEP_TEST_NULL_PROVIDER_CONFIG";
constexpr const char* kNullProviderStatement = "KEP_TEST_NULL_PROVIDER_STATEMENT";

// Runs `step` of OwnRecords.StepUnderTheNullProvider in a new run of this test
// program whose libcrypto offers nothing but the null provider: libcrypto
// reads its configuration only when it first starts, so a process forked
// from this one, where it has started, would never see it. True when the
// step ran and passed; else the test fails with the step's output.
bool UnderNullProvider(const fs::path& scratch, const std::string& step, const std::string& path) {
  const fs::path conf = scratch / "null-provider.cnf", output = scratch / ("null-provider-" + step + ".out");
  WriteAll(conf.string(),
           "openssl_conf = openssl_init\n"
           "[openssl_init]\n"
           "providers = provider_sect\n"
           "[provider_sect]\n"
           "null = null_sect\n"
           "[null_sect]\n"
           "activate = 1\n");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::vector<std::string> environment =
      EnvironmentFor([](std::string_view entry) { return !entry.starts_with("OPENSSL_CONF="); });
  environment.push_back("OPENSSL_CONF=" + conf.string());
  environment.push_back(std::string(kNullProviderStep) + "=" + step);
  environment.push_back(std::string(kNullProviderConfig) + "=" + (config ? config : ""));
  environment.push_back(std::string(kNullProviderStatement) + "=" + path);
  return PassedInNewRun("OwnRecords.StepUnderTheNullProvider", std::move(environment), output, 120,
                        "the step \"" + step + "\" under the null provider");
}

}  // namespace

// A header that is a link, to another statement's header or to a file of
// known content, with a record that gives it a new file with no earlier
// one and the target's true fingerprint: whether the record is of the
// earlier layout or sealed by this user's program, the Open removes nothing
// outside the statement's folder.
TEST(OwnRecords, NothingReachedThroughTheHeadersLinkIsRemoved) {
  ScratchFolder scratch;
  const fs::path own = scratch.path / "own", other = scratch.path / "other", victim = scratch.path / "victim";
  struct Case {
    std::string what;
    std::string linkTo;  // relative to own/, or absolute
    std::string target;  // the file it leads to
    bool sealed;         // the record of this layout, sealed; else of the earlier layout
  };
  std::vector<Case> cases;
  for (const bool sealed : {false, true}) {
    const std::string layout = sealed ? ", sealed record" : ", earlier record";
    cases.push_back({"another statement's header" + layout, "../other/stmt", (other / "stmt").string(), sealed});
    cases.push_back({"a file, relative link" + layout, "../victim/notes.txt", (victim / "notes.txt").string(), sealed});
    cases.push_back({"a file, absolute link" + layout, (victim / "notes.txt").string(), (victim / "notes.txt").string(),
                     sealed});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& folder : {own, other, victim}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    const std::string statement = (other / "stmt").string();
    Save(statement, "ACME  TRADERS", {"File saved successfully at " + statement});
    WriteAll((victim / "notes.txt").string(), "the user's notes, of known content\n");
    const std::string path = (own / "stmt").string();
    Link(c.linkTo, path);
    const std::string name = fs::path(c.target).filename().string();
    const std::vector<std::string> member = {"stmt", "." + name + ".9-9.tmp", "", Print(c.target), ""};
    WriteAll(workfile::MovingRecordPath(path),
             c.sealed ? SealedRecord({member}) : Record("kep save record 3", {member}));
    const std::map<std::string, std::string> otherBefore = Tree(other), victimBefore = Tree(victim);

    const auto [told, opened] = OpenTold(path);
    ASSERT_FALSE(told.empty());
    if (!c.sealed) {
      EXPECT_NE(told.front().find("written by an earlier version of this program"), std::string::npos)
          << told.front();
    }
    EXPECT_EQ(Tree(other), otherBefore);
    EXPECT_EQ(Tree(victim), victimBefore);
    EXPECT_TRUE(fs::is_symlink(path));
  }
}

// A record that another user owns, in a folder that all may write to but
// where only a file's owner may remove it (the sticky bit), or one that
// others may write to: the Open and the Save say so in one message and
// change nothing, though it names the statement's own files, each printed
// as it is.
TEST(OwnRecords, ARecordOfAnotherUserOrWritableByOthersIsNotFollowed) {
  ScratchFolder scratch;
  const fs::path shared = scratch.path / "shared";
  struct Case {
    const char* what;
    std::function<bool(const std::string& record)> make;  // false: cannot be arranged here
    std::string why;
  };
  const Case cases[] = {
      {"owned by another user",
       [](const std::string& record) { return ::geteuid() == 0 && ::chown(record.c_str(), 65534, 65534) == 0; },
       "it belongs to another user"},
      {"writable by others", [](const std::string& record) { return ::chmod(record.c_str(), 0666) == 0; },
       "others than its owner may write to it"},
      {"writable by its group", [](const std::string& record) { return ::chmod(record.c_str(), 0620) == 0; },
       "others than its owner may write to it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared);
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string path = (shared / "stmt").string();
    Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
    // Every file of the statement, each a new file with no earlier one and
    // its own true fingerprint: followed, the record would remove them all.
    std::vector<std::vector<std::string>> members;
    for (const std::string name : {"stmt", "stmt1.ss3", "stmt2.ss3", "stmt3.ss3"})
      members.push_back({name, "." + name + ".9-9.tmp", "", Print((shared / name).string()), ""});
    const std::string record = workfile::MovingRecordPath(path);
    WriteAll(record, SealedRecord(members));
    ::chmod(record.c_str(), 0600);
    if (!c.make(record)) {
      std::cout << "skipped: " << c.what << " needs the tests to run as root, to give the record to another user\n";
      continue;
    }
    const std::map<std::string, std::string> before = Tree(shared);
    const std::string refused = "Beside the statement " + path +
                                " is the hidden file .stmt.saving, which should tell how to finish a save of this "
                                "statement that was cut short, but " +
                                c.why +
                                ". It was not followed: nothing was changed. If you do not know where it comes from, "
                                "move it away and try again.";
    EXPECT_EQ(Open(path, {refused}), "");
    EXPECT_EQ(Tree(shared), before);
    Save(path, "CHANGED NAME", {refused, "File Not saved properly"});
    EXPECT_EQ(Tree(shared), before);
  }
}

// Another user's record in a shared folder that all may write to: where the
// sticky bit keeps this user from moving it away (the folder is not theirs
// either), the refusal says so and tells how to keep the statement instead,
// naming its files that are there; where this user may move it, the refusal
// is the usual one. Nothing is changed either way.
TEST(OwnRecords, ARecordThisUserCannotMoveAwayIsSaidToBeSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the tests to run as root, to open as another user";
  constexpr unsigned kNobody = 65534;
  // The folder of the tests' files lets others through for the time of the test.
  const TempFolderOpenToOthers reach;
  ScratchFolder scratch;
  const fs::path shared = scratch.path / "shared";
  const std::string path = (shared / "stmt").string();
  const std::string stuck =
      " It lies in a shared folder where only its owner may move or remove it, so it cannot be moved away from "
      "here. To keep the statement, copy its ";
  const std::string usual = " If you do not know where it comes from, move it away and try again.";
  struct Case {
    const char* what;
    unsigned mode;                  // of the shared folder, which root owns unless `folderTheUsers`
    bool folderTheUsers;            // the shared folder belongs to the user who opens
    std::vector<std::string> gone;  // of the statement's files, removed before the record is made
    std::string hidden;             // a hidden file left beside the statement, "" for none
    std::string end;                // what the refusal says after "nothing was changed."
  };
  const Case cases[] = {
      {"sticky folder of another user, every file there", 01777, false, {}, "",
       stuck + "files stmt, stmt1.ss3, stmt2.ss3 and stmt3.ss3 to a folder of your own and open or save it there."},
      {"sticky folder of another user, the header alone, a hidden file beside it", 01777, false,
       {"stmt1.ss3", "stmt2.ss3", "stmt3.ss3"}, ".stmt2.ss3.9-9.tmp",
       " The hidden file .stmt2.ss3.9-9.tmp beside it may hold the statement's earlier or new files: it is kept as "
       "it is, also once that record is moved away, until you move or remove it." +
           stuck + "file stmt to a folder of your own and open or save it there."},
      {"sticky folder of the user's own", 01777, true, {}, "", usual},
      {"folder without the sticky bit", 0777, false, {}, "", usual},
  };
  for (const Case& c : cases) {
    for (const unsigned recordMode : {0600u, 0644u}) {
      SCOPED_TRACE(std::string(c.what) +
                   (recordMode == 0600 ? ", a record only its owner may read" : ", a record all may read"));
      fs::remove_all(shared);
      fs::create_directories(shared);
      ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
      Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
      std::vector<std::vector<std::string>> members;
      for (const std::string name : {"stmt", "stmt1.ss3", "stmt2.ss3", "stmt3.ss3"})
        members.push_back({name, "." + name + ".9-9.tmp", "", Print((shared / name).string()), ""});
      for (const std::string& name : c.gone) fs::remove(shared / name);
      if (!c.hidden.empty()) WriteAll((shared / c.hidden).string(), "a save's new file");
      const std::string record = workfile::MovingRecordPath(path);
      WriteAll(record, SealedRecord(members));
      // As a save makes it, which others cannot read, or readable by all.
      ASSERT_EQ(::chmod(record.c_str(), recordMode), 0);
      ASSERT_EQ(::chmod(shared.c_str(), c.mode), 0);
      if (c.folderTheUsers) {
        ASSERT_EQ(::chown(shared.c_str(), kNobody, kNobody), 0);
      }
      const std::map<std::string, std::string> before = Tree(shared);
      const std::string refused = "Beside the statement " + path +
                                  " is the hidden file .stmt.saving, which should tell how to finish a save of this "
                                  "statement that was cut short, but it belongs to another user. It was not followed: "
                                  "nothing was changed." +
                                  c.end;

      const ChildOutcome outcome = RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
          ADD_FAILURE() << "cannot become the user nobody";
          return std::string();
        }
        EXPECT_EQ(Open(path, {refused}), "");
        Save(path, "CHANGED NAME", {refused, "File Not saved properly"});
        return std::string();
      });
      EXPECT_TRUE(outcome.finished) << "the open or save did not come back";
      EXPECT_FALSE(outcome.failed) << outcome.report;
      EXPECT_EQ(Tree(shared), before);
    }
  }
}

// A save cut short at each of its renames, its record then made one that
// cannot be shown to be this user's (its seal broken, or rewritten in the
// earlier layout): the Open refuses it, naming every hidden file beside the
// statement; the user moves the record away, as told, and opens again: the
// Open removes nothing, so every file the folder held is still there.
TEST(OwnRecords, FollowingARefusalsAdviceLosesNothing) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path / "stmts", away = scratch.path / "away";
  const std::string path = (folder / "stmt").string();
  for (const bool earlierLayout : {false, true}) {
    for (int move = 1; move <= 9; ++move) {
      SCOPED_TRACE(std::string(earlierLayout ? "earlier layout" : "broken seal") + ", cut at rename " +
                   std::to_string(move));
      fs::remove_all(folder);
      fs::remove_all(away);
      fs::create_directories(folder);
      fs::create_directories(away);
      Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
      if (!SaveKilledAtMove(path, move)) continue;
      const std::string record = RecordLeft(path);
      ASSERT_NE(record, "");
      std::vector<std::string> fields = Fields(ReadFile(record));
      ASSERT_GE(fields.size(), 4u);
      if (earlierLayout) {
        // "kep save record 3", no process id, no seal.
        fields.erase(fields.begin() + 1);
        fields.pop_back();
        fields.front() = "kep save record 3";
      } else {
        fields.back().back() = fields.back().back() == '0' ? '1' : '0';
      }
      std::string bytes;
      for (const std::string& f : fields) bytes += f + '\0';
      WriteAll(record, bytes);

      const std::map<std::string, std::string> kept = Files(folder);
      const auto [refusal, none] = OpenTold(path);
      ASSERT_EQ(refusal.size(), 1u);
      EXPECT_EQ(refusal.front().rfind("Beside the statement " + path + " is the hidden file", 0), 0u);
      for (const auto& [name, content] : kept)
        if (name.ends_with(".tmp")) {
          EXPECT_NE(refusal.front().find(name), std::string::npos) << name << " is not named in " << refusal.front();
        }
      EXPECT_TRUE(Files(folder) == kept);

      fs::rename(record, away / fs::path(record).filename());
      std::map<std::string, std::string> left = Files(folder);
      const auto [told, opened] = OpenTold(path);
      EXPECT_TRUE(Files(folder) == left) << told.front();
    }
  }
}

// Another program swaps the temporaries of the header and of the grid files
// for links to a file of the user's, in a tight loop, while the statement is
// saved a hundred times: the file is never written, nor its permissions
// changed; the header is never left a link; each save either says it saved
// and reopens whole, or fails with a message.
TEST(OwnRecords, ATemporarySwappedForALinkIsNeverWrittenThrough) {
  ScratchFolder scratch;
  const fs::path own = scratch.path / "own", victim = scratch.path / "victim";
  fs::create_directories(own);
  fs::create_directories(victim);
  const std::string notes = (victim / "notes.txt").string();
  WriteAll(notes, "the user's notes\n");
  ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
  const std::string path = (own / "stmt").string();
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});

  std::atomic<bool> stop{false};
  std::atomic<int> swapped{0};
  std::atomic<bool> armed{true};  // in every third save the other program rests
  std::thread swapper([&] {
    int n = 0;
    while (!stop) {
      std::error_code ec;
      for (fs::directory_iterator it(own, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        if (!name.starts_with(".stmt") || !name.ends_with(".tmp") || ::lstat(it->path().c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
          continue;
        if (!armed) continue;
        const std::string link = (own / ("swap-" + std::to_string(n))).string();
        ++n;
        if (::symlink(notes.c_str(), link.c_str()) == 0 && ::rename(link.c_str(), it->path().c_str()) == 0) ++swapped;
        ::unlink(link.c_str());
      }
    }
  });
  int saved = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const std::string name = "NAME " + std::to_string(round);
    armed = round % 3 != 2;
    StatementWindow w("24Q");
    Fill24Q(w, name);
    w.desktop.AnswerAnyMessage();
    w.desktop.ExpectFileDialog(path);
    const std::size_t before = w.desktop.Messages().size();
    w.form.cmdSave.Press();
    ASSERT_GT(w.desktop.Messages().size(), before);
    const std::string said = w.desktop.Messages()[before].text;
    EXPECT_EQ(ReadFile(notes), "the user's notes\n");
    struct stat st {};
    ASSERT_EQ(::stat(notes.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(fs::is_symlink(path));
    if (said == "File saved successfully at " + path) {
      ++saved;
      EXPECT_EQ(w.desktop.Messages().size(), before + 1);
      // Hidden files that records moved away left are told after it.
      const auto [told, opened] = OpenTold(path);
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told.front(), "File Opened Successfully");
      EXPECT_LE(told.size(), 2u);
      if (told.size() == 2) {
        EXPECT_NE(told.back().find("may hold files of two saves"), std::string::npos) << told.back();
      }
      EXPECT_EQ(opened, name);
    } else {
      EXPECT_EQ(w.desktop.Messages().back().text, "File Not saved properly") << said;
      // A save whose earlier files the other program took away could not
      // put them back, and its record is refused from then on: the user
      // moves it away, as the refusal says.
      if (said.starts_with("Beside the statement ")) {
        const std::string record = RecordLeft(path);
        ASSERT_NE(record, "");
        fs::rename(record, scratch.path / ("record-" + std::to_string(round)));
      }
    }
  }
  stop = true;
  swapper.join();
  EXPECT_GT(swapped.load(), 0);
  std::cout << saved << " of 100 saves went through; " << swapped.load() << " temporaries were swapped\n";
}

// Where libcrypto computes no HMAC (only the null provider configured), no
// record is sealed, and none is taken for sealed: a save cut short at its
// fifth rename, its record's seal then made the empty seal, is refused by
// the Open, which changes nothing; and a save says, once saved, that its
// record could not be sealed, and opens whole.
TEST(OwnRecords, WithoutAnHmacNoRecordIsSealedNorTakenForSealed) {
  ScratchFolder scratch;
  // The key is made here: without a provider no random bytes can be had for it.
  ASSERT_TRUE(workfile::RecordKey(nullptr).has_value());
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  fs::create_directories(folder);
  Save(path, "ACME  TRADERS", {"File saved successfully at " + path});
  ASSERT_TRUE(SaveKilledAtMove(path, 5));
  const std::string record = RecordLeft(path);
  ASSERT_EQ(record, workfile::MovingRecordPath(path));
  std::vector<std::string> fields = Fields(ReadFile(record));
  ASSERT_GE(fields.size(), 4u);
  fields.back().clear();
  std::string bytes;
  for (const std::string& f : fields) bytes += f + '\0';
  WriteAll(record, bytes);
  const std::map<std::string, std::string> before = Files(folder);
  UnderNullProvider(scratch.path, "open", path);
  EXPECT_TRUE(Files(folder) == before);

  fs::remove_all(folder);
  fs::create_directories(folder);
  UnderNullProvider(scratch.path, "save", path);
}

// A step of WithoutAnHmacNoRecordIsSealedNorTakenForSealed, which runs it in
// a process of its own under the null provider.
TEST(OwnRecords, StepUnderTheNullProvider) {
  const char* step = std::getenv(kNullProviderStep);
  if (!step) GTEST_SKIP() << "run only by OwnRecords.WithoutAnHmacNoRecordIsSealedNorTakenForSealed, under the null "
                             "provider of libcrypto";
  ::setenv("XDG_CONFIG_HOME", std::getenv(kNullProviderConfig), 1);
  const std::string path = std::getenv(kNullProviderStatement);
  // libcrypto took the configuration: it computes no HMAC.
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  ASSERT_EQ(HMAC(EVP_sha256(), "key", 3, reinterpret_cast<const unsigned char*>("bytes"), 5, mac, &length), nullptr)
      << "the null provider was not taken up";
  if (std::string(step) == "open") {
    const auto [told, opened] = OpenTold(path);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().rfind("Beside the statement " + path + " is the hidden file .stmt.saving", 0), 0u)
        << told.front();
    EXPECT_NE(told.front().find("its seal cannot be checked on this machine (the seal could not be computed: "
                                "libcrypto gave no HMAC-SHA-256)"),
              std::string::npos)
        << told.front();
    EXPECT_EQ(opened, "");
  } else {
    Save(path, "ACME  TRADERS",
         {"File saved successfully at " + path,
          "The statement is saved, but its save record could not be sealed: the seal could not be computed: libcrypto "
          "gave no HMAC-SHA-256. Should a save be cut short, the next Open could not finish it by itself. To mend it, "
          "have OpenSSL's libcrypto on this machine load a provider of SHA-256, such as its default provider (see the "
          "configuration that OPENSSL_CONF names), and start the program again."});
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "ACME  TRADERS");
  }
}

// The key is written under a new name of its own before it takes its name:
// what another program keeps at the name this process's id alone would give
// (every start in a sandbox has the same id), a key it is writing or a link,
// is neither removed nor written through; the key is made all the same, and
// its temporary is gone once the key is in place.
TEST(OwnRecords, MakingTheKeyLeavesWhatStandsAtAnotherProgramsNameAlone) {
  ScratchFolder scratch;
  const fs::path config = scratch.path / "config", keys = config / "kep", key = keys / "save-record.key";
  const fs::path elsewhere = scratch.path / "elsewhere";
  const fs::path planted = keys / (".save-record.key." + std::to_string(::getpid()) + ".tmp");
  const KeyHome home(config);
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"another program's key being written", [&] { WriteAll(planted.string(), std::string(20, 'p')); }},
      {"a link to a file elsewhere",
       [&] {
         WriteAll((elsewhere / "file").string(), "not a key");
         fs::create_symlink(elsewhere / "file", planted);
       }},
      {"a link to nothing", [&] { fs::create_symlink(elsewhere / "none", planted); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& f : {config, elsewhere}) {
      fs::remove_all(f);
      ASSERT_EQ(::mkdir(f.c_str(), 0700), 0);
    }
    ASSERT_EQ(::mkdir(keys.c_str(), 0700), 0);
    c.plant();
    // What stands at the planted name: a link and where it leads, or a file's bytes.
    const auto standing = [&] {
      if (fs::is_symlink(fs::symlink_status(planted))) return "link to " + fs::read_symlink(planted).string();
      return fs::exists(planted) ? ReadFile(planted) : std::string("nothing");
    };
    const std::string plantedBefore = standing();
    const std::map<std::string, std::string> elsewhereBefore = Tree(elsewhere);
    std::string why;
    const std::optional<std::string> made = workfile::RecordKey(&why);
    ASSERT_TRUE(made.has_value()) << why;
    EXPECT_EQ(made->size(), 32u);
    EXPECT_EQ(standing(), plantedBefore);
    EXPECT_TRUE(Tree(elsewhere) == elsewhereBefore);
    // The key is all that is new in its folder, and it is the key read back.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(keys)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{planted.filename().string(), "save-record.key"}));
    EXPECT_EQ(ReadFile(key), *made);
    EXPECT_EQ(workfile::RecordKey(nullptr), made);
    struct stat st {};
    ASSERT_EQ(::lstat(key.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

// A key that cannot be used, or a key folder that cannot: the first Save in
// a window says, once saved, that its record could not be sealed, why, and
// how to mend it; the next Save in that window, for the same reason, says
// it no more; the statement opens whole; and doing what the message says
// mends it: the next Save seals its record, and says nothing more.
TEST(OwnRecords, ASaveWhoseKeyCannotBeUsedSaysSoOnceInAWindow) {
  ScratchFolder scratch;
  const fs::path config = scratch.path / "config", keys = config / "kep", key = keys / "save-record.key";
  const fs::path elsewhere = scratch.path / "elsewhere";
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  const KeyHome home(config);
  // A file of `bytes` at `at`, of mode `mode`.
  const auto file = [](const fs::path& at, const std::string& bytes, mode_t mode) {
    WriteAll(at.string(), bytes);
    return ::chmod(at.c_str(), mode) == 0;
  };
  const auto keyFolder = [](const fs::path& at, mode_t mode) {
    return ::mkdir(at.c_str(), 0700) == 0 && ::chmod(at.c_str(), mode) == 0;
  };
  const std::string good(32, 'k');
  const bool root = ::geteuid() == 0;
  // The advice the message gives, and what the user does on reading it.
  struct Mend {
    std::string words;
    std::function<void()> follow;
  };
  const Mend keyForYouAlone{"make the key readable and writable by you alone (chmod 600 " + key.string() + ")",
                            [&] { ASSERT_EQ(::chmod(key.c_str(), 0600), 0); }};
  const Mend newKey{"move " + key.string() + " away, and the next save makes a new key",
                    [&] { fs::rename(key, elsewhere / "moved key"); }};
  const Mend folderForYouAlone{"make the key folder writable by you alone (chmod 700 " + keys.string() + ")",
                               [&] { ASSERT_EQ(::chmod(keys.c_str(), 0700), 0); }};
  const Mend newKeyFolder{"move " + keys.string() + " away, and the next save makes a new key folder",
                          [&] { fs::rename(keys, elsewhere / "moved key folder"); }};
  struct Case {
    const char* what;
    std::function<bool()> spoil;  // false: cannot be arranged here
    std::string why;
    const Mend& mend;
  };
  const Case cases[] = {
      {"a key others may read", [&] { return keyFolder(keys, 0700) && file(key, good, 0644); },
       "the key " + key.string() + " may be read or written by others", keyForYouAlone},
      {"a key its group may read", [&] { return keyFolder(keys, 0700) && file(key, good, 0640); },
       "the key " + key.string() + " may be read or written by others", keyForYouAlone},
      {"a key of 31 bytes", [&] { return keyFolder(keys, 0700) && file(key, std::string(31, 'k'), 0600); },
       "the key " + key.string() + " is not 32 bytes long", newKey},
      {"a key of 33 bytes", [&] { return keyFolder(keys, 0700) && file(key, std::string(33, 'k'), 0600); },
       "the key " + key.string() + " is not 32 bytes long", newKey},
      {"a key that is a link to a file others may read",
       [&] {
         return keyFolder(keys, 0700) && file(elsewhere / "key", good, 0644) &&
                ::symlink((elsewhere / "key").c_str(), key.c_str()) == 0;
       },
       "the key " + key.string() + " is a link, not a file of its own", newKey},
      {"a key that is a link to /dev/zero",
       [&] { return keyFolder(keys, 0700) && ::symlink("/dev/zero", key.c_str()) == 0; },
       "the key " + key.string() + " is a link, not a file of its own", newKey},
      {"a key that is a link to nothing",
       [&] { return keyFolder(keys, 0700) && ::symlink((elsewhere / "none").c_str(), key.c_str()) == 0; },
       "the key " + key.string() + " is a link, not a file of its own", newKey},
      {"a key of another user",
       [&] {
         return root && keyFolder(keys, 0700) && file(key, good, 0600) && ::chown(key.c_str(), 65534, 65534) == 0;
       },
       "the key " + key.string() + " belongs to another user", newKey},
      {"a key folder all may write to", [&] { return keyFolder(keys, 0777) && file(key, good, 0600); },
       "others may write to the key folder " + keys.string(), folderForYouAlone},
      {"a key folder its group may write to", [&] { return keyFolder(keys, 0770) && file(key, good, 0600); },
       "others may write to the key folder " + keys.string(), folderForYouAlone},
      {"a key folder that is a link to a folder of the user's",
       [&] {
         return keyFolder(elsewhere / "kep", 0700) && file(elsewhere / "kep" / "save-record.key", good, 0600) &&
                ::symlink((elsewhere / "kep").c_str(), keys.c_str()) == 0;
       },
       "the key folder " + keys.string() + " is a link", newKeyFolder},
      {"a key folder of another user",
       [&] {
         return root && keyFolder(keys, 0700) && file(key, good, 0600) && ::chown(keys.c_str(), 65534, 65534) == 0;
       },
       "the key folder " + keys.string() + " belongs to another user", newKeyFolder},
      {"a file in place of the key folder", [&] { return file(keys, good, 0600); },
       "the key folder " + keys.string() + " is not a folder", newKeyFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& f : {config, elsewhere, folder}) {
      fs::remove_all(f);
      ASSERT_EQ(::mkdir(f.c_str(), 0700), 0);
    }
    if (!c.spoil()) {
      std::cout << "skipped: " << c.what << " needs the tests to run as root, to give the key to another user\n";
      continue;
    }
    const std::string saved = "File saved successfully at " + path;
    StatementWindow w("24Q");
    Fill24Q(w);
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage(saved);
    w.desktop.ExpectMessage("The statement is saved, but its save record could not be sealed: " + c.why +
                            ". Should a save be cut short, the next Open could not finish it by itself. To mend it, " +
                            c.mend.words + ".");
    w.form.cmdSave.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    w.form.txtName.SetText("CHANGED NAME");
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage(saved);
    w.form.cmdSave.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), "CHANGED NAME");

    c.mend.follow();
    w.form.txtName.SetText("MENDED NAME");
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage(saved);
    w.form.cmdSave.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    std::string why;
    EXPECT_TRUE(workfile::RecordKey(&why).has_value()) << why;
  }
}

// Within one window, the message is given once for each new reason: a Save
// for the reason last told says nothing; a Save for another reason says it;
// a sealed Save forgets what was told, so that a problem that comes back
// after the user mended it is told again.
TEST(OwnRecords, ASaveTellsEachNewReasonItsRecordCannotBeSealedOnce) {
  ScratchFolder scratch;
  const fs::path config = scratch.path / "config", keys = config / "kep", key = keys / "save-record.key";
  const fs::path folder = scratch.path / "stmts";
  const std::string path = (folder / "stmt").string();
  const KeyHome home(config);
  for (const fs::path& f : {config, keys, folder}) ASSERT_EQ(::mkdir(f.c_str(), 0700), 0);
  WriteAll(key.string(), std::string(32, 'k'));
  const auto keyMode = [&](mode_t mode) { ASSERT_EQ(::chmod(key.c_str(), mode), 0); };
  const auto folderMode = [&](mode_t mode) { ASSERT_EQ(::chmod(keys.c_str(), mode), 0); };
  const std::string saved = "File saved successfully at " + path;
  const std::string unsealed = "The statement is saved, but its save record could not be sealed: ";
  const std::string cutShort = ". Should a save be cut short, the next Open could not finish it by itself. ";
  const std::string keyTold = unsealed + "the key " + key.string() + " may be read or written by others" + cutShort +
                              "To mend it, make the key readable and writable by you alone (chmod 600 " +
                              key.string() + ").";
  const std::string folderTold = unsealed + "others may write to the key folder " + keys.string() + cutShort +
                                 "To mend it, make the key folder writable by you alone (chmod 700 " + keys.string() +
                                 ").";
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string told;  // "" for nothing beyond the save's own message
  };
  const Step steps[] = {
      {"a key others may read", [&] { keyMode(0644); }, keyTold},
      {"the same key again", [] {}, ""},
      {"the key mended", [&] { keyMode(0600); }, ""},
      {"a key folder all may write to", [&] { folderMode(0777); }, folderTold},
      {"the folder mended, the key spoiled again", [&] { folderMode(0700), keyMode(0644); }, keyTold},
      {"the key mended again", [&] { keyMode(0600); }, ""},
      {"the key spoiled once more, as when last told", [&] { keyMode(0644); }, keyTold},
      {"and again", [] {}, ""},
  };
  StatementWindow w("24Q");
  Fill24Q(w);
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const std::string name = "NAME " + std::to_string(++number);
    w.form.txtName.SetText(name);
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage(saved);
    if (!step.told.empty()) w.desktop.ExpectMessage(step.told);
    w.form.cmdSave.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    EXPECT_EQ(Open(path, {"File Opened Successfully"}), name);
  }
}
