// The settings file's 8-bit code page (Windows-1252), UTF-16 text from other programs, and UTF-8,
// the program's text inside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// Each byte as its Windows-1252 character; the five bytes 1252 leaves undefined map to the
// C1 control of the same code, so every byte string survives a round trip.
std::string windows1252ToUtf8(std::string_view bytes);

// Each character as its Windows-1252 byte; a character the code page cannot hold (or an
// invalid UTF-8 sequence) becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);

// Text that starts with a UTF-16 byte order mark (FF FE little-endian, FE FF big-endian) as
// UTF-8, without the mark; nothing for any other text, for an odd number of bytes and for a
// broken surrogate pair.
std::optional<std::string> utf16WithMarkToUtf8(std::string_view bytes);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fitsWindows1252(std::string_view utf8);

}  // namespace varnotel
