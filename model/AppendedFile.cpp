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

// Whether the file of `fd` is the marked one and holds exactly its old
// length followed by the appended bytes, so that cutting it back removes
// ours and nothing else.
bool HoldsJustTheAppend(int fd, const AppendMark& mark) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !IsMarkedFile(st, mark) ||
      static_cast<std::uint64_t>(st.st_size) != mark.length + mark.appended.size())
    return false;
  std::string end(mark.appended.size(), '\0');
  std::size_t got = 0;
  while (got < end.size()) {
    const ssize_t n = ::pread(fd, end.data() + got, end.size() - got, static_cast<off_t>(mark.length + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return end == mark.appended;
}

}  // namespace

AppendedFile::~AppendedFile() {
  if (!IsOpen()) return;
  mark_.appended = Sent();
  Stop();
  TakeBack(mark_);
}

bool AppendedFile::Open(const std::string& path) {
  Close();
  mark_ = AppendMark{};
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
  Start(fd, true);
  mark_ = AppendMark{fs, static_cast<std::uint64_t>(st.st_size), created, st.st_dev, st.st_ino, {}};
  return true;
}

AppendResult AppendedFile::Close() {
  if (!IsOpen()) return AppendResult::Written;
  // A file the append made has a name in its folder that must reach the
  // disk too.
  const bool written = Finish() && (!mark_.created || SyncFolder(FolderOf(mark_.path)));
  mark_.appended = Sent();
  Stop();
  if (written) return AppendResult::Written;
  return TakeBack(mark_) ? AppendResult::Undone : AppendResult::Left;
}

bool AppendedFile::TakeBack(const AppendMark& mark) {
  if (mark.path.empty()) return false;
  const int fd = ::open(mark.path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool done = false;
  if (HoldsJustTheAppend(fd, mark)) {
    // A created file goes only by the name it was made under, not through a
    // link put there since.
    struct stat named {};
    done = mark.created ? ::lstat(mark.path.c_str(), &named) == 0 && IsMarkedFile(named, mark) &&
                              ::unlink(mark.path.c_str()) == 0
                        : ::ftruncate(fd, static_cast<off_t>(mark.length)) == 0;
  }
  ::close(fd);
  return done;
}

}  // namespace halvorn
