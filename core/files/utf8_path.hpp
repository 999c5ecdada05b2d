// A file path given as UTF-8 text, as the program holds every path, turned into a filesystem path.
#pragma once

#include <filesystem>
#include <string_view>

namespace varnotel {

// The path the UTF-8 text names, on every platform (on Windows its wide-character form).
inline std::filesystem::path utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace varnotel
