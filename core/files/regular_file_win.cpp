#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/atomic_file.hpp"
#include "core/files/regular_file.hpp"
#include "core/files/utf8_path.hpp"

namespace varnotel {

RegularFileRead readRegularFileReporting(const std::string& path, std::size_t limit) {
  RegularFileRead result;
  const std::filesystem::path file = utf8Path(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    result.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return result;
  }
  if (error) {
    result.error = error;
    return result;
  }
  if (!std::filesystem::is_regular_file(status)) {
    result.error = std::filesystem::is_directory(status) ? std::make_error_code(std::errc::is_a_directory)
                                                         : make_error_code(SaveRefusal::notRegularFile);
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    result.error = std::make_error_code(std::errc::permission_denied);
    return result;
  }
  // In pieces, so that a small file costs its own size rather than the limit.
  std::string bytes;
  char chunk[4096];
  while (bytes.size() < limit) {
    in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - bytes.size())));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) result.error = std::make_error_code(std::errc::io_error);
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  return readRegularFileReporting(path, limit).bytes;
}

}  // namespace varnotel
