#include "core/currency_flags.hpp"

#include <algorithm>
#include <array>

#include "core/extra_flags.hpp"

namespace varnotel {
namespace {

struct CodeFlag {
  std::string_view code;
  std::string_view tag;  // a palette tag or a tag of kExtraFlagTags
};

// The ECB's currencies, the euro's legacy ones and the pegged ones. The pound takes "GB", not
// "UK", which shows the same picture.
constexpr std::array<CodeFlag, 58> kCodeFlags = {{
    {"AUD", "AU"},  {"BRL", "BR"},  {"CAD", "CA"},  {"CHF", "CH"}, {"CNY", "CN"}, {"CZK", "CZ"},
    {"DKK", "DK"},  {"GBP", "GB"},  {"HKD", "HK"},  {"HUF", "HU"}, {"IDR", "ID"}, {"ILS", "IL"},
    {"INR", "IN"},  {"ISK", "IS"},  {"JPY", "JP"},  {"KRW", "KR"}, {"MXN", "MX"}, {"MYR", "MY"},
    {"NOK", "NO"},  {"NZD", "NZ"},  {"PHP", "PH"},  {"PLN", "PL"}, {"RON", "RO"}, {"SEK", "SE"},
    {"SGD", "SG"},  {"THB", "TH"},  {"TRY", "TR"},  {"USD", "US"}, {"ZAR", "ZA"}, {"ATS", "AT"},
    {"BEF", "BE"},  {"DEM", "DE"},  {"ESP", "ES"},  {"FIM", "FI"}, {"FRF", "FR"}, {"IEP", "IE"},
    {"ITL", "IT"},  {"LUF", "LU"},  {"NLG", "NL"},  {"PTE", "PT"}, {"GRD", "GR"}, {"SIT", "SI"},
    {"CYP", "CY"},  {"MTL", "MT"},  {"SKK", "SK"},  {"EEK", "EE"}, {"LVL", "LV"}, {"LTL", "LT"},
    {"HRK", "HR"},  {"BGN", "BG"},  {"BAM", "BA"},  {"CVE", "CV"}, {"KMF", "KM"}, {"STN", "ST"},
    {"XOF", "XOF"}, {"XAF", "XAF"}, {"XPF", "XPF"}, {"EUR", "EU"},
}};

}  // namespace

FlagChoice currencyFlag(std::string_view code) {
  const auto found = std::find_if(kCodeFlags.begin(), kCodeFlags.end(),
                                  [&](const CodeFlag& entry) { return entry.code == code; });
  if (found == kCodeFlags.end()) return {};
  if (isExtraFlag(found->tag)) return {kEuropeanUnionFlag, found->tag};
  for (std::int16_t i = 0; i < kPaletteSize; ++i) {
    if (kFlagTags[static_cast<std::size_t>(i)] == found->tag) return {i, {}};
  }
  return {};
}

}  // namespace varnotel
