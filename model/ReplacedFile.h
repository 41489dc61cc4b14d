#pragma once
// A file replaced only when the new one is complete. The text goes to a
// temporary file in the target's folder, which Commit() puts in the target's
// place, carrying the old file's permissions over, and its owner and group
// where the system lets this process give them. The new file's data and its
// name in the folder are on the disk before Commit() says it is written. Where the file system
// allows it the temporary file has no name until then, so a process killed
// while writing leaves nothing behind; elsewhere it is a hidden ".halvorn-"
// file, locked while it is written, and a later write in that folder removes
// any such file that no writer holds and that is too old for a writer to have
// just made it.
//
// A target that is a symbolic link stays one: the file it leads to (through
// every link of a chain) is replaced, in that file's folder, with that file's
// permissions. A link that leads to nothing has the file it names created,
// as a new file, where its folder exists.
//
// Paths are the model's bytes with "/" separators (see Files.h).
#include <chrono>
#include <string>

#include "TextOutput.h"

namespace halvorn {

class ReplacedFile : public TextOutput {
 public:
  // A hidden ".halvorn-" file that no writer holds is a killed writer's
  // leftover once it was last written this long ago.
  static constexpr std::chrono::seconds kLeftoverAge{5 * 60};

  ReplacedFile() = default;
  ~ReplacedFile();  // a file that was not committed is discarded

  // Fails when the folder is missing or the target cannot be replaced (for
  // example it is read-only, or no regular file). Opening again discards
  // what was written before.
  bool Open(const std::string& path);
  // Puts the new file in the target's place and closes it; false when any
  // of the text could not be written or the file could not take the target's
  // place (the old file is then untouched, and nothing of ours is left; only
  // on a file system that cannot swap two files does a folder that cannot
  // be synced leave the new file in the old one's place).
  bool Commit();

 private:
  // Gives the written file the target's name, from its named or its unnamed
  // temporary file, and has the folder's change on the disk.
  bool CommitNamed();
  bool CommitUnnamed();
  // After the new file has been moved to the target's name for good: true
  // once the folder is synced; else a new file goes again (an old one it
  // replaced cannot come back) and false.
  bool Synced();
  // Ends writing: the temporary file goes, the target stays as it was.
  void Discard();

  std::string target_;  // file system path (UTF-8) of the file replaced
  bool targetExists_ = false;
  std::string temp_;    // file system path of a named temporary file
};

}  // namespace halvorn
