#include "core/rate_update.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "core/ascii_text.hpp"
#include "core/rate_text.hpp"

namespace varnotel {

namespace {

constexpr std::size_t kFirstUserRow = 1;

// The rate the document gives the row, when its name is one of the document's codes.
std::optional<double> rateFor(const CurrencyRow& row, const RateDocument& document) {
  const std::string key = asciiUpper(withoutBlanks(row.currencyName));
  for (const PublishedRate& rate : document.rates) {
    if (rate.code == key) return readPublishedRate(rate.text);
  }
  return std::nullopt;
}

// Goes through the used rows; `take` is called for each row that gets a rate.
template <typename Table, typename Take>
RateChanges visitRows(Table& table, const RateDocument& document, Take take) {
  RateChanges changes;
  for (std::size_t r = kFirstUserRow; r < table.size(); ++r) {
    auto& row = table[r];
    if (row.flagIndex == kUnusedFlag) continue;
    const int number = static_cast<int>(r);
    if (const std::optional<double> rate = rateFor(row, document)) {
      take(row, *rate);
      changes.updated.push_back(number);
    } else {
      changes.kept.push_back(number);
    }
  }
  return changes;
}

}  // namespace

RateChanges rateChanges(const CurrencyTable& table, const RateDocument& document) {
  return visitRows(table, document, [](const CurrencyRow&, double) {});
}

RateChanges applyRates(CurrencyTable& table, const RateDocument& document) {
  return visitRows(table, document, [](CurrencyRow& row, double rate) { row.rate = rate; });
}

}  // namespace varnotel
