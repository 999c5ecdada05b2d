#include "core/rate_date_file.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/rate_date.hpp"
#include "core/settings_file.hpp"

namespace varnotel {

namespace {

std::filesystem::path filePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

std::string rateDatePath(std::string_view settingsPath) {
  const std::string_view settingsName = kSettingsFileName;
  if (settingsPath.ends_with(settingsName)) settingsPath.remove_suffix(settingsName.size());
  return std::string(settingsPath) + kRateDateFileName;
}

std::optional<std::string> readRateDate(const std::string& path) {
  // Only a regular file is read: a named pipe would wait for a writer for ever.
  std::error_code error;
  const std::filesystem::path file = filePath(path);
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::array<char, kRateDateReadLimit + 1> buffer{};
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size > kRateDateReadLimit) return std::nullopt;
  std::string_view text(buffer.data(), size);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  // Only the file's own form: a date in any other form reads as damaged.
  std::optional<std::string> date = normalisedRateDate(text);
  if (!date || *date != text) return std::nullopt;
  return date;
}

WriteResult writeRateDate(const std::string& path, std::string_view isoDate) {
  return replaceFileContent(path, std::string(isoDate) + "\r\n");
}

}  // namespace varnotel
