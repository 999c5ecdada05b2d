#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/atomic_file.hpp"
#include "core/files/file_descriptor.hpp"
#include "core/files/temporary_name.hpp"

namespace varnotel {

namespace {

WriteResult failure(int error, const std::error_category& category) {
  return WriteResult{std::error_code(error, category)};
}

WriteResult lastError() { return failure(errno, std::generic_category()); }

// Links followed before a chain counts as a loop; Linux itself gives up after 40.
constexpr int kMaxLinks = 40;

// A name that NAME_MAX cannot tell (some file systems do not say) is held to the usual 255.
constexpr long kUsualNameMax = 255;

// The entry a save replaces: its folder, its name, and its status when it exists.
struct Target {
  std::string directory;
  std::string name;
  bool exists = false;
  struct stat status {};
};

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows `path` through any chain of symbolic links to the entry that is not a link, which
// may be missing (a dangling link names the file it would create). False with errno set when
// the path cannot be looked up; ELOOP for a loop or a chain that goes on too long.
bool locate(const std::string& path, Target& target) {
  std::string current = path;
  for (int links = 0;; ++links) {
    if (lstat(current.c_str(), &target.status) != 0) {
      if (errno != ENOENT) return false;
      target.exists = false;
      break;
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      break;
    }
    if (links == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    std::string next(PATH_MAX, '\0');
    const ssize_t length = readlink(current.c_str(), next.data(), next.size());
    if (length < 0) return false;
    next.resize(static_cast<std::size_t>(length));
    // A relative link is read from the link's own folder.
    if (next.empty() || next.front() != '/') next = directoryOf(current).append("/").append(next);
    current = std::move(next);
  }
  target.directory = directoryOf(current);
  const std::size_t slash = current.rfind('/');
  target.name = slash == std::string::npos ? current : current.substr(slash + 1);
  return true;
}

// The refusal for an existing entry that a save must not replace, or 0.
WriteResult refusalFor(const Target& target) {
  if (!target.exists || S_ISREG(target.status.st_mode)) return {};
  if (S_ISDIR(target.status.st_mode)) return failure(EISDIR, std::generic_category());
  const std::error_code code = make_error_code(SaveRefusal::notRegularFile);
  return WriteResult{code};
}

// The entry of that name in the folder as it stands now, a link not followed.
Target entryNow(int directory, const std::string& name) {
  Target now;
  now.exists = fstatat(directory, name.c_str(), &now.status, AT_SYMLINK_NOFOLLOW) == 0;
  return now;
}

// The folder, opened so that every step names files relative to it: a long path then costs
// its length once, and the temporary's name only counts against the limit of a name.
int openDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
  // A folder that may be written but not listed: no listing and no flush, the save still works.
  if (fd < 0 && errno == EACCES) return open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
  return fd;
}

std::size_t nameMaxOf(int directory) {
  const long limit = fpathconf(directory, _PC_NAME_MAX);
  return static_cast<std::size_t>(limit > 0 ? limit : kUsualNameMax);
}

bool processIsGone(std::int64_t pid) {
  return static_cast<pid_t>(pid) == pid && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of this file whose saving process no longer runs (it was killed
// during a save): only regular files named exactly as a temporary of this stem. A process
// still running keeps its temporary, which it is about to rename or remove itself.
void removeStrayTemporaries(int directory, const std::string& stem) {
  const int listing = openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = fdopendir(listing);
  if (entries == nullptr) {
    close(listing);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::optional<std::int64_t> owner = temporaryOwner(entry->d_name, stem);
    if (!owner || *owner == getpid() || !processIsGone(*owner)) continue;
    struct stat status {};
    if (fstatat(directory, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
      unlinkat(directory, entry->d_name, 0);
    }
  }
  closedir(entries);
}

// Creates a new file in the folder under a temporary's name no other file has, with the
// permissions a new file gets (0666 less the umask); returns its descriptor, or -1 with errno.
int createTemporary(int directory, const std::string& stem, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporaryName(stem, getpid(), random());
    const int fd = openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

// Writes the temporary whole and flushes it to the disk; a replaced file keeps its permission
// bits. close can report a delayed write error (on a network file system, for one).
bool fillTemporary(int fd, const Target& target, std::string_view content) {
  const bool filled = (!target.exists || fchmod(fd, target.status.st_mode & 07777) == 0) &&
                      writeAll(fd, content) && fsync(fd) == 0;
  const int savedErrno = errno;
  if (close(fd) != 0) return false;
  errno = savedErrno;
  return filled;
}

// Fills the temporary and renames it over the file. The entry is checked once more right
// before the rename: something else may have taken the file's place meanwhile.
WriteResult fillAndRename(int directory, int fd, const std::string& temporary, const Target& target,
                          std::string_view content, const std::function<bool()>& stillCurrent) {
  if (!fillTemporary(fd, target, content)) return lastError();
  if (WriteResult refused = refusalFor(entryNow(directory, target.name)); !refused.ok()) return refused;
  if (!stillCurrent()) {
    const std::error_code code = SaveRefusal::changedMeanwhile;
    return WriteResult{code};
  }
  if (renameat(directory, temporary.c_str(), directory, target.name.c_str()) != 0) return lastError();
  return {};
}

}  // namespace

WriteResult replaceFileContent(const std::string& path, std::string_view content,
                               const std::function<bool()>& stillCurrent) {
  Target target;
  if (!locate(path, target)) return lastError();
  if (WriteResult refused = refusalFor(target); !refused.ok()) return refused;
  const FileDescriptor directory(openDirectory(target.directory));
  if (directory.get() < 0) return lastError();
  // The rename would replace a file the user may not write; opening it for writing decides.
  if (target.exists && faccessat(directory.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
    return lastError();
  }

  const std::string stem = temporaryStem(target.name, nameMaxOf(directory.get()));
  removeStrayTemporaries(directory.get(), stem);
  std::string temporary;
  const int fd = createTemporary(directory.get(), stem, temporary);
  if (fd < 0) return lastError();
  WriteResult result = fillAndRename(directory.get(), fd, temporary, target, content, stillCurrent);
  if (!result.ok()) {
    unlinkat(directory.get(), temporary.c_str(), 0);
    return result;
  }
  // Flushes the rename's directory entry to the disk. The new content is in place already,
  // so a failure here (some file systems refuse it) is not reported.
  fsync(directory.get());
  return {};
}

}  // namespace varnotel
