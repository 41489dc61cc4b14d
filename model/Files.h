#pragma once
// Small questions about files and folders, asked by path. Paths are the
// model's bytes with "/" separators (Windows-1252, with the escape of
// platform/Codepage for characters the code page lacks).
//
// Only a regular file of at most kMaxReadBytes is read; it is opened without
// waiting, so a named pipe, a device or a socket standing where a file is
// expected counts as a file that cannot be read, and nothing ever waits on
// one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvorn {

// The largest file that is read: far more than any file the program writes,
// or the game keeps.
inline constexpr std::uint64_t kMaxReadBytes = 16u << 20;

// A whole file's bytes, read in one read of the file's size; no value when
// it cannot be read (see above).
std::optional<std::string> ReadWholeFile(const std::string& path);
// True when the file would be read (nothing is read).
bool CanReadFile(const std::string& path);
// True when anything (a file, a folder, a link even to nothing) stands at
// `path`.
bool PathExists(const std::string& path);
// Creates the folder `path` and the folders above it that are missing; true
// when it stands there afterwards.
bool CreateFolders(const std::string& path);
// Parses a decimal 16-bit integer (blanks around it allowed).
std::optional<int16_t> ParseInt16(std::string_view text);

}  // namespace halvorn
