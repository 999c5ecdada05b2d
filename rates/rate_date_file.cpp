#include "rates/rate_date_file.hpp"

#include "core/files/regular_file.hpp"
#include "rates/rate_date.hpp"

namespace varnotel {

std::optional<std::string> readRateDate(const std::string& path) {
  // One byte beyond the limit tells a file that is too long from one that just fits.
  const std::optional<std::string> bytes = readRegularFile(path, kRateDateReadLimit + 1);
  if (!bytes) return std::nullopt;
  return rateDateOf(*bytes);
}

std::optional<std::string> rateDateOf(std::string_view bytes) {
  if (bytes.size() > kRateDateReadLimit) return std::nullopt;
  std::string_view text = bytes;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  // Only the file's own form: a date in any other form reads as damaged.
  std::optional<std::string> date = normalisedRateDate(text);
  if (!date || *date != text) return std::nullopt;
  return date;
}

std::string rateDateText(std::string_view isoDate) { return std::string(isoDate) + "\r\n"; }

WriteResult writeRateDate(const std::string& path, std::string_view isoDate) {
  return replaceFileContent(path, rateDateText(isoDate));
}

}  // namespace varnotel
