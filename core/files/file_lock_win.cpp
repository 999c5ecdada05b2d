#include <windows.h>

#include <filesystem>
#include <thread>

#include "core/files/file_lock.hpp"
#include "core/files/utf8_path.hpp"

namespace varnotel {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{10};

}  // namespace

// Every program opens the lock file with FILE_FLAG_DELETE_ON_CLOSE and lets the others share
// it, so the file goes away when the last of them closes it; one that opens it just then is
// refused (access denied) and tries again.
FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) : path_(lockPath) {
  const std::filesystem::path wide = utf8Path(lockPath);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD failure = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (file != INVALID_HANDLE_VALUE) {
      OVERLAPPED whole{};
      if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        handle_ = reinterpret_cast<std::intptr_t>(file);
        return;
      }
      failure = GetLastError();
      CloseHandle(file);
    }
    const bool busy = failure == ERROR_LOCK_VIOLATION || failure == ERROR_ACCESS_DENIED ||
                      failure == ERROR_SHARING_VIOLATION;
    if (!busy) {
      error_ = std::error_code(static_cast<int>(failure), std::system_category());
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ = std::make_error_code(std::errc::device_or_resource_busy);
      return;
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

FileLock::~FileLock() {
  if (handle_ == -1) return;
  const auto file = reinterpret_cast<HANDLE>(handle_);
  OVERLAPPED whole{};
  UnlockFileEx(file, 0, 1, 0, &whole);
  CloseHandle(file);
}

}  // namespace varnotel
