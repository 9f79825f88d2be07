#include "workfile/RecordSeal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace kep::workfile {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr unsigned kSealBytes = 32;  // an HMAC-SHA-256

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

// Reads the key at `path`: a regular file of the user's own, 32 bytes long,
// that nobody else may read or write. False with `why` (and errno ENOENT
// when there is none).
bool ReadKey(const std::string& path, std::string& key, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int code = errno;
    if (why) *why = fmt::format("{} cannot be read: {}", path, std::strerror(code));
    errno = code;
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok && (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)) {
    if (why) *why = fmt::format("{} belongs to another user, or others may read or write it", path);
    ok = false;
  } else if (ok) {
    key.assign(kKeyBytes, '\0');
    ok = ::read(fd, key.data(), kKeyBytes) == static_cast<ssize_t>(kKeyBytes) && st.st_size == kKeyBytes;
    if (!ok && why) *why = fmt::format("{} is not a key of this program", path);
  } else if (why) {
    *why = fmt::format("{} is not a file", path);
  }
  ::close(fd);
  errno = 0;
  return ok;
}

// Makes the key at `path`: written whole under a name of its own, then
// linked to its name, so that a program that finds the key finds all of it,
// and of two programs making it at once, one key wins.
bool MakeKey(const std::string& folder, const std::string& path, std::string* why) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (!ec) ::chmod(folder.c_str(), 0700);
  }
  unsigned char bytes[kKeyBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    if (why) *why = "no random bytes could be had for a key";
    return false;
  }
  const std::string made = fmt::format("{}/.save-record.key.{}.tmp", folder, static_cast<long>(::getpid()));
  ::unlink(made.c_str());
  const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (why) *why = fmt::format("{} cannot be made: {}", path, std::strerror(errno));
    return false;
  }
  const bool written = ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes) && ::fsync(fd) == 0;
  ::close(fd);
  OPENSSL_cleanse(bytes, sizeof bytes);
  const bool linked = written && (::link(made.c_str(), path.c_str()) == 0 || errno == EEXIST);
  ::unlink(made.c_str());
  if (!linked && why) *why = fmt::format("{} cannot be made", path);
  return linked;
}

}  // namespace

std::optional<std::string> RecordKey(std::string* why) {
  const std::string folder = KeyFolder();
  if (folder.empty()) {
    if (why) *why = "the user has no home folder to keep its key in";
    return std::nullopt;
  }
  const std::string path = folder + "/save-record.key";
  std::string key;
  if (ReadKey(path, key, why)) return key;
  if (errno != ENOENT && ::access(path.c_str(), F_OK) == 0) return std::nullopt;
  if (!MakeKey(folder, path, why) || !ReadKey(path, key, why)) return std::nullopt;
  return key;
}

std::optional<std::string> RecordSeal(std::string_view key, std::string_view bytes, std::string* why) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Where libcrypto cannot compute it (no provider of SHA-256, say), there
  // is no seal: never one of fewer digits, which anyone could write.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, bytes.size(), mac, &length) ||
      length != kSealBytes) {
    ERR_clear_error();
    if (why) *why = "the seal could not be computed: libcrypto gave no HMAC-SHA-256";
    return std::nullopt;
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", mac[i]);
  return hex;
}

bool SealMatches(std::string_view key, std::string_view bytes, std::string_view seal) {
  const std::optional<std::string> expected = RecordSeal(key, bytes);
  return expected && expected->size() == 2 * kSealBytes && seal.size() == expected->size() &&
         CRYPTO_memcmp(seal.data(), expected->data(), expected->size()) == 0;
}

}  // namespace kep::workfile
