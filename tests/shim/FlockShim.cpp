// A stand-in for flock, preloaded (LD_PRELOAD) into a run of the core tests,
// that answers as a file system other than the local disk does. The variable
// KEP_TEST_FLOCK, read at each call, says which:
// - "nfs": flock carried out as a lock of the file's bytes, as on NFS: an
//   exclusive lock of a regular file needs the file open for writing, and
//   fails with EBADF on one open for reading alone;
// - "none": a file system without such locks: every flock fails with ENOLCK;
// - anything else, or none: the machine's own flock.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static const Flock real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
  const char* as = std::getenv("KEP_TEST_FLOCK");
  if (as && std::strcmp(as, "none") == 0) {
    errno = ENOLCK;
    return -1;
  }
  if (as && std::strcmp(as, "nfs") == 0 && (operation & LOCK_EX)) {
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat st {};
    if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      errno = EBADF;
      return -1;
    }
  }
  if (!real) {
    errno = ENOSYS;
    return -1;
  }
  return real(fd, operation);
}
