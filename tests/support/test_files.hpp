// Test helpers: read and write a file's bytes, a settings record, make a fresh folder, make a folder
// read-only.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace varnotel::test_files {

inline std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One settings record as a save writes it; `rate` is the fourth line exactly as it stands.
inline std::string record(int flag, const std::string& name, int decimals, const std::string& rate) {
  return " " + std::to_string(flag) + " \r\n" + name + "\r\n " + std::to_string(decimals) + " \r\n" + rate +
         "\r\n";
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A path as the program's text (UTF-8), whatever the system's own code page.
inline std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A new empty folder in the system's temporary folder, named from `prefix`; empty on failure.
inline std::filesystem::path newFolder(const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error) return {};
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = base / (prefix + "-" + std::to_string(random()));
    if (fs::create_directory(folder, error)) return folder;
    if (error) return {};
  }
  return {};
}

#ifdef _WIN32
// True when the program runs under Wine, whose ntdll exports its version.
inline bool runningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A Windows folder's read-only attribute does not stop new files in it: false, the folder stays.
inline bool makeReadOnly(const std::filesystem::path&, bool) { return false; }
#else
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
#endif

}  // namespace varnotel::test_files
