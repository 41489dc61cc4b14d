#pragma once
// Text added at the end of a file, all or nothing: when any of it cannot be
// written, what got there is cut back (a file the append created is
// removed), and where even that cannot be done the caller is told what the
// file now holds. A completed append can be taken back the same way with its
// mark, as long as the file at the path is still the one appended to and
// nothing has been added after it. A missing file is created; nothing but a
// regular file is written to.
//
// Paths are the model's bytes with "/" separators (see Files.h).
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "TextOutput.h"

namespace halvorn {

// Where an appended file stood when it was opened, and what the append put
// in it.
struct AppendMark {
  std::string path;          // file system path
  std::uint64_t length = 0;  // the file's length before the append
  bool created = false;      // the append created the file
  dev_t device = 0;          // which file it was: the file system
  ino_t inode = 0;           // and the file's number in it
  std::string appended;      // the bytes the file took, once it is closed
};

// What became of an append.
enum class AppendResult {
  Written,  // all of the text is at the file's end, on the disk
  Undone,   // not written, and the file is as it was
  Left,     // not written, and what the file took could not be cut back:
            // the mark's `appended` stands in it after its old end
};

class AppendedFile : public TextOutput {
 public:
  AppendedFile() = default;
  ~AppendedFile();  // an append that was not closed is taken back

  // Opens the file at `path` for adding to its end, creating it when
  // nothing stands there; false when that cannot be done.
  bool Open(const std::string& path);
  // Where the file stood when it was opened; after Close() also what the
  // append put in it, until the next Open().
  const AppendMark& Mark() const { return mark_; }
  // Sends the text to the file, has it on the disk (a file it created with
  // its name) and closes it. Closing a file that is not open does nothing
  // and gives Written.
  AppendResult Close();

  // Cuts the file back to its length before the append, or removes the file
  // the append created; false when it could not, or when the file is no
  // longer just the one appended to followed by the appended bytes (another
  // file in its place, or text added or changed since): it is then left
  // alone.
  static bool TakeBack(const AppendMark& mark);

 private:
  AppendMark mark_;
};

}  // namespace halvorn
