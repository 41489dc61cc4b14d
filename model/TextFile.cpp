#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "Codepage.h"

namespace halvorn {
namespace {

std::string FsPath(const std::string& path) { return platform::Cp1252PathToUtf8(path); }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A file opened for reading: a descriptor, or -1 when it cannot be opened or
// is a folder. `st` receives what the file system tells of it.
int OpenForReading(const std::string& fsPath, struct stat& st) {
  const int fd = ::open(fsPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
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

}  // namespace

TextFile::~TextFile() {
  if (out_ != nullptr) {
    std::fclose(out_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
  }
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

  if (mode == Mode::Append) {
    out_ = std::fopen(fs.c_str(), "ab");
    if (out_ == nullptr) return false;
    mode_ = mode;
    return true;
  }

  // Write: refuse a target we could not replace in place either, then write
  // a temporary file beside it.
  struct stat st {};
  mode_t fileMode = 0666;
  const bool exists = ::stat(fs.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode) || ::access(fs.c_str(), W_OK) != 0) return false;
    fileMode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fileMode = 0666 & ~mask;
  }
  std::string tmpl = FolderOf(fs) + "/.halvorn-XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  ::fchmod(fd, fileMode);
  out_ = ::fdopen(fd, "wb");
  if (out_ == nullptr) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    return false;
  }
  target_ = fs;
  temp_ = tmpl;
  mode_ = mode;
  return true;
}

bool TextFile::Close() {
  if (!mode_) return true;
  bool ok = true;
  if (out_ != nullptr) {
    if (std::fflush(out_) != 0 || std::ferror(out_)) failed_ = true;
    if (*mode_ == Mode::Write && !failed_ && ::fsync(::fileno(out_)) != 0) failed_ = true;
    if (std::fclose(out_) != 0) failed_ = true;
    out_ = nullptr;
    if (*mode_ == Mode::Write) {
      if (!failed_ && std::rename(temp_.c_str(), target_.c_str()) != 0) failed_ = true;
      if (failed_) ::unlink(temp_.c_str());
    }
    ok = !failed_;
  }
  mode_.reset();
  data_.clear();
  pos_ = 0;
  target_.clear();
  temp_.clear();
  failed_ = false;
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
  if (out_ == nullptr) {
    failed_ = true;
    return;
  }
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out_) != text.size()) failed_ = true;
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
  // size to tell) is read on until its end.
  std::string data;
  data.resize(S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) data.resize(data.size() * 2);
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
  return std::filesystem::exists(std::filesystem::path(FsPath(path)), ec);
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
