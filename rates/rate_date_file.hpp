// The file "varnotel.date" beside the settings file: the date of the rates in use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/atomic_file.hpp"

namespace varnotel {

inline constexpr const char* kRateDateFileName = "varnotel.date";

// At most this many bytes of the file are read; the file holds one date and a line end.
inline constexpr std::size_t kRateDateReadLimit = 64;

// The date the file holds ("2024-06-28"); nothing when it is missing, not a regular file, or
// holds anything but one date in that form, optionally followed by a line end.
std::optional<std::string> readRateDate(const std::string& path);

// The date the file's bytes hold, by the same rule.
std::optional<std::string> rateDateOf(std::string_view bytes);

// The file's content for a date: the date and CR LF.
std::string rateDateText(std::string_view isoDate);

// Replaces the file atomically with that content; on failure the old file stays.
WriteResult writeRateDate(const std::string& path, std::string_view isoDate);

}  // namespace varnotel
