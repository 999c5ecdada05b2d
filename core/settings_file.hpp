// The settings file "varnotel.cnf": four lines per used row (flag index, name, decimals, rate).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"

namespace varnotel {

inline constexpr const char* kSettingsFileName = "varnotel.cnf";

// The lock a save holds while it reads, merges and writes the settings file, taken on a file of its
// own beside it (a lock on the settings file itself would be lost at every save, whose rename
// replaces the file). Its name has the length of "varnotel.cnf", so that it fits wherever the
// settings file does.
inline constexpr const char* kSettingsLockName = "varnotel.lck";

// How long a save waits for another program's save to finish before it gives up.
inline constexpr std::chrono::milliseconds kSettingsLockPatience{3000};

// A load reads at most this many bytes of the file and treats what lies beyond as the end of
// the file; a legitimate file of 19 records is a few hundred bytes.
inline constexpr std::size_t kSettingsReadLimit = std::size_t{1} << 20;

// A line keeps at most this many bytes; the rest of a longer line is skipped. A legitimate
// line is a name of 4 characters or a number of about 20.
inline constexpr std::size_t kSettingsLineLimit = 1024;

// The command-line text followed directly by "varnotel.cnf"; nothing added or taken away.
std::string settingsPathFrom(std::string_view commandLine);

// The path of a file of the program's own beside the settings file: settingsPath with its final
// "varnotel.cnf" replaced by `name`.
std::string besideSettingsFile(std::string_view settingsPath, std::string_view name);

// ".../varnotel.cnf" -> ".../varnotel.lck": the path of the settings file's lock.
std::string settingsLockPath(std::string_view settingsPath);

// Reads the file at calc.settingsPath into rows 1..19 and their shown state. Never fails:
// a missing, short or damaged file resets the rows it could not read, and a path that is not
// a regular file counts as missing. Lines may end in
// CR LF, LF or CR; a flag-index line that is not a plain whole number (blanks, an optional
// sign, digits, blanks) fails like the end of the file. Names are read as Windows-1252.
void loadSettings(CALC& calc);

// What a load did not read of a damaged file: the file from the first record in which a step of
// the load failed, which a save keeps byte for byte after the records it writes.
struct UnreadRest {
  std::size_t failedLine = 0;   // the line (counted from 1) at which the file stops being readable
  std::string bytes;            // the file's bytes from that record's first line to the end of the
                                // 19th record of the file (what lies beyond is dropped, as always)
  std::size_t records = 0;      // the record places those bytes take (four lines to a record)
  bool complete = true;         // false when the read limit cut the bytes before that end
  std::int16_t row = 0;         // the row that record fills (shown when its flag index was read)
  std::size_t recordBytes = 0;  // the bytes of that record's four lines; 0 when the file ends
                                // inside it (its row then holds values the file does not)
};

// Loads like loadSettings and returns what the load did not read; nothing when the file was read
// to its end (or to its 19th record) without a failure.
std::optional<UnreadRest> loadSettingsWithRest(CALC& calc);

// The bytes a load reads of the file at `path`: at most kSettingsReadLimit + 1 (one more tells a
// file that was read whole from a longer one); nothing when it is missing, cannot be opened or is
// not a regular file.
std::optional<std::string> readSettingsBytes(const std::string& path);

// Loads like loadSettingsWithRest, from bytes readSettingsBytes returned (nothing: as a missing
// file), for a caller that looked at them already.
std::optional<UnreadRest> loadSettingsFromBytes(CALC& calc, std::optional<std::string> bytes);

// A load that says what it could not read: `error` is why the file gave no bytes (empty when it
// did; no_such_file_or_directory when there is no file), `rest` what the load did not read of it.
struct SettingsLoad {
  std::error_code error;
  std::optional<UnreadRest> rest;
};
SettingsLoad loadSettingsReporting(CALC& calc);

// Whether the bytes read of a settings file end with a whole record: not empty, closed by a line
// end, and a whole number of four-line records (or cut at kSettingsReadLimit, where the load stops
// anyway). A file another program is still writing in place fails it until the write is done.
bool endsWithWholeRecord(std::string_view bytes);

// The four lines of a row's record as the file holds them (Windows-1252, without line ends).
std::array<std::string, 4> recordLines(const CurrencyRow& row, std::string_view separator);

// Whether a rate, written to the file and loaded again, reads back as a number: false for a
// text beyond the range of a double ("1E400"), on which the load would stop.
bool rateReadsBack(const Value& rate, std::string_view separator);

// A row's record as the file content holds it (Windows-1252, CR LF).
std::string recordText(const CurrencyRow& row, std::string_view separator);

// The file content for rows 1..19 as they stand (Windows-1252, CR LF). A character the code
// page cannot hold, and a CR or LF inside a name or a typed rate, is written as "?".
std::string settingsFileContent(const CALC& calc);

// Writes that content atomically; on failure the old file stays and the reason is returned.
WriteResult saveSettings(const CALC& calc);

}  // namespace varnotel
