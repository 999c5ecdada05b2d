#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "core/files/file_descriptor.hpp"
#include "core/files/regular_file.hpp"

namespace varnotel {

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

}  // namespace varnotel
