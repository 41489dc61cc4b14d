#pragma once
// What the fuzz targets share: a folder of their own for the files they hand
// to the program, a stop that names the broken promise, the field rules of
// the program's text files written out the plain way, one character at a
// time, to hold the program's reader against, and the comparing of
// documents.
//
// A target makes its models once per run: a model holds some 11,700 cells,
// and making one for every input would cost more than the input's work.
// Each input finds them as if fresh: the target puts back what an input can
// have changed.
//
// The functions declared here without a body are the targets' own checking
// work, not the program's: FuzzSupport.cpp is built without the fuzzer's
// coverage (AddressSanitizer still watches it), so the fuzzer neither spends
// its time on them nor steers its inputs by them.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Model.h"
#include "TempDir.h"

namespace halvorn::fuzz {

// Stops the run, as a finding, when a promise does not hold.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// The folder the inputs are written into, one per run.
inline const test::TempDir& Folder() {
  static const test::TempDir folder;
  return folder;
}

// Writes the input as the file `name` in the folder; returns its path. One
// open, write and close, straight from the fuzzer's bytes: the targets do
// this for every input.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::string path = Folder().Path() + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool written = fd >= 0 && ::write(fd, data, size) == static_cast<ssize_t>(size);
  Require(fd >= 0 && ::close(fd) == 0 && written, "the input is written to its file");
  return path;
}

// The fields of a text file's bytes: a field that begins with a double quote
// runs to the next double quote (a comma or line end right after it goes
// with it), any other field to the next comma or line end (which goes with
// it); CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string> PlainFields(std::string_view text);

// The keys a config.cfg of these bytes binds as the game's console reads
// it, read the plain way: line by line, character by character.
std::vector<std::string> PlainBindKeys(std::string_view text);

// True when the two documents hold the same counts, edit positions and cells.
bool SameDocument(const ScriptDocument& a, const ScriptDocument& b);

}  // namespace halvorn::fuzz
