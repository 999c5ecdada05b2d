#include "convert/conversion_answer.hpp"

#include <utility>

#include "convert/amount_text.hpp"
#include "convert/exact_conversion.hpp"

namespace varnotel {
namespace {

ConversionAnswer failed(AnswerError error, std::string detail) {
  ConversionAnswer out;
  out.error = error;
  out.detail = std::move(detail);
  return out;
}

}  // namespace

ConversionAnswer answer(RateBook& book, const ConversionRequest& request) {
  const AmountRead amount = readAmount(request.amount);
  switch (amount.error) {
    case AmountError::NotAnAmount:
      return failed(AnswerError::NotAnAmount, request.amount);
    case AmountError::BeyondRange:
      return failed(AnswerError::BeyondRange, request.amount);
    case AmountError::None:
      break;
  }
  std::optional<DaySpan> span;
  if (request.day) {
    if (!book.history().holds(*request.day)) return failed(AnswerError::NoRatesThatDay, {});
    span = DaySpan{*request.day, *request.day, {}};
  }
  const auto quote = [&](std::string_view key) { return span ? book.on(key, *span) : book.current(key); };

  const std::string sourceKey = RateBook::key(request.currency);
  Quote source = quote(sourceKey);
  switch (source.error) {
    case QuoteError::UnknownCurrency:
      return failed(AnswerError::UnknownCurrency, request.currency);
    case QuoteError::NoRateThatDay:
      return failed(AnswerError::NoRateThatDay, request.currency);
    case QuoteError::None:
      break;
  }

  ConversionAnswer out;
  out.amount = amount.text;
  out.source = std::move(source.rate);
  const auto add = [&](QuotedRate rate) {
    std::string converted = convertedAmount(out.amount, out.source, rate);
    out.lines.push_back({std::move(rate), std::move(converted)});
  };
  for (const std::string& target : request.targets) {
    Quote to = quote(RateBook::key(target));
    switch (to.error) {
      case QuoteError::UnknownCurrency:
        return failed(AnswerError::UnknownCurrency, target);
      case QuoteError::NoRateThatDay:
        return failed(AnswerError::NoRateThatDay, target);
      case QuoteError::None:
        break;
    }
    add(std::move(to.rate));
  }
  if (!request.targets.empty()) return out;

  // The euro and every used row, as the window shows them, the source's own row aside.
  if (out.source.kind != RateKind::Euro) add(book.current("EUR").rate);
  const CurrencyTable& table = book.table();
  for (std::size_t r = kFirstUserRow; r < table.size(); ++r) {
    if (!table[r].used()) continue;
    const std::string key = RateBook::key(table[r].currencyName);
    if (key == sourceKey) continue;
    Quote row = span ? book.on(key, *span) : book.rowQuote(static_cast<int>(r));
    if (row.error != QuoteError::None) {
      out.unrated.push_back(key);
      continue;
    }
    add(std::move(row.rate));
  }
  return out;
}

}  // namespace varnotel
