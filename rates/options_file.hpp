// The file "varnotel.ini" beside the settings file: the user's options, for now whether the rates
// are updated automatically ([Rates] AutomaticUpdate=true).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/files/atomic_file.hpp"

namespace varnotel {

inline constexpr const char* kOptionsFileName = "varnotel.ini";

// At most this many bytes of the file are read; a longer file reads as holding no option.
inline constexpr std::size_t kOptionsReadLimit = std::size_t{64} * 1024;

struct Options {
  bool automaticUpdate = false;
};

// The options a text holds: AutomaticUpdate=true in the [Rates] section (blanks around the
// names aside, any case) turns the automatic update on; anything else leaves it off.
Options parseOptions(std::string_view text);

// `previous` with the options written into it: its other lines are kept (all but a last one
// without its line end, which a write that did not finish left), CR LF after every line.
std::string optionsText(std::string_view previous, const Options& options);

// The options of the file at `path`; a missing or unreadable file, a named pipe, a device or a
// file beyond the limit hold none.
Options readOptions(const std::string& path);

// Writes the options into the file at `path` atomically, keeping what else it holds.
WriteResult writeOptions(const std::string& path, const Options& options);

}  // namespace varnotel
