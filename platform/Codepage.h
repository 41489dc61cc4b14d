#pragma once
// Every text file Halvorn touches is single-byte Windows-1252 text. The model
// keeps those bytes as they are; the functions below are the only crossing
// between them and UTF-8 (file names on this system, Qt strings).
//
// Folders cross with their own pair: a folder is a file system name first,
// and a player's home may well be named in letters the code page lacks
// (Cyrillic, Greek, CJK, ...). Such a character is carried in the model as
// the byte 0x81, which Windows-1252 leaves undefined and real text of the
// code page therefore never holds, followed by the character's own UTF-8
// bytes. Every byte of that run is 0x80 or above, so it never meets a field
// or line rule (comma, quote, "/", line end), and a folder the code page can
// hold keeps exactly its Windows-1252 bytes.
#include <string>
#include <string_view>

namespace halvorn::platform {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unused
// map to the C1 control of the same value, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character with no byte in the code page, or
// a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// A path in the model's bytes to UTF-8: as Cp1252ToUtf8, except that 0x81
// followed by one whole UTF-8 character gives that character.
std::string Cp1252PathToUtf8(std::string_view bytes);

// A UTF-8 path to the model's bytes, losing nothing: a character the code
// page lacks (and U+0081 itself) becomes 0x81 and its UTF-8 bytes; every
// other character becomes its Windows-1252 byte. Only a malformed UTF-8
// sequence becomes "?".
std::string Utf8ToCp1252Path(std::string_view utf8);

}  // namespace halvorn::platform
