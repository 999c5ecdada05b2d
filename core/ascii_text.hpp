// Small text helpers for reading published rate documents: blanks trimmed, ASCII letters upper-cased.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

// The blanks a published field may have around it: spaces and tabs.
inline constexpr std::string_view kFieldBlanks = " \t";

// The text without the characters of `blanks` at either end.
inline std::string_view withoutBlanks(std::string_view text, std::string_view blanks = kFieldBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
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
