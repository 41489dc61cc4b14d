/*
 * Stands in for the C library's fsync: while a RefuseSync lives, fsync on a descriptor whose fstat
 * kind (folder or file) matches it fails with EIO, and every other call reaches the system.
 */
#include "RefusedSync.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace halvorn::test {
namespace {
std::optional<Synced> refused;
}  // namespace

RefuseSync::RefuseSync(Synced kind) { refused = kind; }
RefuseSync::~RefuseSync() { refused.reset(); }

}  // namespace halvorn::test

extern "C" int fsync(int fd) {
  using halvorn::test::Synced;
  struct stat st {};
  if (halvorn::test::refused && ::fstat(fd, &st) == 0 &&
      (S_ISDIR(st.st_mode) ? Synced::Folders : Synced::Files) == *halvorn::test::refused) {
    errno = EIO;
    return -1;
  }
  // Calls the kernel directly, since calling fsync here would call this function again.
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
