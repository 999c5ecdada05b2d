// Test helper: every rate the program ships, as its text (the exact conversions' oracle and fuzzing).
#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_files.hpp"

namespace varnotel::test_rates {

// Each distinct rate of the ECB's history CSV and of its daily XML document, and the fixed rates
// of the 21 currencies the euro replaced (LUF's is BEF's, BGN's is DEM's), sorted.
inline std::vector<std::string> shippedRates(const std::filesystem::path& historyCsv,
                                             const std::filesystem::path& dailyXml) {
  std::set<std::string> rates = {"13.7603", "40.3399",  "1.95583",  "166.386",  "5.94573",
                                 "6.55957", "0.787564", "1936.27",  "2.20371",  "200.482",
                                 "340.750", "239.640",  "0.585274", "0.429300", "30.1260",
                                 "15.6466", "0.702804", "3.45280",  "7.53450"};
  const std::string csv = test_files::contentOf(historyCsv);
  std::size_t line = std::min(csv.find('\n'), csv.size()) + 1;  // after the header
  while (line < csv.size()) {
    const std::size_t end = std::min(csv.find('\n', line), csv.size());
    std::size_t field = std::min(csv.find(',', line), end) + 1;  // after the date
    while (field < end) {
      const std::size_t comma = std::min(csv.find(',', field), end);
      const std::string rate = csv.substr(field, comma - field);
      if (!rate.empty() && rate != "N/A" && rate != "\r") rates.insert(rate);
      field = comma + 1;
    }
    line = end + 1;
  }
  const std::string daily = test_files::contentOf(dailyXml);
  for (std::size_t at = daily.find("rate='"); at != std::string::npos; at = daily.find("rate='", at)) {
    at += 6;
    rates.insert(daily.substr(at, daily.find('\'', at) - at));
  }
  return {rates.begin(), rates.end()};
}

}  // namespace varnotel::test_rates
