#include "rates/day_rules.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "rates/rate_text.hpp"

namespace varnotel {

RateReadResult plausibleDocument(RateReadResult read, int today) {
  if (read.error != RateReadError::None) return read;
  const RateDocument& document = read.document;
  const std::optional<int> day = dayNumber(document.date);
  if (!day || !plausibleDay(*day, today)) return readError(RateReadError::DateOutOfRange, document.date);
  for (auto rate = document.rates.begin(); rate != document.rates.end(); ++rate) {
    const std::optional<double> value = readPublishedRate(rate->text);
    if (!value || !plausibleRate(*value))
      return readError(RateReadError::RateOutOfRange, rate->code + " " + rate->text);
    const bool repeated = std::any_of(document.rates.begin(), rate, [&](const PublishedRate& earlier) {
      return earlier.code == rate->code;
    });
    if (repeated) return readError(RateReadError::RepeatedCode, rate->code);
  }
  return read;
}

}  // namespace varnotel
