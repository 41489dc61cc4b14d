#pragma once
// Every text file Halvorn touches is single-byte Windows-1252 text. The model
// keeps those bytes as they are; these two functions are the only crossing
// between them and UTF-8 (file names on this system, Qt strings).
#include <string>
#include <string_view>

namespace halvorn::platform {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unused
// map to the C1 control of the same value, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character with no byte in the code page, or
// a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace halvorn::platform
