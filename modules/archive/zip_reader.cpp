#include "modules/archive/zip_reader.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

bool endsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  return asciiLower(tail) == ending;
}

// A name from the root, from a drive ("C:"), or with a ".." part, seen with either separator.
bool unsafePath(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
  if (name.size() >= 2 && name[1] == ':') return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of("/\\", start);
    const std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (part == "..") return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

// The entry's data. Unpacking stops as soon as it would go beyond the size the entry's header
// declares (Damaged: the header does not tell the truth) or, without one, beyond the limit
// (EntryTooLarge), so that what is held never grows past either; Damaged when it does not unpack.
ZipError readData(archive* zip, std::optional<std::size_t> declared, std::string& out) {
  const std::size_t most = declared.value_or(kZipMaxEntryBytes);
  std::vector<char> buffer(std::size_t{64} << 10);
  for (;;) {
    const la_ssize_t got = archive_read_data(zip, buffer.data(), buffer.size());
    if (got < 0) return ZipError::Damaged;
    if (got == 0) return ZipError::None;
    if (static_cast<std::size_t>(got) > most - out.size())
      return declared ? ZipError::Damaged : ZipError::EntryTooLarge;
    out.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

ZipRead refused(ZipError error) {
  ZipRead read;
  read.error = error;
  return read;
}

}  // namespace

ZipRead readRateZip(std::string_view bytes) {
  const Archive zip(archive_read_new(), &archive_read_free);
  if (!zip || archive_read_support_format_zip(zip.get()) != ARCHIVE_OK) return refused(ZipError::Damaged);
  if (archive_read_open_memory(zip.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
    return refused(ZipError::Damaged);
  ZipRead read;
  bool found = false;
  std::size_t entries = 0;
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK) {
    if (++entries > kZipMaxEntries) return refused(ZipError::TooManyEntries);
    const char* path = archive_entry_pathname(entry);
    const std::string_view name = path == nullptr ? std::string_view() : std::string_view(path);
    if (unsafePath(name)) return refused(ZipError::UnsafePath);
    if (archive_entry_is_encrypted(entry)) return refused(ZipError::Encrypted);
    const bool document = archive_entry_filetype(entry) == AE_IFREG &&
                          (endsWithNoCase(name, ".csv") || endsWithNoCase(name, ".xml"));
    if (!document) {
      if (archive_read_data_skip(zip.get()) != ARCHIVE_OK) return refused(ZipError::Damaged);
      continue;
    }
    if (found) return refused(ZipError::SeveralDocuments);
    found = true;
    std::optional<std::size_t> declared;
    if (archive_entry_size_is_set(entry)) {
      const la_int64_t size = archive_entry_size(entry);
      if (size < 0 || size > static_cast<la_int64_t>(kZipMaxEntryBytes))
        return refused(ZipError::EntryTooLarge);
      declared = static_cast<std::size_t>(size);
    }
    read.entryName = std::string(name);
    if (const ZipError error = readData(zip.get(), declared, read.document); error != ZipError::None)
      return refused(error);
  }
  if (status != ARCHIVE_EOF) return refused(ZipError::Damaged);
  if (!found) return refused(ZipError::NoDocument);
  return read;
}

}  // namespace varnotel
