// The history file beside the settings file: the days of rates the program learned after the
// history it ships, in the ECB's CSV form, so that a spreadsheet opens it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/atomic_file.hpp"
#include "rates/history_csv.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

inline constexpr const char* kHistoryFileName = "varnotel.history.csv";

// At most this many bytes of a history file are read: about 50,000 days of the ECB's 41
// currencies, whatever the clock says.
inline constexpr std::size_t kHistoryFileLimit = std::size_t{16} << 20;

// Why a history file does not read whole; a merge then leaves it as it is.
enum class HistoryFault {
  None,          // it reads whole, or there is no file
  CannotOpen,    // `error`: the system's reason (a folder, a named pipe, a loop of links, no permission)
  TooLarge,      // more than kHistoryFileLimit bytes or more currencies than a document holds
  NotAHistory,   // its first line is no header "Date,USD,...", in the ECB's form or a spreadsheet's
  RepeatedCode,  // `detail`: the code its header names twice
  BadLine,       // `line`: the first line that does not read as a day
};

struct HistoryUnread {
  HistoryFault fault = HistoryFault::None;
  std::error_code error;
  std::string detail;
  HistoryLineProblem line;
};

struct HistoryFile {
  HistoryRead read;      // the days that read, damaged lines left out and counted
  HistoryUnread unread;  // why `read` is not all the file holds
};

// What a read's refusal or first damaged line says of the file it read.
HistoryUnread historyUnread(const HistoryRead& read);

// The history file at `path` (the shipped history or the kept one), read as the ECB writes it
// or as a spreadsheet saves it (spreadsheetCsvAsEcb), at most plausibleDayCount(today) days;
// an empty history when it is missing. A file beyond kHistoryFileLimit gives the days of its
// complete lines within the limit.
HistoryFile readHistoryFile(const std::string& path, int today);

// What a merge into the history file did.
enum class HistoryMergeOutcome {
  Merged,      // the file holds its days and the new ones
  FileUnread,  // the file does not read whole: it is left byte for byte and the days not added
  NotWritten,  // the lock could not be taken or the file not written: it is unchanged
};

struct HistoryMerge {
  HistoryMergeOutcome outcome = HistoryMergeOutcome::Merged;
  WriteResult write;     // NotWritten: why (file_too_large when the merged file would pass the limit)
  HistoryUnread unread;  // FileUnread: why
  RateHistory kept;      // Merged: what the file now holds
};

// Under the settings lock at `lockPath`: reads the kept history at `path`, adds `days` (each
// replacing a day of the same date) and replaces the file atomically, so that two programs
// merging at once both keep their days. A file that does not read whole is never written: its
// days would be lost.
HistoryMerge mergeIntoHistoryFile(const std::string& path, const std::string& lockPath,
                                  const RateHistory& days, int today);

}  // namespace varnotel
