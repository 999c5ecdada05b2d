// The history file beside the settings file: the days of rates the program learned after the
// history it ships, in the ECB's CSV form, so that a spreadsheet opens it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/files/atomic_file.hpp"
#include "rates/history_csv.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

inline constexpr const char* kHistoryFileName = "varnotel.history.csv";

// At most this many bytes and days of a history file are read (about 60 years of rates).
inline constexpr std::size_t kHistoryFileLimit = std::size_t{16} << 20;
inline constexpr std::size_t kHistoryFileMaxDays = 20000;

// The days the file at `path` holds (the shipped history or the kept one), its damaged lines
// left out and counted; an empty history when it is missing, not a regular file or unreadable.
HistoryRead readHistoryFile(const std::string& path, int today);

struct HistorySave {
  WriteResult write;  // the lock could not be taken, or the file not written: it is unchanged
  RateHistory kept;   // on success, what the file now holds
};

// Under the settings lock at `lockPath`: reads the kept history at `path`, adds `days` (each
// replacing a day of the same date) and replaces the file atomically, so that two programs
// merging at once both keep their days.
HistorySave mergeIntoHistoryFile(const std::string& path, const std::string& lockPath,
                                 const RateHistory& days, int today);

}  // namespace varnotel
