#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/atomic_file.hpp"
#include "core/files/file_descriptor.hpp"
#include "core/files/regular_file.hpp"

namespace varnotel {

RegularFileRead readRegularFileReporting(const std::string& path, std::size_t limit) {
  RegularFileRead result;
  // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
  // O_NOCTTY: a terminal device never becomes the program's controlling terminal.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    result.error = std::error_code(errno, std::generic_category());
    return result;
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) {
    result.error = std::error_code(errno, std::generic_category());
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                           : make_error_code(SaveRefusal::notRegularFile);
    return result;
  }

  std::string bytes;
  char chunk[4096];
  while (bytes.size() < limit) {
    const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
    const ssize_t got = read(file.get(), chunk, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result.error = std::error_code(errno, std::generic_category());
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  return readRegularFileReporting(path, limit).bytes;
}

}  // namespace varnotel
