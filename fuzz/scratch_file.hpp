// A private scratch file for a fuzz process, removed at exit; fuzz inputs are written to it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace varnotel::fuzz {

class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/varnotel-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern + "/";
  }
  ~ScratchDir() {
    std::remove((dir_ + "varnotel.cnf").c_str());
    rmdir(dir_.c_str());
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The folder, ending in "/", as the command line gives it.
  const std::string& path() const { return dir_; }

  // Replaces the settings file in the folder by `bytes`.
  void writeSettings(std::string_view bytes) const {
    std::ofstream out(dir_ + "varnotel.cnf", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
  }

 private:
  std::string dir_;
};

}  // namespace varnotel::fuzz
