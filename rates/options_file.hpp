// The file "varnotel.ini" beside the settings file: the user's options, for now whether the rates
// are updated automatically ([Rates] AutomaticUpdate=true).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/atomic_file.hpp"

namespace varnotel {

inline constexpr const char* kOptionsFileName = "varnotel.ini";

// At most this many bytes of the file are read; a longer file does not read.
inline constexpr std::size_t kOptionsReadLimit = std::size_t{64} * 1024;

struct Options {
  bool automaticUpdate = false;
};

// The options a text holds: AutomaticUpdate=true in the [Rates] section (blanks around the
// names aside, any case) turns the automatic update on; anything else leaves it off.
Options parseOptions(std::string_view text);

// `previous` with the options written into it: every other line is kept, a last one without its
// line end included, CR LF after every line.
std::string optionsText(std::string_view previous, const Options& options);

// Why the options file does not read. Such a file is never rewritten: what it holds beside the
// options would be lost.
enum class OptionsFault {
  None,        // it reads, or there is no file
  CannotOpen,  // `error`: the system's reason (a folder, a named pipe, a loop of links, no permission)
  TooLarge,    // more than kOptionsReadLimit bytes
  NulByte,     // a NUL byte: not a text
};

struct OptionsUnread {
  OptionsFault fault = OptionsFault::None;
  std::error_code error;
};

struct OptionsRead {
  Options options;  // none when the file does not read
  OptionsUnread unread;
};

// The options of the file at `path`; a missing file holds none.
OptionsRead readOptions(const std::string& path);

// What writing the options did.
enum class OptionsSaveOutcome {
  Saved,
  FileUnread,  // the file does not read (`unread`): it is left as it is
  NotWritten,  // the file could not be written (`write`): it is unchanged
};

struct OptionsSave {
  OptionsSaveOutcome outcome = OptionsSaveOutcome::Saved;
  WriteResult write;
  OptionsUnread unread;
};

// Writes the options into the file at `path` atomically, keeping what else it holds.
OptionsSave writeOptions(const std::string& path, const Options& options);

}  // namespace varnotel
