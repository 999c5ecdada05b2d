#include "convert/bulk_conversion.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "convert/amount_text.hpp"
#include "convert/answer_csv.hpp"
#include "convert/day_text.hpp"
#include "convert/exact_conversion.hpp"
#include "core/ascii_text.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_csv.hpp"

namespace varnotel {
namespace {

constexpr std::array<std::string_view, 11> kColumns = {
    "date",        "amount",        "currency",  "target", "converted", "currency_rate", "currency_origin",
    "target_rate", "target_origin", "rate_date", "rule"};

// Output is handed over in pieces of about this size.
constexpr std::size_t kOutputPiece = std::size_t{64} * 1024;

constexpr std::string_view kLineBlanks = " \t";

char separatorOf(BulkDialect dialect) { return dialect == BulkDialect::Semicolon ? ';' : ','; }

// The fields of a line, at most `limit` + 1 of them (one more tells that there are too many), each
// without its blanks and the double quotes a spreadsheet may put around it.
void splitFields(std::string_view line, char separator, std::size_t limit,
                 std::vector<std::string_view>& fields) {
  splitCsvFields(line, separator, limit, fields);
  for (std::string_view& field : fields) {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
      field = withoutBlanks(field.substr(1, field.size() - 2), kLineBlanks);
  }
}

std::string dayInDialect(int day, BulkDialect dialect) {
  std::string iso = isoDate(day);
  if (dialect == BulkDialect::Comma) return iso;
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

// A number text with the dialect's decimal separator.
std::string writtenNumber(std::string text, BulkDialect dialect) {
  if (dialect == BulkDialect::Semicolon) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace

BulkConversion::BulkConversion(RateBook& book, DayRule rule, bool scriptForm, Output output, Failure failure)
    : book_(book),
      rule_(rule),
      scriptForm_(scriptForm),
      output_(std::move(output)),
      failure_(std::move(failure)) {}

void BulkConversion::feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    if (end != std::string_view::npos && pending_.empty() && !overlong_) {
      // The usual case: a whole line within the piece, read where it lies.
      ++lineNumber_;
      if (piece.size() > kBulkLineLimit) {
        fail(BulkLineError::TooLong);
      } else {
        line(piece);
      }
      bytes.remove_prefix(end + 1);
      continue;
    }
    if (!overlong_) {
      if (pending_.size() + piece.size() > kBulkLineLimit) {
        overlong_ = true;
        pending_.clear();
        pending_.shrink_to_fit();
      } else {
        pending_.append(piece);
      }
    }
    if (end == std::string_view::npos) return;
    ++lineNumber_;
    if (overlong_) {
      fail(BulkLineError::TooLong);
    } else {
      line(pending_);
    }
    overlong_ = false;
    pending_.clear();
    bytes.remove_prefix(end + 1);
  }
}

BulkCounts BulkConversion::finish() {
  if (!pending_.empty() || overlong_) {
    ++lineNumber_;
    if (overlong_) {
      fail(BulkLineError::TooLong);
    } else {
      line(pending_);
    }
    pending_.clear();
    overlong_ = false;
  }
  if (!started_) start(BulkDialect::Comma);
  flush();
  return counts_;
}

void BulkConversion::line(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (!started_) text = withoutByteOrderMark(text);
  if (withoutBlanks(text, kLineBlanks).empty()) return;
  if (!started_) {
    start(text.find(';') != std::string_view::npos ? BulkDialect::Semicolon : BulkDialect::Comma);
    splitFields(text, separatorOf(input_), 1, fields_);
    if (asciiUpper(fields_.front()) == "DATE") return;  // the file's own header line
  }
  convertLine(text);
  if (buffer_.size() >= kOutputPiece) flush();
}

void BulkConversion::start(BulkDialect input) {
  started_ = true;
  input_ = input;
  written_ = scriptForm_ ? BulkDialect::Comma : input_;
  for (const std::string_view column : kColumns) {
    if (column != kColumns.front()) buffer_ += separatorOf(written_);
    buffer_ += column;
  }
  buffer_ += '\n';
}

void BulkConversion::convertLine(std::string_view text) {
  splitFields(text, separatorOf(input_), 4, fields_);
  const std::vector<std::string_view>& fields = fields_;
  if (fields.size() < 3 || fields.size() > 4) return fail(BulkLineError::WrongFields);
  const std::optional<int> day = writtenDay(fields[0]);
  if (!day) return fail(BulkLineError::BadDate, fields[0]);
  const AmountRead amount = readAmount(fields[1]);
  switch (amount.error) {
    case AmountError::NotAnAmount:
      return fail(BulkLineError::NotAnAmount, fields[1]);
    case AmountError::BeyondRange:
      return fail(BulkLineError::BeyondRange, fields[1]);
    case AmountError::None:
      break;
  }
  const DayChoice choice = chosenDays(rule_, *day, book_.history());
  switch (choice.error) {
    case DayRuleError::BeforeFirstRates:
      return fail(BulkLineError::BeforeFirstRates, fields[0]);
    case DayRuleError::NotHeld:
      return fail(BulkLineError::NotHeld, fields[0]);
    case DayRuleError::Unfinished:
      return fail(BulkLineError::Unfinished, choice.span.period.empty() ? fields[0] : choice.span.period);
    case DayRuleError::None:
      break;
  }
  const std::string_view target = fields.size() == 4 && !fields[3].empty() ? fields[3] : "EUR";
  std::array<Quote, 2> quotes = {quote(RateBook::key(fields[2]), choice.span),
                                 quote(RateBook::key(target), choice.span)};
  const std::array<std::string_view, 2> asked = {fields[2], target};
  for (std::size_t i = 0; i < quotes.size(); ++i) {
    switch (quotes[i].error) {
      case QuoteError::UnknownCurrency:
        return fail(BulkLineError::UnknownCurrency, asked[i]);
      case QuoteError::NoRateThatDay:
        return fail(BulkLineError::NoRateThatDay, asked[i]);
      case QuoteError::None:
        break;
    }
  }
  const QuotedRate& from = quotes[0].rate;
  const QuotedRate& to = quotes[1].rate;
  const char separator = separatorOf(written_);
  const std::string rateDay =
      choice.span.period.empty() ? dayInDialect(choice.span.first, written_) : choice.span.period;
  const std::array<std::string, 11> out = {dayInDialect(*day, written_),
                                           writtenNumber(amount.text, written_),
                                           csvField(from.code, separator),
                                           csvField(to.code, separator),
                                           writtenNumber(convertedAmount(amount.text, from, to), written_),
                                           writtenNumber(rateField(from.rate), written_),
                                           std::string(originWord(from.kind)),
                                           writtenNumber(rateField(to.rate), written_),
                                           std::string(originWord(to.kind)),
                                           rateDay,
                                           std::string(ruleName(rule_))};
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) buffer_ += separator;
    buffer_ += out[i];
  }
  buffer_ += '\n';
  ++counts_.converted;
}

void BulkConversion::fail(BulkLineError error, std::string_view detail) {
  ++counts_.failed;
  failure_(BulkLineFailure{lineNumber_, error, std::string(detail)});
}

Quote BulkConversion::quote(std::string_view key, const DaySpan& span) {
  if (span.period.empty()) return book_.on(key, span);
  auto period = std::make_tuple(std::string(key), span.first, span.last);
  const auto held = means_.find(period);
  if (held != means_.end()) return held->second;
  Quote mean = book_.on(key, span);
  means_.emplace(std::move(period), mean);
  return mean;
}

void BulkConversion::flush() {
  if (buffer_.empty()) return;
  output_(buffer_);
  buffer_.clear();
}

bool feedStream(std::FILE* stream, BulkConversion& conversion) {
  std::vector<char> piece(std::size_t{64} * 1024);
  for (;;) {
    const std::size_t read = std::fread(piece.data(), 1, piece.size(), stream);
    if (read > 0) conversion.feed(std::string_view(piece.data(), read));
    if (read < piece.size()) return std::ferror(stream) == 0;
  }
}

}  // namespace varnotel
