#include "search/search_results.hpp"

#include <utility>

#include "convert/conversion_answer.hpp"
#include "convert/rate_book.hpp"
#include "convert/search_query.hpp"
#include "convert/text/answer_text.hpp"

namespace varnotel {
namespace {

// An id is the search's text and the line's place in its answer, apart by a character no typed
// search holds.
constexpr QChar kIdSeparator(0x1F);

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The euro is shown by its sign, as people write it after an amount.
QString shownCode(const QuotedRate& rate) {
  return rate.kind == RateKind::Euro ? QStringLiteral("€") : fromUtf8(rate.code);
}

SearchResult resultOf(const QString& text, const ConversionAnswer& answer, std::size_t line) {
  const ConvertedLine& converted = answer.lines[line];
  const QuotedRate& rate = converted.rate.kind == RateKind::Euro ? answer.source : converted.rate;
  SearchResult result;
  result.id = text + kIdSeparator + QString::number(line);
  result.amount = localAmount(converted.amount);
  result.title = QStringLiteral("%1 %2 = %3 %4")
                     .arg(localAmount(answer.amount), fromUtf8(answer.source.code), result.amount,
                          shownCode(converted.rate));
  const QString origin = originText(rate);
  result.description =
      origin.isEmpty() ? perEuroText(rate) : perEuroText(rate) + QStringLiteral(" · ") + origin;
  return result;
}

}  // namespace

SearchAnswers::SearchAnswers(SettingsFolder folder, std::string shippedHistory, int today)
    : folder_(std::move(folder)),
      history_(std::move(shippedHistory), folder_.history, folder_.lock),
      today_(today) {}

std::vector<SearchResult> SearchAnswers::results(const QString& text) {
  const std::optional<ConversionRequest> request = searchRequest(text.toStdString());
  if (!request) return {};
  RateBook book = readRateBook(folder_, [this]() -> const RateHistory& { return history_.history(today_); });
  const ConversionAnswer answer = varnotel::answer(book, *request);
  std::vector<SearchResult> out;
  if (answer.error != AnswerError::None) return out;
  for (std::size_t line = 0; line < answer.lines.size(); ++line) out.push_back(resultOf(text, answer, line));
  return out;
}

std::vector<SearchResult> SearchAnswers::results(const QStringList& ids) {
  std::vector<SearchResult> out;
  // The ids asked for together are mostly lines of one search: it is answered once for them.
  std::optional<QString> answeredText;
  std::vector<SearchResult> answered;
  for (const QString& id : ids) {
    const qsizetype separator = id.lastIndexOf(kIdSeparator);
    if (separator < 0) continue;
    bool number = false;
    const auto line = static_cast<std::size_t>(id.mid(separator + 1).toULongLong(&number));
    if (!number) continue;
    if (answeredText != id.left(separator)) {
      answeredText = id.left(separator);
      answered = results(*answeredText);
    }
    if (line < answered.size()) out.push_back(answered[line]);
  }
  return out;
}

std::optional<WindowAmount> SearchAnswers::windowAmount(const QString& idOrText) {
  const QString text = idOrText.section(kIdSeparator, 0, 0);
  const std::optional<ConversionRequest> request = searchRequest(text.toStdString());
  if (!request) return std::nullopt;
  RateBook book = readRateBook(folder_, [this]() -> const RateHistory& { return history_.history(today_); });
  ConversionRequest euro = *request;
  euro.targets = {"EUR"};
  const ConversionAnswer answer = varnotel::answer(book, euro);
  if (answer.error != AnswerError::None) return std::nullopt;
  // The window converts with its own rates: the amount goes into its row of that currency when it
  // has one, otherwise the amount in euros into the Euro row.
  if (answer.source.kind == RateKind::Euro)
    return WindowAmount{QStringLiteral("EUR"), fromUtf8(answer.amount)};
  const std::string key = RateBook::key(request->currency);
  if (book.rowOf(key)) return WindowAmount{fromUtf8(key), fromUtf8(answer.amount)};
  return WindowAmount{QStringLiteral("EUR"), fromUtf8(answer.lines.front().amount)};
}

}  // namespace varnotel
