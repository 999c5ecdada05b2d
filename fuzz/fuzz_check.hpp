// Checks shared by the fuzz targets: a failed property aborts with a message libFuzzer reports.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ascii_text.hpp"

namespace varnotel::fuzz {

// Aborts (a crash for libFuzzer, which then saves the input) when the property does not hold.
inline void require(bool holds, const char* property, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s [%.*s]\n", property, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// True when a text shows what a non-finite double prints as ("inf", "nan", in any case).
inline bool showsNonFinite(std::string_view text) {
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    const std::string word = asciiLower(text.substr(i, 3));
    if (word == "inf" || word == "nan") return true;
  }
  return false;
}

// The user's decimal separator a fuzz input asks for: point, comma, or one that is neither
// (the Arabic decimal separator, two bytes of UTF-8).
inline std::string_view separatorFor(unsigned char choice) {
  switch (choice % 3) {
    case 0:
      return ".";
    case 1:
      return ",";
    default:
      return "\xD9\xAB";
  }
}

}  // namespace varnotel::fuzz
