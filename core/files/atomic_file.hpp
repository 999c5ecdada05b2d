// Replacing a file's content whole: a temporary file beside it, flushed to disk, renamed over it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace varnotel {

// A write's outcome: its error code, empty on success.
struct WriteResult {
  std::error_code error;  // why the write failed, for the caller to word

  bool ok() const { return !error; }
  std::string reason() const { return error.message(); }  // the system's own message for it
};

// A refusal of the save itself, which no system call reports.
enum class SaveRefusal {
  // The path names a device, a named pipe or a socket (directly or through links): a save
  // replaces only a regular file, or creates a missing one.
  notRegularFile = 1,
  // The caller's last check right before the rename found that the file had changed since the
  // caller read it (another program saved it meanwhile): nothing was replaced.
  changedMeanwhile = 2,
};

std::error_code make_error_code(SaveRefusal refusal);

// Writes `content` to `path` so that the file holds either its old content or the new one,
// never a mix or nothing; on failure the old file is untouched and no temporary is left.
// A symbolic link stays: the file it leads to (through any chain of links) gets the content,
// in that file's folder, and is created there when it is missing. A loop of links is refused
// (too many levels of links), so is an existing file the user may not write, a directory and
// anything else that is not a regular file; each of these is left as it was. Temporaries that
// earlier saves of the same file left behind when their process died are removed.
WriteResult replaceFileContent(const std::string& path, std::string_view content);

// The same, with `stillCurrent` asked right before the rename (once the new content is on the
// disk, as late as the save can ask): false leaves the file as it is and refuses the save with
// SaveRefusal::changedMeanwhile.
WriteResult replaceFileContent(const std::string& path, std::string_view content,
                               const std::function<bool()>& stillCurrent);

}  // namespace varnotel

template <>
struct std::is_error_code_enum<varnotel::SaveRefusal> : std::true_type {};
