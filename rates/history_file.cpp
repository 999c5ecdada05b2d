#include "rates/history_file.hpp"

#include <optional>
#include <utility>

#include "core/files/file_lock.hpp"
#include "core/files/regular_file.hpp"
#include "core/settings_file.hpp"

namespace varnotel {

HistoryRead readHistoryFile(const std::string& path, int today) {
  const std::optional<std::string> bytes = readRegularFile(path, kHistoryFileLimit);
  if (!bytes) return {};
  // A file cut at the limit keeps only its complete lines.
  std::string_view text = *bytes;
  if (text.size() == kHistoryFileLimit) text = text.substr(0, text.rfind('\n') + 1);
  return readHistoryCsv(text, today, kHistoryFileMaxDays);
}

HistorySave mergeIntoHistoryFile(const std::string& path, const std::string& lockPath,
                                 const RateHistory& days, int today) {
  HistorySave save;
  const FileLock lock(lockPath, kSettingsLockPatience);
  if (!lock.held()) {
    save.write = WriteResult{lock.error()};
    return save;
  }
  RateHistory kept = readHistoryFile(path, today).history;
  kept.merge(days);
  save.write = replaceFileContent(path, historyCsvText(kept));
  if (save.write.ok()) save.kept = std::move(kept);
  return save;
}

}  // namespace varnotel
