#include "core/atomic_file.hpp"

#include <cerrno>
#include <cstddef>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace varnotel {

namespace {

WriteResult failure(int error, const std::error_category& category) {
  return WriteResult{false, std::error_code(error, category), category.message(error)};
}

}  // namespace

#ifdef _WIN32

namespace {

std::filesystem::path widePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

WriteResult lastError() { return failure(static_cast<int>(GetLastError()), std::system_category()); }

// Writes everything to an open handle and flushes it to the disk.
bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = content.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(content.size());
    DWORD written = 0;
    if (!WriteFile(file, content.data(), chunk, &written, nullptr)) return false;
    content.remove_prefix(written);
  }
  return FlushFileBuffers(file) != 0;
}

}  // namespace

WriteResult replaceFileContent(const std::string& path, std::string_view content) {
  const std::filesystem::path target = widePath(path);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = L".";

  // GetTempFileNameW creates an empty file with a name no other file in the directory has.
  wchar_t temporary[MAX_PATH + 1];
  if (GetTempFileNameW(directory.c_str(), L"vnt", 0, temporary) == 0) return lastError();
  const HANDLE file =
      CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const WriteResult result = lastError();
    DeleteFileW(temporary);
    return result;
  }
  const bool written = writeAll(file, content);
  const WriteResult writeError = written ? WriteResult{} : lastError();
  CloseHandle(file);
  if (!written) {
    DeleteFileW(temporary);
    return writeError;
  }
  if (!MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const WriteResult result = lastError();
    DeleteFileW(temporary);
    return result;
  }
  return {};
}

#else

namespace {

WriteResult lastError() { return failure(errno, std::generic_category()); }

// The file a write to `path` should replace: a symbolic link is followed, so that the link
// stays and the file it points to gets the new content.
std::string resolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new file beside `target` under a name no other file has, with the permissions a
// new file gets (0666 less the umask); returns its descriptor, or -1 with errno set.
int createTemporary(const std::string& target, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(random());
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A replaced file keeps its permission bits.
bool keepPermissions(int fd, const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) return true;  // no old file: the new one's bits stay
  return fchmod(fd, old.st_mode & 07777) == 0;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes the directory entry of the rename to the disk. The new content is in place
// already, so a failure here (some file systems refuse it) is not reported.
void syncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

WriteResult replaceFileContent(const std::string& path, std::string_view content) {
  const std::string target = resolvedTarget(path);
  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) return lastError();

  if (!keepPermissions(fd, target) || !writeAll(fd, content) || fsync(fd) != 0) {
    WriteResult result = lastError();
    close(fd);
    unlink(temporary.c_str());
    return result;
  }
  // close can report a delayed write error (on a network file system, for one).
  if (close(fd) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
    WriteResult result = lastError();
    unlink(temporary.c_str());
    return result;
  }
  syncDirectory(directoryOf(target));
  return {};
}

#endif

}  // namespace varnotel
