#include "convert/shipped_history.hpp"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace varnotel {
namespace {

constexpr std::string_view kShippedName = "eurofxref-hist.csv";

}  // namespace

std::string shippedHistoryFile(const std::string& folder, std::string_view installedFolder) {
  std::string beside = folder + std::string(kShippedName);
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error)) return beside;
  return folder + std::string(installedFolder) + "/" + std::string(kShippedName);
}

int systemToday() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(today.time_since_epoch().count());
}

}  // namespace varnotel
