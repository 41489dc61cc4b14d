#pragma once
// Letter case of the model's single-byte text.
#include <string>

namespace halvorn {

// A..Z and a..z only. Keys go through these, so a key always reads back
// exactly as it was saved.
std::string AsciiLower(std::string text);
std::string AsciiUpper(std::string text);

// Every letter of Windows-1252, as the game's own files may hold them.
std::string Lower1252(std::string text);
std::string Upper1252(std::string text);

}  // namespace halvorn
