#pragma once
// A text file read field by field or line by line, as every file of Halvorn
// is read. The whole file is read at Open (see Files.h for what is read at
// all); the text comes out as bytes, unchanged.
//
// Field rules:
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
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvorn {

class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // False when the file cannot be read.
  bool Open(const std::string& path);
  bool IsOpen() const { return open_; }
  // Lets the file's bytes go. Closing a file that is not open does nothing.
  void Close();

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
  bool Eof() const { return !open_ || pos_ >= data_.size(); }
  // The file's bytes, which the views point into, and where in them the
  // next read starts.
  std::string_view Text() const { return data_; }
  std::size_t Position() const { return pos_; }

 private:
  // Finds one byte value in the file's bytes with memchr and remembers where,
  // so each kind of byte is searched for once from the start to the end of
  // the file, however the reading moves on.
  class ByteFinder {
   public:
    explicit ByteFinder(char byte) : byte_(byte) {}
    // Where the first such byte at or after `from` stands; data.size() when
    // there is none.
    std::size_t Find(std::string_view data, std::size_t from);

   private:
    char byte_;
    std::size_t at_ = 0;
    bool known_ = false;
  };

  void ConsumeLineEnd();
  // Where the line (or field) that starts at `from` ends.
  std::size_t LineEndFrom(std::size_t from);
  std::size_t FieldEndFrom(std::size_t from);

  bool open_ = false;
  std::string data_;
  std::size_t pos_ = 0;
  ByteFinder cr_{'\r'};
  ByteFinder lf_{'\n'};
  ByteFinder comma_{','};
};

}  // namespace halvorn
