#include "rates/rate_days.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {

namespace {

struct DatedDocument {
  int day = 0;
  RateDocument document;
};

// The rates of a checked document by their place in `codes`, codes not yet there added.
HistoryDay historyDay(int day, const RateDocument& document, std::vector<std::string>& codes) {
  HistoryDay read{day, std::vector<double>(codes.size(), NAN)};
  for (const PublishedRate& rate : document.rates) {
    const auto found = std::find(codes.begin(), codes.end(), rate.code);
    const auto index = static_cast<std::size_t>(found - codes.begin());
    if (index == codes.size()) codes.push_back(rate.code);
    if (read.rates.size() <= index) read.rates.resize(index + 1, NAN);
    read.rates[index] = readPublishedRate(rate.text).value_or(NAN);
  }
  return read;
}

}  // namespace

RateDays refusedDays(const RateReadResult& failed) {
  RateDays refused;
  refused.error = failed.error;
  refused.detail = failed.detail;
  return refused;
}

RateDays daysOfDocument(const RateDocument& document) {
  std::vector<std::string> codes;
  HistoryDay day = historyDay(dayNumber(document.date).value_or(0), document, codes);
  RateDays days;
  days.days = RateHistory(std::move(codes), {std::move(day)});
  return days;
}

RateDays checkedDays(std::vector<RateDocument> days, int today) {
  // The days whose dates read, newest first; of a date given twice, the first one.
  std::vector<DatedDocument> dated;
  std::size_t unreadable = 0;
  for (RateDocument& document : days) {
    const std::optional<std::string> iso = normalisedRateDate(document.date);
    if (!iso) {
      ++unreadable;
      continue;
    }
    dated.push_back({*dayNumber(*iso), std::move(document)});
  }
  if (dated.empty()) {
    if (days.size() == 1) return refusedDays(checkedDocument(std::move(days.front())));
    return refusedDays(readError(RateReadError::NotARateDocument, "no day of rates"));
  }
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.day > b.day; });

  RateDays result;
  result.skipped = unreadable;
  std::vector<std::string> codes;
  std::vector<HistoryDay> kept;
  for (std::size_t i = 0; i < dated.size(); ++i) {
    if (i > 0 && dated[i].day == dated[i - 1].day) {
      ++result.skipped;
      continue;
    }
    const RateReadResult read = plausibleDocument(checkedDocument(std::move(dated[i].document)), today);
    if (read.error != RateReadError::None) {
      if (i == 0) return refusedDays(read);
      ++result.skipped;
      continue;
    }
    kept.push_back(historyDay(dated[i].day, read.document, codes));
  }
  std::reverse(kept.begin(), kept.end());
  result.days = RateHistory(std::move(codes), std::move(kept));
  return result;
}

RateDays daysOfHistoryCsv(HistoryRead read) {
  if (read.error != RateReadError::None) return refusedDays(readError(read.error, read.detail));
  if (read.newestSkipped && (read.history.empty() || *read.newestSkipped > read.history.newest()))
    return refusedDays(read.newestSkippedReason);
  if (read.history.empty()) return refusedDays(readError(RateReadError::NoRates));
  RateDays days;
  days.days = std::move(read.history);
  days.skipped = read.skipped;
  return days;
}

}  // namespace varnotel
