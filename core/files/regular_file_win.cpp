#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "core/files/regular_file.hpp"
#include "core/files/utf8_path.hpp"

namespace varnotel {

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  const std::filesystem::path file = utf8Path(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  // In pieces, so that a small file costs its own size rather than the limit.
  std::string bytes;
  char chunk[4096];
  while (bytes.size() < limit) {
    in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - bytes.size())));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  return bytes;
}

}  // namespace varnotel
