#include "Codepage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace halvorn::platform {
namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte that starts a character of a path the code page cannot hold.
constexpr unsigned char kPathEscape = 0x81;

char32_t CodePointOf(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b}; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code page's byte for a character; none when it has no byte for it.
std::optional<unsigned char> ByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

struct Utf8Char {
  char32_t cp;
  std::size_t length;
};

// The well-formed UTF-8 character that starts at `at`: no overlong form, no
// surrogate, nothing above U+10FFFF. None for anything else.
std::optional<Utf8Char> DecodeUtf8(std::string_view utf8, std::size_t at) {
  if (at >= utf8.size()) return std::nullopt;
  const auto b = static_cast<unsigned char>(utf8[at]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (b < 0x80) return Utf8Char{b, 1};
  if ((b & 0xE0) == 0xC0) {
    length = 2;
    cp = b & 0x1F;
    least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    cp = b & 0x0F;
    least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    cp = b & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > utf8.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto cb = static_cast<unsigned char>(utf8[at + k]);
    if ((cb & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (cb & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Char{cp, length};
}

// UTF-8 to the model's bytes. A character the code page has no byte for
// becomes "?" in text; in a path it is escaped, and so is U+0081, whose own
// byte is the escape.
std::string FromUtf8(std::string_view utf8, bool path) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<Utf8Char> c = DecodeUtf8(utf8, i);
    if (!c) {
      out += '?';
      ++i;
      continue;
    }
    const std::optional<unsigned char> byte = ByteFor(c->cp);
    if (byte && !(path && *byte == kPathEscape)) {
      out += static_cast<char>(*byte);
    } else if (path) {
      out += static_cast<char>(kPathEscape);
      out.append(utf8.substr(i, c->length));
    } else {
      out += '?';
    }
    i += c->length;
  }
  return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  return FromUtf8(utf8, false);
}

std::string Cp1252PathToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == kPathEscape) {
      const std::optional<Utf8Char> c = DecodeUtf8(bytes, i + 1);
      if (c && c->length > 1) {
        out.append(bytes.substr(i + 1, c->length));
        i += 1 + c->length;
        continue;
      }
    }
    AppendUtf8(out, CodePointOf(b));
    ++i;
  }
  return out;
}

std::string Utf8ToCp1252Path(std::string_view utf8) {
  return FromUtf8(utf8, true);
}

}  // namespace halvorn::platform
