#pragma once
// Test-only: things that stand where a file is expected but are no regular
// file (a named pipe, a link to a device, a socket, a folder), and a regular
// file too large to be read. Opening a pipe or reading a device the ordinary
// way waits or runs for ever; HangGuard turns such a hang into a failed test.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

namespace halvorn::test {

enum class NonFile { Fifo, LinkToDevZero, LinkToFifo, Socket, Folder, TooLarge };

inline const char* NonFileName(NonFile kind) {
  switch (kind) {
    case NonFile::Fifo: return "fifo";
    case NonFile::LinkToDevZero: return "link_to_dev_zero";
    case NonFile::LinkToFifo: return "link_to_fifo";
    case NonFile::Socket: return "socket";
    case NonFile::Folder: return "folder";
    case NonFile::TooLarge: return "too_large";
  }
  return "";
}

inline void PrintTo(NonFile kind, std::ostream* os) { *os << NonFileName(kind); }

// Puts `kind` at `path` (a file system path); false when it could not.
inline bool MakeNonFile(NonFile kind, const std::string& path, std::uint64_t tooLarge = 16u << 20) {
  switch (kind) {
    case NonFile::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case NonFile::LinkToDevZero: return ::symlink("/dev/zero", path.c_str()) == 0;
    case NonFile::LinkToFifo: {
      const std::string pipe = path + ".pipe";
      return ::mkfifo(pipe.c_str(), 0644) == 0 && ::symlink(pipe.c_str(), path.c_str()) == 0;
    }
    case NonFile::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.size() >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      return bound;
    }
    case NonFile::Folder: return std::filesystem::create_directory(path);
    case NonFile::TooLarge: {
      // One byte past the limit, with no blocks behind it.
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) return false;
      const bool sized = ::ftruncate(fd, static_cast<off_t>(tooLarge + 1)) == 0;
      ::close(fd);
      return sized;
    }
  }
  return false;
}

inline constexpr NonFile kAllNonFiles[] = {NonFile::Fifo,   NonFile::LinkToDevZero, NonFile::LinkToFifo,
                                           NonFile::Socket, NonFile::Folder,        NonFile::TooLarge};
// Those that are no regular file at all.
inline constexpr NonFile kNoRegularFiles[] = {NonFile::Fifo, NonFile::LinkToDevZero, NonFile::LinkToFifo,
                                              NonFile::Socket, NonFile::Folder};

// While alive, a test that hangs for a minute ends the test program instead
// (the default action of SIGALRM), so a hang shows as a failure.
class HangGuard {
 public:
  HangGuard() { ::alarm(60); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace halvorn::test
