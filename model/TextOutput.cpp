#include "TextOutput.h"

#include <unistd.h>

#include <cerrno>

namespace halvorn {
namespace {

// Text goes to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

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

}  // namespace

TextOutput::~TextOutput() { Stop(); }

void TextOutput::Start(int fd) {
  Stop();
  fd_ = fd;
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
  if (!failed_ && !WriteAll(fd_, pending_)) failed_ = true;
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
  failed_ = false;
}

}  // namespace halvorn
