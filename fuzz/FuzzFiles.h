#pragma once
// What the fuzz targets share: a folder of their own for the files they hand
// to the program, a stop that names the broken promise, and the field rules
// of the program's text files written out the plain way, one character at a
// time, to hold the program's reader against.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"

namespace halvorn::fuzz {

// The folder the inputs are written into, one per run.
inline const test::TempDir& Folder() {
  static const test::TempDir folder;
  return folder;
}

// Writes the input as the file `name` below the folder; returns its path.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  return Folder().Write(name, std::string(reinterpret_cast<const char*>(data), size));
}

// Stops the run, as a finding, when a promise does not hold.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// The fields of a text file's bytes: a field that begins with a double quote
// runs to the next double quote (a comma or line end right after it goes
// with it), any other field to the next comma or line end (which goes with
// it); CR LF, a lone CR and a lone LF each end a line.
inline std::vector<std::string> PlainFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  const auto atLineEnd = [&] { return pos < text.size() && (text[pos] == '\r' || text[pos] == '\n'); };
  const auto skipLineEnd = [&] {
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    ++pos;
  };
  while (pos < text.size()) {
    std::string field;
    if (text[pos] == '"') {
      for (++pos; pos < text.size() && text[pos] != '"'; ++pos) field += text[pos];
      if (pos < text.size()) {
        ++pos;
        if (pos < text.size() && text[pos] == ',') ++pos;
        else if (atLineEnd()) skipLineEnd();
      }
    } else {
      for (; pos < text.size() && text[pos] != ',' && !atLineEnd(); ++pos) field += text[pos];
      if (pos < text.size()) {
        if (text[pos] == ',') ++pos;
        else skipLineEnd();
      }
    }
    fields.push_back(field);
  }
  return fields;
}

}  // namespace halvorn::fuzz
