// Replacing a file's content whole: a temporary file beside it, flushed to disk, renamed over it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace varnotel {

struct WriteResult {
  bool ok = true;
  std::error_code error;  // why the write failed (empty on success), for the caller to word
  std::string reason;     // the system's own message for it
};

// Writes `content` to `path` so that the file holds either its old content or the new one,
// never a mix or nothing; on failure the old file is untouched and no temporary is left.
WriteResult replaceFileContent(const std::string& path, std::string_view content);

}  // namespace varnotel
