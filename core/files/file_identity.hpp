// What tells one version of a file from another without reading it: device, file number, size and
// modification time.
#pragma once

#include <cstdint>
#include <string>

namespace varnotel {

struct FileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t file = 0;  // the inode (the file index on Windows)
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // in the system's finest unit

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` names (through links); a missing or unreadable entry has
// exists false. An editor that saves by renaming a new file over it changes the file number; one
// that writes in place changes the size or the modification time.
FileIdentity fileIdentity(const std::string& path);

}  // namespace varnotel
