#include "convert/rate_book.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "convert/exact_conversion.hpp"
#include "core/ascii_text.hpp"
#include "core/number_text.hpp"
#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/icu/currency_data.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {
namespace {

constexpr std::string_view kEuroCode = "EUR";
constexpr std::string_view kEuroSign = "€";

QuotedRate euro() { return QuotedRate{std::string(kEuroCode), RateKind::Euro, {}, 2, 1, nullptr}; }

RateKind kindOf(OriginKind origin) {
  switch (origin) {
    case OriginKind::Ecb:
      return RateKind::Ecb;
    case OriginKind::EcbAbsent:
      return RateKind::EcbAbsent;
    case OriginKind::Fixed:
      return RateKind::Fixed;
    case OriginKind::Pegged:
      return RateKind::Pegged;
    case OriginKind::Typed:
      break;
  }
  return RateKind::Typed;
}

int dayOf(std::chrono::year_month_day date) { return dayNumber(std::chrono::sys_days{date}); }

int joiningDay(const LegacyCurrency& legacy) { return dayOf(legacy.joined); }

double fixedRate(const LegacyCurrency& legacy) { return readPublishedRate(legacy.rate).value_or(0); }

QuotedRate fixed(const LegacyCurrency& legacy) {
  return QuotedRate{std::string(legacy.code),      RateKind::Fixed,   isoDate(joiningDay(legacy)),
                    currencyDecimals(legacy.code), fixedRate(legacy), nullptr};
}

QuotedRate pegged(const PeggedCurrency& peg) {
  return QuotedRate{std::string(peg.code),
                    RateKind::Pegged,
                    isoDate(dayOf(peg.since)),
                    currencyDecimals(peg.code),
                    readPublishedRate(peg.rate).value_or(0),
                    nullptr};
}

// The held days from `first` to `last`.
std::pair<std::vector<HistoryDay>::const_iterator, std::vector<HistoryDay>::const_iterator> daysWithin(
    const RateHistory& history, int first, int last) {
  const auto before = [](const HistoryDay& held, int day) { return held.day < day; };
  const auto begin = std::lower_bound(history.days().begin(), history.days().end(), first, before);
  const auto end = std::lower_bound(begin, history.days().end(), last + 1, before);
  return {begin, end};
}

// The quote of the rates gathered over the days of `span`: one day's rate, or their mean.
Quote gathered(std::string code, std::int16_t decimals, const DaySpan& span, std::vector<double> rates,
               int lastDay) {
  if (rates.empty()) return {QuoteError::NoRateThatDay, {}};
  QuotedRate quoted;
  quoted.decimals = decimals;
  quoted.code = std::move(code);
  if (span.period.empty()) {
    quoted.kind = RateKind::Ecb;
    quoted.date = isoDate(lastDay);
    quoted.rate = rates.back();
    return {QuoteError::None, std::move(quoted)};
  }
  double sum = 0;
  for (const double rate : rates) sum += rate;
  quoted.kind = RateKind::EcbMean;
  quoted.date = span.period;
  quoted.rate = sum / static_cast<double>(rates.size());
  std::optional<DecimalNumber> exact = exactSum(rates);
  quoted.meanOf = std::make_shared<const RateMean>(RateMean{std::move(rates), exact});
  return {QuoteError::None, std::move(quoted)};
}

}  // namespace

RateBook::RateBook(CurrencyTable table, RateOrigins origins, HistorySource history)
    : table_(std::move(table)), origins_(std::move(origins)), historySource_(std::move(history)) {}

const RateHistory& RateBook::history() {
  if (history_ == nullptr) history_ = &historySource_();
  return *history_;
}

std::string RateBook::key(std::string_view currency) {
  return asciiUpper(withoutBlanks(currency, " \t\r\n"));
}

std::optional<int> RateBook::rowOf(std::string_view key) const {
  for (std::size_t r = kFirstUserRow; r < table_.size(); ++r) {
    if (table_[r].used() && originKey(table_[r].currencyName) == key) return static_cast<int>(r);
  }
  return std::nullopt;
}

