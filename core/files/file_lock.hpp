// An advisory lock on a file of its own, which makes one program's read-merge-write wait for another's.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>

namespace varnotel {

// Holds the lock on the file at `lockPath` from construction until destruction, waiting up to
// `patience` for another program that holds it. The lock file exists only while some program
// holds or waits for the lock, and is removed when it is released.
class FileLock {
 public:
  FileLock(const std::string& lockPath, std::chrono::milliseconds patience);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return !error_; }
  // Why the lock was not taken: the system's reason, or "device or resource busy" when another
  // program held it for longer than the patience.
  std::error_code error() const { return error_; }

 private:
  std::string path_;
  std::error_code error_;
  std::intptr_t handle_ = -1;  // the open lock file (a descriptor, or a Windows handle); -1 if not held
};

}  // namespace varnotel
