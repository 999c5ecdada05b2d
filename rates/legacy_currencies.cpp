#include "rates/legacy_currencies.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/ascii_text.hpp"

namespace varnotel {
namespace {

using std::chrono::year;

constexpr std::array<LegacyCurrency, 21> kLegacy = {{
    {"ATS", "13.7603", year{1999} / 1 / 1},  {"BEF", "40.3399", year{1999} / 1 / 1},
    {"DEM", "1.95583", year{1999} / 1 / 1},  {"ESP", "166.386", year{1999} / 1 / 1},
    {"FIM", "5.94573", year{1999} / 1 / 1},  {"FRF", "6.55957", year{1999} / 1 / 1},
    {"IEP", "0.787564", year{1999} / 1 / 1}, {"ITL", "1936.27", year{1999} / 1 / 1},
    {"LUF", "40.3399", year{1999} / 1 / 1},  {"NLG", "2.20371", year{1999} / 1 / 1},
    {"PTE", "200.482", year{1999} / 1 / 1},  {"GRD", "340.750", year{2001} / 1 / 1},
    {"SIT", "239.640", year{2007} / 1 / 1},  {"CYP", "0.585274", year{2008} / 1 / 1},
    {"MTL", "0.429300", year{2008} / 1 / 1}, {"SKK", "30.1260", year{2009} / 1 / 1},
    {"EEK", "15.6466", year{2011} / 1 / 1},  {"LVL", "0.702804", year{2014} / 1 / 1},
    {"LTL", "3.45280", year{2015} / 1 / 1},  {"HRK", "7.53450", year{2023} / 1 / 1},
    {"BGN", "1.95583", year{2026} / 1 / 1},
}};

}  // namespace

std::span<const LegacyCurrency> legacyCurrencies() { return kLegacy; }

const LegacyCurrency* legacyCurrency(std::string_view name) {
  const std::string key = asciiUpper(withoutBlanks(name));
  const auto found =
      std::find_if(kLegacy.begin(), kLegacy.end(), [&](const LegacyCurrency& c) { return c.code == key; });
  return found == kLegacy.end() ? nullptr : &*found;
}

}  // namespace varnotel
