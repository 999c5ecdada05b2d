#include "rates/rate_update.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "core/ascii_text.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {

namespace {

// The rate the document gives the row, when its name is one of the document's codes.
std::optional<double> rateFor(const CurrencyRow& row, const RateDocument& document) {
  const std::string key = asciiUpper(withoutBlanks(row.currencyName));
  for (const PublishedRate& rate : document.rates) {
    if (rate.code == key) return readPublishedRate(rate.text);
  }
  return std::nullopt;
}

}  // namespace

RateChanges applyRates(CurrencyTable& table, const RateDocument& document) {
  RateChanges changes;
  for (std::size_t r = 1; r < table.size(); ++r) {
    CurrencyRow& row = table[r];
    if (row.flagIndex == kUnusedFlag) continue;
    const int number = static_cast<int>(r);
    if (const std::optional<double> rate = rateFor(row, document)) {
      row.rate = *rate;
      changes.updated.push_back(number);
    } else {
      changes.kept.push_back(number);
    }
  }
  return changes;
}

}  // namespace varnotel
