#include "core/files/file_stamp.hpp"

#include <filesystem>
#include <system_error>

#include "core/files/utf8_path.hpp"

namespace varnotel {

FileStamp fileStamp(const std::string& path) {
  const std::filesystem::path file = utf8Path(path);
  std::error_code error;
  FileStamp stamp;
  if (!std::filesystem::exists(file, error) || error) return stamp;
  stamp.exists = true;
  const std::uintmax_t size =
      std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
  if (!error) stamp.size = size;
  const auto modified = std::filesystem::last_write_time(file, error);
  if (!error) stamp.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
  return stamp;
}

}  // namespace varnotel
