#include "core/settings_lock.hpp"

#include <cerrno>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>

#include "core/utf8_path.hpp"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/settings_file.hpp"

namespace varnotel {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{10};

}  // namespace

std::string settingsLockPath(std::string_view settingsPath) {
  return besideSettingsFile(settingsPath, kSettingsLockName);
}

#ifdef _WIN32

// Every program opens the lock file with FILE_FLAG_DELETE_ON_CLOSE and lets the others share
// it, so the file goes away when the last of them closes it; one that opens it just then is
// refused (access denied) and tries again.
SettingsLock::SettingsLock(const std::string& lockPath, std::chrono::milliseconds patience)
    : path_(lockPath) {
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
        handle_ = file;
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

SettingsLock::~SettingsLock() {
  if (handle_ == nullptr) return;
  OVERLAPPED whole{};
  UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &whole);
  CloseHandle(static_cast<HANDLE>(handle_));
}

#else

namespace {

// The lock file, created if need be; not through a symbolic link, and without waiting on a
// named pipe put in its place. A file the user may not write is still opened, for reading:
// flock needs no write access.
int openLockFile(const std::string& path) {
  constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = open(path.c_str(), O_RDWR | kFlags, 0666);
  if (fd < 0 && errno == EACCES) fd = open(path.c_str(), O_RDONLY | kFlags, 0666);
  return fd;
}

// True when `path` still names the file open at `fd`: the holder before us may have removed
// it, and a lock on a removed file keeps out nobody.
bool stillNamed(int fd, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace

SettingsLock::SettingsLock(const std::string& lockPath, std::chrono::milliseconds patience)
    : path_(lockPath) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const int fd = openLockFile(path_);
    if (fd < 0) {
      error_ = std::error_code(errno, std::generic_category());
      return;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        error_ = std::error_code(errno, std::generic_category());
        close(fd);
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        error_ = std::make_error_code(std::errc::device_or_resource_busy);
        close(fd);
        return;
      }
      std::this_thread::sleep_for(kRetryInterval);
    }
    if (stillNamed(fd, path_)) {
      fd_ = fd;
      return;
    }
    close(fd);  // removed by its last holder meanwhile: take the lock on the file named now
  }
}

// The file is removed before the lock is released, so whoever waits on it next finds it gone
// and creates a new one.
SettingsLock::~SettingsLock() {
  if (fd_ < 0) return;
  unlink(path_.c_str());
  close(fd_);
}

#endif

}  // namespace varnotel
