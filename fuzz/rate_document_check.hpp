// Properties shared by the rate fuzz targets: what a read document holds, and what applying it does.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ascii_text.hpp"
#include "core/number_text.hpp"
#include "fuzz/fuzz_check.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_text.hpp"
#include "rates/rate_update.hpp"

namespace varnotel::fuzz {

// A document read without error has a normalised date and 1..kRateDocumentMaxRates currencies,
// each a three-letter upper-case code with a positive finite rate; an error leaves no document.
// A detail is printable ASCII of bounded length.
inline void checkReadResult(const RateReadResult& result) {
  require(result.detail.size() <= 100, "a detail is short", result.detail);
  for (const char c : result.detail) require(c >= ' ' && c <= '~', "a detail is printable", result.detail);
  if (result.error != RateReadError::None) {
    require(result.document.rates.empty() && result.document.date.empty(), "an error leaves no document");
    return;
  }
  const RateDocument& document = result.document;
  require(normalisedRateDate(document.date) == document.date, "the date is YYYY-MM-DD", document.date);
  require(!document.rates.empty() && document.rates.size() <= kRateDocumentMaxRates, "1..max currencies");
  for (const PublishedRate& rate : document.rates) {
    require(isCurrencyCode(rate.code), "a code is three upper-case letters", rate.code);
    require(readPublishedRate(rate.text).has_value(), "a rate text is a published rate", rate.text);
  }
}

// A table whose rows 1.. are named from `names` ('|' between names, at most 19, "-" marks an
// unused row), each with a rate of its own.
inline CurrencyTable tableNamed(std::string_view names) {
  CurrencyTable table;
  for (std::size_t r = 1; r < kRowCount; ++r) table[r].flagIndex = kUnusedFlag;
  std::size_t r = 1;
  while (r < kRowCount) {
    const std::size_t bar = names.find('|');
    const std::string_view name = names.substr(0, bar);
    CurrencyRow& row = table[r];
    row.currencyName = std::string(name);
    row.flagIndex = name == "-" ? kUnusedFlag : static_cast<std::int16_t>(r);
    row.rate = r % 3 == 0 ? Value(std::string("1,5")) : Value(static_cast<double>(r) + 0.25);
    ++r;
    if (bar == std::string_view::npos) break;
    names.remove_prefix(bar + 1);
  }
  return table;
}

// Applying a valid document: every used row is in exactly one of the lists, in order; an
// updated row holds the positive finite rate of its code's first entry and saves as a text that
// reads back as that rate, a fixed row a legacy currency's rate, a pegged row its parity, a kept
// row its own rate; nothing else of the table changes, and every used row has an origin.
inline void checkApplied(const CurrencyTable& before, const RateDocument& document) {
  CurrencyTable after = before;
  const RateChanges applied = applyRates(after, document);
  const std::vector<int> updatedRows = applied.updatedRows();
  std::vector<int> listed;
  for (const std::vector<int>* list :
       {&updatedRows, &applied.fixed, &applied.pegged, &applied.stopped, &applied.missing})
    listed.insert(listed.end(), list->begin(), list->end());
  std::sort(listed.begin(), listed.end());
  require(std::adjacent_find(listed.begin(), listed.end()) == listed.end(), "a row is in one list only");
  std::size_t used = 0;
  for (std::size_t r = 1; r < kRowCount; ++r) {
    const CurrencyRow& old = before[r];
    const CurrencyRow& row = after[r];
    require(row.flagIndex == old.flagIndex && row.currencyName == old.currencyName &&
                row.decimals == old.decimals,
            "only rates change");
    if (old.flagIndex == kUnusedFlag) {
      require(row.rate == old.rate, "an unused row keeps its rate");
      continue;
    }
    ++used;
    const int number = static_cast<int>(r);
    require(std::binary_search(listed.begin(), listed.end(), number), "every used row is listed");
    const bool updated = std::find(updatedRows.begin(), updatedRows.end(), number) != updatedRows.end();
    const bool fixed = std::find(applied.fixed.begin(), applied.fixed.end(), number) != applied.fixed.end();
    if (fixed) {
      const LegacyCurrency* legacy = legacyCurrency(row.currencyName);
      require(legacy != nullptr && readPublishedRate(legacy->rate) == std::get<double>(row.rate),
              "a fixed row holds its legacy rate", row.currencyName);
      continue;
    }
    if (std::find(applied.pegged.begin(), applied.pegged.end(), number) != applied.pegged.end()) {
      const PeggedCurrency* pegged = peggedCurrency(row.currencyName);
      require(pegged != nullptr && readPublishedRate(pegged->rate) == std::get<double>(row.rate),
              "a pegged row holds its parity", row.currencyName);
      continue;
    }
    if (!updated) {
      require(row.rate == old.rate, "a row not updated keeps its rate");
      continue;
    }
    const double* rate = std::get_if<double>(&row.rate);
    require(rate != nullptr && std::isfinite(*rate) && *rate > 0, "an updated rate is positive and finite");
    std::optional<double> published;
    for (const PublishedRate& entry : document.rates) {
      if (entry.code == asciiUpper(withoutBlanks(row.currencyName))) {
        published = readPublishedRate(entry.text);
        break;
      }
    }
    require(published == *rate, "an updated row holds its code's rate", row.currencyName);
    const Value saved = toNumberValue(numberText(*rate, "."), ".");
    require(std::get<double>(saved) == *rate, "an updated rate reads back from its saved text");
  }
  require(listed.size() == used && applied.origins.entries.size() == used, "only used rows are listed");
  require(before[0].rate == after[0].rate, "the Euro row keeps its rate");
}

}  // namespace varnotel::fuzz
