#pragma once
// Text added at the end of a file, all or nothing: when any of it cannot be
// written, the file is cut back to the length it had (a file the append
// created is removed). A completed append can be taken back the same way
// with its mark, as long as the file at the path is still the one appended
// to. A missing file is created; nothing but a regular file is written to.
//
// Paths are the model's bytes with "/" separators (see Files.h).
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "TextOutput.h"

namespace halvorn {

// Where an appended file stood when it was opened.
struct AppendMark {
  std::string path;          // file system path
  std::uint64_t length = 0;  // the file's length before the append
  bool created = false;      // the append created the file
  dev_t device = 0;          // which file it was: the file system
  ino_t inode = 0;           // and the file's number in it
};

class AppendedFile : public TextOutput {
 public:
  AppendedFile() = default;
  ~AppendedFile();  // an append that was not closed is taken back

  // Opens the file at `path` for adding to its end, creating it when
  // nothing stands there; false when that cannot be done.
  bool Open(const std::string& path);
  // Where the file stood when it was opened.
  const AppendMark& Mark() const { return mark_; }
  // Sends the text to the file and closes it; false when any of it could
  // not be written, the file then being as it was. Closing a file that is
  // not open does nothing and returns true.
  bool Close();

  // Cuts the file back to its length before the append, or removes the file
  // the append created; false when it could not, or when the file at the
  // path is no longer the one appended to (that file is then left alone).
  static bool TakeBack(const AppendMark& mark);

 private:
  AppendMark mark_;
};

}  // namespace halvorn
