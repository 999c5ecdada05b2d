#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/files/atomic_file.hpp"
#include "core/files/utf8_path.hpp"

namespace varnotel {

namespace {

WriteResult failure(int error, const std::error_category& category) {
  return WriteResult{std::error_code(error, category)};
}

WriteResult lastError() { return failure(static_cast<int>(GetLastError()), std::system_category()); }

// GetTempFileNameW calls a missing folder an invalid directory name, as it does a regular
// file; the folder's own attributes tell the two apart, so a missing folder reads as missing.
WriteResult temporaryFileError(const std::filesystem::path& directory) {
  const DWORD error = GetLastError();
  if (error == ERROR_DIRECTORY && GetFileAttributesW(directory.c_str()) == INVALID_FILE_ATTRIBUTES)
    return lastError();
  return failure(static_cast<int>(error), std::system_category());
}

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

WriteResult replaceFileContent(const std::string& path, std::string_view content,
                               const std::function<bool()>& stillCurrent) {
  const std::filesystem::path target = utf8Path(path);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = L".";
  // A read-only file is not replaced, as opening it for writing would refuse; nor is a folder.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return failure(EISDIR, std::generic_category());
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return failure(ERROR_ACCESS_DENIED, std::system_category());
  }

  // GetTempFileNameW creates an empty file with a name no other file in the directory has.
  wchar_t temporary[MAX_PATH + 1];
  if (GetTempFileNameW(directory.c_str(), L"vnt", 0, temporary) == 0) return temporaryFileError(directory);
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
  if (!stillCurrent()) {
    DeleteFileW(temporary);
    const std::error_code code = SaveRefusal::changedMeanwhile;
    return WriteResult{code};
  }
  if (!MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const WriteResult result = lastError();
    DeleteFileW(temporary);
    return result;
  }
  return {};
}

}  // namespace varnotel
