#include "ReplacedFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "Codepage.h"

namespace halvorn {
namespace {

// Temporary files are named ".halvorn-" and six letters or digits.
constexpr std::string_view kTempPrefix = ".halvorn-";
constexpr std::size_t kTempLetters = 6;
constexpr std::string_view kTempAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTempName(std::string_view name) {
  if (name.size() != kTempPrefix.size() + kTempLetters || !name.starts_with(kTempPrefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTempPrefix.size()), name.end(),
                     [](char c) { return kTempAlphabet.find(c) != std::string_view::npos; });
}

std::string FolderOf(const std::string& fsPath) {
  const auto slash = fsPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return fsPath.substr(0, slash);
}

// The file that saving to `fsPath` replaces: `fsPath` itself, or, when it is
// a symbolic link, the file at the end of its chain of links (which need not
// exist). A link's relative target counts from the link's own folder, as
// the system takes it. No value when the chain does not end.
std::optional<std::string> FileBehindLinks(std::string fsPath) {
  constexpr int kMaxLinks = 40;  // as many as the system follows
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat st {};
    if (::lstat(fsPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return fsPath;
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(fsPath.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return std::nullopt;
    to.resize(static_cast<std::size_t>(n));
    fsPath = to.front() == '/' ? to : FolderOf(fsPath) + "/" + to;
  }
  return std::nullopt;
}

// A new temporary file in `folder`, locked: without a name where the file
// system allows it (`name` stays empty), else a hidden ".halvorn-" file
// whose path goes to `name`. -1 when none can be made.
int MakeTemporary(const std::string& folder, std::string& name) {
  int fd = -1;
  // An unnamed file is given its name through /proc, or by a process with
  // the right to link a descriptor itself.
  if (::access("/proc/self/fd", F_OK) == 0 || ::geteuid() == 0)
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string temp = folder + "/" + std::string(kTempPrefix) + "XXXXXX";
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    name = std::move(temp);
  }
  // Held until the file has its name, and while a killed writer's file is
  // left, by no one: the sign that it is a leftover. A named file stands
  // unlocked for a moment before this; the sweep leaves a file that new
  // alone.
  ::flock(fd, LOCK_EX);
  return fd;
}

// Gives the new file the old one's permissions (`old`, when there is an old
// file) or those of any new file. Losing the old file's permissions fails the
// write; a new file that cannot have the usual ones keeps what its file
// system gives every file.
bool TakeMode(int fd, const struct stat* old) {
  mode_t wanted = 0;
  if (old != nullptr) {
    wanted = old->st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    wanted = 0666 & ~mask;
  }
  struct stat made {};
  const bool given = ::fstat(fd, &made) == 0 && ((made.st_mode & 07777) == wanted || ::fchmod(fd, wanted) == 0);
  return given || old == nullptr;
}

// Whether a file last written at `written` is old enough to be a leftover,
// `now` being the time of the file this writer has just made: the clock of
// the file system that holds both, which for a network file system need not
// be this computer's.
bool LongLeft(const timespec& written, const timespec& now) {
  return now.tv_sec - written.tv_sec >= ReplacedFile::kLeftoverAge.count();
}

// Removes the temporary files that writers of ours left in `folder` when they
// were killed. A live writer holds a lock on its file, and a named one that
// is not locked yet has only just been made: a leftover is one that no one
// holds and that was last written long ago.
void RemoveLeftovers(const std::string& folder, const timespec& now) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempName(entry->d_name)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Still the same file under the name once the lock is had.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && LongLeft(held.st_mtim, now) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// A fresh temporary name in `folder` (file system path).
std::string TempName(const std::string& folder) {
  unsigned char random[kTempLetters] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    // Hardly ever: the name need only be unlikely to be taken.
    const auto seed = static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&random));
    for (std::size_t i = 0; i < kTempLetters; ++i) random[i] = static_cast<unsigned char>(seed >> (i * 5));
  }
  std::string name = folder + "/" + std::string(kTempPrefix);
  for (const unsigned char r : random) name += kTempAlphabet[r % kTempAlphabet.size()];
  return name;
}

// Gives the file of `fd`, which has no name yet, the name `path`; false
// when something stands there already (errno EEXIST) or it cannot be done.
bool LinkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  // Without /proc a process with the right may link the descriptor itself.
  return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

ReplacedFile::~ReplacedFile() { Discard(); }

bool ReplacedFile::Open(const std::string& path) {
  Discard();
  const std::string fs = platform::Cp1252PathToUtf8(path);
  if (fs.empty()) return false;
  const auto target = FileBehindLinks(fs);
  if (!target) return false;

  // Refuse a target we could not replace in place either, then write a
  // temporary file beside it.
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || ::access(target->c_str(), W_OK) != 0)) return false;
  const std::string folder = FolderOf(*target);
  std::string temp;
  const int fd = MakeTemporary(folder, temp);
  if (fd < 0) return false;
  struct stat made {};
  if (!TakeMode(fd, exists ? &old : nullptr) || ::fstat(fd, &made) != 0) {
    if (!temp.empty()) ::unlink(temp.c_str());
    ::close(fd);
    return false;
  }
  RemoveLeftovers(folder, made.st_mtim);

  Start(fd);
  target_ = *target;
  targetExists_ = exists;
  temp_ = std::move(temp);
  return true;
}

bool ReplacedFile::CommitNamed() {
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  temp_.clear();
  return true;
}

bool ReplacedFile::CommitUnnamed() {
  // No name yet: the target's own when nothing stands there, else a
  // temporary one that is then renamed over the target.
  if (!targetExists_ && LinkUnnamed(Descriptor(), target_)) return true;
  if (!targetExists_ && errno != EEXIST) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TempName(FolderOf(target_));
    if (!LinkUnnamed(Descriptor(), temp)) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (std::rename(temp.c_str(), target_.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
  }
  return false;
}

bool ReplacedFile::Commit() {
  if (!IsOpen()) return false;
  const bool committed = Finish() && (temp_.empty() ? CommitUnnamed() : CommitNamed());
  Discard();
  return committed;
}

void ReplacedFile::Discard() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  Stop();
  target_.clear();
  targetExists_ = false;
  temp_.clear();
}

}  // namespace halvorn
