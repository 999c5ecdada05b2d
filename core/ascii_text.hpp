// The ASCII text helpers the program shares: digits, blanks, lower and upper case, the byte order mark.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

// The digits 0..9 of ASCII, whatever the locale.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The UTF-8 byte order mark some files begin with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes without a byte order mark at their start.
inline std::string_view withoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

// The blanks a published field may have around it: spaces and tabs.
inline constexpr std::string_view kFieldBlanks = " \t";

// The text without the characters of `blanks` at either end.
inline std::string_view withoutBlanks(std::string_view text, std::string_view blanks = kFieldBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// An ASCII letter A..Z in lower case; every other byte unchanged, whatever the locale.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its ASCII letters A..Z in lower case; every other byte unchanged.
inline std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

// The text with its ASCII letters a..z in upper case; every other byte unchanged.
inline std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace varnotel
