// Dated amounts in bulk: a file of lines "date, amount, currency[, target]" read as a stream and
// written back with the converted amount, the rates, the rates' day and the rule used.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "convert/day_rule.hpp"
#include "convert/rate_book.hpp"

namespace varnotel {

// A line longer than this is not read (a legitimate one is a few dozen bytes).
inline constexpr std::size_t kBulkLineLimit = 4096;

enum class BulkLineError {
  TooLong,           // beyond kBulkLineLimit
  WrongFields,       // not 3 or 4 fields
  BadDate,           // detail: the date, neither YYYY-MM-DD nor DD/MM/YYYY
  NotAnAmount,       // detail: the amount
  BeyondRange,       // detail: the amount
  UnknownCurrency,   // detail: the currency
  BeforeFirstRates,  // a date before the ECB's first rates
  NotHeld,           // detail: the date; no rates of the day the rule takes
  Unfinished,        // detail: the period, whose rates are not all published yet
  NoRateThatDay,     // detail: the currency, without a rate on the days the rule takes
};

struct BulkLineFailure {
  std::size_t line = 0;  // counted from 1
  BulkLineError error = BulkLineError::TooLong;
  std::string detail;
};

struct BulkCounts {
  std::size_t converted = 0;
  std::size_t failed = 0;
};

// How the lines are written: the ECB's form (",", "." decimals, ISO dates) or a French
// spreadsheet's (";", decimal commas, dates DD/MM/YYYY).
enum class BulkDialect { Comma, Semicolon };

class BulkConversion {
 public:
  using Output = std::function<void(std::string_view bytes)>;
  using Failure = std::function<void(const BulkLineFailure& failure)>;

  // The output is written in the dialect of the input, or always in the ECB's form with
  // `scriptForm`; it starts with a header line.
  BulkConversion(RateBook& book, DayRule rule, bool scriptForm, Output output, Failure failure);

  // Any piece of the file, in order; lines may be cut anywhere between two pieces.
  void feed(std::string_view bytes);
  // The last line (one without a line end) and what is still buffered.
  BulkCounts finish();

 private:
  void line(std::string_view text);
  // The first line that is not blank: its dialect, and the header line written.
  void start(BulkDialect input);
  void convertLine(std::string_view text);
  void fail(BulkLineError error, std::string_view detail = {});
  Quote quote(std::string_view key, const DaySpan& span);
  void flush();

  RateBook& book_;
  DayRule rule_;
  bool scriptForm_;
  Output output_;
  Failure failure_;
  bool started_ = false;
  BulkDialect input_ = BulkDialect::Comma;
  BulkDialect written_ = BulkDialect::Comma;
  std::vector<std::string_view> fields_;  // the current line's fields, reused from line to line
  std::string pending_;                   // the start of a line cut by the end of a piece
  bool overlong_ = false;                 // the current line has passed the limit: skipped to its end
  std::size_t lineNumber_ = 0;
  BulkCounts counts_;
  std::string buffer_;  // output not yet handed over
  // The means of periods, asked for again and again by the lines of one month or year.
  std::map<std::tuple<std::string, int, int>, Quote> means_;
};

// Feeds the whole stream to `conversion` in pieces of 64 KiB; false when it could not be read.
bool feedStream(std::FILE* stream, BulkConversion& conversion);

}  // namespace varnotel
