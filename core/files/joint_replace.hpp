// Replacing the content of several files as one step: no file changes before every new content
// is on the disk beside its file and every file has passed the checks of a save.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/files/atomic_file.hpp"

namespace varnotel {

struct FileReplacement {
  std::string path;
  std::string content;
  // Asked once this file's new content is on the disk, before any file is renamed (as
  // replaceFileContent's stillCurrent); false refuses the whole step. None: always current.
  std::function<bool()> stillCurrent;
};

struct JointReplaceResult {
  WriteResult write;         // the first failure; empty when every file was replaced
  std::size_t failed = 0;    // the index of the file that failed
  std::size_t replaced = 0;  // how many files were replaced all the same, counted from the last one

  bool ok() const { return write.ok(); }
};

// Writes each file's content to a temporary beside it, flushed, as replaceFileContent does, the
// first listed first; once every temporary is written and every check has passed, renames them
// over their files, the last listed first. A file that cannot be written (a read-only file, a
// folder or a named pipe in its place, a full disk) is found before any file is replaced, and
// then every file keeps its old content. Only a rename failing (something taking a file's place
// in that moment) can leave the files listed after the failed one replaced: `replaced` counts them.
JointReplaceResult replaceTogether(const std::vector<FileReplacement>& files);

}  // namespace varnotel
