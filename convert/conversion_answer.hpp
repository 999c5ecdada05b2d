// One amount converted outside the window: into the euro and every used row of the table, or into
// the currencies asked for, each with the rate used, its day and its origin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/quoted_rate.hpp"
#include "convert/rate_book.hpp"

namespace varnotel {

enum class AnswerError {
  None,
  NotAnAmount,      // detail: the amount as given
  BeyondRange,      // detail: the amount as given
  UnknownCurrency,  // detail: the currency as given
  NoRatesThatDay,   // the history holds no ECB rates of the day asked for
  NoRateThatDay,    // detail: the currency, which has no rate on the day asked for
};

struct ConversionRequest {
  std::string amount;                // as typed
  std::string currency;              // as typed, any case
  std::vector<std::string> targets;  // none: the euro and every used row of the table
  std::optional<int> day;            // the ECB rates of that day (a day number) instead of the table's
};

struct ConvertedLine {
  QuotedRate rate;
  std::string amount;  // as the window writes it, "." as its decimal point
};

struct ConversionAnswer {
  AnswerError error = AnswerError::None;
  std::string detail;
  std::string amount;  // the amount read, "." as its decimal point
  QuotedRate source;
  std::vector<ConvertedLine> lines;
  // Rows of the table left out because their currency has no rate on the day asked for.
  std::vector<std::string> unrated;
};

ConversionAnswer answer(RateBook& book, const ConversionRequest& request);

}  // namespace varnotel
