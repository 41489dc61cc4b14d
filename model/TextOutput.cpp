/*
 * Gathers written text in pending_ and sends it through WriteAll once 64 KiB have built up, and
 * again at Finish. After the first short write, failed_ stays set and later pieces are dropped
 * unsent, so the writer learns of any loss from the one result of Finish. Start takes a descriptor
 * after Stop has closed any earlier one, and Stop clears all state.
 */
#include "TextOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace halvorn {
namespace {

// Text goes to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

// Writes `text` to `fd`: the number of bytes the file took, all of them
// unless a write failed.
std::size_t WriteAll(int fd, std::string_view text) {
  // Retries a write cut short by a signal. A write that takes nothing counts as a failure, so the
  // loop cannot spin; for 100 bytes taken 60 and then refused, it returns 60.
  std::size_t taken = 0;
  while (taken < text.size()) {
    const ssize_t n = ::write(fd, text.data() + taken, text.size() - taken);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (n == 0) break;
    taken += static_cast<std::size_t>(n);
  }
  return taken;
}

}  // namespace

// For example "cfg/a.txt" gives "cfg", "/a.txt" gives "/" and "a.txt" gives ".".
std::string FolderOf(const std::string& fsPath) {
  const auto slash = fsPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return fsPath.substr(0, slash);
}

bool SyncFolder(const std::string& fsFolder) {
  const int fd = ::open(fsFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  // EINVAL means the file system cannot sync a folder, which counts as synced.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

TextOutput::~TextOutput() { Stop(); }

void TextOutput::Start(int fd, bool keepSent) {
  Stop();
  fd_ = fd;
  keepSent_ = keepSent;
}

void TextOutput::Write(std::string_view text) {
  if (fd_ < 0) return;
  pending_.append(text);
  if (pending_.size() >= kWriteChunk) Flush();
}

void TextOutput::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextOutput::Flush() {
  if (fd_ < 0 || pending_.empty()) return;
  if (!failed_) {
    const std::size_t taken = WriteAll(fd_, pending_);
    // Only the prefix the file took is kept: with 70000 bytes pending and 65536 taken, sent_ grows
    // by 65536.
    if (keepSent_) sent_.append(pending_, 0, taken);
    failed_ = taken < pending_.size();
  }
  // Pending text is dropped even after a failure, so a failed output does not keep growing.
  pending_.clear();
}

bool TextOutput::Finish() {
  if (fd_ < 0) return false;
  Flush();
  if (!failed_ && ::fsync(fd_) != 0) failed_ = true;
  return !failed_;
}

void TextOutput::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
  sent_.clear();
  keepSent_ = false;
  failed_ = false;
}

}  // namespace halvorn
