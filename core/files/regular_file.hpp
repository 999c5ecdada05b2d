// Reading a small file whole, only when it is a regular file, without ever waiting for a writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace varnotel {

// What reading a file found.
struct RegularFileRead {
  // The first bytes up to the limit; nothing when the file could not be opened or is not a
  // regular file.
  std::optional<std::string> bytes;
  // Why there are no bytes: no_such_file_or_directory when the path names nothing,
  // is_a_directory for a directory, SaveRefusal::notRegularFile for a named pipe, a device or a
  // socket, the system's reason otherwise. With bytes: why the reading stopped before the end
  // of the file (an input-output error), empty when it did not.
  std::error_code error;
};

// The first `limit` bytes of the file at `path` (UTF-8), and why it could not be read whole.
// Only a regular file is read; the type is checked on the opened file, not on the path, so a
// named pipe put in the file's place between a check and the open is still refused and never
// blocks.
RegularFileRead readRegularFileReporting(const std::string& path, std::size_t limit);

// The same bytes without the reason: nothing when the path is missing, cannot be opened, or
// names anything but a regular file; a reading that fails ends the file where it stands.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

}  // namespace varnotel
