// Every rate an answer outside the window can use: the user's table with the origins of its rates,
// the legacy currencies' fixed rates and the ECB's history, which is read only when an answer
// needs it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/quoted_rate.hpp"
#include "core/currency_table.hpp"
#include "rates/rate_history.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

enum class QuoteError {
  None,
  UnknownCurrency,  // neither the euro, a row of the table, a legacy currency nor an ECB currency
  NoRateThatDay,    // an ECB currency (or a legacy one before its joining day) without a rate then
};

struct Quote {
  QuoteError error = QuoteError::None;
  QuotedRate rate;
};

// The days an answer takes its rates from: one day the history holds, or every day it holds in a
// period (the mean of their rates).
struct DaySpan {
  int first = 0;
  int last = 0;
  std::string period;  // empty for one day; "2020-03" or "2020" for a period
};

// The history, read on first use (the shipped file and the kept one together).
using HistorySource = std::function<const RateHistory&()>;

class RateBook {
 public:
  RateBook(CurrencyTable table, RateOrigins origins, HistorySource history);

  const CurrencyTable& table() const { return table_; }
  const RateHistory& history();

  // The key a currency is asked by: without blanks around it, ASCII letters in upper case.
  static std::string key(std::string_view currency);
  // The first used row whose name has that key.
  std::optional<int> rowOf(std::string_view key) const;

  // The rate of a used row as the table holds it, with its origin.
  Quote rowQuote(int row) const { return {QuoteError::None, rowRate(row)}; }

  // The rate the window would use now: the euro; the table's row of that name with the origin of
  // its rate; a legacy currency's fixed rate, a pegged one's parity; otherwise the newest rate the
  // history holds.
  Quote current(std::string_view key);

  // The rate on the days given: the euro; a legacy currency's fixed rate on its joining day and
  // after, a pegged currency's parity from the day it took effect; the ECB's rates of those days; otherwise a
  // row of the table at its own rate (Typed), when the history knows no such currency.
  Quote on(std::string_view key, const DaySpan& days);

 private:
  // What is known of a currency without the history: its decimals, its fixed rate or parity.
  struct Known {
    std::int16_t decimals = 2;
    std::optional<QuotedRate> fixed;  // a legacy currency's, from `joined` on
    int joined = 0;
    std::optional<QuotedRate> pegged;  // a pegged currency's, from `since` on
    int since = 0;
  };
  const Known& known(std::string_view key);
  // The history's index of an ECB code; nothing when it holds no such code.
  std::optional<std::size_t> codeIndex(std::string_view key);
  QuotedRate rowRate(int row) const;

  CurrencyTable table_;
  RateOrigins origins_;
  HistorySource historySource_;
  const RateHistory* history_ = nullptr;
  std::map<std::string, std::optional<std::size_t>, std::less<>> codeIndexes_;
  std::map<std::string, Known, std::less<>> known_;
};

// The book of the table and origins the settings folder holds now.
RateBook readRateBook(const SettingsFolder& folder, HistorySource history);

}  // namespace varnotel
