#include "rates/update/folder_check.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/regular_file.hpp"
#include "core/files/utf8_path.hpp"
#include "core/row_flags.hpp"
#include "rates/day_rules.hpp"
#include "rates/history_csv.hpp"
#include "rates/history_file.hpp"
#include "rates/options_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_origins.hpp"
#include "rates/spreadsheet_csv.hpp"

namespace varnotel {

namespace {

// What the start of the history is read for.
constexpr std::size_t kHistoryHeadBytes = std::size_t{8} * 1024;

// The first `limit` bytes of an existing file and one more; nothing for a missing file, a
// CannotOpen fault for one that does not open.
struct Opened {
  std::optional<std::string> bytes;
  std::optional<UnreadFile> fault;
};

Opened open(FolderFile file, const std::string& path, std::size_t limit) {
  RegularFileRead read = readRegularFileReporting(path, limit + 1);
  if (read.bytes && !read.error) return {std::move(read.bytes), std::nullopt};
  if (!read.bytes && read.error == std::errc::no_such_file_or_directory) return {};
  return {std::nullopt, UnreadFile{file, FileFault::CannotOpen, read.error, 0}};
}

std::optional<UnreadFile> settingsFault(const SettingsLoad& load) {
  if (load.error && load.error != std::errc::no_such_file_or_directory)
    return UnreadFile{FolderFile::Settings, FileFault::CannotOpen, load.error, 0};
  if (load.rest) return UnreadFile{FolderFile::Settings, FileFault::Damaged, {}, load.rest->failedLine};
  return std::nullopt;
}

// A small text file read whole, up to `limit` bytes, whose content `reads` accepts.
std::optional<UnreadFile> textFault(FolderFile file, const std::string& path, std::size_t limit,
                                    bool (*reads)(std::string_view)) {
  Opened opened = open(file, path, limit);
  if (!opened.bytes) return opened.fault;
  if (opened.bytes->size() > limit) return UnreadFile{file, FileFault::TooLarge, {}, 0};
  if (!reads(*opened.bytes)) return UnreadFile{file, FileFault::Damaged, {}, 0};
  return std::nullopt;
}

bool readsAsDate(std::string_view bytes) { return rateDateOf(bytes).has_value(); }

bool readsAsOrigins(std::string_view bytes) { return parseOrigins(bytes).has_value(); }

bool readsAsFlags(std::string_view bytes) { return parseRowFlags(bytes).has_value(); }

std::optional<UnreadFile> optionsFault(const std::string& path) {
  const OptionsUnread unread = readOptions(path).unread;
  switch (unread.fault) {
    case OptionsFault::None:
      return std::nullopt;
    case OptionsFault::CannotOpen:
      return UnreadFile{FolderFile::Options, FileFault::CannotOpen, unread.error, 0};
    case OptionsFault::TooLarge:
      return UnreadFile{FolderFile::Options, FileFault::TooLarge, {}, 0};
    case OptionsFault::NulByte:
      break;
  }
  return UnreadFile{FolderFile::Options, FileFault::Damaged, {}, 0};
}

std::optional<UnreadFile> historyFault(const std::string& path, int today) {
  Opened opened = open(FolderFile::History, path, kHistoryHeadBytes);
  if (!opened.bytes) return opened.fault;
  std::error_code error;
  if (std::filesystem::file_size(utf8Path(path), error) > kHistoryFileLimit && !error)
    return UnreadFile{FolderFile::History, FileFault::TooLarge, {}, 0};
  std::string_view head = *opened.bytes;
  // A head cut short keeps only its complete lines.
  if (head.size() > kHistoryHeadBytes) head = head.substr(0, head.rfind('\n', kHistoryHeadBytes - 1) + 1);
  const std::optional<std::string> ecb = spreadsheetCsvAsEcb(head);
  const HistoryUnread unread =
      historyUnread(readHistoryCsv(ecb ? *ecb : head, today, plausibleDayCount(today)));
  switch (unread.fault) {
    case HistoryFault::None:
      return std::nullopt;
    case HistoryFault::TooLarge:
      return UnreadFile{FolderFile::History, FileFault::TooLarge, {}, 0};
    case HistoryFault::BadLine:
      return UnreadFile{FolderFile::History, FileFault::Damaged, {}, unread.line.line};
    case HistoryFault::CannotOpen:
    case HistoryFault::NotAHistory:
    case HistoryFault::RepeatedCode:
      break;
  }
  return UnreadFile{FolderFile::History, FileFault::Damaged, {}, 1};
}

}  // namespace

std::vector<UnreadFile> unreadFiles(const SettingsFolder& folder, const SettingsLoad& settings, int today) {
  std::vector<UnreadFile> unread;
  for (const std::optional<UnreadFile>& fault :
       {settingsFault(settings), textFault(FolderFile::Date, folder.date, kRateDateReadLimit, readsAsDate),
        textFault(FolderFile::Origins, folder.origins, kRateOriginsReadLimit, readsAsOrigins),
        textFault(FolderFile::Flags, folder.flags, kRowFlagsReadLimit, readsAsFlags),
        historyFault(folder.history, today), optionsFault(folder.options)}) {
    if (fault) unread.push_back(*fault);
  }
  return unread;
}

}  // namespace varnotel
