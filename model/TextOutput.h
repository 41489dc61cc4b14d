#pragma once
// What the files that Halvorn writes have in common: text goes in as bytes,
// unchanged, is gathered and sent to the file in pieces, and whether any of
// it could not be written is kept, so the writer checks once at the end.
// ReplacedFile and AppendedFile say where the text goes and what becomes of
// it when it does not all get there.
#include <string>
#include <string_view>

namespace halvorn {

// The folder of a file system path ("." for a bare name).
std::string FolderOf(const std::string& fsPath);

// Has the entries of the folder `fsFolder` (a name made, replaced or
// removed) on the disk, as Finish() has a file's data; false when the system
// reports that it could not. A folder this process may not open to read,
// or whose file system cannot sync a folder, is left to the system.
bool SyncFolder(const std::string& fsFolder);

class TextOutput {
 public:
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Writing to a file that is not open does nothing.
  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // the text, then CR LF

 protected:
  TextOutput() = default;
  ~TextOutput();

  // Takes the open descriptor the text goes to; with `keepSent`, a copy of
  // the bytes the file has taken is kept (see Sent()).
  void Start(int fd, bool keepSent = false);
  int Descriptor() const { return fd_; }
  // The bytes the file has taken so far, when Start() was asked to keep
  // them: all that was sent, or the part the file took before a failure.
  const std::string& Sent() const { return sent_; }
  // Sends what is left and has the file's data on the disk; false when any
  // of the text could not be written.
  bool Finish();
  // Closes the descriptor; what was not sent is dropped.
  void Stop();

 private:
  void Flush();

  int fd_ = -1;
  std::string pending_;  // written, not yet sent to the file
  std::string sent_;     // taken by the file, when kept
  bool keepSent_ = false;
  bool failed_ = false;
};

}  // namespace halvorn
