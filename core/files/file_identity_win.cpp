#include <windows.h>

#include "core/files/file_identity.hpp"
#include "core/files/utf8_path.hpp"

namespace varnotel {

FileIdentity fileIdentity(const std::string& path) {
  // Opened for its attributes only, sharing everything, so that no writer is kept out.
  const HANDLE file =
      CreateFileW(utf8Path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information) != 0;
  CloseHandle(file);
  if (!known) return {};
  FileIdentity identity;
  identity.exists = true;
  identity.device = information.dwVolumeSerialNumber;
  identity.file = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
  identity.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  identity.modified =
      static_cast<std::int64_t>((std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32) |
                                information.ftLastWriteTime.dwLowDateTime);
  return identity;
}

}  // namespace varnotel
