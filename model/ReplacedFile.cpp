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

// Has `take` take fresh temporary names in `folder` until one is free (it
// fails with errno EEXIST while a name is taken): the name it took, or empty
// when it fails otherwise.
template <typename Take>
std::string TakeFreshName(const std::string& folder, Take take) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TempName(folder);
    if (take(name)) return name;
    if (errno != EEXIST) break;
  }
  return {};
}

// A new temporary file in `folder` with the permissions `mode` (less what
// the system takes from every new file), locked: without a name where the
// file system allows it (`name` stays empty), else a hidden ".halvorn-"
// file whose path goes to `name`. -1 when none can be made.
int MakeTemporary(const std::string& folder, mode_t mode, std::string& name) {
  int fd = -1;
  // An unnamed file is given its name through /proc, or by a process with
  // the right to link a descriptor itself.
  if (::access("/proc/self/fd", F_OK) == 0 || ::geteuid() == 0)
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) {
    name = TakeFreshName(folder, [&](const std::string& temp) {
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
      return fd >= 0;
    });
    if (fd < 0) return -1;
  }
  // Held until the file has its name, and while a killed writer's file is
  // left, by no one: the sign that it is a leftover. A named file stands
  // unlocked for a moment before this; the sweep leaves a file that new
  // alone.
  ::flock(fd, LOCK_EX);
  return fd;
}

// Gives the new file the old one's owner and group where this process may
// (the superuser always, another user the group when they belong to it;
// elsewhere the new file is theirs), then the old one's permissions, which
// a change of owner may have cut. Losing the permissions fails the write.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      made.st_gid != old.st_gid)
    ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  const mode_t wanted = old.st_mode & 07777;
  return ::fstat(fd, &made) == 0 && ((made.st_mode & 07777) == wanted || ::fchmod(fd, wanted) == 0);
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
  // A new file has what the system gives any new file (what a program asks
  // for, less the process's mask or as the folder's defaults say); one that
  // replaces a file is private until it has the old one's owner and mode.
  const int fd = MakeTemporary(folder, exists ? 0600 : 0666, temp);
  if (fd < 0) return false;
  struct stat made {};
  if ((exists && !TakeOwnerAndMode(fd, old)) || ::fstat(fd, &made) != 0) {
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
  // The old file is swapped out, not replaced, until the folder's change is
  // on the disk: a folder that cannot be synced gets it back. Once the new
  // file is safe, Discard() removes the old one under the temporary name (a
  // power cut before that is as good as a killed writer's leftover).
  if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    if (SyncFolder(FolderOf(target_))) return true;
    ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
    return false;
  }
  // Nothing to swap with (the target is new, or went meanwhile), or a file
  // system that cannot swap two names: moved over at once.
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  temp_.clear();
  return Synced();
}

bool ReplacedFile::CommitUnnamed() {
  // No name yet: the target's own when nothing stands there, else a
  // temporary one, which then takes the target's place.
  if (!targetExists_) {
    if (LinkUnnamed(Descriptor(), target_)) return Synced();
    if (errno != EEXIST) return false;
  }
  temp_ = TakeFreshName(FolderOf(target_), [this](const std::string& temp) { return LinkUnnamed(Descriptor(), temp); });
  return !temp_.empty() && CommitNamed();
}

bool ReplacedFile::Synced() {
  if (SyncFolder(FolderOf(target_))) return true;
  if (!targetExists_) ::unlink(target_.c_str());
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
