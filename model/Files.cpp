#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include "Codepage.h"

namespace halvorn {
namespace {

// A file that may be read: a regular file of at most the size read.
bool IsReadableFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= kMaxReadBytes;
}

// A file opened for reading: a descriptor, or -1 when it is no file that may
// be read. It is looked at before it is opened, so nothing but a regular
// file is ever opened, and opened without waiting, so a pipe or device put
// in its place meanwhile does not hold the program either. `st` receives
// what the file system tells of it.
int OpenForReading(const std::string& path, struct stat& st) {
  const std::string fs = platform::Cp1252PathToUtf8(path);
  if (fs.empty() || ::stat(fs.c_str(), &st) != 0 || !IsReadableFile(st)) return -1;
  const int fd = ::open(fs.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !IsReadableFile(st)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  struct stat st {};
  const int fd = OpenForReading(path, st);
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

bool CanReadFile(const std::string& path) {
  struct stat st {};
  const int fd = OpenForReading(path, st);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  // The link itself counts, wherever it leads.
  const auto status = std::filesystem::symlink_status(std::filesystem::path(platform::Cp1252PathToUtf8(path)), ec);
  return !ec && std::filesystem::exists(status);
}

bool CreateFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(platform::Cp1252PathToUtf8(path)), ec);
  return !ec;
}

std::optional<int16_t> ParseInt16(std::string_view text) {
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
