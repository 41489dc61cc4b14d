#pragma once
// What the files that Halvorn writes have in common: text goes in as bytes,
// unchanged, is gathered and sent to the file in pieces, and whether any of
// it could not be written is kept, so the writer checks once at the end.
// ReplacedFile and AppendedFile say where the text goes and what becomes of
// it when it does not all get there.
#include <string>
#include <string_view>

namespace halvorn {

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

  // Takes the open descriptor the text goes to.
  void Start(int fd);
  int Descriptor() const { return fd_; }
  // Sends what is left and has the file's data on the disk; false when any
  // of the text could not be written.
  bool Finish();
  // Closes the descriptor; what was not sent is dropped.
  void Stop();

 private:
  void Flush();

  int fd_ = -1;
  std::string pending_;  // written, not yet sent to the file
  bool failed_ = false;
};

}  // namespace halvorn
