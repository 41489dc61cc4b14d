#include "AppendedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Codepage.h"

namespace halvorn {
namespace {

bool IsMarkedFile(const struct stat& st, const AppendMark& mark) {
  return S_ISREG(st.st_mode) && st.st_dev == mark.device && st.st_ino == mark.inode;
}

}  // namespace

AppendedFile::~AppendedFile() {
  if (IsOpen()) TakeBack(mark_);
}

bool AppendedFile::Open(const std::string& path) {
  Close();
  const std::string fs = platform::Cp1252PathToUtf8(path);
  if (fs.empty()) return false;
  struct stat st {};
  if (::stat(fs.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;

  // Opened without waiting; created only where nothing stands, so the file
  // removed when the append fails is the one it made.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  bool created = false;
  int fd = ::open(fs.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(fs.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
  }
  if (fd < 0) return false;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  Start(fd);
  mark_ = AppendMark{fs, static_cast<std::uint64_t>(st.st_size), created, st.st_dev, st.st_ino};
  return true;
}

bool AppendedFile::Close() {
  if (!IsOpen()) return true;
  const bool written = Finish();
  if (!written) TakeBack(mark_);
  Stop();
  mark_ = AppendMark{};
  return written;
}

bool AppendedFile::TakeBack(const AppendMark& mark) {
  if (mark.path.empty()) return false;
  struct stat st {};
  if (mark.created)
    return ::lstat(mark.path.c_str(), &st) == 0 && IsMarkedFile(st, mark) && ::unlink(mark.path.c_str()) == 0;
  const int fd = ::open(mark.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fstat(fd, &st) == 0 && IsMarkedFile(st, mark) &&
                  static_cast<std::uint64_t>(st.st_size) >= mark.length &&
                  ::ftruncate(fd, static_cast<off_t>(mark.length)) == 0;
  ::close(fd);
  return ok;
}

}  // namespace halvorn
