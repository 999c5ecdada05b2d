// A POSIX file descriptor that is closed when it goes out of scope, whichever way that happens.
#pragma once

#include <unistd.h>

namespace varnotel {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;  // -1 when the open failed
};

}  // namespace varnotel
