#include "core/files/joint_replace.hpp"

namespace varnotel {

namespace {

// Writes file `index` and, from the moment its temporary is on the disk, the files after it; its
// own rename comes once theirs are done.
JointReplaceResult replaceFrom(const std::vector<FileReplacement>& files, std::size_t index) {
  if (index == files.size()) return {};
  const FileReplacement& file = files[index];
  JointReplaceResult after;
  bool reached = false;
  const WriteResult written = replaceFileContent(file.path, file.content, [&] {
    if (file.stillCurrent && !file.stillCurrent()) return false;
    reached = true;
    after = replaceFrom(files, index + 1);
    return after.ok();
  });
  if (reached && !after.ok()) return after;
  const std::size_t later = files.size() - index - 1;
  if (!written.ok()) return {written, index, reached ? later : 0};
  return {{}, 0, later + 1};
}

}  // namespace

JointReplaceResult replaceTogether(const std::vector<FileReplacement>& files) {
  return replaceFrom(files, 0);
}

}  // namespace varnotel
