#include "rates/rate_update.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.hpp"
#include "rates/day_number.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {

namespace {

enum class Outcome { Published, Fixed, Pegged, Kept };

struct RowRate {
  Outcome outcome = Outcome::Kept;
  double rate = 0;
  RateOrigin origin;
};

// The rate the document gives the row, when its name is one of the document's codes.
std::optional<double> publishedRate(std::string_view key, const RateDocument& document) {
  for (const PublishedRate& rate : document.rates) {
    if (rate.code == key) return readPublishedRate(rate.text);
  }
  return std::nullopt;
}

// What the document does to one used row.
RowRate rowRate(const CurrencyRow& row, const RateDocument& document) {
  const std::string key = originKey(row.currencyName);
  if (const LegacyCurrency* legacy = legacyCurrency(key)) {
    const std::string joined = isoDate(dayNumber(std::chrono::sys_days{legacy->joined}));
    if (document.date >= joined) {
      return {Outcome::Fixed, readPublishedRate(legacy->rate).value_or(0), {OriginKind::Fixed, joined}};
    }
  }
  if (const PeggedCurrency* pegged = peggedCurrency(key)) {
    const std::string since = isoDate(dayNumber(std::chrono::sys_days{pegged->since}));
    if (document.date >= since) {
      return {
          Outcome::Pegged, readPublishedRate(pegged->rate).value_or(0), {OriginKind::Pegged, since, pegged}};
    }
  }
  if (const std::optional<double> rate = publishedRate(key, document)) {
    return {Outcome::Published, *rate, {OriginKind::Ecb, document.date}};
  }
  return {};
}

bool fromEcb(const RateOrigin& origin) {
  return origin.kind == OriginKind::Ecb || origin.kind == OriginKind::EcbAbsent;
}

}  // namespace

std::vector<int> RateChanges::updatedRows() const {
  std::vector<int> rows;
  for (const RateChange& change : updated) rows.push_back(change.row);
  return rows;
}

RateChanges applyRates(CurrencyTable& table, const RateDocument& document, const RateOrigins& origins) {
  RateChanges changes;
  for (std::size_t r = 1; r < table.size(); ++r) {
    CurrencyRow& row = table[r];
    if (!row.used()) continue;
    const int number = static_cast<int>(r);
    const RateOrigin held = originOf(origins, row);
    RowRate next = rowRate(row, document);
    switch (next.outcome) {
      case Outcome::Published:
        changes.updated.push_back({number, row.rate, next.rate});
        row.rate = next.rate;
        break;
      case Outcome::Fixed:
        changes.fixed.push_back(number);
        if (held.kind != OriginKind::Fixed) changes.fixedChanged = true;
        row.rate = next.rate;
        break;
      case Outcome::Pegged:
        changes.pegged.push_back(number);
        if (held.kind != OriginKind::Pegged) changes.fixedChanged = true;
        row.rate = next.rate;
        break;
      case Outcome::Kept:
        next.origin = held;
        if (fromEcb(held) && held.date < document.date) {
          next.origin.kind = OriginKind::EcbAbsent;
          changes.stopped.push_back(number);
        } else {
          changes.missing.push_back(number);
        }
        break;
    }
    changes.origins.entries.push_back({originKey(row.currencyName), parseNumber(row.rate, "."), next.origin});
  }
  return changes;
}

std::optional<std::string> newerHeldDate(const CurrencyTable& table, const RateDocument& document,
                                         const RateOrigins& origins) {
  std::optional<std::string> newest;
  for (std::size_t r = 1; r < table.size(); ++r) {
    const CurrencyRow& row = table[r];
    if (!row.used() || rowRate(row, document).outcome == Outcome::Kept) continue;
    const RateOrigin held = originOf(origins, row);
    if (held.kind == OriginKind::Typed || held.date <= document.date) continue;
    if (!newest || held.date > *newest) newest = held.date;
  }
  return newest;
}

}  // namespace varnotel