std::optional<std::size_t> RateBook::codeIndex(std::string_view key) {
  const auto known = codeIndexes_.find(key);
  if (known != codeIndexes_.end()) return known->second;
  const std::vector<std::string>& codes = history().codes();
  const auto found = std::find(codes.begin(), codes.end(), key);
  std::optional<std::size_t> index;
  if (found != codes.end() && history().holdsCurrency(key))
    index = static_cast<std::size_t>(found - codes.begin());
  codeIndexes_.emplace(std::string(key), index);
  return index;
}

QuotedRate RateBook::rowRate(int row) const {
  const CurrencyRow& held = table_[static_cast<std::size_t>(row)];
  const RateOrigin origin = originOf(origins_, held);
  return QuotedRate{std::string(withoutBlanks(held.currencyName, " \t")),
                    kindOf(origin.kind),
                    origin.date,
                    held.decimals,
                    parseNumber(held.rate, "."),
                    nullptr};
}

const RateBook::Known& RateBook::known(std::string_view key) {
  const auto held = known_.find(key);
  if (held != known_.end()) return held->second;
  Known facts;
  facts.decimals = currencyDecimals(key);
  if (const LegacyCurrency* legacy = legacyCurrency(key)) {
    facts.fixed = fixed(*legacy);
    facts.joined = joiningDay(*legacy);
  }
  if (const PeggedCurrency* peg = peggedCurrency(key)) {
    facts.pegged = pegged(*peg);
    facts.since = dayOf(peg->since);
  }
  return known_.emplace(std::string(key), std::move(facts)).first->second;
}

Quote RateBook::current(std::string_view key) {
  if (key == kEuroCode || key == kEuroSign) return {QuoteError::None, euro()};
  if (const std::optional<int> row = rowOf(key)) return {QuoteError::None, rowRate(*row)};
  const Known& facts = known(key);
  if (facts.fixed) return {QuoteError::None, *facts.fixed};
  if (facts.pegged) return {QuoteError::None, *facts.pegged};
  const std::optional<std::size_t> index = codeIndex(key);
  if (!index) return {QuoteError::UnknownCurrency, {}};
  const std::vector<HistoryDay>& days = history().days();
  for (auto day = days.rbegin(); day != days.rend(); ++day) {
    const double rate = rateAt(*day, *index);
    if (std::isnan(rate)) continue;
    const RateKind kind = day == days.rbegin() ? RateKind::Ecb : RateKind::EcbAbsent;
    return {QuoteError::None,
            QuotedRate{std::string(key), kind, isoDate(day->day), facts.decimals, rate, nullptr}};
  }
  return {QuoteError::UnknownCurrency, {}};
}

Quote RateBook::on(std::string_view key, const DaySpan& span) {
  if (key == kEuroCode || key == kEuroSign) return {QuoteError::None, euro()};
  const Known& facts = known(key);
  if (facts.fixed && span.first >= facts.joined) return {QuoteError::None, *facts.fixed};
  // A parity holds from the day it took effect; the ECB publishes none of these currencies.
  if (facts.pegged) {
    if (span.first >= facts.since) return {QuoteError::None, *facts.pegged};
    return {QuoteError::NoRateThatDay, {}};
  }

  const std::optional<std::size_t> index = codeIndex(key);
  if (!index && !facts.fixed) {
    const std::optional<int> row = rowOf(key);
    if (!row) return {QuoteError::UnknownCurrency, {}};
    QuotedRate typed = rowRate(*row);
    typed.kind = RateKind::Typed;
    typed.date.clear();
    return {QuoteError::None, std::move(typed)};
  }
  // Day by day: the ECB's rate, or a legacy currency's fixed rate from its joining day on.
  std::vector<double> rates;
  int lastDay = span.first;
  const auto [begin, end] = daysWithin(history(), span.first, span.last);
  for (auto day = begin; day != end; ++day) {
    double rate = index ? rateAt(*day, *index) : NAN;
    if (facts.fixed && day->day >= facts.joined) rate = facts.fixed->rate;
    if (std::isnan(rate)) continue;
    rates.push_back(rate);
    lastDay = day->day;
  }
  return gathered(std::string(key), facts.decimals, span, std::move(rates), lastDay);
}

RateBook readRateBook(const SettingsFolder& folder, HistorySource history) {
  CALC calc;
  calc.settingsPath = folder.settings;
  loadSettings(calc);
  return RateBook(calc.table, readRateOrigins(folder.origins, folder.date), std::move(history));
}

}  // namespace varnotel
