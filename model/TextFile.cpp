#include "TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "Codepage.h"

namespace halvorn {
namespace {

std::string FsPath(const std::string& path) { return platform::Cp1252PathToUtf8(path); }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Text goes to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

// Temporary files are named ".halvorn-" and six letters or digits.
constexpr std::string_view kTempPrefix = ".halvorn-";
constexpr std::size_t kTempLetters = 6;
constexpr std::string_view kTempAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTempName(std::string_view name) {
  if (name.size() != kTempPrefix.size() + kTempLetters || !name.starts_with(kTempPrefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTempPrefix.size()), name.end(),
                     [](char c) { return kTempAlphabet.find(c) != std::string_view::npos; });
}

// A file that may be read: a regular file of at most the size read.
bool IsReadableFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= TextFile::kMaxReadBytes;
}

// A file opened for reading: a descriptor, or -1 when it is no file that may
// be read. It is looked at before it is opened, so nothing but a regular
// file is ever opened, and opened without waiting, so a pipe or device put
// in its place meanwhile does not hold the program either. `st` receives
// what the file system tells of it.
int OpenForReading(const std::string& fsPath, struct stat& st) {
  if (::stat(fsPath.c_str(), &st) != 0 || !IsReadableFile(st)) return -1;
  const int fd = ::open(fsPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !IsReadableFile(st)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string FolderOf(const std::string& fsPath) {
  const auto slash = fsPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return fsPath.substr(0, slash);
}

// Writes all of `text` to `fd`; false when any of it could not be written.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Removes the temporary files that writers of ours left in `folder` when they
// were killed. A live writer holds a lock on its file; one that no one holds
// is a leftover.
void RemoveLeftovers(const std::string& folder) {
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
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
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

TextFile::~TextFile() {
  if (fd_ >= 0) Discard();
}

bool TextFile::Open(const std::string& path, Mode mode) {
  Close();
  failed_ = false;
  const std::string fs = FsPath(path);
  if (fs.empty()) return false;

  if (mode == Mode::Read) {
    auto all = ReadAll(path);
    if (!all) return false;
    data_ = std::move(*all);
    pos_ = 0;
    cr_ = ByteFinder('\r');
    lf_ = ByteFinder('\n');
    comma_ = ByteFinder(',');
    mode_ = mode;
    return true;
  }

  struct stat st {};
  const bool exists = ::stat(fs.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return false;

  if (mode == Mode::Append) {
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
    fd_ = fd;
    mark_ = AppendMark{fs, static_cast<std::uint64_t>(st.st_size), created};
    mode_ = mode;
    return true;
  }

  // Write: refuse a target we could not replace in place either, then write
  // a temporary file beside it.
  if (exists && ::access(fs.c_str(), W_OK) != 0) return false;
  const std::string folder = FolderOf(fs);
  RemoveLeftovers(folder);

  std::string temp;
  int fd = -1;
  if (::access("/proc/self/fd", F_OK) == 0 || ::geteuid() == 0)
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    temp = folder + "/" + std::string(kTempPrefix) + "XXXXXX";
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
  }
  // Held until the file has its name, and while a killed writer's file is
  // left, by no one: the sign that it is a leftover.
  ::flock(fd, LOCK_EX);

  // The new file takes the old one's permissions; a new one those of any
  // new file.
  mode_t wanted = 0;
  if (exists) {
    wanted = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    wanted = 0666 & ~mask;
  }
  struct stat made {};
  const bool modeOk = ::fstat(fd, &made) == 0 && ((made.st_mode & 07777) == wanted || ::fchmod(fd, wanted) == 0);
  // Losing the old file's permissions fails the write. A new file that cannot
  // have the usual ones keeps what its file system gives every file.
  if (!modeOk && exists) {
    ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
  }

  fd_ = fd;
  target_ = fs;
  targetExists_ = exists;
  temp_ = temp;
  mode_ = mode;
  return true;
}

void TextFile::Flush() {
  if (fd_ < 0 || pending_.empty()) return;
  if (!failed_ && !WriteAll(fd_, pending_)) failed_ = true;
  pending_.clear();
}

bool TextFile::Commit() {
  if (!temp_.empty()) {
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
  }
  // No name yet: the target's own when nothing stands there, else a
  // temporary one that is then renamed over the target.
  if (!targetExists_ && LinkUnnamed(fd_, target_)) return true;
  if (!targetExists_ && errno != EEXIST) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TempName(FolderOf(target_));
    if (!LinkUnnamed(fd_, temp)) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (std::rename(temp.c_str(), target_.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
  }
  return false;
}

void TextFile::Discard() {
  if (fd_ < 0) return;
  if (*mode_ == Mode::Append) Unappend(mark_);
  ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool TextFile::Close() {
  if (!mode_) return true;
  bool ok = true;
  if (fd_ >= 0) {
    Flush();
    if (!failed_ && ::fsync(fd_) != 0) failed_ = true;
    if (*mode_ == Mode::Write && !failed_ && !Commit()) failed_ = true;
    if (failed_) {
      Discard();
    } else {
      ::close(fd_);
      fd_ = -1;
    }
    ok = !failed_;
  }
  mode_.reset();
  data_.clear();
  pos_ = 0;
  pending_.clear();
  target_.clear();
  targetExists_ = false;
  temp_.clear();
  mark_ = AppendMark{};
  failed_ = false;
  return ok;
}

bool TextFile::Unappend(const AppendMark& mark) {
  if (mark.path.empty()) return false;
  if (mark.created) return ::unlink(mark.path.c_str()) == 0;
  const int fd = ::open(mark.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  static_cast<std::uint64_t>(st.st_size) >= mark.length &&
                  ::ftruncate(fd, static_cast<off_t>(mark.length)) == 0;
  ::close(fd);
  return ok;
}

void TextFile::ConsumeLineEnd() {
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

std::size_t TextFile::ByteFinder::Find(std::string_view data, std::size_t from) {
  if (known_ && at_ >= from) return at_;
  const void* hit = from < data.size() ? std::memchr(data.data() + from, byte_, data.size() - from) : nullptr;
  at_ = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data.data()) : data.size();
  known_ = true;
  return at_;
}

std::size_t TextFile::LineEndFrom(std::size_t from) {
  const std::string_view data(data_);
  return std::min(cr_.Find(data, from), lf_.Find(data, from));
}

std::size_t TextFile::FieldEndFrom(std::size_t from) {
  return std::min(LineEndFrom(from), comma_.Find(data_, from));
}

std::optional<std::string_view> TextFile::ReadFieldView() {
  if (mode_ != Mode::Read || pos_ >= data_.size()) return std::nullopt;
  const std::string_view data(data_);
  if (data[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    const std::size_t close = data.find('"', start);
    if (close == std::string_view::npos) {
      pos_ = data.size();
      return data.substr(start);
    }
    pos_ = close + 1;
    if (pos_ < data.size()) {
      if (data[pos_] == ',') ++pos_;
      else if (IsLineEnd(data[pos_])) ConsumeLineEnd();
    }
    return data.substr(start, close - start);
  }
  const std::size_t start = pos_;
  const std::size_t end = FieldEndFrom(start);
  pos_ = end;
  if (pos_ < data.size()) {
    if (data[pos_] == ',') ++pos_;
    else ConsumeLineEnd();
  }
  return data.substr(start, end - start);
}

std::optional<std::string> TextFile::ReadField() {
  auto field = ReadFieldView();
  if (!field) return std::nullopt;
  return std::string(*field);
}

std::optional<int16_t> TextFile::ReadInt16() {
  auto field = ReadFieldView();
  if (!field) return std::nullopt;
  return ParseInt16(*field);
}

std::optional<std::string_view> TextFile::ReadLineView() {
  if (mode_ != Mode::Read || pos_ >= data_.size()) return std::nullopt;
  const std::string_view data(data_);
  const std::size_t start = pos_;
  const std::size_t end = LineEndFrom(start);
  pos_ = end;
  ConsumeLineEnd();
  return data.substr(start, end - start);
}

std::optional<std::string> TextFile::ReadLine() {
  auto line = ReadLineView();
  if (!line) return std::nullopt;
  return std::string(*line);
}

bool TextFile::Eof() const { return mode_ != Mode::Read || pos_ >= data_.size(); }

void TextFile::Write(std::string_view text) {
  if (fd_ < 0) {
    failed_ = true;
    return;
  }
  pending_.append(text);
  if (pending_.size() >= kWriteChunk) Flush();
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

std::optional<std::string> TextFile::ReadAll(const std::string& path) {
  const std::string fs = FsPath(path);
  if (fs.empty()) return std::nullopt;
  struct stat st {};
  const int fd = OpenForReading(fs, st);
  if (fd < 0) return std::nullopt;
  // Room for the whole file and one byte more, so one read takes all of it
  // and the next one finds the end; a file that grows meanwhile (or has no
  // size to tell) is read on until its end, but never past the size read.
  std::string data;
  data.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  std::size_t got = 0;
  for (;;) {
    if (got > kMaxReadBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == data.size()) data.resize(std::min<std::size_t>(data.size() * 2, kMaxReadBytes + 1));
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  return data;
}

bool TextFile::CanRead(const std::string& path) {
  const std::string fs = FsPath(path);
  if (fs.empty()) return false;
  struct stat st {};
  const int fd = OpenForReading(fs, st);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool TextFile::Exists(const std::string& path) {
  std::error_code ec;
  // The link itself counts, wherever it leads.
  const auto status = std::filesystem::symlink_status(std::filesystem::path(FsPath(path)), ec);
  return !ec && std::filesystem::exists(status);
}

bool TextFile::CreateFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(FsPath(path)), ec);
  return !ec;
}

std::optional<int16_t> TextFile::ParseInt16(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace halvorn
