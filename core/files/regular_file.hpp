// Reading a small file whole, only when it is a regular file, without ever waiting for a writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace varnotel {

// The first `limit` bytes of the file at `path` (UTF-8); nothing when the path is missing,
// cannot be opened, or names anything but a regular file (a directory, a named pipe, a
// device, a socket). The type is checked on the opened file, not on the path, so a named pipe
// put in the file's place between a check and the open is still refused and never blocks.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

}  // namespace varnotel
