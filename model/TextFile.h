#pragma once
// Sequential text files, read field by field and written line by line, as
// every file of Halvorn is. Paths are the model's bytes with "/" separators
// (Windows-1252, with the escape of platform/Codepage for characters the code
// page lacks); the text itself goes in and out as bytes, unchanged.
//
// Field rules when reading:
//  1. A field that does not begin with a double quote runs to the next comma
//     or line end, which is consumed and not part of it; double quotes inside
//     it stay in it.
//  2. A field that begins with a double quote runs to the next double quote
//     (line ends included); neither quote is part of it. A comma or line end
//     right after the closing quote is consumed with it; otherwise the next
//     field starts right after the closing quote. Without a closing quote the
//     field runs to the end of the file.
//  3. An empty line gives one empty field.
//  4. Reading when nothing is left gives no value.
//  5. A 16-bit integer is the decimal value of a field.
// CR LF, a lone LF and a lone CR all end a line. Blanks are never trimmed.
//
// Only a regular file of at most kMaxReadBytes is read; it is opened without
// waiting, so a named pipe, a device or a socket standing where a file is
// expected counts as a file that cannot be read, and nothing ever waits on
// one.
//
// Writing replaces a file only when the new one is complete: the text goes to
// a temporary file in the same folder, which Close() puts in the target's
// place, carrying the old file's permissions over. Where the file system
// allows it the temporary file has no name until then, so a process killed
// while writing leaves nothing behind; elsewhere it is a hidden ".halvorn-"
// file, locked while it is written, and the next write in that folder removes
// any such file that no live writer holds.
//
// Appending is all or nothing: when any of the text cannot be written, the
// file is cut back to the length it had (a file the append created is
// removed).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvorn {

class TextFile {
 public:
  enum class Mode { Read, Write, Append };

  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // a Write file that was not closed is discarded

  // The largest file that is read: far more than any file the program
  // writes, or the game keeps.
  static constexpr std::uint64_t kMaxReadBytes = 16u << 20;

  // Read fails when the file cannot be read. Write fails when the folder is
  // missing or the target cannot be replaced (for example it is read-only).
  // Append creates a missing file and writes after the end. Neither writes
  // to anything but a regular file.
  bool Open(const std::string& path, Mode mode);
  bool IsOpen() const { return mode_.has_value(); }

  // --- reading ---
  std::optional<std::string> ReadField();
  std::optional<int16_t> ReadInt16();
  // The rest of the current line, whole, whatever commas or quotes it holds.
  std::optional<std::string> ReadLine();
  // The same, as views into the file's bytes held by this object: valid
  // until the file is closed or opened again. A field is always one run of
  // the file's bytes (a quoted field without its quotes), so nothing is
  // copied.
  std::optional<std::string_view> ReadFieldView();
  std::optional<std::string_view> ReadLineView();
  // True when nothing is left to read.
  bool Eof() const;

  // --- writing ---
  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // the text, then CR LF

  // Closes the file. For a Write file this is where the new file takes the
  // target's place; false when anything in writing or replacing failed (the
  // old file is then untouched). For an Append file this is where the text
  // goes out; false when any of it could not, the file then being as it was.
  // Closing a file that is not open does nothing and returns true.
  bool Close();

  // Where an Append file stood when it was opened, so that a completed
  // append can be taken back with Unappend().
  struct AppendMark {
    std::string path;         // file system path
    std::uint64_t length = 0; // the file's length before the append
    bool created = false;     // the append created the file
  };
  const AppendMark& Mark() const { return mark_; }
  // Cuts the file back to its length before the append, or removes the file
  // the append created; false when it could not.
  static bool Unappend(const AppendMark& mark);

  // Reads a whole file's bytes, in one read of the file's size; no value
  // when it cannot be read (see above).
  static std::optional<std::string> ReadAll(const std::string& path);
  // True when the file would be read (nothing is read).
  static bool CanRead(const std::string& path);
  // True when anything (a file, a folder, a link even to nothing) stands at
  // `path`.
  static bool Exists(const std::string& path);
  // Creates the folder `path` and the folders above it that are missing;
  // true when it stands there afterwards.
  static bool CreateFolders(const std::string& path);
  // Parses a decimal 16-bit integer (blanks around it allowed).
  static std::optional<int16_t> ParseInt16(std::string_view text);

 private:
  // Finds one byte value in the file's bytes with memchr and remembers where,
  // so each kind of byte is searched for once from the start to the end of
  // the file, however the reading moves on.
  class ByteFinder {
   public:
    explicit ByteFinder(char byte = '\0') : byte_(byte) {}
    // Where the first such byte at or after `from` stands; data.size() when
    // there is none.
    std::size_t Find(std::string_view data, std::size_t from);

   private:
    char byte_;
    std::size_t at_ = 0;
    bool known_ = false;
  };

  void ConsumeLineEnd();
  // Sends the text written so far to the file.
  void Flush();
  // Gives the written Write file the target's name.
  bool Commit();
  // Ends writing after a failure: the temporary file goes, an append is
  // taken back.
  void Discard();
  // Where the line (or field) that starts at `from` ends.
  std::size_t LineEndFrom(std::size_t from);
  std::size_t FieldEndFrom(std::size_t from);

  std::optional<Mode> mode_;
  // reading
  std::string data_;
  std::size_t pos_ = 0;
  ByteFinder cr_{'\r'};
  ByteFinder lf_{'\n'};
  ByteFinder comma_{','};
  // writing
  int fd_ = -1;
  std::string pending_;  // written, not yet sent to the file
  std::string target_;   // file system path (UTF-8) of the Write target
  bool targetExists_ = false;
  std::string temp_;     // file system path of a named temporary file
  AppendMark mark_;
  bool failed_ = false;
};

}  // namespace halvorn
