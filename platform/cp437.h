#pragma once
// The PC character set (code page 437). Text inside the programs is held as bytes of
// this set; the terminal and the screen snapshots show them as Unicode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point shown for a byte of the PC character set.
char32_t cp437ToUnicode(std::uint8_t byte);

// The byte of the PC character set for a code point, if the set has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// UTF-8 text of a run of PC characters.
std::string cp437ToUtf8(std::string_view bytes);

// PC characters of UTF-8 text; characters the set lacks become '?'.
std::string utf8ToCp437(std::string_view utf8);

// UTF-8 encoding of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
