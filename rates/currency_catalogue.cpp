#include "rates/currency_catalogue.hpp"

#include <algorithm>
#include <chrono>

#include "rates/day_number.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {
namespace {

std::string dayText(std::chrono::year_month_day day) {
  return isoDate(dayNumber(std::chrono::sys_days{day}));
}

// True when the day falls where a legacy or pegged currency's fixed rate applies.
bool fixedOn(std::string_view code, const std::string& date) {
  if (const LegacyCurrency* legacy = legacyCurrency(code)) return date >= dayText(legacy->joined);
  if (const PeggedCurrency* pegged = peggedCurrency(code)) return date >= dayText(pegged->since);
  return false;
}

}  // namespace

std::vector<CatalogueEntry> currencyCatalogue(const std::optional<RateDocument>& day) {
  std::vector<CatalogueEntry> entries;
  const auto listed = [&](std::string_view code) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const CatalogueEntry& e) { return e.code == code; });
  };
  if (day) {
    for (const PublishedRate& published : day->rates) {
      const std::optional<double> rate = readPublishedRate(published.text);
      if (!rate || fixedOn(published.code, day->date) || listed(published.code)) continue;
      entries.push_back({published.code, *rate, {OriginKind::Ecb, day->date}});
    }
  }
  for (const PeggedCurrency& pegged : peggedCurrencies()) {
    if (listed(pegged.code)) continue;
    entries.push_back({std::string(pegged.code),
                       readPublishedRate(pegged.rate).value_or(0),
                       {OriginKind::Pegged, dayText(pegged.since), &pegged}});
  }
  for (const LegacyCurrency& legacy : legacyCurrencies()) {
    if (listed(legacy.code)) continue;
    entries.push_back({std::string(legacy.code),
                       readPublishedRate(legacy.rate).value_or(0),
                       {OriginKind::Fixed, dayText(legacy.joined)}});
  }
  return entries;
}

}  // namespace varnotel
