// Which files beside varnotel.cnf exist but do not read, and why: what the date line warns of.
#pragma once

#include <cstddef>
#include <optional>
#include <system_error>
#include <vector>

#include "core/settings_file.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

enum class FolderFile { Settings, Date, Origins, Flags, History, Options };

enum class FileFault {
  CannotOpen,  // `error`: the system's reason (a folder, a named pipe or a device in its place, a
               // loop of links, no permission)
  TooLarge,    // longer than the program reads of such a file
  Damaged,     // its content is not that of such a file; `line`: the first line that does not
               // read, 0 when the file does not read as a whole
};

struct UnreadFile {
  FolderFile file = FolderFile::Settings;
  FileFault fault = FileFault::Damaged;
  std::error_code error;
  std::size_t line = 0;

  bool operator==(const UnreadFile&) const = default;
};

// The files of `folder` that exist and do not read, in the order of FolderFile: the settings file
// as its last load found it (`settings`), the date, origin, flag and options files read as the program
// reads them, and of the history its first 8 KiB (its header and first days: the whole file is
// read only when the history is first used). Each read is bounded, none waits for a writer, and
// nothing is written. `today` is the clock's day number, for the history's day rules.
std::vector<UnreadFile> unreadFiles(const SettingsFolder& folder, const SettingsLoad& settings, int today);

}  // namespace varnotel
