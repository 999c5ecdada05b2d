#include "core/regular_file.hpp"

#include <algorithm>
#include <optional>
#include <string>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/utf8_path.hpp"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_descriptor.hpp"
#endif

namespace varnotel {

#ifdef _WIN32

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

#else

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
  // O_NOCTTY: a terminal device never becomes the program's controlling terminal.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return std::nullopt;
  struct stat status {};
  if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  std::string bytes;
  char chunk[4096];
  while (bytes.size() < limit) {
    const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
    const ssize_t got = read(file.get(), chunk, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // a read error ends the file where it stands, as the end would
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

#endif

}  // namespace varnotel
