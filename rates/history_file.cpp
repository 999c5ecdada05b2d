#include "rates/history_file.hpp"

#include <optional>
#include <utility>

#include "core/files/file_lock.hpp"
#include "core/files/regular_file.hpp"
#include "core/settings_file.hpp"
#include "rates/day_rules.hpp"
#include "rates/spreadsheet_csv.hpp"

namespace varnotel {

HistoryUnread historyUnread(const HistoryRead& read) {
  HistoryUnread unread;
  switch (read.error) {
    case RateReadError::None:
      if (read.firstBadLine.line != 0) {
        unread.fault = HistoryFault::BadLine;
        unread.line = read.firstBadLine;
      }
      return unread;
    case RateReadError::TooLarge:
      unread.fault = HistoryFault::TooLarge;
      return unread;
    case RateReadError::RepeatedCode:
      unread.fault = HistoryFault::RepeatedCode;
      unread.detail = read.detail;
      return unread;
    case RateReadError::NotARateDocument:
    case RateReadError::NoRates:
    case RateReadError::BadRate:
    case RateReadError::DateOutOfRange:
    case RateReadError::RateOutOfRange:
      break;
  }
  unread.fault = HistoryFault::NotAHistory;
  return unread;
}

HistoryFile readHistoryFile(const std::string& path, int today) {
  HistoryFile file;
  // One byte more than the limit, so that a longer file is seen to be longer.
  const RegularFileRead bytes = readRegularFileReporting(path, kHistoryFileLimit + 1);
  if (!bytes.bytes) {
    if (bytes.error != std::errc::no_such_file_or_directory) {
      file.unread.fault = HistoryFault::CannotOpen;
      file.unread.error = bytes.error;
    }
    return file;
  }
  std::string_view text = *bytes.bytes;
  const bool tooLarge = text.size() > kHistoryFileLimit;
  // A file cut at the limit keeps only its complete lines.
  if (tooLarge) text = text.substr(0, text.rfind('\n', kHistoryFileLimit - 1) + 1);
  const std::optional<std::string> ecb = spreadsheetCsvAsEcb(text);
  file.read = readHistoryCsv(ecb ? *ecb : text, today, plausibleDayCount(today));
  file.unread = historyUnread(file.read);
  if (bytes.error) {
    file.unread = {};
    file.unread.fault = HistoryFault::CannotOpen;
    file.unread.error = bytes.error;
  } else if (tooLarge) {
    file.unread = {};
    file.unread.fault = HistoryFault::TooLarge;
  }
  return file;
}

HistoryMerge mergeIntoHistoryFile(const std::string& path, const std::string& lockPath,
                                  const RateHistory& days, int today) {
  HistoryMerge merge;
  const FileLock lock(lockPath, kSettingsLockPatience);
  if (!lock.held()) {
    merge.outcome = HistoryMergeOutcome::NotWritten;
    merge.write = WriteResult{lock.error()};
    return merge;
  }
  HistoryFile file = readHistoryFile(path, today);
  if (file.unread.fault != HistoryFault::None) {
    merge.outcome = HistoryMergeOutcome::FileUnread;
    merge.unread = std::move(file.unread);
    return merge;
  }
  RateHistory kept = std::move(file.read.history);
  kept.merge(days);
  const std::string text = historyCsvText(kept);
  // A file the next read would refuse is not written.
  merge.write = text.size() > kHistoryFileLimit ? WriteResult{std::make_error_code(std::errc::file_too_large)}
                                                : replaceFileContent(path, text);
  if (!merge.write.ok()) {
    merge.outcome = HistoryMergeOutcome::NotWritten;
    return merge;
  }
  merge.kept = std::move(kept);
  return merge;
}

}  // namespace varnotel
