// Replacing a file's content whole: a temporary file beside it, flushed to disk, renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

struct WriteResult {
  bool ok = true;
  std::string reason;  // why the write failed, for the user (empty on success)
};

// Writes `content` to `path` so that the file holds either its old content or the new one,
// never a mix or nothing; on failure the old file is untouched and no temporary is left.
WriteResult replaceFileContent(const std::string& path, std::string_view content);

}  // namespace varnotel
