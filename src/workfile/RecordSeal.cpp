#include "workfile/RecordSeal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "forms/FileReplace.h"

namespace kep::workfile {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr unsigned kSealBytes = 32;  // an HMAC-SHA-256
constexpr const char* kKeyName = "save-record.key";

// Why the key cannot be had, and what the user can do about it: the words
// that follow "To mend it, ".
struct Problem {
  std::string why;
  std::string mend;
};

// Gives `problem` to the caller's `why` and `mend`, each when asked for.
void Tell(Problem problem, std::string* why, std::string* mend) {
  if (why) *why = std::move(problem.why);
  if (mend) *mend = std::move(problem.mend);
}

// What the user can do about a key folder or a key that cannot be used.
std::string FolderForYouAlone(const std::string& folder) {
  return fmt::format("make the key folder writable by you alone (chmod 700 {})", folder);
}
std::string KeyForYouAlone(const std::string& path) {
  return fmt::format("make the key readable and writable by you alone (chmod 600 {})", path);
}
std::string NewKeyFolder(const std::string& folder) {
  return fmt::format("move {} away, and the next save makes a new key folder", folder);
}
std::string WritableFolder(const std::string& folder) {
  return fmt::format("make the key folder writable by you alone, with room left on its disk (chmod 700 {})", folder);
}
std::string NewKey(const std::string& path) {
  return fmt::format("move {} away, and the next save makes a new key", path);
}

// The folder the key lives in: "<configuration folder>/kep".
std::string KeyFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/kep";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = ::getpwuid(::geteuid());
    home = user ? user->pw_dir : nullptr;
  }
  return home && home[0] == '/' ? std::string(home) + "/.config/kep" : "";
}

// Makes `folder` and each missing folder above it, each with mode 700 from
// the start, so that nobody else ever gets in; the failure to make the last
// (0 when made, or there already).
int MakeFolders(const std::string& folder) {
  int failure = 0;
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string made = folder.substr(0, at);
    failure = ::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
    if (at == std::string::npos) return failure;
  }
}

