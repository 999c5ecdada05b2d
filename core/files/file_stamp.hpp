// What tells one state of a file from the next without reading it: whether it exists, its size and time.
#pragma once

#include <cstdint>
#include <string>

namespace varnotel {

struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modified = 0;  // the modification time, in the file system's own units

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` (UTF-8, or the bytes the system gave); a path that cannot be
// examined counts as a missing file.
FileStamp fileStamp(const std::string& path);

}  // namespace varnotel
