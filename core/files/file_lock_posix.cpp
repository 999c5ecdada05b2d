#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "core/files/file_lock.hpp"

namespace varnotel {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{10};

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

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) : path_(lockPath) {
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
      handle_ = fd;
      return;
    }
    close(fd);  // removed by its last holder meanwhile: take the lock on the file named now
  }
}

// The file is removed before the lock is released, so whoever waits on it next finds it gone
// and creates a new one.
FileLock::~FileLock() {
  if (handle_ == -1) return;
  unlink(path_.c_str());
  close(static_cast<int>(handle_));
}

}  // namespace varnotel