// Opens the key folder, made when there is none: a folder itself, not a
// link at its name, of the user's own, that nobody else may write to. The
// key is then read and made inside the folder opened, so that what was
// checked is what is used. -1 with the problem when it cannot be used.
int OpenKeyFolder(const std::string& folder, Problem& problem) {
  problem = {};
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(folder.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    const int failure = MakeFolders(folder);
    fd = ::open(folder.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
      problem = {fmt::format("the key folder {} cannot be made: {}", folder, std::strerror(failure ? failure : ENOENT)),
                 fmt::format("make the key folder yourself, for you alone (mkdir -p -m 700 {})", folder)};
      return -1;
    }
  }
  struct stat st {};
  if (fd < 0) {
    const int code = errno;
    if (::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      problem = {fmt::format("the key folder {} is a link", folder), NewKeyFolder(folder)};
    else if (::lstat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
      problem = {fmt::format("the key folder {} is not a folder", folder), NewKeyFolder(folder)};
    else
      problem = {fmt::format("the key folder {} cannot be opened: {}", folder, std::strerror(code)),
                 FolderForYouAlone(folder)};
  } else if (::fstat(fd, &st) != 0) {
    problem = {fmt::format("the key folder {} cannot be opened: {}", folder, std::strerror(errno)),
               FolderForYouAlone(folder)};
  } else if (st.st_uid != ::geteuid()) {
    problem = {fmt::format("the key folder {} belongs to another user", folder), NewKeyFolder(folder)};
  } else if ((st.st_mode & 022) != 0) {
    problem = {fmt::format("others may write to the key folder {}", folder), FolderForYouAlone(folder)};
  }
  if (problem.why.empty()) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

enum class Found { Key, None, Unusable };

// Reads the key, `path` in the opened key folder `folder`: a regular file
// of the user's own, not a link, 32 bytes long, that nobody else may read
// or write. None when there is no file of its name; Unusable with the
// problem.
Found ReadKey(int folder, const std::string& path, std::string& key, Problem& problem) {
  problem = {};
  const int fd = ::openat(folder, kKeyName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0) {
    const int code = errno;
    if (code == ENOENT) return Found::None;
    // A file of the user's own that cannot be opened lacks the user's own permission.
    problem = code == ELOOP ? Problem{fmt::format("the key {} is a link, not a file of its own", path), NewKey(path)}
                            : Problem{fmt::format("the key {} cannot be read: {}", path, std::strerror(code)),
                                      KeyForYouAlone(path)};
  } else if (::fstat(fd, &st) != 0) {
    problem = {fmt::format("the key {} cannot be read: {}", path, std::strerror(errno)), NewKey(path)};
  } else if (!S_ISREG(st.st_mode)) {
    problem = {fmt::format("the key {} is not a file", path), NewKey(path)};
  } else if (st.st_uid != ::geteuid()) {
    problem = {fmt::format("the key {} belongs to another user", path), NewKey(path)};
  } else if ((st.st_mode & 077) != 0) {
    problem = {fmt::format("the key {} may be read or written by others", path), KeyForYouAlone(path)};
  } else if (st.st_size != static_cast<off_t>(kKeyBytes)) {
    problem = {fmt::format("the key {} is not 32 bytes long", path), NewKey(path)};
  } else {
    key.assign(kKeyBytes, '\0');
    const ssize_t read = ::read(fd, key.data(), kKeyBytes);
    if (read != static_cast<ssize_t>(kKeyBytes))
      problem = {fmt::format("the key {} cannot be read: {}", path,
                             read < 0 ? std::strerror(errno) : "it is shorter than it says"),
                 NewKey(path)};
  }
  if (fd >= 0) ::close(fd);
  if (problem.why.empty()) return Found::Key;
  OPENSSL_cleanse(key.data(), key.size());
  key.clear();
  return Found::Unusable;
}

// The name of a new temporary of the key, ".save-record.key.<id>-0.tmp", as
// the program names its hidden files: a random id of 12 digits, which no
// other process making the key at the same time gives, whatever its process
// id.
std::string KeyTemporaryName() { return forms::TemporaryName(kKeyName, forms::RandomId(), 0); }

// Makes the key `path` in the opened key folder `folder`: written whole
// under a new name of its own, then linked to its name, so that a program
// that finds the key finds all of it, and of two programs making it at
// once, one key wins. A name that something already holds is passed over,
// never removed: it may be another program's key being written.
bool MakeKey(int folder, const std::string& path, Problem& problem) {
  const std::string keyFolder = path.substr(0, path.rfind('/'));
  unsigned char bytes[kKeyBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    ERR_clear_error();
    problem = {fmt::format("the key {} cannot be made: no random bytes could be had for it", path),
               "make sure this machine's source of random bytes (/dev/urandom) can be read, and save again"};
    return false;
  }
  std::string made;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    made = KeyTemporaryName();
    fd = ::openat(folder, made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int code = errno;
    OPENSSL_cleanse(bytes, sizeof bytes);
    problem = {fmt::format("the key {} cannot be made: {}", path, std::strerror(code)),
               WritableFolder(keyFolder)};
    return false;
  }
  bool linked = ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes) && ::fsync(fd) == 0;
  int failure = linked ? 0 : (errno ? errno : EIO);
  ::close(fd);
  OPENSSL_cleanse(bytes, sizeof bytes);
  if (linked && ::linkat(folder, made.c_str(), folder, kKeyName, 0) != 0 && errno != EEXIST) {
    linked = false;
    failure = errno;
  }
  ::unlinkat(folder, made.c_str(), 0);
  if (!linked)
    problem = {fmt::format("the key {} cannot be made: {}", path, std::strerror(failure)),
               WritableFolder(keyFolder)};
  return linked;
}

}  // namespace

std::optional<std::string> RecordKey(std::string* why, std::string* mend) {
  const std::string folder = KeyFolder();
  if (folder.empty()) {
    Tell({"the user has no home folder to keep a key in",
          "start the program with HOME, or XDG_CONFIG_HOME, set to the full path of a folder of your own"},
         why, mend);
    return std::nullopt;
  }
  const std::string path = folder + "/" + kKeyName;
  Problem problem;
  const int opened = OpenKeyFolder(folder, problem);
  if (opened < 0) {
    Tell(std::move(problem), why, mend);
    return std::nullopt;
  }
  std::string key;
  Found found = ReadKey(opened, path, key, problem);
  if (found == Found::None) {
    found = MakeKey(opened, path, problem) ? ReadKey(opened, path, key, problem) : Found::Unusable;
    if (found == Found::None)
      problem = {fmt::format("the key {} was removed as soon as it was made", path),
                 fmt::format("stop whatever removes files from the key folder {}, and save again", folder)};
  }
  ::close(opened);
  if (found != Found::Key) {
    Tell(std::move(problem), why, mend);
    return std::nullopt;
  }
  return key;
}

std::optional<std::string> RecordSeal(std::string_view key, std::string_view bytes, std::string* why,
                                      std::string* mend) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Where libcrypto cannot compute it (no provider of SHA-256, say), there
  // is no seal: never one of fewer digits, which anyone could write.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, bytes.size(), mac, &length) ||
      length != kSealBytes) {
    ERR_clear_error();
    Tell({"the seal could not be computed: libcrypto gave no HMAC-SHA-256",
          "have OpenSSL's libcrypto on this machine load a provider of SHA-256, such as its default provider (see "
          "the configuration that OPENSSL_CONF names), and start the program again"},
         why, mend);
    return std::nullopt;
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", mac[i]);
  return hex;
}

bool SealMatches(std::string_view key, std::string_view bytes, std::string_view seal, std::string* cannot) {
  const std::optional<std::string> expected = RecordSeal(key, bytes, cannot);
  return expected && expected->size() == 2 * kSealBytes && seal.size() == expected->size() &&
         CRYPTO_memcmp(seal.data(), expected->data(), expected->size()) == 0;
}

}  // namespace kep::workfile
