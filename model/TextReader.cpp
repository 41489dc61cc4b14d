/*
 * Holds the whole file in data_ and moves pos_ forward through it, so fields and lines are views
 * into data_. Three ByteFinders remember the next CR, LF and comma, so memchr scans for each kind
 * of byte only once. Their cached positions hold only because pos_ never moves back and data_ does
 * not change while the file is open. Close and Open reset them together with the data.
 */
#include "TextReader.h"

#include <algorithm>
#include <cstring>

#include "Files.h"

namespace halvorn {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool TextReader::Open(const std::string& path) {
  Close();
  auto all = ReadWholeFile(path);
  if (!all) return false;
  data_ = std::move(*all);
  open_ = true;
  return true;
}

void TextReader::Close() {
  open_ = false;
  data_.clear();
  pos_ = 0;
  // The old cached positions belong to the old bytes, so they must go with them.
  cr_ = ByteFinder('\r');
  lf_ = ByteFinder('\n');
  comma_ = ByteFinder(',');
}

void TextReader::ConsumeLineEnd() {
  if (pos_ >= data_.size()) return;
  // CR LF is taken as one line end; a lone CR or LF is also one.
  if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

std::size_t TextReader::ByteFinder::Find(std::string_view data, std::size_t from) {
  // A cached hit at or after `from` is still the first one. A cached "none" (data.size()) also
  // stays true for any later `from`. For "a,b,c", Find from 0 gives 1; Find from 2 scans again and
  // gives 3.
  if (known_ && at_ >= from) return at_;
  const void* hit = from < data.size() ? std::memchr(data.data() + from, byte_, data.size() - from) : nullptr;
  at_ = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data.data()) : data.size();
  known_ = true;
  return at_;
}

std::size_t TextReader::LineEndFrom(std::size_t from) {
  const std::string_view data(data_);
  return std::min(cr_.Find(data, from), lf_.Find(data, from));
}

std::size_t TextReader::FieldEndFrom(std::size_t from) {
  return std::min(LineEndFrom(from), comma_.Find(data_, from));
}

std::optional<std::string_view> TextReader::ReadFieldView() {
  if (Eof()) return std::nullopt;
  const std::string_view data(data_);
  if (data[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    // A plain search is used here, not a finder, because the quoted text may run over commas and
    // line ends.
    const std::size_t close = data.find('"', start);
    if (close == std::string_view::npos) {
      pos_ = data.size();
      return data.substr(start);
    }
    pos_ = close + 1;
    if (pos_ < data.size()) {
      // Only one comma or line end after the closing quote is consumed. For "ab"cd, the fields are
      // ab, then cd.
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

std::optional<std::string> TextReader::ReadField() {
  auto field = ReadFieldView();
  if (!field) return std::nullopt;
  return std::string(*field);
}

std::optional<int16_t> TextReader::ReadInt16() {
  auto field = ReadFieldView();
  if (!field) return std::nullopt;
  return ParseInt16(*field);
}

std::optional<std::string_view> TextReader::ReadLineView() {
  if (Eof()) return std::nullopt;
  const std::string_view data(data_);
  const std::size_t start = pos_;
  const std::size_t end = LineEndFrom(start);
  pos_ = end;
  // At the end of the file nothing is left to consume.
  ConsumeLineEnd();
  return data.substr(start, end - start);
}

std::optional<std::string> TextReader::ReadLine() {
  auto line = ReadLineView();
  if (!line) return std::nullopt;
  return std::string(*line);
}

}  // namespace halvorn
