// Test helpers: a file's bytes read whole, a file written from bytes, a folder made read-only.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace varnotel::test_files {

inline std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Makes a folder refuse new files (on) or accept them again (off). Permission bits do that for
// a user; root ignores them, but not the file system's immutable flag. False when neither works.
inline bool makeReadOnly(const std::filesystem::path& folder, bool on) {
  namespace fs = std::filesystem;
  if (geteuid() != 0) {
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_write, on ? fs::perm_options::remove : fs::perm_options::add,
                    error);
    return !error;
  }
  const std::string command =
      std::string("chattr ") + (on ? "+i '" : "-i '") + folder.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace varnotel::test_files
