/*
 * Changes letter case byte by byte, each function returning its changed copy. The Ascii pair
 * touches only A..Z and a..z. The 1252 pair maps each byte through LowerByte or UpperByte, which
 * undo each other on every byte they change and leave all other bytes as they are.
 */
#include "TextCase.h"

namespace halvorn {
namespace {

char LowerByte(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  // Shifts by 0x20, e.g. 0xC0 becomes 0xE0, which UpperByte turns back.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 0x10);
  // No fixed offset fits this pair, so it is mapped on its own.
  if (c == 0x9F) return static_cast<char>(0xFF);
  return ch;
}

char UpperByte(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char>(c - 0x20);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 0x10);
  if (c == 0xFF) return static_cast<char>(0x9F);
  return ch;
}

}  // namespace

std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Lower1252(std::string text) {
  for (char& c : text) c = LowerByte(c);
  return text;
}

std::string Upper1252(std::string text) {
  for (char& c : text) c = UpperByte(c);
  return text;
}

}  // namespace halvorn
