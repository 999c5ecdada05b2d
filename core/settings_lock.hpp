// The advisory lock that makes one program's read-merge-write of the settings file wait for another's.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

namespace varnotel {

// The lock is taken on a file of its own beside the settings file (a lock on the settings file
// itself would be lost at every save, whose rename replaces the file). Its name has the length
// of "varnotel.cnf", so that it fits wherever the settings file does.
inline constexpr const char* kSettingsLockName = "varnotel.lck";

// How long a save waits for another program's save to finish before it gives up.
inline constexpr std::chrono::milliseconds kSettingsLockPatience{3000};

// ".../varnotel.cnf" -> ".../varnotel.lck": the settings path with its file name replaced.
std::string settingsLockPath(std::string_view settingsPath);

// Holds the lock from construction until destruction; the lock file exists only while some
// program holds or waits for the lock, and is removed when it is released.
class SettingsLock {
 public:
  explicit SettingsLock(const std::string& lockPath,
                        std::chrono::milliseconds patience = kSettingsLockPatience);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  bool held() const { return !error_; }
  // Why the lock was not taken: the system's reason, or "device or resource busy" when another
  // program held it for longer than the patience.
  std::error_code error() const { return error_; }

 private:
  std::string path_;
  std::error_code error_;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace varnotel
